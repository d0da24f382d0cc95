#include "candidate_search.h"

namespace {

// Marks a single candidate whose digit has already been taken from the field's peers.
constexpr TOptions settled = 0x8000;

constexpr unsigned number(unsigned column, unsigned row)
{
    return (row - 1) * 9 + column;
}

constexpr unsigned groupOf(unsigned field)
{
    return ((field - 1) / 3) % 3 + 3 * ((field - 1) / 27) + 1;
}

constexpr bool inArea(unsigned area, unsigned field)
{
    const unsigned column = (field - 1) % 9 + 1, row = (field - 1) / 9 + 1;
    if (area <= 9)
        return row == area;
    if (area <= 18)
        return column == area - 9;
    return groupOf(field) == area - 18;
}

constexpr std::array<std::array<std::uint8_t, 9>, 28> makeAreaFields()
{
    std::array<std::array<std::uint8_t, 9>, 28> result{};
    for (unsigned area = 1; area <= 27; ++area) {
        unsigned k = 0;
        for (unsigned field = 1; field <= 81; ++field)
            if (inArea(area, field))
                result[area][k++] = std::uint8_t(field);
    }
    return result;
}

constexpr bool arePeers(unsigned a, unsigned b)
{
    if (a == b)
        return false;
    for (unsigned area = 1; area <= 27; ++area)
        if (inArea(area, a) && inArea(area, b))
            return true;
    return false;
}

constexpr std::array<std::array<std::uint8_t, 20>, 82> makePeerFields()
{
    std::array<std::array<std::uint8_t, 20>, 82> result{};
    for (unsigned field = 1; field <= 81; ++field) {
        unsigned k = 0;
        for (unsigned other = 1; other <= 81; ++other)
            if (arePeers(field, other))
                result[field][k++] = std::uint8_t(other);
    }
    return result;
}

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

unsigned count(TOptions digits)
{
    return unsigned(__builtin_popcount(digits & allOptions));
}

bool single(TOptions digits)
{
    return digits != 0 && (digits & (digits - 1)) == 0;
}

// Takes digits from a field; false when it was open and has none left.
bool removeDigits(TSearchState &state, unsigned field, TOptions digits)
{
    TOptions &c = state.candidates[field];
    if ((c & digits) == 0)
        return true;
    c &= TOptions(~digits);
    return (c & allOptions) != 0;
}

// Takes every single candidate's digit from its peers until no new single appears.
bool settleSingles(TSearchState &state)
{
    bool found = true;
    while (found) {
        found = false;
        for (unsigned field = 1; field <= 81; ++field) {
            const TOptions c = state.candidates[field];
            if ((c & settled) || !single(c))
                continue;
            state.candidates[field] = c | settled;
            for (const std::uint8_t peer : peerFields[field])
                if (!removeDigits(state, peer, c))
                    return false;
            found = true;
        }
    }
    return true;
}

// A digit the area must take inside one segment is lost to the rest of the crossing area.
bool lockSegments(TSearchState &state, unsigned area, bool &changed)
{
    const TAreaSegments &all = areaSegments[area];
    for (unsigned family = 0; family < all.families; ++family) {
        const TSegment *segments = &all.segments[3 * family];
        std::array<TOptions, 3> seen{};
        for (unsigned s = 0; s < 3; ++s)
            for (const std::uint8_t field : segments[s].inside)
                seen[s] |= state.candidates[field] & allOptions;
        for (unsigned s = 0; s < 3; ++s) {
            const TOptions only = seen[s] & TOptions(~(seen[(s + 1) % 3] | seen[(s + 2) % 3]));
            if (only == 0)
                continue;
            for (const std::uint8_t field : segments[s].outside) {
                if ((state.candidates[field] & only) == 0)
                    continue;
                if (!removeDigits(state, field, only))
                    return false;
                changed = true;
            }
        }
    }
    return true;
}

// An area's open fields take distinct digits. With fewer candidate digits than open fields
// it cannot be completed; with exactly as many it takes every one of them, so a digit with
// one place goes there and a digit confined to one segment leaves the crossing area.
bool checkArea(TSearchState &state, unsigned area, bool &changed)
{
    TOptions once = 0, twice = 0;
    unsigned open = 0;
    for (const std::uint8_t field : areaFields[area]) {
        const TOptions c = state.candidates[field] & allOptions;
        if (c == 0)
            continue;
        ++open;
        twice |= once & c;
        once |= c;
    }
    const unsigned digits = count(once);
    if (digits < open)
        return false;
    if (digits > open || open == 0)
        return true;
    const TOptions onePlace = once & TOptions(~twice);
    if (onePlace != 0)
        for (const std::uint8_t field : areaFields[area]) {
            const TOptions c = state.candidates[field] & allOptions;
            const TOptions forced = c & onePlace;
            if (forced == 0)
                continue;
            if (!single(forced))
                return false;
            if (forced != c) {
                state.candidates[field] = forced;
                changed = true;
            }
        }
    return lockSegments(state, area, changed);
}

// The open field with the fewest candidates above one; 0 when every open field is settled.
unsigned branchField(const TSearchState &state)
{
    unsigned best = 0, bestCount = 10;
    for (unsigned field = 1; field <= 81; ++field) {
        const TOptions c = state.candidates[field];
        if ((c & settled) || (c & allOptions) == 0)
            continue;
        const unsigned n = count(c);
        if (n < bestCount) {
            best = field;
            bestCount = n;
            if (n == 2)
                break;
        }
    }
    return best;
}

bool complete(const TSearchState &state, TDigits &digits)
{
    const unsigned field = branchField(state);
    if (field == 0) {
        for (unsigned f = 1; f <= 81; ++f)
            if (const TOptions c = state.candidates[f] & allOptions)
                digits[f] = std::uint8_t(__builtin_ctz(c));
        return true;
    }
    for (TOptions rest = state.candidates[field] & allOptions; rest != 0; rest &= rest - 1) {
        TSearchState trial = state;
        trial.candidates[field] = TOptions(rest & -rest);
        if (propagate(trial) && complete(trial, digits))
            return true;
    }
    return false;
}

} // namespace

const std::array<std::array<std::uint8_t, 9>, 28> areaFields = makeAreaFields();
const std::array<std::array<std::uint8_t, 20>, 82> peerFields = makePeerFields();

bool propagate(TSearchState &state)
{
    for (;;) {
        if (!settleSingles(state))
            return false;
        bool changed = false;
        for (unsigned area = 1; area <= 27; ++area)
            if (!checkArea(state, area, changed))
                return false;
        if (!changed)
            return true;
    }
}

bool placeDigit(TSearchState &state, unsigned field, unsigned digit)
{
    const TOptions c = state.candidates[field];
    const TOptions d = digitSet(digit);
    state.candidates[field] = 0;
    if (c == (d | settled)) // the peers lost the digit already
        return true;
    for (const std::uint8_t peer : peerFields[field])
        if (!removeDigits(state, peer, d))
            return false;
    return propagate(state);
}

bool findCompletion(const TSearchState &state, TDigits &digits)
{
    return complete(state, digits);
}
