// Comparing two pictures of the board within antialiasing: the window's drawing against a
// picture, a page or a browser's rendering of it.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSvgRenderer>

#include <cstdlib>

// Each colour channel within the tolerance.
inline bool near(QRgb p, QRgb q, int tolerance)
{
    return std::abs(qRed(p) - qRed(q)) <= tolerance &&
           std::abs(qGreen(p) - qGreen(q)) <= tolerance &&
           std::abs(qBlue(p) - qBlue(q)) <= tolerance;
}

// Pixels of either picture (within the area, the whole picture when none is given) with no
// pixel of the other near in colour among its own and its eight neighbours: a glyph's edge
// that antialiasing shifts by a pixel counts as agreeing, a stroke missing, moved or of
// another colour does not.
inline int unmatchedPixels(const QImage &a, const QImage &b, int tolerance, QRect area = {})
{
    if (a.size() != b.size())
        return a.width() * a.height();
    if (area.isNull())
        area = a.rect();
    const auto matched = [&](const QImage &from, const QImage &in, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (in.valid(x + dx, y + dy) &&
                    near(from.pixel(x, y), in.pixel(x + dx, y + dy), tolerance))
                    return true;
        return false;
    };
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += !matched(a, b, x, y) || !matched(b, a, x, y);
    return count;
}

// An SVG picture (the path of its file, or the SVG itself) drawn on white at the size; a null
// picture when it is no SVG.
template <class Svg> QImage renderedSvg(const Svg &svg, QSize size)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}
