// The GO analysis of the board with GO pressed at every pause, as the command line reports
// it: every step with the window's message and what it took off the board, and how the
// analysis ended. An analysis that cannot go on (an area with insufficient options, which
// the window reports again after every GO) or that reached its step limit is ended as a
// person would end it.
#pragma once

#include "analysis/analysis.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One option of one field (1..81).
struct TFieldDigit {
    std::uint8_t field = 0;
    std::uint8_t digit = 0;
};

// One step as the window shows it: what it is, the message that explains the find, the
// options it removed, and the fields it left with a single option (the digit they must take).
struct TStep {
    TStepKind kind = TStepKind::insufficient;
    std::uint8_t setSize = 0;
    std::string message;
    std::vector<TFieldDigit> removed;
    std::vector<TFieldDigit> placed;
};

// How an analysis ended.
enum class TAnalysisEnd : std::uint8_t {
    solved,       // "game solved"
    stuck,        // no strategy found anything more
    insufficient, // an area was left with insufficient options; the window repeats it
    stepLimit,    // the step limit was reached
};

struct TAnalysisRecord {
    std::vector<TStep> steps;
    std::string lastMessage; // the last message the window shows
    TAnalysisEnd end = TAnalysisEnd::stuck;
};

// The pauses of the window's analysis: a step's find drawn on the board before it is applied,
// the board after it, and the analysis's end.
enum class TPause : std::uint8_t { find, applied, end };
// Called at every pause with its step, the board (the one analysed) as it then stands.
using TPauseShown = std::function<void(const TAnalysisStep &, TPause)>;

// Analyses the board, which it leaves as the analysis left it; at most maxSteps steps. With
// shown, every pause the window would show is handed to it in order.
TAnalysisRecord recordAnalysis(TAnalyser &analyser, TBoard &fields, unsigned maxSteps,
                               const TPauseShown &shown = {});
