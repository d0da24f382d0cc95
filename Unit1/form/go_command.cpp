// The GO command: starts the step-by-step analysis, or ends the pause of a running one.
#include "analysis/analysis.h"
#include "board/window_state.h"
#include "form/TForm1.h"
#include "form/history.h"
#include "form/texts.h"
#include "widgets/SpeedButton.h"

#include <QCheckBox>

// A GO that is handled in the same pass of a pause as a space or "stop" finds waiting
// already cleared; it must still not start a second analysis inside the running one, so
// while one runs every GO only ends the pause.
void TForm1::GObtnClick()
{
    if (solveBusy())
        return;
    if (gameMode != gmAnalyse) {
        setMessage(texts::goNeedsAnalyse);
        return;
    }
    if (!optionbox->isChecked()) {
        optionbox->setChecked(true);
        drawAllFields();
        setMessage(texts::pressGo);
        return;
    }
    stopRequest = false;
    if (waiting || analysisRunning) {
        waiting = false;
        return;
    }
    disableNewPlay();
    moveCursor(0);
    const TStepRecorder step(*this); // the whole analysis is one step of the history
    runAnalysis(*this);
    setMessage(texts::analysesEnded);
    enableNewPlay();
}

void TForm1::disableNewPlay()
{
    SpeedButton8->setEnabled(false);
    SpeedButton4->setEnabled(false);
}

void TForm1::enableNewPlay()
{
    SpeedButton8->setEnabled(true);
    SpeedButton4->setEnabled(true);
}
