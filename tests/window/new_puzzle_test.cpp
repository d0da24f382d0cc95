// Ctrl+N in a real window: the dialog's choice, the puzzle made on the maker's thread while
// the window answers, the puzzle as the original game with one step of undo, the choice
// remembered, the refusal during an analysis's pause, and a cancel that keeps the board.
#include "window_support.h"

#include "analysis/grade.h"
#include "board/board.h"
#include "form/new_puzzle_dialog.h"
#include "solve/completion_count.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs `choose` on the new-puzzle dialog once it shows; ends it with accept or reject.
void whenTheDialogShows(const std::function<void(NewPuzzleDialog &)> &choose)
{
    QTimer::singleShot(0, [choose] {
        auto *dialog = qobject_cast<NewPuzzleDialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            qFatal("no new-puzzle dialog");
        choose(*dialog);
    });
}

void chooseItem(QComboBox *box, const QString &data)
{
    const int index = box->findData(data);
    QVERIFY2(index >= 0, qPrintable(data));
    box->setCurrentIndex(index);
}

QString messageOf(TForm1 &form)
{
    return form.messageLine->text();
}

// The fields left to right whose image under the mirror is empty while they are not.
bool mirrored(const TBoard &fields)
{
    for (unsigned field = 1; field <= 81; ++field) {
        const unsigned row = (field - 1) / 9, column = (field - 1) % 9;
        const unsigned image = 9 * row + (8 - column) + 1;
        if ((fieldOf(fields, field).digit == 0) != (fieldOf(fields, image).digit == 0))
            return false;
    }
    return true;
}

} // namespace

class NewPuzzleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The choice is remembered in the settings: in the tests' own, not in the user's.
        QStandardPaths::setTestModeEnabled(true);
        QSettings().clear(); // what an earlier run chose
    }

    void theChosenPuzzleBecomesTheOriginalGame()
    {
        const auto form = openWindow();
        placePuzzle(*form, easyPuzzle);
        form->boardWidget->drawAllFields();
        const TBoard before = board;
        whenTheDialogShows([](NewPuzzleDialog &dialog) {
            chooseItem(dialog.gradeBox, "triple");
            chooseItem(dialog.symmetryBox, "mirror");
            dialog.accept();
        });
        QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(messageOf(*form).startsWith("new puzzle: "), 30000);
        QCOMPARE(messageOf(*form), QString("new puzzle: triple"));
        QCOMPARE(form->windowTitle(), QString("Sudoku-Glomper:"));
        QCOMPARE(form->session.solveState, ssStart);
        for (const TField &field : board)
            QVERIFY(field.digit == 0 ? field.origin == orFree : field.origin == orOriginal);
        QVERIFY(mirrored(board));
        const auto counted = countCompletions(board, 1);
        QVERIFY(counted && counted->found == 1 && counted->exhausted);
        TAnalyser analyser;
        TBoard graded = board;
        QCOMPARE(gradeBoard(analyser, graded, 10000), TGrade::triple);

        // One step of undo brings the game before it back.
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(board == before);

        // The dialog shows the choice made last time.
        QString grade, symmetry;
        whenTheDialogShows([&](NewPuzzleDialog &dialog) {
            grade = dialog.gradeBox->currentData().toString();
            symmetry = dialog.symmetryBox->currentData().toString();
            dialog.reject();
        });
        QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(grade, QString("triple"));
        QCOMPARE(symmetry, QString("mirror"));
        QVERIFY(!form->commands.newPuzzleCommand.making());
        QVERIFY(board == before);
    }

    void refusedWhileAnAnalysisWaits()
    {
        const auto form = openWindow();
        pauseAnAnalysis(*form);
        const TBoard before = board;
        bool asked = false;
        QTimer::singleShot(0, [&asked] { // a dialog shown is closed, and the test fails
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                asked = true;
                dialog->reject();
            }
        });
        QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(!asked);
        QCOMPARE(messageOf(*form), QString("analyse in progress, press STOP"));
        QVERIFY(!form->commands.newPuzzleCommand.making());
        QVERIFY(board == before);
    }

    // A grade that takes long: its progress shows and counts the tries, and cancelling it
    // leaves the board and the message line as they were.
    void cancellingKeepsTheBoard()
    {
        const auto form = openWindow();
        placePuzzle(*form, easyPuzzle);
        form->boardWidget->drawAllFields();
        const TBoard before = board;
        const QString message = messageOf(*form);
        NewPuzzleCommand &command = form->commands.newPuzzleCommand;
        TPuzzleRequest beyond;
        beyond.easiest = beyond.hardest = TGrade::beyond;
        beyond.symmetries = {TSymmetry::rotate90};
        command.make(beyond, 1);
        QVERIFY(command.making());
        QTRY_VERIFY_WITH_TIMEOUT(command.progress->isVisible(), 5000);
        QTRY_VERIFY(command.maker.tries() > 0);
        QVERIFY(command.progress->labelText().startsWith("Making a beyond puzzle"));
        QPushButton *cancel = command.progress->findChild<QPushButton *>();
        QVERIFY(cancel != nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(!command.making());
        QVERIFY(!command.progress->isVisible());
        QTest::qWait(50); // nothing comes late
        QVERIFY(board == before);
        QCOMPARE(messageOf(*form), message);
    }
};

QTEST_MAIN(NewPuzzleTest)
#include "new_puzzle_test.moc"
