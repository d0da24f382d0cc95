// The GO command: starts the step-by-step analysis, or goes on from the pause of a running
// one.
#include "form/TForm1.h"
#include "form/texts.h"
#include "widgets/SpeedButton.h"

#include <QCheckBox>

void TForm1::onGoClicked()
{
    if (solveBusy())
        return;
    if (session.mode != gmAnalyse) {
        setMessage(texts::goNeedsAnalyse);
        return;
    }
    // With the options hidden, this press only shows them and asks for another; the analysis
    // starts no sooner.
    if (!showOptionsBox->isChecked()) {
        showOptionsBox->setChecked(true);
        boardWidget->drawAllFields();
        setMessage(texts::pressGo);
        return;
    }
    if (analysisPaused())
        return analysisPlayer->goOn();
    disableNewPlay();
    boardWidget->moveCursor(0);
    // Taken once per analysis, not on going on from a pause, so analysisEnded records the whole
    // run as one undo step.
    boardBeforeAnalysis = history.stateNow();
    analysisPlayer->start();
}

void TForm1::analysisEnded()
{
    // Set before the record, which reads the message line for redo.
    setMessage(texts::analysesEnded);
    enableNewPlay();
    history.record(boardBeforeAnalysis);
}

void TForm1::disableNewPlay()
{
    newButton->setEnabled(false);
    playButton->setEnabled(false);
}

void TForm1::enableNewPlay()
{
    newButton->setEnabled(true);
    playButton->setEnabled(true);
}
