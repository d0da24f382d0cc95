#include "solve/spare_digits.h"

namespace {

// One digit for each field, all different, grown one field at a time by moving the fields
// already served along a chain of other candidates until a digit comes free.
struct TMatching {
    const std::array<TOptions, 9> &candidates;
    std::array<TOptions, 9> digitOf{};     // by position: the digit's bit, 0 while none
    std::array<std::uint8_t, 10> holder{}; // by digit: position + 1, 0 while free
    TOptions used = 0;

    bool serve(unsigned k, TOptions &tried)
    {
        for (TOptions rest = candidates[k] & TOptions(~tried); rest != 0;
             rest = withoutLowestBit(rest)) {
            const TOptions d = lowestBit(rest);
            tried |= d;
            const unsigned digit = lowestBitIndex(d);
            if (holder[digit] == 0 || serve(holder[digit] - 1u, tried)) {
                holder[digit] = std::uint8_t(k + 1);
                digitOf[k] = d;
                used |= d;
                return true;
            }
        }
        return false;
    }

    // The digits the holder of `digit` could move to.
    TOptions movesOf(unsigned digit) const
    {
        return TOptions(candidates[holder[digit] - 1u] & ~digitSet(digit));
    }
};

// The used digits that a chain of moves can set free: their holder moves to a free digit,
// or to one of these.
TOptions releasable(const TMatching &m, TOptions free)
{
    TOptions released = 0;
    for (bool grew = true; grew;) {
        grew = false;
        for (TOptions rest = m.used & TOptions(~released); rest != 0;
             rest = withoutLowestBit(rest)) {
            const unsigned digit = lowestBitIndex(rest);
            if (m.movesOf(digit) & (free | released)) {
                released |= digitSet(digit);
                grew = true;
            }
        }
    }
    return released;
}

// By digit: the digits a chain of moves starting at its holder can reach.
std::array<TOptions, 10> reachable(const TMatching &m)
{
    std::array<TOptions, 10> reach{};
    for (TOptions rest = m.used; rest != 0; rest = withoutLowestBit(rest))
        reach[lowestBitIndex(rest)] = m.movesOf(lowestBitIndex(rest));
    for (bool grew = true; grew;) {
        grew = false;
        for (TOptions rest = m.used; rest != 0; rest = withoutLowestBit(rest)) {
            const unsigned digit = lowestBitIndex(rest);
            TOptions r = reach[digit];
            for (TOptions via = r & m.used; via != 0; via = withoutLowestBit(via))
                r |= reach[lowestBitIndex(via)];
            grew |= r != reach[digit];
            reach[digit] = r;
        }
    }
    return reach;
}

// Whether some s fields have no more than s candidate digits between them, for some s: only
// then can a field lose a candidate or the area have a digit it must take. Such fields have
// s candidates or fewer each.
bool mayBeTight(const std::array<TOptions, 9> &candidates)
{
    std::array<unsigned, 10> withCount{};
    for (const TOptions c : candidates)
        if (c != 0)
            ++withCount[memberCount(c)];
    unsigned atMost = 0;
    for (unsigned s = 1; s <= 9; ++s) {
        atMost += withCount[s];
        if (atMost >= s)
            return true;
    }
    return false;
}

} // namespace

bool matchSpareDigits(const std::array<TOptions, 9> &candidates, TSpareDigits &result)
{
    if (!mayBeTight(candidates)) {
        result.kept = candidates;
        result.mustTake = 0;
        return true;
    }
    TMatching m{candidates};
    TOptions all = 0;
    for (unsigned k = 0; k < 9; ++k) {
        all |= candidates[k];
        TOptions tried = 0;
        if (candidates[k] != 0 && !m.serve(k, tried))
            return false;
    }
    const TOptions free = all & TOptions(~m.used);
    const TOptions released = releasable(m, free);
    const std::array<TOptions, 10> reach = reachable(m);
    // A field can take another used digit when that digit's holder can move on to a free
    // digit, or round a chain back to the field's own digit.
    for (unsigned k = 0; k < 9; ++k) {
        TOptions kept = m.digitOf[k] | (candidates[k] & (free | released));
        for (TOptions rest = candidates[k] & m.used & TOptions(~kept); rest != 0;
             rest = withoutLowestBit(rest))
            if (reach[lowestBitIndex(rest)] & m.digitOf[k])
                kept |= lowestBit(rest);
        result.kept[k] = kept;
    }
    result.mustTake = m.used & TOptions(~released);
    return true;
}
