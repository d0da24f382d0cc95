/*
 * A text-only tool button that clicks and Tab do not focus, and that signals the press itself,
 * with its mouse button.
 */
#include "SpeedButton.h"

#include <QMouseEvent>

SpeedButton::SpeedButton(QWidget *parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

SpeedButton::SpeedButton(int tag, QWidget *parent) : SpeedButton(parent)
{
    buttonTag = tag;
    setCheckable(true);
}

void SpeedButton::mousePressEvent(QMouseEvent *event)
{
    // Emitted before the base class sees the press, so a listener still finds the old checked
    // state.
    if (isEnabled())
        emit mouseDown(event->button());
    QToolButton::mousePressEvent(event);
}
