// New puzzles: a random solution grid, emptied field by field (orbit by orbit of a symmetry)
// in a random order, or area by area where that makes what was asked likelier, for as long as
// the puzzle keeps its one solution, then graded by the step-by-step analysis; a puzzle that
// misses what was asked is dropped and the next one tried.
#pragma once

#include "analysis/grade.h"
#include "generate/random_stream.h"
#include "generate/symmetry.h"
#include "solve/cancel.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct TPuzzleRequest {
    // One of them is drawn for each try.
    std::vector<TSymmetry> symmetries{TSymmetry::rotate180};
    TGrade easiest = TGrade::subset1;
    TGrade hardest = TGrade::beyond;
    // No given can be taken away without a second solution.
    bool minimal = true;
    unsigned givensMax = 81;
    // The analysis's step limit, as analyse's --max-steps: a puzzle that needs more is beyond.
    unsigned maxSteps = 10000;
};

struct TGeneratedPuzzle {
    std::array<std::uint8_t, 82> givens{}; // the digit of each field 1..81, 0 when empty
    TGrade grade = TGrade::none;
    TSymmetry symmetry = TSymmetry::none;
    unsigned givenCount = 0;
    unsigned tries = 0; // puzzles made to find this one
};

class TPuzzleGenerator {
public:
    // Grades with the analyser, which outlives the generator.
    explicit TPuzzleGenerator(TAnalyser &analyser) : analyser(analyser) {}

    // A puzzle as asked within maxTries tries; nothing when none was found or when cancelled.
    std::optional<TGeneratedPuzzle> generate(const TPuzzleRequest &request, TRandomStream &random,
                                             unsigned maxTries,
                                             const TCancelFlag *cancel = nullptr);

    // One try: a unique puzzle, or nothing when it missed the request.
    std::optional<TGeneratedPuzzle> tryOnce(const TPuzzleRequest &request, TRandomStream &random);

private:
    TAnalyser &analyser;
};

// A board with the givens as the original digits, the options of the other fields worked out
// from them: the puzzle as "open" puts it on the board.
TBoard boardOfGivens(const std::array<std::uint8_t, 82> &givens);
