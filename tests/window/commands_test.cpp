// The mode buttons and the commands on the whole board, in a real window: messages,
// cursor, the group's look, what each command keeps, the guard during a pause, and the
// pages that "help" and the logo open.
#include "window_support.h"

#include "board/board.h"
#include "form/web_pages.h"
#include "widgets/ClickableImage.h"
#include "widgets/SpeedButton.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// What the tests look for by colour: orange is the cursor's frame, maroon a given digit, black an
// entered one, fuchsia the solver's, gray the options.
constexpr QRgb orange = 0xFFA000, black = 0x000000, maroon = 0x800000, fuchsia = 0xFF00FF,
               gray = 0x808080;

// The inside of a field in the board's picture. Fields lie 65 pixels apart, with 2 pixels left out
// on each side: field 11 is column 1, row 1 and gives the square of 61 pixels at (67, 67). The
// numbers must follow the board's drawing.
QRect cell(int field)
{
    const int column = (field - 1) % 9, row = (field - 1) / 9;
    return {column * 65 + 2, row * 65 + 2, 61, 61};
}

// One pixel stands for the whole frame: it lies on the left edge, about halfway down, clear of
// digits and options. For field 1 that is (3, 32).
bool frameShown(TForm1 &form, int field)
{
    return rgbAt(boardPicture(form), cell(field).left() + 1, cell(field).top() + 30) == orange;
}

// Pixels of the colour in a field, as shown.
int pixelsIn(TForm1 &form, int field, QRgb colour)
{
    return countColour(boardPicture(form), cell(field), colour);
}

// Origin, digit and options all count, so a command that changed only the options would be noticed
// as well.
bool sameBoard(const std::array<TField, 81> &a, const std::array<TField, 81> &b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].origin != b[i].origin || a[i].digit != b[i].digit || a[i].options != b[i].options)
            return false;
    return true;
}

} // namespace

// Commands are given by clicks on the real buttons, and their effect is read from three places:
// the session, the global board and the picture of the board. The last shows whether a command
// also redrew what it changed.
class CommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;
    // Must stand before the catcher, which is built on this list and adds the addresses to it;
    // members are built in the order of their declaration.
    QList<QUrl> opened;
    PageCatcher catcher{opened}; // no browser starts

    // Looks a button up by its object name, which isn't its caption: "SpeedButton8" is "new". An
    // unknown name gives null.
    SpeedButton *modeButton(const QString &name) { return form->findChild<SpeedButton *>(name); }
    void press(SpeedButton *button, Qt::MouseButton mouse = Qt::LeftButton)
    {
        QTest::mouseClick(button, mouse);
    }
    QString message() const { return form->messageLine->text(); }
    // The captions of the buttons that look pressed, parted by blanks. No button gives an empty
    // text, and two at once would both appear, so a fault in the group can't hide.
    QString downButtons() const
    {
        QString down;
        for (SpeedButton *b : {form->newButton, form->playButton, form->analyseButton})
            if (b->isChecked())
                down += b->text() + QLatin1Char(' ');
        return down.trimmed();
    }

    // A game with every kind of digit: given 5 at field 1, entered 3 at field 11, the
    // solver's 7 at field 21, and option 4 of field 81 removed by hand.
    void playedAndSolvedGame()
    {
        // The order of these steps makes the mixture. Recomputing the options comes before the 4
        // is removed and the 7 is written, because it would bring the 4 back and take the 7 from
        // the fields around field 21. As it is, field 22 still offers the 7 beside it.
        fieldOf(1) = {orOriginal, 5, 0};
        fieldOf(11) = {orUser, 3, 0};
        recalcOptions();
        fieldOf(81).options &= ~digitSet(4);
        fieldOf(21).digit = 7; // the solver writes digits only
        form->session.solveState = ssSolutionShown;
        form->showOptionsBox->setChecked(true);
        form->boardWidget->drawAllFields();
        form->face.setMessage("solution  1");
    }

private slots:
    // A value set in the shell that starts the tests would send the pages to another place than
    // the tests expect.
    void initTestCase() { qunsetenv("GLOMPER_WEB_BASE"); }

    void init()
    {
        // The list lives as long as the test class, not the window, so addresses from the test
        // before have to go.
        opened.clear();
        form = openWindow();
    }
    void cleanup() { form.reset(); }

    void modeButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Qt::MouseButton>("mouse");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("cursor");
        struct Row {
            const char *button, *caption;
            TGameMode mode;
            const char *message;
            int cursor;
        };
        const Row rows[] = {{"SpeedButton8", "new", gmNew, "enter new game", 1},
                            {"SpeedButton4", "play", gmPlay, "your move...", 0},
                            {"SpeedButton5", "analyse", gmAnalyse, "press GO to analyse game", 0}};
        // Three buttons with three mouse keys give nine rows, since a mode is set by any of these
        // keys.
        for (const Row &r : rows)
            for (Qt::MouseButton mouse : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
                QTest::addRow("%s, mouse %d", r.caption, int(mouse))
                    << r.button << mouse << int(r.mode) << r.message << r.cursor;
    }

    void modeButtons()
    {
        QFETCH(QString, button);
        QFETCH(Qt::MouseButton, mouse);
        QFETCH(int, mode);
        QFETCH(QString, expected);
        QFETCH(int, cursor);
        for (int time = 1; time <= 2; ++time) { // pressing it again sets the mode again
            // Overwritten before each press, so the message of the first press can't count for the
            // second.
            form->face.setMessage("old text");
            press(modeButton(button), mouse);
            QCOMPARE(int(form->session.mode), mode);
            QCOMPARE(message(), expected);
            QCOMPARE(form->session.cursorField, cursor);
            // Cursor 0 means that no field has the cursor, so there is no frame to look for.
            if (cursor != 0)
                QVERIFY(frameShown(*form, cursor));
        }
    }

    void modeChangesAndTheCursor()
    {
        // The cursor through a chain of modes: "play" keeps it at 23, "analyse" takes it away,
        // "play" after that doesn't bring it back, and "new" puts it on field 1 because there is
        // none.
        press(form->newButton);
        form->boardWidget->moveCursor(23);
        press(form->playButton);
        QCOMPARE(form->session.cursorField, 23);
        QVERIFY(frameShown(*form, 23));
        press(form->analyseButton);
        QCOMPARE(form->session.cursorField, 0);
        QVERIFY(!frameShown(*form, 23));
        press(form->playButton, Qt::RightButton);
        QCOMPARE(form->session.mode, gmPlay);
        QCOMPARE(form->session.cursorField, 0);
        // Back to a mode without a cursor, now by the right key, so that "new" has to place one.
        press(form->analyseButton, Qt::RightButton);
        press(form->newButton);
        QCOMPARE(form->session.cursorField, 1);
    }

    // Mode and look are two things: each press sets the mode, but only the left key changes which
    // button looks pressed. They can part, as when the middle key on "new" sets gmNew while
    // "analyse" stays down.
    void groupLook()
    {
        struct Step {
            SpeedButton *button;
            Qt::MouseButton mouse;
            TGameMode mode;
            const char *down;
        };
        QCOMPARE(downButtons(), QString());
        const Step steps[] = {
            {form->newButton, Qt::LeftButton, gmNew, "new"},
            {form->playButton, Qt::LeftButton, gmPlay, "play"},
            {form->playButton, Qt::LeftButton, gmPlay, ""}, // the down button comes up
            {form->analyseButton, Qt::RightButton, gmAnalyse, ""},
            {form->analyseButton, Qt::LeftButton, gmAnalyse, "analyse"},
            {form->newButton, Qt::MiddleButton, gmNew, "analyse"},
            {form->analyseButton, Qt::RightButton, gmAnalyse, "analyse"},
            {form->newButton, Qt::LeftButton, gmNew, "new"},
        };
        // Each step starts from the look the one before it left, so the steps can't be reordered
        // or run alone.
        for (const Step &step : steps) {
            press(step.button, step.mouse);
            QCOMPARE(form->session.mode, step.mode);
            QCOMPARE(downButtons(), QString::fromUtf8(step.down));
        }
    }

    void boardCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("given");
        QTest::addColumn<bool>("entered");
        QTest::addColumn<bool>("solvers");
        QTest::addColumn<QString>("options"); // all, recomputed or untouched
        QTest::addColumn<bool>("resetsSolve");
        // The first three values tell whether the given 5, the entered 3 and the solver's 7
        // survive the command. The last tells whether the search for solutions starts again.
        QTest::newRow("clear") << "clearBtn" << false << false << false << "all" << true;
        QTest::newRow("original") << "orgBtn" << true << false << false << "recomputed" << true;
        QTest::newRow("org. user") << "userBtn" << true << true << false << "untouched" << true;
        QTest::newRow("recalculate")
            << "recalcbutton" << true << true << true << "recomputed" << false;
    }

    void boardCommands()
    {
        QFETCH(QString, command);
        QFETCH(bool, given);
        QFETCH(bool, entered);
        QFETCH(bool, solvers);
        QFETCH(QString, options);
        QFETCH(bool, resetsSolve);
        playedAndSolvedGame();
        // Taken before the click, as what "untouched" is measured against. Field 2 shares a block
        // with the 5 and the 3, field 22 a row with the 7.
        const TOptions field2Before = fieldOf(2).options;   // without 3 and 5
        const TOptions field22Before = fieldOf(22).options; // with the solver's 7
        QTest::mouseClick(form->findChild<SpeedButton *>(command), Qt::LeftButton);

        QCOMPARE(fieldOf(1).digit, given ? 5 : 0);
        QCOMPARE(fieldOf(11).digit, entered ? 3 : 0);
        QCOMPARE(fieldOf(21).digit, solvers ? 7 : 0);
        QCOMPARE(fieldOf(1).origin, given ? orOriginal : orFree);
        QCOMPARE(fieldOf(11).origin, entered ? orUser : orFree);
        // What the board shows follows at once.
        QCOMPARE(pixelsIn(*form, 1, maroon) > 0, given);
        QCOMPARE(pixelsIn(*form, 11, black) > 0, entered);
        QCOMPARE(pixelsIn(*form, 21, fuchsia) > 0, solvers);
        // Field 81 holds no digit in any of the cases, so its options must be visible after each
        // command.
        QCOMPARE(pixelsIn(*form, 81, gray) > 0, true);

        if (options == "all") {
            for (int field = 1; field <= 81; ++field)
                QCOMPARE(fieldOf(field).options, allOptions);
        } else if (options == "untouched") {
            // Field 81 tells the two ways apart: untouched options still lack the 4 removed by
            // hand, recomputed ones have it again.
            QCOMPARE(fieldOf(81).options & digitSet(4), 0);
            QCOMPARE(fieldOf(2).options, field2Before);
            QCOMPARE(fieldOf(22).options, field22Before);
        } else {
            QCOMPARE(fieldOf(81).options & digitSet(4), digitSet(4)); // back
            // Recomputed options follow the digits that are left. After "original" the entered 3
            // is gone and field 2 offers it again; after "recalculate" it still stands and stays
            // excluded.
            QCOMPARE(fieldOf(2).options & digitSet(3), entered ? 0 : digitSet(3));
            // The given 5 survives both commands that recompute, so it is excluded either way.
            QCOMPARE(fieldOf(2).options & digitSet(5), 0);
            // "original" removes the solver's 7 and so gives it back to field 22; "recalculate"
            // keeps it and now takes it from there.
            QCOMPARE(fieldOf(22).options & digitSet(7), solvers ? 0 : digitSet(7));
        }
        // "recalculate" leaves the digits alone, so the solution shown and its message stay valid;
        // the other three commands start over and clear the message.
        QCOMPARE(form->session.solveState, resetsSolve ? ssStart : ssSolutionShown);
        QCOMPARE(message(), resetsSolve ? QString() : QString("solution  1"));
    }

    void clearPlacesTheCursorAndResetsTheTitle_data()
    {
        QTest::addColumn<QString>("mode"); // the mode button pressed first, if any
        QTest::addColumn<int>("cursor");
        QTest::newRow("no mode") << QString() << 0;
        QTest::newRow("new") << "SpeedButton8" << 1;
        QTest::newRow("play") << "SpeedButton4" << 1;
        QTest::newRow("analyse") << "SpeedButton5" << 0;
    }

    void clearPlacesTheCursorAndResetsTheTitle()
    {
        QFETCH(QString, mode);
        QFETCH(int, cursor);
        if (!mode.isEmpty())
            press(modeButton(mode));
        // Moved after the mode button, which may have placed the cursor itself, so that clearing
        // has to bring it from 40 to 1 or to none.
        form->boardWidget->moveCursor(40);
        form->setWindowTitle("Sudoku-Glomper:game.sdk");
        // As if the mouse were over option 2 of field 40; clearing must forget that too.
        form->session.hoverField = 40;
        form->session.hoverOption = 2;
        QTest::mouseClick(form->clearButton, Qt::LeftButton);
        QCOMPARE(form->session.cursorField, cursor);
        QCOMPARE(form->session.hoverField, 0);
        QCOMPARE(form->session.hoverOption, 0);
        QVERIFY(!frameShown(*form, 40));
        QCOMPARE(frameShown(*form, 1), cursor == 1);
        QCOMPARE(form->windowTitle(), QString("Sudoku-Glomper:"));
    }

    void showDrawsAndHidesTheOptions()
    {
        // The field gets an option beside its digit on purpose: if options were drawn under
        // digits, the check for gray in field 1 would find it.
        fieldOf(1) = {orOriginal, 5, digitSet(5)};
        form->boardWidget->drawAllFields();
        QCOMPARE(pixelsIn(*form, 2, gray), 0);
        QTest::mouseClick(form->showOptionsBox, Qt::LeftButton);
        QVERIFY(form->showOptionsBox->isChecked());
        QVERIFY(pixelsIn(*form, 2, gray) > 0);
        QCOMPARE(pixelsIn(*form, 1, gray), 0); // a digit hides its options
        QTest::mouseClick(form->showOptionsBox, Qt::LeftButton);
        QCOMPARE(pixelsIn(*form, 2, gray), 0);
    }

    // During a pause "new" and "play" are disabled, and every other guarded command refuses
    // with the same message; "show" and the logo work.
    void guardedCommandsRefusedDuringAPause()
    {
        press(form->analyseButton);
        pauseAnAnalysis(*form);
        // Set by hand so that a guarded command that ran after all would show by resetting it.
        form->session.solveState = ssSolutionShown;
        form->boardWidget->drawAllFields(); // the board as it stands, without the find's marks
        const auto boardBefore = board;
        const QImage pictureBefore = boardPicture(*form);
        const QString explained = message();
        struct Seen {
            QString name, message;
        };
        QList<Seen> seen;
        // Records the message and then empties the line, so each command has to write its own
        // refusal.
        const auto note = [&](const char *name) {
            seen << Seen{QLatin1String(name), message()};
            form->face.setMessage("");
        };
        QVERIFY(!form->newButton->isEnabled() && !form->playButton->isEnabled());
        // Both keys are tried because both would set the mode outside a pause.
        for (Qt::MouseButton mouse : {Qt::LeftButton, Qt::RightButton}) {
            press(form->analyseButton, mouse);
            note("analyse");
        }
        for (SpeedButton *command : {form->clearButton, form->originalButton,
                                     form->originalAndUserButton, form->recalculateButton}) {
            QTest::mouseClick(command, Qt::LeftButton);
            note(command->objectName().toUtf8());
        }
        QTest::mouseClick(form->helpButton, Qt::LeftButton);
        note("helpBtn");
        // Counted before the logo is clicked, since that click opens a page and would hide one
        // opened by "help".
        const int pagesOpened = int(opened.size());
        // "show" and the logo work during a pause.
        QTest::mouseClick(form->showOptionsBox, Qt::LeftButton);
        // The box is ticked during the pause, so this click hides the options and field 2 must
        // lose its gray.
        const bool showDrew = pixelsIn(*form, 2, gray) == 0;
        QTest::mouseClick(form->logo, Qt::LeftButton);

        // Two presses of "analyse", four board commands and "help" make seven. The checks wait
        // until here, so a failure names the command through the recorded name.
        QCOMPARE(seen.size(), 7);
        for (const Seen &s : seen)
            QVERIFY2(s.message == "analyse in progress, press STOP", qPrintable(s.name));
        // None of the refused commands may have ended the pause or changed mode, look, solve state
        // or board.
        QVERIFY(form->analyseCommands.analysisPaused());
        QCOMPARE(form->session.mode, gmAnalyse);
        QCOMPARE(downButtons(), QString("analyse"));
        QCOMPARE(form->session.solveState, ssSolutionShown);
        QVERIFY(sameBoard(board, boardBefore));
        QCOMPARE(pagesOpened, 0);
        QVERIFY(showDrew);
        QVERIFY(!form->showOptionsBox->isChecked());
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.front().path().endsWith("/math/index.html"));
        // With "show" ticked again the board looks as it did before the pause.
        QTest::mouseClick(form->showOptionsBox, Qt::LeftButton);
        QVERIFY(boardPicture(*form) == pictureBefore);
        QVERIFY(!explained.isEmpty());
    }

    void ownHelpPagesByDefault()
    {
        // Where the pages lie is decided by the build, and a web host leaves no local files to
        // look at.
        if (!webBase().isLocalFile())
            QSKIP("this build opens the pages on a web host");
        QTest::mouseClick(form->helpButton, Qt::LeftButton);
        QTest::mouseClick(form->logo, Qt::LeftButton);
        QCOMPARE(opened.size(), 2);
        const QUrl help = opened[0], logo = opened[1];
        QVERIFY(help.isLocalFile());
        QVERIFY2(help.path().endsWith("/math/sudoku-solver.html"), qPrintable(help.toString()));
        QVERIFY(logo.isLocalFile());
        QVERIFY2(logo.path().endsWith("/math/index.html"), qPrintable(logo.toString()));
        // Opened from the very address the button gave, so a help page that wasn't installed is
        // noticed.
        QFile page(help.toLocalFile());
        QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(help.toLocalFile()));
        const QString text = QString::fromUtf8(page.readAll());
        // Words that the page must contain: the captions, keys and file ending a user may look up,
        // and the refusal shown during a pause. A caption renamed in the program has to be changed
        // here and on the page.
        for (const char *topic : {"new", "play", "analyse", "show", "recalculate", "solve", "GO",
                                  "stop", "Delete", ".sdk", "analyse in progress"})
            QVERIFY2(text.contains(QLatin1String(topic)), topic);
        QVERIFY(QFile::exists(logo.toLocalFile()));
        // The help page links to index.html in its own folder, which is the page the logo opens.
        QVERIFY(text.contains("href=\"index.html\""));
    }

    void webHostFromTheEnvironment()
    {
        // The base ends in a slash and the page's path begins with one; the addresses expected
        // below have a single slash there.
        qputenv("GLOMPER_WEB_BASE", "https://pages.example.org/");
        QTest::mouseClick(form->helpButton, Qt::LeftButton);
        QTest::mouseClick(form->logo, Qt::LeftButton);
        // Removed before the checks, because a failing QCOMPARE returns at once and would leave
        // the variable set for the tests that follow.
        qunsetenv("GLOMPER_WEB_BASE");
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened[0], QUrl("https://pages.example.org/math/sudoku-solver.html"));
        // On a web host the logo leads to the folder, while with local files it has to name
        // index.html.
        QCOMPARE(opened[1], QUrl("https://pages.example.org/math"));
        // Only the left button opens the logo's page.
        QTest::mouseClick(form->logo, Qt::RightButton);
        QCOMPARE(opened.size(), 2);

        // A base with a path of its own keeps it.
        qputenv("GLOMPER_WEB_BASE", "http://localhost:8080/site");
        // Asks for the address directly, without a click, so the list of opened pages isn't
        // involved.
        const QUrl help = webPage(QStringLiteral("/math/sudoku-solver.html"));
        qunsetenv("GLOMPER_WEB_BASE");
        QCOMPARE(help, QUrl("http://localhost:8080/site/math/sudoku-solver.html"));
    }

    void logoIsOurOwnPicture()
    {
        const QPixmap shown = form->logo->pixmap();
        const QPixmap *logo = &shown;
        QCOMPARE(logo->size(), QSize(79, 19));
        // The place in the window is fixed as well as the size, so a picture of another size can't
        // shift or stretch it.
        QCOMPARE(form->logo->geometry(), QRect(664, 16, 79, 19));
        // Brought to one known format first, so that the alpha and the colours compare alike
        // however the picture was stored.
        const QImage image = logo->toImage().convertToFormat(QImage::Format_ARGB32);
        int clear = 0, drawn = 0;
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Only fully transparent pixels count as clear; a half transparent one at the edge
                // of a stroke counts as drawn. Together they make 79 times 19, or 1501 pixels.
                qAlpha(pixel) == 0 ? ++clear : ++drawn;
                colours.insert(pixel);
            }
        QVERIFY(clear > 200); // drawn on a clear background
        QVERIFY(drawn > 200);
        // The clear pixels are in the set too, so one of these four values is the background.
        QVERIFY(colours.size() >= 4);
    }
};

QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
