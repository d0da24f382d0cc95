// What showing the analysis's steps needs from the window: drawing on the board and the
// message line. The window implements it; tests use a recording fake.
#pragma once

#include <cstdint>
#include <string>

// A colour as 0xRRGGBB.
using TColor = std::uint32_t;

constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBlack = 0x000000;
constexpr TColor clGray = 0x808080;
constexpr TColor clMaroon = 0x800000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clPurple = 0x800080;
constexpr TColor clOrange = 0xFFA000;
constexpr TColor clRed = 0xFF0000;
constexpr TColor clLightRed = 0xFF4040;
constexpr TColor clMarkGreen = 0x00D000; // option marks on the board
constexpr TColor clGreen = 0x008000;     // captions

struct BoardView {
    virtual ~BoardView() = default;

    // Clears a field to white and draws its digit or options and the cursor frame.
    virtual void drawField(std::uint8_t field) = 0;
    // drawField for fields 1..81.
    virtual void drawAllFields() = 0;
    // A 3-pixel frame along the inside of a field.
    virtual void frameField(std::uint8_t field, TColor colour) = 0;
    // Moves the keyboard cursor frame; 0 removes it.
    virtual void moveCursor(std::uint8_t field) = 0;
    // A rectangle around an option of a field.
    virtual void markOption(std::uint8_t field, std::uint8_t digit, TColor colour) = 0;
    // Crosses out an option of a field.
    virtual void crossOption(std::uint8_t field, std::uint8_t digit) = 0;
    // The digit big and red in the field's top-left corner.
    virtual void drawTrialDigit(std::uint8_t field, std::uint8_t digit) = 0;
    // Replaces the message line.
    virtual void setMessage(const std::string &text) = 0;
};
