#include "generate/puzzle_generator.h"

#include "board/numbering.h"
#include "solve/completion_count.h"

#include <algorithm>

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

// True when the givens of each emptied field's peers leave it only its digit of the solution:
// the puzzle before is then found again by that alone. Most fields emptied early are, and
// this is far quicker than a search.
bool forcedByPeers(const TGivens &fewer, const TGivens &solution, const TOrbit &emptied)
{
    constexpr unsigned allDigits = 0x3FE; // bits 1..9
    for (const std::uint8_t field : emptied) {
        unsigned seen = 0;
        for (const std::uint8_t peer : peerFields[field])
            seen |= 1u << fewer[peer];
        if ((seen & allDigits) != (allDigits & ~(1u << solution[field])))
            return false;
    }
    return true;
}

// True when the puzzle, whose only solution is given, keeps that one solution with the
// fields emptied.
bool staysUnique(const TGivens &givens, const TGivens &solution, const TOrbit &emptied)
{
    TGivens fewer = givens;
    for (const std::uint8_t field : emptied)
        fewer[field] = 0;
    return forcedByPeers(fewer, solution, emptied) ||
           !otherCompletionExists(digitsBoard(fewer), solution, emptied);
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

// True when the request asks only for grades of subsets of two to four fields. Puzzles emptied
// area by area stall more often with an area nearly empty, where only the larger subsets
// find something (in an area of five open fields a quad is a hidden single seen the other
// way round): of such puzzles, twice as many need triples of fields and eight times as many
// quads, but fewer need a trial.
bool asksForLargerSubsets(const TPuzzleRequest &request)
{
    return request.easiest >= TGrade::subset2 && request.hardest <= TGrade::subset4;
}

// Orders the orbits area by area: the 27 rows, columns and groups in a random order, an orbit
// where the first of them that holds one of its fields comes, orbits of one area in the order
// they had.
void orderByAreas(std::vector<TOrbit> &orbits, TRandomStream &random)
{
    std::array<std::uint8_t, 27> areas{};
    for (std::uint8_t area = 0; area < 27; ++area)
        areas[area] = area;
    random.shuffle(areas);
    std::array<std::uint8_t, 27> rank{};
    for (std::uint8_t i = 0; i < 27; ++i)
        rank[areas[i]] = i;
    const auto firstArea = [&](const TOrbit &orbit) {
        unsigned first = 27;
        for (const std::uint8_t field : orbit)
            for (const std::uint8_t area : areasOfField(field))
                first = std::min(first, unsigned(rank[area - 1u]));
        return first;
    };
    std::stable_sort(orbits.begin(), orbits.end(), [&](const TOrbit &a, const TOrbit &b) {
        return firstArea(a) < firstArea(b);
    });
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
    if (asksForLargerSubsets(request))
        orderByAreas(orbits, random);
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
    puzzle.grade = gradeBoard(analyser, fields, request.maxSteps, request.hardest);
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
