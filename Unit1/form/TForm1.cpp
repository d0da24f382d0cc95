/*
 * Builds the main window and ties its controls to the command objects. setUpWindow and
 * createControls run while the members are still being initialised, so they can rely only on
 * session and on controls already made. The constructor's body runs once the command parts exist:
 * it connects the signals, restores the zoom, centres the window and starts the game. After that,
 * clicks reach the commands through the connections, keys and drops through the event handlers.
 * Where a new zoom or pixel density calls for it, redrawBoardImage draws the board again.
 */
#include "form/TForm1.h"

#include "form/texts.h"
#include "version.h"
#include "widgets/ClickableImage.h"
#include "widgets/PaintSurface.h"
#include "widgets/SpeedButton.h"
#include "widgets/control_table.h"
#include "widgets/fonts.h"
#include "widgets/logo.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <string>
#include <utility>

namespace {

constexpr int clientWidth = 755;
constexpr int clientHeight = 724;

// The command's shortcut as the platform writes it; empty when it has none.
QString shortcutText(void (WindowCommands::*command)())
{
    const auto keys = WindowCommands::shortcutOf(command);
    return keys ? QKeySequence(*keys).toString(QKeySequence::NativeText) : QString();
}

} // namespace

TForm1::TForm1(const QStringList &arguments, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
{
    connectCommands();
    nameShortcutsInTooltips();
    // The zoom comes before the centring because showZoom changes the window's size, from which
    // the centre is worked out.
    zoom.restore();
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    startUp(arguments);
}

// The window itself and its controls, made as the member controlsMade is: before the parts,
// which hold on to the controls.
bool TForm1::setUpWindow()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(texts::titleAtCreation));
    setFixedSize(clientWidth, clientHeight);
    setFont(arialFont(11));
    setAutoFillBackground(true);
    QPalette colours = palette();
    // The window takes the platform's button colour as its background; setAutoFillBackground above
    // makes Qt paint it.
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    createControls();
    // The value carries no result: it lets the call stand as the initialiser of controlsMade,
    // which fixes its place in the order of construction.
    return true;
}

void TForm1::createControls()
{
    using namespace controlTable;
    const QColor red(255, 0, 0), fuchsia(255, 0, 255), maroon(128, 0, 0), purple(128, 0, 128),
        green(0, 128, 0), black(0, 0, 0);

    // The check box is made only further down, so this must not be called before then. It reads
    // the box at each call, so a later tick counts at once.
    const auto optionsShown = [this] { return showOptionsBox->isChecked(); };
    boardWidget = new BoardWidget(session, optionsShown, this);
    boardWidget->setObjectName(QStringLiteral("PaintBox1"));
    boardWidget->move(boardOrigin);
    boardWidget->setAccessibleName(QString::fromUtf8(texts::boardName));

    clearButton = flatButton(this, "clearBtn", {632, 208, 97, 25}, "clear", red);
    playButton = modeButton(this, 2, "SpeedButton4", {336, 16, 89, 25}, "play", {});
    analyseButton = modeButton(this, 3, "SpeedButton5", {440, 16, 81, 25}, "analyse", fuchsia);
    goButton = flatButton(this, "GObtn", {632, 632, 97, 25}, "GO", fuchsia);
    messageLine = label(this, "msglabel", {16, 680, 713, 25}, nullptr, 16);
    messageLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    messageLine->setWordWrap(false);
    messageLine->setAccessibleName(QString::fromUtf8(texts::messageLineName));
    newButton = modeButton(this, 1, "SpeedButton8", {240, 16, 81, 25}, "new", maroon);
    originalButton = flatButton(this, "orgBtn", {632, 240, 97, 25}, "original", maroon);
    solveButton = flatButton(this, "solveBtn", {632, 592, 97, 25}, "solve", fuchsia);
    originalAndUserButton = flatButton(this, "userBtn", {632, 272, 97, 25}, "org. user", black);
    logo = new ClickableImage(this);
    logo->setObjectName(QStringLiteral("plinvark"));
    locate(logo, {664, 16, 79, 19});
    logo->setPixmap(drawLogo());
    logo->setAccessibleName(QString::fromUtf8(texts::logoName));
    stopButton = flatButton(this, "exitBtn", {632, 544, 97, 30}, "stop", purple);
    analyseCaption = label(this, "Label1", {632, 520, 50, 17}, "analyse", 15, black);
    const std::string version = std::string("version ") + programVersion;
    versionLabel = label(this, "Label2", {664, 56, 60, 15}, version.c_str(), 12, black);
    recalculateButton = flatButton(this, "recalcbutton", {632, 136, 97, 25}, "recalculate", green);
    optionsCaption = label(this, "Label3", {632, 88, 47, 17}, "options", 15);
    gameCaption = label(this, "Label4", {632, 184, 37, 17}, "game", 15);
    subtitleLabel = label(this, "Label5", {664, 40, 79, 15}, "Sudoku Solver", 12);
    showOptionsBox = place(new QCheckBox(this), "optionbox", {632, 112, 81, 17}, "show", 15, false);
    showOptionsBox->setFocusPolicy(Qt::NoFocus);
    openButton = pushButton(this, "openBtn", {32, 16, 89, 25}, "open");
    saveButton = pushButton(this, "saveBtn", {144, 16, 75, 25}, "save");
    helpButton = pushButton(this, "helpBtn", {544, 16, 75, 25}, "help", green);

    // Key preview: the window's own key handlers see every key before the controls do.
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        control->installEventFilter(this);

    // The dialogs are made after the loop, so the filter, which swallows key presses, is not
    // installed on them.
    openDialog = fileDialog(this, "OpenDialog1");
    saveDialog = fileDialog(this, "SaveDialog1");
}

void TForm1::connectCommands()
{
    // The command as a slot.
    const auto run = [this](void (WindowCommands::*command)()) {
        // The command is captured by value, since the returned slot lives on long after this call.
        return [this, command] { (commands.*command)(); };
    };
    // The signal also carries the mouse position; the slot takes only the button, and Qt drops the
    // rest.
    connect(boardWidget, &PaintSurface::mouseDown, this,
            [this](Qt::MouseButton button) { commands.boardClicked(button); });
    connect(boardWidget, &BoardWidget::messageWritten, this,
            [this](const std::string &text) { face.setMessage(text); });
    // The mode buttons use mouseDown because it comes at the press and names the mouse button,
    // whereas clicked waits for the release.
    for (SpeedButton *mode : {newButton, playButton, analyseButton})
        connect(mode, &SpeedButton::mouseDown, this, [this, mode](Qt::MouseButton button) {
            commands.modeButtonPressed(*mode, button);
        });
    connect(clearButton, &SpeedButton::clicked, this, run(&WindowCommands::clear));
    connect(originalButton, &SpeedButton::clicked, this, run(&WindowCommands::backToOriginal));
    connect(originalAndUserButton, &SpeedButton::clicked, this,
            run(&WindowCommands::backToOriginalAndUser));
    connect(recalculateButton, &SpeedButton::clicked, this, run(&WindowCommands::recalculate));
    // clicked comes from the user only, not from setChecked. AnalyseCommands::go, which ticks the
    // box itself, therefore redraws the board on its own.
    connect(showOptionsBox, &QCheckBox::clicked, this, run(&WindowCommands::showOptionsToggled));
    connect(helpButton, &QPushButton::clicked, this, run(&WindowCommands::help));
    connect(logo, &ClickableImage::clicked, this, run(&WindowCommands::openLogoPage));
    connect(openButton, &QPushButton::clicked, this, run(&WindowCommands::open));
    connect(saveButton, &QPushButton::clicked, this, run(&WindowCommands::save));
    connect(stopButton, &SpeedButton::clicked, this, [this] { analyseCommands.stop(); });
    connect(goButton, &SpeedButton::clicked, this, [this] { analyseCommands.go(); });
    connect(solveButton, &SpeedButton::clicked, this, [this] { analyseCommands.solve(); });
}

void TForm1::nameShortcutsInTooltips()
{
    const std::pair<QPushButton *, void (WindowCommands::*)()> buttons[] = {
        {openButton, &WindowCommands::open},
        {saveButton, &WindowCommands::save},
        {helpButton, &WindowCommands::help},
    };
    // A command without a shortcut leaves its button without a tooltip; one bound to Ctrl+O would
    // give "open (Ctrl+O)".
    for (const auto &[button, command] : buttons)
        if (const QString keys = shortcutText(command); !keys.isEmpty())
            button->setToolTip(button->text() + QLatin1String(" (") + keys + QLatin1Char(')'));
    // "new" is where a player enters a puzzle; the program makes one with its shortcut.
    if (const QString keys = shortcutText(&WindowCommands::newPuzzle); !keys.isEmpty())
        newButton->setToolTip(
            tr("enter a new game; %1: a new puzzle made by the program, of the grade you choose")
                .arg(keys));
    // Printing and exporting have no button: the caption over "open" and "save" names them.
    const QString printKeys = shortcutText(&WindowCommands::printBoard);
    const QString exportKeys = shortcutText(&WindowCommands::exportPicture);
    // One sentence names both shortcuts, so it is set only when both exist.
    if (!printKeys.isEmpty() && !exportKeys.isEmpty())
        gameCaption->setToolTip(
            tr("%1: print the board; %2: export it as a picture (PNG, SVG or PDF)")
                .arg(printKeys, exportKeys));
}

void TForm1::showZoom(int percent)
{
    // Sizes are worked out from those at 100 %, not from the present ones, so rounding does not
    // add up over repeated zooming. At 150 % the font size 11 becomes qRound(16.5) = 17 and the
    // board's origin (32, 72) becomes (48, 108).
    const qreal scale = percent / 100.0;
    setFixedSize(controlTable::scaled({0, 0, clientWidth, clientHeight}, scale).size());
    setFont(arialFont(qRound(11 * scale)));
    controlTable::zoom(*this, scale);
    boardWidget->move((QPointF(boardOrigin) * scale).toPoint());
    // The image is drawn again only when setZoom reports a change.
    if (boardWidget->setZoom(scale))
        redrawBoardImage();
    logo->setPixmap(drawLogo(scale, devicePixelRatioF()));
    // Needs the new size, so it follows setFixedSize.
    keepOnScreen();
    // The first arg fills %1; the second fills %2 to %4 in one pass, so a percent sign in a
    // shortcut's text is not taken for a place to fill.
    subtitleLabel->setToolTip(tr("zoom %1 %: %2 larger, %3 smaller, %4 back to 100 %")
                                  .arg(percent)
                                  .arg(shortcutText(&WindowCommands::zoomIn),
                                       shortcutText(&WindowCommands::zoomOut),
                                       shortcutText(&WindowCommands::zoomToNormal)));
    update();
}

// Grown, the window moves back from the screen's right and bottom edges as far as it can.
void TForm1::keepOnScreen()
{
    const QScreen *screen = this->screen();
    // Before the window is shown there is nothing to correct: the constructor places it.
    if (!isVisible() || !screen)
        return;
    const QRect room = screen->availableGeometry();
    // pos() and move() count the window's frame, so its width and height are added to the client
    // size.
    const QSize whole = size() + (frameGeometry().size() - geometry().size());
    // With room from 0 to 1919 and a whole width of 1200, a window at x = 900 moves to 1920 - 1200
    // = 720. If it is wider than the room, the outer max wins and the left edge stays visible; the
    // same holds for the top.
    const QPoint at(std::max(room.left(), std::min(x(), room.right() + 1 - whole.width())),
                    std::max(room.top(), std::min(y(), room.bottom() + 1 - whole.height())));
    if (at != pos())
        move(at);
}

void TForm1::redrawBoardImage()
{
    QPainter painter(&boardWidget->image());
    boardWidget->paintBoardWith(painter);
    // The painter lets go of the image before the widget is asked to show it.
    painter.end();
    boardWidget->update();
}

void TForm1::startUp(const QStringList &commandLine)
{
    face.takeFocusFromControls();
    // The board is emptied before the startup game is loaded, which would otherwise be wiped; a
    // message from loading replaces the welcome.
    commands.emptyBoard();
    face.setMessage(texts::welcome);
    fileCommands.loadStartupGame(commandLine);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Closing is not refused: a paused analysis and a running search are ended first.
    analyseCommands.stopRunningWork();
    event->accept();
}

// Showing the window is when the platform asks for the board to be painted. When the window
// moves to a screen of another pixel density, the board's image is drawn again at that
// density with what it showed, and the logo too.
void TForm1::showEvent(QShowEvent *event)
{
    // The result can be ignored here, because paintBoard draws the board in either case.
    boardWidget->matchScreen();
    boardWidget->paintBoard();
    // The native window handle need not exist in the constructor, so the connection is made at
    // showing. The flag keeps later showings from connecting again, which would run the slot
    // several times per change.
    if (QWindow *window = windowHandle(); window && !screenWatched) {
        screenWatched = true;
        connect(window, &QWindow::screenChanged, this, [this] {
            if (boardWidget->matchScreen())
                redrawBoardImage();
            logo->setPixmap(drawLogo(zoom.percent() / 100.0, devicePixelRatioF()));
        });
    }
    QWidget::showEvent(event);
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    commands.keyPressed(*event);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // Only presses are taken; releases and other events go on to the control. Returning true hides
    // the key from the control, so the space bar, for instance, cannot press a focused button as
    // well as run its command.
    if (event->type() == QEvent::KeyPress && watched != this) {
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::dragEnterEvent(QDragEnterEvent *event)
{
    // Qt delivers a drop only if the drag was accepted, so this call decides whether dropEvent can
    // follow.
    commands.dragEntered(*event);
}

void TForm1::dropEvent(QDropEvent *event)
{
    commands.dropped(*event);
}
