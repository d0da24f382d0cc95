// The board on the screen: its drawing, and the mouse and keys that edit it.
#pragma once

#include "form/window_session.h"
#include "view.h"
#include "widgets/PaintSurface.h"

#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class BoardDrawing;
class Canvas;
class QPainter;

// Draws the window's board into the surface's image, at once, as the drawing calls come (so
// that what an analysis step draws stays until something draws over it), by the board's
// drawing (drawing/board_drawing.h) in mode "analyse" without the cursor, and edits the board
// in modes "new" and "play": the mouse places digits and removes options, the keys move the
// cursor, place and delete digits and add options back. It reads and moves the session's
// cursor and hover; whether edits make a step of the history is the window's business.
class BoardWidget : public PaintSurface, public BoardView {
    Q_OBJECT
public:
    // optionsShown: whether the options of empty fields are drawn ("show").
    BoardWidget(WindowSession &session, std::function<bool()> optionsShown, QWidget *parent);
    ~BoardWidget() override;

    // The field's inner rectangle, clear of the grid lines; empty for no field.
    QRect fieldRect(std::uint8_t field) const;
    // The grid and every field, as a repaint draws them.
    void paintBoard();
    // What the board shows, drawn again through an open painter by the same drawing calls,
    // in board pixels from (0, 0): a picture or a page of the board as it stands, with what an
    // analysis step drew, the cursor and the hover highlight. The screen is left as it is.
    void paintBoardWith(QPainter &painter);
    // How many drawing calls are kept for that: about one drawing of the board, however long
    // the board has been drawn on.
    std::size_t keptDrawingCalls() const;

    // BoardView: what an analysis step draws, and the message it writes.
    void drawField(std::uint8_t field) override;
    void drawAllFields() override;
    void frameField(std::uint8_t field, TColor colour) override;
    void moveCursor(std::uint8_t field) override;
    void markOption(std::uint8_t field, std::uint8_t digit, TColor colour) override;
    void crossOption(std::uint8_t field, std::uint8_t digit) override;
    void drawTrialDigit(std::uint8_t field, std::uint8_t digit) override;
    void setMessage(const std::string &text) override { emit messageWritten(text); }

    // A mouse button pressed on the board: acts on the field and option under the mouse.
    void click(Qt::MouseButton button);
    // A key down: the cursor keys, Backspace, space and Delete.
    void keyDown(int key);
    // A character typed: a digit 1..9 placed or added back at the cursor.
    void keyPress(QChar key);

signals:
    // A message for the message line.
    void messageWritten(const std::string &text);

private:
    bool editing() const;

    std::uint8_t hotOption(std::uint8_t field, int x, int y) const;
    void trackHover(int x, int y);
    void eraseHoverHighlight();
    void placeDigit(std::uint8_t field, std::uint8_t digit);
    void removeOption(std::uint8_t field, std::uint8_t digit);
    void addOption(std::uint8_t field, std::uint8_t digit);
    void advanceCursor();
    void deleteDigit();

    WindowSession &session;
    std::function<bool()> optionsShown;
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<BoardDrawing> drawing;
    // Whether the red highlight of the hover option stands on the board: drawn, and its field
    // not drawn anew since.
    bool hoverHighlighted = false;
};
