// The texts the window shows, each in one place.
#pragma once

namespace texts {
constexpr const char *titleAtCreation = "Soduko glomper";
constexpr const char *title = "Sudoku-Glomper:";
constexpr const char *welcome = "welcome at the Sudoku-Glomper:";
constexpr const char *analyseBusy = "analyse in progress, press STOP";
} // namespace texts
