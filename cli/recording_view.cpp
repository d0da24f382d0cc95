#include "recording_view.h"

#include "analysis/texts.h"
#include "pause.h"

#include <algorithm>

namespace {

std::array<TOptions, 81> optionsByField()
{
    std::array<TOptions, 81> options;
    for (unsigned field = 1; field <= 81; ++field)
        options[field - 1] = fieldOf(field).options;
    return options;
}

bool isEnd(const std::string &message)
{
    return message == analysisTexts::gameSolved || message == analysisTexts::terminated;
}

} // namespace

// A find is shown and waited for, then applied and waited for again behind "press GO or
// <space> to continue"; a report of insufficient options is shown alone and comes again.
void RecordingView::waitForGo()
{
    if (lastMessage == analysisTexts::pressGoOrSpace && applying)
        findApplied();
    else if (!isEnd(lastMessage) && !stopRequest)
        findShown();
    waiting = false;
}

void RecordingView::findShown()
{
    const auto now = optionsByField();
    if (!steps.empty() && steps.back().message == lastMessage && now == before) {
        repeated = true;
        stopRequest = true; // as a person would press "stop"
        return;
    }
    before = now;
    steps.push_back(TStep{lastMessage, {}, {}});
    applying = true;
}

void RecordingView::findApplied()
{
    applying = false;
    TStep &step = steps.back();
    for (std::uint8_t field = 1; field <= 81; ++field) {
        const TOptions now = fieldOf(field).options, was = before[field - 1u];
        for (std::uint8_t d = 1; d <= 9; ++d)
            if ((was & ~now) & digitSet(d))
                step.removed.push_back({field, d});
        if (optionCount(was) > 1 && optionCount(now) == 1)
            step.placed.push_back({field, std::uint8_t(lowestBitIndex(now))});
    }
    before = optionsByField();
    if (steps.size() >= stepLimit) {
        limitReached = true;
        stopRequest = true;
    }
}

TAnalysisEnd RecordingView::end() const
{
    if (repeated)
        return TAnalysisEnd::insufficient;
    if (lastMessage == analysisTexts::gameSolved)
        return TAnalysisEnd::solved;
    if (limitReached)
        return TAnalysisEnd::stepLimit;
    return TAnalysisEnd::stuck;
}
