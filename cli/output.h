// Standard output, written as it is produced: each puzzle's lines go out at once, so that a
// pipe or `head` sees them while the run goes on.
#pragma once

#include <QByteArray>

// Thrown when standard output is closed at the other end (a pipe whose reader has gone):
// the run then ends quietly.
struct TOutputClosed {};

// Writes all of the bytes; throws TOutputClosed when the reader has gone, and reports any
// other failure on standard error before it throws.
void writeOut(const QByteArray &bytes);
