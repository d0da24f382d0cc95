// Open, save and the game named at start, through the window's own dialogs, offscreen.
#include "window_support.h"

#include "board/board.h"
#include "game_file.h"
#include "widgets/SpeedButton.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Plain 0xRRGGBB with the alpha bits left at zero: red 128, green and blue 0.
constexpr QRgb maroon = 0x800000;

// A file that cannot be opened gives the same empty array as an empty file, so only a comparison
// with non-empty bytes also proves that the file is there.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a dialog looked like when it showed.
struct DialogSeen {
    bool shown = false;
    QString title;
    QStringList filters;
    QString defaultSuffix;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
};

// Answers the window's dialog with the given name as soon as it is up and active: enters the
// path and accepts, or cancels when the path is empty.
void answerDialog(TForm1 &form, const char *name, const QString &path, DialogSeen &seen)
{
    // Call this before the click that opens the dialog: the tests read seen as soon as the click
    // returns, so the answer has to come while the click is still being handled. The form owns the
    // timer, which polls until its dialog turns up or the form is destroyed. Until then seen and
    // name must stay alive, as the lambda holds only a reference and a pointer.
    auto *timer = new QTimer(&form);
    QObject::connect(timer, &QTimer::timeout, timer, [&form, name, path, &seen, timer] {
        auto *dialog = form.findChild<QFileDialog *>(QString::fromLatin1(name));
        // Keyboard focus needs an active window, so a dialog that is visible but not yet active is
        // left for a later tick.
        if (!dialog || !dialog->isVisible() || !dialog->isActiveWindow())
            return;
        // Stopped before the dialog is answered, so that no further tick can answer it twice.
        // deleteLater is used because the timer is still emitting the signal that runs this
        // lambda.
        timer->stop();
        timer->deleteLater();
        seen = {true, dialog->windowTitle(), dialog->nameFilters(), dialog->defaultSuffix(),
                dialog->acceptMode()};
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            // Typed into the focused name field as a user does (selectFile leaves a focused
            // field alone); typing there also drops what the last use left selected.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setFocus();
            name->setText(path);
            QMetaObject::invokeMethod(dialog, "accept"); // protected in QFileDialog
        }
    });
    timer->start(10);
}

// Empty means more than no digits: each field must also be free and have its full option set, so
// one stale option is enough to fail.
bool boardEmpty()
{
    for (const TField &f : board)
        if (f.digit != 0 || f.origin != orFree || f.options != allOptions)
            return false;
    return true;
}

} // namespace

// Qt Test runs the private slots in order of declaration, with init and cleanup around each test,
// or around each data row. The window is new every time, while the folder and the files in it last
// for the whole run, so a test that writes should use a file name of its own.
class FilesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;
    std::unique_ptr<TForm1> form;
    DialogSeen seen;

    QString path(const char *name) const { return folder.filePath(QString::fromLatin1(name)); }
    QString message() const { return form->messageLine->text(); }

    // An empty name cancels the dialog. Clearing seen first keeps the record of an earlier dialog
    // from passing for this one.
    void open(const QString &file)
    {
        seen = {};
        answerDialog(*form, "OpenDialog1", file, seen);
        QTest::mouseClick(form->openButton, Qt::LeftButton);
    }

    void save(const QString &file)
    {
        seen = {};
        answerDialog(*form, "SaveDialog1", file, seen);
        QTest::mouseClick(form->saveButton, Qt::LeftButton);
    }

    void solve() { QTest::mouseClick(form->solveButton, Qt::LeftButton); }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(writeBytes(path("easy.sdk"), sampleGame()));
        // The first 100 bytes of a valid game, for the tests that need a file which exists but
        // cannot be loaded.
        QVERIFY(writeBytes(path("short.sdk"), sampleGame().left(100)));
    }

    void init()
    {
        form = openWindow();
    }

    // Destroying the window also ends the timers it owns, including those whose dialog never came
    // up.
    void cleanup() { form.reset(); }

    void openThroughTheDialog()
    {
        // Set to something other than ssStart, so that the check below shows that opening resets
        // it.
        form->session.solveState = ssSolutionShown;
        open(path("easy.sdk"));
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, QStringLiteral("Open game"));
        QCOMPARE(seen.filters, QStringList{QStringLiteral("SUDOKU file (*sdk)")});
        QCOMPARE(seen.defaultSuffix, QString());
        QCOMPARE(seen.mode, QFileDialog::AcceptOpen);
        QCOMPARE(message(), QStringLiteral("opened:easy.sdk"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Sudoku-Glomper:easy.sdk"));
        QCOMPARE(form->session.game.name, QStringLiteral("easy.sdk"));
        QCOMPARE(form->session.solveState, ssStart);
        QCOMPARE(fieldAt(2, 3).digit, 5);
        QCOMPARE(fieldAt(2, 3).origin, orOriginal);
        QCOMPARE(fieldAt(9, 1).origin, orUser);
        // The sample holds two digits, 5 at (2, 3) and 8 at (9, 1). Field (2, 1) shares its first
        // coordinate with one and its second with the other, so it loses both options and keeps
        // the remaining seven.
        QCOMPARE(fieldAt(2, 1).options, TOptions(allOptions & ~digitSet(5) & ~digitSet(8)));
        QVERIFY(countColour(boardPicture(*form), form->boardWidget->fieldRect(fieldNr(2, 3)),
                            maroon) > 0);
    }

    // A failed open resets the title, so the window shows the title of a game first.
    void openShortFileIsAReadError()
    {
        // The options start at 0, which is wrong for a field holding 4, so that the recalculation
        // after the failed read can be seen.
        fieldAt(1, 1) = TField{orUser, 4, 0};
        form->session.solveState = ssSolutionShown;
        form->setWindowTitle(QStringLiteral("Sudoku-Glomper:before.sdk"));
        open(path("short.sdk"));
        QCOMPARE(message(), QStringLiteral("read error"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Sudoku-Glomper:"));
        QCOMPARE(fieldAt(1, 1).digit, 4);
        QCOMPARE(fieldAt(2, 3).digit, 0);
        QCOMPARE(fieldAt(1, 1).options, digitSet(4)); // recalculated all the same
        QCOMPARE(form->session.solveState, ssSolutionShown);
    }

    void cancelledOpenOnlyRecalculates()
    {
        form->setWindowTitle(QStringLiteral("unchanged"));
        // A marker: on an empty board only a recalculation turns these 0 options back into the
        // full set.
        fieldAt(5, 5).options = 0;
        open(QString());
        QVERIFY(seen.shown);
        QCOMPARE(message(), QString());
        QCOMPARE(form->windowTitle(), QStringLiteral("unchanged"));
        QCOMPARE(fieldAt(5, 5).options, allOptions);
    }

    void saveThroughTheDialogAddsTheExtension()
    {
        // The same two digits that the sample game holds, so the saved file can be compared with
        // it byte for byte.
        fieldAt(2, 3) = TField{orOriginal, 5, 0};
        fieldAt(9, 1) = TField{orUser, 8, 0};
        save(path("mine"));
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, QStringLiteral("save game"));
        QCOMPARE(seen.filters, QStringList{QStringLiteral("SUDOKU file (*sdk)")});
        QCOMPARE(seen.defaultSuffix, QStringLiteral("sdk"));
        QCOMPARE(seen.mode, QFileDialog::AcceptSave);
        QCOMPARE(fileBytes(path("mine.sdk")), sampleGame());
        QCOMPARE(message(), QStringLiteral("saved:mine.sdk"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Sudoku-Glomper:mine.sdk"));
    }

    void saveOverAnExistingGameWithoutAsking()
    {
        // Longer than a saved game and without zeros: the 162 zero bytes expected for the empty
        // board show that the old content is replaced entirely, with no tail left over. The timer
        // answers one dialog only, so a question about overwriting would get no reply.
        QVERIFY(writeBytes(path("old.sdk"), QByteArray(300, '\3')));
        save(path("old.sdk"));
        QCOMPARE(message(), QStringLiteral("saved:old.sdk"));
        QCOMPARE(fileBytes(path("old.sdk")), QByteArray(162, '\0'));
    }

    // The game cannot be created (its folder does not exist): the title stays, the name
    // changes.
    void failedSaveIsAWriteError()
    {
        form->setWindowTitle(QStringLiteral("Sudoku-Glomper:before.sdk"));
        save(path("missing/lost.sdk"));
        QVERIFY(seen.shown);
        QCOMPARE(message(), QStringLiteral("write error"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Sudoku-Glomper:before.sdk"));
        QCOMPARE(form->session.game.name, QStringLiteral("lost.sdk"));
        QVERIFY(!QFileInfo::exists(path("missing")));
    }

    void refusedWhileTheAnalysisWaits()
    {
        pauseAnAnalysis(*form);
        for (QPushButton *button : {form->openButton, form->saveButton}) {
            // Cleared for each button, so that the second message cannot be left over from the
            // first.
            form->messageLine->clear();
            seen = {};
            // No dialog is expected here; should one appear, it is recorded in seen and cancelled
            // instead of holding up the test.
            answerDialog(*form, button == form->openButton ? "OpenDialog1" : "SaveDialog1",
                         QString(), seen);
            QTest::mouseClick(button, Qt::LeftButton);
            // Leaves time for about three ticks of the 10 ms timer, to catch a dialog that shows
            // up after the click has returned.
            QTest::qWait(30);
            QVERIFY(!seen.shown);
            QCOMPARE(message(), QStringLiteral("analyse in progress, press STOP"));
        }
    }

    // Opening starts the solutions from 1 again; a cancelled or failed open does not.
    void openingRestartsTheSolveCount()
    {
        // The count runs through the whole test: 1 and 2, then 3 after the cancelled open, 4 after
        // the failed one, and 1 again once a game has really been loaded.
        form->session.mode = gmAnalyse;
        solve();
        solve();
        QCOMPARE(message(), QStringLiteral("solution  2"));
        open(QString());
        solve();
        QCOMPARE(message(), QStringLiteral("solution  3"));
        open(path("short.sdk"));
        solve();
        QCOMPARE(message(), QStringLiteral("solution  4"));
        open(path("easy.sdk"));
        solve();
        QCOMPARE(message(), QStringLiteral("solution  1"));
        QCOMPARE(fieldAt(2, 3).digit, 5);
    }

    void startWithAGame()
    {
        // The first argument takes the place of the program name, the second is the game. The new
        // window is built before the assignment destroys the one from init, so both exist for a
        // moment.
        form = openWindow({QStringLiteral("sudoku-glomper"), path("easy.sdk")});
        QCOMPARE(form->windowTitle(), QStringLiteral("Sudoku-Glomper:easy.sdk"));
        QCOMPARE(message(), QStringLiteral("welcome at the Sudoku-Glomper:"));
        QCOMPARE(fieldAt(2, 3).digit, 5);
        QCOMPARE(fieldAt(2, 1).options, TOptions(allOptions & ~digitSet(5) & ~digitSet(8)));
        QVERIFY(countColour(boardPicture(*form), form->boardWidget->fieldRect(fieldNr(2, 3)),
                            maroon) > 0);
    }

    // An empty argument counts as no game at all: the title ends at the colon and no error box
    // appears.
    void startWithAnEmptyArgument()
    {
        form = openWindow({QStringLiteral("sudoku-glomper"), QString()});
        QCOMPARE(form->windowTitle(), QStringLiteral("Sudoku-Glomper:"));
        QVERIFY(boardEmpty());
        QVERIFY(!form->findChild<QMessageBox *>());
    }

    // A game that cannot be loaded is reported in a message box once the window is open;
    // the window keeps what its creation had done so far.
    void startWithAGameThatCannotBeLoaded_data()
    {
        // Each row names a file in the test folder and a piece of text that the report must
        // contain. Nothing ever creates missing.sdk; the 100 bytes are the length of short.sdk.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QStringLiteral("missing.sdk") << QStringLiteral("No such file");
        QTest::newRow("short") << QStringLiteral("short.sdk") << QStringLiteral("100 bytes");
    }

    void startWithAGameThatCannotBeLoaded()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        form->session.game.name.clear();
        form = openWindow({QStringLiteral("sudoku-glomper"), folder.filePath(file)});
        QMessageBox *report = nullptr;
        // The box comes up only once events are processed, so the condition is tried again until
        // it holds or times out. The assignment inside it leaves the box that was found in report.
        QTRY_VERIFY((report = form->findChild<QMessageBox *>(QStringLiteral("startupError"))) &&
                    report->isVisible());
        QVERIFY(report->text().contains(folder.filePath(file)));
        QVERIFY(report->text().contains(reason));
        // Compared exactly, spelling included: this differs from the "Sudoku-Glomper:" title that
        // a start with an empty argument gives.
        QCOMPARE(form->windowTitle(), QStringLiteral("Soduko glomper"));
        QCOMPARE(message(), QStringLiteral("welcome at the Sudoku-Glomper:"));
        QVERIFY(boardEmpty());
        QCOMPARE(form->session.game.name, QString());
        QVERIFY(form->isVisible());
        report->accept();
        // Accepting closes the box, but its removal may need another turn of the event loop, hence
        // the repeated check.
        QTRY_VERIFY(!form->findChild<QMessageBox *>());
    }
};

QTEST_MAIN(FilesTest)
#include "files_test.moc"
