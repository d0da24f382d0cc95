#include "input.h"

#include "diagnostics.h"
#include "file_names.h"
#include "puzzle_text.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <optional>

#include <sys/stat.h>

namespace {

const QString standardInput = QStringLiteral("-");

// Longer lines are refused without being kept: they hold no puzzle anyway.
constexpr qsizetype maxLineBytes = maxPuzzleTextLength;
constexpr qint64 chunkBytes = 64 * 1024;

// A game file is known by its content: a record begins with a digit byte 0..9 and an
// original flag 0 or 1, which no text does. What cannot be looked into first (a pipe, a
// missing file) or holds too little to tell goes by its name.
bool isGameFile(const QString &path)
{
    struct stat status {};
    QFile file;
    if (QString reason; fileStatus(path, status) && S_ISREG(status.st_mode) &&
                        openForReading(file, path, reason)) {
        char head[2];
        if (file.read(head, 2) == 2)
            return std::uint8_t(head[0]) <= 9 && std::uint8_t(head[1]) <= 1;
    }
    return path.endsWith(QStringLiteral(".sdk"), Qt::CaseInsensitive);
}

QStringList inputsOrStdin(const QStringList &inputs)
{
    return inputs.isEmpty() ? QStringList{standardInput} : inputs;
}

QString nameOf(const QString &path)
{
    return path == standardInput ? QStringLiteral("(standard input)") : path;
}

// Hands the device's lines to take one by one, without their line ends; a line longer than
// maxLineBytes is handed over empty and flagged, its bytes dropped as they come. False when
// reading failed.
template <class Take>
bool forEachLine(QIODevice &device, Take take, const std::function<void()> &beforeReading = {})
{
    QByteArray pending;
    bool overlong = false;
    QByteArray chunk(chunkBytes, Qt::Uninitialized);
    for (;;) {
        if (beforeReading)
            beforeReading();
        const qint64 got = device.read(chunk.data(), chunkBytes);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        const QByteArrayView bytes(chunk.constData(), got);
        qsizetype start = 0;
        for (qsizetype end; (end = bytes.indexOf('\n', start)) >= 0; start = end + 1) {
            if (!overlong)
                pending.append(bytes.sliced(start, end - start));
            take(QByteArrayView(pending), overlong || pending.size() > maxLineBytes);
            pending.clear();
            overlong = false;
        }
        if (!overlong)
            pending.append(bytes.sliced(start));
        if (pending.size() > maxLineBytes) {
            overlong = true;
            pending.clear();
        }
    }
    if (overlong || !pending.isEmpty())
        take(QByteArrayView(pending), overlong);
    return true;
}

// The puzzle of a line; a colon ends it, so "puzzle:count" and "puzzle:solution" lines of
// puzzle collections are read as their puzzle. A line that is no puzzle as a whole may
// begin with one, followed by a solution or a rating after a comma, a semicolon or blanks,
// as the lines of the large CSV collections are.
std::optional<TPuzzleDigits> puzzleOfLine(QStringView line)
{
    const qsizetype colon = line.indexOf(u':');
    const QStringView text = colon < 0 ? line : line.first(colon);
    if (const auto digits = readPuzzleText(text))
        return digits;
    const QStringView trimmed = text.trimmed();
    const auto fieldEnd = std::find_if(trimmed.begin(), trimmed.end(), [](QChar c) {
        return c == u',' || c == u';' || c.isSpace();
    });
    if (fieldEnd == trimmed.end())
        return std::nullopt;
    return readPuzzleText(trimmed.first(fieldEnd - trimmed.begin()));
}

bool openInput(QFile &file, const QString &path)
{
    if (path == standardInput)
        return file.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered);
    if (struct stat status {}; fileStatus(path, status) && S_ISDIR(status.st_mode)) {
        reportProblem(QStringLiteral("%1: is a folder").arg(path));
        return false;
    }
    if (QString reason; !openForReading(file, path, reason, QIODevice::Unbuffered)) {
        reportProblem(QStringLiteral("%1: %2").arg(path, reason));
        return false;
    }
    return true;
}

// One line of a text input: skipped when it holds no cells, reported when it holds no
// puzzle, else handed on. False when it was refused.
bool takeLine(const TPuzzleSource &source, QByteArrayView bytes, bool overlong,
              const TPuzzleHandler &handle)
{
    const QString line = overlong ? QString() : QString::fromUtf8(bytes);
    if (!overlong && holdsNoCells(line))
        return true;
    const auto digits = overlong ? std::nullopt : puzzleOfLine(line);
    if (!digits) {
        reportProblem(QStringLiteral("%1:%2: %3")
                          .arg(nameOf(source.file))
                          .arg(source.line)
                          .arg(overlong ? QStringLiteral("line too long, no puzzle")
                                        : QStringLiteral("not a puzzle")));
        return false;
    }
    handle(source, puzzleRecord(*digits));
    return true;
}

bool readTextFile(const QString &path, const TPuzzleHandler &handle,
                  const std::function<void()> &beforeReading)
{
    QFile file;
    if (!openInput(file, path))
        return false;
    bool allRead = true;
    TPuzzleSource source{path, 0};
    const auto take = [&](QByteArrayView bytes, bool overlong) {
        ++source.line;
        allRead = takeLine(source, bytes, overlong, handle) && allRead;
    };
    if (!forEachLine(file, take, beforeReading)) {
        reportProblem(QStringLiteral("%1: %2").arg(nameOf(path), file.errorString()));
        return false;
    }
    return allRead;
}

// A game file, read by the program's own reader as "open" reads it.
bool takeGameFile(const QString &path, const TPuzzleHandler &handle)
{
    const TGameRead read = readGameFile(path);
    if (!read.ok()) {
        reportProblem(QStringLiteral("%1: %2").arg(path, read.problem));
        return false;
    }
    handle(TPuzzleSource{path, 0}, read.record);
    return true;
}

std::int64_t countLines(const QString &path)
{
    QFile file;
    struct stat status {};
    if (QString reason; !fileStatus(path, status) || S_ISDIR(status.st_mode) ||
                        !openForReading(file, path, reason, QIODevice::Unbuffered))
        return 0;
    std::int64_t count = 0;
    forEachLine(file, [&](QByteArrayView bytes, bool overlong) {
        count += !overlong && !holdsNoCells(QString::fromUtf8(bytes));
    });
    return count;
}

} // namespace

bool readInputs(const QStringList &inputs, const TPuzzleHandler &handle,
                const std::function<void()> &beforeReading)
{
    bool allRead = true;
    for (const QString &path : inputsOrStdin(inputs)) {
        const bool read = path != standardInput && isGameFile(path)
                              ? takeGameFile(path, handle)
                              : readTextFile(path, handle, beforeReading);
        allRead = allRead && read;
    }
    return allRead;
}

// Only a regular file can be read twice: a pipe or a device given by name (`<(…)`,
// /dev/stdin, a named pipe) would be read to its end, or waited on, by the count.
std::int64_t countPuzzles(const QStringList &inputs)
{
    std::int64_t total = 0;
    for (const QString &path : inputsOrStdin(inputs)) {
        struct stat status {};
        if (path == standardInput || !fileStatus(path, status) || !S_ISREG(status.st_mode))
            return -1;
        total += isGameFile(path) ? 1 : countLines(path);
    }
    return total;
}
