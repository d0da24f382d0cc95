// Standard output, written as it is produced: what the commands write is held back only
// briefly, so that a pipe or `head` sees it while the run goes on, without a system call for
// every puzzle of a fast run.
#pragma once

#include <QByteArray>

// Thrown when standard output takes no more: closed at the other end (a pipe whose reader has
// gone), when the run ends quietly; or failing (a full disk), when it ends with a message on
// standard error and a failed status.
struct TOutputClosed {
    bool failed = false;
};

// Takes bytes to write; they go out at once on a terminal, and elsewhere when enough have
// come together or within 20 ms. From any thread.
void writeOut(const QByteArray &bytes);
// Writes out what is held back: before the program waits for input, and at its end.
void flushOut();
