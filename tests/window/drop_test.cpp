// Files dragged onto a real window and dropped there: game files, text puzzles, and what the
// window refuses while it is dragged over it.
#include "window_support.h"

#include "board/board.h"
#include "game_file.h"
#include "puzzle_text.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// One line of 81 cells: a 4 in field 1 and a 9 in field 81.
const QByteArray textPuzzle = "4" + QByteArray(79, '.') + "9\n";

// The puzzle padded with spaces to the length of the longest text a paste takes.
const QByteArray longestText = textPuzzle.leftJustified(maxPuzzleTextLength, ' ');

} // namespace

// The folder and its files are made once and shared by all tests, while each test row gets a
// window of its own. The tests drop files through drop(), then read the message line, the title,
// the session and the global board to see what the window did.
class DropTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    std::unique_ptr<TForm1> form;

    QString path(const char *name) const { return folder.filePath(QString::fromLatin1(name)); }
    QString message() const { return form->messageLine->text(); }
    // True when the window took the drag. The temporary mime data lives until the end of the full
    // expression, so it outlasts the events that point to it.
    bool drop(const char *name) { return dragAndDrop(*form, *draggedFiles({path(name)})); }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(writeBytes(path("easy.sdk"), sampleGame()));
        // The first 100 bytes of a game, enough to be taken while dragged but not to be read.
        QVERIFY(writeBytes(path("short.sdk"), sampleGame().left(100)));
        QVERIFY(writeBytes(path("puzzle.txt"), textPuzzle));
        QVERIFY(writeBytes(path("text.sdk"), textPuzzle));
        QVERIFY(writeBytes(path("notes.txt"), "shopping: milk, eggs\n"));
        // This starts with a valid puzzle, so its length of 82 + 131,072 bytes is the only reason
        // left to refuse it.
        QVERIFY(writeBytes(path("long.txt"), textPuzzle + QByteArray(128 * 1024, '#')));
        QVERIFY(writeBytes(path("longest.txt"), longestText));
        // One byte above maxPuzzleTextLength. Together with longest.txt it pins the limit as
        // inclusive.
        QVERIFY(writeBytes(path("too-long.txt"), longestText + ' '));
        // A folder with a game file's ending, so a check of the name alone would let it through.
        QVERIFY(QDir(folder.path()).mkdir("games.sdk"));
    }
    void init()
    {
        form = openWindow();
    }
    // Runs after a failed check too, so a window with a waiting analysis is not carried into the
    // next row.
    void cleanup() { form.reset(); }

    void gameFileOpensAsOpenDoes();
    void shortGameFileIsAReadError();
    void textPuzzleReadsAsAPaste_data();
    void textPuzzleReadsAsAPaste();
    void everythingElseIsRefusedWhileDragged_data();
    void everythingElseIsRefusedWhileDragged();
    void refusedWhileTheAnalysisWaits();
    void aDropIsNeverAMove();
};

void DropTest::gameFileOpensAsOpenDoes()
{
    // Anything but ssStart, so that the last check can tell that opening resets it.
    form->session.solveState = ssSolutionShown;
    QVERIFY(drop("easy.sdk"));
    QCOMPARE(message(), QStringLiteral("opened:easy.sdk"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Sudoku-Glomper:easy.sdk"));
    QCOMPARE(form->session.game.name, QStringLiteral("easy.sdk"));
    QCOMPARE(fieldOf(20).digit, std::uint8_t(5));
    QCOMPARE(fieldOf(20).origin, orOriginal);
    QCOMPARE(fieldOf(9).origin, orUser);
    // Field 10 (row 2, column 1) shares its group with field 20 (row 3, column 2), whose 5 is the
    // one digit it loses.
    QCOMPARE(fieldOf(10).options, TOptions(allOptions & ~digitSet(5))); // recomputed
    QCOMPARE(form->session.solveState, ssStart);
}

void DropTest::shortGameFileIsAReadError()
{
    // A digit on the board beforehand, so that a failed read which emptied or overwrote field 1
    // would show.
    fieldOf(1) = {orOriginal, 1, 0};
    const auto before = board;
    QVERIFY(drop("short.sdk"));
    QCOMPARE(message(), QStringLiteral("read error"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Sudoku-Glomper:"));
    QCOMPARE(fieldOf(1).digit, before[0].digit);
}

void DropTest::textPuzzleReadsAsAPaste_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("text file") << "puzzle.txt";
    QTest::newRow("text under a game file's name") << "text.sdk";
    QTest::newRow("text as long as a paste may be") << "longest.txt";
}

void DropTest::textPuzzleReadsAsAPaste()
{
    QFETCH(QString, name);
    // A text puzzle must leave the game's name alone, which only a name set beforehand can show.
    form->session.game.name = "before.sdk";
    QVERIFY(drop(name.toLatin1()));
    QCOMPARE(message(), "opened:" + name);
    QCOMPARE(form->windowTitle(), QStringLiteral("Sudoku-Glomper:"));
    QCOMPARE(form->session.game.name, QStringLiteral("before.sdk"));
    QCOMPARE(fieldOf(1).digit, std::uint8_t(4));
    QCOMPARE(fieldOf(1).origin, orOriginal);
    QCOMPARE(fieldOf(81).digit, std::uint8_t(9));
    // Field 2 shares row 1 with the 4 in field 1, but no row, column or group with the 9 in field
    // 81, so only 4 goes.
    QCOMPARE(fieldOf(2).options, TOptions(allOptions & ~digitSet(4)));
}

// Qt Test calls this after initTestCase() but before init(), so the folder is ready and the window
// is not.
void DropTest::everythingElseIsRefusedWhileDragged_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<bool>("asUrls");
    QTest::newRow("folder") << QStringList{path("games.sdk")} << true;
    QTest::newRow("text without a puzzle") << QStringList{path("notes.txt")} << true;
    QTest::newRow("text too long to read") << QStringList{path("long.txt")} << true;
    QTest::newRow("text a byte longer than a paste") << QStringList{path("too-long.txt")} << true;
    QTest::newRow("missing file") << QStringList{path("missing.sdk")} << true;
    // Each of these files is taken when dropped alone, so it is their number that is refused.
    QTest::newRow("two files") << QStringList{path("easy.sdk"), path("puzzle.txt")} << true;
    QTest::newRow("web address") << QStringList{"https://example.org/easy.sdk"} << true;
    // A valid puzzle, but carried as text and not as a file.
    QTest::newRow("plain text") << QStringList{QString::fromLatin1(textPuzzle)} << false;
}

void DropTest::everythingElseIsRefusedWhileDragged()
{
    QFETCH(QStringList, paths);
    QFETCH(bool, asUrls);
    QMimeData data;
    if (asUrls) {
        QList<QUrl> urls;
        for (const QString &p : paths)
            urls << (p.startsWith("https:") ? QUrl(p) : QUrl::fromLocalFile(p));
        data.setUrls(urls);
    } else {
        data.setText(paths.front());
    }
    const auto before = board;
    const QString said = message();
    QVERIFY(!dragAndDrop(*form, data));
    // A drop that comes all the same, as from a window system that ignores the refusal.
    QDropEvent drop(form->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the drop directly, with no drag before it, so the drop handler has to
    // refuse by itself.
    QCoreApplication::sendEvent(form.get(), &drop);
    QCOMPARE(board, before);
    QCOMPARE(message(), said);
}

void DropTest::refusedWhileTheAnalysisWaits()
{
    pauseAnAnalysis(*form);
    // Copied after the pause, so that changes made on the way there are not blamed on the drop.
    const auto before = board;
    // The drag itself is taken here. The refusal comes with the drop, as a message.
    const bool dragged = drop("easy.sdk");
    QVERIFY(dragged);
    QCOMPARE(message(), QStringLiteral("analyse in progress, press STOP"));
    QCOMPARE(board, before);
    QCOMPARE(form->windowTitle(), QStringLiteral("Sudoku-Glomper:"));
}

// A file manager that offers to move the file would delete it after a drop taken as a move.
void DropTest::aDropIsNeverAMove()
{
    const auto data = draggedFiles({path("easy.sdk")});
    const QPoint middle = form->rect().center();
    const Qt::DropActions both = Qt::CopyAction | Qt::MoveAction;
    // Shift held: the drag proposes a move.
    QDragEnterEvent enter(middle, both, data.get(), Qt::LeftButton, Qt::ShiftModifier);
    // Makes sure the case is real: without a proposed move, the copy checked below would prove
    // nothing.
    QCOMPARE(enter.proposedAction(), Qt::MoveAction);
    QCoreApplication::sendEvent(form.get(), &enter);
    QVERIFY(enter.isAccepted());
    // Accepting the proposed action would leave a move here, so the window has to choose the copy
    // itself.
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    // A new event proposes the move afresh, so the choice made on entering does not carry over.
    QDropEvent drop(middle, both, data.get(), Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(form.get(), &drop);
    QCOMPARE(drop.dropAction(), Qt::CopyAction);
    QCOMPARE(message(), QStringLiteral("opened:easy.sdk"));

    // With no copy on offer, the window must refuse rather than fall back on the move.
    QDragEnterEvent moveOnly(middle, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &moveOnly);
    QVERIFY(!moveOnly.isAccepted());
}

QTEST_MAIN(DropTest)
#include "drop_test.moc"
