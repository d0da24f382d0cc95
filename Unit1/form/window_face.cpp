// The message line, the title and the keyboard focus, for the window's parts.
#include "form/window_face.h"

#include "form/texts.h"

#include <QLabel>
#include <QWidget>

WindowFace::WindowFace(QWidget &form, QLabel &line) : window(form), messageLine(line) {}

void WindowFace::setMessage(const std::string &text)
{
    messageLine.setText(QString::fromStdString(text));
}

void WindowFace::setTitle(const QString &gameName)
{
    window.setWindowTitle(QString::fromUtf8(texts::title) + gameName);
}

void WindowFace::takeFocusFromControls()
{
    window.setFocus(Qt::OtherFocusReason);
}
