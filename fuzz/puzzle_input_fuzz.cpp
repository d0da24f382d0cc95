// Arbitrary bytes through the command line's input reader, as a puzzle file and as a game
// file, and through the paste's puzzle reader. Every puzzle handed on holds digits 0..9, its
// lines are numbered in order, and nothing crashes or leaks.
#include "input.h"
#include "puzzle_text.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Digits 0..9; an original flag is any byte, as "open" reads it (not 0: original).
bool recordValid(const TGameRecord &record)
{
    for (std::size_t i = 0; i < record.size(); i += 2)
        if (record[i] > 9)
            return false;
    return true;
}

// Standard error goes nowhere while it lives: the refused lines' reports would bury what the
// fuzzer writes there.
class QuietErrors {
public:
    QuietErrors()
    {
        std::fflush(stderr);
        saved = ::dup(STDERR_FILENO);
        const int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    ~QuietErrors()
    {
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
    }

private:
    int saved;
};

void readAs(const QString &path, const std::uint8_t *data, std::size_t size)
{
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    file.close();
    std::int64_t lastLine = -1;
    std::int64_t lines = 1;
    for (std::size_t i = 0; i < size; ++i)
        lines += data[i] == '\n';
    const QuietErrors quiet;
    readInputs(
        {path},
        [&](const TPuzzleSource &source, const TGameRecord &record) {
            check(recordValid(record));
            check(source.file == path);
            check(source.line > lastLine && source.line <= lines);
            lastLine = source.line;
        },
        {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir folder;
    readAs(folder.filePath(QStringLiteral("puzzles.txt")), data, size);
    readAs(folder.filePath(QStringLiteral("game.sdk")), data, size);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto digits = readPuzzleText(text))
        for (const std::uint8_t digit : *digits)
            check(digit <= 9);
    return 0;
}
