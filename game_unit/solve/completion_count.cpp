// The board as nine planes, one per digit, each a bit per field where the digit may still go,
// kept as three bands of three rows (27 bits a band, row by row); one more plane holds the
// fields not yet decided. A digit goes into a field when the field has no other candidate or
// the field is the digit's last place in a row, column or group, and a digit keeps only the
// places that fit a pattern of it across a band or a stack of three groups; when nothing
// decides any more, the search tries the candidates of one field: in any order, a field with
// the fewest (two, as a rule) that sees the most open fields; in field order, the first open
// field.
#include "solve/completion_count.h"

#include <algorithm>
#include <bit>

namespace {

using TPlane = std::array<std::uint32_t, 3>;

constexpr std::uint32_t bandFields = (1u << 27) - 1;
constexpr std::uint32_t rowBits = 0x1FF;

// Fields 0..80 row by row: band and bit.
constexpr unsigned bandOf(unsigned cell)
{
    return cell / 27;
}
constexpr unsigned bitOf(unsigned cell)
{
    return cell % 27;
}

// Each field's peers: the fields of its row, column and group but itself.
constexpr std::array<TPlane, 81> makePeers()
{
    std::array<TPlane, 81> peers{};
    for (unsigned cell = 0; cell < 81; ++cell)
        for (unsigned other = 0; other < 81; ++other) {
            const bool sameRow = cell / 9 == other / 9;
            const bool sameColumn = cell % 9 == other % 9;
            const bool sameGroup = cell / 27 == other / 27 && cell % 9 / 3 == other % 9 / 3;
            if (other != cell && (sameRow || sameColumn || sameGroup))
                peers[cell][bandOf(other)] |= 1u << bitOf(other);
        }
    return peers;
}
constexpr std::array<TPlane, 81> peers = makePeers();

// Where a digit may go within a band, as nine segments (a row's three fields in one group):
// it takes one segment in each row and in each group, three segments in the pattern of a
// permutation. For each set of segments still open (bit 3 * row + group), the segments that
// lie in such a pattern inside it. The same holds for a stack of groups, with bands for rows
// and the stack's columns for groups.
constexpr std::array<std::uint16_t, 512> makePatternSegments()
{
    constexpr unsigned patterns[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                         {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    std::array<std::uint16_t, 512> kept{};
    for (unsigned open = 0; open < 512; ++open)
        for (const auto &pattern : patterns) {
            const unsigned segments =
                1u << pattern[0] | 1u << (3 + pattern[1]) | 1u << (6 + pattern[2]);
            if ((open & segments) == segments)
                kept[open] |= std::uint16_t(segments);
        }
    return kept;
}
constexpr std::array<std::uint16_t, 512> patternSegments = makePatternSegments();

// The groups (3 bits) in which the number of a row's fields (9 bits) passes the test.
template <class Test> constexpr std::array<std::uint8_t, 512> makeRowGroups(Test passes)
{
    std::array<std::uint8_t, 512> groups{};
    for (unsigned row = 0; row < 512; ++row)
        for (unsigned group = 0; group < 3; ++group)
            if (passes(std::popcount(row >> 3 * group & 7u)))
                groups[row] |= std::uint8_t(1u << group);
    return groups;
}
// The groups in which a row has any fields, and exactly one.
constexpr auto rowGroups = makeRowGroups([](int count) { return count > 0; });
constexpr auto rowLoneGroups = makeRowGroups([](int count) { return count == 1; });

// A band's fields in the segments given (bit 3 * row + group).
constexpr std::array<std::uint32_t, 512> makeSegmentFields()
{
    std::array<std::uint32_t, 512> fields{};
    for (unsigned segments = 0; segments < 512; ++segments)
        for (unsigned s = 0; s < 9; ++s)
            if (segments & 1u << s)
                fields[segments] |= 7u << (9 * (s / 3) + 3 * (s % 3));
    return fields;
}
constexpr std::array<std::uint32_t, 512> segmentFields = makeSegmentFields();

// For a stack, the same as patternSegments with bands for rows: for each set of the stack's
// segments still open (bit 3 * band + column), the columns kept in each band, as a band's
// rows hold its columns (bit 9 * band + column).
constexpr std::array<std::uint32_t, 512> makeStackColumns()
{
    std::array<std::uint32_t, 512> columns{};
    for (unsigned open = 0; open < 512; ++open)
        for (unsigned band = 0; band < 3; ++band)
            columns[open] |= (patternSegments[open] >> 3 * band & 7u) << 9 * band;
    return columns;
}
constexpr std::array<std::uint32_t, 512> stackColumns = makeStackColumns();

// Bits set in each 9-bit row, and in a band: std::popcount becomes a library call where the
// processor's instruction may not be assumed, and a table is quicker than that.
constexpr std::array<std::uint8_t, 512> makeRowCount()
{
    std::array<std::uint8_t, 512> counts{};
    for (unsigned row = 0; row < 512; ++row)
        counts[row] = std::uint8_t(std::popcount(row));
    return counts;
}
constexpr std::array<std::uint8_t, 512> rowCount = makeRowCount();

constexpr unsigned bandCount(std::uint32_t band)
{
    return rowCount[band & rowBits] + rowCount[band >> 9 & rowBits] + rowCount[band >> 18];
}

// A row's fields (9 bits) when it has only one, otherwise none.
constexpr std::array<std::uint16_t, 512> makeLoneField()
{
    std::array<std::uint16_t, 512> lone{};
    for (unsigned row = 1; row < 512; ++row)
        lone[row] = (row & (row - 1)) == 0 ? std::uint16_t(row) : 0;
    return lone;
}
constexpr std::array<std::uint16_t, 512> loneField = makeLoneField();

// A column mask (9 bits) on all three rows of a band.
constexpr std::uint32_t onEveryRow(std::uint32_t columns)
{
    return columns | columns << 9 | columns << 18;
}

struct TPlanes {
    std::array<TPlane, 9> digit; // digit 1..9 at index 0..8; decided fields keep theirs
    TPlane open;
    // The bands of each digit's plane that changed since the rules last looked at them: bit
    // 3 * digit + band.
    std::uint32_t changed = bandFields;

    bool solved() const { return (open[0] | open[1] | open[2]) == 0; }

    // Decides the open fields given (no two of them peers) for digit d; alone are those of
    // them that no other digit may take any more, which need not be taken from the others.
    void place(unsigned d, const TPlane &fields, const TPlane &alone = {})
    {
        TPlane seen{};
        for (unsigned k = 0; k < 3; ++k)
            for (std::uint32_t p = fields[k]; p != 0; p &= p - 1) {
                const TPlane &cellPeers = peers[k * 27 + unsigned(std::countr_zero(p))];
                seen[0] |= cellPeers[0];
                seen[1] |= cellPeers[1];
                seen[2] |= cellPeers[2];
            }
        for (unsigned k = 0; k < 3; ++k) {
            if ((digit[d][k] & seen[k]) != 0) {
                digit[d][k] &= ~seen[k];
                changed |= 1u << (3 * d + k);
            }
            if (fields[k] == 0)
                continue;
            open[k] &= ~fields[k];
            if ((fields[k] & ~alone[k]) != 0)
                for (unsigned e = 0; e < 9; ++e) {
                    changed |= unsigned((digit[e][k] & fields[k]) != 0) << (3 * e + k);
                    digit[e][k] &= ~fields[k];
                }
            digit[d][k] |= fields[k] & ~seen[k]; // two of them peers: neither keeps it
        }
    }

    void place(unsigned d, unsigned band, std::uint32_t bit)
    {
        TPlane fields{};
        fields[band] = bit;
        place(d, fields);
    }

    // Keeps a digit only in the segments of a band or stack that some pattern of it uses; the
    // bands given (bit per band) are the ones that changed since it last did.
    void keepPatterns(unsigned d, unsigned bands)
    {
        TPlane &w = digit[d];
        std::uint32_t columns[3];
        for (unsigned k = 0; k < 3; ++k) {
            if ((bands & 1u << k) != 0) {
                const unsigned open = rowGroups[w[k] & rowBits] |
                                      rowGroups[w[k] >> 9 & rowBits] << 3 |
                                      rowGroups[w[k] >> 18] << 6;
                w[k] &= segmentFields[patternSegments[open]];
            }
            columns[k] = (w[k] | w[k] >> 9 | w[k] >> 18) & rowBits;
        }
        std::uint32_t kept = 0; // each band's columns kept, bit 9 * band + column
        for (unsigned j = 0; j < 9; j += 3) {
            const unsigned open =
                (columns[0] >> j & 7) | (columns[1] >> j & 7) << 3 | (columns[2] >> j & 7) << 6;
            kept |= stackColumns[open] << j;
        }
        for (unsigned k = 0; k < 3; ++k)
            w[k] &= onEveryRow(kept >> 9 * k & rowBits);
    }

    // True when the digit stands in every row: what is left to check of a digit that has no
    // open field left.
    bool inEveryRow(unsigned d) const
    {
        for (const std::uint32_t band : digit[d])
            if ((band & rowBits) == 0 || (band >> 9 & rowBits) == 0 || (band >> 18) == 0)
                return false;
        return true;
    }

    // The fields that are a digit's last place in a row, column or group, looking at rows
    // and groups in the bands given (bit per band); false when the digit has no place left in
    // one of them.
    bool lastPlaces(unsigned d, unsigned bands, TPlane &places) const
    {
        const TPlane &w = digit[d];
        std::uint32_t any[3], twice[3];
        for (unsigned k = 0; k < 3; ++k) {
            const std::uint32_t r0 = w[k] & rowBits, r1 = w[k] >> 9 & rowBits, r2 = w[k] >> 18;
            any[k] = r0 | r1 | r2;
            twice[k] = (r0 & r1) | (r0 & r2) | (r1 & r2);
            places[k] = 0;
            if ((bands & 1u << k) == 0)
                continue;
            if (r0 == 0 || r1 == 0 || r2 == 0)
                return false;
            const unsigned g0 = rowGroups[r0], g1 = rowGroups[r1], g2 = rowGroups[r2];
            if ((g0 | g1 | g2) != 7)
                return false; // a group without a place
            // A group's only place: a lone one in a row that alone has any in the group.
            const unsigned inTwoRows = (g0 & g1) | (g0 & g2) | (g1 & g2);
            const unsigned loneGroups =
                (rowLoneGroups[r0] | rowLoneGroups[r1] | rowLoneGroups[r2]) & ~inTwoRows;
            // (loneGroups * 0111: those groups' segments in all three rows)
            places[k] = loneField[r0] | loneField[r1] << 9 | std::uint32_t(loneField[r2]) << 18 |
                        (w[k] & segmentFields[loneGroups * 0111]);
        }
        if ((any[0] | any[1] | any[2]) != rowBits)
            return false;
        const std::uint32_t once = (any[0] ^ any[1] ^ any[2]) & ~(any[0] & any[1] & any[2]);
        const std::uint32_t lastInColumn = once & ~(twice[0] | twice[1] | twice[2]);
        for (unsigned k = 0; k < 3; ++k)
            places[k] |= w[k] & onEveryRow(lastInColumn & any[k]);
        return true;
    }

    // The open fields with one candidate left; false when an open field has none.
    bool onlyCandidates(TPlane &fields) const
    {
        for (unsigned k = 0; k < 3; ++k) {
            std::uint32_t once = 0, twice = 0;
            for (unsigned d = 0; d < 9; ++d) {
                twice |= once & digit[d][k];
                once |= digit[d][k];
            }
            if ((open[k] & ~once) != 0)
                return false;
            fields[k] = open[k] & ~twice;
        }
        return true;
    }

    // One round of the patterns and the two rules over the digits whose planes changed;
    // false on a contradiction, placed when it decided fields.
    bool decideSingles(bool &placed)
    {
        TPlane only;
        if (!onlyCandidates(only))
            return false;
        const bool anyOnly = (only[0] | only[1] | only[2]) != 0;
        for (unsigned d = 0; d < 9; ++d) {
            const TPlane &w = digit[d];
            const unsigned bands = changed >> 3 * d & 7;
            if (bands == 0 &&
                (!anyOnly || ((w[0] & only[0]) | (w[1] & only[1]) | (w[2] & only[2])) == 0))
                continue;
            changed &= ~(7u << 3 * d);
            TPlane fields{};
            if (bands != 0) {
                if (((w[0] & open[0]) | (w[1] & open[1]) | (w[2] & open[2])) == 0) {
                    if (!inEveryRow(d))
                        return false;
                    continue;
                }
                const TPlane before = w;
                keepPatterns(d, bands);
                unsigned narrowed = 0;
                for (unsigned k = 0; k < 3; ++k)
                    narrowed |= w[k] != before[k] ? 1u << k : 0;
                if (!lastPlaces(d, bands | narrowed, fields))
                    return false;
            }
            std::uint32_t any = 0;
            for (unsigned k = 0; k < 3; ++k) {
                fields[k] = (fields[k] | only[k]) & digit[d][k] & open[k];
                any |= fields[k];
            }
            if (any != 0) {
                place(d, fields, only);
                placed = true;
            }
        }
        return true;
    }

    // Narrows and decides fields until nothing changes; false on a contradiction.
    bool propagate()
    {
        for (;;) {
            bool placed = false;
            if (!decideSingles(placed))
                return false;
            if (!placed && changed == 0)
                return true;
        }
    }

    // An open field with the fewest candidates (two, as a rule) that sees the most open
    // fields, so that each of its digits decides much.
    void bestSplit(unsigned &band, std::uint32_t &bit) const
    {
        TPlane two, three;
        for (unsigned k = 0; k < 3; ++k) {
            std::uint32_t once = 0, twice = 0, thrice = 0, fourTimes = 0;
            for (unsigned d = 0; d < 9; ++d) {
                fourTimes |= thrice & digit[d][k];
                thrice |= twice & digit[d][k];
                twice |= once & digit[d][k];
                once |= digit[d][k];
            }
            two[k] = open[k] & ~thrice;
            three[k] = open[k] & ~fourTimes;
        }
        if (!mostSeeing(two, band, bit) && !mostSeeing(three, band, bit))
            firstOpen(band, bit);
    }

    // Of the fields given, the one that sees the most open fields; false when none is given.
    bool mostSeeing(const TPlane &fields, unsigned &band, std::uint32_t &bit) const
    {
        int best = -1;
        for (unsigned k = 0; k < 3; ++k)
            for (std::uint32_t p = fields[k]; p != 0; p &= p - 1) {
                const TPlane &cellPeers = peers[k * 27 + unsigned(std::countr_zero(p))];
                const int score = int(bandCount(cellPeers[0] & open[0]) +
                                      bandCount(cellPeers[1] & open[1]) +
                                      bandCount(cellPeers[2] & open[2]));
                if (score > best) {
                    best = score;
                    band = k;
                    bit = p & -p;
                }
            }
        return best >= 0;
    }

    // The open field that comes first in field order.
    void firstOpen(unsigned &band, std::uint32_t &bit) const
    {
        band = open[0] != 0 ? 0 : open[1] != 0 ? 1 : 2;
        bit = open[band] & -open[band];
    }
};

// Nodes the search in field order visits before the search in any order is asked first.
constexpr unsigned fieldOrderBudget = 16;

// Which field the search splits on: any order finds all completions, but only field order
// finds the first one in the solve command's order first.
enum class TBranching { anyOrder, fieldOrder };

// A depth-first search for up to target completions.
class TCompletionSearch {
public:
    TCompletionSearch(unsigned target, TBranching branching, unsigned budget,
                      const TCancelFlag *cancel)
        : target(target), branching(branching), budget(budget), cancel(cancel)
    {
    }

    void search(TPlanes &planes)
    {
        if (budget == 0)
            return;
        --budget;
        if (!planes.propagate())
            return;
        if (planes.solved()) {
            if (result.found++ == 0)
                keepDigits(planes);
            return;
        }
        unsigned band;
        std::uint32_t bit;
        if (branching == TBranching::fieldOrder)
            planes.firstOpen(band, bit);
        else
            planes.bestSplit(band, bit);
        unsigned candidates = 0;
        for (unsigned d = 0; d < 9; ++d)
            candidates |= unsigned((planes.digit[d][band] & bit) != 0) << d;
        for (; candidates != 0; candidates &= candidates - 1) {
            if (result.found >= target || stopped())
                return;
            const unsigned d = unsigned(std::countr_zero(candidates));
            if ((candidates & (candidates - 1)) == 0) { // the last: these planes are done with
                planes.place(d, band, bit);
                search(planes);
                return;
            }
            TPlanes next = planes;
            next.place(d, band, bit);
            search(next);
        }
    }

    // Out of nodes to visit, or asked to end.
    bool stopped() const { return budget == 0 || (cancel != nullptr && cancel->requested()); }

    TCompletionCount result;

private:
    void keepDigits(const TPlanes &planes)
    {
        for (unsigned d = 0; d < 9; ++d)
            for (unsigned k = 0; k < 3; ++k)
                for (std::uint32_t p = planes.digit[d][k]; p != 0; p &= p - 1)
                    result.digits[k * 27 + unsigned(std::countr_zero(p)) + 1] =
                        std::uint8_t(d + 1);
    }

    const unsigned target;
    const TBranching branching;
    unsigned budget; // nodes the search may still visit
    const TCancelFlag *const cancel;
};

// The planes of the digits that digitOf gives the fields 1..81: 0 for an open field, above 9
// for one the search does not take. Nothing for such a field, or a digit that stands twice
// in an area.
template <class DigitOf> std::optional<TPlanes> planesOf(DigitOf digitOf)
{
    std::array<TPlane, 9> fixed{}, seen{};
    TPlane anyFixed{};
    for (unsigned cell = 0; cell < 81; ++cell) {
        const unsigned digit = digitOf(cell + 1);
        if (digit > 9)
            return std::nullopt;
        if (digit == 0)
            continue;
        const std::uint32_t bit = 1u << bitOf(cell);
        fixed[digit - 1][bandOf(cell)] |= bit;
        anyFixed[bandOf(cell)] |= bit;
        for (unsigned k = 0; k < 3; ++k)
            seen[digit - 1][k] |= peers[cell][k];
    }
    TPlanes planes;
    for (unsigned d = 0; d < 9; ++d)
        for (unsigned k = 0; k < 3; ++k) {
            if ((fixed[d][k] & seen[d][k]) != 0)
                return std::nullopt;
            planes.digit[d][k] = (bandFields & ~seen[d][k] & ~anyFixed[k]) | fixed[d][k];
        }
    for (unsigned k = 0; k < 3; ++k)
        planes.open[k] = bandFields & ~anyFixed[k];
    return planes;
}

// The planes of the board's fixed digits; a free field with a digit, or a fixed one without,
// is not taken.
std::optional<TPlanes> planesOf(const TBoard &fields)
{
    return planesOf([&](unsigned field) {
        const TField &f = fieldOf(fields, field);
        return (f.origin == orFree) != (f.digit == 0) ? 10u : unsigned(f.digit);
    });
}

std::optional<TPlanes> planesOf(const TFieldDigits &digits)
{
    return planesOf([&](unsigned field) { return unsigned(digits[field]); });
}

// Up to target completions; nothing when the board is not taken, or the search was cancelled
// or visited budget nodes without an answer.
std::optional<TCompletionCount> runSearch(const TBoard &fields, unsigned target,
                                          TBranching branching, const TCancelFlag *cancel,
                                          unsigned budget = ~0u)
{
    std::optional<TPlanes> planes = planesOf(fields);
    if (!planes)
        return std::nullopt;
    TCompletionSearch search(target, branching, budget, cancel);
    search.search(*planes);
    if (search.stopped())
        return std::nullopt;
    return search.result;
}

} // namespace

std::optional<TCompletionCount> countCompletions(const TBoard &fields, unsigned limit,
                                                 const TCancelFlag *cancel)
{
    const unsigned target = limit == ~0u ? limit : std::max(limit, 1u) + 1;
    std::optional<TCompletionCount> counted =
        runSearch(fields, target, TBranching::anyOrder, cancel);
    if (counted) {
        counted->exhausted = counted->found < target;
        counted->found = std::min(counted->found, limit);
    }
    return counted;
}

std::optional<TCompletionCount> firstCompletion(const TBoard &fields, const TCancelFlag *cancel)
{
    // In field order most puzzles end within a few nodes. Where it takes longer, the search in
    // any order is far quicker to show that there is no solution or only one (which is then
    // the first); only a puzzle with several needs the field order to the end.
    std::optional<TCompletionCount> first =
        runSearch(fields, 1, TBranching::fieldOrder, cancel, fieldOrderBudget);
    if (!first) {
        first = runSearch(fields, 2, TBranching::anyOrder, cancel);
        if (first && first->found > 1)
            first = runSearch(fields, 1, TBranching::fieldOrder, cancel);
    }
    if (first)
        first->exhausted = first->found == 0;
    return first;
}

std::optional<TCompletionCount> anyCompletion(const TBoard &fields, const TCancelFlag *cancel)
{
    std::optional<TCompletionCount> found = runSearch(fields, 1, TBranching::anyOrder, cancel);
    if (found)
        found->exhausted = found->found == 0;
    return found;
}

bool otherCompletionExists(const TFieldDigits &puzzle, const TFieldDigits &solution,
                           const std::vector<std::uint8_t> &emptied)
{
    const std::optional<TPlanes> planes = planesOf(puzzle);
    if (!planes)
        return false;
    // The i-th search: the fields before it as in the solution, the i-th one different.
    for (std::size_t i = 0; i < emptied.size(); ++i) {
        TPlanes differing = *planes;
        for (std::size_t j = 0; j < i; ++j) {
            const unsigned cell = emptied[j] - 1u;
            differing.place(solution[emptied[j]] - 1u, bandOf(cell), 1u << bitOf(cell));
        }
        const unsigned cell = emptied[i] - 1u, d = solution[emptied[i]] - 1u;
        differing.digit[d][bandOf(cell)] &= ~(1u << bitOf(cell));
        differing.changed |= 1u << (3 * d + bandOf(cell));
        TCompletionSearch search(1, TBranching::anyOrder, ~0u, nullptr);
        search.search(differing);
        if (search.result.found > 0)
            return true;
    }
    return false;
}

void showCompletion(TBoard &fields, const TCompletionCount &completion)
{
    for (unsigned field = 1; field <= 81; ++field)
        fieldOf(fields, field).digit = completion.digits[field];
}
