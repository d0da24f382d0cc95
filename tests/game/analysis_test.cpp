#include "analysis/analysis.h"
#include "analysis/subset.h"
#include "analysis/trial.h"
#include "analysis/triple.h"
#include "board_setup.h"
#include "fake_view.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const std::string pressGo = "press GO or <space> to continue";

class AnalysisTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clearBoard();
    }
    FakeView view;
};

// Row 3: a naked pair at positions 1 and 2 leaves a single at position 3, which leaves a
// single at position 4; column 3 then has a single at position 3. The rest is empty.
void setUpChain()
{
    for (unsigned k = 5; k <= 9; ++k)
        optionsOf(rowField(3, k)) = allBut({4, 8});
    optionsOf(rowField(3, 1)) = optionsOf(rowField(3, 2)) = digits({4, 8});
    optionsOf(rowField(3, 3)) = digits({4, 6});
    optionsOf(rowField(3, 4)) = digits({6, 7});
}

// A solved board but for field 1, which still has 2 besides its 1: one step in row 1
// solves it, the hidden single at position 1 coming before the naked one at position 2.
void setUpLastStep()
{
    loadSolvedPattern();
    optionsOf(1) = digits({1, 2});
    optionsOf(2) = digits({2});
}

TEST_F(AnalysisTest, RestartsFromTheCheapestAfterEveryFind)
{
    setUpChain();
    view.script = {Press::go, Press::go, Press::go, Press::go, Press::go, Press::go, Press::stop};
    playAnalysis(view);
    const std::vector<std::string> expected{
        "row 3:  Check Fields[1,2]",
        pressGo,
        "row 3:  Check Fields[3] (single option in field)",
        pressGo,
        "row 3:  Check Fields[4] (single option in field)",
        pressGo,
        "column 3:  Check Fields[3] (single option in field)",
        pressGo,
        "analyses terminated"};
    EXPECT_EQ(view.messages(), expected);
    EXPECT_EQ(optionsOf(rowField(3, 3)), digits({6}));
    EXPECT_EQ(optionsOf(columnField(3, 5)), allBut({6})) << "the stopped step was applied";
}

TEST_F(AnalysisTest, EndingsAndTheirPauses)
{
    struct Case {
        const char *name;
        void (*setUp)();
        std::vector<std::string> messages;
        int pauses;
    };
    const std::vector<Case> cases{
        {"solved board", loadSolvedPattern, {"game solved"}, 1},
        {"last step",
         setUpLastStep,
         {"row 1:  Check Fields[2,3,4,5,6,7,8,9] (only field for option)", pressGo,
          "game solved"},
         3},
        {"nothing found", clearBoard, {}, 0},
        {"triple, then nothing", setUpRowTriple, {"row[4] triple[2]", pressGo}, 2},
    };
    for (const Case &c : cases) {
        SetUp();
        c.setUp();
        FakeView fresh;
        playAnalysis(fresh);
        EXPECT_EQ(fresh.messages(), c.messages) << c.name;
        EXPECT_EQ(fresh.pauses, c.pauses) << c.name;
    }
}

TEST_F(AnalysisTest, InsufficientOptionsAreReportedAgainUntilStopped)
{
    optionsOf(rowField(2, 1)) = 0;
    const std::vector<TOptions> before = allOptionsOnBoard();
    view.script = {Press::go, Press::space, Press::stop};
    playAnalysis(view);
    const std::string report = "insufficient options  row 2:";
    EXPECT_EQ(view.messages(),
              (std::vector<std::string>{report, report, report, "analyses terminated"}));
    EXPECT_EQ(allOptionsOnBoard(), before);
}

// Records the board at the explanation of each find of a run, with its text.
struct Find {
    std::vector<TOptions> board;
    std::string text;
};

std::vector<Find> recordFinds(FakeView &view)
{
    std::vector<Find> finds;
    view.onPause = [&](int) {
        const std::string text = view.messages().back();
        if (text != pressGo && text != "game solved" && text != "analyses terminated")
            finds.push_back({allOptionsOnBoard(), text});
    };
    playAnalysis(view);
    return finds;
}

void putOptions(const std::vector<TOptions> &options)
{
    for (unsigned field = 1; field <= 81; ++field)
        optionsOf(field) = options[field - 1];
}

// The text of the first find on the board in the order subsets (by size, then area), row
// triples (by row, then triple), column triples (by column, then triple), trial; empty
// when there is none. It applies the find.
std::string firstFind()
{
    FakeView silent;
    bool found = false;
    for (unsigned n = 1; n <= 4 && !found; ++n)
        for (unsigned u = 1; u <= 27 && !found; ++u)
            found = playSubset(silent, n, u);
    for (unsigned r = 1; r <= 9 && !found; ++r)
        for (unsigned t = 1; t <= 3 && !found; ++t)
            found = playRowTriple(silent, t, r);
    for (unsigned c = 1; c <= 9 && !found; ++c)
        for (unsigned t = 1; t <= 3 && !found; ++t)
            found = playColumnTriple(silent, c, t);
    if (!found)
        found = playZeroOptionField(silent);
    return found ? silent.messages().front() : std::string();
}

std::string kindOf(const std::string &text)
{
    if (text.find("zero option field") != std::string::npos)
        return "trial";
    if (text.find("triple[") != std::string::npos)
        return "triple";
    return "subset";
}

TEST(WholeAnalysis, EveryFindIsTheFirstInTheOrderOnItsBoard)
{
    std::set<std::string> kinds;
    for (const std::string &puzzle : readPuzzles("sudoku_exchange_diabolical_500.txt", 3)) {
        loadPuzzle(puzzle);
        FakeView view;
        const std::vector<Find> finds = recordFinds(view);
        EXPECT_EQ(view.messages().back(), "game solved") << puzzle;
        for (const Find &find : finds) {
            putOptions(find.board);
            EXPECT_EQ(firstFind(), find.text) << puzzle;
            kinds.insert(kindOf(find.text));
        }
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"subset", "triple", "trial"}));
}

TEST(WholeAnalysis, SolvesEasyPuzzlesToTheirSolutions)
{
    const std::vector<std::string> puzzles = readPuzzles("sudoku_exchange_easy_500.txt", 5);
    const std::vector<std::string> solutions =
        readPuzzles("sudoku_exchange_easy_500.solutions.txt", 5);
    ASSERT_EQ(puzzles.size(), 5u);
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        loadPuzzle(puzzles[i]);
        FakeView view;
        playAnalysis(view);
        EXPECT_EQ(view.messages().back(), "game solved");
        for (unsigned field = 1; field <= 81; ++field)
            EXPECT_EQ(optionsOf(field), digitSet(unsigned(solutions[i][field - 1] - '0')))
                << "puzzle " << i << " field " << field;
    }
}

// A board on which the first find of the analysis is a trial: taken at the first trial of
// a run over a hard puzzle.
std::vector<TOptions> boardBeforeFirstTrial()
{
    loadPuzzle(readPuzzles("sudoku_exchange_diabolical_500.txt", 1).front());
    FakeView view;
    std::vector<TOptions> board;
    view.onPause = [&](int) {
        if (board.empty() && kindOf(view.messages().back()) == "trial")
            board = allOptionsOnBoard();
        if (!board.empty())
            view.stopped = true;
    };
    playAnalysis(view);
    return board;
}

TEST_F(AnalysisTest, StopAtEitherPauseOfAStepEndsAfterTheStep)
{
    const std::vector<TOptions> trialBoard = boardBeforeFirstTrial();
    ASSERT_FALSE(trialBoard.empty());
    struct Case {
        const char *name;
        std::function<void()> setUp;
        std::function<bool()> applied;
        std::string ending;
    };
    const std::vector<Case> cases{
        {"subset", setUpChain, [] { return optionsOf(rowField(3, 3)) == digits({6}); },
         "analyses terminated"},
        {"subset that solves", setUpLastStep, [] { return optionsOf(1) == digits({1}); },
         "game solved"},
        {"triple", setUpRowTriple, [] { return optionsOf(40) == allBut({3}); },
         "analyses terminated"},
        {"trial", [&] { putOptions(trialBoard); },
         [&] { return allOptionsOnBoard() != trialBoard; }, "analyses terminated"},
    };
    for (const Case &c : cases)
        for (int stopAt : {1, 2}) {
            SetUp();
            c.setUp();
            FakeView fresh;
            fresh.script = stopAt == 1 ? std::deque<Press>{Press::stop}
                                       : std::deque<Press>{Press::go, Press::stop};
            playAnalysis(fresh);
            const std::vector<std::string> messages = fresh.messages();
            ASSERT_EQ(messages.size(), 3u) << c.name << " " << stopAt;
            EXPECT_EQ(messages[1], pressGo) << c.name << " " << stopAt;
            EXPECT_EQ(messages[2], c.ending) << c.name << " " << stopAt;
            EXPECT_EQ(fresh.pauses, 3) << c.name << " " << stopAt;
            EXPECT_TRUE(c.applied()) << c.name << " " << stopAt;
            if (std::string(c.name) == "trial") {
                EXPECT_EQ(kindOf(messages[0]), "trial");
            }
        }
}

// The finds of a run, each with the message that explains it; GO at every pause until the
// explanation of the find number `count`, where "stop" is pressed.
std::vector<std::string> findsUntilStop(std::size_t count)
{
    FakeView view;
    std::size_t shown = 0;
    view.onPause = [&](int) {
        const std::string text = view.messages().back();
        if (text != pressGo && ++shown == count)
            view.stopped = true;
    };
    playAnalysis(view);
    return view.messages();
}

// Line `line` (a row, or a column when `rows` is false) loses digit d outside triple t, and
// the rest of the triple's group loses it too but for two fields: the triple's first field in
// the group's first other line and its last in the second. A line triple, and no set in any
// area.
void lineTripleAt(bool rows, unsigned line, unsigned t, unsigned d)
{
    // The field at place `along` of line `across`.
    const auto at = [rows](unsigned along, unsigned across) -> TField & {
        return rows ? fieldAt(along, across) : fieldAt(across, along);
    };
    for (unsigned along = 1; along <= 9; ++along)
        if ((along - 1) / 3 + 1 != t)
            at(along, line).options &= allBut({d});
    const unsigned first = (line - 1) / 3 * 3 + 1;
    bool firstOther = true;
    for (unsigned across = first; across < first + 3; ++across) {
        if (across == line)
            continue;
        for (unsigned along = 3 * t - 2; along <= 3 * t; ++along)
            at(along, across).options &= allBut({d});
        at(firstOther ? 3 * t - 2 : 3 * t, across).options |= digitSet(d);
        firstOther = false;
    }
}

// A row triple for triple t of row r, and a column triple for column c and triple t.
void rowTripleAt(unsigned t, unsigned r, unsigned d)
{
    lineTripleAt(true, r, t, d);
}
void columnTripleAt(unsigned c, unsigned t, unsigned d)
{
    lineTripleAt(false, c, t, d);
}

// Each board holds two finds; which comes first tells the order of the driver's loops.
TEST_F(AnalysisTest, TwoFindsComeInTheOrderOfTheLoops)
{
    struct Case {
        const char *name;
        std::function<void()> setUp;
        std::string first, second;
    };
    const std::vector<Case> cases{
        {"set size before area",
         [] {
             // A naked single in group 9 only (row 9 and column 9 lack its 9 elsewhere),
             // and a naked pair in row 1.
             optionsOf(81) = digits({9});
             for (unsigned k = 1; k <= 8; ++k)
                 optionsOf(rowField(9, k)) = optionsOf(columnField(9, k)) = allBut({9});
             optionsOf(1) = optionsOf(2) = digits({4, 5});
         },
         "group 9:  Check Fields[9] (single option in field)", "row 1:  Check Fields[1,2]"},
        {"row before triple",
         [] {
             rowTripleAt(3, 1, 1);
             rowTripleAt(1, 4, 2);
         },
         "row[1] triple[3]", "row[4] triple[1]"},
        {"column before triple",
         [] {
             columnTripleAt(1, 3, 1);
             columnTripleAt(4, 1, 2);
         },
         "column[1] triple[3]", "column[4] triple[1]"},
        {"rows before columns",
         [] {
             rowTripleAt(3, 9, 1);
             columnTripleAt(1, 1, 2);
         },
         "row[9] triple[3]", "column[1] triple[1]"},
    };
    for (const Case &c : cases) {
        SetUp();
        c.setUp();
        EXPECT_EQ(findsUntilStop(2), (std::vector<std::string>{c.first, pressGo, c.second, pressGo,
                                                               "analyses terminated"}))
            << c.name;
    }
}

TEST_F(AnalysisTest, StopAfterASetFindCallsNoFurtherSearch)
{
    // Field 10 is a single 5 that only column 1 can use; taking 5 from field 1 leaves
    // there a single 6, which row 1 would show first after a restart.
    optionsOf(1) = digits({5, 6});
    optionsOf(10) = digits({5});
    for (unsigned k = 2; k <= 9; ++k)
        optionsOf(rowField(2, k)) = allBut({5});
    const std::vector<TOptions> start = allOptionsOnBoard();
    for (int stopAt : {1, 2}) {
        putOptions(start);
        FakeView fresh;
        fresh.script = stopAt == 1 ? std::deque<Press>{Press::stop}
                                   : std::deque<Press>{Press::go, Press::stop};
        playAnalysis(fresh);
        EXPECT_EQ(fresh.messages(),
                  (std::vector<std::string>{"column 1:  Check Fields[2] (single option in field)",
                                            pressGo, "analyses terminated"}))
            << stopAt;
        EXPECT_EQ(optionsOf(1), digits({6}));
        EXPECT_EQ(optionsOf(2), allOptions) << stopAt;
    }
}

// A solved board but for rows 1 to 3 in columns 3, 6 and 9, whose fields hold some of 3,
// 6 and 9: no set and no triple, and a trial finds a field without options.
void setUpTrialFirst()
{
    loadSolvedPattern();
    const std::vector<std::pair<unsigned, TOptions>> open{
        {3, digits({3, 9})},  {9, digits({3, 9})},     {12, digits({3, 6, 9})},
        {15, digits({3, 9})}, {18, digits({3, 6, 9})}, {21, digits({3, 6})},
        {24, digits({3, 9})}, {27, digits({3, 6, 9})}};
    for (const auto &[field, options] : open)
        fieldOf(field) = TField{orFree, 0, options};
}

// After a triple or trial step the stop test comes before the solved test. A find of these
// stages that leaves the board solved is hard to build, so the pause of the find puts a
// solved board in place, which stays solved when the find is applied to it. With GO after a
// triple the driver ends with "game solved" at once; after a trial it would start over.
TEST_F(AnalysisTest, StopBeforeSolvedAfterTriplesAndTrial)
{
    struct Case {
        const char *name;
        void (*setUp)();
        std::string find;
        Press press;
        std::string ending;
    };
    const std::vector<Case> cases{
        {"row triple", setUpRowTriple, "row[4] triple[2]", Press::stop, "analyses terminated"},
        {"row triple", setUpRowTriple, "row[4] triple[2]", Press::go, "game solved"},
        {"column triple", [] { columnTripleAt(4, 2, 3); }, "column[4] triple[2]", Press::stop,
         "analyses terminated"},
        {"column triple", [] { columnTripleAt(4, 2, 3); }, "column[4] triple[2]", Press::go,
         "game solved"},
        {"trial", setUpTrialFirst, "column 9 row 2 option 3 --> zero option field", Press::stop,
         "analyses terminated"},
    };
    for (const Case &c : cases) {
        SetUp();
        c.setUp();
        FakeView fresh;
        fresh.onPause = [&fresh](int pause) {
            if (pause == 1)
                loadSolvedPattern();
            if (pause == 4) // a driver that went on would report the same area over and over
                fresh.stopped = true;
        };
        fresh.script = {c.press};
        playAnalysis(fresh);
        EXPECT_EQ(fresh.messages(), (std::vector<std::string>{c.find, pressGo, c.ending}))
            << c.name;
    }
}

} // namespace
