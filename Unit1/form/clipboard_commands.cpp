// The clipboard: a puzzle pasted from text, and the board copied as one line.
#include "board/board.h"
#include "form/TForm1.h"
#include "form/history.h"
#include "form/texts.h"

#include <QClipboard>
#include <QGuiApplication>

// As "open" loads a game: the digits as the original puzzle, and a new search for "solve".
void TForm1::loadPuzzle(const TPuzzleDigits &digits)
{
    unpackBoard(puzzleRecord(digits));
    session.solveState = ssStart;
    recalcOptions();
    boardWidget->drawAllFields();
}

void TForm1::pastePuzzle()
{
    takeFocusFromControls();
    if (analyseBusy())
        return;
    const auto puzzle = readPuzzleText(QGuiApplication::clipboard()->text());
    if (!puzzle) {
        setMessage(texts::noPuzzleInClipboard);
        return;
    }
    const TStepRecorder step(*this);
    loadPuzzle(*puzzle);
    setTitle();
    setMessage(texts::pasted);
}

// Copying changes nothing, so it works at any time; during a pause the message line keeps
// the step's explanation.
void TForm1::copyLine(bool originalsOnly)
{
    QGuiApplication::clipboard()->setText(boardLine(originalsOnly));
    if (!analysisPaused())
        setMessage(texts::copied);
}

void TForm1::copyBoard()
{
    copyLine(false);
}

void TForm1::copyOriginals()
{
    copyLine(true);
}
