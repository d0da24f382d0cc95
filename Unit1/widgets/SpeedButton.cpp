/*
 * Reports a press before Qt handles it and leaves the down state to pressInGroup; clicks can't
 * change it, as nextCheckState does nothing.
 */
#include "widgets/SpeedButton.h"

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

void SpeedButton::pressInGroup(Qt::MouseButton button)
{
    if (!isCheckable() || button != Qt::LeftButton)
        return;
    if (isChecked()) {
        setChecked(false);
        return;
    }
    // Only direct children of the same parent are put up, so toggle buttons in nested widgets keep
    // their state.
    if (QWidget *owner = parentWidget())
        for (SpeedButton *other : owner->findChildren<SpeedButton *>(Qt::FindDirectChildrenOnly))
            if (other != this && other->isCheckable())
                other->setChecked(false);
    setChecked(true);
}

void SpeedButton::mousePressEvent(QMouseEvent *event)
{
    if (isEnabled())
        emit mouseDown(event->button());
    QToolButton::mousePressEvent(event);
}
