/*
 * Writes problems, a progress line and a summary to standard error, and counts what the summary
 * needs. Worker threads share the counters and the terminal, so a single mutex guards both. Text
 * is written only after the progress line has been erased, or it would be appended to that line.
 * startProgress takes no lock and starts the clock the other functions read, so it has to run
 * before any thread reports.
 */
#include "diagnostics.h"

#include <QElapsedTimer>
#include <QMap>

#include <cstdio>
#include <mutex>

#include <unistd.h>

namespace {

// Allows at most four redraws a second.
constexpr qint64 redrawMilliseconds = 250;

struct TProgress {
    bool shown = false;
    bool drawn = false; // a progress line stands on the terminal
    std::int64_t total = -1;
    std::int64_t done = 0;
    QElapsedTimer started;
    qint64 lastDrawn = -redrawMilliseconds; // the first puzzle is shown at once
};

TProgress progress;
// Puzzles run on several threads report from each of them: one line at a time.
std::mutex stderrLock;

// For the summary, under the lock.
std::int64_t problems = 0;
// The keys are byte arrays, so verdicts are counted by their text and not by pointer.
QMap<QByteArray, std::int64_t> verdicts;

// The caller holds stderrLock. The escape sequence goes out only if a line was drawn, so
// redirected output does not receive it.
void clearLine()
{
    if (progress.drawn)
        std::fputs("\r\033[K", stderr);
    progress.drawn = false;
}

QString duration(double seconds)
{
    // Rounds to whole seconds: 3725.4 becomes 1:02:05.
    const auto s = qint64(seconds + 0.5);
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600)
        .arg(s / 60 % 60, 2, 10, QChar(u'0'))
        .arg(s % 60, 2, 10, QChar(u'0'));
}

QString progressText(qint64 elapsedMs)
{
    // The rate is the average since the start. With 50 of 200 done in 10 seconds it is 5.0
    // puzzles/s, and the remaining 150 give 0:00:30 left.
    const double rate = elapsedMs > 0 ? double(progress.done) * 1000.0 / double(elapsedMs) : 0;
    QString text = QString::number(progress.done);
    if (progress.total >= 0)
        text += u'/' + QString::number(progress.total);
    text += QStringLiteral("  %1 puzzles/s").arg(rate, 0, 'f', 1);
    // An unknown total is negative and so fails this test, which leaves the estimate out.
    if (progress.total >= progress.done && rate > 0)
        text += QStringLiteral("  %1 left")
                    .arg(duration(double(progress.total - progress.done) / rate));
    return text;
}

void draw(qint64 elapsedMs)
{
    clearLine();
    // No newline follows, so the cursor stays on the line and clearLine can erase it.
    std::fputs(qPrintable(progressText(elapsedMs)), stderr);
    progress.drawn = true;
    progress.lastDrawn = elapsedMs;
}

} // namespace

bool progressShown()
{
    return isatty(STDERR_FILENO) == 1;
}

void reportProblem(const QString &text)
{
    const std::lock_guard<std::mutex> held(stderrLock);
    ++problems;
    clearLine();
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

bool problemReported()
{
    const std::lock_guard<std::mutex> held(stderrLock);
    return problems > 0;
}

void tallyVerdict(const char *verdict)
{
    const std::lock_guard<std::mutex> held(stderrLock);
    ++verdicts[QByteArray(verdict)];
}

void writeSummary(const QList<const char *> &order)
{
    const std::lock_guard<std::mutex> held(stderrLock);
    std::int64_t answered = 0;
    for (const std::int64_t n : std::as_const(verdicts))
        answered += n;
    QByteArray line = "summary: " + QByteArray::number(answered) + " puzzles, " +
                      QByteArray::number(problems) + " refused, " +
                      QByteArray::number(double(progress.started.elapsed()) / 1000.0, 'f', 2) +
                      " s";
    // Verdicts are taken out of a copy as they are written; what the given order did not name
    // remains and follows in key order. A line may end in "; none 1, unique 2".
    QMap<QByteArray, std::int64_t> left = verdicts;
    const char *separator = "; ";
    const auto add = [&](const QByteArray &verdict) {
        line += separator + verdict + ' ' + QByteArray::number(left.take(verdict));
        separator = ", ";
    };
    for (const char *verdict : order)
        if (left.contains(verdict))
            add(verdict);
    while (!left.isEmpty())
        add(left.firstKey());
    clearLine();
    std::fprintf(stderr, "%s\n", line.constData());
}

void startProgress(std::int64_t total)
{
    // Resets the progress only; the counts of problems and verdicts go on.
    progress = {};
    progress.shown = progressShown();
    progress.total = total;
    progress.started.start();
}

void puzzleDone()
{
    const std::lock_guard<std::mutex> held(stderrLock);
    // Counted even when no progress is shown.
    ++progress.done;
    if (!progress.shown)
        return;
    const qint64 elapsed = progress.started.elapsed();
    // At the start, 0 - (-250) reaches the interval, so the first puzzle draws at once.
    if (elapsed - progress.lastDrawn >= redrawMilliseconds)
        draw(elapsed);
}

void clearProgress()
{
    const std::lock_guard<std::mutex> held(stderrLock);
    // lastDrawn stays as it is, so erasing the line does not delay its next drawing.
    clearLine();
}

// Belongs after the last puzzleDone, which could draw the line again.
void endProgress()
{
    const std::lock_guard<std::mutex> held(stderrLock);
    clearLine();
}
