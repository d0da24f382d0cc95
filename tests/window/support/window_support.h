// Helpers for the window tests: a fresh window and what its board shows.
#pragma once

#include "form/TForm1.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QMimeData>
#include <QObject>
#include <QUrl>

#include <memory>
#include <string_view>

// A new main window without a game argument, shown (offscreen) and painted.
std::unique_ptr<TForm1> openWindow(const QStringList &arguments = {"sudoku-glomper"});

// What PaintBox1 shows, as the user sees it.
QImage boardPicture(TForm1 &form);

// The colour at (x, y) of a picture, without alpha.
QRgb rgbAt(const QImage &picture, int x, int y);

// How many pixels of the rectangle have exactly the colour.
int countColour(const QImage &picture, const QRect &area, QRgb colour);

// Drags the data over the window and drops it there, as a file manager does. The drop comes
// only when the window accepts the drag; true when it did.
bool dragAndDrop(TForm1 &form, const QMimeData &data);

// A drag of the files at the paths.
std::unique_ptr<QMimeData> draggedFiles(const QStringList &paths);

// Puts a puzzle (row by row, '1'..'9' a given digit, any other character an empty field) on
// the window's emptied board as its original digits and works out the options; draws nothing.
void placePuzzle(TForm1 &form, std::string_view puzzle);

// The first puzzle of sudoku_exchange_easy_500.txt, which the analysis solves; it begins with
// a hidden single in row 1.
constexpr const char *easyPuzzle =
    ".5.7.3.6...7...8.....816.......3......5...1..73..4..869.6...2.484.572.93...4.9...";

// Puts easyPuzzle on the board (placePuzzle) and shows it, chooses mode "analyse" with
// "show" ticked and presses GO: the window then waits at the analysis's first pause, with the
// first find drawn on the board.
void pauseAnAnalysis(TForm1 &form);

// A game file's bytes: an original 5 in column 2, row 3 (field 20) and the user's 8 in
// column 9, row 1 (field 9).
QByteArray sampleGame();

// Writes the bytes into a new file at the path; false when that failed.
bool writeBytes(const QString &path, const QByteArray &bytes);

// Catches the web pages the window opens, in place of a browser, for as long as it lives:
// their addresses are appended to the list it is given.
class PageCatcher : public QObject {
    Q_OBJECT
public:
    explicit PageCatcher(QList<QUrl> &pages);
    ~PageCatcher() override;

public slots:
    void openUrl(const QUrl &url) { pages << url; }

private:
    QList<QUrl> &pages;
};
