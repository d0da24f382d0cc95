#include "output.h"

#include "diagnostics.h"

#include <QElapsedTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {

constexpr qsizetype holdBytes = 64 * 1024;
constexpr qint64 holdMilliseconds = 20;

struct TPending {
    QByteArray bytes;
    QElapsedTimer sinceWrite;
    bool terminal = isatty(STDOUT_FILENO) == 1;
};

TPending pending;

// Writes all of the bytes; throws TOutputClosed when the reader has gone, and reports any
// other failure on standard error before it throws.
void writeAll(const char *data, qsizetype left)
{
    while (left > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, data, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const bool failed = errno != EPIPE;
            if (failed)
                std::fprintf(stderr, "write error: %s\n", std::strerror(errno));
            throw TOutputClosed{failed};
        }
        data += written;
        left -= written;
    }
}

} // namespace

void writeOut(const QByteArray &bytes)
{
    if (!pending.sinceWrite.isValid()) {
        pending.sinceWrite.start();
        pending.bytes.reserve(2 * holdBytes);
    }
    pending.bytes += bytes;
    if (pending.terminal || pending.bytes.size() >= holdBytes ||
        pending.sinceWrite.elapsed() >= holdMilliseconds)
        flushOut();
}

// The buffer keeps its memory from one write to the next: given back and taken again, it
// would cost the system calls that holding back saves.
void flushOut()
{
    pending.sinceWrite.start();
    if (pending.terminal && !pending.bytes.isEmpty())
        clearProgress(); // the terminal may show the progress too
    writeAll(pending.bytes.constData(), pending.bytes.size());
    pending.bytes.resize(0);
}
