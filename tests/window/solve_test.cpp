// The solve button on a real window: modes, messages, the digits it draws, the guard.
#include "window_support.h"

#include "board/board.h"
#include "widgets/SpeedButton.h"

#include <QLabel>
#include <QTest>

namespace {

constexpr QRgb fuchsia = 0xFF00FF;

// Reads the shared board in field order, 1 to 81, into the notation the puzzle strings use, a dot
// for digit 0, so the result compares directly with a puzzle or a solution.
QString boardDigits()
{
    QString digits;
    for (unsigned field = 1; field <= 81; ++field)
        digits += QChar(fieldOf(field).digit ? '0' + fieldOf(field).digit : '.');
    return digits;
}

// Fuchsia pixels in the field: the solver's digits.
int fuchsiaIn(TForm1 &form, unsigned field)
{
    return countColour(boardPicture(form), form.boardWidget->fieldRect(std::uint8_t(field)),
                       fuchsia);
}

} // namespace

// Qt Test runs init before and cleanup after every test slot, so no window or session outlives its
// test.
class SolveTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

    void press() { QTest::mouseClick(form->solveButton, Qt::LeftButton); }
    QString message() const { return form->messageLine->text(); }

private slots:
    void init()
    {
        form = openWindow();
        // The solve button refuses in the other three modes, so without this each press would
        // answer "analyses not selected".
        form->session.mode = gmAnalyse;
    }
    void cleanup() { form.reset(); }

    void emptyBoardFirstSolutionsInFuchsia()
    {
        press();
        QCOMPARE(message(), QStringLiteral("solution  1"));
        QCOMPARE(boardDigits(), QStringLiteral("123456789456789123789123456214365897365897214"
                                               "897214365531642978642978531978531642"));
        QVERIFY(fuchsiaIn(*form, 1) > 0);
        QVERIFY(fuchsiaIn(*form, 81) > 0);
        press();
        QCOMPARE(message(), QStringLiteral("solution  2"));
        // The last 18 characters are rows 8 and 9. From solution 1 to solution 2 only columns 3, 6
        // and 9 change there, each swapping its two digits: row 8 goes from 642978531 to
        // 648971532.
        QCOMPARE(boardDigits().right(18), QStringLiteral("648971532972538641"));
        QCOMPARE(form->session.solutionCount, 2);
        QCOMPARE(form->session.solveState, ssSolutionShown);
    }

    // The puzzle has exactly three solutions. The fourth press takes the solver's digits off again
    // and leaves the givens, and a fifth changes neither the answer nor the count.
    void pressesUntilNoSolution()
    {
        const char *puzzle = "8.........95.......67.........472968...913245...856137....9.716..."
                             "6.8492......583";
        placePuzzle(*form, puzzle);
        form->boardWidget->drawAllFields();
        for (int n = 1; n <= 3; ++n) {
            press();
            QCOMPARE(message(), QStringLiteral("solution  %1").arg(n));
        }
        press();
        QCOMPARE(message(), QStringLiteral("no solution"));
        QCOMPARE(form->session.solveState, ssNoSolution);
        QCOMPARE(boardDigits(), QString::fromLatin1(puzzle));
        // Field 2 is blank in the puzzle, so any fuchsia left here would be a solver digit that
        // was not erased.
        QCOMPARE(fuchsiaIn(*form, 2), 0);
        press();
        QCOMPARE(message(), QStringLiteral("no solution"));
        QCOMPARE(form->session.solutionCount, 3);

        form->commands.emptyBoard(); // puts the search back to its start
        press();
        QCOMPARE(message(), QStringLiteral("solution  1"));
    }

    // The count is 16 bits wide: the solution after number 65535 is number 0.
    void countWrapsAfter65535()
    {
        press();
        // Set only after a first press, because a search from the start resets the count. The next
        // solution then makes 65535 + 1, which is 0 in 16 bits.
        form->session.solutionCount = 65535;
        press();
        QCOMPARE(message(), QStringLiteral("solution  0"));
        QCOMPARE(form->session.solutionCount, 0);
        press();
        QCOMPARE(message(), QStringLiteral("solution  1"));
    }

    // The givens clash in row 1, fields 1 and 9. The search must report this and leave the blank
    // fields empty.
    void twoFixedFivesAnswerNoSolution()
    {
        placePuzzle(*form, 
            "5.......5........................................................................");
        press();
        QCOMPARE(message(), QStringLiteral("no solution"));
        QCOMPARE(fieldOf(2).digit, 0);
    }

    void otherModesAreRefused()
    {
        for (const TGameMode mode : {gmNone, gmNew, gmPlay}) {
            form->session.mode = mode;
            const QImage before = boardPicture(*form);
            press();
            QCOMPARE(message(), QStringLiteral("analyses not selected"));
            QCOMPARE(form->session.solveState, ssStart);
            QCOMPARE(fieldOf(1).digit, 0);
            QCOMPARE(boardPicture(*form), before);
        }
    }

    void refusedWhileTheAnalysisWaits()
    {
        pauseAnAnalysis(*form);
        // Taken after the pause, so that only what the press itself changes can show as a
        // difference.
        const QImage before = boardPicture(*form);
        const auto fields = board;
        press();
        QCOMPARE(message(), QStringLiteral("analyse in progress, press STOP"));
        QCOMPARE(form->session.solveState, ssStart);
        QCOMPARE(board, fields);
        QCOMPARE(boardPicture(*form), before);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
QTEST_MAIN(SolveTest)
#include "solve_test.moc"
