#include "generate/unavoidable_sets.h"

#include "board/numbering.h"

#include <bit>

namespace {

using TGrid = std::array<std::uint8_t, 82>;

// The sets in which two digits of the solution trade places: each area that holds one
// of the fields holds both digits' fields, so that swapping them leaves a completion too.
// Such a set takes the two digits' fields of whole rows: a row's field of the one digit
// ties it to the rows where the other stands in that field's column and in its group.
void addDigitSwaps(const TGrid &solution, std::vector<TFieldSet> &unavoidable)
{
    std::array<std::array<std::uint8_t, 10>, 10> fieldInRow{}, rowInColumn{}, rowInGroup{};
    for (unsigned field = 1; field <= 81; ++field) {
        const unsigned digit = solution[field], row = fieldRow(field);
        fieldInRow[digit][row] = std::uint8_t(field);
        rowInColumn[digit][fieldColumn(field)] = std::uint8_t(row);
        rowInGroup[digit][groupOfField(field)] = std::uint8_t(row);
    }
    for (unsigned a = 1; a <= 9; ++a)
        for (unsigned b = a + 1; b <= 9; ++b) {
            std::array<std::uint16_t, 10> tied{}; // by row, the rows tied to it (bit row)
            for (unsigned row = 1; row <= 9; ++row) {
                const unsigned field = fieldInRow[a][row];
                for (const unsigned other :
                     {rowInColumn[b][fieldColumn(field)], rowInGroup[b][groupOfField(field)]}) {
                    tied[row] |= std::uint16_t(1u << other);
                    tied[other] |= std::uint16_t(1u << row);
                }
            }
            for (unsigned rest = 0x3FE; rest != 0;) {
                unsigned rows = rest & -rest, grown = 0;
                while (grown != rows) {
                    grown = rows;
                    for (unsigned r = grown; r != 0; r &= r - 1)
                        rows |= tied[std::countr_zero(r)];
                }
                rest &= ~rows;
                TFieldSet swapped;
                for (; rows != 0; rows &= rows - 1) {
                    const unsigned row = unsigned(std::countr_zero(rows));
                    swapped.add(fieldInRow[a][row]);
                    swapped.add(fieldInRow[b][row]);
                }
                unavoidable.push_back(swapped);
            }
        }
}

// The sets in which two rows of a band (or two columns of a stack) trade digits: positions
// whose digits in the one line stand at positions of the set in the other too. Two
// positions are a case of addDigitSwaps; three or more are added here.
void addLineCycles(const TGrid &solution, std::vector<TFieldSet> &unavoidable)
{
    // Areas 1..9 are the rows and 10..18 the columns; each is paired with those after it in
    // its band or stack.
    for (unsigned first = 1; first <= 18; ++first)
        for (unsigned second = first + 1; second % 3 != 1; ++second) {
            std::array<std::uint8_t, 10> positionIn{}; // by digit, its position in second
            for (unsigned k = 1; k <= 9; ++k)
                positionIn[solution[areaFields[second][k]]] = std::uint8_t(k);
            unsigned reached = 0; // bit position
            for (unsigned start = 1; start <= 9; ++start) {
                TFieldSet cycle;
                unsigned length = 0;
                for (unsigned k = start; (reached & 1u << k) == 0;
                     k = positionIn[solution[areaFields[first][k]]], ++length) {
                    reached |= 1u << k;
                    cycle.add(areaFields[first][k]);
                    cycle.add(areaFields[second][k]);
                }
                if (length > 2)
                    unavoidable.push_back(cycle);
            }
        }
}

} // namespace

std::vector<TFieldSet> unavoidableSets(const TGrid &solution)
{
    std::vector<TFieldSet> sets;
    sets.reserve(128); // 70 to 90 for most grids
    addDigitSwaps(solution, sets);
    addLineCycles(solution, sets);
    return sets;
}
