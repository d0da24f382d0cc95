// Undo and redo: each change to the board by a command or an edit is one step of the window's
// history, kept as the board and solve state before and after it.
#pragma once

#include "board/board.h"
#include "form/window_session.h"

#include <QString>

#include <array>
#include <cstdint>

class QUndoStack;
class TForm1;

// What the window says of a state: its message line, title and game name, and the mode in
// which the message was written.
struct TWindowTexts {
    QString message, title, gameName;
    TGameMode mode = gmNone;
};

// What a step puts back: the whole board, the cursor, the solve command's state and what the
// window said of them. The mode is not part of it.
struct TBoardState {
    std::array<TField, 81> fields;
    std::uint8_t cursorField;
    TSolveState solveState;
    std::uint16_t solutionCount;
    TWindowTexts texts{};
};

// True when the two differ in more than the cursor: a cursor move alone is no step.
bool boardChanged(const TBoardState &before, const TBoardState &after);

// How many steps back the history reaches; older ones are dropped.
constexpr int historyLimit = 1000;

// The window's history: the steps that undo and redo walk through, and the states they put
// back, board and solve state with what the window said of them.
class History {
public:
    explicit History(TForm1 &window);

    // The window's state as it stands now, with its texts.
    TBoardState stateNow() const;
    // A change from `before` to the state as it stands now becomes one step, unless nothing
    // but the cursor changed.
    void record(const TBoardState &before);
    // Puts a state back on the board and in the window.
    void restore(const TBoardState &state);
    void undo();
    void redo();

private:
    TForm1 &window;
    QUndoStack *steps;
};

// Records whatever the board goes through from its construction to its end as one step of
// the form's history; nothing when the board and solve state end as they began.
class TStepRecorder {
public:
    explicit TStepRecorder(TForm1 &form);
    ~TStepRecorder();
    TStepRecorder(const TStepRecorder &) = delete;
    TStepRecorder &operator=(const TStepRecorder &) = delete;

private:
    TForm1 &form;
    TBoardState before;
};
