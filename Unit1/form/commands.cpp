// The mode buttons and the commands on the whole board.
#include "board/board.h"
#include "form/TForm1.h"
#include "form/history.h"
#include "form/texts.h"
#include "form/web_pages.h"
#include "widgets/SpeedButton.h"

void TForm1::SpeedButton1MouseDown(SpeedButton *sender, Qt::MouseButton button)
{
    if (analyseBusy())
        return;
    sender->pressInGroup(button);
    setMessage("");
    session.mode = TGameMode(sender->tag());
    switch (session.mode) {
    case gmNew:
        PaintBox1->moveCursor(1);
        setMessage(texts::enterNewGame);
        break;
    case gmPlay:
        setMessage(texts::yourMove);
        break;
    case gmAnalyse:
        PaintBox1->moveCursor(0);
        setMessage(texts::pressGoToAnalyse);
        break;
    case gmNone: // no mode button has this tag
        break;
    }
}

void TForm1::clearBtnClick()
{
    if (analyseBusy())
        return;
    const TStepRecorder step(*this);
    emptyBoard();
    PaintBox1->drawAllFields();
    if (session.mode == gmNew || session.mode == gmPlay)
        PaintBox1->moveCursor(1);
    session.solveState = ssStart;
    setMessage("");
    setTitle();
}

void TForm1::orgBtnClick()
{
    if (analyseBusy())
        return;
    const TStepRecorder step(*this);
    for (TField &field : board)
        if (field.origin != orOriginal) {
            field.origin = orFree;
            field.digit = 0;
        }
    recalcOptions();
    PaintBox1->drawAllFields();
    session.solveState = ssStart;
    setMessage("");
}

void TForm1::userBtnClick()
{
    if (analyseBusy())
        return;
    const TStepRecorder step(*this);
    // Only the solver's digits go; the options stay as the solver found them, untouched.
    for (TField &field : board)
        if (field.origin == orFree)
            field.digit = 0;
    PaintBox1->drawAllFields();
    session.solveState = ssStart;
    setMessage("");
}

void TForm1::recalcbuttonClick()
{
    if (analyseBusy())
        return;
    const TStepRecorder step(*this);
    recalcOptions();
    PaintBox1->drawAllFields();
}

void TForm1::optionboxClick()
{
    takeFocusFromControls();
    PaintBox1->drawAllFields();
}

void TForm1::helpBtnClick()
{
    takeFocusFromControls();
    if (!analyseBusy())
        openWebPage(webPages::helpPath);
}

void TForm1::plinvarkClick()
{
    openWebPage(webPages::logoPath);
}
