#include "ordered_search.h"

#include "candidate_search.h"

namespace {

// The candidates before each level decides its digit, and whether anything below the
// level can still reach the horizon.
std::array<TSearchState, 82> levelState;
std::array<bool, 82> levelAlive;
// Digits standing on the board as the search sees them, by field number.
std::array<std::uint8_t, 82> standing;
TDigits witness;

bool seesDigit(unsigned field, unsigned digit)
{
    if (standing[field] == digit)
        return true;
    for (const std::uint8_t peer : peerFields[field])
        if (standing[peer] == digit)
            return true;
    return false;
}

// Fresh candidates for levels first..horizon from the standing digits alone.
bool openLevels(const TOrderedSearch &search, unsigned first, TSearchState &state)
{
    state.candidates.fill(0);
    for (unsigned level = first; level <= search.horizon; ++level) {
        const unsigned field = search.levelField[level];
        TOptions taken = digitSet(standing[field]);
        for (const std::uint8_t peer : peerFields[field])
            taken |= digitSet(standing[peer]);
        state.candidates[field] = allOptions & TOptions(~taken);
        if (state.candidates[field] == 0)
            return false;
    }
    return propagate(state);
}

// Replays the path down to `level`, keeping the candidates of each level. A digit the
// plain search would have accepted narrows the candidates further; a digit it never tested
// (an edited board) is taken as standing, and the candidates start afresh below it.
void replayPath(const TOrderedSearch &search, unsigned level)
{
    standing = search.blocker;
    TSearchState state;
    bool alive = openLevels(search, 1, state);
    for (unsigned above = 1; above < level; ++above) {
        levelState[above] = state;
        levelAlive[above] = alive;
        const unsigned field = search.levelField[above], digit = search.path[above];
        const bool tested = digitSet(digit) != 0 && !seesDigit(field, digit);
        standing[field] = std::uint8_t(digit);
        if (!tested)
            alive = openLevels(search, above + 1, state);
        else if (alive)
            alive =
                (state.candidates[field] & digitSet(digit)) != 0 && placeDigit(state, field, digit);
    }
    levelState[level] = state;
    levelAlive[level] = alive;
}

// The first digit from `fromDigit` at the level below which the horizon can be reached, or
// 0; state is then the candidates with it placed and witness a way to the horizon.
unsigned firstLiveDigit(const TOrderedSearch &search, unsigned level, unsigned fromDigit,
                        const TSearchState &before, TSearchState &state)
{
    const unsigned field = search.levelField[level];
    const TOptions from = TOptions(allOptions & ~((1u << fromDigit) - 1));
    for (TOptions rest = before.candidates[field] & from; rest != 0; rest &= rest - 1) {
        state = before;
        const unsigned digit = unsigned(__builtin_ctz(rest));
        if (placeDigit(state, field, digit) && findCompletion(state, witness))
            return digit;
    }
    return 0;
}

// From a state known to reach the horizon, the first digits in order that do.
void descend(TOrderedSearch &search, unsigned level, TSearchState &state)
{
    for (; level <= search.horizon; ++level) {
        const unsigned field = search.levelField[level];
        const unsigned known = witness[field];
        const TOptions below = state.candidates[field] & TOptions(digitSet(known) - 1);
        TSearchState trial;
        unsigned digit = known;
        for (TOptions rest = below; rest != 0; rest &= rest - 1) {
            trial = state;
            const unsigned smaller = unsigned(__builtin_ctz(rest));
            if (placeDigit(trial, field, smaller) && findCompletion(trial, witness)) {
                digit = smaller;
                break;
            }
        }
        if (digit == known)
            placeDigit(state, field, digit); // the witness shows it holds
        else
            state = trial;
        search.path[level] = std::uint8_t(digit);
    }
}

} // namespace

bool nextInOrder(TOrderedSearch &search, unsigned level, unsigned fromDigit)
{
    replayPath(search, level);
    TSearchState state;
    for (unsigned at = level; at >= 1; --at) {
        const unsigned from = at == level ? fromDigit : search.path[at] + 1u;
        if (from > 9 || !levelAlive[at])
            continue;
        if (const unsigned digit = firstLiveDigit(search, at, from, levelState[at], state)) {
            search.path[at] = std::uint8_t(digit);
            descend(search, at + 1, state);
            return true;
        }
    }
    return false;
}
