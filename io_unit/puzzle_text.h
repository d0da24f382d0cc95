// Puzzles as text, the way they travel between programs and people: one line of 81 cells or
// nine lines of nine, with grid borders and comments; and the board as one such line.
#pragma once

#include "game_file.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

// The digits of a puzzle row by row (field 1..81 at index 0..80); 0 for an empty field.
using TPuzzleDigits = std::array<std::uint8_t, 81>;

// Longer texts are not read: a decorated grid with comments fits into this many times over.
constexpr qsizetype maxPuzzleTextLength = 64 * 1024;

// The one puzzle a text holds: 81 cells row by row, on one line or spread over several;
// '1'..'9' a given digit, '.', '0', '-', '_', '*' or 'x' an empty field. Blanks and '|' are
// ignored anywhere; lines holdsNoCells calls empty are skipped. None when the text holds any
// other character, more or fewer than 81 cells, or more than maxPuzzleTextLength characters.
std::optional<TPuzzleDigits> readPuzzleText(QStringView text);

// True for a line without cells: blank, a comment ('#' first), or a grid border made only of
// '-', '+', '=', '|' and blanks. Nine '-' alone (blanks and '|' aside) are a row of empty
// fields, not a border, and 81 of them the empty board.
bool holdsNoCells(QStringView line);

// The cells of one line, its dash rows read as borders (0); -1 when it holds a character
// that is no cell.
qsizetype cellsOfLine(QStringView line);

// The record of a puzzle: its digits, each flagged as original.
TGameRecord puzzleRecord(const TPuzzleDigits &digits);

// A board as 81 characters row by row: its digits, '.' for an empty field. With
// originalsOnly, digits of other origins count as empty.
QString boardLine(const TBoard &fields, bool originalsOnly = false);
// The window's board so.
inline QString boardLine(bool originalsOnly = false)
{
    return boardLine(board, originalsOnly);
}
// The same characters appended to bytes, as output is written: without a string made and
// converted for every line, which counts where millions of solutions are listed.
void appendBoardLine(QByteArray &out, const TBoard &fields, bool originalsOnly = false);
