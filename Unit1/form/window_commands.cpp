// The window's commands besides GO, solve and stop, and the table of keyboard shortcuts.
#include "form/window_commands.h"

#include "board/board.h"
#include "form/board_widget.h"
#include "form/dropped_file.h"
#include "form/texts.h"
#include "form/web_pages.h"
#include "widgets/SpeedButton.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

#include <string>

namespace {

// The keyboard shortcuts: one table from keys to the commands they run, read by the key
// handling and by the tooltips that name the keys.
struct TShortcut {
    QKeyCombination keys;
    void (WindowCommands::*command)();
};

const TShortcut shortcuts[] = {
    {Qt::CTRL | Qt::Key_Z, &WindowCommands::undo},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, &WindowCommands::redo},
    {Qt::CTRL | Qt::Key_Y, &WindowCommands::redo},
    {Qt::CTRL | Qt::Key_V, &WindowCommands::pastePuzzle},
    {Qt::CTRL | Qt::Key_N, &WindowCommands::newPuzzle},
    {Qt::CTRL | Qt::Key_C, &WindowCommands::copyBoard},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_C, &WindowCommands::copyOriginals},
    {Qt::CTRL | Qt::Key_O, &WindowCommands::open},
    {Qt::CTRL | Qt::Key_S, &WindowCommands::save},
    {Qt::CTRL | Qt::Key_P, &WindowCommands::printBoard},
    {Qt::CTRL | Qt::Key_E, &WindowCommands::exportPicture},
    {QKeyCombination(Qt::Key_F1), &WindowCommands::help},
    {Qt::CTRL | Qt::Key_Q, &WindowCommands::closeWindow},
    // Ctrl++ wherever "+" is typed, with Shift or without; Ctrl+= is the same key unshifted.
    {Qt::CTRL | Qt::Key_Plus, &WindowCommands::zoomIn},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Plus, &WindowCommands::zoomIn},
    {Qt::CTRL | Qt::Key_Equal, &WindowCommands::zoomIn},
    {Qt::CTRL | Qt::Key_Minus, &WindowCommands::zoomOut},
    {Qt::CTRL | Qt::Key_0, &WindowCommands::zoomToNormal},
};

} // namespace

WindowCommands::WindowCommands(WindowFace &windowFace, WindowSession &windowSession,
                               BoardWidget &shownBoard, History &boardHistory,
                               AnalyseCommands &analyse, FileCommands &files,
                               WindowZoom &windowZoom)
    : face(windowFace), session(windowSession), boardWidget(shownBoard), history(boardHistory),
      analyseCommands(analyse), fileCommands(files), zoom(windowZoom)
{
}

void WindowCommands::emptyBoard()
{
    clearBoard();
    session.forgetBoard();
}

void WindowCommands::modeButtonPressed(SpeedButton &modeButton, Qt::MouseButton mouseButton)
{
    if (analyseCommands.analyseBusy())
        return;
    modeButton.pressInGroup(mouseButton);
    face.setMessage("");
    session.mode = TGameMode(modeButton.tag());
    switch (session.mode) {
    case gmNew:
        boardWidget.moveCursor(1);
        face.setMessage(texts::enterNewGame);
        break;
    case gmPlay:
        face.setMessage(texts::yourMove);
        break;
    case gmAnalyse:
        boardWidget.moveCursor(0);
        face.setMessage(texts::pressGoToAnalyse);
        break;
    case gmNone: // no mode button has this tag
        break;
    }
}

void WindowCommands::clear()
{
    if (analyseCommands.analyseBusy())
        return;
    const TStepRecorder step(history);
    emptyBoard();
    boardWidget.drawAllFields();
    if (session.mode == gmNew || session.mode == gmPlay)
        boardWidget.moveCursor(1);
    session.solveState = ssStart;
    face.setMessage("");
    face.setTitle();
}

void WindowCommands::backToOriginal()
{
    if (analyseCommands.analyseBusy())
        return;
    const TStepRecorder step(history);
    for (TField &field : board)
        if (field.origin != orOriginal) {
            field.origin = orFree;
            field.digit = 0;
        }
    recalcOptions();
    boardWidget.drawAllFields();
    session.solveState = ssStart;
    face.setMessage("");
}

void WindowCommands::backToOriginalAndUser()
{
    if (analyseCommands.analyseBusy())
        return;
    const TStepRecorder step(history);
    // Only the solver's digits go; the options stay as the solver found them, untouched.
    for (TField &field : board)
        if (field.origin == orFree)
            field.digit = 0;
    boardWidget.drawAllFields();
    session.solveState = ssStart;
    face.setMessage("");
}

void WindowCommands::recalculate()
{
    if (analyseCommands.analyseBusy())
        return;
    const TStepRecorder step(history);
    recalcOptions();
    boardWidget.drawAllFields();
}

void WindowCommands::showOptionsToggled()
{
    face.takeFocusFromControls();
    boardWidget.drawAllFields();
}

void WindowCommands::help()
{
    face.takeFocusFromControls();
    if (!analyseCommands.analyseBusy())
        openWebPage(webPages::helpPath);
}

void WindowCommands::openLogoPage()
{
    openWebPage(webPages::logoPath);
}

void WindowCommands::open()
{
    face.takeFocusFromControls();
    if (analyseCommands.analyseBusy())
        return;
    const TStepRecorder step(history);
    fileCommands.open();
}

void WindowCommands::save()
{
    face.takeFocusFromControls();
    if (!analyseCommands.analyseBusy())
        fileCommands.save();
}

void WindowCommands::undo()
{
    if (!analyseCommands.analyseBusy())
        history.undo();
}

void WindowCommands::redo()
{
    if (!analyseCommands.analyseBusy())
        history.redo();
}

// As "open" loads a game: the digits as the original puzzle, and a new search for "solve".
void WindowCommands::loadPuzzle(const TPuzzleDigits &digits)
{
    unpackBoard(puzzleRecord(digits));
    session.solveState = ssStart;
    recalcOptions();
    boardWidget.drawAllFields();
}

void WindowCommands::pastePuzzle()
{
    face.takeFocusFromControls();
    if (analyseCommands.analyseBusy())
        return;
    const auto puzzle = readPuzzleText(QGuiApplication::clipboard()->text());
    if (!puzzle) {
        face.setMessage(texts::noPuzzleInClipboard);
        return;
    }
    showNewOriginal(*puzzle, texts::pasted);
}

void WindowCommands::showNewOriginal(const TPuzzleDigits &digits, const std::string &message)
{
    const TStepRecorder step(history);
    loadPuzzle(digits);
    face.setTitle();
    face.setMessage(message);
}

void WindowCommands::newPuzzle()
{
    newPuzzleCommand.ask();
}

// Copying changes nothing, so it works at any time; during a pause the message line keeps
// the step's explanation.
void WindowCommands::copyLine(bool originalsOnly)
{
    QGuiApplication::clipboard()->setText(boardLine(originalsOnly));
    if (!analyseCommands.analysisPaused())
        face.setMessage(texts::copied);
}

void WindowCommands::copyBoard()
{
    copyLine(false);
}

void WindowCommands::copyOriginals()
{
    copyLine(true);
}

void WindowCommands::printBoard()
{
    pictureCommands.print();
}

void WindowCommands::exportPicture()
{
    pictureCommands.exportPicture();
}

void WindowCommands::closeWindow()
{
    face.window.close();
}

void WindowCommands::zoomIn()
{
    zoom.zoomIn();
}

void WindowCommands::zoomOut()
{
    zoom.zoomOut();
}

void WindowCommands::zoomToNormal()
{
    zoom.reset();
}

// While a search of the solve command runs, its answer would overwrite any edit: the board
// takes none.
void WindowCommands::boardClicked(Qt::MouseButton button)
{
    const TStepRecorder step(history);
    if (!analyseCommands.solveRunning())
        boardWidget.click(button);
}

void WindowCommands::keyPressed(const QKeyEvent &event)
{
    if (runShortcut(event))
        return;
    const TStepRecorder step(history); // a key that changes the board is one step
    if (analyseCommands.solveRunning())
        return; // the search's answer would overwrite any edit
    if (session.mode == gmAnalyse && event.key() == Qt::Key_Space)
        analyseCommands.goOn(); // goes on with a waiting analysis
    boardWidget.keyDown(event.key());
    if (!event.text().isEmpty())
        boardWidget.keyPress(event.text().front());
}

// The board's keys (digits, cursor keys, space, Backspace, Delete) are none of the shortcuts,
// so they reach the board as before. A key of the keypad counts as its twin.
bool WindowCommands::runShortcut(const QKeyEvent &event)
{
    const QKeyCombination keys(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key()));
    for (const TShortcut &shortcut : shortcuts)
        if (shortcut.keys == keys) {
            (this->*shortcut.command)();
            return true;
        }
    return false;
}

std::optional<QKeyCombination> WindowCommands::shortcutOf(void (WindowCommands::*command)())
{
    for (const TShortcut &shortcut : shortcuts)
        if (shortcut.command == command)
            return shortcut.keys;
    return std::nullopt;
}

void WindowCommands::dragEntered(QDragEnterEvent &event)
{
    if (!whatIsDropped(event.mimeData()).accepted() || !acceptAsCopy(event))
        event.ignore(); // the cursor shows that nothing can be dropped here
}

// The file is looked at again: it may have changed while it was dragged.
void WindowCommands::dropped(QDropEvent &event)
{
    const TDropped dropped = whatIsDropped(event.mimeData());
    if (!dropped.accepted() || !(event.possibleActions() & Qt::CopyAction)) {
        event.ignore();
        return;
    }
    face.takeFocusFromControls();
    if (analyseCommands.analyseBusy()) {
        event.ignore();
        return;
    }
    acceptAsCopy(event);
    const TStepRecorder step(history);
    if (dropped.puzzle) {
        loadPuzzle(*dropped.puzzle);
        face.setTitle();
        face.setMessage(texts::opened + QFileInfo(dropped.path).fileName().toStdString());
    } else {
        fileCommands.openFrom([path = dropped.path] { return path; });
    }
}
