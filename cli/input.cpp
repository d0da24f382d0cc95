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
        if (const QByteArray head = file.read(2); head.size() == 2)
            return startsLikeGame(head);
    }
    return path.endsWith(QStringLiteral(".sdk"), Qt::CaseInsensitive);
}

QStringList inputsOrStdin(const QStringList &inputs)
{
    return inputs.isEmpty() ? QStringList{standardInput} : inputs;
}

} // namespace

QString inputName(const QString &path)
{
    return path == standardInput ? QStringLiteral("(standard input)") : path;
}

namespace {

// Hands the device's lines to take one by one, without their line ends; a line longer than
// maxLineBytes is handed over empty and flagged, its bytes dropped as they come. The bytes
// already read from the device, if any, come first. False when reading failed.
template <class Take>
bool forEachLine(QIODevice &device, Take take, const std::function<void()> &beforeReading = {},
                 const QByteArray &alreadyRead = {})
{
    QByteArray pending;
    bool overlong = false;
    QByteArray chunk(chunkBytes, Qt::Uninitialized);
    for (bool first = true;; first = false) {
        QByteArrayView bytes = alreadyRead;
        if (!first || alreadyRead.isEmpty()) {
            if (beforeReading)
                beforeReading();
            const qint64 got = device.read(chunk.data(), chunkBytes);
            if (got < 0)
                return false;
            if (got == 0)
                break;
            bytes = QByteArrayView(chunk.constData(), got);
        }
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

// A puzzle of a line, and the solution the line gives beside it, if any.
struct TLinePuzzle {
    TPuzzleDigits digits;
    QString givenSolution;
};

bool endsField(QChar c)
{
    return c == u',' || c == u';' || c.isSpace();
}

// The solution a field gives: 81 digits 1..9, else nothing.
QString solutionOf(QStringView field)
{
    const qsizetype end = std::find_if(field.begin(), field.end(), endsField) - field.begin();
    const auto digits = readPuzzleText(field.first(end));
    if (!digits || std::find(digits->begin(), digits->end(), 0) != digits->end())
        return {};
    QString solution(81, u'0');
    for (std::size_t k = 0; k < digits->size(); ++k)
        solution[qsizetype(k)] = QChar(u'0' + (*digits)[k]);
    return solution;
}

// The line most puzzle collections hold: 81 cells, a digit or '.' or '0' for an open field,
// and nothing else. Read straight from its bytes, to the digits that the general reading of
// a line would find in it, as large collections are read far quicker so.
std::optional<TPuzzleDigits> plainPuzzleLine(QByteArrayView bytes)
{
    TPuzzleDigits digits;
    if (bytes.size() != qsizetype(digits.size()))
        return std::nullopt;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        const char c = bytes[qsizetype(k)];
        if (c >= '1' && c <= '9')
            digits[k] = std::uint8_t(c - '0');
        else if (c == '.' || c == '0')
            digits[k] = 0;
        else
            return std::nullopt;
    }
    return digits;
}

// The puzzle of a line; a colon ends it, so "puzzle:count" and "puzzle:solution" lines of
// puzzle collections are read as their puzzle. A line that is no puzzle as a whole may
// begin with one, followed by a solution or a rating after a comma, a semicolon or blanks,
// as the lines of the large CSV collections are. A solution after the puzzle is kept.
std::optional<TLinePuzzle> puzzleOfLine(QStringView line)
{
    const qsizetype colon = line.indexOf(u':');
    const QStringView text = colon < 0 ? line : line.first(colon);
    if (const auto digits = readPuzzleText(text))
        return TLinePuzzle{*digits, colon < 0 ? QString() : solutionOf(line.sliced(colon + 1).trimmed())};
    const QStringView trimmed = text.trimmed();
    const qsizetype fieldEnd = std::find_if(trimmed.begin(), trimmed.end(), endsField) - trimmed.begin();
    if (fieldEnd == trimmed.size())
        return std::nullopt;
    const auto digits = readPuzzleText(trimmed.first(fieldEnd));
    if (!digits)
        return std::nullopt;
    QStringView rest = trimmed.sliced(fieldEnd + 1).trimmed();
    if (!rest.isEmpty() && (rest.front() == u',' || rest.front() == u';'))
        rest = rest.sliced(1).trimmed();
    return TLinePuzzle{*digits, solutionOf(rest)};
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

// The puzzles of a text's lines: one a line, or a grid of nine rows of nine cells over
// several lines, with or without borders, as a paste reads it, handed on under the number of
// its first line. A blank line, a comment or a line that is no row ends a grid.
class TLineReader {
public:
    // Refused lines are reported unless quiet.
    TLineReader(const QString &file, const TPuzzleHandler &handle, bool quiet = false)
        : source{file, 0, {}}, handle(handle), quiet(quiet)
    {
    }

    // The next line, without its line end; overlong when it was too long to be kept.
    void take(QByteArrayView bytes, bool overlong)
    {
        ++source.line;
        if (overlong) {
            endGrid();
            return refuse(source.line, true);
        }
        if (const auto digits = plainPuzzleLine(bytes)) {
            endGrid();
            return hand(source.line, *digits);
        }
        const QString line = QString::fromUtf8(bytes);
        const QStringView trimmed = QStringView(line).trimmed();
        if (holdsNoCells(line)) {
            if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
                endGrid();
            else if (!grid.isEmpty())
                grid += line + u'\n'; // a border inside a grid
            return;
        }
        const qsizetype cells = cellsOfLine(line);
        if (cells == 9 || (cells == 0 && grid.size() < maxPuzzleTextLength)) { // a row
            if (grid.isEmpty())
                gridLine = source.line;
            grid += line + u'\n';
            gridCells += cells;
            if (gridCells == 81)
                endGrid();
            return;
        }
        endGrid();
        if (const auto puzzle = puzzleOfLine(line))
            return hand(source.line, puzzle->digits, puzzle->givenSolution);
        refuse(source.line, false);
    }

    // The end of the text.
    void finish() { endGrid(); }

    bool allRead = true; // no line was refused

private:
    void endGrid()
    {
        if (grid.isEmpty())
            return;
        if (const auto digits = readPuzzleText(grid))
            hand(gridLine, *digits);
        else
            refuse(gridLine, false);
        grid.clear();
        gridCells = 0;
    }

    void hand(std::int64_t line, const TPuzzleDigits &digits, const QString &givenSolution = {})
    {
        handle(TPuzzleSource{source.file, line, givenSolution}, puzzleRecord(digits));
    }

    void refuse(std::int64_t line, bool overlong)
    {
        allRead = false;
        if (!quiet)
            reportProblem(QStringLiteral("%1:%2: %3")
                              .arg(inputName(source.file))
                              .arg(line)
                              .arg(overlong ? QStringLiteral("line too long, no puzzle")
                                            : QStringLiteral("not a puzzle")));
    }

    TPuzzleSource source; // its line: the last one taken
    const TPuzzleHandler &handle;
    const bool quiet;
    QString grid; // the rows and borders of a grid read so far
    std::int64_t gridLine = 0;
    qsizetype gridCells = 0;
};

// Up to `size` bytes of the device, fewer only at its end or on a failure.
QByteArray readUpTo(QIODevice &device, qint64 size)
{
    QByteArray bytes;
    while (bytes.size() < size) {
        const QByteArray more = device.read(size - bytes.size());
        if (more.isEmpty())
            break;
        bytes += more;
    }
    return bytes;
}

// Standard input holds a game when it starts as one: then whether it was read. Else none,
// and it is read as text from the bytes looked at (head) on.
std::optional<bool> readGameFromStandardInput(QFile &file, const TPuzzleHandler &handle,
                                              QByteArray &head)
{
    head = readUpTo(file, 2);
    if (!startsLikeGame(head))
        return std::nullopt;
    const TGameRead read = gameFromBytes(head + readUpTo(file, qint64(TGameRecord().size())));
    if (!read.ok()) {
        reportProblem(QStringLiteral("%1: %2").arg(inputName(standardInput), read.problem));
        return false;
    }
    handle(TPuzzleSource{standardInput, 0, {}}, read.record);
    return true;
}

bool readTextFile(const QString &path, const TPuzzleHandler &handle,
                  const std::function<void()> &beforeReading)
{
    QFile file;
    if (!openInput(file, path))
        return false;
    QByteArray head;
    if (path == standardInput)
        if (const auto read = readGameFromStandardInput(file, handle, head))
            return *read;
    TLineReader reader(path, handle);
    const auto take = [&](QByteArrayView bytes, bool overlong) { reader.take(bytes, overlong); };
    if (!forEachLine(file, take, beforeReading, head)) {
        reportProblem(QStringLiteral("%1: %2").arg(inputName(path), file.errorString()));
        return false;
    }
    reader.finish();
    return reader.allRead;
}

// A game file, read by the program's own reader as "open" reads it.
bool takeGameFile(const QString &path, const TPuzzleHandler &handle)
{
    const TGameRead read = readGameFile(path);
    if (!read.ok()) {
        reportProblem(QStringLiteral("%1: %2").arg(path, read.problem));
        return false;
    }
    handle(TPuzzleSource{path, 0, {}}, read.record);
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
    const TPuzzleHandler countPuzzle = [&](const TPuzzleSource &, const TGameRecord &) {
        ++count;
    };
    TLineReader reader(path, countPuzzle, true);
    forEachLine(file, [&](QByteArrayView bytes, bool overlong) { reader.take(bytes, overlong); });
    reader.finish();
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
