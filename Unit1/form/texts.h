// The texts the window shows, each in one place: titles, messages and the words of the file
// dialogs. The captions of the controls stand with their places in the control table of
// TForm1.cpp; the analysis's texts are in the game logic's analysis/texts.h.
#pragma once

#include "analysis/texts.h"

namespace texts {
constexpr const char *titleAtCreation = "Soduko glomper";
constexpr const char *title = "Sudoku-Glomper:";
constexpr const char *welcome = "welcome at the Sudoku-Glomper:";
constexpr const char *analyseBusy = "analyse in progress, press STOP";

// Modes and editing on the board.
constexpr const char *enterNewGame = "enter new game";
constexpr const char *yourMove = "your move...";
constexpr const char *pressGoToAnalyse = "press GO to analyse game";
constexpr const char *nextMove = "next move...";
// A full board in play says what a solved board says at the end of an analysis.
constexpr const char *gameSolved = analysisTexts::gameSolved;

// The GO command.
constexpr const char *goNeedsAnalyse = "analyse not selected";
constexpr const char *pressGo = "press GO to continue";
constexpr const char *analysesEnded = "analyses ended";

// The solve command.
constexpr const char *solveNeedsAnalyse = "analyses not selected";
constexpr const char *noSolution = "no solution";
constexpr const char *solutionNumber = "solution  ";
// While a search runs on its worker, and when "stop" ends it.
constexpr const char *solveBusy = "solve in progress, press STOP";
constexpr const char *solveStopped = "solve stopped";

// The open and save commands.
constexpr const char *openTitle = "Open game";
constexpr const char *saveTitle = "save game";
constexpr const char *gameFilter = "SUDOKU file (*sdk)";
constexpr const char *gameExtension = "sdk";
constexpr const char *opened = "opened:";
constexpr const char *saved = "saved:";
constexpr const char *readError = "read error";
constexpr const char *writeError = "write error";

// The clipboard.
constexpr const char *pasted = "pasted";
constexpr const char *noPuzzleInClipboard = "no puzzle in the clipboard";
constexpr const char *copied = "copied";

// Printing the board and exporting it as a picture: "exported:board.svg".
constexpr const char *exportTitle = "export picture";
constexpr const char *pictureFilter = "pictures (*.png *.svg *.pdf)";
constexpr const char *pictureExtension = "png";
constexpr const char *exported = "exported:";
constexpr const char *exportCancelled = "export cancelled";
constexpr const char *unknownPictureType = "unknown picture type: use .png, .svg or .pdf";
constexpr const char *exportError = "export error: picture not written";
constexpr const char *untitledGame = "Sudoku";
constexpr const char *printed = "printed";
constexpr const char *printCancelled = "print cancelled";
constexpr const char *printError = "print error";

// A new puzzle made by the program: "new puzzle: triple".
constexpr const char *newPuzzle = "new puzzle: ";

// What screen readers call the controls that show no caption.
constexpr const char *boardName = "board";
constexpr const char *messageLineName = "message line";
constexpr const char *logoName = "logo";
} // namespace texts
