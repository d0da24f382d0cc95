// Undo and redo: the steps of the window's history and the states they put back.
#include "form/history.h"

#include "form/texts.h"
#include "form/window_face.h"
#include "game_file.h"

#include <QLabel>
#include <QUndoCommand>
#include <QWidget>

namespace {

// One change to the board. The change has already happened when it is recorded, so the
// stack's first redo, which comes with the push, has nothing to do.
class TBoardStep : public QUndoCommand {
public:
    TBoardStep(History &history, const TBoardState &before, const TBoardState &after)
        : steps(history), stateBefore(before), stateAfter(after)
    {
    }
    void undo() override { steps.restore(stateBefore); }
    void redo() override
    {
        if (pushed)
            steps.restore(stateAfter);
        pushed = true;
    }

private:
    History &steps;
    TBoardState stateBefore, stateAfter;
    bool pushed = false;
};

} // namespace

bool boardChanged(const TBoardState &before, const TBoardState &after)
{
    return before.fields != after.fields || before.solveState != after.solveState ||
           before.solutionCount != after.solutionCount;
}

TStepRecorder::TStepRecorder(History &steps) : history(steps), before(steps.stateNow()) {}

TStepRecorder::~TStepRecorder()
{
    history.record(before);
}

History::History(WindowSession &windowSession, BoardView &boardView, WindowFace &windowFace)
    : session(windowSession), view(boardView), face(windowFace)
{
    steps.setUndoLimit(historyLimit);
}

TBoardState History::stateNow() const
{
    const TWindowTexts texts{face.messageLine.text(), face.window.windowTitle(), session.game.name,
                             session.mode};
    return {board, session.cursorField, session.solveState, session.solutionCount, texts};
}

void History::record(const TBoardState &before)
{
    const TBoardState after = stateNow();
    if (boardChanged(before, after))
        steps.push(new TBoardStep(*this, before, after));
}

// In play the message line speaks of the board as it now stands; in the other modes it says
// again what it said of the state put back ("solution  3", "pasted"), unless that was said
// in another mode than the one now chosen.
void History::restore(const TBoardState &state)
{
    board = state.fields;
    session.solveState = state.solveState;
    session.solutionCount = state.solutionCount;
    // "analyse" shows no cursor.
    view.moveCursor(session.mode == gmAnalyse ? 0 : state.cursorField);
    view.drawAllFields();
    session.game.name = state.texts.gameName;
    face.window.setWindowTitle(state.texts.title);
    if (session.mode == gmPlay)
        face.setMessage(boardFull() ? texts::gameSolved : texts::nextMove);
    else if (state.texts.mode == session.mode)
        face.messageLine.setText(state.texts.message);
}

void History::undo()
{
    steps.undo();
}

void History::redo()
{
    steps.redo();
}
