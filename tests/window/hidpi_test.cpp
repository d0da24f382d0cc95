// The board on a screen of pixel density 2: drawn at the screen's resolution, in the
// board's own coordinates.
#include "board/board.h"
#include "widgets/PaintSurface.h"
#include "window_support.h"

#include <QApplication>
#include <QTest>

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void canvasFollowsThePixelDensity();
    void gridAndDigitWhereTheGeometrySays();
    void zoomedOnADenseScreen();
};

void HiDpiTest::canvasFollowsThePixelDensity()
{
    auto form = openWindow();
    QCOMPARE(form->devicePixelRatioF(), 2.0);
    QCOMPARE(form->size(), QSize(755, 724));
    QCOMPARE(form->boardWidget->geometry(), QRect(32, 72, 585, 585));
    QCOMPARE(form->boardWidget->image().size(), QSize(1170, 1170));
    QCOMPARE(form->boardWidget->image().devicePixelRatio(), 2.0);
}

void HiDpiTest::gridAndDigitWhereTheGeometrySays()
{
    auto form = openWindow();
    fieldOf(41) = TField{orOriginal, 8, digitSet(8)};
    form->boardWidget->drawField(41);
    const QImage picture = boardPicture(*form);
    QCOMPARE(picture.size(), QSize(1170, 1170));
    const int y = 60; // inside row 1
    for (int x = 0; x < 1170; ++x) {
        const int board = x / 2;
        const bool line = (board % 65 == 0 && board != 0) || (board >= 194 && board <= 196) ||
                          (board >= 389 && board <= 391);
        QCOMPARE(rgbAt(picture, x, y), line ? 0x000000u : 0xFFFFFFu);
    }
    // The digit's maroon lies inside field 41's inner square (262..322), scaled by 2.
    const QRect inner(2 * 262, 2 * 262, 2 * 61, 2 * 61);
    QVERIFY(countColour(picture, inner, 0x800000) > 200);
    QCOMPARE(countColour(picture, QRect(0, 0, 1170, 1170), 0x800000),
             countColour(picture, inner, 0x800000));
}

// Zoomed to 150 %, the board's image has three pixels to a board pixel, one to each pixel of
// the screen; a digit drawn then lies in its field's inner square, scaled by 3.
void HiDpiTest::zoomedOnADenseScreen()
{
    auto form = openWindow();
    QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form->zoom.percent(), 150);
    QCOMPARE(form->boardWidget->size(), QSize(878, 878));
    QCOMPARE(form->boardWidget->image().size(), QSize(1755, 1755));
    QCOMPARE(form->boardWidget->image().devicePixelRatio(), 3.0);
    fieldOf(41) = TField{orOriginal, 8, digitSet(8)};
    form->boardWidget->drawField(41);
    const QImage picture = boardPicture(*form);
    QCOMPARE(picture.size(), QSize(1756, 1756)); // the widget's 878 pixels, each two
    const QRect inner(3 * 262, 3 * 262, 3 * 61, 3 * 61);
    QVERIFY(countColour(picture, inner, 0x800000) > 450);
    QCOMPARE(countColour(picture, picture.rect(), 0x800000), countColour(picture, inner, 0x800000));
    QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(form->boardWidget->image().size(), QSize(1170, 1170));
    QCOMPARE(form->boardWidget->image().devicePixelRatio(), 2.0);
}

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hidpi_test.moc"
