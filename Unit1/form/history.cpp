// Undo and redo: the steps of the window's history and the keys that walk through them.
#include "form/history.h"

#include "form/TForm1.h"
#include "form/texts.h"
#include "game_file.h"

#include <QLabel>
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

bool boardChanged(const TBoardState &before, const TBoardState &after)
{
    return before.fields != after.fields || before.solveState != after.solveState ||
           before.solutionCount != after.solutionCount;
}

TStepRecorder::TStepRecorder(TForm1 &window) : form(window), before(window.stateNow()) {}

TStepRecorder::~TStepRecorder()
{
    form.recordStep(before);
}

TBoardState TForm1::stateNow() const
{
    const TWindowTexts texts{messageLine->text(), windowTitle(), session.game.name, session.mode};
    return {board, session.cursorField, session.solveState, session.solutionCount, texts};
}

void TForm1::recordStep(const TBoardState &before)
{
    const TBoardState after = stateNow();
    if (boardChanged(before, after))
        history->push(new TBoardStep(*this, before, after));
}

// In play the message line speaks of the board as it now stands; in the other modes it says
// again what it said of the state put back ("solution  3", "pasted"), unless that was said
// in another mode than the one now chosen.
void TForm1::restoreBoardState(const TBoardState &state)
{
    board = state.fields;
    session.solveState = state.solveState;
    session.solutionCount = state.solutionCount;
    // "analyse" shows no cursor.
    boardWidget->moveCursor(session.mode == gmAnalyse ? 0 : state.cursorField);
    boardWidget->drawAllFields();
    session.game.name = state.texts.gameName;
    setWindowTitle(state.texts.title);
    if (session.mode == gmPlay)
        setMessage(boardFull() ? texts::gameSolved : texts::nextMove);
    else if (state.texts.mode == session.mode)
        messageLine->setText(state.texts.message);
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
