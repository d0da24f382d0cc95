// Undo and redo in a real window, by the keys a person presses: every change to the board is
// one step that goes back and comes again exactly, and nothing else is a step.
#include "window_support.h"

#include "analysis/analysis.h"
#include "board/board.h"
#include "form/history.h"
#include "game_file.h"
#include "widgets/PaintSurface.h"
#include "widgets/SpeedButton.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>
#include <system_error>
#include <thread>

namespace {

// A puzzle of no more than ten givens: far more solutions than any test asks for.
const char *const openPuzzle =
    "1.......2.3.......4.5.......6.......7.......8.......9........1........2........3.";

constexpr int offsetX[10] = {0, 8, 24, 40, 8, 24, 40, 8, 24, 40};
constexpr int offsetY[10] = {0, 5, 5, 5, 22, 22, 22, 40, 40, 40};

// Middle of option d's hot zone in a field, in board pixels.
QPoint optionCentre(int field, int d)
{
    const int column = (field - 1) % 9, row = (field - 1) / 9;
    return {column * 65 + 2 + offsetX[d] + 5, row * 65 + 2 + offsetY[d] + 8};
}

// Puts a puzzle on the board as its original digits, outside the history.
void setPuzzle(TForm1 &form, const char *puzzle)
{
    placePuzzle(form, puzzle);
    form.boardWidget->drawAllFields();
}

// The first empty field, from `from` on.
unsigned emptyField(unsigned from = 1)
{
    for (unsigned field = from; field <= 81; ++field)
        if (fieldOf(field).digit == 0)
            return field;
    return 0;
}

// The lowest option of a field.
unsigned lowestOption(unsigned field)
{
    for (unsigned d = 1; d <= 9; ++d)
        if (fieldOf(field).options & digitSet(d))
            return d;
    return 0;
}

bool sameState(const TBoardState &a, const TBoardState &b)
{
    return a.fields == b.fields && a.cursorField == b.cursorField && a.solveState == b.solveState &&
           a.solutionCount == b.solutionCount;
}

// Answers the window's file dialog with the path once it is up.
void answerDialog(TForm1 &form, const char *name, const QString &path)
{
    auto *timer = new QTimer(&form);
    QObject::connect(timer, &QTimer::timeout, timer, [&form, name, path, timer] {
        auto *dialog = form.findChild<QFileDialog *>(QString::fromLatin1(name));
        if (!dialog || !dialog->isVisible() || !dialog->isActiveWindow())
            return;
        timer->stop();
        timer->deleteLater();
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        edit->setFocus();
        edit->setText(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    timer->start(10);
}

} // namespace

class HistoryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;
    QTemporaryDir folder;

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form.get(), Qt::Key(key), modifiers);
    }
    void undo() { key(Qt::Key_Z, Qt::ControlModifier); }
    void redo() { key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    void redoByY() { key(Qt::Key_Y, Qt::ControlModifier); }
    void typeDigit(unsigned d) { QTest::keyClicks(form.get(), QString::number(d)); }
    void press(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // The message line, the title and the game's name.
    using Texts = std::array<QString, 3>;
    Texts texts() const { return {message(), form->windowTitle(), form->session.game.name}; }
    void chooseMode(SpeedButton *button) { press(button); }
    void setShow(bool ticked)
    {
        if (form->showOptionsBox->isChecked() != ticked)
            press(form->showOptionsBox);
    }
    void clickOption(int field, int d, Qt::MouseButton button)
    {
        const QPoint point = optionCentre(field, d);
        if (QCursor::pos() == form->boardWidget->mapToGlobal(point))
            QTest::mouseMove(form.get(), QPoint(700, 700));
        QTest::mouseMove(form->boardWidget, point);
        QTest::mouseClick(form->boardWidget, button, {}, point);
    }
    QString message() const { return form->messageLine->text(); }
    QString path(const char *name) const { return folder.filePath(QString::fromLatin1(name)); }

    // A puzzle part-played: the player's lowest option in the first empty field, an option
    // removed by hand further on, and the solver's digit in the next empty field.
    void playedGame()
    {
        setPuzzle(*form, easyPuzzle);
        const unsigned played = emptyField();
        fieldOf(played) = {orUser, std::uint8_t(lowestOption(played)), 0};
        recalcOptions();
        const unsigned trimmed = emptyField(40);
        fieldOf(trimmed).options &= TOptions(~digitSet(lowestOption(trimmed)));
        fieldOf(emptyField()).digit = 9;
        form->boardWidget->drawAllFields();
    }

    // Presses space at every pause of the analysis, as a person going on would; once, at
    // the first pause, it tries to undo first.
    void runWholeAnalysis(QString &refusal, bool &boardKeptAtPause)
    {
        press(form->goButton);
        bool triedUndo = false;
        for (int pause = 0; form->analyseCommands.analysisPaused() && pause < 100000; ++pause) {
            if (!triedUndo) {
                triedUndo = true;
                const auto before = board;
                undo();
                refusal = message();
                boardKeptAtPause = board == before;
            }
            key(Qt::Key_Space);
        }
    }

private slots:
    void initTestCase() { QVERIFY(folder.isValid()); }
    void init()
    {
        form = openWindow();
    }
    void cleanup() { form.reset(); }

    void everyChangeGoesBackAndComesAgain();
    void stepsThatChangeNothingAreNotRecorded();
    void aNewChangeDropsWhatCouldBeRedone();
    void undoAfterSolveGoesOnWithTheRightSolution_data();
    void undoAfterSolveGoesOnWithTheRightSolution();
    void refusedWhileTheAnalysisWaits();
    void anUndoQueuedBehindGoWaitsItsTurn();
    void historyIsBounded();
    void inPlayAStepSaysWhetherTheBoardIsFull();
    void undoInAnalyseLeavesTheCursorOff();
};

void HistoryTest::everyChangeGoesBackAndComesAgain()
{
    QByteArray game(162, '\0');
    game[0] = 3; // an original 3 in field 1, a player's 7 in field 81
    game[1] = 1;
    game[160] = 7;
    QVERIFY(writeBytes(path("game.sdk"), game));
    QVERIFY(writeBytes(path("puzzle.txt"), QByteArray(openPuzzle) + "\n"));

    // Each case starts from a new window in its mode, then from its setup or else from a
    // part-played game.
    struct Case {
        const char *name;
        SpeedButton *TForm1::*mode; // null: no mode
        std::function<void()> change;
        std::function<void()> setup = {};
    };
    const Case cases[] = {
        {"digit typed", &TForm1::playButton,
         [&] { typeDigit(lowestOption(form->session.cursorField)); },
         [&] {
             playedGame();
             form->boardWidget->moveCursor(std::uint8_t(emptyField()));
         }},
        {"digit clicked", &TForm1::newButton,
         [&] {
             setShow(true);
             const unsigned field = emptyField();
             clickOption(int(field), int(lowestOption(field)), Qt::LeftButton);
         }},
        {"option removed", &TForm1::playButton,
         [&] {
             setShow(true);
             unsigned field = emptyField(20);
             while (optionCount(fieldOf(field).options) < 2)
                 field = emptyField(field + 1);
             clickOption(int(field), int(lowestOption(field)), Qt::RightButton);
         }},
        {"option added back", &TForm1::playButton,
         [&] {
             for (unsigned d = 1; d <= 9; ++d)
                 if (!(fieldOf(form->session.cursorField).options & digitSet(d)))
                     return typeDigit(d);
         },
         [&] {
             playedGame();
             setShow(true);
             // playedGame took an option here
             form->boardWidget->moveCursor(std::uint8_t(emptyField(40)));
         }},
        {"Delete", &TForm1::playButton, [&] { key(Qt::Key_Delete); },
         [&] {
             playedGame();
             for (unsigned field = 1; field <= 81; ++field)
                 if (fieldOf(field).origin == orUser)
                     form->boardWidget->moveCursor(std::uint8_t(field));
         }},
        {"clear", &TForm1::playButton, [&] { press(form->clearButton); }},
        {"original", nullptr, [&] { press(form->originalButton); }},
        {"org. user", nullptr, [&] { press(form->originalAndUserButton); }},
        {"recalculate", nullptr, [&] { press(form->recalculateButton); }},
        {"open", nullptr,
         [&] {
             answerDialog(*form, "OpenDialog1", path("game.sdk"));
             key(Qt::Key_O, Qt::ControlModifier);
         }},
        {"paste", &TForm1::playButton,
         [&] {
             QGuiApplication::clipboard()->setText(openPuzzle);
             key(Qt::Key_V, Qt::ControlModifier);
         }},
        {"drop", nullptr,
         [&] { QVERIFY(dragAndDrop(*form, *draggedFiles({path("puzzle.txt")}))); }},
        {"first solve", &TForm1::analyseButton, [&] { press(form->solveButton); },
         [&] { setPuzzle(*form, openPuzzle); }},
        {"next solve", &TForm1::analyseButton,
         [&] {
             press(form->solveButton);
             QCOMPARE(message(), QStringLiteral("solution  2"));
         },
         [&] {
             setPuzzle(*form, openPuzzle);
             press(form->solveButton);
         }},
        {"analysis", &TForm1::analyseButton,
         [&] {
             setShow(true);
             QString refusal;
             bool kept = false;
             runWholeAnalysis(refusal, kept);
             QCOMPARE(message(), QStringLiteral("analyses ended"));
             QCOMPARE(refusal, QStringLiteral("analyse in progress, press STOP"));
             QVERIFY(kept);
             QVERIFY(boardSolved()); // the analysis works on the options
         },
         [&] { setPuzzle(*form, easyPuzzle); }},
    };
    for (const Case &c : cases) {
        form = openWindow();
        if (c.mode)
            chooseMode((*form).*c.mode);
        if (c.setup)
            c.setup();
        else
            playedGame();
        const TBoardState before = form->history.stateNow();
        const Texts textsBefore = texts();
        c.change();
        const TBoardState after = form->history.stateNow();
        const Texts textsAfter = texts();
        const TGameMode mode = form->session.mode;
        QVERIFY2(boardChanged(before, after), c.name);

        // The title, the game's name and, but in play, the message line go back and come
        // again with the board.
        const auto expectedTexts = [&](Texts expected) {
            if (mode == gmPlay)
                expected[0] = QStringLiteral("next move...");
            return expected;
        };
        undo();
        QVERIFY2(sameState(form->history.stateNow(), before), c.name);
        const QImage shown = boardPicture(*form);
        form->boardWidget->drawAllFields();
        QVERIFY2(shown == boardPicture(*form), c.name); // redrawn from the board put back
        QVERIFY2(form->session.mode == mode, c.name);
        QVERIFY2(texts() == expectedTexts(textsBefore), c.name);
        redo();
        QVERIFY2(sameState(form->history.stateNow(), after), c.name);
        QVERIFY2(texts() == expectedTexts(textsAfter), c.name);
        undo();
        redoByY();
        QVERIFY2(sameState(form->history.stateNow(), after), c.name);
        QVERIFY2(form->session.mode == mode, c.name);
        QVERIFY2(texts() == expectedTexts(textsAfter), c.name);
    }
}

// Keys and commands that leave the board as it is add no step: the one undo after them
// takes back the digit typed before them.
void HistoryTest::stepsThatChangeNothingAreNotRecorded()
{
    chooseMode(form->newButton);
    const TBoardState empty = form->history.stateNow();
    typeDigit(5);
    const TBoardState typed = form->history.stateNow();
    key(Qt::Key_Down);
    key(Qt::Key_Right);
    key(Qt::Key_Delete);  // on an empty field
    press(form->originalAndUserButton); // no solver's digits
    press(form->originalButton);        // no digits but originals
    chooseMode(form->playButton);
    typeDigit(5); // 5 is no option of this field any more, and "show" is not ticked
    QCOMPARE(board, typed.fields);
    undo();
    QCOMPARE(board, empty.fields);
    QCOMPARE(form->session.cursorField, std::uint8_t(1));
    QCOMPARE(message(), QStringLiteral("next move..."));
    undo(); // nothing more to undo
    QCOMPARE(board, empty.fields);
}

void HistoryTest::aNewChangeDropsWhatCouldBeRedone()
{
    chooseMode(form->newButton);
    typeDigit(1);
    typeDigit(2);
    undo();
    const TBoardState afterUndo = form->history.stateNow();
    typeDigit(3);
    const TBoardState typed = form->history.stateNow();
    redo();
    QVERIFY(sameState(form->history.stateNow(), typed));
    undo();
    QVERIFY(sameState(form->history.stateNow(), afterUndo));
    QCOMPARE(fieldOf(1).digit, std::uint8_t(1));
}

// The solver goes on from the digits it left on the board; an undone press puts them back, and
// the next press shows the solution that followed them.
// Also when no thread can be had and the press searches on the window's thread: its step
// still takes the board from before the search.
void HistoryTest::undoAfterSolveGoesOnWithTheRightSolution_data()
{
    QTest::addColumn<bool>("threadRefused");
    QTest::newRow("on the worker") << false;
    QTest::newRow("no thread to be had") << true;
}

void HistoryTest::undoAfterSolveGoesOnWithTheRightSolution()
{
    QFETCH(bool, threadRefused);
    if (threadRefused)
        form->analyseCommands.solveWorker.startThread = [](std::function<void()>) -> std::thread {
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        };
    setPuzzle(*form, openPuzzle);
    chooseMode(form->analyseButton);
    std::vector<std::array<TField, 81>> solutions;
    for (int press = 1; press <= 4; ++press) {
        this->press(form->solveButton);
        QCOMPARE(message(), QStringLiteral("solution  %1").arg(press));
        solutions.push_back(board);
    }
    undo();
    undo();
    QCOMPARE(board, solutions[1]);
    QCOMPARE(form->session.solutionCount, std::uint16_t(2));
    press(form->solveButton);
    QCOMPARE(board, solutions[2]);
    QCOMPARE(message(), QStringLiteral("solution  3"));
    for (int i = 0; i < 3; ++i)
        undo();
    QCOMPARE(form->session.solveState, ssStart);
    press(form->solveButton);
    QCOMPARE(board, solutions[0]);
    QCOMPARE(message(), QStringLiteral("solution  1"));
    redo(); // the press dropped what could be redone
    QCOMPARE(board, solutions[0]);

    // A puzzle of one solution, where the solver remembers that there is no other.
    setPuzzle(*form, easyPuzzle);
    press(form->solveButton);
    const auto solved = board;
    press(form->solveButton);
    QCOMPARE(message(), QStringLiteral("no solution"));
    undo();
    QCOMPARE(board, solved);
    QCOMPARE(form->session.solveState, ssSolutionShown);
    press(form->solveButton);
    QCOMPARE(message(), QStringLiteral("no solution"));
    undo();
    undo();
    press(form->solveButton);
    QCOMPARE(message(), QStringLiteral("solution  1"));
    QCOMPARE(board, solved);
}

void HistoryTest::refusedWhileTheAnalysisWaits()
{
    chooseMode(form->newButton);
    typeDigit(4);
    undo();
    pauseAnAnalysis(*form);
    const TBoardState before = form->history.stateNow();
    const std::pair<int, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_Y, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}};
    for (const auto &[keyCode, modifiers] : keys) {
        form->messageLine->clear();
        key(keyCode, modifiers);
        QCOMPARE(message(), QStringLiteral("analyse in progress, press STOP"));
        QVERIFY(sameState(form->history.stateNow(), before));
    }
    // Stopped, the analysis is one step: its undo gives back the board of its GO.
    press(form->stopButton);
    QVERIFY(!sameState(form->history.stateNow(), before));
    undo();
    QVERIFY(sameState(form->history.stateNow(), before));
}

// GO and an undo that reach the window in one batch are taken in their order: while GO
// leaves the analysis paused, the undo is refused; after the GO that ends it, the undo takes
// the whole analysis back.
void HistoryTest::anUndoQueuedBehindGoWaitsItsTurn()
{
    pauseAnAnalysis(*form);
    const TBoardState beforeAnalysis = form->history.stateNow(); // a find changes no field
    int batches = 0;
    while (form->analyseCommands.analysisPaused()) {
        QVERIFY(++batches < 1000);
        const QPoint middle = form->goButton->rect().center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                form->goButton, new QMouseEvent(type, middle, form->goButton->mapToGlobal(middle),
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(form.get(),
                                        new QKeyEvent(type, Qt::Key_Z, Qt::ControlModifier));
        form->messageLine->clear();
        QCoreApplication::processEvents();
        if (form->analyseCommands.analysisPaused())
            QCOMPARE(message(), QStringLiteral("analyse in progress, press STOP"));
    }
    QVERIFY(batches > 1);
    QVERIFY(sameState(form->history.stateNow(), beforeAnalysis));
}

// Steps beyond the bound are forgotten, oldest first. Digit and Delete in turn: after more
// steps than the bound, undoing all that can be undone stops at the digit of the first step.
void HistoryTest::historyIsBounded()
{
    chooseMode(form->newButton);
    for (int step = 1; step <= historyLimit + 1; ++step) {
        if (step % 2) {
            typeDigit(6);
            key(Qt::Key_Left);
        } else {
            key(Qt::Key_Delete);
        }
    }
    QCOMPARE(fieldOf(1).digit, std::uint8_t(6));
    for (int i = 0; i < historyLimit + 10; ++i)
        undo();
    QCOMPARE(fieldOf(1).digit, std::uint8_t(6));
    QCOMPARE(fieldOf(1).origin, orOriginal);
    undo();
    key(Qt::Key_Delete); // a change after all those undos is still recorded
    undo();
    QCOMPARE(fieldOf(1).digit, std::uint8_t(6));
}

void HistoryTest::inPlayAStepSaysWhetherTheBoardIsFull()
{
    // The solution of easyPuzzle with its last field left open.
    QGuiApplication::clipboard()->setText(
        "15872346936795482129481637561923854748569713273214598697638125484157269352346971.");
    chooseMode(form->playButton);
    key(Qt::Key_V, Qt::ControlModifier);
    form->boardWidget->moveCursor(81);
    typeDigit(8);
    QCOMPARE(message(), QStringLiteral("game solved"));
    undo();
    QCOMPARE(message(), QStringLiteral("next move..."));
    redo();
    QCOMPARE(message(), QStringLiteral("game solved"));
    chooseMode(form->newButton); // a message of another mode is not brought back
    undo();
    QCOMPARE(message(), QStringLiteral("enter new game"));
    QCOMPARE(fieldOf(81).digit, std::uint8_t(0));
}

// Mode "analyse" never shows the cursor, also when a step brings back a board that had it.
void HistoryTest::undoInAnalyseLeavesTheCursorOff()
{
    chooseMode(form->newButton);
    typeDigit(4);
    QVERIFY(form->session.cursorField != 0);
    chooseMode(form->analyseButton);
    for (const bool undoing : {true, false}) {
        undoing ? undo() : redo();
        QCOMPARE(fieldOf(1).digit, std::uint8_t(undoing ? 0 : 4));
        QCOMPARE(form->session.cursorField, std::uint8_t(0));
        QCOMPARE(countColour(boardPicture(*form), form->boardWidget->rect(), 0xFFA000), 0);
    }
}

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
