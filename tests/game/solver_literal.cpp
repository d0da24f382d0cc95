/*
 * Backtracks over fields 1 to 81 directly on the global board. Place, test, advance and back pass
 * control through step, while n is the current field and d the digit to try. No stack is kept:
 * going back reads the digit to resume from out of the field itself.
 */
#include "solver_literal.h"

#include "board/board.h"

namespace {

bool isFixed(unsigned field)
{
    return fieldOf(field).origin != orFree;
}

// The digit test of the search: column, then row, then group, the field itself included.
bool allowed(unsigned field, unsigned digit)
{
    std::uint8_t column, row;
    fieldPos(field, column, row);
    for (unsigned i = 1; i <= 9; ++i)
        if (fieldAt(column, i).digit == digit || fieldAt(i, row).digit == digit)
            return false;
    const unsigned g = groupOfField(field);
    for (unsigned k = 1; k <= 9; ++k)
        if (fieldAt(groupColumn(g, k), groupRow(g, k)).digit == digit)
            return false;
    return true;
}

} // namespace

LiteralRun literalBacktrackSolve(TSolveState state, std::uint64_t testCap)
{
    LiteralRun run{ssNoSolution, true, 0, 0};
    if (state == ssNoSolution)
        return run;
    unsigned n = 1, d = 1;
    enum { place, test, advance, back } step = place;
    if (state == ssSolutionShown) {
        // One past the last field, so the first step back lands on field 81.
        n = 82;
        step = back;
    }
    for (;;) {
        switch (step) {
        case place:
            step = isFixed(n) ? advance : test;
            break;
        case test:
            if (run.tests++ == testCap) {
                run.finished = false;
                return run;
            }
            // A digit still standing in the field blocks itself: if field 1 holds 1 at the start,
            // 1 fails and 2 is tried next.
            if (allowed(n, d)) {
                fieldOf(n).digit = std::uint8_t(d);
                ++run.writes;
                step = advance;
            } else if (d == 9) {
                step = back;
            } else {
                ++d;
            }
            break;
        case advance:
            if (n == 81) {
                run.state = ssSolutionShown;
                return run;
            }
            ++n;
            d = 1;
            step = place;
            break;
        case back:
            if (n == 1) {
                run.state = ssNoSolution;
                return run;
            }
            --n;
            if (isFixed(n))
                break;
            // A field emptied by an edit gives 0, so its digits start again from 1; after a 9 the
            // step stays back and n drops further.
            d = fieldOf(n).digit;
            fieldOf(n).digit = 0;
            if (d != 9) {
                ++d;
                step = test;
            }
            break;
        }
    }
}
