#include "solve/ordered_search.h"

#include "solve/cancel.h"
#include "solve/candidate_search.h"

namespace {

// Digits from `from` (1..9) on.
TOptions digitsFrom(unsigned from)
{
    return TOptions(allOptions & ~((1u << from) - 1));
}

// Digits below `digit`.
TOptions belowDigit(unsigned digit)
{
    return TOptions(digitSet(digit) - 1) & allOptions;
}

using TSearcherState = TOrderedSearcher::TState;
using TDescent = TOrderedSearcher::TDescent;

bool seesDigit(TSearcherState &s, unsigned field, unsigned digit)
{
    auto &[cancel, memory, standing, witness, budgets] = s;
    if (standing[field] == digit)
        return true;
    for (const std::uint8_t peer : peerFields[field])
        if (standing[peer] == digit)
            return true;
    return false;
}

// Fresh candidates for levels first..horizon from the standing digits alone.
bool openLevels(TSearcherState &s, const TOrderedSearch &search, unsigned first,
                                  TSearchState &state)
{
    auto &[cancel, memory, standing, witness, budgets] = s;
    std::array<TOptions, 28> taken{}; // by area
    for (unsigned area = 1; area <= 27; ++area)
        for (unsigned k = 1; k <= 9; ++k)
            taken[area] |= digitSet(standing[areaFields[area][k]]);
    state.candidates.fill(0);
    for (unsigned level = first; level <= search.horizon; ++level) {
        const unsigned field = search.levelField[level];
        const auto [row, column, group] = areasOfField(field);
        state.candidates[field] =
            allOptions & TOptions(~(taken[row] | taken[column] | taken[group]));
        if (state.candidates[field] == 0)
            return false;
    }
    return propagate(state);
}

// How many kept level states still hold for this search and its path up to `level`.
unsigned reusableLevels(TSearcherState &s, const TOrderedSearch &search, unsigned level)
{
    auto &[cancel, memory, standing, witness, budgets] = s;
    if (memory.kept.levelCount != search.levelCount || memory.kept.horizon != search.horizon ||
        memory.kept.levelField != search.levelField || memory.kept.blocker != search.blocker ||
        memory.keptLevels == 0)
        return 0;
    unsigned valid = 1; // the state of level v + 1 follows from that of v and its digit
    while (valid < level && valid < memory.keptLevels &&
           memory.kept.path[valid] == search.path[valid])
        ++valid;
    return valid;
}

// Replays the path down to `level` from the last of the `reused` kept levels (from the top
// when none), keeping the candidates of each level. A digit the
// plain search would have accepted narrows the candidates further; a digit it never tested
// (an edited board) is taken as standing, and the candidates start afresh below it.
void replayPath(TSearcherState &s, const TOrderedSearch &search, unsigned level, unsigned reused)
{
    auto &[cancel, memory, standing, witness, budgets] = s;
    standing = search.blocker;
    for (unsigned above = 1; above < reused; ++above)
        standing[search.levelField[above]] = search.path[above];
    TSearchState state;
    bool alive;
    unsigned above = reused;
    if (reused == 0) {
        alive = openLevels(s, search, 1, state);
        above = 1;
    } else {
        state = memory.levelState[reused];
        alive = memory.levelAlive[reused];
    }
    for (; above < level; ++above) {
        memory.levelState[above] = state;
        memory.levelAlive[above] = alive;
        const unsigned field = search.levelField[above], digit = search.path[above];
        const bool tested = digitSet(digit) != 0 && !seesDigit(s, field, digit);
        standing[field] = std::uint8_t(digit);
        if (!tested)
            alive = openLevels(s, search, above + 1, state);
        else if (alive)
            alive =
                (state.candidates[field] & digitSet(digit)) != 0 && placeDigit(state, field, digit);
    }
    memory.levelState[level] = state;
    memory.levelAlive[level] = alive;
}

// The smallest digit among `allowed` below `known` at the field that still leads to the
// horizon; `known` itself does (the witness shows it). Keeps the witness in step.
unsigned smallestLiveDigit(TSearcherState &s, const TSearchState &state, unsigned field,
                                             TOptions allowed, unsigned known)
{
    auto &[cancel, memory, standing, witness, budgets] = s;
    for (;;) {
        const TOptions smaller = state.candidates[field] & allowed & belowDigit(known);
        if (smaller == 0)
            return known;
        TSearchState trial = state;
        if (!limitCandidates(trial, field, smaller) || !findCompletion(trial, witness, cancel))
            return known;
        known = witness[field];
    }
}

// The first digit among `allowed` at the level below which the horizon can be reached, or
// 0; witness then shows a way to the horizon with it. When that way is the only one, the
// search below needs no more trials.
unsigned firstLiveDigit(TSearcherState &s, const TOrderedSearch &search, unsigned level,
                                          TOptions allowed, bool &onlyWay)
{
    auto &[cancel, memory, standing, witness, budgets] = s;
    const unsigned field = search.levelField[level];
    if ((memory.levelState[level].candidates[field] & allowed) == 0)
        return 0;
    TSearchState trial = memory.levelState[level];
    if (!limitCandidates(trial, field, allowed))
        return 0;
    const TCompletions ways = classifyCompletions(trial, budgets.uniqueness, witness, cancel);
    onlyWay = ways == TCompletions::onlyOne;
    if (ways == TCompletions::none)
        return 0;
    return onlyWay ? witness[field]
                   : smallestLiveDigit(s, memory.levelState[level], field, allowed, witness[field]);
}

// From a level whose digit leads to the horizon, the first digits in order that do. When
// the witness is the only way, it is the path, and the levels below keep no state.
void descend(TSearcherState &s, TOrderedSearch &search, unsigned level, unsigned digit,
                               bool onlyWay)
{
    auto &[cancel, memory, standing, witness, budgets] = s;
    if (onlyWay) {
        for (unsigned below = level; below <= search.horizon; ++below)
            search.path[below] = witness[search.levelField[below]];
        return;
    }
    TSearchState state = memory.levelState[level];
    for (;;) {
        placeDigit(state, search.levelField[level], digit); // the witness shows it holds
        search.path[level] = std::uint8_t(digit);
        if (++level > search.horizon)
            return;
        memory.levelState[level] = state;
        memory.levelAlive[level] = true;
        const unsigned field = search.levelField[level];
        digit = smallestLiveDigit(s, state, field, allOptions, witness[field]);
    }
}

// Tries the levels from `level` on in order, with the `allowed` digits there and every digit
// below, ascending, on the propagated candidates: the plain search's order, so the first way
// to the horizon it finds is the plain search's next stop, and a level its candidates decide
// costs nothing. Where a board has many completions the first digits mostly lead to one;
// where they do not, the dead ends are explored in field order, which on a hard board costs
// far more than the witness search, so it gives up after `deadEnds` of them. Keeps the state
// of each level it passes.
TDescent orderedDescent(TSearcherState &s, TOrderedSearch &search,
                                                            unsigned level,
                                                            const TSearchState &state,
                                                            TOptions allowed, unsigned &deadEnds)
{
    auto &[cancel, memory, standing, witness, budgets] = s;
    TOptions c = 0;
    for (; level <= search.horizon; ++level, allowed = allOptions) {
        memory.levelState[level] = state;
        memory.levelAlive[level] = true;
        const TOptions open = state.candidates[search.levelField[level]] & allOptions;
        c = open & allowed;
        if (c != open || !singleBit(c))
            break;
        search.path[level] = std::uint8_t(lowestBitIndex(c));
    }
    if (level > search.horizon)
        return TDescent::found;
    const unsigned field = search.levelField[level];
    for (; c != 0 && !cancel.requested(); c = withoutLowestBit(c)) {
        TSearchState trial = state;
        if (limitCandidates(trial, field, lowestBit(c)))
            if (const TDescent below =
                    orderedDescent(s, search, level + 1, trial, allOptions, deadEnds);
                below != TDescent::none) {
                search.path[level] = std::uint8_t(lowestBitIndex(c));
                return below;
            }
        if (deadEnds == 0)
            return TDescent::gaveUp;
        --deadEnds;
    }
    return TDescent::none;
}

// Keeps the search for the next press: the states of levels 1..levels hold for its path.
void keep(TSearcherState &s, const TOrderedSearch &search, unsigned levels, bool unique)
{
    auto &[cancel, memory, standing, witness, budgets] = s;
    memory.kept = search;
    memory.keptLevels = levels;
    memory.keptUnique = unique;
}

// The path is the one the last press kept.
bool showsKeptPath(TSearcherState &s, const TOrderedSearch &search)
{
    auto &[cancel, memory, standing, witness, budgets] = s;
    for (unsigned level = 1; level <= search.horizon; ++level)
        if (search.path[level] != memory.kept.path[level])
            return false;
    return true;
}

// The path is the first level's only completion: nothing lies beyond it.
bool pastOnlyCompletion(TSearcherState &s, const TOrderedSearch &search, unsigned reused)
{
    auto &[cancel, memory, standing, witness, budgets] = s;
    return memory.keptUnique && reused > 0 && showsKeptPath(s, search);
}

// Whether the solution shown, found by a descent, is the board's only one. One search over the
// whole board proves it at once, where the levels one by one would each prove their part of
// it again; asked once after a first press, unless that press asked already. Only a live
// level's state is propagated, as the search needs.
bool onlySolutionShown(TSearcherState &s, const TOrderedSearch &search, unsigned reused)
{
    auto &[cancel, memory, standing, witness, budgets] = s;
    if (memory.wholeBoardAsked || reused == 0 || !memory.levelAlive[1] || !showsKeptPath(s, search))
        return false;
    memory.wholeBoardAsked = true;
    return classifyCompletions(memory.levelState[1], ~0u, witness, cancel) == TCompletions::onlyOne;
}

} // namespace

bool TOrderedSearcher::nextInOrder(TOrderedSearch &search, unsigned level, unsigned fromDigit)
{
    TSearcherState &s = state;
    auto &[cancel, memory, standing, witness, budgets] = s;
    const unsigned reused = reusableLevels(s, search, level);
    if (pastOnlyCompletion(s, search, reused))
        return false;
    replayPath(s, search, level, reused);
    if (fromDigit == 1) {
        memory.wholeBoardAsked = false;
    } else if (onlySolutionShown(s, search, reused)) {
        memory.keptLevels = 0;
        return false;
    }
    for (unsigned at = level; at >= 1 && !cancel.requested(); --at) {
        const unsigned from = at == level ? fromDigit : search.path[at] + 1u;
        if (from > 9 || !memory.levelAlive[at])
            continue;
        unsigned deadEnds = fromDigit == 1 ? budgets.firstDescent : budgets.laterDescent;
        const TSearchState start = memory.levelState[at];
        const TDescent descent = orderedDescent(s, search, at, start, digitsFrom(from), deadEnds);
        if (descent == TDescent::found) {
            keep(s, search, search.horizon, false);
            return true;
        }
        if (descent == TDescent::none)
            continue;
        // The witness search at the first level asks the whole board, within its budget.
        memory.wholeBoardAsked |= at == 1 && from == 1;
        bool onlyWay = false;
        if (const unsigned digit = firstLiveDigit(s, search, at, digitsFrom(from), onlyWay)) {
            descend(s, search, at, digit, onlyWay);
            keep(s, search, onlyWay ? at : search.horizon, onlyWay && at == 1 && from == 1);
            return true;
        }
    }
    memory.keptLevels = 0;
    return false;
}

void TOrderedSearcher::forget()
{
    state.memory.keptLevels = 0;
    state.memory.keptUnique = false;
}
