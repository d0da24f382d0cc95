// The window's commands besides GO, "solve" and "stop" (analyse_commands.h): the mode
// buttons, "clear", "original", "org. user", "recalculate", "show", "help" and the logo;
// "open" and "save"; undo and redo; the clipboard; a new puzzle; printing and exporting the board; a file dropped on the window; the mouse
// and the keys on the board; the window's zoom; and the keyboard shortcuts that run commands.
#pragma once

#include "form/analyse_commands.h"
#include "form/file_commands.h"
#include "form/history.h"
#include "form/new_puzzle_command.h"
#include "form/picture_commands.h"
#include "form/window_face.h"
#include "form/window_session.h"
#include "form/window_zoom.h"
#include "puzzle_text.h"

#include <QKeyCombination>

#include <optional>

class BoardWidget;
class QDragEnterEvent;
class QDropEvent;
class QKeyEvent;
class SpeedButton;

// Each command that changes the board first asks the analyse commands whether it may
// (analyseBusy), and holds a TStepRecorder while it changes the board, so that the change is
// one step of undo.
class WindowCommands {
public:
    WindowCommands(WindowFace &face, WindowSession &session, BoardWidget &boardWidget,
                   History &history, AnalyseCommands &analyseCommands, FileCommands &fileCommands,
                   WindowZoom &zoom);

    // Empties every field and forgets cursor, hover and solve state. Draws nothing.
    void emptyBoard();

    // A mode button ("new", "play", "analyse") pressed with the mouse button.
    void modeButtonPressed(SpeedButton &modeButton, Qt::MouseButton mouseButton);
    // "clear": an empty board.
    void clear();
    // "original": the original digits alone, with their options worked out anew.
    void backToOriginal();
    // "org. user": the solver's digits taken off; the original and the user's stay.
    void backToOriginalAndUser();
    // "recalculate": the options of the empty fields worked out anew.
    void recalculate();
    // "show" ticked or cleared: the options shown or hidden.
    void showOptionsToggled();
    void help();
    void openLogoPage();
    void open();
    void save();

    void undo();
    void redo();
    // The clipboard: a puzzle pasted from text, and the board copied as one line.
    void pastePuzzle();
    // A new puzzle made by the program, of the grade and symmetry the player chooses.
    void newPuzzle();
    void copyBoard();
    void copyOriginals();
    // The board printed, or exported as a picture: at any time, as copying.
    void printBoard();
    void exportPicture();
    // As the title bar's close button does.
    void closeWindow();
    // The whole window larger or smaller by one step, or back to 100 %: at any time, as
    // copying, without touching the board or what an analysis step drew on it.
    void zoomIn();
    void zoomOut();
    void zoomToNormal();

    // A mouse button pressed on the board.
    void boardClicked(Qt::MouseButton button);
    // A key pressed anywhere in the window: a shortcut's command, else an edit of the board
    // or the space key of a paused analysis.
    void keyPressed(const QKeyEvent &event);
    // A file dragged over the window, and dropped.
    void dragEntered(QDragEnterEvent &event);
    void dropped(QDropEvent &event);

    // The keys of the first shortcut that runs the command; none when it has none.
    static std::optional<QKeyCombination> shortcutOf(void (WindowCommands::*command)());

private:
    bool runShortcut(const QKeyEvent &event);
    void loadPuzzle(const TPuzzleDigits &digits);
    // A pasted or a new puzzle: the original game, with a new title and the message, as one
    // step of undo.
    void showNewOriginal(const TPuzzleDigits &digits, const std::string &message);
    void copyLine(bool originalsOnly);

    WindowFace &face;
    WindowSession &session;
    BoardWidget &boardWidget;
    History &history;
    AnalyseCommands &analyseCommands;
    FileCommands &fileCommands;
    WindowZoom &zoom;

public:
    NewPuzzleCommand newPuzzleCommand{
        face, analyseCommands,
        [this](const TPuzzleDigits &digits, const std::string &message) {
            showNewOriginal(digits, message);
        }};
    PictureCommands pictureCommands{face, session, boardWidget, analyseCommands};
};
