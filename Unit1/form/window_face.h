// The window as its parts see it: the message line, the title and the keyboard focus. The
// parts reach the window through this, not through the window's class, so that none of them
// depends on all the others.
#pragma once

#include <QString>

#include <string>

class QLabel;
class QWidget;

class WindowFace {
public:
    WindowFace(QWidget &window, QLabel &messageLine);

    // Writes the message line.
    void setMessage(const std::string &text);
    // The title alone or with a game's name.
    void setTitle(const QString &gameName = {});
    // No control keeps the keyboard focus, so that the window's key handling sees the keys.
    void takeFocusFromControls();

    // The window itself (its title as it stands, its cursor, the parent of its dialogs) and
    // its message line, for what the helpers above do not cover.
    QWidget &window;
    QLabel &messageLine;
};
