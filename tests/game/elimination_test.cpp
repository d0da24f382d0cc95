#include "analysis/area.h"
#include "analysis/elimination_memory.h"
#include "analysis/quick_elimination.h"
#include "analysis/trial.h"
#include "board_setup.h"
#include "trial_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Random areas of the kinds a trial meets: fields without options, single options, a few
// options, many options, and digits missing from the whole area.
std::array<TOptions, 9> randomArea(std::mt19937 &random)
{
    std::array<TOptions, 9> area{};
    std::uniform_int_distribution<unsigned> percent(0, 99), digit(1, 9), bits(0, 511);
    const TOptions missing = percent(random) < 30 ? TOptions(1u << digit(random)) : 0;
    for (TOptions &options : area) {
        const unsigned kind = percent(random);
        if (kind < 4)
            options = 0;
        else if (kind < 35)
            options = TOptions(1u << digit(random));
        else if (kind < 85)
            options = TOptions((1u << digit(random)) | (1u << digit(random)) |
                               (percent(random) < 50 ? 1u << digit(random) : 0));
        else
            options = TOptions(bits(random) << 1);
        options &= TOptions(~missing);
    }
    return area;
}

// The three ways the program eliminates, against the literal walk of the tests, on random
// areas and on each area twice (the second time from memory).
TEST(SilentElimination, QuickAndRememberedWalksAgreeWithTheLiteralOne)
{
    std::mt19937 random(20240611);
    unsigned removing = 0;
    for (int round = 0; round < 20000; ++round) {
        const std::array<TOptions, 9> area = randomArea(random);
        for (unsigned n = 1; n <= 4; ++n) {
            std::array<TOptions, 9> expected = area;
            const bool expectedResult = reference::eliminate(expected, n);
            removing += expectedResult;
            for (int way = 0; way < 4; ++way) {
                for (unsigned k = 1; k <= 9; ++k)
                    areaBuf[k] = area[k - 1];
                const bool result = way == 0   ? eliminateSubsets(n)
                                    : way == 1 ? quickEliminateSubsets(n)
                                               : rememberedEliminateSubsets(n);
                ASSERT_EQ(result, expectedResult) << "way " << way << " n " << n;
                for (unsigned k = 1; k <= 9; ++k)
                    ASSERT_EQ(areaBuf[k], expected[k - 1])
                        << "way " << way << " n " << n << " position " << k;
            }
        }
    }
    EXPECT_GT(removing, 20000u) << "most random areas should give something to remove";
}

} // namespace

namespace {

// Bits beside the digits (bit 0, bits 10 to 15) are no digits to the counts, but a set
// removes them from the other fields along with its digits; the remembered walk must keep
// them as the literal one does, the second time too.
TEST(SilentElimination, RememberedWalkKeepsBitsBesideTheDigits)
{
    std::mt19937 random(99);
    std::uniform_int_distribution<unsigned> position(0, 8), strayBit(10, 15);
    unsigned differing = 0;
    for (int round = 0; round < 5000; ++round) {
        std::array<TOptions, 9> area = randomArea(random);
        for (int k = 0; k < 3; ++k)
            area[position(random)] |= TOptions(1u << (round % 2 ? 0 : strayBit(random)));
        for (unsigned n = 1; n <= 4; ++n) {
            std::array<TOptions, 9> expected = area;
            const bool expectedResult = reference::eliminate(expected, n);
            for (int time = 0; time < 2; ++time) {
                for (unsigned k = 1; k <= 9; ++k)
                    areaBuf[k] = area[k - 1];
                ASSERT_EQ(rememberedEliminateSubsets(n), expectedResult) << "n " << n;
                for (unsigned k = 1; k <= 9; ++k)
                    ASSERT_EQ(areaBuf[k], expected[k - 1]) << "n " << n << " position " << k;
            }
            differing += (expected != area);
        }
    }
    EXPECT_GT(differing, 1000u);
}

// The area without digit d in the fields of `fields` (bit k - 1 for position k).
std::array<TOptions, 9> withoutDigit(std::array<TOptions, 9> area, unsigned d, unsigned fields)
{
    for (unsigned k = 0; k < 9; ++k)
        if (fields & (1u << k))
            area[k] &= TOptions(~(1u << d));
    return area;
}

void putArea(const std::array<TOptions, 9> &area)
{
    for (unsigned k = 1; k <= 9; ++k)
        areaBuf[k] = area[k - 1];
}

bool literalRemoves(std::array<TOptions, 9> area, unsigned n)
{
    return reference::eliminate(area, n);
}

// Areas as a hard puzzle has them, which mostly give nothing: every field holds the digit of
// a solution, a few fields hold it alone, the others some of the digits no field holds alone.
std::array<TOptions, 9> openArea(std::mt19937 &random)
{
    std::array<unsigned, 9> solution{1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::shuffle(solution.begin(), solution.end(), random);
    std::uniform_int_distribution<unsigned> percent(0, 99);
    std::array<bool, 9> alone{};
    TOptions open = 0;
    for (unsigned k = 0; k < 9; ++k) {
        alone[k] = percent(random) < 30;
        if (!alone[k])
            open |= TOptions(1u << solution[k]);
    }
    std::array<TOptions, 9> area{};
    for (unsigned k = 0; k < 9; ++k) {
        area[k] = TOptions(1u << solution[k]);
        if (!alone[k])
            for (unsigned d = 1; d <= 9; ++d)
                if ((open & (1u << d)) && percent(random) < 40)
                    area[k] |= TOptions(1u << d);
    }
    return area;
}

// A tally is taken of areas that give nothing, and tells exactly whether the area gives
// something once a digit was taken out of some of its fields.
TEST(SettledTally, TellsTheLiteralResultWhenOneDigitWasTakenOut)
{
    std::mt19937 random(20261216);
    std::uniform_int_distribution<unsigned> digit(1, 9), fields(1, 511);
    unsigned settled = 0, stillNothing = 0, nowRemoving = 0;
    for (int round = 0; round < 40000; ++round) {
        const std::array<TOptions, 9> area = round % 2 ? openArea(random) : randomArea(random);
        for (unsigned n = 1; n <= 4; ++n) {
            putArea(area);
            TSettledTally tally;
            tallySettledArea(tally, n);
            const bool removing = literalRemoves(area, n);
            ASSERT_EQ(tally.setSize, removing ? 0u : n) << "n " << n;
            if (removing)
                continue;
            ++settled;
            const unsigned d = digit(random), lost = fields(random);
            const std::array<TOptions, 9> narrowed = withoutDigit(area, d, lost);
            const bool expected = !literalRemoves(narrowed, n);
            ASSERT_EQ(removesNothingWithout(tally, n, d, std::uint16_t(lost << 1)), expected)
                << "n " << n << " digit " << d;
            (expected ? stillNothing : nowRemoving) += narrowed != area;
        }
    }
    EXPECT_GT(settled, 20000u);
    EXPECT_GT(stillNothing, 5000u);
    EXPECT_GT(nowRemoving, 5000u);
}

TEST(SettledTally, CannotTellWithoutATallyOfTheSize)
{
    // A single 1 in position 1 and every digit in the others: only size 1 gives something.
    std::array<TOptions, 9> area;
    area.fill(allOptions);
    area[0] = digits({1});
    putArea(area);
    TSettledTally atOne, atTwo;
    tallySettledArea(atOne, 1);
    tallySettledArea(atTwo, 2);
    EXPECT_EQ(atOne.setSize, 0u) << "the area gives something at size 1";
    EXPECT_EQ(atTwo.setSize, 2u);
    struct Case {
        const char *what;
        const TSettledTally &tally;
        unsigned n, d;
    };
    const TSettledTally never;
    for (const Case &c :
         {Case{"a tally of an area that gives something", atOne, 1, 5},
          Case{"a tally of another size", atTwo, 3, 5}, Case{"no tally", never, 2, 5},
          Case{"no digit", atTwo, 2, 0}, Case{"a digit out of range", atTwo, 2, 10}})
        EXPECT_FALSE(removesNothingWithout(c.tally, c.n, c.d, 0)) << c.what;
    EXPECT_TRUE(removesNothingWithout(atTwo, 2, 5, 0)) << "nothing taken out";
}

} // namespace
