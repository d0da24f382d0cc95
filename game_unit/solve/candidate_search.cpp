#include "solve/candidate_search.h"

#include "board/bits.h"
#include "solve/cancel.h"
#include "solve/digit_placement.h"
#include "solve/spare_digits.h"

namespace {

// Marks a single candidate whose digit has already been taken from the field's peers.
constexpr TOptions settled = 0x8000;

// Where an area meets a crossing area: the three shared fields, and the six fields of the
// crossing area outside the first. A digit an area must take and can only take in the
// shared fields is lost to those six.
struct TSegment {
    std::array<std::uint8_t, 3> inside;
    std::array<std::uint8_t, 6> outside;
};

// Each area's segments in families of three that split the area: one family for a row or a
// column (its three groups), two for a group (its rows, its columns).
struct TAreaSegments {
    unsigned families;
    std::array<TSegment, 6> segments;
};

constexpr unsigned shared(unsigned area, unsigned crossing)
{
    unsigned n = 0;
    for (unsigned field = 1; field <= 81; ++field)
        n += inArea(area, field) && inArea(crossing, field);
    return n;
}

constexpr TSegment makeSegment(unsigned area, unsigned crossing)
{
    TSegment segment{};
    unsigned in = 0, out = 0;
    for (unsigned field = 1; field <= 81; ++field) {
        if (!inArea(crossing, field))
            continue;
        if (inArea(area, field))
            segment.inside[in++] = std::uint8_t(field);
        else
            segment.outside[out++] = std::uint8_t(field);
    }
    return segment;
}

constexpr std::array<TAreaSegments, 28> makeSegments()
{
    std::array<TAreaSegments, 28> result{};
    for (unsigned area = 1; area <= 27; ++area) {
        unsigned k = 0;
        for (unsigned crossing = 1; crossing <= 27; ++crossing) {
            const bool crossesLine = area <= 18 && crossing > 18;
            const bool crossesGroup = area > 18 && crossing <= 18;
            if ((crossesLine || crossesGroup) && shared(area, crossing) == 3)
                result[area].segments[k++] = makeSegment(area, crossing);
        }
        result[area].families = k / 3;
    }
    return result;
}

constexpr std::array<TAreaSegments, 28> areaSegments = makeSegments();

// The segments of the first family are the area's positions in threes, those of the second
// (a group's columns) every third position: the area checks rely on that.
constexpr bool segmentsFollowPositions()
{
    for (unsigned area = 1; area <= 27; ++area)
        for (unsigned s = 0; s < 3 * areaSegments[area].families; ++s)
            for (unsigned i = 0; i < 3; ++i) {
                const unsigned k = s < 3 ? 3 * s + i : (s - 3) + 3 * i;
                if (areaSegments[area].segments[s].inside[i] != areaFields[area][k + 1])
                    return false;
            }
    return true;
}
static_assert(segmentsFollowPositions());

constexpr std::uint32_t everyArea = (1u << 27) - 1;

// What a propagation still has to look at: areas whose fields changed, and fields that
// became single and whose digit their peers still hold. A field becomes single once.
struct TPending {
    std::uint32_t areas = 0;
    // Areas with digits they must take, whose segments are still to be looked at. Locking
    // is the dearest rule, so it waits until the singles have run out: most areas change
    // again before then.
    std::uint32_t lockAreas = 0;
    std::array<TOptions, 28> mustTake; // by area, valid while its lock mark is set
    // Areas with spare digits whose matching is still to be looked at, once the areas have
    // been checked. Kept out of the area check, which is the solver's hottest code: puzzles
    // without clashing digits never have such areas.
    std::uint32_t spareAreas = 0;
    std::array<std::uint8_t, 82> singles;
    unsigned count = 0;
};

// The field is written to the next free place either way and kept only when single: no
// branch to mispredict. A field becomes single once, so the list never overflows.
void changedField(TPending &pending, unsigned field, TOptions left)
{
    pending.areas |= areaBitsOfField[field];
    pending.singles[pending.count] = std::uint8_t(field);
    pending.count += singleBit(left);
}

// Takes digits from a set of fields; false when one of them is left with none. The fields
// lose them in one pass without branching, noting which of them held any; only those are
// looked at again. Which fields hold the digits is hard to predict, and this is the
// solver's busiest loop.
template <std::size_t N>
bool removeFromAll(TSearchState &state, const std::array<std::uint8_t, N> &fields, TOptions digits,
                   TPending &pending)
{
    static_assert(N <= 32);
    std::uint32_t held = 0; // by position in fields
    for (unsigned i = 0; i < N; ++i) {
        const TOptions c = state.candidates[fields[i]];
        held |= std::uint32_t((c & digits) != 0) << i;
        state.candidates[fields[i]] = c & TOptions(~digits);
    }
    for (; held != 0; held = withoutLowestBit(held)) {
        const unsigned field = fields[lowestBitIndex(held)];
        const TOptions left = state.candidates[field] & allOptions;
        if (left == 0)
            return false; // a settled field empties too
        if (!(state.candidates[field] & settled))
            changedField(pending, field, left);
    }
    return true;
}

// Takes a single field's digit from its peers.
bool settle(TSearchState &state, unsigned field, TPending &pending)
{
    const TOptions c = state.candidates[field];
    if (c & settled)
        return true;
    state.candidates[field] = c | settled;
    return removeFromAll(state, peerFields[field], c, pending);
}

// The digits found in one segment of a family and in neither of the other two.
std::array<TOptions, 3> onlyIn(const std::array<TOptions, 3> &seen)
{
    return {TOptions(seen[0] & ~(seen[1] | seen[2])), TOptions(seen[1] & ~(seen[0] | seen[2])),
            TOptions(seen[2] & ~(seen[0] | seen[1]))};
}

// A digit the area must take inside one segment is lost to the rest of the crossing area.
// `seen` holds each segment's candidates, settled fields left out (their digits have left
// every peer already).
bool lockFamily(TSearchState &state, const TSegment *segments, const std::array<TOptions, 3> &seen,
                TPending &pending)
{
    const std::array<TOptions, 3> only = onlyIn(seen);
    // Taking no digits costs less than guessing whether there are any.
    return removeFromAll(state, segments[0].outside, only[0], pending) &&
           removeFromAll(state, segments[1].outside, only[1], pending) &&
           removeFromAll(state, segments[2].outside, only[2], pending);
}

// The area's fields by position are its segments in order: a row's or column's groups are
// its positions in threes; a group's rows are its positions in threes, its columns every
// third position.
bool lockSegments(TSearchState &state, unsigned area, const std::array<TOptions, 9> &c,
                  TPending &pending)
{
    const TAreaSegments &all = areaSegments[area];
    std::array<TOptions, 3> threes{}, everyThird{};
    for (unsigned k = 0; k < 9; ++k) {
        threes[k / 3] |= c[k];
        everyThird[k % 3] |= c[k];
    }
    if (!lockFamily(state, &all.segments[0], threes, pending))
        return false;
    return all.families == 1 || lockFamily(state, &all.segments[3], everyThird, pending);
}

// The area's undecided candidates by position: settled fields count as closed. Masking
// rather than branching: whether a field is settled is hard to predict.
std::array<TOptions, 9> undecidedCandidates(const TSearchState &state, unsigned area)
{
    static_assert(settled == 0x8000, "the settled mark is the top bit");
    std::array<TOptions, 9> c;
    for (unsigned k = 0; k < 9; ++k) {
        const TOptions f = state.candidates[areaFields[area][k + 1]];
        c[k] = f & TOptions((f >> 15) - 1u);
    }
    return c;
}

// Marks the area's segments to be looked at for the digits it must take.
void markForLocking(TPending &pending, unsigned area, TOptions mustTake)
{
    pending.lockAreas |= 1u << (area - 1);
    pending.mustTake[area] = mustTake;
}

// An area with spare digits: its undecided fields keep the candidates some choice of
// different digits uses, and the digits every choice uses are locked as in a full area.
// Sound for any area, so an area that has lost its spare digits since it was marked does
// no harm.
[[gnu::noinline]] bool checkSpareArea(TSearchState &state, unsigned area,
                                      const std::array<TOptions, 9> &c, TPending &pending)
{
    TSpareDigits spare;
    state.markSpare();
    if (!matchSpareDigits(c, spare))
        return false;
    for (unsigned k = 0; k < 9; ++k)
        if (spare.kept[k] != c[k]) {
            state.candidates[areaFields[area][k + 1]] = spare.kept[k];
            changedField(pending, areaFields[area][k + 1], spare.kept[k]);
        }
    if (spare.mustTake != 0)
        markForLocking(pending, area, spare.mustTake);
    return true;
}

// An area's open fields take distinct digits. With fewer candidate digits than open fields
// it cannot be completed; with exactly as many it takes every one of them, so a digit with
// one place goes there, and a digit confined to one segment leaves the crossing area once
// the singles have run out; with more, see checkSpareArea. Settled fields are left out on
// both sides: each holds a digit no other field of the area still has.
bool checkArea(TSearchState &state, unsigned area, TPending &pending)
{
    const std::array<TOptions, 9> c = undecidedCandidates(state, area);
    TOptions once = 0, twice = 0;
    unsigned undecided = 0;
    for (const TOptions f : c) {
        undecided += f != 0;
        twice |= once & f;
        once |= f;
    }
    const unsigned digits = optionCount(once);
    pending.lockAreas &= ~(1u << (area - 1));
    if (digits < undecided)
        return false;
    if (undecided == 0)
        return true;
    if (digits > undecided) {
        pending.spareAreas |= 1u << (area - 1);
        return true;
    }
    if (const TOptions onePlace = once & TOptions(~twice); onePlace != 0)
        for (unsigned k = 0; k < 9; ++k) {
            const TOptions forced = c[k] & onePlace;
            if (forced == 0)
                continue;
            if (!singleBit(forced))
                return false;
            if (forced != c[k]) {
                state.candidates[areaFields[area][k + 1]] = forced;
                changedField(pending, areaFields[area][k + 1], forced);
            }
        }
    markForLocking(pending, area, allOptions);
    return true;
}

// The area's undecided candidates of the digits it must take: in an area with spare digits,
// a digit it need not take locks nothing.
std::array<TOptions, 9> lockedCandidates(const TSearchState &state, unsigned area,
                                         const TPending &pending)
{
    std::array<TOptions, 9> c = undecidedCandidates(state, area);
    if (const TOptions mustTake = pending.mustTake[area]; mustTake != allOptions)
        for (TOptions &f : c)
            f &= mustTake;
    return c;
}

bool run(TSearchState &state, TPending &pending)
{
    for (;;) {
        while (pending.count > 0)
            if (!settle(state, pending.singles[--pending.count], pending))
                return false;
        if (pending.areas != 0) {
            const unsigned area = lowestBitIndex(pending.areas) + 1;
            pending.areas = withoutLowestBit(pending.areas);
            if (!checkArea(state, area, pending))
                return false;
            continue;
        }
        if (pending.spareAreas != 0) {
            const unsigned area = lowestBitIndex(pending.spareAreas) + 1;
            pending.spareAreas = withoutLowestBit(pending.spareAreas);
            if (!checkSpareArea(state, area, undecidedCandidates(state, area), pending))
                return false;
            continue;
        }
        if (pending.lockAreas == 0)
            return true;
        // Every area has been checked since it last changed, so the lock marks still hold.
        const unsigned area = lowestBitIndex(pending.lockAreas) + 1;
        pending.lockAreas = withoutLowestBit(pending.lockAreas);
        if (!lockSegments(state, area, lockedCandidates(state, area, pending), pending))
            return false;
    }
}

// How many undecided peers share a candidate with the undecided field: placing a digit there
// narrows that many fields. In a propagated state a settled peer's digit has left the field
// already, so the settled ones drop out by themselves.
unsigned reach(const TSearchState &state, unsigned field)
{
    const TOptions c = state.candidates[field];
    unsigned n = 0;
    for (const std::uint8_t peer : peerFields[field])
        n += (state.candidates[peer] & c) != 0;
    return n;
}

// The open field with the fewest candidates above one; 0 when every open field is settled.
// Among fields with two, the one that narrows the most peers: on the hardest puzzles that
// saves about a quarter of the work.
unsigned branchField(const TSearchState &state)
{
    unsigned best = 0, bestCount = 10, bestReach = 0;
    for (unsigned field = 1; field <= 81; ++field) {
        const TOptions c = state.candidates[field];
        if ((c & settled) || (c & allOptions) == 0)
            continue;
        const unsigned n = optionCount(c);
        if (n > bestCount)
            continue;
        const unsigned r = n == 2 ? reach(state, field) : 0;
        if (n < bestCount || r > bestReach) {
            best = field;
            bestCount = n;
            bestReach = r;
        }
    }
    return best;
}

// The digits each area must take, by area: those of the areas with as many candidate digits
// as undecided fields. Areas with spare digits are left out: what the matching would add
// there costs more than it saves. False when an area has too few candidate digits.
bool digitsToTake(const TSearchState &state, std::array<TOptions, 28> &mustTake)
{
    for (unsigned area = 1; area <= 27; ++area) {
        TOptions once = 0;
        unsigned undecided = 0;
        for (const TOptions f : undecidedCandidates(state, area)) {
            undecided += f != 0;
            once |= f;
        }
        const unsigned digits = optionCount(once);
        if (digits < undecided)
            return false;
        mustTake[area] = digits == undecided ? once : 0;
    }
    return true;
}

// Whether a state with spare areas can still place each digit; the others are not asked.
// Asking costs about as much as trying a dozen fields, so a search asks only once it has
// tried `placementFreeFields` without an answer. From then on it asks at every field: what
// saves the time is learning it at the top of a dead branch, where every field below would
// learn it again.
constexpr unsigned placementFreeFields = 64;

// What one search keeps for asking whether the digits have places.
struct TPlacementAsks {
    unsigned fieldsTried = 0;
    TLastPlacements last;
};

[[gnu::noinline]] bool digitsStillPlaceable(const TSearchState &state, TPlacementAsks &asks)
{
    std::array<TOptions, 28> mustTake;
    if (!digitsToTake(state, mustTake))
        return false;
    std::array<TOptions, 82> undecided;
    for (unsigned field = 0; field <= 81; ++field) {
        const TOptions f = state.candidates[field];
        undecided[field] = f & settled ? 0 : f;
    }
    return everyDigitPlaceable(undecided, mustTake, asks.last);
}

bool digitsPlaceable(const TSearchState &state, TPlacementAsks &asks)
{
    return !state.spare() || ++asks.fieldsTried <= placementFreeFields ||
           digitsStillPlaceable(state, asks);
}

// The digits of a state whose open fields are all settled.
void readCompletion(const TSearchState &state, TDigits &digits)
{
    for (unsigned f = 1; f <= 81; ++f)
        if (const TOptions c = state.candidates[f] & allOptions)
            digits[f] = std::uint8_t(lowestBitIndex(c));
}

// Looks for two completions. Every field tried uses up one of the budget; once it is spent,
// the search stops as soon as it has the first completion.
struct TTwoCompletions {
    TDigits &first;
    unsigned budget;
    const TCancelFlag &cancel;
    unsigned found = 0;
    bool gaveUp = false;
    TPlacementAsks asks{};

    void search(const TSearchState &state)
    {
        if (cancel.requested() || !digitsPlaceable(state, asks))
            return;
        const unsigned field = branchField(state);
        if (field == 0) {
            if (found++ == 0)
                readCompletion(state, first);
            return;
        }
        for (TOptions rest = state.candidates[field] & allOptions; rest != 0 && found < 2;
             rest = withoutLowestBit(rest)) {
            if (budget == 0 && found > 0) {
                gaveUp = true;
                return;
            }
            budget -= budget > 0;
            TSearchState trial = state;
            if (limitCandidates(trial, field, lowestBit(rest)))
                search(trial);
        }
    }
};

bool complete(const TSearchState &state, TDigits &digits, TPlacementAsks &asks,
              const TCancelFlag &cancel)
{
    if (cancel.requested() || !digitsPlaceable(state, asks))
        return false;
    const unsigned field = branchField(state);
    if (field == 0) {
        readCompletion(state, digits);
        return true;
    }
    for (TOptions rest = state.candidates[field] & allOptions; rest != 0;
         rest = withoutLowestBit(rest)) {
        TSearchState trial = state;
        if (limitCandidates(trial, field, lowestBit(rest)) && complete(trial, digits, asks, cancel))
            return true;
    }
    return false;
}

} // namespace

bool propagate(TSearchState &state)
{
    TPending pending;
    pending.areas = everyArea;
    for (unsigned field = 1; field <= 81; ++field) {
        const TOptions c = state.candidates[field];
        if (!(c & settled) && singleBit(TOptions(c & allOptions)))
            pending.singles[pending.count++] = std::uint8_t(field);
    }
    return run(state, pending);
}

bool limitCandidates(TSearchState &state, unsigned field, TOptions keep)
{
    const TOptions c = state.candidates[field];
    const TOptions left = c & keep & allOptions;
    if (left == 0)
        return false;
    if (left == (c & allOptions))
        return true;
    state.candidates[field] = left;
    TPending pending;
    changedField(pending, field, left);
    return run(state, pending);
}

bool placeDigit(TSearchState &state, unsigned field, unsigned digit)
{
    const TOptions c = state.candidates[field];
    const TOptions d = digitSet(digit);
    state.candidates[field] = 0;
    // A settled single's peers lost the digit already, and its areas lose one field and
    // that digit together, which changes nothing they prove.
    if (c == (d | settled))
        return true;
    TPending pending;
    pending.areas = areaBitsOfField[field];
    return removeFromAll(state, peerFields[field], d, pending) && run(state, pending);
}

bool findCompletion(const TSearchState &state, TDigits &digits, const TCancelFlag &cancel)
{
    TPlacementAsks asks;
    return complete(state, digits, asks, cancel);
}

TCompletions classifyCompletions(const TSearchState &state, unsigned budget, TDigits &first,
                                 const TCancelFlag &cancel)
{
    TTwoCompletions two{first, budget, cancel};
    two.search(state);
    if (two.found == 0)
        return TCompletions::none;
    return two.found == 1 && !two.gaveUp ? TCompletions::onlyOne : TCompletions::more;
}
