// The GO command: starts the step-by-step analysis, or goes on from the pause of a running
// one.
#include "form/TForm1.h"
#include "form/texts.h"
#include "widgets/SpeedButton.h"

#include <QCheckBox>

void TForm1::GObtnClick()
{
    if (solveBusy())
        return;
    if (session.mode != gmAnalyse) {
        setMessage(texts::goNeedsAnalyse);
        return;
    }
    if (!optionbox->isChecked()) {
        optionbox->setChecked(true);
        PaintBox1->drawAllFields();
        setMessage(texts::pressGo);
        return;
    }
    if (analysisPaused())
        return analysisPlayer->goOn();
    disableNewPlay();
    PaintBox1->moveCursor(0);
    boardBeforeAnalysis = stateNow();
    analysisPlayer->start();
}

void TForm1::analysisEnded()
{
    setMessage(texts::analysesEnded);
    enableNewPlay();
    recordStep(boardBeforeAnalysis);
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
