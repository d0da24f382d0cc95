#include "trial.h"

#include "analysis_texts.h"
#include "area.h"

#include <string>

std::array<TOptions, 81> trialGrid{};

namespace {

// The element of trialGrid for field 1..81.
TOptions &trialOf(unsigned field)
{
    std::uint8_t x, y;
    fieldPos(field, x, y);
    return trialAt(x, y);
}

// One pass of eliminateSubsets(n) over the areas first..first + 8.
bool trialPass(std::uint8_t &zeroField, unsigned n, unsigned first)
{
    bool any = false;
    for (unsigned u = first; u < first + 9 && zeroField == 0; ++u) {
        for (unsigned k = 1; k <= 9; ++k)
            areaBuf[k] = trialOf(areaField(u, k));
        const bool changed = eliminateSubsets(n);
        if (changed)
            for (unsigned k = 1; k <= 9; ++k) {
                if (areaBuf[k] == 0)
                    zeroField = areaField(u, k);
                trialOf(areaField(u, k)) = areaBuf[k];
            }
        any = any || changed;
    }
    return zeroField != 0 || any;
}

// Rows first; columns only when the rows did nothing, groups only when neither did.
bool trialSweep(std::uint8_t &zeroField, unsigned n)
{
    return trialRows(zeroField, n) || trialColumns(zeroField, n) || trialGroups(zeroField, n);
}

// Puts d into (x, y) on a fresh copy of the board and propagates until nothing changes or
// a field is left without options.
void runTrial(std::uint8_t &zeroField, unsigned n, unsigned x, unsigned y, std::uint8_t d)
{
    loadTrialGrid();
    placeTrialDigit(x, y, digitSet(d));
    trialAt(x, y) = digitSet(d);
    while (trialSweep(zeroField, n) && zeroField == 0) {
    }
}

// Crosses out what the trial took away, everywhere but in the tried field, which shows
// the tried digit instead; frames the field left without options.
void showTrial(BoardView &view, const TTrialFind &find)
{
    for (unsigned y = 1; y <= 9; ++y)
        for (unsigned x = 1; x <= 9; ++x) {
            if (fieldNr(x, y) == find.field)
                continue;
            const TOptions removed = fieldAt(x, y).options ^ trialAt(x, y);
            for (std::uint8_t d = 1; d <= 9; ++d)
                if (removed & digitSet(d))
                    view.crossOption(fieldNr(x, y), d);
        }
    view.drawTrialDigit(find.field, find.digit);
    view.frameField(find.zeroField, clRed);
}

std::string trialText(const TTrialFind &find)
{
    std::uint8_t x, y;
    fieldPos(find.field, x, y);
    return "column " + std::to_string(x) + " row " + std::to_string(y) + " option " +
           std::to_string(find.digit) + analysisTexts::zeroOptionField;
}

} // namespace

void loadTrialGrid()
{
    for (unsigned x = 1; x <= 9; ++x)
        for (unsigned y = 1; y <= 9; ++y)
            trialAt(x, y) = fieldAt(x, y).options;
}

void placeTrialDigit(unsigned x, unsigned y, TOptions s)
{
    const TOptions keep = TOptions(~s);
    const unsigned g = groupOfField(fieldNr(x, y));
    for (unsigned k = 1; k <= 9; ++k) {
        trialAt(x, k) &= keep;
        trialAt(k, y) &= keep;
        trialOf(groupField(g, k)) &= keep;
    }
}

// Every combination sees areaBuf as the ones before left it; the naked and the hidden test
// of one combination both use the unions taken before either removed anything.
bool eliminateSubsets(unsigned n)
{
    firstChoice(n);
    TOptions removed = 0;
    do {
        TOptions inner = 0, outer = 0;
        for (unsigned p = 1; p <= 9; ++p)
            (chosen & (1u << p) ? inner : outer) |= areaBuf[p];
        if (optionCount(inner) == n)
            for (unsigned p = 1; p <= 9; ++p)
                if (!(chosen & (1u << p))) {
                    removed |= areaBuf[p] & inner;
                    areaBuf[p] &= TOptions(~inner);
                }
        if (optionCount(outer) == 9 - n)
            for (unsigned p = 1; p <= 9; ++p)
                if (chosen & (1u << p)) {
                    removed |= areaBuf[p] & outer;
                    areaBuf[p] &= TOptions(~outer);
                }
    } while (nextChoice(n));
    return removed != 0;
}

bool trialRows(std::uint8_t &zeroField, unsigned n) { return trialPass(zeroField, n, 1); }

bool trialColumns(std::uint8_t &zeroField, unsigned n) { return trialPass(zeroField, n, 10); }

bool trialGroups(std::uint8_t &zeroField, unsigned n) { return trialPass(zeroField, n, 19); }

bool searchZeroOptionField(TTrialFind &find)
{
    std::uint8_t zeroField = 0;
    for (std::uint8_t n = 1; n <= 4; ++n)
        for (std::uint8_t k = 1; k <= 81; ++k) {
            std::uint8_t x, y;
            fieldPos(k, x, y);
            const TOptions options = fieldAt(x, y).options;
            if (optionCount(options) <= 1)
                continue;
            for (std::uint8_t d = 1; d <= 9; ++d) {
                if (!(options & digitSet(d)))
                    continue;
                runTrial(zeroField, n, x, y, d);
                if (zeroField != 0) {
                    find = {n, k, d, zeroField};
                    return true;
                }
            }
        }
    return false;
}

bool findZeroOptionField(BoardView &view)
{
    TTrialFind find;
    if (!searchZeroOptionField(find))
        return false;
    showTrial(view, find);
    view.setMessage(trialText(find));
    view.waitForGo();
    view.setMessage(analysisTexts::pressGoOrSpace);
    std::uint8_t x, y;
    fieldPos(find.field, x, y);
    fieldAt(x, y).options &= TOptions(digitSet(find.digit) ^ allOptions);
    view.drawAllFields();
    view.waitForGo();
    return true;
}
