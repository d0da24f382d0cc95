// Presses GO at the pauses of an analysis in the real window, as a person would, noting the
// message line at each.
#pragma once

#include "board/window_state.h"
#include "form/TForm1.h"
#include "widgets/SpeedButton.h"

#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

// Watches the window from a timer while an analysis runs inside a GO click: at every
// pause it notes the message line and then acts, pressing GO unless told otherwise. The
// action runs from a timer of its own, so that a pause nested inside it is still seen.
struct PauseWatcher {
    TForm1 &form;
    QStringList messages;
    std::function<void(int pause)> act;
    QTimer timer;
    bool pressPending = false;

    explicit PauseWatcher(TForm1 &window) : form(window)
    {
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] { check(); });
        timer.start();
    }

    // A pause that begins with stopRequest set ends after one pass of events, whatever
    // is pressed in it; whether this timer falls into that pass is chance, so it is no
    // pause a person could act in and is not counted.
    void check()
    {
        if (!waiting || stopRequest || pressPending)
            return;
        messages << form.msglabel->text();
        pressPending = true;
        QTimer::singleShot(0, &timer, [this, pause = int(messages.size())] {
            pressPending = false;
            if (act)
                act(pause);
            else
                QTest::mouseClick(form.GObtn, Qt::LeftButton);
        });
    }
};
