// What the window draws around the board: a sunken frame, and the row and column numbers.
#include "form/TForm1.h"
#include "form/board_geometry.h"
#include "widgets/Canvas.h"
#include "widgets/fonts.h"

#include <QPainter>

namespace {

constexpr int numberHeight = 16;

QColor qColor(TColor colour)
{
    return QColor::fromRgb(QRgb(colour));
}

} // namespace

// Drawn in the pixels of the window at 100 %, scaled by the zoom; zoomed out, smoothed so
// that no line falls between two screen pixels.
void TForm1::paintBoardFrame()
{
    QPainter painter(this);
    const qreal scale = zoom.percent() / 100.0;
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, scale < 1);
    Canvas canvas(painter);
    const QRect box(boardOrigin, boardWidget->boardRect().size());
    const int L = box.left(), T = box.top(), W = box.width(), H = box.height();
    canvas.setPenWidth(1);
    for (int i = 0; i <= 1; ++i) {
        canvas.setPenColor(qColor(clBlack));
        canvas.moveTo(L + W + 1 - i, T - 2 + i);
        canvas.lineTo(L - 2 + i, T - 2 + i);
        canvas.lineTo(L - 2 + i, T + H + 1 - i);
        canvas.setPenColor(qColor(clGray));
        canvas.lineTo(L + W + 1 - i, T + H + 1 - i);
        canvas.lineTo(L + W + 1 - i, T - 2 + i);
    }
    canvas.setFont(arialFont(numberHeight));
    canvas.setFontColor(qColor(clBlack));
    canvas.setBrushStyle(Canvas::bsClear);
    for (int n = 1; n <= 9; ++n) {
        canvas.textOut(10, fieldPitch * n + 35, QString::number(n));
        canvas.textOut(fieldPitch * n - 5, 50, QString::number(n));
    }
}

void TForm1::paintEvent(QPaintEvent *)
{
    paintBoardFrame();
}
