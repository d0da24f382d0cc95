#include "generate/puzzle_generator.h"

#include "board/numbering.h"
#include "generate/unavoidable_sets.h"
#include "solve/completion_count.h"

#include <algorithm>

namespace {

using TGivens = TFieldDigits;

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

// The givens of a puzzle being emptied, three ways: the digit of each field, the fields with
// one, and by digit the areas that hold it as a given (bit area - 1). Each area holds a digit
// in one field, so emptying that field takes the digit from its areas.
struct TGivenFields {
    TGivens digits;
    TFieldSet fields;
    std::array<std::uint32_t, 10> areasWith;

    explicit TGivenFields(const TGivens &grid) : digits(grid)
    {
        for (unsigned field = 1; field <= 81; ++field)
            fields.add(field);
        areasWith.fill((1u << 27) - 1); // the grid holds every digit in every area
    }

    void empty(const TOrbit &orbit)
    {
        for (const std::uint8_t field : orbit) {
            areasWith[digits[field]] &= ~areaBitsOfField[field];
            digits[field] = 0;
            fields.remove(field);
        }
    }
};

// True when the givens left decide each emptied field alone: its peers' givens leave it only
// its digit of the solution, or every other open field of one of its areas sees that digit
// among its peers' givens. The puzzle before is then found again by that alone. Most fields
// emptied early are, and this is far quicker than a search.
bool forcedBySingles(const TGivenFields &left, const TGivens &solution, const TOrbit &emptied)
{
    const auto onlyPlace = [&](unsigned field, unsigned area) {
        const std::uint32_t areasWithDigit = left.areasWith[solution[field]];
        for (unsigned k = 1; k <= 9; ++k) {
            const unsigned other = areaFields[area][k];
            if (other != field && left.digits[other] == 0 &&
                (areasWithDigit & areaBitsOfField[other]) == 0)
                return false;
        }
        return true;
    };
    for (const std::uint8_t field : emptied) {
        unsigned seen = 0;
        for (unsigned digit = 1; digit <= 9; ++digit)
            if ((left.areasWith[digit] & areaBitsOfField[field]) != 0)
                seen |= 1u << digit;
        const bool alone = (seen | 1u << solution[field]) == 0x3FE;
        const auto [row, column, group] = areasOfField(field);
        if (!alone && !onlyPlace(field, row) && !onlyPlace(field, column) &&
            !onlyPlace(field, group))
            return false;
    }
    return true;
}

// A solution grid's puzzle as it is emptied, with the grid's unavoidable sets: emptying the
// last given of one needs no search, and most emptyings that fail are told so.
class TEmptying {
public:
    explicit TEmptying(const TGivens &solution) : solution(solution), givens(solution) {}

    const TGivens &puzzle() const { return givens.digits; }

    // True when the puzzle keeps its one solution with the fields emptied.
    bool staysUnique(const TOrbit &emptied) const
    {
        TGivenFields left = givens;
        left.empty(emptied);
        if (forcedBySingles(left, solution, emptied))
            return true;
        for (const TFieldSet &fields : unavoidable)
            if ((fields & left.fields).empty())
                return false;
        return !otherCompletionExists(left.digits, solution, emptied);
    }

    void empty(const TOrbit &orbit) { givens.empty(orbit); }

    // True when a field of the orbit can go alone: the puzzle, which keeps the whole orbit,
    // is then not minimal.
    bool anyFieldRemovable(const TOrbit &orbit) const
    {
        for (const std::uint8_t field : orbit)
            if (staysUnique({field}))
                return true;
        return false;
    }

private:
    const TGivens &solution;
    TGivenFields givens;
    const std::vector<TFieldSet> unavoidable = unavoidableSets(solution);
};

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
void orderByAreas(std::vector<const TOrbit *> &orbits, TRandomStream &random)
{
    std::array<std::uint8_t, 27> areas{};
    for (std::uint8_t area = 0; area < 27; ++area)
        areas[area] = area;
    random.shuffle(areas);
    std::array<std::uint8_t, 27> rank{};
    for (std::uint8_t i = 0; i < 27; ++i)
        rank[areas[i]] = i;
    const auto firstArea = [&](const TOrbit *orbit) {
        unsigned first = 27;
        for (const std::uint8_t field : *orbit)
            for (const std::uint8_t area : areasOfField(field))
                first = std::min(first, unsigned(rank[area - 1u]));
        return first;
    };
    std::stable_sort(orbits.begin(), orbits.end(), [&](const TOrbit *a, const TOrbit *b) {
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
    std::vector<const TOrbit *> orbits; // in the order they are emptied
    for (const TOrbit &orbit : orbitsOf(puzzle.symmetry))
        orbits.push_back(&orbit);
    for (std::size_t i = orbits.size(); i > 1; --i)
        std::swap(orbits[i - 1], orbits[random.below(unsigned(i))]);
    if (asksForLargerSubsets(request))
        orderByAreas(orbits, random);
    TEmptying emptying(solution);
    std::vector<const TOrbit *> kept;
    for (const TOrbit *orbit : orbits) {
        if (emptying.staysUnique(*orbit))
            emptying.empty(*orbit);
        else if (orbit->size() > 1)
            kept.push_back(orbit);
    }
    puzzle.givens = emptying.puzzle();
    for (unsigned field = 1; field <= 81; ++field)
        puzzle.givenCount += puzzle.givens[field] != 0;
    if (puzzle.givenCount > request.givensMax)
        return std::nullopt;
    // A field kept alone stays needed, as the fields emptied after it only allow more
    // solutions; but a field of a kept orbit may go alone where the whole orbit may not.
    if (request.minimal)
        for (const TOrbit *orbit : kept)
            if (emptying.anyFieldRemovable(*orbit))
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
