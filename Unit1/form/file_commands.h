// "open" and "save", a game file dropped on the window, and the game named on the command
// line at start: the window's side of the game file routines (game_file.h). Whether a command
// may run now, and the step of the history it makes, are its caller's business.
#pragma once

#include "form/window_face.h"
#include "form/window_session.h"
#include "game_file.h"
#include "view.h"

#include <QString>
#include <QStringList>

class QFileDialog;

class FileCommands {
public:
    // The game file is the session's; view: where the board loaded is drawn; openDialog,
    // saveDialog: the window's dialogs, set up anew for each use.
    FileCommands(WindowFace &face, WindowSession &session, BoardView &view, QFileDialog &openDialog,
                 QFileDialog &saveDialog);

    // "open": asks for a game file with the open dialog and opens it.
    void open();
    // "save": asks for a file with the save dialog and saves the board there.
    void save();
    // What "open" does once it has a path to ask: also how a dropped game file opens.
    void openFrom(const TAskPath &askPath);
    // Loads the game the command line names, if any, and sets the title.
    void loadStartupGame(const QStringList &commandLine);

private:
    QString askOpenPath();
    QString askSavePath();

    WindowFace &face;
    WindowSession &session;
    BoardView &view;
    QFileDialog &openDialog;
    QFileDialog &saveDialog;
};
