/*
 * Makes a window's controls and rescales them from unscaled values kept on each one. The makers of
 * labels and buttons go through place, which calls locate and setFont; these store geometry and
 * font as dynamic properties and apply them as at zoom 1. zoom reads those properties back, not
 * the control's current size, so rounding doesn't build up from one zoom to the next. A control
 * made while the window is zoomed therefore needs another call of zoom.
 */
#include "widgets/control_table.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVariant>

namespace controlTable {

namespace {

// Where a control keeps its place and font of the table.
const char *const tableGeometry = "tableGeometry";
const char *const tableFontHeight = "tableFontHeight";
const char *const tableFontBold = "tableFontBold";

} // namespace

void locate(QWidget *control, QRect geometry)
{
    control->setProperty(tableGeometry, geometry);
    control->setGeometry(geometry);
}

void setFont(QWidget *control, int fontHeight, bool bold)
{
    control->setProperty(tableFontHeight, fontHeight);
    control->setProperty(tableFontBold, bold);
    control->setFont(arialFont(fontHeight, bold));
}

QLabel *label(QWidget *parent, const char *name, QRect geometry, const char *caption,
              int fontHeight, QColor colour)
{
    auto *result = place(new QLabel(parent), name, geometry, caption, fontHeight, false, colour);
    // Left to itself, QLabel would show a caption that looks like HTML as rich text.
    result->setTextFormat(Qt::PlainText);
    return result;
}

SpeedButton *flatButton(QWidget *parent, const char *name, QRect geometry, const char *caption,
                        QColor colour)
{
    return place(new SpeedButton(parent), name, geometry, caption, 16, true, colour);
}

SpeedButton *modeButton(QWidget *parent, int tag, const char *name, QRect geometry,
                        const char *caption, QColor colour)
{
    return place(new SpeedButton(tag, parent), name, geometry, caption, 16, true, colour);
}

QPushButton *pushButton(QWidget *parent, const char *name, QRect geometry, const char *caption,
                        QColor colour)
{
    auto *button = place(new QPushButton(parent), name, geometry, caption, 16, true, colour);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QFileDialog *fileDialog(QWidget *parent, const char *name)
{
    auto *dialog = new QFileDialog(parent);
    dialog->setObjectName(QLatin1String(name));
    return dialog;
}

QRect scaled(QRect geometry, qreal zoom)
{
    // The size follows from the rounded edges. At zoom 1.5, left 3 and width 5 give edges 5 and
    // 12, so width 7, and a neighbour starting at 8 also begins at 12. Rounding the width alone
    // would give 8 and overlap it by a pixel.
    const int left = qRound(geometry.left() * zoom), top = qRound(geometry.top() * zoom);
    const int right = qRound((geometry.left() + geometry.width()) * zoom);
    const int bottom = qRound((geometry.top() + geometry.height()) * zoom);
    return {left, top, right - left, bottom - top};
}

void zoom(QWidget &parent, qreal zoom)
{
    for (QWidget *control : parent.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // A child without the property yields an invalid QVariant and keeps its geometry; the font
        // is tested separately.
        if (const QVariant geometry = control->property(tableGeometry); geometry.isValid())
            control->setGeometry(scaled(geometry.toRect(), zoom));
        if (const QVariant height = control->property(tableFontHeight); height.isValid())
            control->setFont(arialFont(qRound(height.toInt() * zoom),
                                       control->property(tableFontBold).toBool()));
        // A check box's box, which the style draws at its own size, scaled with the rest; at
        // 100 % the style's own.
        if (auto *box = qobject_cast<QCheckBox *>(control)) {
            // Measured from the application's style, not the box's, so that a width set at an
            // earlier zoom isn't scaled again.
            const int side =
                qRound(QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth) * zoom);
            box->setStyleSheet(zoom == 1 ? QString()
                                         : QStringLiteral("QCheckBox::indicator { width: %1px; "
                                                          "height: %1px }")
                                               .arg(side));
        }
    }
}

} // namespace controlTable
