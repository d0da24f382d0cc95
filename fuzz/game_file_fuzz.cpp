// Arbitrary bytes through the game file reader, as "open" and the load at start read them.
// After a refused file the board is as it was; after an accepted one it is a valid board.
#include "board/board.h"
#include "game_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <stdexcept>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool boardValid()
{
    for (const TField &f : board) {
        if (f.digit > 9 || f.origin > orUser || (f.options & ~allOptions) != 0)
            return false;
        if ((f.digit == 0) != (f.origin == orFree))
            return false;
    }
    return true;
}

// A board that is not empty, so that "unchanged" means something.
void startBoard()
{
    clearBoard();
    fieldOf(1) = TField{orOriginal, 5, digitSet(5)};
    fieldOf(81) = TField{orUser, 9, digitSet(9)};
    recalcOptions();
}

QString writeGame(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("game.sdk"));
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = writeGame(data, size);

    startBoard();
    const auto before = board;
    TGameFile game;
    const fileResult opened = openGame(game, [&] { return path; }, [](const QString &) {});
    check(opened == frDone || opened == frError);
    check(opened == frDone ? boardValid() : board == before);
    if (size < 162)
        check(opened == frError);

    startBoard();
    try {
        check(startupLoad(game, {QStringLiteral("sudoku-glomper"), path}));
        check(boardValid());
    } catch (const std::runtime_error &) {
        check(board == before);
    }
    recalcOptions();
    check(boardValid());
    return 0;
}
