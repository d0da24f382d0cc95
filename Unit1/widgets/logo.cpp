#include "widgets/logo.h"

#include "widgets/fonts.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int logoWidth = 79;
constexpr int logoHeight = 19;

// A 3 × 3 board of 5-pixel fields with a few digits shown as coloured fields.
void drawLittleBoard(QPainter &painter)
{
    const QColor maroon(128, 0, 0), fuchsia(255, 0, 255);
    painter.fillRect(QRect(0, 0, 19, 19), maroon);
    painter.fillRect(QRect(1, 1, 17, 17), Qt::white);
    for (int i = 1; i <= 2; ++i) {
        painter.fillRect(QRect(1 + 6 * i - 1, 1, 1, 17), Qt::gray);
        painter.fillRect(QRect(1, 1 + 6 * i - 1, 17, 1), Qt::gray);
    }
    auto field = [&](int column, int row, QColor colour) {
        painter.fillRect(QRect(1 + 6 * column, 1 + 6 * row, 5, 5), colour);
    };
    field(0, 0, maroon);
    field(2, 0, fuchsia);
    field(1, 1, maroon);
    field(0, 2, fuchsia);
    field(2, 2, maroon);
}

} // namespace

QPixmap drawLogo(qreal zoom, qreal screenRatio)
{
    const qreal ratio = zoom * screenRatio;
    QImage image((QSizeF(logoWidth, logoHeight) * ratio).toSize(), QImage::Format_ARGB32);
    image.setDevicePixelRatio(screenRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(zoom, zoom); // drawn in the logo's own pixels
    drawLittleBoard(painter);
    // The name in the largest bold type that fits beside the board, whatever face stands in
    // for Arial.
    const QString name = QStringLiteral("glomper");
    const QRect room(21, 0, logoWidth - 21, logoHeight);
    int height = logoHeight;
    while (height > 8 &&
           QFontMetrics(arialFont(height, true)).horizontalAdvance(name) > room.width())
        --height;
    painter.setFont(arialFont(height, true));
    painter.setPen(QColor(128, 0, 128));
    painter.drawText(room, Qt::AlignHCenter | Qt::AlignVCenter, name);
    painter.end();
    return QPixmap::fromImage(image);
}
