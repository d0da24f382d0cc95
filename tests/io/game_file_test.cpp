// The game file: the record's bytes, open, save and the load at start, on real files in a
// temporary folder.
#include "board/board.h"
#include "game_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A record's bytes with the given (column, row, digit, flag) pairs set.
struct Entry {
    unsigned column, row, digit, flag;
};
QByteArray record(std::initializer_list<Entry> entries, int size = 162)
{
    QByteArray bytes(size, '\0');
    for (const Entry e : entries) {
        bytes[18 * (e.column - 1) + 2 * (e.row - 1)] = char(e.digit);
        bytes[18 * (e.column - 1) + 2 * (e.row - 1) + 1] = char(e.flag);
    }
    return bytes;
}

bool sameBoard(const std::array<TField, 81> &a, const std::array<TField, 81> &b)
{
    for (unsigned i = 0; i < 81; ++i)
        if (a[i].origin != b[i].origin || a[i].digit != b[i].digit || a[i].options != b[i].options)
            return false;
    return true;
}

TAskPath answer(const QString &path)
{
    return [path] { return path; };
}

// While it lives no file of this process can grow past the given size, as on a full disk:
// a write past it fails.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, saved.rlim_max};
        active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool active = false;

private:
    rlimit saved{};
    void (*previousHandler)(int) = SIG_DFL;
};

// The longest file name the folder takes.
qsizetype nameMax(const QString &folder)
{
    return qsizetype(pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX));
}

// A second name for the file: it keeps the old content when the file is replaced by a new
// one, and shows the new content when the file is written in place.
bool hardLink(const QString &file, const QString &link)
{
    return ::link(QFile::encodeName(file).constData(), QFile::encodeName(link).constData()) == 0;
}

class GameFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        clearBoard();
        game.name = QStringLiteral("before");
        game.record.fill(0);
    }

    QString path(const char *name) const { return folder.filePath(QString::fromUtf8(name)); }

    // openGame with the path, recording the interim title it shows.
    fileResult open(const QString &file)
    {
        return openGame(game, answer(file), [this](const QString &title) { shownTitle = title; });
    }

    QTemporaryDir folder;
    QString shownTitle;
    TGameFile game;
};

TEST_F(GameFile, EmptyBoardSavesAsZeroBytes)
{
    EXPECT_EQ(saveGame(game, answer(path("empty.sdk"))), frDone);
    EXPECT_EQ(fileBytes(path("empty.sdk")), QByteArray(162, '\0'));
    EXPECT_EQ(game.name, "empty.sdk");
}

TEST_F(GameFile, RecordRunsColumnByColumnWithOriginalFlag)
{
    fieldAt(2, 3) = TField{orOriginal, 5, allOptions};
    EXPECT_EQ(saveGame(game, answer(path("one.sdk"))), frDone);
    EXPECT_EQ(fileBytes(path("one.sdk")), record({{2, 3, 5, 1}}));

    fieldAt(1, 1) = TField{orUser, 7, 0};
    fieldAt(9, 9) = TField{orFree, 4, 0}; // a solver digit
    fieldAt(9, 8) = TField{orOriginal, 0, 0};
    EXPECT_EQ(saveGame(game, answer(path("more.sdk"))), frDone);
    EXPECT_EQ(fileBytes(path("more.sdk")), record({{2, 3, 5, 1}, {1, 1, 7, 0}, {9, 9, 4, 0}}));
}

TEST_F(GameFile, RoundTripKeepsDigitsAndOrigins)
{
    fieldAt(1, 1) = TField{orOriginal, 3, allOptions};
    fieldAt(4, 6) = TField{orUser, 8, allOptions};
    fieldAt(9, 2) = TField{orFree, 6, allOptions}; // comes back as the user's
    const std::array<TField, 81> saved = board;
    ASSERT_EQ(saveGame(game, answer(path("game.sdk"))), frDone);

    clearBoard();
    for (TField &f : board)
        f.options = 0x0246; // opening leaves options to the caller
    ASSERT_EQ(open(path("game.sdk")), frDone);
    for (unsigned i = 0; i < 81; ++i) {
        EXPECT_EQ(board[i].digit, saved[i].digit) << i;
        EXPECT_EQ(board[i].options, 0x0246) << i;
    }
    EXPECT_EQ(fieldAt(1, 1).origin, orOriginal);
    EXPECT_EQ(fieldAt(4, 6).origin, orUser);
    EXPECT_EQ(fieldAt(9, 2).origin, orUser);
    EXPECT_EQ(fieldAt(5, 5).origin, orFree);
    EXPECT_EQ(game.name, "game.sdk");
    EXPECT_EQ(shownTitle, "Sudoku-glomper : game.sdk");
}

TEST_F(GameFile, AnyNonZeroFlagMeansOriginalAndEmptyFieldsAreFree)
{
    writeBytes(path("flags.sdk"), record({{3, 3, 4, 7}, {5, 5, 0, 1}, {6, 1, 2, 0}}));
    fieldAt(5, 5) = TField{orOriginal, 9, 0};
    ASSERT_EQ(open(path("flags.sdk")), frDone);
    EXPECT_EQ(fieldAt(3, 3).origin, orOriginal);
    EXPECT_EQ(fieldAt(3, 3).digit, 4);
    EXPECT_EQ(fieldAt(5, 5).origin, orFree);
    EXPECT_EQ(fieldAt(5, 5).digit, 0);
    EXPECT_EQ(fieldAt(6, 1).origin, orUser);
}

TEST_F(GameFile, LongerFileOpensFromItsFirstRecord)
{
    QByteArray bytes = record({{7, 2, 9, 1}}, 200);
    bytes[170] = 42; // past the record: ignored
    writeBytes(path("long.sdk"), bytes);
    ASSERT_EQ(open(path("long.sdk")), frDone);
    EXPECT_EQ(fieldAt(7, 2).digit, 9);
    EXPECT_EQ(fieldAt(7, 2).origin, orOriginal);
}

// Files that are no game change nothing: not the board, not the name, not the title.
TEST_F(GameFile, UnreadableFilesAreRefusedWhole)
{
    writeBytes(path("short.sdk"), record({{1, 1, 5, 1}}, 100));
    writeBytes(path("empty.sdk"), QByteArray());
    writeBytes(path("digit10.sdk"), record({{1, 1, 5, 1}, {8, 8, 10, 0}}));
    writeBytes(path("digit255.sdk"), record({{9, 9, 255, 1}}));
    QDir(folder.path()).mkdir(QStringLiteral("folder.sdk"));
    fieldAt(2, 2) = TField{orUser, 3, 0x0008};
    const std::array<TField, 81> before = board;
    for (const char *name :
         {"short.sdk", "empty.sdk", "digit10.sdk", "digit255.sdk", "missing.sdk", "folder.sdk"}) {
        EXPECT_EQ(open(path(name)), frError) << name;
        EXPECT_TRUE(sameBoard(board, before)) << name;
        EXPECT_EQ(game.name, "before") << name;
        EXPECT_EQ(shownTitle, "") << name;
        EXPECT_EQ(game.record, TGameRecord{}) << name;
    }
}

TEST_F(GameFile, CancelledDialogsChangeNothingButTheSavePacks)
{
    fieldAt(1, 2) = TField{orOriginal, 6, 0};
    const std::array<TField, 81> before = board;
    EXPECT_EQ(open(QString()), frCancelled);
    EXPECT_TRUE(sameBoard(board, before));
    EXPECT_EQ(game.record, TGameRecord{});
    EXPECT_EQ(saveGame(game, answer(QString())), frCancelled);
    EXPECT_EQ(game.name, "before");
    EXPECT_EQ(game.record[2], 6);
    EXPECT_EQ(game.record[3], 1);
}

// Saves to the path where no file may grow past 100 bytes, as on a full disk.
void saveOnAFullDisk(TGameFile &game, const QString &path, fileResult &result)
{
    const FileSizeLimit limit(100);
    ASSERT_TRUE(limit.active);
    result = saveGame(game, answer(path));
}

// The old game stays whole when the new record cannot be written whole (here no file may
// grow past 100 bytes, as on a full disk); the name still changes.
TEST_F(GameFile, FailedSaveLeavesTheOldFileWhole)
{
    const QString name = QStringLiteral("old.sdk");
    const QByteArray old = record({{4, 4, 4, 1}});
    writeBytes(folder.filePath(name), old);
    fieldAt(1, 1) = TField{orOriginal, 1, 0};
    fileResult result;
    ASSERT_NO_FATAL_FAILURE(saveOnAFullDisk(game, folder.filePath(name), result));
    EXPECT_EQ(result, frError);
    EXPECT_EQ(fileBytes(folder.filePath(name)), old);
    EXPECT_EQ(game.name, name);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

// A new game written straight into its place (its name leaves no room for a temporary
// one) that cannot be written whole is not left behind half written.
TEST_F(GameFile, FailedSaveOfANewGameWrittenInPlaceLeavesNothing)
{
    const QString name = QString(nameMax(folder.path()) - 4, QLatin1Char('n')) + ".sdk";
    fileResult result;
    ASSERT_NO_FATAL_FAILURE(saveOnAFullDisk(game, folder.filePath(name), result));
    EXPECT_EQ(result, frError);
    EXPECT_EQ(game.name, name);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

// An existing game whose name leaves no room for a temporary file is written in place; a
// write that fails half-way leaves the file there, however little of the new record it holds.
TEST_F(GameFile, FailedSaveOfAnExistingGameWrittenInPlaceKeepsTheFile)
{
    const QString name = QString(nameMax(folder.path()) - 4, QLatin1Char('e')) + ".sdk";
    writeBytes(folder.filePath(name), record({{4, 4, 4, 1}}));
    fieldAt(1, 1) = TField{orOriginal, 1, 0};
    fileResult result;
    ASSERT_NO_FATAL_FAILURE(saveOnAFullDisk(game, folder.filePath(name), result));
    EXPECT_EQ(result, frError);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{name});
}

// A game is replaced by a new file, written beside it under a temporary name (its own name
// and a suffix of 7 characters). A name that leaves no room for that suffix is written in
// place instead, whether or not the game exists; one too long for the folder is no file.
TEST_F(GameFile, SaveReplacesOrWritesInPlaceByTheLengthOfTheName)
{
    const qsizetype longest = nameMax(folder.path());
    ASSERT_GT(longest, 20);
    struct Case {
        qsizetype length;
        bool exists;
        fileResult result;
        bool inPlace;
    };
    fieldAt(1, 1) = TField{orOriginal, 1, 0};
    const QByteArray saved = record({{1, 1, 1, 1}});
    const QByteArray old = record({{4, 4, 4, 1}}, 300);
    for (const Case c : {Case{12, true, frDone, false}, Case{longest - 7, true, frDone, false},
                         Case{longest - 6, true, frDone, true}, Case{longest, true, frDone, true},
                         Case{longest - 6, false, frDone, true}, Case{longest, false, frDone, true},
                         Case{longest + 1, false, frError, false}}) {
        SCOPED_TRACE(testing::Message() << "name of " << c.length << " characters, "
                                        << (c.exists ? "existing" : "new"));
        const QString name = QString(c.length - 4, QLatin1Char(char('a' + c.length % 26))) + ".sdk";
        const QString target = folder.filePath(name);
        const QString link = path("link");
        if (c.exists) {
            writeBytes(target, old);
            ASSERT_TRUE(hardLink(target, link));
        }
        EXPECT_EQ(saveGame(game, answer(target)), c.result);
        EXPECT_EQ(game.name, name);
        if (c.result == frDone) {
            EXPECT_EQ(fileBytes(target), saved);
        }
        if (c.exists) {
            EXPECT_EQ(fileBytes(link), c.inPlace ? saved : old);
        }
        QFile::remove(target);
        QFile::remove(link);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
    }
}

// Permissions do not stop the superuser: as root, CTest runs these as an ordinary user.
class GameFilePermissions : public GameFile {
protected:
    void SetUp() override
    {
        if (geteuid() == 0)
            GTEST_SKIP() << "permissions do not stop the superuser";
        GameFile::SetUp();
    }
};

// A folder that allows no new files: a game in it that may be written is written in place,
// a new game cannot be created, a write-protected game stays as it is.
TEST_F(GameFilePermissions, SaveIntoAFolderThatAllowsNoNewFiles)
{
    const QString locked = path("locked");
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("locked")));
    const QByteArray old = record({{4, 4, 4, 1}}, 300);
    writeBytes(locked + "/old.sdk", old);
    writeBytes(locked + "/kept.sdk", old);
    ASSERT_TRUE(QFile::setPermissions(locked + "/kept.sdk", QFile::ReadOwner));
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    fieldAt(1, 1) = TField{orOriginal, 1, 0};
    const fileResult saved = saveGame(game, answer(locked + "/old.sdk"));
    const QString savedName = game.name;
    const fileResult created = saveGame(game, answer(locked + "/new.sdk"));
    const fileResult kept = saveGame(game, answer(locked + "/kept.sdk"));
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_EQ(saved, frDone);
    EXPECT_EQ(savedName, "old.sdk");
    EXPECT_EQ(fileBytes(locked + "/old.sdk"), record({{1, 1, 1, 1}}));
    EXPECT_EQ(created, frError);
    EXPECT_EQ(kept, frError);
    EXPECT_EQ(fileBytes(locked + "/kept.sdk"), old);
    EXPECT_EQ(QDir(locked).entryList(QDir::Files), QStringList({"kept.sdk", "old.sdk"}));
}

TEST_F(GameFile, SaveReplacesAnExistingGame)
{
    writeBytes(path("game.sdk"), record({{4, 4, 4, 1}}, 300));
    fieldAt(1, 1) = TField{orOriginal, 1, 0};
    EXPECT_EQ(saveGame(game, answer(path("game.sdk"))), frDone);
    EXPECT_EQ(fileBytes(path("game.sdk")), record({{1, 1, 1, 1}}));
}

TEST_F(GameFile, StartupLoadWithoutArgumentLoadsNothing)
{
    fieldAt(1, 1) = TField{orOriginal, 1, 0};
    const std::array<TField, 81> before = board;
    EXPECT_FALSE(startupLoad(game, {QStringLiteral("program")}));
    EXPECT_FALSE(startupLoad(game, {QStringLiteral("program"), QString(), path("ignored.sdk")}));
    EXPECT_TRUE(sameBoard(board, before));
    EXPECT_EQ(game.name, "before");
}

TEST_F(GameFile, StartupLoadReadsTheFirstArgument)
{
    writeBytes(path("start.sdk"), record({{5, 6, 7, 1}, {6, 5, 2, 0}}));
    EXPECT_TRUE(startupLoad(game, {QStringLiteral("program"), path("start.sdk")}));
    EXPECT_EQ(fieldAt(5, 6).digit, 7);
    EXPECT_EQ(fieldAt(5, 6).origin, orOriginal);
    EXPECT_EQ(fieldAt(6, 5).origin, orUser);
    EXPECT_EQ(game.name, "start.sdk");
}

TEST_F(GameFile, StartupLoadFailureNamesFileAndReason)
{
    writeBytes(path("short.sdk"), QByteArray(100, '\1'));
    writeBytes(path("digit.sdk"), record({{2, 2, 12, 0}}));
    fieldAt(3, 3) = TField{orUser, 3, 0x0008};
    const std::array<TField, 81> before = board;
    struct Case {
        const char *name, *reason;
    };
    for (const Case c : {Case{"missing.sdk", "No such file"}, Case{"short.sdk", "100 bytes"},
                         Case{"digit.sdk", "not a digit"}}) {
        try {
            startupLoad(game, {QStringLiteral("program"), path(c.name)});
            ADD_FAILURE() << c.name << " loaded";
        } catch (const std::runtime_error &error) {
            const std::string text = error.what();
            EXPECT_NE(text.find(path(c.name).toStdString()), std::string::npos) << text;
            EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        }
        EXPECT_TRUE(sameBoard(board, before)) << c.name;
        EXPECT_EQ(game.name, "before") << c.name;
    }
}

} // namespace

TEST_F(GameFilePermissions, SaveOntoAWriteProtectedGame)
{
    const QByteArray old = record({{4, 4, 4, 1}});
    writeBytes(path("kept.sdk"), old);
    ASSERT_TRUE(QFile::setPermissions(path("kept.sdk"), QFile::ReadOwner));
    fieldAt(1, 1) = TField{orOriginal, 1, 0};
    EXPECT_EQ(saveGame(game, answer(path("kept.sdk"))), frError);
    EXPECT_EQ(fileBytes(path("kept.sdk")), old);
}

TEST_F(GameFilePermissions, OpenAFileWithoutReadPermission)
{
    writeBytes(path("secret.sdk"), record({{4, 4, 4, 1}}));
    ASSERT_TRUE(QFile::setPermissions(path("secret.sdk"), QFile::WriteOwner));
    fieldAt(1, 1) = TField{orOriginal, 1, 0};
    const std::array<TField, 81> before = board;
    EXPECT_EQ(open(path("secret.sdk")), frError);
    EXPECT_TRUE(sameBoard(board, before));
    EXPECT_EQ(game.name, "before");
}

// Saving where no regular file can be: the save fails, nothing is left behind.
TEST_F(GameFile, SaveIntoAMissingFolderOrOntoADirectory)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("games.sdk")));
    for (const QString &target : {path("missing/game.sdk"), path("games.sdk")}) {
        EXPECT_EQ(saveGame(game, answer(target)), frError) << target.toStdString();
        EXPECT_EQ(game.name, QFileInfo(target).fileName());
    }
    EXPECT_TRUE(QFileInfo(path("games.sdk")).isDir());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

// Opening what is not a regular file: refused at once, without waiting for a writer or
// reading a device, at start as in "open".
TEST_F(GameFile, OpenWhatIsNoRegularFile)
{
    const QString fifo = path("fifo.sdk");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.sdk")));
    fieldAt(1, 1) = TField{orOriginal, 1, 0};
    const std::array<TField, 81> before = board;
    for (const QString &target : {fifo, path("folder.sdk"), QStringLiteral("/dev/zero"),
                                  QStringLiteral("/dev/null"), path("missing.sdk")}) {
        EXPECT_EQ(open(target), frError) << target.toStdString();
        EXPECT_THROW(startupLoad(game, {QStringLiteral("program"), target}), std::runtime_error);
        EXPECT_TRUE(sameBoard(board, before));
        EXPECT_EQ(game.name, "before");
    }
}

// Another program's text game, longer than a record, is no game of ours.
TEST_F(GameFile, TextSudokuFileIsRefused)
{
    QByteArray text = "# a puzzle from another program, nine lines of digits and dots\n";
    for (int row = 0; row < 9; ++row)
        text += "53..7....   # row\n";
    writeBytes(path("text.sdk"), text);
    ASSERT_GT(text.size(), 162);
    fieldAt(1, 1) = TField{orOriginal, 1, 0};
    const std::array<TField, 81> before = board;
    EXPECT_EQ(open(path("text.sdk")), frError);
    EXPECT_TRUE(sameBoard(board, before));
}
