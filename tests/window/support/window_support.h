// Helpers for the window tests: a fresh window and what its board shows.
#pragma once

#include "form/TForm1.h"

#include <QColor>
#include <QImage>

#include <memory>

// A new main window without a game argument, shown (offscreen) and painted.
std::unique_ptr<TForm1> openWindow(const QStringList &arguments = {"sudoku-glomper"});

// What PaintBox1 shows, as the user sees it.
QImage boardPicture(TForm1 &form);

// The colour at (x, y) of a picture, without alpha.
QRgb rgbAt(const QImage &picture, int x, int y);

// How many pixels of the rectangle have exactly the colour.
int countColour(const QImage &picture, const QRect &area, QRgb colour);
