// The whole window zoomed by Ctrl++, Ctrl+- and Ctrl+0: every control, its font, the board
// and its drawing scaled from 100 %, the mouse on the zoomed board, the marks of an analysis
// step kept, and the zoom remembered for the next start.
#include "board/board.h"
#include "held_searches.h"
#include "widgets/PaintSurface.h"
#include "window_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <cmath>

namespace {

const QString zoomKey = QStringLiteral("window/zoom");

void zoomIn(TForm1 &form)
{
    QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
}

void zoomOut(TForm1 &form)
{
    QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
}

void zoomToNormal(TForm1 &form)
{
    QTest::keyClick(&form, Qt::Key_0, Qt::ControlModifier);
}

// Steps with Ctrl++ or Ctrl+- from where the window stands to the zoom; false when the keys
// do not get there.
bool stepTo(TForm1 &form, int percent)
{
    for (int presses = 0; presses < 20 && form.zoom.percent() != percent; ++presses)
        form.zoom.percent() < percent ? zoomIn(form) : zoomOut(form);
    return form.zoom.percent() == percent;
}

// A control as the control table puts it at 100 %.
struct Placed {
    QWidget *control;
    QRect geometry;
    int fontHeight;
};

QList<Placed> placesOf(TForm1 &form)
{
    QList<Placed> placed;
    for (QWidget *control : form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!control->isWindow()) // not the dialogs
            placed.append({control, control->geometry(), QFontMetrics(control->font()).height()});
    return placed;
}

// Whether each edge of the rectangle is that of `at100` times the zoom, rounded either way.
bool scaledEdges(const QRect &shown, const QRect &at100, qreal zoom)
{
    const auto near = [zoom](int edge, int edge100) {
        return std::abs(edge - edge100 * zoom) <= 0.5 + 1e-9;
    };
    return near(shown.left(), at100.left()) && near(shown.top(), at100.top()) &&
           near(shown.left() + shown.width(), at100.left() + at100.width()) &&
           near(shown.top() + shown.height(), at100.top() + at100.height());
}

// How dark a pixel is: 0 white, 255 black.
int darkness(const QImage &picture, int x, int y)
{
    return 255 - qGray(picture.pixel(x, y));
}

// The middle of the dark pixels of a grid line crossing the row (or column) at `along`,
// looked for from `from` to `to` (excluded); -1 when there are none.
qreal lineMiddle(const QImage &picture, bool vertical, int along, int from, int to)
{
    qreal weighted = 0, total = 0;
    for (int at = from; at < to; ++at) {
        const int dark = vertical ? darkness(picture, at, along) : darkness(picture, along, at);
        weighted += dark * (at + 0.5);
        total += dark;
    }
    return total < 128 ? -1 : weighted / total;
}

// The bounding box of the reddish pixels (a given digit's maroon, smoothed or not).
QRect reddish(const QImage &picture)
{
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qRed(pixel) - qGreen(pixel) > 60 && qGreen(pixel) == qBlue(pixel))
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// The bounding box of the dark pixels of the area (the row numbers left of the board).
QRect darkIn(const QImage &picture, const QRect &area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (darkness(picture, x, y) > 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Whether each edge of the box is that of `at100` times the zoom, give or take the slack.
bool nearScaled(const QRect &box, const QRect &at100, qreal zoom, qreal slack)
{
    const auto near = [slack](int edge, qreal expected) { return std::abs(edge - expected) <= slack; };
    return near(box.left(), at100.left() * zoom) && near(box.top(), at100.top() * zoom) &&
           near(box.left() + box.width(), (at100.left() + at100.width()) * zoom) &&
           near(box.top() + box.height(), (at100.top() + at100.height()) * zoom);
}

// The first screen pixel (from the left or the top) whose middle lies in the board pixel.
int firstShowing(int board, qreal zoom)
{
    return int(std::ceil(board * zoom - 0.5));
}

// The largest difference of a colour channel between two pictures of one size.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// The point of the widget that shows the board pixel at `board` at the zoom.
QPoint onScreen(QPoint board, qreal zoom)
{
    return {int(std::floor((board.x() + 0.5) * zoom)), int(std::floor((board.y() + 0.5) * zoom))};
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

private slots:
    void init()
    {
        QSettings().remove(zoomKey);
        form = openWindow();
    }
    void cleanup() { form.reset(); }

    void everythingScales_data();
    void everythingScales();
    void keysGoThroughTheSteps();
    void clickLandsOnTheZoomedOption_data();
    void clickLandsOnTheZoomedOption();
    void analysisMarksSurviveTheZoom();
    void zoomWhileASearchRuns();
    void zoomRestoredAtStart_data();
    void zoomRestoredAtStart();
};

void ZoomTest::everythingScales_data()
{
    QTest::addColumn<int>("percent");
    for (int percent : {50, 67, 90, 125, 150, 200, 300})
        QTest::addRow("%d %%", percent) << percent;
}

// Each control and its font, the window, the board's grid and a digit on it, at the zoom as at
// 100 % times the zoom; and back at 100 %, every pixel where it was.
void ZoomTest::everythingScales()
{
    QFETCH(int, percent);
    const qreal zoom = percent / 100.0;
    fieldOf(41) = TField{orOriginal, 8, digitSet(8)};
    form->boardWidget->drawField(41);
    const QList<Placed> at100 = placesOf(*form);
    const QImage board100 = boardPicture(*form);
    const QImage window100 = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect digit100 = reddish(board100);
    QVERIFY(!digit100.isEmpty());
    const QRect numbers100 = darkIn(window100, QRect(QPoint(0, 80), QPoint(25, 650)));
    QVERIFY(numbers100.height() > 500);

    QVERIFY(stepTo(*form, percent));
    QVERIFY(scaledEdges(form->rect(), QRect(0, 0, 755, 724), zoom));
    QCOMPARE(form->size(), form->minimumSize()); // the fixed size follows
    QCOMPARE(form->size(), form->maximumSize());
    for (const Placed &placed : at100) {
        const QString name = placed.control->objectName();
        const QRect shown = placed.control->geometry();
        if (placed.control == form->boardWidget) { // its size the zoom's multiple of 585
            QVERIFY(std::abs(shown.left() - placed.geometry.left() * zoom) <= 0.5 &&
                    std::abs(shown.top() - placed.geometry.top() * zoom) <= 0.5);
            QCOMPARE(shown.size(), (QSizeF(585, 585) * zoom).toSize());
        } else {
            QVERIFY2(scaledEdges(shown, placed.geometry, zoom), qPrintable(name));
        }
        // The font whose cell fits the zoomed height: at most that, at most 2 pixels less.
        const int height = QFontMetrics(placed.control->font()).height();
        const qreal wanted = placed.fontHeight * zoom;
        QVERIFY2(height <= std::round(wanted) && height >= wanted - 2.5,
                 qPrintable(QStringLiteral("%1: cell %2 for %3").arg(name).arg(height).arg(wanted)));
    }

    // The grid: line k of each direction in the middle of board pixel 65k, zoomed.
    const QImage board = boardPicture(*form);
    QCOMPARE(board.size(), (QSizeF(585, 585) * zoom).toSize());
    if (zoom >= 1) { // sharp: drawn at the zoom, not a picture of 100 % blown up
        QImage drawn(board.size(), QImage::Format_RGB32);
        drawn.setDevicePixelRatio(zoom);
        QPainter painter(&drawn);
        form->boardWidget->paintBoardWith(painter);
        painter.end();
        drawn.setDevicePixelRatio(1);
        QCOMPARE(board, drawn);
    }
    const int inRow1 = int(30 * zoom);
    for (int k = 1; k <= 8; ++k) {
        const qreal expected = (65 * k + 0.5) * zoom;
        const int from = int(expected - 3 * zoom - 1), to = int(expected + 3 * zoom + 2);
        for (bool vertical : {true, false}) {
            const qreal middle = lineMiddle(board, vertical, inRow1, from, to);
            QVERIFY2(std::abs(middle - expected) <= 1.0,
                     qPrintable(QStringLiteral("line %1 at %2, not %3").arg(k).arg(middle).arg(expected)));
        }
        // Between two lines, a field's white.
        QCOMPARE(rgbAt(board, int((65 * k + 33) * zoom), inRow1), 0xFFFFFFu);
    }
    // The digit where it stood, zoomed: its edges within a pixel at 100 %, or two on the
    // screen, of where they were (the type's hinting rounds differently at each size).
    const QRect digit = reddish(board);
    const qreal slack = std::max(2.0, zoom + 0.5);
    QVERIFY2(nearScaled(digit, digit100, zoom, slack),
             qPrintable(QStringLiteral("digit at %1,%2 %3x%4, at 100 % %5,%6 %7x%8")
                            .arg(digit.left()).arg(digit.top()).arg(digit.width()).arg(digit.height())
                            .arg(digit100.left()).arg(digit100.top()).arg(digit100.width())
                            .arg(digit100.height())));
    // Around the board: the row numbers and the frame's dark left line (window pixels 30 and
    // 31 at 100 %), zoomed.
    const QImage window = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect numbers = darkIn(window, QRect(QPoint(0, 80 * zoom), QPoint(25 * zoom, 650 * zoom)));
    QVERIFY2(nearScaled(numbers, numbers100, zoom, slack),
             qPrintable(QStringLiteral("row numbers at %1,%2 %3x%4")
                            .arg(numbers.left()).arg(numbers.top()).arg(numbers.width()).arg(numbers.height())));
    const qreal frame = lineMiddle(window, true, int(300 * zoom), int(28 * zoom), int(32 * zoom));
    QVERIFY2(std::abs(frame - 31 * zoom) <= 1.0, qPrintable(QString::number(frame)));

    zoomToNormal(*form);
    QCOMPARE(form->zoom.percent(), 100);
    for (const Placed &placed : at100) {
        QCOMPARE(placed.control->geometry(), placed.geometry);
        QCOMPARE(QFontMetrics(placed.control->font()).height(), placed.fontHeight);
    }
    QCOMPARE(boardPicture(*form), board100);
    QCOMPARE(form->grab().toImage().convertToFormat(QImage::Format_RGB32), window100);
}

// Ctrl++ (with Shift or without, or from the keypad) and Ctrl+= go up a step, Ctrl+- down,
// none past the ends; Ctrl+0 back to 100 %.
void ZoomTest::keysGoThroughTheSteps()
{
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier,
                                keypad = Qt::KeypadModifier;
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int percent;
    } presses[] = {
        {Qt::Key_Plus, ctrl, 110},         {Qt::Key_Plus, ctrl | shift, 125},
        {Qt::Key_Plus, ctrl | keypad, 150}, {Qt::Key_Equal, ctrl, 175},
        {Qt::Key_Minus, ctrl, 150},        {Qt::Key_0, ctrl, 100},
        {Qt::Key_Minus, ctrl, 90},         {Qt::Key_Minus, ctrl | keypad, 80},
    };
    for (const auto &press : presses) {
        QTest::keyClick(form.get(), press.key, press.modifiers);
        QCOMPARE(form->zoom.percent(), press.percent);
        QCOMPARE(form->boardWidget->zoom(), press.percent / 100.0);
    }
    for (int i = 0; i < 20; ++i)
        zoomIn(*form);
    QCOMPARE(form->zoom.percent(), 300);
    QCOMPARE(form->boardWidget->size(), QSize(1755, 1755));
    // Larger than the screen, the window starts at the screen's top-left corner.
    const QRect room = form->screen()->availableGeometry();
    QVERIFY(form->width() > room.width());
    QCOMPARE(form->frameGeometry().topLeft(), room.topLeft());
    for (int i = 0; i < 20; ++i)
        zoomOut(*form);
    QCOMPARE(form->zoom.percent(), 50);
    QCOMPARE(form->boardWidget->size(), QSize(293, 293));
    // The tooltip that names the keys says where the zoom stands.
    QVERIFY2(form->subtitleLabel->toolTip().startsWith("zoom 50 %: Ctrl++ larger, Ctrl+- smaller"),
             qPrintable(form->subtitleLabel->toolTip()));
}

void ZoomTest::clickLandsOnTheZoomedOption_data()
{
    QTest::addColumn<int>("percent");
    for (int percent : {50, 67, 110, 150, 300})
        QTest::addRow("%d %%", percent) << percent;
}

// In mode play with the options shown, a click on an option's middle at the zoom places that
// option, and a click in a field away from its options moves the cursor there.
void ZoomTest::clickLandsOnTheZoomedOption()
{
    QFETCH(int, percent);
    const qreal zoom = percent / 100.0;
    placePuzzle(*form, easyPuzzle);
    QTest::mouseClick(form->playButton, Qt::LeftButton);
    QTest::mouseClick(form->showOptionsBox, Qt::LeftButton);
    QVERIFY(stepTo(*form, percent));

    // The highest option of the last field, which is empty.
    const int field = 81;
    std::uint8_t digit = 0;
    for (std::uint8_t d = 1; d <= 9; ++d)
        if (fieldOf(field).options & digitSet(d))
            digit = d;
    QVERIFY(digit != 0);
    const QRect inner = form->boardWidget->fieldRect(field);
    const int offsetX[10] = {0, 8, 24, 40, 8, 24, 40, 8, 24, 40};
    const int offsetY[10] = {0, 5, 5, 5, 22, 22, 22, 40, 40, 40};
    const QPoint option =
        inner.topLeft() + QPoint(offsetX[digit], offsetY[digit]) + QPoint(5, 8);
    // The option's zone: board pixels 1 to 9 right of its text cell's corner; on the screen,
    // the pixels that show them, and not one more on either side.
    const int zoneLeft = option.x() - 4, zoneRight = option.x() + 4, y = onScreen(option, zoom).y();
    const int firstIn = firstShowing(zoneLeft, zoom), lastIn = firstShowing(zoneRight + 1, zoom) - 1;
    for (const auto &[x, hot] : {std::pair{firstIn - 1, false}, std::pair{firstIn, true},
                                 std::pair{lastIn, true}, std::pair{lastIn + 1, false}}) {
        QTest::mouseMove(form->boardWidget, QPoint(x, y));
        QVERIFY2(form->session.hoverOption == (hot ? digit : 0),
                 qPrintable(QStringLiteral("screen x %1: option %2").arg(x).arg(form->session.hoverOption)));
    }
    QTest::mouseMove(form->boardWidget, onScreen(option, zoom));
    QCOMPARE(form->session.hoverField, field);
    QCOMPARE(form->session.hoverOption, digit);
    QTest::mouseClick(form->boardWidget, Qt::LeftButton, {}, onScreen(option, zoom));
    QCOMPARE(fieldOf(field).digit, digit);

    // Field 41's middle, between its options' zones: the cursor goes there.
    const QPoint middle(4 * 65 + 23, 4 * 65 + 41);
    QTest::mouseMove(form->boardWidget, onScreen(middle, zoom));
    QTest::mouseClick(form->boardWidget, Qt::LeftButton, {}, onScreen(middle, zoom));
    QCOMPARE(form->session.cursorField, 41);
}

// An analysis waits at its first find, whose green mark stands in field 3: zoomed in, the
// mark is there zoomed; zoomed out and back to 100 %, the board is what it was, pixel by
// pixel, and GO goes on with the analysis.
void ZoomTest::analysisMarksSurviveTheZoom()
{
    pauseAnAnalysis(*form);
    const QString message = form->messageLine->text();
    const QRect field3(2 * 65 + 2, 2, 61, 61);
    const QImage before = boardPicture(*form);
    const int green100 = countColour(before, field3, 0x00D000);
    QVERIFY(green100 > 0);

    for (int percent : {200, 300}) {
        QVERIFY(stepTo(*form, percent));
        const qreal zoom = percent / 100.0;
        const QRect zoomed(field3.topLeft() * zoom, field3.size() * zoom);
        const QImage picture = boardPicture(*form);
        const int green = countColour(picture, zoomed, 0x00D000);
        QVERIFY2(green >= green100 * zoom * zoom * 0.9,
                 qPrintable(QStringLiteral("%1 green pixels at %2 %, %3 at 100 %")
                                .arg(green).arg(percent).arg(green100)));
        QCOMPARE(countColour(picture, picture.rect(), 0x00D000), green);
    }
    QVERIFY(stepTo(*form, 50));
    QVERIFY(stepTo(*form, 100));
    QVERIFY(form->analyseCommands.analysisPaused());
    QCOMPARE(boardPicture(*form), before);
    QCOMPARE(form->messageLine->text(), message);
    QTest::mouseClick(form->goButton, Qt::LeftButton);
    QCOMPARE(fieldOf(3).options, digitSet(8)); // the find applied
}

// A search of "solve" goes on while the window zooms; its solution, drawn at 200 %, is what a
// repaint draws (but for a step of a glyph's antialiasing), at 200 % and back at 100 %.
void ZoomTest::zoomWhileASearchRuns()
{
    placePuzzle(*form, easyPuzzle);
    form->session.mode = gmAnalyse;
    form->boardWidget->paintBoard();
    HeldSearches held(form->analyseCommands.solveWorker);
    form->analyseCommands.solveWorker.search = held.search();
    form->analyseCommands.solveAnswerWait = std::chrono::milliseconds(0);
    QTest::mouseClick(form->solveButton, Qt::LeftButton);
    QVERIFY(form->analyseCommands.solveRunning());
    QVERIFY(stepTo(*form, 200));
    QVERIFY(form->analyseCommands.solveRunning());
    held.letGo();
    QTRY_VERIFY(!form->analyseCommands.solveRunning());

    const QImage solved = boardPicture(*form);
    QCOMPARE(solved.size(), QSize(1170, 1170));
    QVERIFY(countColour(solved, solved.rect(), 0xFF00FF) > 1000); // the solver's digits
    form->boardWidget->paintBoard();
    // Glyphs drawn at one time and at another may differ by a step of antialiasing.
    QVERIFY(largestDifference(boardPicture(*form), solved) <= 8);
    zoomToNormal(*form);
    const QImage at100 = boardPicture(*form);
    form->boardWidget->paintBoard();
    QCOMPARE(boardPicture(*form), at100);
}

void ZoomTest::zoomRestoredAtStart_data()
{
    QTest::addColumn<QVariant>("remembered");
    QTest::addColumn<int>("percent");
    QTest::newRow("a step") << QVariant(150) << 150;
    QTest::newRow("the least") << QVariant(50) << 50;
    QTest::newRow("the most") << QVariant(300) << 300;
    QTest::newRow("between steps") << QVariant(133) << 133;
    QTest::newRow("below") << QVariant(49) << 100;
    QTest::newRow("above") << QVariant(301) << 100;
    QTest::newRow("negative") << QVariant(-150) << 100;
    QTest::newRow("a fraction") << QVariant(1.5) << 100;
    QTest::newRow("text") << QVariant(QStringLiteral("large")) << 100;
    QTest::newRow("empty") << QVariant(QString()) << 100;
}

// The zoom remembered when it changed comes back at the next start; what no zoom can be
// gives 100 %.
void ZoomTest::zoomRestoredAtStart()
{
    QFETCH(QVariant, remembered);
    QFETCH(int, percent);
    QVERIFY(QSettings().fileName().contains(QStringLiteral(".qttest"))); // never the user's
    QSettings().setValue(zoomKey, remembered);
    form = openWindow();
    QCOMPARE(form->zoom.percent(), percent);
    QVERIFY(scaledEdges(form->rect(), QRect(0, 0, 755, 724), percent / 100.0));
    QVERIFY(scaledEdges(form->boardWidget->geometry(), QRect(32, 72, 585, 585), percent / 100.0));

    percent < 300 ? zoomIn(*form) : zoomOut(*form);
    const int next = form->zoom.percent();
    QVERIFY(next != percent);
    form = openWindow();
    QCOMPARE(form->zoom.percent(), next);
}

int main(int argc, char *argv[])
{
    QStandardPaths::setTestModeEnabled(true); // the settings go to a folder of the tests
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("glomper-zoom-test"));
    ZoomTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "zoom_test.moc"
