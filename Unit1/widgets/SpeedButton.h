// A flat button that never takes the keyboard focus. A toggle button of a group reports
// the press of any mouse button, and its down state is set by its owner, not by clicks.
#pragma once

#include <QToolButton>

class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    // A push button; tag 0 and no group.
    explicit SpeedButton(QWidget *parent);
    // A toggle button with the given tag. The toggle buttons of one parent form one group.
    SpeedButton(int tag, QWidget *parent);

    int tag() const { return buttonTag; }

    // The group's answer to a press on this button: at most one button is down and all
    // may be up. A left press puts an up button down and the others up, and lets a down
    // button come up; other mouse buttons leave the look alone.
    void pressInGroup(Qt::MouseButton button);

signals:
    // Any mouse button went down on the button.
    void mouseDown(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // The owner decides whether a toggle button is down.
    void nextCheckState() override {}

private:
    int buttonTag = 0;
};
