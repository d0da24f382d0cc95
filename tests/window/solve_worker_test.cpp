// The solve command's search on its worker thread: a search that does not answer at once
// leaves the window answering, the guarded commands and GO refuse while it runs, the board
// takes no edits, "stop" throws the search away, closing the window ends it and the program,
// and every answer is the one the search gives on the window's own thread.
#include "board/board.h"
#include "form/board_geometry.h"
#include "held_searches.h"
#include "solve/cancel.h"
#include "solve/ordered_search.h"
#include "solve/solver.h"
#include "widgets/PaintSurface.h"
#include "widgets/SpeedButton.h"
#include "window_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <optional>

namespace {

// Givens that clash leave areas with spare digits, where reasoning forces little: a board
// whose first press takes long, row by row.
constexpr const char *slowBoard =
    ".2....99.62.................8.3..8.......7.9.......8..................6....6..1.2";

// What a press may change, to compare before and after.
struct Outcome {
    std::array<TField, 81> fields;
    TSolveState state;
    std::uint16_t count;
    QString message;
    bool operator==(const Outcome &) const = default;
};

// What the press of the search from the state would show on the board, found by the search
// on this thread, with no memory of earlier presses on either side; the board stays.
Outcome directAnswer(TSolveState state, std::uint16_t count)
{
    const auto [found, fields] = freshAnswer(board, state);
    const Outcome expected{fields, found,
                           std::uint16_t(found == ssSolutionShown ? count + 1 : count),
                           found == ssSolutionShown ? QStringLiteral("solution  %1").arg(count + 1)
                                                    : QStringLiteral("no solution")};
    return expected;
}

} // namespace

class SolveWorkerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;
    // Searches held on the window's worker, and the worker's own search, which runs unless a
    // test gives it a held one.
    std::optional<HeldSearches> held;
    SolveWorker::Search realSearch;
    QList<QUrl> pagesOpened;
    PageCatcher catcher{pagesOpened}; // no browser starts

    void press() { QTest::mouseClick(form->solveButton, Qt::LeftButton); }
    QString message() const { return form->messageLine->text(); }
    Outcome outcome() const
    {
        return {board, form->session.solveState, form->session.solutionCount, message()};
    }
    bool busyCursor() const { return form->cursor().shape() == Qt::BusyCursor; }
    // Waits for the running search's answer to be shown (long under Valgrind).
    bool answered()
    {
        return QTest::qWaitFor([this] { return !form->analyseCommands.solveRunning(); }, 240'000);
    }

private slots:
    void init()
    {
        pagesOpened.clear();
        form = openWindow();
        held.emplace(form->analyseCommands.solveWorker);
        realSearch = form->analyseCommands.solveWorker.search;
        form->analyseCommands.solveAnswerWait = AnalyseCommands::quickAnswerWait;
        form->session.mode = gmAnalyse;
    }
    void cleanup()
    {
        held->letGo();
        QVERIFY(!form->analyseCommands.solveWorker.solver.cancel.requested());
        form.reset();
        held.reset();
    }

    // The press waits for the answer without handling any event, and leaves the cursor.
    void quickAnswerShownWithinThePress()
    {
        bool timerFired = false;
        QObject scope; // the timer goes with it, should the test end early
        QTimer::singleShot(0, &scope, [&] { timerFired = true; });
        // "quick" however busy the machine
        form->analyseCommands.solveAnswerWait = std::chrono::minutes(1);
        press();
        QVERIFY(!form->analyseCommands.solveRunning());
        QCOMPARE(message(), QStringLiteral("solution  1"));
        QCOMPARE(fieldOf(81).digit, 2);
        QVERIFY(!timerFired);
        QVERIFY(!busyCursor());
    }

    void windowAnswersWhileTheSearchRuns()
    {
        form->analyseCommands.solveWorker.search = held->search();
        const Outcome before = outcome();
        press(); // waits its 30 ms in vain
        QVERIFY(form->analyseCommands.solveRunning());
        QVERIFY(busyCursor());
        QCOMPARE(outcome(), before);
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(5);
        QTRY_VERIFY(ticks >= 3);
        QVERIFY(form->analyseCommands.solveRunning());

        held->letGo();
        QVERIFY(answered());
        QCOMPARE(message(), QStringLiteral("solution  1"));
        QCOMPARE(form->session.solveState, ssSolutionShown);
        QCOMPARE(form->session.solutionCount, 1);
        QVERIFY(!busyCursor());
    }

    void commandsRefusedWhileTheSearchRuns_data()
    {
        QTest::addColumn<QString>("control");
        for (const char *name :
             {"clearBtn", "orgBtn", "userBtn", "recalcbutton", "solveBtn", "GObtn", "SpeedButton8",
              "SpeedButton4", "SpeedButton5", "openBtn", "saveBtn", "helpBtn"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // Each refuses with the solve's text and changes nothing: no board, state, mode or
    // button, no dialog and no web page.
    void commandsRefusedWhileTheSearchRuns()
    {
        QFETCH(QString, control);
        placePuzzle(*form, slowBoard);
        fieldOf(2).options = digitSet(2); // recalculate would change this
        bool dialogShown = false;
        QTimer dialogCloser; // a dialog would otherwise wait for ever
        connect(&dialogCloser, &QTimer::timeout, [&] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                dialogShown = true;
                dialog->reject();
            }
        });
        dialogCloser.start(10);

        form->analyseCommands.solveWorker.search = held->search();
        form->analyseCommands.solveAnswerWait = std::chrono::milliseconds(0);
        press();
        const Outcome before = outcome();
        auto *button = form->findChild<QAbstractButton *>(control);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(message(), QStringLiteral("solve in progress, press STOP"));
        QCOMPARE(outcome().fields, before.fields);
        QCOMPARE(form->session.solveState, ssStart);
        QCOMPARE(form->session.mode, gmAnalyse);
        QVERIFY(!button->isChecked());
        QVERIFY(!form->showOptionsBox->isChecked()); // GO would tick it
        QVERIFY(form->analyseCommands.solveRunning());
        QTest::qWait(20);
        QVERIFY(!dialogShown);
        QVERIFY(pagesOpened.isEmpty());
    }

    // No mode edits the board in "analyse"; even if one did, the answer would overwrite it.
    void boardTakesNoEditsWhileTheSearchRuns()
    {
        form->analyseCommands.solveWorker.search = held->search();
        form->analyseCommands.solveAnswerWait = std::chrono::milliseconds(0);
        form->showOptionsBox->setChecked(true);
        press();
        const std::array<TField, 81> before = board;
        form->session.mode = gmNew;
        form->session.cursorField = 1;
        QTest::keyClick(form.get(), Qt::Key_5);
        QTest::keyClick(form.get(), Qt::Key_Delete);
        QTest::keyClick(form.get(), Qt::Key_Right);
        const QPoint option1 = form->boardWidget->fieldRect(10).topLeft() +
                               QPoint(optionOffsetX[1] + 5, optionOffsetY[1] + 8);
        QTest::mouseMove(form->boardWidget, option1);
        QTest::mouseClick(form->boardWidget, Qt::LeftButton, {}, option1);
        QVERIFY(board == before);
        QCOMPARE(form->session.cursorField, 1);
        form->session.mode = gmAnalyse;
    }

    void stopThrowsTheSearchAway_data()
    {
        QTest::addColumn<bool>("afterASolution");
        QTest::addColumn<bool>("searchedFirst");
        QTest::newRow("first press") << false << false;
        QTest::newRow("later press") << true << false;
        QTest::newRow("first press, stopped with its answer found") << false << true;
        QTest::newRow("later press, stopped with its answer found") << true << true;
    }

    // Board, state and count stay as before the press; the solver's memory of the stopped
    // search is forgotten, so the next press answers as if it had never run.
    void stopThrowsTheSearchAway()
    {
        QFETCH(bool, afterASolution);
        QFETCH(bool, searchedFirst);
        if (afterASolution) {
            press();
            QVERIFY(answered());
            QCOMPARE(message(), QStringLiteral("solution  1"));
        }
        form->session.solutionCount = 7; // a search from the start would reset it
        const Outcome before = outcome();
        const Outcome expected = directAnswer(form->session.solveState, afterASolution ? 7 : 0);
        form->analyseCommands.solveWorker.search = held->search(searchedFirst);
        press();
        QVERIFY(form->analyseCommands.solveRunning());
        QTest::mouseClick(form->stopButton, Qt::LeftButton);
        QVERIFY(!form->analyseCommands.solveRunning());
        QVERIFY(!busyCursor());
        QCOMPARE(message(), QStringLiteral("solve stopped"));
        Outcome after = outcome();
        after.message = before.message;
        QVERIFY(after == before);
        QTest::qWait(20); // a late word from the stopped search changes nothing
        QCOMPARE(message(), QStringLiteral("solve stopped"));

        form->analyseCommands.solveWorker.search = realSearch;
        press();
        QVERIFY(answered());
        QVERIFY(outcome() == expected);
    }

    // The real search on the slow board, cancelled in the middle.
    void stopEndsTheRealSearch()
    {
        placePuzzle(*form, slowBoard);
        const Outcome before = outcome();
        form->analyseCommands.solveAnswerWait = std::chrono::milliseconds(0);
        press();
        QTest::qWait(50);
        QTest::mouseClick(form->stopButton, Qt::LeftButton);
        QVERIFY(!form->analyseCommands.solveRunning());
        if (message() == QStringLiteral("solve stopped")) { // else it answered within 50 ms
            Outcome after = outcome();
            after.message = before.message;
            QVERIFY(after == before);
        }
    }

    void answersEqualTheDirectSearch_data()
    {
        QTest::addColumn<QString>("puzzle");
        QTest::addColumn<int>("presses");
        QTest::newRow("slow board") << QString::fromLatin1(slowBoard) << 1;
        QTest::newRow("empty board") << QString() << 3;
        QTest::newRow("no solution") << QStringLiteral("5.......5") << 2;
    }

    // Every answer through the worker, waited for by the event loop, is what the search gives
    // on the window's thread, press after press.
    void answersEqualTheDirectSearch()
    {
        QFETCH(QString, puzzle);
        QFETCH(int, presses);
        placePuzzle(*form, puzzle.leftJustified(81, QLatin1Char('.')).toLatin1().constData());
        form->analyseCommands.solveAnswerWait = std::chrono::milliseconds(0);
        for (int n = 1; n <= presses; ++n) {
            const Outcome expected =
                directAnswer(form->session.solveState, form->session.solutionCount);
            press();
            QVERIFY(form->analyseCommands.solveRunning());
            QVERIFY(answered());
            QVERIFY2(outcome() == expected, qPrintable(QStringLiteral("press %1").arg(n)));
        }
    }

    // Closing the window in the middle of a search ends the search, which would not end by
    // itself, and the event loop with status 0, which main() returns: the program's end.
    void closingDuringASearchEndsTheProgram()
    {
        form->analyseCommands.solveWorker.search = held->search();
        bool rescued = false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [&] {
            rescued = true;
            held->letGo();
            QCoreApplication::exit(1);
        });
        watchdog.start(30'000);
        QTimer::singleShot(0, [this] {
            press();
            QTimer::singleShot(20, form.get(), &QWidget::close);
        });
        const int status = QCoreApplication::exec();
        watchdog.stop();
        QVERIFY2(!rescued, "closing the window did not end the search and the program");
        QCOMPARE(status, 0);
        QVERIFY(!form->analyseCommands.solveRunning());
        QCOMPARE(held->running(), 0);
        QVERIFY(!form->isVisible());
    }
};

QTEST_MAIN(SolveWorkerTest)

#include "solve_worker_test.moc"
