/*
 * Rebuilds and narrows the options of a board: recalcOptions derives them from the digits alone,
 * so eliminations made earlier are lost, while removeFromPeers takes digits out in place.
 * boardFull reads digits and boardSolved reads options, so a newly written digit reaches
 * boardSolved only once the options are updated.
 */
#include "board/board.h"

TBoard board{};

namespace {

// Where a wrong number lands: outside every area, reset before each use; one for each
// thread.
constinit thread_local TField outside;

} // namespace

TField &outsideField()
{
    outside = TField{};
    // A second out-of-range lookup on the same thread empties the field an earlier reference still
    // points to.
    return outside;
}

void clearBoard(TBoard &fields)
{
    fields.fill(TField{orFree, 0, allOptions});
}

void removeFromPeers(TBoard &fields, unsigned field, TOptions mask)
{
    if (!onBoard(field))
        return;
    // For digits 1 and 2, mask 0x006 gives keep 0x3F8.
    const TOptions keep = mask ^ allOptions;
    for (const std::uint8_t u : areasOfField(field))
        for (unsigned k = 1; k <= 9; ++k)
            fieldOf(fields, areaFields[u][k]).options &= keep;
}

// Each area keeps the digits none of its fields holds.
void recalcOptions(TBoard &fields)
{
    std::array<TOptions, 28> areaFree; // by area
    areaFree.fill(allOptions);
    for (unsigned field = 1; field <= 81; ++field) {
        // An empty field has digit 0, whose set is empty, so keep stays allOptions and the areas
        // lose nothing.
        const TOptions keep = digitSet(fieldOf(fields, field).digit) ^ allOptions;
        for (const std::uint8_t u : areasOfField(field))
            areaFree[u] &= keep;
    }
    for (unsigned field = 1; field <= 81; ++field) {
        TField &f = fieldOf(fields, field);
        const auto [row, column, group] = areasOfField(field);
        f.options =
            f.digit != 0 ? digitSet(f.digit) : areaFree[row] & areaFree[column] & areaFree[group];
    }
}

bool boardFull(const TBoard &fields)
{
    unsigned filled = 0;
    for (const TField &f : fields)
        filled += f.digit != 0;
    return filled == 81;
}

bool boardSolved(const TBoard &fields)
{
    for (unsigned row = 1; row <= 9; ++row) {
        TOptions seen = 0;
        for (unsigned column = 1; column <= 9; ++column) {
            const TOptions o = fieldAt(fields, column, row).options;
            // Nine non-empty disjoint sets of nine digits must be single digits; an empty set
            // overlaps nothing and passes.
            if (o & seen)
                return false;
            seen |= o;
        }
    }
    return true;
}
