#include "form/analysis_player.h"

AnalysisPlayer::AnalysisPlayer(TBoard &fields, BoardView &boardView, std::function<void()> ended)
    : board(fields), view(boardView), onEnd(std::move(ended))
{
}

void AnalysisPlayer::start()
{
    if (!analyser)
        analyser = std::make_unique<TAnalyser>();
    analysis = std::make_unique<TAnalysis>(*analyser, board);
    showNext();
}

void AnalysisPlayer::goOn()
{
    if (!running())
        return;
    if (pause == TPause::find && step->hasAfter())
        showApplied();
    else
        showNext();
}

// After a stop every pause the analysis still has would return at once: they are shown one
// after the other and the last one stays.
void AnalysisPlayer::stop()
{
    if (!running())
        return;
    analysis->stop();
    while (running())
        goOn();
}

void AnalysisPlayer::showNext()
{
    step = analysis->next();
    if (!step)
        return end();
    showFind(view, *step);
    pause = step->isEnd() ? TPause::end : TPause::find;
}

void AnalysisPlayer::showApplied()
{
    analysis->applyShown();
    ::showApplied(view, *step);
    pause = TPause::after;
}

void AnalysisPlayer::end()
{
    analysis.reset();
    step = nullptr;
    onEnd();
}
