#include "widgets/control_table.h"

#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

namespace controlTable {

QLabel *label(QWidget *parent, const char *name, QRect geometry, const char *caption,
              int fontHeight, QColor colour)
{
    auto *result = place(new QLabel(parent), name, geometry, caption, fontHeight, false, colour);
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

} // namespace controlTable
