// The clipboard in a real window, through Ctrl+V, Ctrl+C and Ctrl+Shift+C: the text forms a
// paste accepts and refuses, and the lines a copy writes.
#include "window_support.h"

#include "board/board.h"
#include "game_file.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

namespace {

// A puzzle with givens in every row; '.' for an empty field.
const QString puzzle = "1.3.5.7.9"
                       ".5.7.9.2."
                       "7.9.2.4.6"
                       ".3.5.7.9."
                       "5.7.9.2.4"
                       ".8.1.3.5."
                       "9.2.4.6.8"
                       ".4.6.8.1."
                       "6.8.1.3.5";

// Rows count from 0: row(1) is characters 9 to 17 of the puzzle, ".5.7.9.2.".
QString row(int r)
{
    return puzzle.mid(r * 9, 9);
}

QString nineLines()
{
    QString text;
    for (int r = 0; r < 9; ++r)
        text += row(r) + "\n";
    return text;
}

// The grid as people draw it: bars between the groups, borders above and below them.
QString borderedGrid()
{
    QString text = "+-------+-------+-------+\n";
    for (int r = 0; r < 9; ++r) {
        // Row 0, "1.3.5.7.9", becomes "| 1.3 | .5. | 7.9 |".
        text +=
            "| " + row(r).mid(0, 3) + " | " + row(r).mid(3, 3) + " | " + row(r).mid(6, 3) + " |\n";
        // True after rows 2, 5 and 8, so the last border closes the grid and there are four with
        // the one on top.
        if (r % 3 == 2)
            text += "+-------+-------+-------+\n";
    }
    return text;
}

// Sets the board to a game of one original 2 in field 81, outside the history.
void someGame(TForm1 &form)
{
    // The order matters: the digit goes onto an emptied board, the options follow from the digits,
    // and the drawing needs both.
    form.commands.emptyBoard();
    fieldOf(81) = {orOriginal, 2, 0};
    recalcOptions();
    form.boardWidget->drawAllFields();
}

} // namespace

// Each test starts from the same small game and a title with a file name. A paste that is carried
// out must replace both, and one that is refused must leave both alone. The keys are sent to the
// window itself, so the way from key to command is tested too.
class ClipboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

    void paste() { QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier); }
    void copy(Qt::KeyboardModifiers more = {})
    {
        QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier | more);
    }
    QString message() const { return form->messageLine->text(); }
    // The clipboard belongs to the application and outlives the window of a test, so a test that
    // pastes has to fill or clear it first.
    static QClipboard &clipboard() { return *QGuiApplication::clipboard(); }

private slots:
    void init()
    {
        form = openWindow();
        someGame(*form);
        form->setWindowTitle("Sudoku-Glomper:easy.sdk");
    }
    void cleanup() { form.reset(); }

    // Qt Test pairs a function with the one of the same name ending in _data and runs it once for
    // each row added there, with init and cleanup around each run.
    void pasteReadsEveryForm_data();
    void pasteReadsEveryForm();
    void pasteRefusesWhatHoldsNoPuzzle_data();
    void pasteRefusesWhatHoldsNoPuzzle();
    void pasteRefusedWhileTheAnalysisWaits();
    void copyWritesTheBoardAsOneLine();
    void copyDuringAPauseKeepsTheMessage();
};

void ClipboardTest::pasteReadsEveryForm_data()
{
    QTest::addColumn<QString>("text");
    QString otherEmpties = puzzle;
    const QString empties = "0-_*xX";
    // k moves on only at an empty field, so the six characters take turns: field 2 gets '0', field
    // 4 '-', field 6 '_'.
    for (qsizetype i = 0, k = 0; i < otherEmpties.size(); ++i)
        if (otherEmpties[i] == '.')
            otherEmpties[i] = empties[k++ % empties.size()];
    QTest::newRow("one line") << puzzle;
    QTest::newRow("nine lines") << nineLines();
    QTest::newRow("bordered grid") << borderedGrid();
    QTest::newRow("comments") << "# from a forum\n#A somebody\n" + nineLines() + "\n";
    QTest::newRow("other empty-field characters") << otherEmpties;
    // Padded with blanks to exactly the limit; the refused texts hold the same puzzle one
    // character longer.
    QTest::newRow("as long as a paste may be") << puzzle.leftJustified(maxPuzzleTextLength, ' ');
}

// The board is set as "open" sets it: givens as originals, options recomputed, a new search.
void ClipboardTest::pasteReadsEveryForm()
{
    QFETCH(QString, text);
    // Mode, cursor and solve state are set to values that can be told from a reset. The paste must
    // put the solve state back to ssStart but keep mode and cursor.
    form->session.mode = gmPlay;
    form->boardWidget->moveCursor(40);
    form->session.solveState = ssSolutionShown;
    clipboard().setText(text);
    paste();
    QCOMPARE(message(), QStringLiteral("pasted"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Sudoku-Glomper:"));
    for (unsigned field = 1; field <= 81; ++field) {
        const QChar c = puzzle[field - 1];
        // The 0 for the options is only a filler, since digit and origin alone are compared here.
        const TField expected =
            c == '.' ? TField{orFree, 0, 0} : TField{orOriginal, std::uint8_t(c.digitValue()), 0};
        QCOMPARE(fieldOf(field).digit, expected.digit);
        QCOMPARE(fieldOf(field).origin, expected.origin);
    }
    // Recomputing must change nothing; a difference would mean that the paste had left old options
    // on the board.
    const auto pasted = board;
    recalcOptions();
    QCOMPARE(pasted, board);
    QCOMPARE(form->session.solveState, ssStart);
    QCOMPARE(form->session.mode, gmPlay);
    QCOMPARE(form->session.cursorField, std::uint8_t(40));
}

void ClipboardTest::pasteRefusesWhatHoldsNoPuzzle_data()
{
    QTest::addColumn<QString>("text");
    QString letters = puzzle;
    letters[4] = 'a';
    QTest::newRow("80 cells") << puzzle.left(80);
    QTest::newRow("82 cells") << puzzle + "1";
    QTest::newRow("a letter") << letters;
    QTest::newRow("empty clipboard") << QString();
    // The puzzle is complete and a comment line may follow it, so only the length can be the
    // reason to refuse.
    QTest::newRow("a megabyte") << puzzle + "\n" + QString(1024 * 1024, '#');
    QTest::newRow("a character too long") << puzzle.leftJustified(maxPuzzleTextLength + 1, ' ');
}

void ClipboardTest::pasteRefusesWhatHoldsNoPuzzle()
{
    QFETCH(QString, text);
    // Clearing leaves a clipboard that holds no text, which is the case the row is named for.
    if (text.isEmpty())
        clipboard().clear();
    else
        clipboard().setText(text);
    const auto before = board;
    paste();
    QCOMPARE(message(), QStringLiteral("no puzzle in the clipboard"));
    QCOMPARE(board, before);
    QCOMPARE(form->windowTitle(), QStringLiteral("Sudoku-Glomper:easy.sdk"));
}

void ClipboardTest::pasteRefusedWhileTheAnalysisWaits()
{
    // The text is a puzzle that a paste accepts, so the refusal can only come from the waiting
    // analysis.
    clipboard().setText(puzzle);
    pauseAnAnalysis(*form);
    const auto before = board;
    paste();
    QCOMPARE(message(), QStringLiteral("analyse in progress, press STOP"));
    QCOMPARE(board, before);
}

// Given 5 in field 1, the player's 3 in field 11, the solver's 7 in field 21.
void ClipboardTest::copyWritesTheBoardAsOneLine()
{
    form->commands.emptyBoard();
    fieldOf(1) = {orOriginal, 5, 0};
    fieldOf(11) = {orUser, 3, 0};
    fieldOf(21) = {orFree, 7, 0};
    recalcOptions();
    const auto before = board;
    // Fields count from 1 and characters from 0, so field 11 is character 10 and field 21 is
    // character 20.
    QString all(81, '.'), originals(81, '.');
    all[0] = originals[0] = '5';
    all[10] = '3';
    all[20] = '7';

    copy();
    QCOMPARE(clipboard().text(), all);
    QCOMPARE(message(), QStringLiteral("copied"));
    // Without this the "copied" of the first copy would satisfy the check after the second.
    form->messageLine->clear();
    copy(Qt::ShiftModifier);
    QCOMPARE(clipboard().text(), originals);
    QCOMPARE(message(), QStringLiteral("copied"));
    QCOMPARE(board, before);

    paste(); // what is copied pastes back as the same givens
    // The clipboard holds the second copy, with originals only, so the player's 3 in field 11 is
    // gone after the paste.
    QCOMPARE(fieldOf(1).digit, std::uint8_t(5));
    QCOMPARE(fieldOf(11).digit, std::uint8_t(0));
}

void ClipboardTest::copyDuringAPauseKeepsTheMessage()
{
    pauseAnAnalysis(*form);
    // The text explaining the find must outlast the copy: copying works during a pause, but its
    // usual "copied" stays away.
    const QString explained = message();
    copy();
    QCOMPARE(clipboard().text(), QString(easyPuzzle));
    QCOMPARE(message(), explained);
}

QTEST_MAIN(ClipboardTest)
#include "clipboard_test.moc"
