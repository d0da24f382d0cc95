// The silent set elimination of the trial search, done quicker: all combinations are tested
// at once, bit by bit, and only those that remove something are walked.
#pragma once

#include "analysis/area.h"
#include "board/board.h"

#include <array>
#include <cstdint>

// Exactly what eliminateSubsets(n) does to areaBuf and chosen, and its result.
bool quickEliminateSubsets(TAreaScratch &scratch, unsigned n);
// False when no combination of n positions would remove anything from areaBuf: none holds n
// digits, or has n digits standing nowhere else, with a digit both inside and outside it.
// True also when areaBuf holds bits the quick test does not see.
bool mayRemove(const TAreaOptions &areaBuf, unsigned n);

// Sets of the walk's combinations of one size: bit i for combination i.
using TCombinationBits = std::array<std::uint64_t, 2>;

// What the quick test counted for an area that gives nothing at one set size, kept so that
// the area with one digit taken out of some of its fields is tested by that digit alone: a
// trial mostly changes an area so, and it mostly gives nothing still.
struct TSettledTally {
    std::array<std::uint16_t, 9> positions{};           // by digit - 1: positions 1..9 as bits 0..8
    TCombinationBits insideOneMore{};                   // combinations with n + 1 digits inside
    TCombinationBits confinedOneFewer{};                // with n - 1 digits standing nowhere else
    std::array<TCombinationBits, 9> straddlingOthers{}; // by digit - 1: those some other
                                                        // digit stands both inside and outside
    unsigned setSize = 0; // 0: the area gave something, or holds bits outside the digits
};

// The tally of areaBuf at set size n.
void tallySettledArea(const TAreaOptions &areaBuf, TSettledTally &tally, unsigned n);
// True when eliminateSubsets(n) would remove nothing from the tallied area with digit d
// (1..9) taken out of the positions of `lost` (bit k for position k) and nothing else
// changed. False when something would go, and when the tally cannot tell (taken at another
// size, or of an area that gave something).
bool removesNothingWithout(const TSettledTally &tally, unsigned n, unsigned d, std::uint16_t lost);
