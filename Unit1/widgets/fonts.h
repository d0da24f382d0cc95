// Fonts given by their character cell height in pixels, as the window's layout gives them.
#pragma once

#include <QFont>

// "Arial" (or its metric twin) whose cell height (ascent + descent) is the given number
// of pixels, or the largest size below it when no size matches exactly.
QFont arialFont(int cellHeight, bool bold = false);
