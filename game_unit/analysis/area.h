// The area scratch shared by the set strategies: one row, column or group of the board as
// nine option sets by position, the combination of positions under test, and the drawing
// and texts that name an area and its positions.
#pragma once

#include "analysis/step.h"
#include "board/board.h"
#include "view.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

// Nine option sets by position 1..9. Element 0 is unused, so a position indexes directly
// and bit k of a position set stands for element k.
using TAreaOptions = std::array<TOptions, 10>;

// The scratch of the set strategies, which the analysis owns.
struct TAreaScratch {
    TAreaOptions areaBuf{};  // working copy of the options of one area
    TAreaOptions crossBuf{}; // what the current find removes, by position
    TAreaOptions markBuf{};  // what the current find marks, by position
    std::uint16_t chosen = 0; // the current combination: bit k set for position k
};

// optionCount, for the set strategies' arithmetic on counts.
constexpr unsigned digitCount(TOptions options)
{
    return optionCount(options);
}

// Colour of the marks on the options that make a set.
constexpr TColor markColour = clMarkGreen;

// chosen := positions 1..n.
void firstChoice(std::uint16_t &chosen, unsigned n);
// Steps chosen to the next combination of n positions in lexicographic order; false when
// chosen was the last one, which it then keeps.
bool nextChoice(std::uint16_t &chosen, unsigned n);
// The combinations of n (1..4) positions in the order of firstChoice and nextChoice, as
// sets like chosen; for the walks that run millions of times.
std::span<const std::uint16_t> choiceTable(unsigned n);

// areaBuf[k] := options of the field at position k of area u of the board.
void loadArea(TAreaOptions &areaBuf, const TBoard &fields, unsigned u);
// Options of the field at position k of area u := areaBuf[k].
void storeArea(const TAreaOptions &areaBuf, TBoard &fields, unsigned u);

// Redraws the nine fields of area u, positions 1 to 9 in order.
void drawArea(BoardView &view, unsigned u);
// A find in area u: crossBuf crossed out and markBuf marked, and crossBuf taken away.
void addAreaMarks(const TAreaScratch &scratch, TAnalysisStep &step, unsigned u);

// "row 3:", "column 7:" or "group 4:".
std::string areaCaption(unsigned u);
// " Check Fields[2,6]" for a set of positions, with a suffix that explains a set of one
// position or of eight.
std::string fieldsText(std::uint16_t s);
