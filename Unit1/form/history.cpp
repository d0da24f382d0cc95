// Undo and redo: the steps of the window's history and the keys that walk through them.
#include "form/history.h"

#include "board/window_state.h"
#include "form/TForm1.h"
#include "form/texts.h"

#include <QUndoCommand>
#include <QUndoStack>

namespace {

// One change to the board. The change has already happened when it is recorded, so the
// stack's first redo, which comes with the push, has nothing to do.
class TBoardStep : public QUndoCommand {
public:
    TBoardStep(TForm1 &window, const TBoardState &before, const TBoardState &after)
        : form(window), stateBefore(before), stateAfter(after)
    {
    }
    void undo() override { form.restoreBoardState(stateBefore); }
    void redo() override
    {
        if (pushed)
            form.restoreBoardState(stateAfter);
        pushed = true;
    }

private:
    TForm1 &form;
    TBoardState stateBefore, stateAfter;
    bool pushed = false;
};

} // namespace

TBoardState currentBoardState()
{
    return {board, cursorField, solveState, solutionCount};
}

bool boardChanged(const TBoardState &before, const TBoardState &after)
{
    return before.fields != after.fields || before.solveState != after.solveState ||
           before.solutionCount != after.solutionCount;
}

TStepRecorder::TStepRecorder(TForm1 &window) : form(window), before(currentBoardState()) {}

TStepRecorder::~TStepRecorder()
{
    form.recordStep(before);
}

void TForm1::recordStep(const TBoardState &before)
{
    const TBoardState after = currentBoardState();
    if (boardChanged(before, after))
        history->push(new TBoardStep(*this, before, after));
}

void TForm1::restoreBoardState(const TBoardState &state)
{
    board = state.fields;
    solveState = state.solveState;
    solutionCount = state.solutionCount;
    moveCursor(gameMode == gmAnalyse ? 0 : state.cursorField); // analyse shows no cursor
    drawAllFields();
    if (gameMode == gmPlay)
        setMessage(boardFull() ? texts::gameSolved : texts::nextMove);
}

void TForm1::undoStep()
{
    if (!analyseBusy())
        history->undo();
}

void TForm1::redoStep()
{
    if (!analyseBusy())
        history->redo();
}
