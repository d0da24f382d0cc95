// What the board shows, pixel by pixel.
#include "board/board.h"
#include "widgets/PaintSurface.h"
#include "window_support.h"

#include <QCheckBox>
#include <QTest>

namespace {

// Colours as rgbAt gives them: 0xRRGGBB.
const QRgb white = 0xFFFFFF, black = 0x000000, gray = 0x808080, maroon = 0x800000,
           fuchsia = 0xFF00FF, orange = 0xFFA000, red = 0xFF0000, lightRed = 0xFF4040,
           green = 0x00D000;

// The pixels of a one-pixel rectangle outline from (x1, y1) to (x2, y2), both included.
QList<QPoint> outline(int x1, int y1, int x2, int y2)
{
    QList<QPoint> points;
    for (int x = x1; x <= x2; ++x)
        points << QPoint(x, y1) << QPoint(x, y2);
    for (int y = y1 + 1; y < y2; ++y)
        points << QPoint(x1, y) << QPoint(x2, y);
    return points;
}

// How many pixels of the rectangle are dark (antialiased text included).
int countDark(const QImage &picture, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qGray(picture.pixel(x, y)) < 100;
    return count;
}

bool allOf(const QImage &picture, const QList<QPoint> &points, QRgb colour)
{
    for (const QPoint &p : points)
        if (rgbAt(picture, p.x(), p.y()) != colour) {
            qWarning("pixel (%d, %d) is %06x", p.x(), p.y(), rgbAt(picture, p.x(), p.y()));
            return false;
        }
    return true;
}

} // namespace

class DrawingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void gridLines();
    void fieldRectIsTheInnerSquare();
    void digitColourByOrigin_data();
    void digitColourByOrigin();
    void optionsOnlyWhenShown();
    void cursorFrameAndItsErasure();
    void cursorShownOnlyInNewAndPlay();
    void markOptionOutline();
    void crossOptionLinesAndOutline();
    void trialDigit();
    void windowFrameAndNumbers();

private:
    std::unique_ptr<TForm1> form;
};

void DrawingTest::init()
{
    form = openWindow();
}

void DrawingTest::cleanup()
{
    form.reset();
}

void DrawingTest::gridLines()
{
    const QImage picture = boardPicture(*form);
    QCOMPARE(picture.size(), QSize(585, 585));
    // Along y = 30 (inside row 1) and, crosswise, along x = 30.
    for (int c = 0; c < 585; ++c) {
        const bool thin = c % 65 == 0 && c != 0;
        const bool thick = (c >= 194 && c <= 196) || (c >= 389 && c <= 391);
        const QRgb expected = thin || thick ? black : white;
        QCOMPARE(rgbAt(picture, c, 30), expected);
        QCOMPARE(rgbAt(picture, 30, c), expected);
    }
    // Lines reach both edges; nothing is drawn at 0 or 585.
    QCOMPARE(rgbAt(picture, 65, 0), black);
    QCOMPARE(rgbAt(picture, 65, 584), black);
    QCOMPARE(rgbAt(picture, 584, 584), white);
    QCOMPARE(rgbAt(picture, 0, 0), white);
}

void DrawingTest::fieldRectIsTheInnerSquare()
{
    QCOMPARE(form->boardWidget->fieldRect(1), QRect(2, 2, 61, 61));
    QCOMPARE(form->boardWidget->fieldRect(81), QRect(522, 522, 61, 61));
    QCOMPARE(form->boardWidget->fieldRect(12), QRect(132, 67, 61, 61));
    QVERIFY(form->boardWidget->fieldRect(0).isNull());
    QVERIFY(form->boardWidget->fieldRect(82).isNull());
}

void DrawingTest::digitColourByOrigin_data()
{
    QTest::addColumn<int>("origin");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("free") << int(orFree) << fuchsia;
    QTest::newRow("original") << int(orOriginal) << maroon;
    QTest::newRow("user") << int(orUser) << black;
}

void DrawingTest::digitColourByOrigin()
{
    QFETCH(int, origin);
    QFETCH(QRgb, colour);
    form->showOptionsBox->setChecked(true);
    fieldOf(41) = TField{std::uint8_t(origin), 7, allOptions};
    form->boardWidget->drawField(41);
    const QImage picture = boardPicture(*form);
    const QRect inner = form->boardWidget->fieldRect(41);
    // The digit stands in its 48-pixel cell at (left + 20, top + 10); no options show.
    QVERIFY(countColour(picture, inner, colour) > 40);
    QCOMPARE(countColour(picture, inner, gray), 0);
    QCOMPARE(countColour(picture, inner.adjusted(0, 0, -41, 0), colour), 0);
    QCOMPARE(countColour(picture, inner.adjusted(0, 0, 0, -51), colour), 0);
}

void DrawingTest::optionsOnlyWhenShown()
{
    fieldOf(1).options = digitSet(1) | digitSet(5) | digitSet(9);
    form->boardWidget->drawAllFields();
    QImage picture = boardPicture(*form);
    for (int field = 1; field <= 81; ++field)
        QCOMPARE(countColour(picture, form->boardWidget->fieldRect(field), white), 61 * 61);

    form->showOptionsBox->setChecked(true);
    form->boardWidget->drawAllFields();
    picture = boardPicture(*form);
    // Option d's text cell: (left + x[d], top + y[d]), 18 pixels high, about 10 wide.
    const int offsetX[] = {0, 8, 24, 40, 8, 24, 40, 8, 24, 40};
    const int offsetY[] = {0, 5, 5, 5, 22, 22, 22, 40, 40, 40};
    for (int d = 1; d <= 9; ++d) {
        const QRect cell(2 + offsetX[d], 2 + offsetY[d], 10, 17);
        const bool present = d == 1 || d == 5 || d == 9;
        QCOMPARE(countColour(picture, cell, gray) > 0, present);
    }
    // Field 2 has all its options.
    for (int d = 1; d <= 9; ++d)
        QVERIFY(countColour(picture, QRect(67 + offsetX[d], 2 + offsetY[d], 10, 17), gray) > 0);
}

void DrawingTest::cursorFrameAndItsErasure()
{
    form->session.mode = gmNew;
    form->showOptionsBox->setChecked(true);
    fieldOf(1) = TField{orUser, 4, digitSet(4)};
    form->boardWidget->drawAllFields();
    const QImage before = boardPicture(*form);

    form->boardWidget->moveCursor(1);
    QCOMPARE(form->session.cursorField, 1);
    QImage picture = boardPicture(*form);
    // Three nested outlines along the inside of the inner rectangle (2..62).
    for (int i = 0; i <= 2; ++i)
        QVERIFY(allOf(picture, outline(2 + i, 2 + i, 62 - i, 62 - i), orange));
    QCOMPARE(countColour(picture, QRect(5, 5, 55, 55), orange), 0);
    QCOMPARE(countColour(picture, QRect(0, 0, 585, 585), orange), 61 * 61 - 55 * 55);

    form->boardWidget->moveCursor(2);
    picture = boardPicture(*form);
    QCOMPARE(form->session.cursorField, 2);
    QCOMPARE(countColour(picture, form->boardWidget->fieldRect(1), orange), 0);
    QVERIFY(allOf(picture, outline(67, 2, 127, 62), orange));
    // White erasure leaves the digit exactly as it was.
    QCOMPARE(picture.copy(form->boardWidget->fieldRect(1)),
             before.copy(form->boardWidget->fieldRect(1)));

    form->boardWidget->moveCursor(0);
    QCOMPARE(form->session.cursorField, 0);
    QCOMPARE(countColour(boardPicture(*form), QRect(0, 0, 585, 585), orange), 0);
}

void DrawingTest::cursorShownOnlyInNewAndPlay()
{
    for (TGameMode mode : {gmNone, gmNew, gmPlay, gmAnalyse}) {
        form->session.mode = mode;
        form->session.cursorField = 10;
        form->boardWidget->drawField(10);
        const bool shown = mode == gmNew || mode == gmPlay;
        QCOMPARE(countColour(boardPicture(*form), form->boardWidget->fieldRect(10), orange) > 0,
                 shown);
    }
    // moveCursor to the field that holds the cursor redraws nothing.
    form->session.mode = gmAnalyse;
    form->boardWidget->drawField(10);
    form->session.mode = gmPlay;
    form->boardWidget->moveCursor(10);
    QCOMPARE(countColour(boardPicture(*form), form->boardWidget->fieldRect(10), orange), 0);
}

void DrawingTest::markOptionOutline()
{
    form->boardWidget->markOption(1, 5, clMarkGreen);
    const QImage picture = boardPicture(*form);
    // Option 5 of field 1 is at (2 + 24, 2 + 22); the outline starts 2 pixels left of it.
    QVERIFY(allOf(picture, outline(24, 24, 35, 39), green));
    QCOMPARE(countColour(picture, QRect(0, 0, 585, 585), green), 2 * 12 + 2 * 14);
}

void DrawingTest::crossOptionLinesAndOutline()
{
    form->boardWidget->crossOption(81, 9);
    const QImage picture = boardPicture(*form);
    // Option 9 of field 81: (522 + 40, 522 + 40); the rectangle spans x 560..571, y 562..577.
    QVERIFY(allOf(picture, outline(560, 562, 571, 577), red));
    const QRect inside(561, 563, 10, 14);
    QVERIFY(countColour(picture, inside, lightRed) >= 20);
    QCOMPARE(countColour(picture, QRect(0, 0, 585, 585), lightRed),
             countColour(picture, inside, lightRed));
    // The lines run corner to corner: near the top-left and the bottom-left corner.
    QCOMPARE(rgbAt(picture, 561, 563), lightRed);
    QCOMPARE(rgbAt(picture, 561, 576), lightRed);
}

void DrawingTest::trialDigit()
{
    form->showOptionsBox->setChecked(true);
    form->boardWidget->drawField(41);
    form->boardWidget->drawTrialDigit(41, 3);
    const QImage picture = boardPicture(*form);
    const QRect inner = form->boardWidget->fieldRect(41);
    QVERIFY(countColour(picture, inner, red) > 40);
    // Drawn at the corner, over the options, which are not cleared.
    QVERIFY(countColour(picture, inner, gray) > 0);
    QCOMPARE(countColour(picture, inner.adjusted(35, 0, 0, 0), red), 0);
}

void DrawingTest::windowFrameAndNumbers()
{
    const QImage window = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Two rings just outside the board (32, 72, 585 × 585): black top and left, gray bottom
    // and right.
    for (int i = 0; i <= 1; ++i) {
        const int left = 30 + i, top = 70 + i, right = 618 - i, bottom = 658 - i;
        for (int x = left; x < right; ++x) {
            QCOMPARE(rgbAt(window, x, top), black);
            QCOMPARE(rgbAt(window, x + 1, bottom), gray);
        }
        for (int y = top; y < bottom; ++y) {
            QCOMPARE(rgbAt(window, left, y), black);
            QCOMPARE(rgbAt(window, right, y + 1), gray);
        }
    }
    // Row numbers left of the board, column numbers above it, each level with its line.
    for (int n = 1; n <= 9; ++n) {
        QVERIFY(countDark(window, QRect(10, 65 * n + 35, 10, 16)) > 5);
        QVERIFY(countDark(window, QRect(65 * n - 5, 50, 10, 16)) > 5);
        QCOMPARE(countDark(window, QRect(10, 65 * n + 52, 10, 30)), 0);
        QCOMPARE(countDark(window, QRect(65 * n + 6, 50, 50, 16)), 0);
    }
}

QTEST_MAIN(DrawingTest)
#include "drawing_test.moc"
