// "open" and "save", a game file dropped on the window, and the game named on the command
// line at start: the window's side of the game file routines (game_file.h).
#pragma once

#include "game_file.h"

#include <QString>
#include <QStringList>

class TForm1;

class FileCommands {
public:
    explicit FileCommands(TForm1 &window);

    // "open": asks for a game file with the window's open dialog and opens it.
    void open();
    // "save": asks for a file with the window's save dialog and saves the board there.
    void save();
    // What "open" does once it may and has a path to ask: also how a dropped game file opens.
    void openFrom(const TAskPath &askPath);
    // Loads the game the command line names, if any, and sets the title.
    void loadStartupGame(const QStringList &commandLine);

private:
    QString askOpenPath();
    QString askSavePath();

    TForm1 &window;
};
