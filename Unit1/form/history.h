// Undo and redo: each change to the board by a command or an edit is one step of the window's
// history, kept as the board and solve state before and after it.
#pragma once

#include "board/board.h"
#include "form/window_session.h"
#include "view.h"

#include <QString>
#include <QUndoStack>

#include <array>
#include <cstdint>

class WindowFace;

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
    // view: where the board of a state put back is drawn; face: where its texts go.
    History(WindowSession &session, BoardView &view, WindowFace &face);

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
    WindowSession &session;
    BoardView &view;
    WindowFace &face;
    QUndoStack steps;
};

// Records whatever the board goes through from its construction to its end as one step of
// the history; nothing when the board and solve state end as they began.
class TStepRecorder {
public:
    explicit TStepRecorder(History &history);
    ~TStepRecorder();
    TStepRecorder(const TStepRecorder &) = delete;
    TStepRecorder &operator=(const TStepRecorder &) = delete;

private:
    History &history;
    TBoardState before;
};
