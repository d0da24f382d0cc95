// The step-by-step analysis through the real window: GO pressed from a timer at every
// pause, as a person would press it.
#include "analysis/analysis.h"
#include "board/board.h"
#include "pause_watcher.h"
#include "widgets/PaintSurface.h"
#include "widgets/SpeedButton.h"
#include "window_support.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Line number `line` (from 0) of a file of the tests' puzzle folder.
std::string lineOf(const char *file, int line)
{
    // PUZZLE_DIR is a macro set when the tests are built, so the files are found whatever folder
    // the test is started from.
    std::ifstream in(std::filesystem::path(PUZZLE_DIR) / file);
    // A missing file ends the whole test program here, so it can't pass for an empty puzzle
    // further on.
    if (!in)
        qFatal("cannot read puzzle file %s", file);
    std::string text;
    for (int i = 0; i <= line; ++i)
        std::getline(in, text);
    // Only the 81 cells are kept; a carriage return or other text behind them is dropped.
    return text.substr(0, 81);
}

// Puts a puzzle on the board as original digits and shows it.
void loadPuzzle(TForm1 &form, const std::string &puzzle)
{
    placePuzzle(form, puzzle);
    form.boardWidget->drawAllFields();
}

} // namespace

// Each test opens its own window and sets the session's mode directly. Those that step through an
// analysis give a PauseWatcher an act, which it calls at each pause to press GO or STOP; the
// checks follow once run() has returned.
class AnalysisWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, so mode, cursor and check boxes start afresh
    // and no test depends on the one before.
    void init()
    {
        form = openWindow();
    }
    // Runs after a failed test too, so the old window is gone before the next one opens.
    void cleanup() { form.reset(); }

    void goOutsideModeAnalyseOnlySaysSo()
    {
        for (TGameMode mode : {gmNone, gmNew, gmPlay}) {
            // The mode is set without its button, so the message read below can only come from GO.
            form->session.mode = mode;
            QTest::mouseClick(form->goButton, Qt::LeftButton);
            QCOMPARE(form->messageLine->text(), QString("analyse not selected"));
            QVERIFY(!form->showOptionsBox->isChecked());
            QVERIFY(!form->analyseCommands.analysisPaused());
        }
    }

    // GO with "show" unticked is spent on ticking it. The picture has to change while the options
    // behind it stay as they were, which is why both are recorded before the press.
    void firstGoTicksShowOnly()
    {
        form->session.mode = gmAnalyse;
        loadPuzzle(*form, lineOf("sudoku_exchange_easy_500.txt", 0));
        const QImage before = boardPicture(*form);
        std::vector<TOptions> options;
        for (const TField &f : board)
            options.push_back(f.options);
        QTest::mouseClick(form->goButton, Qt::LeftButton);
        QVERIFY(form->showOptionsBox->isChecked());
        QCOMPARE(form->messageLine->text(), QString("press GO to continue"));
        QVERIFY2(boardPicture(*form) != before, "the options are shown");
        for (std::size_t i = 0; i < board.size(); ++i)
            QCOMPARE(board[i].options, options[i]);
        // The press started no analysis; that takes another GO.
        QVERIFY(!form->analyseCommands.analysisPaused());
    }

    void wholeAnalysisOfAPuzzle()
    {
        const std::string solution = lineOf("sudoku_exchange_easy_500.solutions.txt", 0);
        loadPuzzle(*form, lineOf("sudoku_exchange_easy_500.txt", 0));
        form->session.mode = gmAnalyse;
        // With the box unticked the first GO would only tick it and no step would come.
        form->showOptionsBox->setChecked(true);
        // The cursor gets a place of its own, so that the 0 expected at the end shows that the
        // analysis took it away.
        form->boardWidget->moveCursor(12);
        PauseWatcher watcher(*form);
        // The lambda gathers its finding here instead of using QVERIFY. A failing QVERIFY returns
        // from the function it stands in, which would be the lambda, and the GO below it would
        // never be pressed.
        bool disabledAtPauses = true;
        watcher.act = [&](int) {
            disabledAtPauses = disabledAtPauses && !form->newButton->isEnabled() &&
                               !form->playButton->isEnabled() && form->analyseButton->isEnabled();
            QTest::mouseClick(form->goButton, Qt::LeftButton);
        };

        watcher.run();

        // A find takes two pauses: its own message, then the request to go on. For "only field for
        // option" the positions listed are the others of the row: row 1 lists all but 3, so the
        // find is in position 3. For "single option in field" the field itself is listed, as in
        // row 7, position 5.
        const QStringList first{"row 1:  Check Fields[1,2,4,5,6,7,8,9] (only field for option)",
                                "press GO or <space> to continue",
                                "row 5:  Check Fields[1,2,3,4,5,6,7,9] (only field for option)",
                                "press GO or <space> to continue",
                                "row 5:  Check Fields[2,3,4,5,6,7,8,9] (only field for option)",
                                "press GO or <space> to continue",
                                "row 7:  Check Fields[1,2,3,5,6,7,8,9] (only field for option)",
                                "press GO or <space> to continue",
                                "row 7:  Check Fields[5] (single option in field)",
                                "press GO or <space> to continue",
                                "row 7:  Check Fields[6] (single option in field)"};
        // Only the first eleven messages are compared word for word; the rest of the way is
        // checked by its result below.
        QCOMPARE(watcher.messages.mid(0, first.size()), first);
        // "game solved" is the text of the last pause; "analyses ended" replaces it once that
        // pause is answered.
        QCOMPARE(watcher.messages.back(), QString("game solved"));
        QCOMPARE(form->messageLine->text(), QString("analyses ended"));
        QVERIFY(!form->analyseCommands.analysisPaused());
        QVERIFY(disabledAtPauses);
        QVERIFY(form->newButton->isEnabled() && form->playButton->isEnabled());
        QCOMPARE(form->session.cursorField, std::uint8_t(0));
        // The result is read from the options: each field must be left with just its digit of the
        // solution. Field 1 is compared with solution[0], and a '7' there becomes the set holding
        // only 7.
        for (unsigned field = 1; field <= 81; ++field)
            QCOMPARE(fieldOf(field).options, digitSet(unsigned(solution[field - 1] - '0')));
    }

    // The window shows the steps as the analysis hands them out: at every pause the step's
    // message, and the board before the step is applied at its first pause and after it at
    // its second; sets, triples and trials among them.
    void everyPauseShowsTheStepsOfTheAnalysis()
    {
        loadPuzzle(*form, lineOf("sudoku_exchange_diabolical_500.txt", 0));
        // The expected steps are worked out on a copy, so the window later starts from the same
        // unsolved board.
        TBoard fields = board;
        const auto analyser = std::make_unique<TAnalyser>();
        TAnalysis analysis(*analyser, fields);
        QStringList messages;
        std::vector<TBoard> boards;
        // next() returns null when there are no more steps. The board is copied before
        // applyShown() and, for a step with a second part, again after it; swapping the two would
        // record the later board twice. A step without a second part adds one message and one
        // board.
        while (const TAnalysisStep *step = analysis.next()) {
            messages << QString::fromStdString(step->message);
            boards.push_back(fields);
            if (step->hasAfter()) {
                analysis.applyShown();
                messages << QString::fromStdString(step->afterMessage);
                boards.push_back(fields);
            }
        }
        // These two make sure that the chosen puzzle really leads to triples and failed trials.
        // With an easier puzzle the comparison below could pass without touching them.
        QVERIFY(!messages.filter("triple[").isEmpty());
        QVERIFY(!messages.filter("zero option field").isEmpty());

        form->session.mode = gmAnalyse;
        form->showOptionsBox->setChecked(true);
        PauseWatcher watcher(*form);
        std::vector<TBoard> shown;
        watcher.act = [&](int) {
            // The board is copied before the click, because GO lets the analysis go on and change
            // it.
            shown.push_back(board);
            QTest::mouseClick(form->goButton, Qt::LeftButton);
        };
        watcher.run();
        // Comparing whole lists checks the number and order of the pauses as well as their texts.
        QCOMPARE(watcher.messages, messages);
        QVERIFY(shown == boards);
        QCOMPARE(form->messageLine->text(), QString("analyses ended"));
    }

    void showingAFindDrawsItOnTheBoard()
    {
        loadPuzzle(*form, lineOf("sudoku_exchange_easy_500.txt", 0));
        form->session.mode = gmAnalyse;
        form->showOptionsBox->setChecked(true);
        form->boardWidget->paintBoard();
        PauseWatcher watcher(*form);
        // -1 stands for a pause that never came. It fails both checks below, whereas a 0 would
        // pass the second one.
        int greenAtFirst = -1, greenAtSecond = -1;
        // Row 1, position 3 (field 3): its hidden single gets a green mark.
        const QRect field3 = form->boardWidget->fieldRect(3);
        // Pauses count from 1: the first shows the find with its mark, the second the board with
        // the find applied.
        watcher.act = [&](int pause) {
            const int green = countColour(boardPicture(*form), field3, 0x00D000);
            (pause == 1 ? greenAtFirst : greenAtSecond) = green;
            // GO at the first pause leads to the second, where STOP ends the analysis.
            QTest::mouseClick(pause == 2 ? form->stopButton : form->goButton, Qt::LeftButton);
        };
        watcher.run();
        QVERIFY(greenAtFirst > 0);
        QCOMPARE(greenAtSecond, 0);
        // After the stop no pause waits any more: "analyses ended" follows at once.
        QCOMPARE(watcher.messages.size(), 2);
        QCOMPARE(form->messageLine->text(), QString("analyses ended"));
        QVERIFY(!form->analyseCommands.analysisPaused());
        // Stopping takes nothing back: the find applied before the second pause has left field 3
        // with 8 as its only option.
        QCOMPARE(fieldOf(3).options, digitSet(8));
    }

    // A GO after a stop starts a new analysis on the board the stop left, as one more step
    // of the history.
    void goAfterAStopStartsAnew()
    {
        loadPuzzle(*form, lineOf("sudoku_exchange_easy_500.txt", 0));
        form->session.mode = gmAnalyse;
        form->showOptionsBox->setChecked(true);
        PauseWatcher watcher(*form);
        // Each run is stopped at its first pause, so it adds one message to the list.
        watcher.act = [&](int) { QTest::mouseClick(form->stopButton, Qt::LeftButton); };
        watcher.run();
        // The second run begins with row 5 and not with row 1 again, so the find at which the
        // first run was stopped is already applied to the board.
        watcher.run();
        const QStringList expected{"row 1:  Check Fields[1,2,4,5,6,7,8,9] (only field for option)",
                                   "row 5:  Check Fields[1,2,3,4,5,6,7,9] (only field for option)"};
        QCOMPARE(watcher.messages, expected);
        QCOMPARE(form->messageLine->text(), QString("analyses ended"));
        QVERIFY(!form->analyseCommands.analysisPaused());
    }

private:
    std::unique_ptr<TForm1> form;
};

// The class with Q_OBJECT is defined in this source file, so the code that moc makes for it has to
// be included here, behind the class.
QTEST_MAIN(AnalysisWindowTest)
#include "analysis_test.moc"
