#include "solve/solver.h"

#include "board/board.h"
#include "solve/completion_count.h"
#include "solve/solve_state.h"
#include "solve/ordered_search.h"
#include "solve/plain_search.h"

namespace {

// On a board with few fixed digits the step-by-step search mostly finds the next solution
// within a few dozen fields (the first within a few hundred), where the candidate search
// spends far longer on its levels. On fuller boards it seldom wins: a press it answers there
// also leaves the candidate search's memory behind the board, which costs the next press.
constexpr unsigned fewFixedDigits = 8;
constexpr unsigned plainVisits = 96;
constexpr unsigned plainFirstVisits = 2000;

unsigned fixedDigits(const TBoard &fields)
{
    unsigned n = 0;
    for (const TField &f : fields)
        n += f.origin != orFree && f.digit != 0;
    return n;
}

// How many fields the step-by-step search may visit before the candidate search takes over.
// After the only solution, the candidate search knows at once that there is no other.
bool digitInArea(const TBoard &fields, unsigned u, unsigned digit)
{
    for (unsigned k = 1; k <= 9; ++k)
        if (fieldOf(fields, areaFields[u][k]).digit == digit)
            return true;
    return false;
}

} // namespace

unsigned TSolver::plainVisitsFor(const TBoard &fields, TSolveState state) const
{
    if (fixedDigits(fields) > fewFixedDigits)
        return 0;
    if (state == ssSolutionShown)
        return searcher.foundOnlyCompletion() ? 0 : plainVisits;
    return plainFirstVisits;
}

// The free fields become the levels, their digits the path; the fixed digits block.
void TSolver::readBoard(const TBoard &fields)
{
    search.levelCount = 0;
    search.blocker.fill(0);
    search.path.fill(0);
    for (unsigned field = 1; field <= 81; ++field) {
        const TField &f = fieldOf(fields, field);
        if (f.origin != orFree) {
            search.blocker[field] = f.digit;
            continue;
        }
        const unsigned level = ++search.levelCount;
        search.levelField[level] = std::uint8_t(field);
        search.path[level] = f.digit;
    }
}

void TSolver::writeLevels(TBoard &fields, unsigned first, unsigned last) const
{
    for (unsigned level = first; level <= last; ++level)
        fieldOf(fields, search.levelField[level]).digit = search.path[level];
}

// Stepping back over a free field empties it.
void TSolver::emptyLevels(TBoard &fields, unsigned first, unsigned last) const
{
    for (unsigned level = first; level <= last; ++level)
        fieldOf(fields, search.levelField[level]).digit = 0;
}

// The next solution after the one on the board: back from the last free field over the
// 9s, then on with the next digit.
TSolveState TSolver::nextSolution(TBoard &fields)
{
    unsigned level = search.levelCount;
    while (level >= 1 && search.path[level] >= 9)
        --level;
    emptyLevels(fields, level + 1, search.levelCount);
    search.horizon = search.levelCount;
    if (level == 0 || !searcher.nextInOrder(search, level, search.path[level] + 1u)) {
        emptyLevels(fields, 1, search.levelCount);
        return ssNoSolution;
    }
    writeLevels(fields, 1, search.levelCount);
    return ssSolutionShown;
}

// A free field still holding a digit ahead of the search blocks that digit for its peers
// and itself until the search first writes it. The search therefore runs in stretches, each
// up to the next such field; the digit stops blocking once the stretch has reached it.
unsigned TSolver::nextStandingLevel(unsigned from) const
{
    for (unsigned level = from; level < search.levelCount; ++level)
        if (search.path[level] != 0)
            return level;
    return search.levelCount;
}

TSolveState TSolver::firstSolution(TBoard &fields)
{
    if (search.levelCount == 0)
        return ssSolutionShown;
    for (unsigned level = 1; level <= search.levelCount; ++level)
        search.blocker[search.levelField[level]] = search.path[level];
    unsigned level = 1;
    for (;;) {
        search.horizon = std::uint8_t(nextStandingLevel(level));
        if (!searcher.nextInOrder(search, level, 1)) {
            // Fields the search never reached keep their digits.
            emptyLevels(fields, 1, search.horizon - 1u);
            return ssNoSolution;
        }
        if (search.horizon == search.levelCount) {
            writeLevels(fields, 1, search.levelCount);
            return ssSolutionShown;
        }
        search.blocker[search.levelField[search.horizon]] = 0;
        level = search.horizon + 1u;
    }
}

bool digitAllowed(const TBoard &fields, unsigned field, unsigned digit)
{
    const auto [row, column, group] = areasOfField(field);
    return !digitInArea(fields, column, digit) && !digitInArea(fields, row, digit) &&
           !digitInArea(fields, group, digit);
}

// The first press on a board whose free fields are empty needs no steps through the order: the
// first solution is the smallest, field by field, which the search that decides before it
// tries finds first. The next press starts from that solution as from any other, with the
// ordered search's memory of earlier boards forgotten.
bool TSolver::firstByReasoning(TBoard &fields, TSolveState &state)
{
    const std::optional<TCompletionCount> first = firstCompletion(fields, &cancel);
    if (!first)
        return false;
    searcher.forget();
    if (first->found == 0) {
        state = ssNoSolution;
        return true;
    }
    showCompletion(fields, *first);
    shownByReasoning = fields;
    state = ssSolutionShown;
    return true;
}

namespace {

bool sameDigits(const TBoard &a, const TBoard &b)
{
    for (unsigned cell = 0; cell < 81; ++cell)
        if (a[cell].origin != b[cell].origin || a[cell].digit != b[cell].digit)
            return false;
    return true;
}

} // namespace

// The press after a first press by reasoning, on the board it showed: when that solution is
// the only one, "no solution" at once, with the free fields emptied as the ordered search
// leaves them; otherwise the ordered search goes on from it.
bool TSolver::onlyByReasoning(TBoard &fields)
{
    if (!shownByReasoning || !sameDigits(*shownByReasoning, fields))
        return false;
    TBoard puzzle = fields;
    for (TField &f : puzzle)
        if (f.origin == orFree)
            f.digit = 0;
    const std::optional<TCompletionCount> counted = countCompletions(puzzle, 1, &cancel);
    if (!counted || counted->found != 1 || !counted->exhausted)
        return false;
    for (TField &f : fields)
        if (f.origin == orFree)
            f.digit = 0;
    return true;
}

TSolveState TSolver::press(TBoard &fields, TSolveState state)
{
    if (state == ssNoSolution)
        return ssNoSolution;
    const bool onlyOne = state == ssSolutionShown && onlyByReasoning(fields);
    shownByReasoning.reset();
    if (onlyOne)
        return ssNoSolution;
    if (state == ssStart && firstByReasoning(fields, state))
        return state;
    if (const unsigned visits = plainVisitsFor(fields, state); visits > 0)
        if (const TSolveState quick = plainSearch(fields, state, visits, cancel); quick != ssStart)
            return quick;
    readBoard(fields);
    return state == ssSolutionShown ? nextSolution(fields) : firstSolution(fields);
}
