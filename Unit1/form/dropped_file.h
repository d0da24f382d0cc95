// What a file dragged over the window holds: a text file with one puzzle reads as a paste, a
// game file opens as "open" opens it; anything else is refused while it is dragged over.
#pragma once

#include "puzzle_text.h"

#include <QString>

#include <optional>

class QDropEvent;
class QMimeData;

// What a drop would do: read the file's puzzle, or open it as a game when it holds none.
struct TDropped {
    QString path;
    std::optional<TPuzzleDigits> puzzle;
    bool game = false;
    bool accepted() const { return puzzle || game; }
};

// Looks at the one local file, not a folder, that a drag carries; nothing is accepted when
// it carries anything else.
TDropped whatIsDropped(const QMimeData *data);

// The file is only read: a drop is always a copy, so that the source never takes a "move" as
// leave to delete it. False when the source offers no copy.
bool acceptAsCopy(QDropEvent &event);
