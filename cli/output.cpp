#include "output.h"

#include "diagnostics.h"

#include <QElapsedTimer>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include <unistd.h>

namespace {

constexpr qsizetype holdBytes = 64 * 1024;
constexpr qint64 holdMilliseconds = 20;

// The bytes held back, and a thread that writes them out once they have waited their time:
// a result found just before a slow puzzle must not wait for it. Everything is guarded by
// `lock`; the thread starts with the first bytes held back and ends with the program.
struct TPending {
    QByteArray bytes;
    QElapsedTimer held; // since the first byte held back
    bool terminal = isatty(STDOUT_FILENO) == 1;
    std::optional<TOutputClosed> closed; // standard output took no more
    std::mutex lock;
    std::condition_variable wake;
    std::thread writer;
    bool quit = false;

    ~TPending()
    {
        if (!writer.joinable())
            return;
        {
            const std::lock_guard<std::mutex> guard(lock);
            quit = true;
        }
        wake.notify_all();
        writer.join();
    }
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

// Under the lock. The buffer keeps its memory from one write to the next: given back and
// taken again, it would cost the system calls that holding back saves.
void writePending()
{
    if (pending.closed)
        throw *pending.closed;
    if (pending.bytes.isEmpty())
        return;
    if (pending.terminal)
        clearProgress(); // the terminal may show the progress too
    try {
        writeAll(pending.bytes.constData(), pending.bytes.size());
    } catch (const TOutputClosed &closed) {
        pending.closed = closed;
        throw;
    }
    pending.bytes.resize(0);
}

// The writer thread: bytes held back for holdMilliseconds go out.
void writeHeldBytes()
{
    std::unique_lock<std::mutex> guard(pending.lock);
    for (;;) {
        pending.wake.wait(guard, [] { return pending.quit || !pending.bytes.isEmpty(); });
        if (pending.quit)
            return;
        const auto waited = std::chrono::milliseconds(pending.held.elapsed());
        if (waited < std::chrono::milliseconds(holdMilliseconds)) {
            pending.wake.wait_for(guard, std::chrono::milliseconds(holdMilliseconds) - waited);
            continue;
        }
        try {
            writePending();
        } catch (const TOutputClosed &) {
            return; // the next writeOut or flushOut reports it
        }
    }
}

} // namespace

void writeOut(const QByteArray &bytes)
{
    const std::lock_guard<std::mutex> guard(pending.lock);
    const bool first = pending.bytes.isEmpty();
    if (first) {
        pending.held.start();
        pending.bytes.reserve(2 * holdBytes);
    }
    pending.bytes += bytes;
    if (pending.terminal || pending.bytes.size() >= holdBytes ||
        pending.held.elapsed() >= holdMilliseconds) {
        writePending();
        return;
    }
    if (!pending.writer.joinable())
        pending.writer = std::thread(writeHeldBytes);
    if (first) // the writer waits for bytes; while it times some, it needs no word
        pending.wake.notify_all();
}

void flushOut()
{
    const std::lock_guard<std::mutex> guard(pending.lock);
    writePending();
}
