// GO, "solve" and "stop".
//
// A press of "solve" hands the board to the solve worker and waits a moment for the answer.
// Most searches answer within microseconds; the press then shows the answer at once and looks
// and behaves as if it had searched on the window's thread. A search that takes longer goes on
// while the window answers: it shows the busy cursor, refuses the guarded commands and GO,
// ignores edits of the board (the answer would overwrite them), and shows the answer when the
// worker sends it. "stop" and closing the window cancel the search, which leaves board, solve
// state and count as they were before the press.
#include "form/analyse_commands.h"

#include "board/board.h"
#include "form/board_widget.h"
#include "form/texts.h"

#include <QCheckBox>
#include <QWidget>

#include <string>

AnalyseCommands::AnalyseCommands(WindowFace &windowFace, WindowSession &windowSession,
                                 BoardWidget &shownBoard, History &boardHistory,
                                 QCheckBox &showOptions, QWidget &newMode, QWidget &playMode)
    : face(windowFace), session(windowSession), boardWidget(shownBoard), history(boardHistory),
      showOptionsBox(showOptions), newButton(newMode), playButton(playMode),
      analysisPlayer(board, shownBoard, [this] { analysisEnded(); })
{
    QObject::connect(&solveWorker, &SolveWorker::answered, &solveWorker,
                     [this](const TSolveAnswer &answer) { solveAnswered(answer); });
}

AnalyseCommands::~AnalyseCommands()
{
    endSolveSearch();
}

void AnalyseCommands::go()
{
    if (solveBusy())
        return;
    if (session.mode != gmAnalyse) {
        face.setMessage(texts::goNeedsAnalyse);
        return;
    }
    if (!showOptionsBox.isChecked()) {
        showOptionsBox.setChecked(true);
        boardWidget.drawAllFields();
        face.setMessage(texts::pressGo);
        return;
    }
    if (analysisPaused())
        return analysisPlayer.goOn();
    enableNewAndPlay(false);
    boardWidget.moveCursor(0);
    boardBeforeAnalysis = history.stateNow();
    analysisPlayer.start();
}

void AnalyseCommands::goOn()
{
    analysisPlayer.goOn();
}

void AnalyseCommands::analysisEnded()
{
    face.setMessage(texts::analysesEnded);
    enableNewAndPlay(true);
    history.record(boardBeforeAnalysis);
}

void AnalyseCommands::enableNewAndPlay(bool enabled)
{
    newButton.setEnabled(enabled);
    playButton.setEnabled(enabled);
}

void AnalyseCommands::stop()
{
    stopSolveSearch();
    analysisPlayer.stop();
}

void AnalyseCommands::stopRunningWork()
{
    analysisPlayer.stop();
    endSolveSearch();
}

// A search of the solve command running on its worker refuses the same commands.
bool AnalyseCommands::analyseBusy()
{
    if (solveBusy())
        return true;
    if (!analysisPaused())
        return false;
    face.setMessage(texts::analyseBusy);
    return true;
}

bool AnalyseCommands::solveBusy()
{
    if (!solveRunning())
        return false;
    face.setMessage(texts::solveBusy);
    return true;
}

void AnalyseCommands::solve()
{
    if (session.mode != gmAnalyse) {
        face.setMessage(texts::solveNeedsAnalyse);
        return;
    }
    if (analyseBusy())
        return;
    startSolveSearch();
}

void AnalyseCommands::startSolveSearch()
{
    if (!solveWorker.start(board, session.solveState)) { // no thread to be had: search on this one
        showSolveAnswer(solveWorker.searchHere(board, session.solveState));
        return;
    }
    TSolveAnswer answer;
    if (solveAnswerWait.count() > 0 && solveWorker.waitForAnswer(answer, solveAnswerWait)) {
        showSolveAnswer(answer);
        return;
    }
    face.window.setCursor(Qt::BusyCursor);
}

void AnalyseCommands::solveAnswered(const TSolveAnswer &answer)
{
    face.window.unsetCursor();
    showSolveAnswer(answer);
}

// A search from the start counts anew. The count is reset only here, with the answer, so
// that a search stopped before it answers leaves the count as it was.
void AnalyseCommands::showSolveAnswer(const TSolveAnswer &answer)
{
    const TStepRecorder step(history); // each answer shown is one step of the history
    if (session.solveState == ssStart)
        session.solutionCount = 0;
    board = answer.fields;
    session.solveState = answer.state;
    if (session.solveState == ssNoSolution) {
        face.setMessage(texts::noSolution);
    } else if (session.solveState == ssSolutionShown) {
        ++session.solutionCount;
        face.setMessage(texts::solutionNumber + std::to_string(session.solutionCount));
    }
    boardWidget.drawAllFields();
}

// Closing the window, and "stop": the running search is thrown away.
void AnalyseCommands::endSolveSearch()
{
    if (!solveRunning())
        return;
    solveWorker.cancel();
    face.window.unsetCursor();
}

// "stop" during a search.
void AnalyseCommands::stopSolveSearch()
{
    if (!solveRunning())
        return;
    endSolveSearch();
    face.setMessage(texts::solveStopped);
}
