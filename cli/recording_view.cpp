#include "recording_view.h"

#include "analysis/texts.h"
#include "pause.h"

#include <algorithm>

namespace {

// The options in the board's own order (cellOf), read in one sweep: taken at every step.
std::array<TOptions, 81> boardOptions()
{
    std::array<TOptions, 81> options;
    for (unsigned cell = 0; cell < 81; ++cell)
        options[cell] = board[cell].options;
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
    const auto now = boardOptions();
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
        const TOptions now = board[cellOf(field)].options, was = before[cellOf(field)];
        if (now == was)
            continue;
        for (TOptions gone = was & TOptions(~now); gone; gone = withoutLowestBit(gone))
            step.removed.push_back({field, std::uint8_t(lowestBitIndex(gone))});
        if (optionCount(was) > 1 && optionCount(now) == 1)
            step.placed.push_back({field, std::uint8_t(lowestBitIndex(now))});
    }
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
