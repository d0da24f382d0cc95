// The commands under the window's "analyse" caption: GO, which shows the analysis step by
// step, "solve", whose search runs on the solve worker, and "stop", which ends either of them;
// and the guards by which the other commands refuse while one of them runs.
#pragma once

#include "form/analysis_player.h"
#include "form/history.h"
#include "form/solve_worker.h"
#include "form/window_face.h"
#include "form/window_session.h"

#include <chrono>

class BoardWidget;
class QCheckBox;
class QWidget;

class AnalyseCommands {
public:
    // showOptionsBox: "show", which GO ticks; newButton, playButton: the mode buttons that
    // are disabled while an analysis runs.
    AnalyseCommands(WindowFace &face, WindowSession &session, BoardWidget &boardWidget,
                    History &history, QCheckBox &showOptionsBox, QWidget &newButton,
                    QWidget &playButton);
    // Throws a running search away.
    ~AnalyseCommands();
    AnalyseCommands(const AnalyseCommands &) = delete;
    AnalyseCommands &operator=(const AnalyseCommands &) = delete;

    // GO: starts the analysis, or goes on from the pause of a running one.
    void go();
    // The space key in mode "analyse": goes on with an analysis waiting at a pause.
    void goOn();
    // "solve": the next solution, searched from where the last press stopped.
    void solve();
    // "stop": throws a running search away and ends a paused analysis.
    void stop();
    // What closing the window ends: an analysis and a search.
    void stopRunningWork();

    // The guard of the commands that change the board, the mode or the files: true, with a
    // message that says why, while an analysis waits at a pause or a search runs.
    bool analyseBusy();
    // The guard of the commands that the running search's answer would spoil.
    bool solveBusy();
    // True while an analysis waits at a pause for GO, the space key or "stop".
    bool analysisPaused() const { return analysisPlayer.running(); }
    // True from a press of "solve" until its search's answer is shown or thrown away.
    bool solveRunning() const { return solveWorker.running(); }

    // A press of "solve" waits solveAnswerWait for the answer and goes on without it after
    // that (a zero wait: at once); tests shorten the wait, and slow the worker's search or
    // refuse its thread.
    static constexpr std::chrono::milliseconds quickAnswerWait{30}; // too short to notice
    std::chrono::milliseconds solveAnswerWait = quickAnswerWait;
    SolveWorker solveWorker;

private:
    void analysisEnded();
    void enableNewAndPlay(bool enabled);

    void startSolveSearch();
    void solveAnswered(const TSolveAnswer &answer);
    void showSolveAnswer(const TSolveAnswer &answer);
    void endSolveSearch();
    void stopSolveSearch();

    WindowFace &face;
    WindowSession &session;
    BoardWidget &boardWidget;
    History &history;
    QCheckBox &showOptionsBox;
    QWidget &newButton;
    QWidget &playButton;
    // The running analysis, and the board before its GO: the whole analysis is one step of
    // the history.
    AnalysisPlayer analysisPlayer;
    TBoardState boardBeforeAnalysis{};
};
