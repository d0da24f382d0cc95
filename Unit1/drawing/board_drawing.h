// The board's drawing, without a widget: the grid, each field's digit in the colour of its
// origin or its options, the cursor frame, and what an analysis step draws (marks, crosses,
// frames, the trial digit), all onto a Canvas. The window draws its board with it, and so
// does the command line when it puts a board into a document, so that both draw the same.
#pragma once

#include "board/board.h"
#include "drawing/board_geometry.h"
#include "view.h"

#include <QRect>

#include <cstdint>
#include <functional>
#include <string>

class Canvas;

class BoardDrawing : public BoardView {
public:
    // The board's width and height in board pixels.
    static constexpr int size = 9 * fieldPitch;

    // Draws the fields on canvas, which outlives the drawing. cursorField is where the
    // keyboard cursor stands (0: nowhere), read and moved by moveCursor; optionsShown tells
    // whether empty fields show their options ("show"), cursorShown whether a field drawn
    // anew gets the cursor's frame (in modes "new" and "play").
    BoardDrawing(Canvas &canvas, const TBoard &fields, std::uint8_t &cursorField,
                 std::function<bool()> optionsShown, std::function<bool()> cursorShown);

    // The field's inner rectangle, clear of the grid lines; empty for no field.
    static QRect fieldRect(std::uint8_t field);
    // White over the whole board, and the grid lines.
    void drawGrid();
    // The grid and every field, as a repaint draws them.
    void paintBoard();

    // BoardView. The message goes to onMessage, when set.
    void drawField(std::uint8_t field) override;
    void drawAllFields() override;
    void frameField(std::uint8_t field, TColor colour) override;
    void moveCursor(std::uint8_t field) override;
    void markOption(std::uint8_t field, std::uint8_t digit, TColor colour) override;
    void crossOption(std::uint8_t field, std::uint8_t digit) override;
    void drawTrialDigit(std::uint8_t field, std::uint8_t digit) override;
    void setMessage(const std::string &text) override;

    std::function<void(const std::string &)> onMessage;

private:
    void clearField(std::uint8_t field, TColor colour);
    void drawFieldContent(std::uint8_t field);

    Canvas &canvas;
    const TBoard &fields;
    std::uint8_t &cursor;
    std::function<bool()> optionsShown;
    std::function<bool()> cursorShown;
};
