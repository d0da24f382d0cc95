/*
 * Moves the zoom along the fixed steps, shows it through the callback and stores each change. The
 * setting is read only through remembered, which replaces unusable values with 100 %.
 */
#include "form/window_zoom.h"

#include <QSettings>
#include <QVariant>

#include <algorithm>

namespace {

const QString zoomKey = QStringLiteral("window/zoom");

} // namespace

WindowZoom::WindowZoom(std::function<void(int)> showZoom) : show(std::move(showZoom)) {}

void WindowZoom::zoomIn()
{
    // The current zoom may lie between steps after a restore: from 105, zoomIn goes to 110 and
    // zoomOut to 100.
    const auto next = std::upper_bound(steps.begin(), steps.end(), current);
    if (next != steps.end())
        zoomTo(*next);
}

void WindowZoom::zoomOut()
{
    const auto below = std::lower_bound(steps.begin(), steps.end(), current);
    if (below != steps.begin())
        zoomTo(*(below - 1));
}

void WindowZoom::reset()
{
    zoomTo(normal);
}

void WindowZoom::restore()
{
    current = remembered();
    show(current);
}

int WindowZoom::remembered()
{
    bool whole = false;
    const int percent = QSettings().value(zoomKey).toString().toInt(&whole);
    // Missing or non-numeric text leaves whole false.
    if (!whole || percent < steps.front() || percent > steps.back())
        return normal;
    return percent;
}

void WindowZoom::zoomTo(int percent)
{
    if (percent == current)
        return;
    current = percent;
    show(current);
    QSettings().setValue(zoomKey, current);
}
