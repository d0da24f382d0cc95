// A BoardView that draws nothing and never waits: it records every step of the analysis with
// the window's message and what the step took off the board, and ends an analysis that
// cannot go on (an area with insufficient options is reported again and again) or that
// reached its step limit.
#pragma once

#include "board/board.h"
#include "view.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One option of one field (1..81).
struct TFieldDigit {
    std::uint8_t field = 0;
    std::uint8_t digit = 0;
};

// One step as the window shows it: the message that explains the find, the options it
// removed, and the fields it left with a single option (the digit they must take).
struct TStep {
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

struct RecordingView : UndrawnView {
    explicit RecordingView(unsigned maxSteps) : stepLimit(maxSteps) {}

    std::vector<TStep> steps;
    std::string lastMessage; // the last message the window would show
    bool repeated = false;   // a find came again on an unchanged board
    bool limitReached = false;

    // Once a report repeats, the window would show it for ever: it stays the last message.
    void setMessage(const std::string &text) override
    {
        if (!repeated)
            lastMessage = text;
    }
    void waitForGo() override;

    // How the analysis this view recorded ended.
    TAnalysisEnd end() const;

private:
    unsigned stepLimit;
    std::array<TOptions, 81> before{}; // the board's options when the last find was shown
    bool applying = false;             // a find was shown and is being applied

    void findShown();
    void findApplied();
};
