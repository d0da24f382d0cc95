// One step of the step-by-step analysis as a value: what a strategy found, how the board
// shows it, the change it makes and the texts that explain it. The analysis (analysis.h)
// hands the steps out one at a time; the window shows them at its pauses, the command line
// and the tests read them.
#pragma once

#include "board/board.h"
#include "view.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What a step is.
enum class TStepKind : std::uint8_t {
    insufficient, // an area whose options cannot be completed; nothing changes
    nakedSubset,  // n fields of an area hold exactly n digits
    hiddenSubset, // n digits of an area fit only into n fields
    rowTriple,    // digits a row's triple shares with its group go out of the rest
    columnTriple, // the same for a column
    trial,        // a tried option left a field without options
    gameSolved,   // the end: the board is solved
    terminated,   // the end: the user stopped the analysis
};

// One drawing on the board, as the window's primitive of the same name draws it.
struct TBoardMark {
    enum class TKind : std::uint8_t { mark, cross, frame, trialDigit };
    TKind kind = TKind::mark;
    std::uint8_t field = 0; // 1..81
    std::uint8_t digit = 0; // 1..9; 0 for a frame
    TColor colour = 0;      // of a mark or a frame

    friend bool operator==(const TBoardMark &, const TBoardMark &) = default;
};

// The fields redrawn after a step is applied.
enum class TRedraw : std::uint8_t { none, area, all };

struct TAnalysisStep {
    TStepKind kind = TStepKind::gameSolved;
    // Where it was found. Subsets: the set size, the area (1..27) and its chosen positions.
    // Triples: the row or column (1..9) and the triple (1..3). Trials: the set size of the
    // eliminations, the tried field and digit and the field left without options.
    std::uint8_t setSize = 0;
    std::uint8_t area = 0;
    std::uint16_t positions = 0;
    std::uint8_t line = 0;
    std::uint8_t triple = 0;
    std::uint8_t field = 0;
    std::uint8_t digit = 0;
    std::uint8_t zeroField = 0;

    // The find: drawn in this order, then explained; the first pause.
    std::vector<TBoardMark> marks;
    std::string message;

    // The change: the options taken from each field, in the board's own order (cellOf), so
    // that applying it is one pass over the board. Then the board is redrawn and afterMessage
    // shown; the second pause. A step without afterMessage (a report of insufficient options,
    // an end) changes nothing and has no second pause.
    std::array<TOptions, 81> removed{};
    TRedraw redraw = TRedraw::none;
    std::string afterMessage;

    // The options the step takes from field 1..81.
    TOptions removedFrom(unsigned field) const { return removed[cellOf(field)]; }
    // True for a find that is applied and paused after.
    bool hasAfter() const { return !afterMessage.empty(); }
    // True for the two endings.
    bool isEnd() const { return kind == TStepKind::gameSolved || kind == TStepKind::terminated; }
};

// Empties a step for a new find of a kind, keeping the room its marks had.
void beginStep(TAnalysisStep &step, TStepKind kind);
// Appends a drawing to the find.
void addMark(TAnalysisStep &step, TBoardMark::TKind kind, std::uint8_t field, std::uint8_t digit,
             TColor colour = 0);

// Takes the step's removed options off the board.
void applyStep(TBoard &fields, const TAnalysisStep &step);

// Draws the find on a view and shows its message: what the window shows at the first pause.
void showFind(BoardView &view, const TAnalysisStep &step);
// Redraws what the applied step changed and shows the message after it: the second pause.
void showApplied(BoardView &view, const TAnalysisStep &step);
