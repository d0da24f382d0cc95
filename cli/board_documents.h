// explain and sheet: the commands that draw boards, with the window's own board drawing
// (drawing/board_drawing.h), into HTML and PDF documents. Only they start Qt Gui, on the
// offscreen platform; this header keeps it out of the rest of the program.
#pragma once

#include "options.h"

// Makes the Gui application (on the offscreen platform unless QT_QPA_PLATFORM names one),
// names the program with nameProgram and runs explain or sheet. The exit status.
int runBoardDocument(int argc, char *argv[], const TCliOptions &options, void (*nameProgram)());
