#include "analysis/trial.h"

#include "analysis/area.h"
#include "analysis/elimination_memory.h"
#include "analysis/quick_elimination.h"
#include "analysis/texts.h"

#include <string>

namespace {

// Where the areas lie in trialGrid: the element of position k of area u is areaCells[u][k],
// as in the board; and the three areas (row, column, group) of each element.
using TCellAreas = std::array<std::array<std::uint8_t, 3>, 81>;

const TCellAreas cellAreas = [] {
    TCellAreas areas{};
    for (unsigned field = 1; field <= 81; ++field)
        areas[cellOf(field)] = areasOfField(field);
    return areas;
}();

// The cells of the 20 fields that share an area with each element.
using TPeerCells = std::array<std::array<std::uint8_t, 20>, 81>;

const TPeerCells peerCells = [] {
    TPeerCells peers{};
    for (unsigned field = 1; field <= 81; ++field)
        for (unsigned i = 0; i < 20; ++i)
            peers[cellOf(field)][i] = std::uint8_t(cellOf(peerFields[field][i]));
    return peers;
}();

} // namespace

TTrialSearch::TTrialSearch(TAreaScratch &areaScratch, TEliminationMemory &eliminations)
    : scratch(areaScratch), memory(eliminations)
{
}

void TTrialSearch::setCell(unsigned cell, TOptions options)
{
    if (trialGrid[cell] == options)
        return;
    const TOptions taken = trialGrid[cell] & TOptions(~options);
    trialGrid[cell] = options;
    for (const std::uint8_t u : cellAreas[cell]) {
        areaSettled[u] = false;
        takenDigits[u] |= taken;
    }
}

// True when area u lost one digit alone since the trial started and the board's tally tells
// that it still gives nothing.
bool TTrialSearch::stillGivesNothing(unsigned u, unsigned n)
{
    const TOptions taken = takenDigits[u];
    if (!singleBit(taken))
        return false;
    std::uint16_t lost = 0;
    for (unsigned k = 1; k <= 9; ++k)
        if (!(trialGrid[areaCells[u][k]] & taken))
            lost |= std::uint16_t(1u << k);
    return removesNothingWithout(boardTally[u], n, lowestBitIndex(taken), lost);
}

// One pass of eliminateSubsets(n) over the areas first..first + 8; with skipSettled it
// passes over settled areas and settles those that give nothing.
template <bool skipSettled>
bool TTrialSearch::trialPass(std::uint8_t &zeroField, unsigned n, unsigned first)
{
    TAreaOptions &areaBuf = scratch.areaBuf;
    bool any = false;
    for (unsigned u = first; u < first + 9 && zeroField == 0; ++u) {
        if (skipSettled && (areaSettled[u] || stillGivesNothing(u, n))) {
            areaSettled[u] = true;
            continue;
        }
        for (unsigned k = 1; k <= 9; ++k)
            areaBuf[k] = trialGrid[areaCells[u][k]];
        if (!memory.eliminateSubsets(scratch, n)) {
            if (skipSettled)
                areaSettled[u] = true;
            continue;
        }
        any = true;
        for (unsigned k = 1; k <= 9; ++k) {
            if (areaBuf[k] == 0)
                zeroField = areaField(u, k);
            setCell(areaCells[u][k], areaBuf[k]);
        }
    }
    return zeroField != 0 || any;
}

// Rows first; columns only when the rows did nothing, groups only when neither did.
bool TTrialSearch::trialSweep(std::uint8_t &zeroField, unsigned n)
{
    return trialPass<true>(zeroField, n, 1) || trialPass<true>(zeroField, n, 10) ||
           trialPass<true>(zeroField, n, 19);
}

// Which areas of the board itself give nothing at set size n, and their tallies.
void TTrialSearch::settleBoardAreas(unsigned n)
{
    for (unsigned u = 1; u <= 27; ++u) {
        for (unsigned k = 1; k <= 9; ++k)
            scratch.areaBuf[k] = boardGrid[areaCells[u][k]];
        tallySettledArea(scratch.areaBuf, boardTally[u], n);
        boardSettled[u] = !memory.eliminateSubsets(scratch, n);
    }
}

// Puts d into (x, y) on a fresh copy of the board and propagates until nothing changes or
// a field is left without options.
void TTrialSearch::runTrial(std::uint8_t &zeroField, unsigned n, unsigned x, unsigned y,
                            std::uint8_t d)
{
    trialGrid = boardGrid;
    areaSettled = boardSettled;
    takenDigits.fill(0);
    const unsigned cell = cellAt(x, y);
    const TOptions keep = TOptions(~digitSet(d));
    for (const std::uint8_t peer : peerCells[cell])
        setCell(peer, trialGrid[peer] & keep);
    setCell(cell, digitSet(d));
    while (trialSweep(zeroField, n) && zeroField == 0) {
    }
}

namespace {

// Crosses out what the trial took away, everywhere but in the tried field, which shows
// the tried digit instead; frames the field left without options.
void showTrial(TTrialSearch &search, const TBoard &fields, TAnalysisStep &step,
               const TTrialFind &find)
{
    for (unsigned y = 1; y <= 9; ++y)
        for (unsigned x = 1; x <= 9; ++x) {
            if (fieldNr(x, y) == find.field)
                continue;
            const TOptions removed = fieldAt(fields, x, y).options ^ search.trialAt(x, y);
            for (std::uint8_t d = 1; d <= 9; ++d)
                if (removed & digitSet(d))
                    addMark(step, TBoardMark::TKind::cross, fieldNr(x, y), d);
        }
    addMark(step, TBoardMark::TKind::trialDigit, find.field, find.digit);
    addMark(step, TBoardMark::TKind::frame, find.zeroField, 0, clRed);
}

std::string trialText(const TTrialFind &find)
{
    std::uint8_t x, y;
    fieldPos(find.field, x, y);
    return "column " + std::to_string(x) + " row " + std::to_string(y) + " option " +
           std::to_string(find.digit) + analysisTexts::zeroOptionField;
}

} // namespace

// trialGrid and the board are laid out alike.
void TTrialSearch::loadTrialGrid(const TBoard &fields)
{
    for (unsigned cell = 0; cell < 81; ++cell)
        trialGrid[cell] = fields[cell].options;
}

void TTrialSearch::placeTrialDigit(unsigned x, unsigned y, TOptions s)
{
    const TOptions keep = TOptions(~s);
    for (const std::uint8_t u : areasOfField(fieldNr(x, y)))
        for (unsigned k = 1; k <= 9; ++k)
            setCell(areaCells[u][k], trialGrid[areaCells[u][k]] & keep);
}

bool TTrialSearch::trialRows(std::uint8_t &zeroField, unsigned n)
{ return trialPass<false>(zeroField, n, 1); }

bool TTrialSearch::trialColumns(std::uint8_t &zeroField, unsigned n)
{
    return trialPass<false>(zeroField, n, 10);
}

bool TTrialSearch::trialGroups(std::uint8_t &zeroField, unsigned n)
{ return trialPass<false>(zeroField, n, 19); }

bool TTrialSearch::searchZeroOptionField(const TBoard &fields, TTrialFind &find)
{
    std::uint8_t zeroField = 0;
    loadTrialGrid(fields);
    boardGrid = trialGrid;
    for (std::uint8_t n = 1; n <= 4; ++n) {
        settleBoardAreas(n);
        for (std::uint8_t k = 1; k <= 81; ++k) {
            std::uint8_t x, y;
            fieldPos(k, x, y);
            const TOptions options = fieldAt(fields, x, y).options;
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
    }
    return false;
}

bool findZeroOptionField(TTrialSearch &search, const TBoard &fields, TAnalysisStep &step)
{
    TTrialFind find;
    if (!search.searchZeroOptionField(fields, find))
        return false;
    beginStep(step, TStepKind::trial);
    step.setSize = find.setSize;
    step.field = find.field;
    step.digit = find.digit;
    step.zeroField = find.zeroField;
    showTrial(search, fields, step, find);
    step.message = trialText(find);
    step.removed[cellOf(find.field)] = digitSet(find.digit);
    step.redraw = TRedraw::all;
    step.afterMessage = analysisTexts::pressGoOrSpace;
    return true;
}
