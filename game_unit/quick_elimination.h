// The silent set elimination of the trial search, done quicker: all combinations are tested
// at once, bit by bit, and only those that remove something are walked.
#pragma once

#include "board.h"

// optionCount in a few plain operations: without a processor's count instruction the
// library's count is a call, and the trial search counts millions of times.
inline unsigned digitCount(TOptions options)
{
    unsigned x = options & allOptions;
    x -= (x >> 1) & 0x5555;
    x = (x & 0x3333) + ((x >> 2) & 0x3333);
    x = (x + (x >> 4)) & 0x0F0F;
    return (x + (x >> 8)) & 0x1F;
}

// Exactly what eliminateSubsets(n) does to areaBuf and chosen, and its result.
bool quickEliminateSubsets(unsigned n);
