#include "solve/plain_search.h"

#include "board/board.h"
#include "solve/solve_state.h"
#include "solve/cancel.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::array<std::uint8_t, 3>, 82> areasOf = [] {
    std::array<std::array<std::uint8_t, 3>, 82> table{};
    for (unsigned field = 1; field <= 81; ++field)
        table[field] = areasOfField(field);
    return table;
}();

// The board's digits and the set of digits standing in each area, so that finding the next
// digit a field may take costs a few look-ups. Taking a digit out of an area is only right
// while no digit stands twice in it, so boards with clashing digits are left alone.
struct TPlainBoard {
    std::array<std::uint8_t, 82> digit;
    std::array<bool, 82> fixed;
    std::array<TOptions, 28> standing{};
    unsigned firstWritten = 82; // the fields before it still hold the board's digits

    void write(unsigned field, unsigned d)
    {
        for (const unsigned area : areasOf[field])
            standing[area] = TOptions((standing[area] & ~digitSet(digit[field])) | digitSet(d));
        digit[field] = std::uint8_t(d);
        firstWritten = std::min(firstWritten, field);
    }

    // The first digit from d on that the command's digit test lets through (the field
    // itself counts), or 0.
    unsigned firstAllowed(unsigned field, unsigned d) const
    {
        const auto [row, column, group] = areasOf[field];
        const TOptions open =
            TOptions(allOptions & ~(standing[row] | standing[column] | standing[group]) &
                     ~(digitSet(d) - 1u));
        return open == 0 ? 0 : lowestBitIndex(open);
    }
};

// False when a digit stands twice in an area: then the areas hold fewer different digits
// than the three times the board's digits that a board without clashes has.
bool readBoard(const TBoard &fields, TPlainBoard &b)
{
    unsigned digits = 0;
    for (unsigned field = 1; field <= 81; ++field) {
        const TField &f = fields[fieldCells[field]];
        b.digit[field] = f.digit;
        b.fixed[field] = f.origin != orFree;
        digits += f.digit != 0;
        for (const unsigned area : areasOf[field])
            b.standing[area] |= digitSet(f.digit);
    }
    unsigned different = 0;
    for (unsigned area = 1; area <= 27; ++area)
        different += memberCount(b.standing[area]);
    return different == 3 * digits;
}

// Back to the last free field above `field` that can take a higher digit, emptying the
// free fields on the way; 0 when there is none.
unsigned stepBack(TPlainBoard &b, unsigned field, unsigned &d)
{
    while (field > 1) {
        --field;
        if (b.fixed[field])
            continue;
        d = b.digit[field];
        b.write(field, 0);
        if (d != 9) {
            ++d;
            return field;
        }
    }
    return 0;
}

} // namespace

TSolveState plainSearch(TBoard &fields, TSolveState state, unsigned visits,
                         const TCancelFlag &cancel)
{
    TPlainBoard b;
    if (!readBoard(fields, b))
        return ssStart;
    unsigned field = 1, d = 1;
    if (state == ssSolutionShown)
        field = stepBack(b, 82, d);
    while (field != 0) {
        if (visits-- == 0 || cancel.requested())
            return ssStart;
        if (!b.fixed[field]) {
            d = b.firstAllowed(field, d);
            if (d == 0) {
                field = stepBack(b, field, d);
                continue;
            }
            b.write(field, d);
        }
        if (field == 81)
            break;
        ++field;
        d = 1;
    }
    for (unsigned f = b.firstWritten; f <= 81; ++f)
        fields[fieldCells[f]].digit = b.digit[f];
    return field == 0 ? ssNoSolution : ssSolutionShown;
}
