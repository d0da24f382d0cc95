// The texts the window shows, each in one place.
#pragma once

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
constexpr const char *gameSolved = "game solved";
} // namespace texts
