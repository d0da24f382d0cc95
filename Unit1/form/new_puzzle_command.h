// Ctrl+N: a new puzzle made by the program. A dialog asks for its grade and symmetry; the
// puzzle is made on the maker's threads while the window answers, with a progress line that
// can cancel it; it then becomes the original game as a pasted puzzle does.
#pragma once

#include "form/analyse_commands.h"
#include "form/puzzle_maker.h"
#include "form/window_face.h"
#include "puzzle_text.h"

#include <QTimer>

#include <functional>
#include <string>

class QProgressDialog;

class NewPuzzleCommand {
public:
    // showPuzzle puts the digits on the board as the original game and writes the message.
    using ShowPuzzle = std::function<void(const TPuzzleDigits &digits, const std::string &message)>;
    NewPuzzleCommand(WindowFace &face, AnalyseCommands &analyseCommands, ShowPuzzle showPuzzle);
    ~NewPuzzleCommand();
    NewPuzzleCommand(const NewPuzzleCommand &) = delete;
    NewPuzzleCommand &operator=(const NewPuzzleCommand &) = delete;

    // Ctrl+N: refused while an analysis waits or a search runs; asks, then makes the puzzle.
    // While one is in the making, shows its progress again.
    void ask();
    // Makes a puzzle as asked, from the seed, without asking.
    void make(const TPuzzleRequest &request, std::uint64_t seed);
    // Cancels the puzzle in the making: the board stays as it is.
    void cancel();
    bool making() const { return maker.running(); }

    PuzzleMaker maker;
    // "Making a trial puzzle… 120 tried", with Cancel; shown when the making takes a while.
    QProgressDialog *progress;

private:
    void showProgress();
    void made(const TGeneratedPuzzle &puzzle);

    WindowFace &face;
    AnalyseCommands &analyseCommands;
    ShowPuzzle showPuzzle;
    QString wanted; // the grade asked for, as the progress line names it
    QTimer progressTimer;
};
