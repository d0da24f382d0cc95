// Ctrl+P prints the board and Ctrl+E exports it as a picture (PNG, SVG or PDF): the board as
// it stands, drawn by the board's own drawing. Neither changes the board, so both work while
// an analysis waits for GO or a search runs.
#pragma once

#include "form/analyse_commands.h"
#include "form/window_face.h"
#include "form/window_session.h"

#include <QString>

class BoardWidget;
class QFileDialog;
class QPrinter;

class PictureCommands {
public:
    PictureCommands(WindowFace &face, WindowSession &session, BoardWidget &boardWidget,
                    AnalyseCommands &analyseCommands);
    ~PictureCommands();
    PictureCommands(const PictureCommands &) = delete;
    PictureCommands &operator=(const PictureCommands &) = delete;

    // Ctrl+E: asks for a file name with the export dialog (object name "exportDialog") and
    // exports the board there.
    void exportPicture();
    // Writes the board into the file, its type by the name's extension: .png the board's
    // pixels as the screen shows them, .svg and .pdf the same drawing as vector graphics, one
    // board pixel to a unit (a point in PDF). Through a temporary file: the file is replaced
    // whole or not at all. An empty path is a cancelled dialog.
    void exportTo(const QString &path);

    // Ctrl+P: the print dialog (object name "printDialog"), then the page.
    void print();
    // The page as print makes it once the printer is chosen: the game's name as a heading
    // over the board, scaled to fill the page.
    void printOn(QPrinter &printer);

private:
    QString askExportPath();
    // Writes a message unless an analysis waits: its step's explanation stays.
    void report(const std::string &text);
    QString gameName() const;

    WindowFace &face;
    WindowSession &session;
    BoardWidget &boardWidget;
    AnalyseCommands &analyseCommands;
    QFileDialog *exportDialog = nullptr;
};
