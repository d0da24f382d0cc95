// The controls of a window's control table, each made at its place with its object name,
// caption, font and caption colour; and the window zoomed, each control's place and font
// scaled from those of its table.
#pragma once

#include "widgets/SpeedButton.h"
#include "widgets/fonts.h"

#include <QColor>
#include <QLatin1String>
#include <QPalette>
#include <QRect>
#include <QString>

class QFileDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace controlTable {

// Puts the control at its place of the table, which zoom() scales.
void locate(QWidget *control, QRect geometry);
// Gives the control its font of the table, by cell height in pixels, which zoom() scales.
void setFont(QWidget *control, int fontHeight, bool bold);

// Puts a control at its place with its name, caption, font and caption colour.
// An invalid colour keeps the system's text colour.
template <class Control>
Control *place(Control *control, const char *name, QRect geometry, const char *caption,
               int fontHeight, bool bold, QColor colour = {})
{
    control->setObjectName(QLatin1String(name));
    locate(control, geometry);
    if (caption) {
        control->setText(QString::fromUtf8(caption));
        control->setAccessibleName(QString::fromUtf8(caption)); // what a screen reader says
    }
    setFont(control, fontHeight, bold);
    if (colour.isValid()) { // a disabled control keeps the style's grey
        QPalette palette = control->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            for (QPalette::ColorRole role :
                 {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
                palette.setColor(group, role, colour);
        control->setPalette(palette);
    }
    return control;
}

// A label of plain text.
QLabel *label(QWidget *parent, const char *name, QRect geometry, const char *caption,
              int fontHeight, QColor colour = {});
// A flat push button in bold.
SpeedButton *flatButton(QWidget *parent, const char *name, QRect geometry, const char *caption,
                        QColor colour);
// A flat toggle button of the parent's group, with its tag.
SpeedButton *modeButton(QWidget *parent, int tag, const char *name, QRect geometry,
                        const char *caption, QColor colour);
// A push button in bold that takes no keyboard focus.
QPushButton *pushButton(QWidget *parent, const char *name, QRect geometry, const char *caption,
                        QColor colour = {});
// A file dialog with its object name; whoever runs it sets it up first.
QFileDialog *fileDialog(QWidget *parent, const char *name);

// The rectangle scaled by the zoom, its edges rounded to whole pixels, so that controls
// that touch at one zoom touch at every zoom.
QRect scaled(QRect geometry, qreal zoom);
// Puts every child of the parent that the table placed at its place scaled by the zoom, with
// the font of its table's cell height scaled by the zoom.
void zoom(QWidget &parent, qreal zoom);

} // namespace controlTable
