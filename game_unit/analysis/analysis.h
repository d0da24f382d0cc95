// The step-by-step analysis: runs the strategies cheapest first and starts over after every
// find, until the board is solved, the user stops or nothing more is found. It hands out its
// steps one at a time (step.h) and never waits: whoever shows them decides when to go on.
#pragma once

#include "analysis/area.h"
#include "analysis/elimination_memory.h"
#include "analysis/step.h"
#include "analysis/step_generator.h"
#include "analysis/trial.h"

// What the analyses of one caller keep: the strategies' scratch and the memory of
// eliminations, which serves every board analysed with it. Large (a few hundred kilobytes):
// one for each thread that analyses, kept for as long as it analyses.
class TAnalyser {
public:
    TAnalyser() = default;
    TAnalyser(const TAnalyser &) = delete; // the trial search refers to the others
    TAnalyser &operator=(const TAnalyser &) = delete;

    TAreaScratch scratch;
    TEliminationMemory memory;
    TTrialSearch trial{scratch, memory};
};

// One analysis of a board, from its GO to its end.
class TAnalysis {
public:
    // Analyses the board with the analyser's scratch; both outlive the analysis, and nothing
    // else changes the board while it runs.
    TAnalysis(TAnalyser &analyser, TBoard &fields);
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

    TAnalyser &analyser;
    TBoard &board;
    TAnalysisStep step;
    bool applied = true;
    bool stopRequested = false;
    TGenerator<TAnalysisStep> steps;
};
