/*
 * Finds the pixel size for a cell height by trying sizes upward, once for each height and weight.
 */
#include "widgets/fonts.h"

#include <QFontMetrics>
#include <QHash>

QFont arialFont(int cellHeight, bool bold)
{
    static QHash<int, QFont> cache;
    // Height 16 gives 32 regular and 33 bold.
    const int key = cellHeight * 2 + (bold ? 1 : 0);
    if (auto found = cache.constFind(key); found != cache.constEnd())
        return *found;

    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    // Stays 1 for a height of 0, as a pixel size must be above 0.
    int best = 1;
    for (int pixelSize = 1; pixelSize <= cellHeight; ++pixelSize) {
        font.setPixelSize(pixelSize);
        if (QFontMetrics(font).height() > cellHeight)
            break;
        best = pixelSize;
    }
    font.setPixelSize(best);
    cache.insert(key, font);
    return font;
}
