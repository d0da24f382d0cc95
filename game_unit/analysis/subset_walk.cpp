#include "analysis/subset_walk.h"

#include "analysis/area.h"

// One combination c (a set of n positions) of the walk over areaBuf: the naked and the
// hidden test both use the unions taken before either removed anything. A combination whose
// two unions share no digit can remove nothing under either test. Gives what it removed.
TOptions eliminateCombination(TAreaScratch &scratch, unsigned n, std::uint16_t c)
{
    TAreaOptions &areaBuf = scratch.areaBuf;
    TOptions inner = 0, outer = 0, removed = 0;
    for (unsigned p = 1; p <= 9; ++p) {
        const TOptions member = TOptions(0u - ((c >> p) & 1u));
        inner |= areaBuf[p] & member;
        outer |= areaBuf[p] & TOptions(~member);
    }
    if (!(inner & outer))
        return 0;
    if (digitCount(inner) == n)
        for (unsigned p = 1; p <= 9; ++p)
            if (!(c & (1u << p))) {
                removed |= areaBuf[p] & inner;
                areaBuf[p] &= TOptions(~inner);
            }
    if (digitCount(outer) == 9 - n)
        for (unsigned p = 1; p <= 9; ++p)
            if (c & (1u << p)) {
                removed |= areaBuf[p] & outer;
                areaBuf[p] &= TOptions(~outer);
            }
    return removed;
}

// Every combination sees areaBuf as the ones before left it.
bool eliminateSubsets(TAreaScratch &scratch, unsigned n)
{
    TOptions removed = 0;
    for (const std::uint16_t c : choiceTable(n))
        removed |= eliminateCombination(scratch, n, c);
    scratch.chosen = choiceTable(n).back();
    return removed != 0;
}
