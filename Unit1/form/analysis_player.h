// The window's running analysis: shows its steps on the board one pause at a time and goes
// on when the user says so. Between two presses the analysis is only a value held here; the
// window waits in its own event loop.
#pragma once

#include "analysis/analysis.h"
#include "view.h"

#include <functional>
#include <memory>

class AnalysisPlayer {
public:
    // fields: the board analysed; view: where it and the steps are drawn; ended: called once
    // an analysis has shown its last pause and gone on, or was stopped.
    AnalysisPlayer(TBoard &fields, BoardView &view, std::function<void()> ended);

    // True from start() until the analysis ends; it then always waits at a pause.
    bool running() const { return analysis != nullptr; }
    // Starts an analysis of the board and shows its first pause, or ends it at once.
    void start();
    // GO or the space key at a pause: the step's change after its find, else the next step.
    void goOn();
    // "stop" or closing the window at a pause: the step in hand is still applied and shown,
    // then the analysis's ending, without waiting.
    void stop();

private:
    enum class TPause { find, after, end };

    void showNext();
    void showApplied();
    void end();

    TBoard &board;
    BoardView &view;
    std::function<void()> onEnd;
    std::unique_ptr<TAnalyser> analyser; // made at the first GO, kept for the next ones
    std::unique_ptr<TAnalysis> analysis;
    const TAnalysisStep *step = nullptr;
    TPause pause = TPause::find;
};
