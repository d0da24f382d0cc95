// Mouse and keys on the board of a real window: hot options, clicks, the cursor keys,
// Delete and typed digits.
#include "window_support.h"

#include "board/board.h"
#include "widgets/PaintSurface.h"
#include "widgets/SpeedButton.h"

#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

// Drives a real window with simulated mouse moves, clicks and keys, then checks three things
// against each other: the session's hover and cursor fields, the digits and options on the board,
// and the pixels of the board's picture. The geometry helpers turn a field number from 1 to 81 and
// a digit from 1 to 9 into board pixels, so a test can aim at an option or at a gap between
// options. Tests prepare a position through the interface or by writing fields directly; direct
// writes need a redraw before the picture can be trusted to match. The board is reached through
// free functions and not through the window, so every test starts by opening a new window in init.
constexpr QRgb red = 0xFF0000, white = 0xFFFFFF, orange = 0xFFA000, black = 0x000000;
// Both tables are indexed by the digit itself, so entry 0 is a filler. They hold the text cell's
// distance from the field's inner corner: digit 6 stands at 40, 22, in the third column and the
// second row.
constexpr int offsetX[10] = {0, 8, 24, 40, 8, 24, 40, 8, 24, 40};
constexpr int offsetY[10] = {0, 5, 5, 5, 22, 22, 22, 40, 40, 40};

// Top-left of option d's text cell in a field, in board pixels.
QPoint optionAt(int field, int d)
{
    // Fields count from 1, row by row, and each takes 65 pixels with its inner square starting 2
    // pixels in. Field 41 gives column 4 and row 4, so its inner corner is at 262, 262 and its
    // option 1 at 270, 267.
    const int column = (field - 1) % 9, row = (field - 1) / 9;
    return {column * 65 + 2 + offsetX[d], row * 65 + 2 + offsetY[d]};
}

// Middle of option d's hot zone.
QPoint optionCentre(int field, int d)
{
    // The zone covers 1 to 9 across and 1 to 15 down from the text cell's corner, so 5 and 8 are
    // its exact middle.
    return optionAt(field, d) + QPoint(5, 8);
}

// A point of a field that lies in no option's zone.
QPoint fieldCentre(int field)
{
    // From the inner corner this is 21 across and 39 down. The zones span 9 to 17, 25 to 33 and 41
    // to 49 across, and 6 to 20, 23 to 37 and 41 to 55 down, so the point falls in a gap both
    // ways. A change to the offset tables must keep it there.
    const int column = (field - 1) % 9, row = (field - 1) / 9;
    return {column * 65 + 23, row * 65 + 41};
}

// The field's inner square without the grid lines, 61 pixels a side. Field 1 gives 2 to 62 both
// ways, so counting colours in it takes in nothing of a neighbour.
QRect cell(int field)
{
    const int column = (field - 1) % 9, row = (field - 1) / 9;
    return {column * 65 + 2, row * 65 + 2, 61, 61};
}

// One pixel stands for the whole frame: halfway down the left edge, 1 pixel inside the inner
// square, which is (3, 32) for field 1. An option's highlight begins no further left than 6 pixels
// in, so it can't cover this pixel.
bool frameShown(TForm1 &form, int field)
{
    const QRect inner = cell(field);
    return rgbAt(boardPicture(form), inner.left() + 1, inner.top() + 30) == orange;
}

} // namespace

// Qt Test runs the private slots as tests and takes a slot ending in _data as the source of rows
// for the test of that name. The helpers above the slots are plain members, so they are not run as
// tests.
class InputTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

    void chooseMode(SpeedButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    void setShow(bool ticked)
    {
        // A click toggles the box, so it is sent only when the state differs from the one asked
        // for. Calling this twice with the same value is harmless.
        if (form->showOptionsBox->isChecked() != ticked)
            QTest::mouseClick(form->showOptionsBox, Qt::LeftButton);
    }
    // Moves the mouse there. The test library moves the system's cursor, which reports
    // nothing when it already stands there, so it steps off the board first.
    void move(QPoint point)
    {
        if (QCursor::pos() == form->boardWidget->mapToGlobal(point))
            QTest::mouseMove(form.get(), QPoint(700, 700));
        QTest::mouseMove(form->boardWidget, point);
    }
    void click(QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        // The move comes first, as with a real mouse, so that the hover state already belongs to
        // this point when the button goes down. A test that needs a click without a preceding move
        // calls the test library directly.
        move(point);
        QTest::mouseClick(form->boardWidget, button, {}, point);
    }
    void key(Qt::Key code) { QTest::keyClick(form.get(), code); }
    void type(char character) { QTest::keyClicks(form.get(), QString(QLatin1Char(character))); }
    // Counts pure red in the field's inner square. The tests expect exactly 52 for one highlight
    // and 0 for none, so a leftover piece of an old highlight shows up as well as a missing one.
    int redIn(int field) { return countColour(boardPicture(*form), cell(field), red); }
    QString message() const { return form->messageLine->text(); }
    // A game whose options the digits decide.
    void loadDigits(std::initializer_list<std::tuple<int, int, std::uint8_t>> digits)
    {
        for (auto [field, digit, origin] : digits) {
            fieldOf(field).digit = std::uint8_t(digit);
            fieldOf(field).origin = origin;
        }
        // Runs once after the last digit is in, and rebuilds the options from the digits. Options
        // that a test takes away by hand must therefore be taken away after this call, or they
        // come back.
        recalcOptions();
        form->boardWidget->drawAllFields();
    }

private slots:
    void init()
    {
        // Qt Test calls this before each test function and again before each data row, so no row
        // sees the hover, cursor or mode of the one before.
        form = openWindow();
    }
    // Closes the window before the next init. Assigning alone would open the new window first and
    // destroy the old one after it, so two would exist for a moment.
    void cleanup() { form.reset(); }

    void hotZonesAreNineByFifteen()
    {
        chooseMode(form->playButton);
        setShow(true);
        const int field = 41;
        for (int d = 1; d <= 9; ++d) {
            const QPoint at = optionAt(field, d);
            // Strictly inside: x from 1 to 9 and y from 1 to 15 past the text cell's corner.
            for (QPoint inside : {at + QPoint(1, 1), at + QPoint(9, 15), at + QPoint(1, 15)}) {
                move(inside);
                QCOMPARE(form->session.hoverField, field);
                QCOMPARE(form->session.hoverOption, d);
                QCOMPARE(redIn(field), 52); // the outline of a 12 × 16 rectangle
                QCOMPARE(rgbAt(boardPicture(*form), at.x() - 2, at.y() + 8), red);
            }
            // These points lie one pixel beyond the left, right, top and bottom limits of the
            // zone. None of them reaches a neighbouring zone, so the expected option is 0 and not
            // another digit.
            for (QPoint outside :
                 {at + QPoint(0, 8), at + QPoint(10, 8), at + QPoint(5, 0), at + QPoint(5, 16)}) {
                // Makes the option hot again before each step out, so that the white pixels below
                // prove a highlight was removed and not merely that none was drawn.
                move(at + QPoint(5, 8));
                move(outside);
                QCOMPARE(form->session.hoverOption, 0);
                QCOMPARE(redIn(field), 0); // the old highlight is drawn over in white
                QCOMPARE(rgbAt(boardPicture(*form), at.x() - 2, at.y() + 8), white);
            }
        }
    }

    void highlightMovesWithTheMouse()
    {
        chooseMode(form->playButton);
        setShow(true);
        move(optionCentre(1, 1));
        // Goes from one hot option straight to another in a different field, with no stop on
        // neutral ground, so field 1 must be cleared in the same step that marks field 2.
        move(optionCentre(2, 9));
        QCOMPARE(redIn(1), 0);
        QCOMPARE(redIn(2), 52);
        move(fieldCentre(2));
        QCOMPARE(redIn(2), 0);
        QCOMPARE(form->session.hoverField, 2);
        QCOMPARE(form->session.hoverOption, 0);
    }

    void noHotOptionOutsideFreeFieldsOrMissingOptions()
    {
        chooseMode(form->playButton);
        setShow(true);
        // The given 4 in field 1 also takes option 4 from field 4, in the same row, which is why
        // the case of field 4 with digit 4 is not hot.
        loadDigits({{1, 4, orOriginal}, {2, 6, orUser}});
        fieldOf(3).options &= ~digitSet(8);
        // Written without working the options out again, so field 5 keeps its options and field 4
        // keeps its 9. Both are expected to be hot below.
        fieldOf(5).digit = 9; // a solver's digit: its field stays free
        form->boardWidget->drawAllFields();
        struct Case {
            int field, digit;
            bool hot;
        };
        for (Case c : {Case{1, 4, false}, Case{1, 5, false}, Case{2, 6, false}, Case{3, 8, false},
                       Case{3, 7, true}, Case{5, 2, true}, Case{4, 4, false}, Case{4, 9, true}}) {
            move(optionCentre(c.field, c.digit));
            QCOMPARE(form->session.hoverField, c.field);
            QCOMPARE(form->session.hoverOption, c.hot ? c.digit : 0);
            QCOMPARE(redIn(c.field), c.hot ? 52 : 0);
        }
    }

    void clicksNearGridLinesDoNothing_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("hits");
        // A field answers from offset 5 to offset 60 of its 65 pixels. The rows try the last
        // offset that misses and the first that hits on either side, plus the outermost pixels 0
        // and 64.
        for (int offset : {0, 4, 61, 64}) {
            QTest::addRow("x offset %d", offset) << offset << 30 << false;
            QTest::addRow("y offset %d", offset) << 30 << offset << false;
        }
        QTest::addRow("x offset 5") << 5 << 30 << true;
        QTest::addRow("x offset 60") << 60 << 30 << true;
        QTest::addRow("y offset 5") << 30 << 5 << true;
        QTest::addRow("y offset 60") << 30 << 60 << true;
    }

    void clicksNearGridLinesDoNothing()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, hits);
        chooseMode(form->newButton); // cursor on field 1
        setShow(true);
        const QPoint point(4 * 65 + dx, 4 * 65 + dy); // cell of field 41
        click(point);
        QCOMPARE(form->session.hoverField, hits ? 41 : 0);
        QCOMPARE(form->session.cursorField, hits ? 41 : 1);
        QCOMPARE(frameShown(*form, 1), !hits);
        // Even the clicks that hit must place nothing: at 30 across and 5 down, for instance, the
        // point is 28 and 3 from the inner corner, above the first row of zones.
        for (int field = 1; field <= 81; ++field)
            QCOMPARE(fieldOf(field).digit, 0);
    }

    void draggingOffTheBoardGivesNoField()
    {
        chooseMode(form->playButton);
        setShow(true);
        move(optionCentre(9, 3));
        QCOMPARE(redIn(9), 52);
        // While a button is held, Qt goes on sending mouse moves to the widget that got the press,
        // even beyond its edges. Without the press, the points outside the board would not reach
        // it.
        QTest::mousePress(form->boardWidget, Qt::LeftButton, {}, optionCentre(9, 3));
        // Beyond the right edge, level with row 1: column 10 must not read as field 10.
        QTest::mouseMove(form->boardWidget, QPoint(600, 30));
        // 600 / 65 is 9 with 15 left over, an offset that would count as a hit inside a field.
        // Only a check on the column keeps row 0, column 9 from giving field 10.
        QCOMPARE(form->session.hoverField, 0);
        QCOMPARE(form->session.hoverOption, 0);
        QCOMPARE(redIn(9), 0);
        // Below the board the row is 9, which would make field 82, one past the last. To the left,
        // -20 / 65 is 0 in C++, so the division alone would still name the first column.
        QTest::mouseMove(form->boardWidget, QPoint(30, 600));
        QCOMPARE(form->session.hoverField, 0);
        QTest::mouseMove(form->boardWidget, QPoint(-20, 30));
        QCOMPARE(form->session.hoverField, 0);
        QTest::mouseRelease(form->boardWidget, Qt::LeftButton, {}, QPoint(-20, 30));
    }

    void clickOnAnOption_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("digit"); // what field 10 holds afterwards
        QTest::addColumn<int>("origin");
        QTest::addColumn<bool>("removed"); // option 5 gone from field 10 without a digit
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("expectedMessage");
        QTest::newRow("new, left") << int(gmNew) << Qt::LeftButton << 5 << int(orOriginal) << false
                                   << 11 << "enter new game";
        QTest::newRow("new, right") << int(gmNew) << Qt::RightButton << 5 << int(orOriginal)
                                    << false << 11 << "enter new game";
        QTest::newRow("new, middle") << int(gmNew) << Qt::MiddleButton << 5 << int(orOriginal)
                                     << false << 11 << "enter new game";
        QTest::newRow("play, left")
            << int(gmPlay) << Qt::LeftButton << 5 << int(orUser) << false << 11 << "next move...";
        QTest::newRow("play, middle")
            << int(gmPlay) << Qt::MiddleButton << 5 << int(orUser) << false << 11 << "next move...";
        // In play the right button takes the option away and places nothing, so the cursor stays
        // on the clicked field. The rows that place a digit expect it on field 11, the next one.
        QTest::newRow("play, right")
            << int(gmPlay) << Qt::RightButton << 0 << int(orFree) << true << 10 << "your move...";
    }

    void clickOnAnOption()
    {
        QFETCH(int, mode);
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, digit);
        QFETCH(int, origin);
        QFETCH(bool, removed);
        QFETCH(int, cursor);
        QFETCH(QString, expectedMessage);
        chooseMode(mode == int(gmNew) ? form->newButton : form->playButton);
        setShow(true);
        click(optionCentre(10, 5), button);
        QCOMPARE(fieldOf(10).digit, digit);
        QCOMPARE(fieldOf(10).origin, origin);
        QCOMPARE(form->session.cursorField, cursor);
        QVERIFY(frameShown(*form, cursor));
        QCOMPARE(message(), expectedMessage);
        if (removed) {
            QCOMPARE(fieldOf(10).options, TOptions(allOptions & ~digitSet(5)));
            // Taking an option away by hand concerns that field alone, so the neighbour in the
            // same row still has its full set.
            QCOMPARE(fieldOf(11).options, allOptions);
        } else {
            QCOMPARE(fieldOf(10).options, digitSet(5));
            // The digit leaves its row, column and group, and nothing else.
            for (int peer : {11, 18, 1, 73, 20})
                QCOMPARE(fieldOf(peer).options & digitSet(5), 0);
            // Field 41 shares no row, column or group with field 10. Of the peers above, 11 and 18
            // share the row, 1 and 73 the column, and 20 just the group.
            QCOMPARE(fieldOf(41).options, allOptions);
            const QImage picture = boardPicture(*form);
            // An entered digit is drawn in black and a given one in maroon. The count is a lower
            // bound because the exact number of pixels depends on the font.
            QVERIFY(countColour(picture, cell(10), origin == orUser ? black : 0x800000) > 20);
        }
    }

    void rightClickKeepsTheLastOption()
    {
        chooseMode(form->playButton);
        setShow(true);
        // Leaves one option by hand. A right click on it must not empty the set, though it still
        // brings the cursor to the field.
        fieldOf(30).options = digitSet(6);
        form->boardWidget->drawAllFields();
        click(optionCentre(30, 6), Qt::RightButton);
        QCOMPARE(fieldOf(30).options, digitSet(6));
        QCOMPARE(fieldOf(30).digit, 0);
        QCOMPARE(form->session.cursorField, 30);
    }

    void placingOnTheLastFieldWrapsTheCursor()
    {
        chooseMode(form->newButton);
        setShow(true);
        click(optionCentre(81, 5));
        QCOMPARE(fieldOf(81).digit, 5);
        QCOMPARE(form->session.cursorField, 1);
        QVERIFY(frameShown(*form, 1));
    }

    void clickWithoutHotOptionMovesTheCursor()
    {
        chooseMode(form->playButton);
        click(fieldCentre(50));
        QCOMPARE(form->session.cursorField, 50);
        QVERIFY(frameShown(*form, 50));
        // Clicked again where the cursor already is, the frame comes back if it was wiped.
        form->boardWidget->frameField(50, clWhite);
        QVERIFY(!frameShown(*form, 50));
        click(fieldCentre(50));
        QVERIFY(frameShown(*form, 50));
    }

    void withShowUntickedClicksOnlyMoveTheCursor()
    {
        chooseMode(form->playButton);
        setShow(true);
        // Makes the option hot while the box is ticked, so that the clicks below must also get rid
        // of a hover state left from before.
        move(optionCentre(20, 2));
        QCOMPARE(form->session.hoverOption, 2);
        setShow(false);
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            click(optionCentre(20, 2), button);
            QCOMPARE(form->session.hoverOption, 0);
            QCOMPARE(redIn(20), 0);
            QCOMPARE(fieldOf(20).digit, 0);
            QCOMPARE(fieldOf(20).options, allOptions);
            QCOMPARE(form->session.cursorField, 20);
        }
    }

    void mouseDoesNothingOutsideTheEditingModes()
    {
        setShow(true);
        click(optionCentre(10, 5)); // no mode yet
        chooseMode(form->analyseButton);
        click(optionCentre(12, 5));
        QCOMPARE(form->session.hoverField, 0);
        QCOMPARE(form->session.cursorField, 0);
        QCOMPARE(redIn(12), 0);
        for (int field = 1; field <= 81; ++field)
            QCOMPARE(fieldOf(field).options, allOptions);
    }

    void aDigitTypedUnderTheMouseDoesNotLeaveAStaleHotOption()
    {
        chooseMode(form->playButton);
        setShow(true);
        click(fieldCentre(40));
        move(optionCentre(40, 3));
        QCOMPARE(form->session.hoverOption, 3);
        type('5'); // fills field 40 under the resting mouse
        QCOMPARE(fieldOf(40).digit, 5);
        // Sent without the move helper on purpose: a fresh move would update the hover state, and
        // the test is about the option that was hot before the digit came.
        QTest::mouseClick(form->boardWidget, Qt::LeftButton, {}, optionCentre(40, 3));
        QCOMPARE(fieldOf(40).digit, 5);
        QCOMPARE(fieldOf(40).options, digitSet(5));
        // Had the click placed a 3 in field 40, field 41 in the same row would have lost its
        // option 3. The cursor, which typing had moved on, comes back to 40 with the click.
        QCOMPARE(fieldOf(41).options & digitSet(3), digitSet(3));
        QCOMPARE(form->session.cursorField, 40);
    }

    // A highlight is taken away only where it still stands, so that moving on never cuts
    // into a digit drawn in its field since, or drawn beneath it.
    void movingOnLeavesTheFieldAsARepaintDrawsIt_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("digit typed under the mouse") << QStringLiteral("type");
        QTest::newRow("digit brought back by redo") << QStringLiteral("redo");
        QTest::newRow("highlight over a solver's digit") << QStringLiteral("solver");
    }
    void movingOnLeavesTheFieldAsARepaintDrawsIt()
    {
        QFETCH(QString, before);
        const int field = 40;
        chooseMode(form->playButton);
        setShow(true);
        click(fieldCentre(field));
        if (before == QLatin1String("type")) {
            move(optionCentre(field, 5));
            type('8');
        } else if (before == QLatin1String("redo")) {
            // The digit is undone first, so the highlight is drawn in an empty field. The redo
            // then brings the 8 back beneath the resting mouse.
            type('8');
            QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
            move(optionCentre(field, 5));
            QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        } else {
            fieldOf(field).digit = 8; // as a solve answer leaves it: origin free, options kept
            form->boardWidget->drawAllFields();
            move(optionCentre(field, 5));
            QCOMPARE(redIn(field), 52);
        }
        QCOMPARE(fieldOf(field).digit, 8);
        move(fieldCentre(field + 1));
        // The picture is taken before the full repaint. Equal pictures mean that the piecemeal
        // drawing left the board just as drawing it afresh would.
        const QImage shown = boardPicture(*form);
        form->boardWidget->paintBoard();
        QCOMPARE(shown, boardPicture(*form));
    }

    void cursorKeys_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("end");
        struct Row {
            int start;
            Qt::Key key;
            int end;
        };
        // Up and Down move by 9 and wrap within 81: 1 - 9 + 81 is 73, and 81 + 9 - 81 is 9. Start
        // 0 means no cursor, from which Up gives 72 and Down 9. Left from 0 gives 81 and not 80,
        // since anything below 1 becomes the last field. Backspace goes as Left and Space as
        // Right; other keys leave the cursor alone.
        const Row rows[] = {
            {1, Qt::Key_Up, 73},        {9, Qt::Key_Up, 81},     {10, Qt::Key_Up, 1},
            {73, Qt::Key_Down, 1},      {81, Qt::Key_Down, 9},   {72, Qt::Key_Down, 81},
            {1, Qt::Key_Left, 81},      {10, Qt::Key_Left, 9},   {1, Qt::Key_Backspace, 81},
            {10, Qt::Key_Backspace, 9}, {81, Qt::Key_Right, 1},  {9, Qt::Key_Right, 10},
            {81, Qt::Key_Space, 1},     {40, Qt::Key_Space, 41}, {0, Qt::Key_Up, 72},
            {0, Qt::Key_Down, 9},       {0, Qt::Key_Left, 81},   {0, Qt::Key_Backspace, 81},
            {0, Qt::Key_Space, 1},      {0, Qt::Key_Right, 1},   {40, Qt::Key_A, 40},
            {40, Qt::Key_Home, 40},
        };
        for (const Row &r : rows)
            QTest::addRow("%d, key %x", r.start, r.key) << r.start << r.key << r.end;
    }

    void cursorKeys()
    {
        QFETCH(int, start);
        QFETCH(Qt::Key, key);
        QFETCH(int, end);
        for (SpeedButton *mode : {form->newButton, form->playButton}) {
            QTest::mousePress(mode, Qt::RightButton); // the mode without the look
            form->boardWidget->moveCursor(std::uint8_t(start));
            // The fetched value hides the member function of the same name, hence the explicit
            // this.
            this->key(key);
            QCOMPARE(form->session.cursorField, end);
            if (end != 0)
                QVERIFY(frameShown(*form, end));
            // Start 0 has no square to sample, as its column would come out as -1. When start and
            // end are equal, the frame must still be there, so its absence isn't asked for.
            if (start != end && start != 0)
                QVERIFY(!frameShown(*form, start));
        }
    }

    void keysInAnalyseOnlyGoOn()
    {
        chooseMode(form->analyseButton);
        pauseAnAnalysis(*form);
        // Kept for the last check, which shows that the keys led away from this message although
        // cursor and field 1 stayed as they were.
        const QString find = form->messageLine->text();
        key(Qt::Key_Space);
        QCOMPARE(form->messageLine->text(), QStringLiteral("press GO or <space> to continue"));
        QVERIFY(form->analyseCommands.analysisPaused());
        for (Qt::Key code : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Space})
            key(code);
        type('5');
        QCOMPARE(form->session.cursorField, 0);
        QCOMPARE(fieldOf(1).digit, 0);
        QVERIFY(form->messageLine->text() != find);
    }

    void deleteKey_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("origin");
        QTest::addColumn<bool>("emptied");
        QTest::addColumn<QString>("expectedMessage");
        // In mode "new" the key empties a field whatever the origin of its digit; in play it
        // empties only one with an entered digit. The message is the mode's own in both cases.
        QTest::newRow("new, given digit")
            << int(gmNew) << int(orOriginal) << true << "enter new game";
        QTest::newRow("new, solver's digit")
            << int(gmNew) << int(orFree) << true << "enter new game";
        QTest::newRow("play, entered digit")
            << int(gmPlay) << int(orUser) << true << "next move...";
        QTest::newRow("play, given digit")
            << int(gmPlay) << int(orOriginal) << false << "next move...";
        QTest::newRow("play, solver's digit")
            << int(gmPlay) << int(orFree) << false << "next move...";
    }

    void deleteKey()
    {
        QFETCH(int, mode);
        QFETCH(int, origin);
        QFETCH(bool, emptied);
        QFETCH(QString, expectedMessage);
        chooseMode(mode == int(gmNew) ? form->newButton : form->playButton);
        setShow(true);
        loadDigits({{20, 7, std::uint8_t(origin)}, {65, 3, orOriginal}});
        // Serves as a witness. No 4 is on the board, so working the options out again gives it
        // back, while a refused Delete leaves it missing. It must follow loadDigits, which would
        // undo it.
        fieldOf(81).options &= ~digitSet(4); // removed by hand far away
        form->boardWidget->moveCursor(20);
        key(Qt::Key_Delete);
        QCOMPARE(form->session.cursorField, 20);
        QVERIFY(frameShown(*form, 20));
        QCOMPARE(message(), expectedMessage);
        if (!emptied) {
            QCOMPARE(fieldOf(20).digit, 7);
            QCOMPARE(fieldOf(20).origin, origin);
            QCOMPARE(fieldOf(81).options & digitSet(4), 0);
            return;
        }
        QCOMPARE(fieldOf(20).digit, 0);
        QCOMPARE(fieldOf(20).origin, orFree);
        // Every field's options are worked out again from the digits.
        QCOMPARE(fieldOf(81).options & digitSet(4), digitSet(4));
        QCOMPARE(fieldOf(21).options, allOptions);
        // Field 65 is in row 8, column 2, and so shares the column with field 20 but nothing with
        // field 21, which gets its full set back.
        QCOMPARE(fieldOf(20).options, TOptions(allOptions & ~digitSet(3))); // 3 in column 2
        QVERIFY(countColour(boardPicture(*form), cell(20), 0x808080) > 0);  // options shown
    }

    void deleteOnAnEmptyFieldOrWithoutCursor()
    {
        chooseMode(form->playButton);
        // The same kind of witness: this option would return if either Delete below had the
        // options worked out again.
        fieldOf(81).options &= ~digitSet(4);
        key(Qt::Key_Delete); // no cursor
        QCOMPARE(form->session.cursorField, 0);
        QCOMPARE(message(), QString("next move..."));
        form->boardWidget->moveCursor(5);
        key(Qt::Key_Delete); // empty field: nothing is recomputed
        QCOMPARE(fieldOf(81).options & digitSet(4), 0);
    }

    void typedDigits()
    {
        chooseMode(form->playButton);
        setShow(true);
        // The cursor is set after each character, so the '5' arrives with no cursor, while '0' and
        // 'a' arrive with the cursor on field 1.
        for (char ignored : {'5', '0', 'a'}) { // without a cursor, or not a digit 1 to 9
            type(ignored);
            form->boardWidget->moveCursor(1);
        }
        for (int field = 1; field <= 81; ++field)
            QCOMPARE(fieldOf(field).digit, 0);
        QCOMPARE(form->session.cursorField, 1);

        type('5');
        QCOMPARE(fieldOf(1).digit, 5);
        QCOMPARE(fieldOf(1).origin, orUser);
        QCOMPARE(form->session.cursorField, 2);
        QCOMPARE(message(), QString("next move..."));
        QCOMPARE(fieldOf(2).options & digitSet(5), 0);

        // A digit missing from the options comes back, and the cursor stays.
        type('5');
        QCOMPARE(fieldOf(2).options & digitSet(5), digitSet(5));
        QCOMPARE(fieldOf(2).digit, 0);
        QCOMPARE(form->session.cursorField, 2);
        // Now it can be placed, though it breaks the rules.
        type('5');
        QCOMPARE(fieldOf(2).digit, 5);
        QCOMPARE(form->session.cursorField, 3);

        // An entered or given digit must be deleted first.
        form->boardWidget->moveCursor(1);
        type('7');
        QCOMPARE(fieldOf(1).digit, 5);
        QCOMPARE(form->session.cursorField, 1);
    }

    void missingDigitsComeBackOnlyInPlayWithShow_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("show");
        QTest::newRow("play, show unticked") << int(gmPlay) << false;
        QTest::newRow("new, show ticked") << int(gmNew) << true;
        QTest::newRow("new, show unticked") << int(gmNew) << false;
    }

    void missingDigitsComeBackOnlyInPlayWithShow()
    {
        QFETCH(int, mode);
        QFETCH(bool, show);
        chooseMode(mode == int(gmNew) ? form->newButton : form->playButton);
        setShow(show);
        // The 4 in field 9 takes option 4 from field 1 in the same row. Typing 4 there must then
        // change nothing; play with the box ticked, where the option does come back, is covered by
        // typedDigits.
        loadDigits({{9, 4, orOriginal}});
        form->boardWidget->moveCursor(1);
        type('4');
        QCOMPARE(fieldOf(1).options & digitSet(4), 0);
        QCOMPARE(fieldOf(1).digit, 0);
        QCOMPARE(form->session.cursorField, 1);
    }

    void fullBoardIsSolved_data()
    {
        QTest::addColumn<bool>("keepRules");
        QTest::newRow("a true solution") << true;
        QTest::newRow("rules broken") << false;
    }

    void fullBoardIsSolved()
    {
        QFETCH(bool, keepRules);
        chooseMode(form->playButton);
        for (int field = 1; field <= 80; ++field) {
            const int row = (field - 1) / 9, column = (field - 1) % 9;
            // Rows shift by 3 within a band and by 1 more from band to band, which keeps rows,
            // columns and groups free of repeats: row 0 starts with 1, row 1 with 4, row 3 with 2.
            // The other variant fills the 80 fields with 1.
            const int digit = keepRules ? (row * 3 + row / 3 + column) % 9 + 1 : 1;
            fieldOf(field).digit = std::uint8_t(digit);
            fieldOf(field).origin = orOriginal;
        }
        recalcOptions();
        form->boardWidget->moveCursor(81);
        // For row 8, column 8 the sum is 24 + 2 + 8 = 34, the remainder by 9 is 7, and the digit
        // is 8. Among ones, a 2 is still an option of the last field.
        const char last = keepRules ? char('0' + (8 * 3 + 8 / 3 + 8) % 9 + 1) : '2';
        // A precondition: a digit missing from the options would not be placed by typing it, and
        // the board would stay one short of full.
        QCOMPARE(fieldOf(81).options & digitSet(last - '0'), digitSet(last - '0'));
        type(last);
        QCOMPARE(fieldOf(81).digit, last - '0');
        // The message answers to the board being full, so it is expected in both rows. Whether the
        // digits keep the rules is what boardSolved tells.
        QCOMPARE(message(), QString("game solved"));
        QCOMPARE(boardSolved(), keepRules);
    }
};

QTEST_MAIN(InputTest)
#include "input_test.moc"
