#include "generate/puzzle_generator.h"

#include "solve/completion_count.h"

namespace {

using TGivens = std::array<std::uint8_t, 82>;

// The givens on a board as the completion search reads them: digits only.
TBoard digitsBoard(const TGivens &givens)
{
    TBoard fields{};
    for (unsigned field = 1; field <= 81; ++field)
        if (givens[field] != 0)
            fieldOf(fields, field) = TField{orOriginal, givens[field], 0};
    return fields;
}

// A random solution grid: the groups on the diagonal, which share no row or column, filled
// at random, and the rest completed by the search (such groups always leave completions).
TGivens randomSolution(TRandomStream &random)
{
    for (;;) {
        TGivens grid{};
        for (unsigned group = 0; group < 3; ++group) {
            std::array<std::uint8_t, 9> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
            random.shuffle(digits);
            for (unsigned i = 0; i < 9; ++i)
                grid[9 * (3 * group + i / 3) + 3 * group + i % 3 + 1] = digits[i];
        }
        const std::optional<TCompletionCount> completed = anyCompletion(digitsBoard(grid));
        if (completed && completed->found == 1) {
            for (unsigned field = 1; field <= 81; ++field)
                grid[field] = completed->digits[field];
            return grid;
        }
    }
}

// True when the puzzle, whose only solution is given, keeps that one solution with the
// fields emptied.
bool staysUnique(const TGivens &givens, const TGivens &solution, const TOrbit &emptied)
{
    TGivens fewer = givens;
    for (const std::uint8_t field : emptied)
        fewer[field] = 0;
    return !otherCompletionExists(digitsBoard(fewer), solution, emptied);
}

// True when a field of the orbit can go alone: the puzzle, which keeps the whole orbit, is
// then not minimal.
bool anyFieldRemovable(const TGivens &givens, const TGivens &solution, const TOrbit &orbit)
{
    for (const std::uint8_t field : orbit)
        if (staysUnique(givens, solution, {field}))
            return true;
    return false;
}

} // namespace

TBoard boardOfGivens(const TGivens &givens)
{
    TBoard fields{};
    for (unsigned field = 1; field <= 81; ++field)
        fieldOf(fields, field) = givens[field] != 0 ? TField{orOriginal, givens[field], 0}
                                                    : TField{orFree, 0, allOptions};
    recalcOptions(fields);
    return fields;
}

std::optional<TGeneratedPuzzle> TPuzzleGenerator::tryOnce(const TPuzzleRequest &request,
                                                          TRandomStream &random)
{
    TGeneratedPuzzle puzzle;
    puzzle.symmetry = request.symmetries[random.below(unsigned(request.symmetries.size()))];
    const TGivens solution = randomSolution(random);
    puzzle.givens = solution;
    std::vector<TOrbit> orbits = orbitsOf(puzzle.symmetry);
    for (std::size_t i = orbits.size(); i > 1; --i)
        std::swap(orbits[i - 1], orbits[random.below(unsigned(i))]);
    std::vector<const TOrbit *> kept;
    for (const TOrbit &orbit : orbits) {
        if (staysUnique(puzzle.givens, solution, orbit)) {
            for (const std::uint8_t field : orbit)
                puzzle.givens[field] = 0;
        } else if (orbit.size() > 1) {
            kept.push_back(&orbit);
        }
    }
    for (unsigned field = 1; field <= 81; ++field)
        puzzle.givenCount += puzzle.givens[field] != 0;
    if (puzzle.givenCount > request.givensMax)
        return std::nullopt;
    // A field kept alone stays needed, as the fields emptied after it only allow more
    // solutions; but a field of a kept orbit may go alone where the whole orbit may not.
    if (request.minimal)
        for (const TOrbit *orbit : kept)
            if (anyFieldRemovable(puzzle.givens, solution, *orbit))
                return std::nullopt;
    TBoard fields = boardOfGivens(puzzle.givens);
    puzzle.grade = gradeBoard(analyser, fields, request.maxSteps);
    if (puzzle.grade < request.easiest || puzzle.grade > request.hardest)
        return std::nullopt;
    return puzzle;
}

std::optional<TGeneratedPuzzle> TPuzzleGenerator::generate(const TPuzzleRequest &request,
                                                           TRandomStream &random,
                                                           unsigned maxTries,
                                                           const TCancelFlag *cancel)
{
    for (unsigned tries = 1; tries <= maxTries; ++tries) {
        if (cancel != nullptr && cancel->requested())
            return std::nullopt;
        if (std::optional<TGeneratedPuzzle> puzzle = tryOnce(request, random)) {
            puzzle->tries = tries;
            return puzzle;
        }
    }
    return std::nullopt;
}
