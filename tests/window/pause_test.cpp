// The pauses of the analysis in the real window: what every control and key does at the pause
// that explains a find and at the pause after it is applied.
#include "widgets/ClickableImage.h"
#include "widgets/SpeedButton.h"
#include "window_support.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>

namespace {

// The list leaves out the field that the find is about: row 1 names 1, 2 and 4 to 9 and so lacks
// field 3, whose options must be down to the 8 once the find is applied.
const QString firstFind = "row 1:  Check Fields[1,2,4,5,6,7,8,9] (only field for option)";
const QString secondFind = "row 5:  Check Fields[1,2,3,4,5,6,7,9] (only field for option)";
const QString pressGoOrSpace = "press GO or <space> to continue";
const QString busy = "analyse in progress, press STOP";

// What an action at a pause leads to.
enum class Outcome {
    goesOn,  // the next pause: the find applied, or the next find shown
    ends,    // the analysis ends at once, the step in hand applied: "analyses ended"
    refused, // "analyse in progress, press STOP"; nothing else changes
    ignored, // nothing changes, the message neither
    redraws, // "show": the board is drawn anew without the find's marks; the pause goes on
};

using Action = std::function<void(TForm1 &)>;

// Sends a mouse event instead of calling a slot, so a disabled button ignores it as it would for a
// player; that is how "new" comes to be ignored.
void click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

// The key goes to the window itself, whichever control has the focus.
void pressKey(TForm1 &form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(&form, Qt::Key(key), modifiers);
}

// A name here is both the row's action and the key into outcomes(), so an action added needs an
// entry there too: at() throws on a missing one. The actions take the window as a parameter
// because each row opens its own while the table is built once.
const std::map<QString, Action> &actions()
{
    static const std::map<QString, Action> table{
        {"GO", [](TForm1 &f) { click(f.goButton); }},
        {"space", [](TForm1 &f) { pressKey(f, Qt::Key_Space); }},
        {"stop", [](TForm1 &f) { click(f.stopButton); }},
        {"close", [](TForm1 &f) { f.close(); }},
        {"show", [](TForm1 &f) { click(f.showOptionsBox); }},
        {"new", [](TForm1 &f) { click(f.newButton); }},
        {"play", [](TForm1 &f) { click(f.playButton); }},
        {"analyse", [](TForm1 &f) { click(f.analyseButton); }},
        {"clear", [](TForm1 &f) { click(f.clearButton); }},
        {"original", [](TForm1 &f) { click(f.originalButton); }},
        {"org. user", [](TForm1 &f) { click(f.originalAndUserButton); }},
        {"recalculate", [](TForm1 &f) { click(f.recalculateButton); }},
        {"solve", [](TForm1 &f) { click(f.solveButton); }},
        {"open", [](TForm1 &f) { click(f.openButton); }},
        {"save", [](TForm1 &f) { click(f.saveButton); }},
        {"help", [](TForm1 &f) { click(f.helpButton); }},
        {"undo", [](TForm1 &f) { pressKey(f, Qt::Key_Z, Qt::ControlModifier); }},
        {"redo", [](TForm1 &f) { pressKey(f, Qt::Key_Y, Qt::ControlModifier); }},
        {"paste", [](TForm1 &f) { pressKey(f, Qt::Key_V, Qt::ControlModifier); }},
        {"digit", [](TForm1 &f) { pressKey(f, Qt::Key_5); }},
        {"arrow", [](TForm1 &f) { pressKey(f, Qt::Key_Right); }},
    };
    return table;
}

// One outcome per action serves both pauses; where the pauses differ, as in the message after GO,
// actionAtAPause() tells them apart by the pause's number.
const std::map<QString, Outcome> &outcomes()
{
    static const std::map<QString, Outcome> table{
        {"GO", Outcome::goesOn},         {"space", Outcome::goesOn},
        {"stop", Outcome::ends},         {"close", Outcome::ends},
        {"show", Outcome::redraws},      {"new", Outcome::ignored}, // disabled
        {"play", Outcome::ignored},      {"analyse", Outcome::refused},
        {"clear", Outcome::refused},     {"original", Outcome::refused},
        {"org. user", Outcome::refused}, {"recalculate", Outcome::refused},
        {"solve", Outcome::refused},     {"open", Outcome::refused},
        {"save", Outcome::refused},      {"help", Outcome::refused},
        {"undo", Outcome::refused},      {"redo", Outcome::refused},
        {"paste", Outcome::refused},     {"digit", Outcome::ignored},
        {"arrow", Outcome::ignored},
    };
    return table;
}

} // namespace

class PauseTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each row. The rows share pages, so what one of them opened must not count
    // against the next. The clipboard gets 81 digits, one for each field, so that "paste" has
    // something to offer when it is refused.
    void init()
    {
        pages.clear();
        QGuiApplication::clipboard()->setText(QString(81, '1'));
    }

    void actionAtAPause_data();
    void actionAtAPause();
    void closingTheWindowEndsThePauseAndTheProgram();

private:
    QList<QUrl> pages;
};

// The 21 actions at two pauses make 42 rows, such as "GO at the find pause" and "GO at the after
// pause".
void PauseTest::actionAtAPause_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("pause");
    for (const auto &[name, action] : actions())
        for (int pause : {1, 2})
            QTest::addRow("%s at the %s pause", qPrintable(name), pause == 1 ? "find" : "after")
                << name << pause;
}

void PauseTest::actionAtAPause()
{
    QFETCH(QString, action);
    QFETCH(int, pause);
    const PageCatcher catcher(pages);
    auto form = openWindow();
    pauseAnAnalysis(*form);
    // GO at the first pause applies the find and halts at the second, which is the way to pause 2.
    if (pause == 2)
        click(form->goButton);
    const QString shown = form->messageLine->text();
    // Makes sure that the row has reached the pause it is meant for before the action is judged.
    QCOMPARE(shown, pause == 1 ? firstFind : pressGoOrSpace);
    const auto boardAtPause = board;
    const QImage pictureAtPause = boardPicture(*form);

    actions().at(action)(*form);

    const QString said = form->messageLine->text();
    switch (outcomes().at(action)) {
    case Outcome::goesOn:
        QVERIFY(form->analyseCommands.analysisPaused());
        QCOMPARE(said, pause == 1 ? pressGoOrSpace : secondFind);
        // Compares two truth values: from pause 1 the board must have changed, from pause 2 it
        // must be the same, since going on from there just shows the next find.
        QCOMPARE(board != boardAtPause, pause == 1); // a find is applied after its pause
        break;
    case Outcome::ends:
        QVERIFY(!form->analyseCommands.analysisPaused());
        QCOMPARE(said, QStringLiteral("analyses ended"));
        // At pause 1 the find is still to be applied, so ending has to do it; at pause 2 GO has
        // done it already. The check therefore holds for both.
        QCOMPARE(fieldOf(3).options, digitSet(8)); // the find in hand applied
        QVERIFY(form->newButton->isEnabled() && form->playButton->isEnabled());
        break;
    case Outcome::refused:
    case Outcome::ignored:
        QVERIFY(form->analyseCommands.analysisPaused());
        // The message is the one thing in which a refused action differs from an ignored one; the
        // checks below hold for both.
        QCOMPARE(said, outcomes().at(action) == Outcome::refused ? busy : shown);
        QCOMPARE(board, boardAtPause);
        QCOMPARE(boardPicture(*form), pictureAtPause);
        QCOMPARE(form->session.mode, gmAnalyse);
        QVERIFY(pages.isEmpty());
        break;
    case Outcome::redraws:
        QVERIFY(form->analyseCommands.analysisPaused());
        QCOMPARE(said, shown);
        QCOMPARE(board, boardAtPause);
        QVERIFY(!form->showOptionsBox->isChecked());
        // The click of the action cleared the box. Ticking it again brings the options back, so
        // that the comparison with the picture at the pause is about the marks and not about
        // missing options.
        click(form->showOptionsBox);
        const QImage redrawn = boardPicture(*form);
        if (pause == 1) // the find's marks are gone
            QVERIFY(redrawn != pictureAtPause);
        // Drawing all fields afresh must change nothing, so what "show" drew was already the plain
        // board.
        form->boardWidget->drawAllFields();
        QCOMPARE(boardPicture(*form), redrawn);
        break;
    }
}

// Closing the window at a pause ends the analysis, and the program's loop ends with status 0.
void PauseTest::closingTheWindowEndsThePauseAndTheProgram()
{
    auto form = openWindow();
    pauseAnAnalysis(*form);
    bool rescued = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Without a watchdog a loop that goes on would hang the test. exit(1) makes exec() return, and
    // rescued records that this was the cause.
    connect(&watchdog, &QTimer::timeout, [&] {
        rescued = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(5000);
    // The close is put off so that it happens inside exec() below, whose end is what the test is
    // about.
    QTimer::singleShot(20, form.get(), &QWidget::close);
    const int status = QCoreApplication::exec();
    watchdog.stop();
    // Checked ahead of the status, because the watchdog sets that to 1 as well and this message
    // names the cause.
    QVERIFY2(!rescued, "closing the window did not end the program");
    QCOMPARE(status, 0);
    QVERIFY(!form->analyseCommands.analysisPaused());
    QVERIFY(!form->isVisible());
}

QTEST_MAIN(PauseTest)
#include "pause_test.moc"
