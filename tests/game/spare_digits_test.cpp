// The reasoning for areas with spare digits, against choosing different digits by hand.
#include "solve/digit_placement.h"
#include "solve/spare_digits.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace {

using TCandidates = std::array<TOptions, 9>;

TOptions digits(std::initializer_list<unsigned> list)
{
    TOptions set = 0;
    for (const unsigned d : list)
        set = TOptions(set | digitSet(d));
    return set;
}

// Which digit each field can take in a way that gives all open fields different digits.
TSpareDigits byHand(const TCandidates &candidates, bool &any)
{
    TSpareDigits result{};
    result.mustTake = allOptions;
    any = false;
    std::array<unsigned, 9> chosen{};
    const auto walk = [&](auto &self, unsigned k, TOptions used) -> void {
        if (k == 9) {
            any = true;
            result.mustTake &= used;
            for (unsigned i = 0; i < 9; ++i)
                result.kept[i] |= digitSet(chosen[i]);
            return;
        }
        chosen[k] = 0;
        if (candidates[k] == 0)
            return self(self, k + 1, used);
        for (unsigned d = 1; d <= 9; ++d)
            if (candidates[k] & digitSet(d) & ~used) {
                chosen[k] = d;
                self(self, k + 1, TOptions(used | digitSet(d)));
            }
    };
    walk(walk, 0, 0);
    if (!any)
        result.mustTake = 0;
    return result;
}

std::string show(const TCandidates &candidates)
{
    std::ostringstream out;
    for (const TOptions c : candidates)
        out << std::hex << c << ' ';
    return out.str();
}

struct SpareCase {
    const char *what;
    TCandidates candidates;
    TCandidates kept;
    TOptions mustTake;
};

TEST(SpareDigits, HallSetsAndChains)
{
    const SpareCase cases[] = {
        {"two fields share two digits: a third field loses them",
         {digits({1, 2}), digits({1, 2}), digits({1, 2, 3}), digits({3, 4, 5})},
         {digits({1, 2}), digits({1, 2}), digits({3}), digits({4, 5})},
         digits({1, 2, 3})},
        {"every digit has a way round, nothing goes",
         {digits({1, 2}), digits({2, 3}), digits({3, 4})},
         {digits({1, 2}), digits({2, 3}), digits({3, 4})},
         0},
        {"a chain round a closed cycle keeps its digits",
         {digits({1, 2}), digits({2, 3}), digits({1, 3}), digits({1, 4, 5})},
         {digits({1, 2}), digits({2, 3}), digits({1, 3}), digits({4, 5})},
         digits({1, 2, 3})},
        {"fields not open are left alone",
         {0, digits({7}), 0, digits({7, 8, 9})},
         {0, digits({7}), 0, digits({8, 9})},
         digits({7})},
    };
    for (const SpareCase &c : cases) {
        TSpareDigits result;
        ASSERT_TRUE(matchSpareDigits(c.candidates, result)) << c.what;
        EXPECT_EQ(result.kept, c.kept) << c.what;
        EXPECT_EQ(result.mustTake, c.mustTake) << c.what;
    }
}

TEST(SpareDigits, TooFewDigitsForSomeFields)
{
    TSpareDigits result;
    EXPECT_FALSE(matchSpareDigits(
        {digits({1, 2}), digits({1, 2}), digits({1, 2}), digits({3, 4, 5, 6})}, result));
    EXPECT_FALSE(matchSpareDigits({digits({4}), 0, digits({4}), digits({5, 6})}, result));
}

// Random areas with up to nine open fields and sparse candidates, against every way.
TEST(SpareDigits, SameAsEveryWayByHand)
{
    std::mt19937 random(3);
    unsigned possible = 0, impossible = 0, pruned = 0;
    for (unsigned round = 0; round < 3000; ++round) {
        TCandidates candidates{};
        const unsigned density = 15 + random() % 40;
        for (TOptions &c : candidates) {
            if (random() % 100 < 30)
                continue;
            for (unsigned d = 1; d <= 9; ++d)
                if (random() % 100 < density)
                    c = TOptions(c | digitSet(d));
        }
        bool any = false;
        const TSpareDigits expected = byHand(candidates, any);
        TSpareDigits result;
        ASSERT_EQ(matchSpareDigits(candidates, result), any) << show(candidates);
        if (!any) {
            ++impossible;
            continue;
        }
        ++possible;
        pruned += expected.kept != candidates;
        EXPECT_EQ(result.kept, expected.kept) << show(candidates);
        EXPECT_EQ(result.mustTake, expected.mustTake) << show(candidates);
    }
    EXPECT_GT(possible, 500u);
    EXPECT_GT(impossible, 200u);
    EXPECT_GT(pruned, 200u);
}

// Candidates of every field 1..81, all digits, and no area that must take anything.
struct Placement {
    std::array<TOptions, 82> candidates{};
    std::array<TOptions, 28> mustTake{};

    Placement()
    {
        candidates.fill(allOptions);
        candidates[0] = 0;
    }
    bool placeable() const
    {
        TLastPlacements none;
        return everyDigitPlaceable(candidates, mustTake, none);
    }
    void withoutDigit(unsigned digit, std::initializer_list<unsigned> keepFields)
    {
        for (unsigned field = 1; field <= 81; ++field)
            candidates[field] = TOptions(candidates[field] & ~digitSet(digit));
        for (const unsigned field : keepFields)
            candidates[field] = TOptions(candidates[field] | digitSet(digit));
    }
};

TEST(DigitPlacement, AreasThatMustTakeADigitNeedPlacesThatDoNotSeeEachOther)
{
    Placement p;
    p.mustTake[1] = p.mustTake[2] = digitSet(5); // rows 1 and 2
    p.withoutDigit(5, {1, 10, 20});              // column 1 rows 1 and 2; column 2 row 3
    EXPECT_FALSE(p.placeable()) << "both rows only in column 1";
    p.withoutDigit(5, {1, 5, 11, 12}); // row 1 in groups 1 and 2, row 2 in group 1
    EXPECT_TRUE(p.placeable()) << "row 1 in its second place";
    p.withoutDigit(5, {1, 11}); // column 1 row 1, column 2 row 2: one group
    EXPECT_FALSE(p.placeable()) << "both rows only in group 1";
    p.withoutDigit(5, {1, 14}); // row 2 in group 2
    EXPECT_TRUE(p.placeable());
    p.mustTake[19] = digitSet(5); // group 1 as well
    EXPECT_TRUE(p.placeable());
    p.mustTake[20] = digitSet(5); // and group 2, which row 2 serves
    p.mustTake[3] = digitSet(5);  // and row 3, which has no place
    EXPECT_FALSE(p.placeable());
}

// Every area of an open grid has all nine places for every digit: none runs out.
TEST(DigitPlacement, AnOpenGridPlacesEveryDigit)
{
    Placement p;
    p.mustTake.fill(allOptions);
    p.mustTake[0] = 0;
    EXPECT_TRUE(p.placeable());
}

// A digit whose placements take longer than the budget is given up on: it may still have
// one, so it counts as placeable, and the unfinished placement is kept for no later call.
TEST(DigitPlacement, ADigitGivenUpOnCountsAsPlaceable)
{
    Placement p;
    p.mustTake.fill(allOptions);
    p.mustTake[0] = 0;
    TLastPlacements last;
    EXPECT_TRUE(everyDigitPlaceable(p.candidates, p.mustTake, last, 5));
    for (unsigned digit = 1; digit <= 9; ++digit)
        EXPECT_EQ(last.served[digit], 0u) << "digit " << digit;
}

// A search keeps the placements it found; a narrower state reuses one only while it still
// holds: its fields keep the digit and it serves every area that must take it.
TEST(DigitPlacement, LastPlacementOnlyWhileItHolds)
{
    Placement p;
    p.mustTake[1] = p.mustTake[2] = digitSet(5); // rows 1 and 2
    p.withoutDigit(5, {1, 14, 15});              // row 1 in column 1, row 2 in columns 5, 6
    TLastPlacements last;
    EXPECT_TRUE(everyDigitPlaceable(p.candidates, p.mustTake, last));
    p.withoutDigit(5, {1, 14});
    EXPECT_TRUE(everyDigitPlaceable(p.candidates, p.mustTake, last));
    p.withoutDigit(5, {1});
    EXPECT_FALSE(everyDigitPlaceable(p.candidates, p.mustTake, last)) << "row 2 lost its places";
    p.withoutDigit(5, {1, 14});
    p.mustTake[4] = digitSet(5); // row 4 as well, which has no place
    EXPECT_FALSE(everyDigitPlaceable(p.candidates, p.mustTake, last)) << "row 4 needs one too";
}

} // namespace
