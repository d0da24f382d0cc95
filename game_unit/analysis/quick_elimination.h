// The silent set elimination of the trial search, done quicker: all combinations are tested
// at once, bit by bit, and only those that remove something are walked.
#pragma once

// Exactly what eliminateSubsets(n) does to areaBuf and chosen, and its result.
bool quickEliminateSubsets(unsigned n);
