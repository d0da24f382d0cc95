// Presses GO at the pauses of an analysis in the real window, as a person would, noting the
// message line at each.
#pragma once

#include "form/TForm1.h"
#include "widgets/SpeedButton.h"

#include <QLabel>
#include <QStringList>
#include <QTest>

#include <functional>

// Starts the analysis with GO and then, at every pause it waits at, notes the message line
// and acts: GO unless told otherwise.
struct PauseWatcher {
    TForm1 &form;
    QStringList messages;
    std::function<void(int pause)> act;

    explicit PauseWatcher(TForm1 &window) : form(window) {}

    void run()
    {
        QTest::mouseClick(form.goButton, Qt::LeftButton);
        constexpr int mostPauses = 100000; // an analysis that repeats a report waits for ever
        for (int pause = 1; form.analyseCommands.analysisPaused() && pause <= mostPauses; ++pause) {
            messages << form.messageLine->text();
            if (act)
                act(pause);
            else
                QTest::mouseClick(form.goButton, Qt::LeftButton);
        }
    }
};
