// The step-by-step analysis: runs the strategies cheapest first and starts over after every
// find, until the board is solved, the user stops or nothing more is found. It hands out its
// steps one at a time (step.h) and never waits: whoever shows them decides when to go on.
#pragma once

#include "analysis/step.h"
#include "analysis/step_generator.h"

class TAnalysis {
public:
    TAnalysis();
    TAnalysis(const TAnalysis &) = delete; // the running driver refers to it
    TAnalysis &operator=(const TAnalysis &) = delete;

    // Goes on to the next step and returns it, having first applied the step before it if
    // that was not done yet; null when the analysis has ended. The step stays valid until
    // the next call.
    const TAnalysisStep *next();
    // Applies the step that next() returned to the board, once: for showing the board after
    // it before going on.
    void applyShown();
    // "stop": the step in hand is still applied, and the next steps are the analysis's end.
    void stop() { stopRequested = true; }

private:
    TGenerator<TAnalysisStep> run();
    bool subsetStage();
    bool rowTripleStage();
    bool columnTripleStage();
    const TAnalysisStep &shown();
    const TAnalysisStep &ending(TStepKind kind, const char *text);

    TAnalysisStep step;
    bool applied = true;
    bool stopRequested = false;
    TGenerator<TAnalysisStep> steps;
};
