#include "analysis/subset.h"

#include "analysis/area.h"
#include "analysis/quick_elimination.h"
#include "analysis/texts.h"
#include "pause.h"

namespace {

constexpr std::uint16_t allPositions = 0x3FE;

// A naked set: the chosen fields hold exactly n digits, which go out of the other fields.
// Fills crossBuf and markBuf and tells whether anything would be crossed out.
bool prepareNaked(TOptions inner)
{
    TOptions crossed = 0;
    for (unsigned k = 1; k <= 9; ++k) {
        if (chosen & (1u << k)) {
            markBuf[k] = areaBuf[k] & inner;
        } else {
            crossBuf[k] = areaBuf[k] & inner;
            crossed |= crossBuf[k];
        }
    }
    return crossed != 0;
}

// A hidden set: the other fields hold exactly 9 - n digits, which go out of the chosen
// fields. Fills crossBuf and markBuf and tells whether anything would be crossed out.
bool prepareHidden(TOptions outer)
{
    TOptions crossed = 0;
    for (unsigned k = 1; k <= 9; ++k) {
        if (chosen & (1u << k)) {
            crossBuf[k] = areaBuf[k] & outer;
            markBuf[k] = areaBuf[k] & TOptions(~outer);
            crossed |= crossBuf[k];
        }
    }
    return crossed != 0;
}

// True when the walk of findSubset over areaBuf would report nothing: every position holds
// a digit and all nine stand in the area, so that every combination has digits inside and
// outside and nine between them, and no combination is a set that crosses something out.
bool walkFindsNothing(unsigned n)
{
    TOptions all = 0;
    for (unsigned k = 1; k <= 9; ++k) {
        if (digitCount(areaBuf[k]) == 0)
            return false;
        all |= areaBuf[k];
    }
    return digitCount(all) == 9 && !mayRemove(n);
}

} // namespace

void reportSubset(BoardView &view, std::uint8_t kind, unsigned u)
{
    if (kind == rkInsufficient) {
        view.setMessage(analysisTexts::insufficientOptions + areaCaption(u));
    } else {
        drawAreaMarks(view, u);
        const std::uint16_t listed = kind == rkNaked ? chosen : chosen ^ allPositions;
        view.setMessage(areaCaption(u) + " " + fieldsText(listed));
    }
    view.waitForGo();
}

void applySubset(BoardView &view, unsigned u)
{
    for (unsigned k = 1; k <= 9; ++k)
        areaBuf[k] &= TOptions(~crossBuf[k]);
    storeArea(u);
    drawArea(view, u);
    view.setMessage(analysisTexts::pressGoOrSpace);
    view.waitForGo();
}

// Stop is read once per combination, after it was examined and the walk moved on, so a
// call made while stopRequest is set still examines its first combination.
bool findSubset(BoardView &view, unsigned n, unsigned u)
{
    loadArea(u);
    if (walkFindsNothing(n)) {
        chosen = choiceTable(n).back(); // where the walk ends
        return false;
    }
    firstChoice(n);
    bool result = false;
    for (;;) {
        TOptions inner = 0, outer = 0;
        for (unsigned k = 1; k <= 9; ++k)
            (chosen & (1u << k) ? inner : outer) |= areaBuf[k];
        const unsigned ni = digitCount(inner), no = digitCount(outer);
        if (ni == 0 || no == 0 || ni + no < 9) {
            reportSubset(view, rkInsufficient, u);
            return true;
        }
        crossBuf.fill(0);
        markBuf.fill(0);
        if (ni == n) {
            if (prepareNaked(inner)) {
                reportSubset(view, rkNaked, u);
                applySubset(view, u);
                result = true;
            }
        } else if (no == 9 - n && prepareHidden(outer)) {
            reportSubset(view, rkHidden, u);
            applySubset(view, u);
            result = true;
        }
        if (!nextChoice(n) || stopRequest || result)
            return result;
    }
}
