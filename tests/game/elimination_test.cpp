#include "analysis/area.h"
#include "analysis/elimination_memory.h"
#include "analysis/quick_elimination.h"
#include "analysis/trial.h"
#include "trial_reference.h"

#include <gtest/gtest.h>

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
