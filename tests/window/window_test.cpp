// The main window at start: title, message, controls and their layout.
#include "board/board.h"
#include "widgets/ClickableImage.h"
#include "widgets/PaintSurface.h"
#include "widgets/SpeedButton.h"
#include "window_support.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// Each test opens its own window, which closes when the test returns, also when a failed check
// returns early. The board reached through board and fieldOf() is not a member of the form.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void startState();
    // Qt Test pairs this with the test of the same name by the _data suffix and runs that test
    // once for each row.
    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void modeButtonsCarryTheirTags();
    void noControlTakesTheFocus();
    void fixedSizeWindow();
    void clearBoardResetsSelectionOnly();
};

void WindowTest::startState()
{
    auto form = openWindow();
    QCOMPARE(form->windowTitle(), QStringLiteral("Sudoku-Glomper:"));
    QCOMPARE(form->messageLine->text(), QStringLiteral("welcome at the Sudoku-Glomper:"));
    QCOMPARE(form->session.mode, gmNone);
    QCOMPARE(form->session.cursorField, 0);
    QVERIFY(!form->showOptionsBox->isChecked());
    for (SpeedButton *mode : {form->newButton, form->playButton, form->analyseButton})
        QVERIFY(!mode->isChecked());
    for (const TField &f : board) {
        QCOMPARE(f.digit, 0);
        QCOMPARE(f.origin, orFree);
        QCOMPARE(f.options, allOptions);
    }
    // Every field is drawn empty: the centre of each is white.
    const QImage picture = boardPicture(*form);
    for (int field = 1; field <= 81; ++field) {
        const QRect inner = form->boardWidget->fieldRect(field);
        // A field's inner rectangle is 61 pixels square, so all 3721 must be pure white: a single
        // pixel of an option, a mark or a grid line inside it fails the test.
        QCOMPARE(countColour(picture, inner, qRgb(255, 255, 255)), 61 * 61);
    }
}

void WindowTest::controlsAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour"); // invalid: the system's text colour

    // The last one, text, is default-constructed and therefore invalid, which is how a row asks
    // for the system's colour.
    const QColor red(255, 0, 0), fuchsia(255, 0, 255), maroon(128, 0, 0), purple(128, 0, 128),
        green(0, 128, 0), black(0, 0, 0), text;
    auto row = [](const char *name, QRect geometry, const char *caption, int height, bool bold,
                  QColor colour) {
        // The name serves twice, as the title of the row in the test's output and as the object
        // name to look up. The values must be streamed in the order and with the types of the
        // columns added above.
        QTest::newRow(name) << QString::fromLatin1(name) << geometry << QString::fromLatin1(caption)
                            << height << bold << colour;
    };
    // Geometries are x, y, width and height at 100 % zoom, relative to the window.
    row("clearBtn", {632, 208, 97, 25}, "clear", 16, true, red);
    row("SpeedButton4", {336, 16, 89, 25}, "play", 16, true, text);
    row("SpeedButton5", {440, 16, 81, 25}, "analyse", 16, true, fuchsia);
    row("GObtn", {632, 632, 97, 25}, "GO", 16, true, fuchsia);
    row("msglabel", {16, 680, 713, 25}, "welcome at the Sudoku-Glomper:", 16, false, text);
    row("SpeedButton8", {240, 16, 81, 25}, "new", 16, true, maroon);
    row("orgBtn", {632, 240, 97, 25}, "original", 16, true, maroon);
    row("solveBtn", {632, 592, 97, 25}, "solve", 16, true, fuchsia);
    row("userBtn", {632, 272, 97, 25}, "org. user", 16, true, black);
    row("exitBtn", {632, 544, 97, 30}, "stop", 16, true, purple);
    row("Label1", {632, 520, 50, 17}, "analyse", 15, false, black);
    row("Label2", {664, 56, 60, 15}, "version 1.0", 12, false, black);
    row("recalcbutton", {632, 136, 97, 25}, "recalculate", 16, true, green);
    row("Label3", {632, 88, 47, 17}, "options", 15, false, text);
    row("Label4", {632, 184, 37, 17}, "game", 15, false, text);
    row("Label5", {664, 40, 79, 15}, "Sudoku Solver", 12, false, text);
    row("optionbox", {632, 112, 81, 17}, "show", 15, false, text);
    row("openBtn", {32, 16, 89, 25}, "open", 16, true, text);
    row("saveBtn", {144, 16, 75, 25}, "save", 16, true, text);
    row("helpBtn", {544, 16, 75, 25}, "help", 16, true, green);
}

void WindowTest::controlsAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(int, fontHeight);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);

    auto form = openWindow();
    // Controls are found by object name, so renaming one in the form fails its row here. The check
    // on the next line returns from the test before a null pointer could be used.
    auto *control = form->findChild<QWidget *>(name);
    QVERIFY(control);
    // Geometry is relative to the parent, so the numbers only mean places in the window when the
    // control is its direct child.
    QCOMPARE(control->parentWidget(), form.get());
    QCOMPARE(control->geometry(), geometry);
    // Reading the caption as a property works alike for labels, buttons and the check box, with no
    // cast to each class.
    const QVariant text = control->property("text");
    QCOMPARE(text.toString(), caption);
    // This is the height of the font's cell in pixels, ascent plus descent, not its point size; it
    // depends on the font the machine supplies.
    QCOMPARE(QFontMetrics(control->font()).height(), fontHeight);
    QCOMPARE(control->font().bold(), bold);
    const QColor shown = control->palette().color(QPalette::ButtonText);
    if (colour.isValid()) {
        QCOMPARE(shown, colour);
        // Both roles are checked because buttons usually paint their caption with ButtonText and
        // labels with WindowText.
        QCOMPARE(control->palette().color(QPalette::WindowText), colour);
        // Disabled ("new" during an analysis), a caption looks disabled, whatever its colour.
        QCOMPARE(control->palette().color(QPalette::Disabled, QPalette::ButtonText),
                 QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText));
    } else {
        // With no colour of its own, a control must show the application's current colour;
        // comparing with a fixed black would tie the test to one palette.
        QCOMPARE(control->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::WindowText));
    }
}

void WindowTest::modeButtonsCarryTheirTags()
{
    auto form = openWindow();
    QCOMPARE(form->newButton->tag(), 1);
    QCOMPARE(form->playButton->tag(), 2);
    QCOMPARE(form->analyseButton->tag(), 3);
    for (SpeedButton *mode : {form->newButton, form->playButton, form->analyseButton})
        QVERIFY(mode->isCheckable());
    // The board is nine fields of 65 pixels each way, 9 * 65 = 585. From x = 32 it ends before
    // 617, which leaves a gap to the column of buttons at 632.
    QCOMPARE(form->boardWidget->geometry(), QRect(32, 72, 585, 585));
    QCOMPARE(form->logo->geometry(), QRect(664, 16, 79, 19));
    QCOMPARE(form->openDialog->objectName(), QStringLiteral("OpenDialog1"));
    QCOMPARE(form->saveDialog->objectName(), QStringLiteral("SaveDialog1"));
    // The dialogs exist from the start as children of the form, so they must not show until asked
    // for.
    QVERIFY(!form->openDialog->isVisible());
    QVERIFY(!form->saveDialog->isVisible());
}

void WindowTest::noControlTakesTheFocus()
{
    auto form = openWindow();
    // A widget has the focus only in an active window, so without this the last check could pass
    // for the wrong reason.
    form->activateWindow();
    // The file dialogs are direct children as well, but they are windows of their own that need
    // the keyboard, so they are left out.
    for (QWidget *control : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<QFileDialog *>(control))
            QCOMPARE(control->focusPolicy(), Qt::NoFocus);
    // A click is the usual way for a check box to take the focus, so the policy is also tried in
    // practice.
    QTest::mouseClick(form->showOptionsBox, Qt::LeftButton);
    QVERIFY(!form->showOptionsBox->hasFocus());
}

void WindowTest::fixedSizeWindow()
{
    auto form = openWindow();
    QCOMPARE(form->size(), QSize(755, 724));
    // Equal minimum and maximum sizes are what keep the user from resizing the window; the size
    // alone would not.
    QCOMPARE(form->minimumSize(), QSize(755, 724));
    QCOMPARE(form->maximumSize(), QSize(755, 724));
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
}

void WindowTest::clearBoardResetsSelectionOnly()
{
    auto form = openWindow();
    // Everything starts from a value that differs from its reset state, so that each check below
    // can tell a field that was reset from one that was left alone.
    form->session.mode = gmPlay;
    form->session.solutionCount = 7;
    form->session.cursorField = 12;
    form->session.hoverField = 13;
    form->session.hoverOption = 4;
    form->session.solveState = ssSolutionShown;
    // The digit and its option are both set, so the field has to get back its origin, its digit
    // and the full set of options.
    fieldOf(5) = TField{orUser, 3, digitSet(3)};
    form->face.setMessage("kept");
    form->setWindowTitle("Sudoku-Glomper:kept.sdk");
    form->session.game.name = QStringLiteral("kept.sdk");

    form->commands.emptyBoard();

    // Reset: the field, the cursor, the option under the mouse and the state of the solver.
    QCOMPARE(fieldOf(5).digit, 0);
    QCOMPARE(fieldOf(5).options, allOptions);
    QCOMPARE(fieldOf(5).origin, orFree);
    QCOMPARE(form->session.cursorField, 0);
    QCOMPARE(form->session.hoverField, 0);
    QCOMPARE(form->session.hoverOption, 0);
    QCOMPARE(form->session.solveState, ssStart);
    // Kept: the mode, the solution count, the message, the title and the game's name. A caller
    // that wants these cleared has to do it itself.
    QCOMPARE(form->session.mode, gmPlay);
    QCOMPARE(form->session.solutionCount, 7);
    QCOMPARE(form->messageLine->text(), QStringLiteral("kept"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Sudoku-Glomper:kept.sdk"));
    QCOMPARE(form->session.game.name, QStringLiteral("kept.sdk"));
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
