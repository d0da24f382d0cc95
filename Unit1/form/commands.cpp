// The mode buttons, the commands on the whole board, and undo and redo.
#include "board/board.h"
#include "form/TForm1.h"
#include "form/history.h"
#include "form/texts.h"
#include "form/web_pages.h"
#include "widgets/SpeedButton.h"

// The sender's tag is cast straight to TGameMode, so each mode button must carry its mode's value
// as its tag. While analyseBusy() holds, neither the button nor the mode changes.
void TForm1::onModeButtonPressed(SpeedButton *sender, Qt::MouseButton button)
{
    if (analyseBusy())
        return;
    sender->pressInGroup(button);
    setMessage("");
    session.mode = TGameMode(sender->tag());
    switch (session.mode) {
    case gmNew:
        boardWidget->moveCursor(1);
        setMessage(texts::enterNewGame);
        break;
    case gmPlay:
        setMessage(texts::yourMove);
        break;
    case gmAnalyse:
        // Field 0 is no field: the old cursor frame is painted white and no new one is drawn. Play
        // mode does not set the cursor, so entered from here it starts without one.
        boardWidget->moveCursor(0);
        setMessage(texts::pressGoToAnalyse);
        break;
    case gmNone: // no mode button has this tag
        break;
    }
}

// Ignored during an analysis, which works on this same board.
void TForm1::undoStep()
{
    if (!analyseBusy())
        history.undo();
}

void TForm1::redoStep()
{
    if (!analyseBusy())
        history.redo();
}

void TForm1::onClearClicked()
{
    if (analyseBusy())
        return;
    // Made after the busy check and alive until the method returns, so it spans all the changes
    // below, and a refused command makes none.
    const TStepRecorder step(*this);
    emptyBoard();
    boardWidget->drawAllFields();
    if (session.mode == gmNew || session.mode == gmPlay)
        boardWidget->moveCursor(1);
    session.solveState = ssStart;
    setMessage("");
    setTitle();
}

void TForm1::onOriginalClicked()
{
    if (analyseBusy())
        return;
    const TStepRecorder step(*this);
    for (TField &field : board)
        if (field.origin != orOriginal) {
            field.origin = orFree;
            field.digit = 0;
        }
    // Options depend on the digits, so they are worked out once the loop has emptied the fields
    // and before the drawing that shows them.
    recalcOptions();
    boardWidget->drawAllFields();
    session.solveState = ssStart;
    setMessage("");
}

void TForm1::onOriginalAndUserClicked()
{
    if (analyseBusy())
        return;
    const TStepRecorder step(*this);
    // Only the solver's digits go; the options stay as the solver found them, untouched.
    for (TField &field : board)
        if (field.origin == orFree)
            field.digit = 0;
    boardWidget->drawAllFields();
    session.solveState = ssStart;
    setMessage("");
}

void TForm1::onRecalculateClicked()
{
    if (analyseBusy())
        return;
    const TStepRecorder step(*this);
    recalcOptions();
    boardWidget->drawAllFields();
}

// A redraw is enough: whether options are shown is asked anew for each field drawn.
void TForm1::onShowOptionsClicked()
{
    takeFocusFromControls();
    boardWidget->drawAllFields();
}

void TForm1::onHelpClicked()
{
    takeFocusFromControls();
    if (!analyseBusy())
        openWebPage(webPages::helpPath);
}

void TForm1::onLogoClicked()
{
    openWebPage(webPages::logoPath);
}
