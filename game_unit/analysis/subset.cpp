#include "analysis/subset.h"

#include "analysis/area.h"
#include "analysis/quick_elimination.h"
#include "analysis/texts.h"

namespace {

constexpr std::uint16_t allPositions = 0x3FE;

// A naked set: the chosen fields hold exactly n digits, which go out of the other fields.
// Fills crossBuf and markBuf and tells whether anything would be crossed out.
bool prepareNaked(TAreaScratch &scratch, TOptions inner)
{
    auto &[areaBuf, crossBuf, markBuf, chosen] = scratch;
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
bool prepareHidden(TAreaScratch &scratch, TOptions outer)
{
    auto &[areaBuf, crossBuf, markBuf, chosen] = scratch;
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
bool walkFindsNothing(const TAreaOptions &areaBuf, unsigned n)
{
    TOptions all = 0;
    for (unsigned k = 1; k <= 9; ++k) {
        if (digitCount(areaBuf[k]) == 0)
            return false;
        all |= areaBuf[k];
    }
    return digitCount(all) == 9 && !mayRemove(areaBuf, n);
}

} // namespace

// Fills in a find in area u: the report of insufficient options, or a naked or hidden set
// drawn with its marks and, once applied, the area redrawn.
void describeSubset(const TAreaScratch &scratch, TAnalysisStep &step, TStepKind kind, unsigned n,
                    unsigned u)
{
    const std::uint16_t chosen = scratch.chosen;
    beginStep(step, kind);
    step.setSize = std::uint8_t(n);
    step.area = std::uint8_t(u);
    step.positions = chosen;
    if (kind == TStepKind::insufficient) {
        step.message = analysisTexts::insufficientOptions + areaCaption(u);
        return;
    }
    addAreaMarks(scratch, step, u);
    const std::uint16_t listed = kind == TStepKind::nakedSubset ? chosen : chosen ^ allPositions;
    step.message = areaCaption(u) + " " + fieldsText(listed);
    step.redraw = TRedraw::area;
    step.afterMessage = analysisTexts::pressGoOrSpace;
}

bool findSubset(TAreaScratch &scratch, const TBoard &fields, TAnalysisStep &step, unsigned n,
                unsigned u)
{
    auto &[areaBuf, crossBuf, markBuf, chosen] = scratch;
    loadArea(areaBuf, fields, u);
    if (walkFindsNothing(areaBuf, n)) {
        chosen = choiceTable(n).back(); // where the walk ends
        return false;
    }
    firstChoice(chosen, n);
    for (;;) {
        TOptions inner = 0, outer = 0;
        for (unsigned k = 1; k <= 9; ++k)
            (chosen & (1u << k) ? inner : outer) |= areaBuf[k];
        const unsigned ni = digitCount(inner), no = digitCount(outer);
        if (ni == 0 || no == 0 || ni + no < 9) {
            describeSubset(scratch, step, TStepKind::insufficient, n, u);
            return true;
        }
        crossBuf.fill(0);
        markBuf.fill(0);
        if (ni == n) {
            if (prepareNaked(scratch, inner)) {
                describeSubset(scratch, step, TStepKind::nakedSubset, n, u);
                return true;
            }
        } else if (no == 9 - n && prepareHidden(scratch, outer)) {
            describeSubset(scratch, step, TStepKind::hiddenSubset, n, u);
            return true;
        }
        if (!nextChoice(chosen, n))
            return false;
    }
}
