#include "analysis/triple.h"

#include "analysis/area.h"
#include "analysis/texts.h"

#include <string>

// A row and a column are handled by the same code with rows and columns exchanged: the
// field at place a (1..9) along line b is (column a, row b) for a row and (column b, row a)
// for a column. The triple t covers places 3t - 2 .. 3t; the group rest is the triple's
// places in the other two lines of the line's band.
namespace {

unsigned band(unsigned i) { return (i - 1) / 3 + 1; }

unsigned firstOfBand(unsigned line) { return 3 * (band(line) - 1) + 1; }

std::uint8_t columnOf(bool isColumn, unsigned a, unsigned b) { return isColumn ? b : a; }

std::uint8_t rowOf(bool isColumn, unsigned a, unsigned b) { return isColumn ? a : b; }

const TField &fieldOn(const TBoard &fields, bool isColumn, unsigned a, unsigned b)
{
    return fieldAt(fields, columnOf(isColumn, a, b), rowOf(isColumn, a, b));
}

TOptions lineUnion(const TBoard &fields, bool isColumn, unsigned line, unsigned t)
{
    TOptions result = 0;
    for (unsigned a = 1; a <= 9; ++a)
        if (band(a) != t)
            result |= fieldOn(fields, isColumn, a, line).options;
    return result;
}

TOptions groupUnion(const TBoard &fields, bool isColumn, unsigned line, unsigned t)
{
    TOptions result = 0;
    for (unsigned b = firstOfBand(line); b < firstOfBand(line) + 3; ++b)
        if (b != line)
            for (unsigned a = 3 * t - 2; a <= 3 * t; ++a)
                result |= fieldOn(fields, isColumn, a, b).options;
    return result;
}

// Crosses what goes along the line and in the group rest, and marks it in the triple's
// free fields: there it is what only the triple can take.
void showTriple(const TBoard &fields, TAnalysisStep &step, bool isColumn, unsigned line,
                unsigned t, TOptions drop)
{
    for (unsigned a = 1; a <= 9; ++a) {
        const TField &f = fieldOn(fields, isColumn, a, line);
        const TOptions s = f.options & drop;
        if (!s)
            continue;
        if (band(a) != t)
            crossOptionSet(step, columnOf(isColumn, a, line), rowOf(isColumn, a, line), s);
        else if (f.origin == orFree)
            markOptionSet(step, columnOf(isColumn, a, line), rowOf(isColumn, a, line), s);
    }
    for (unsigned b = firstOfBand(line); b < firstOfBand(line) + 3; ++b)
        if (b != line)
            for (unsigned a = 3 * t - 2; a <= 3 * t; ++a)
                if (const TOptions s = fieldOn(fields, isColumn, a, b).options & drop)
                    crossOptionSet(step, columnOf(isColumn, a, b), rowOf(isColumn, a, b), s);
}

bool findTriple(const TBoard &fields, TAnalysisStep &step, bool isColumn, unsigned line,
                unsigned t)
{
    const TOptions inLine = lineUnion(fields, isColumn, line, t);
    const TOptions inGroup = groupUnion(fields, isColumn, line, t);
    if (inLine == inGroup)
        return false;
    const TOptions keep = inLine & inGroup;
    beginStep(step, isColumn ? TStepKind::columnTriple : TStepKind::rowTriple);
    step.line = std::uint8_t(line);
    step.triple = std::uint8_t(t);
    showTriple(fields, step, isColumn, line, t, keep ^ allOptions);
    step.message = (isColumn ? "column[" : "row[") + std::to_string(line) + "] " + "triple[" +
                   std::to_string(t) + "]";
    step.redraw = TRedraw::all;
    step.afterMessage = analysisTexts::pressGoOrSpace;
    return true;
}

} // namespace

void markOptionSet(TAnalysisStep &step, unsigned column, unsigned row, TOptions set)
{
    for (std::uint8_t d = 1; d <= 9; ++d)
        if (set & digitSet(d))
            addMark(step, TBoardMark::TKind::mark, fieldNr(column, row), d, markColour);
}

void crossOptionSet(TAnalysisStep &step, unsigned column, unsigned row, TOptions set)
{
    const std::uint8_t field = fieldNr(column, row);
    for (std::uint8_t d = 1; d <= 9; ++d)
        if (set & digitSet(d))
            addMark(step, TBoardMark::TKind::cross, field, d);
    step.removed[cellOf(field)] |= set;
}

bool findRowTriple(const TBoard &fields, TAnalysisStep &step, unsigned t, unsigned r)
{
    return findTriple(fields, step, false, r, t);
}

bool findColumnTriple(const TBoard &fields, TAnalysisStep &step, unsigned c, unsigned t)
{
    return findTriple(fields, step, true, c, t);
}
