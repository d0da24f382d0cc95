// solve and count as a user runs them: the window's presses, known solution counts, the
// formats read back, refused input, standard input and game files.
#include "cli_support.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The expected presses of edge_boards.txt: "board press result".
QMap<QPair<int, int>, QByteArray> expectedPresses()
{
    QFile file(puzzleFile("edge_boards_expected.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the expected presses");
    QMap<QPair<int, int>, QByteArray> presses;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> words = line.simplified().split(' ');
        const QByteArray result = words[2] == "no" ? "no solution" : words[2];
        presses[{words[0].toInt(), words[1].toInt()}] = result;
    }
    return presses;
}

const QByteArray uniquePuzzle =
    ".5..83.17...1..4..3.4..56.8....3...9.9.8245....6....7...9....5...729..861.36.72.4";
const QByteArray uniqueSolution =
    "652483917978162435314975628825736149791824563436519872269348751547291386183657294";

// Two 5s in row 1, column 1 and group 1, and row 9 empty (edge_boards.txt).
const QByteArray clashingGivens =
    "523456789456789123789123456214365897365897214897214365531642978642978531.........";

} // namespace

class SolveCountTest : public QObject {
    Q_OBJECT

private slots:
    // Two presses on each edge board, as in the window: the solutions, then "no solution".
    void solveGivesTheWindowsPresses()
    {
        const auto expected = expectedPresses();
        const CliRun run = runCli({"solve", "--limit", "2", puzzleFile("edge_boards.txt")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QList<QByteArray> solutions;
        int board = 0;
        for (const QByteArray &line : run.lines()) {
            if (!line.startsWith("found ")) {
                solutions << line;
                continue;
            }
            for (int press = 1; press <= 2; ++press) {
                // After "no solution" a press answers "no solution" again.
                const QByteArray want = expected.value({board, press}, "no solution");
                QCOMPARE(press <= solutions.size() ? solutions[press - 1] : "no solution", want);
            }
            const QByteArray summary = "found " + QByteArray::number(solutions.size());
            QCOMPARE(line, solutions.size() < 2 ? summary + ", no solution" : summary);
            solutions.clear();
            ++board;
        }
        QCOMPARE(board, 5);
    }

    void solveOnTheEmptyBoardGoesOnInOrder()
    {
        const CliRun run = runCli({"solve", "--limit", "1000", "-"}, QByteArray(81, '.') + '\n');
        const QList<QByteArray> lines = run.lines();
        QCOMPARE(lines.size(), 1001);
        QCOMPARE(lines[999], expectedPresses().value({0, 1000}));
        QCOMPARE(lines[1000], QByteArray("found 1000"));
    }

    void solveFormatsReadBack()
    {
        const CliRun json =
            runCli({"solve", "--limit", "2", "--format", "json"}, uniquePuzzle + ":1\n");
        QCOMPARE(json.exitCode, 0);
        const QJsonObject object = json.json().value(0);
        QCOMPARE(object["puzzle"].toString(), QString(uniquePuzzle));
        QCOMPARE(object["file"].toString(), QString("-"));
        QCOMPARE(object["line"].toInt(), 1);
        QCOMPARE(object["solutions"].toArray(), QJsonArray{QString(uniqueSolution)});
        QCOMPARE(object["found"].toInt(), 1);
        QVERIFY(object["exhausted"].toBool());

        const CliRun csv = runCli({"solve", "--format", "csv"}, "# one\n" + uniquePuzzle + "\n");
        QCOMPARE(csv.lines(),
                 (QList<QByteArray>{"file,line,puzzle,found,exhausted,solutions",
                                    "-,2," + uniquePuzzle + ",1,no," + uniqueSolution}));
    }

    // tdoku's test puzzles with their solution counts, up to 847.
    void countMatchesKnownCounts()
    {
        const QString file = puzzleFile("tdoku_test_puzzles_with_counts.txt");
        QFile known(file);
        QVERIFY(known.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = known.readAll().trimmed().split('\n');
        const CliRun run = runCli({"count", "--limit", "1000", "--format", "json", file});
        QCOMPARE(run.exitCode, 0);
        const QList<QJsonObject> objects = run.json();
        QCOMPARE(objects.size(), lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const int count = lines[i].split(':')[1].toInt();
            QCOMPARE(objects[i]["found"].toInt(), count);
            QVERIFY(objects[i]["exhausted"].toBool());
            QCOMPARE(objects[i]["verdict"].toString(), QString(count == 0   ? "none"
                                                               : count == 1 ? "unique"
                                                                            : "multiple"));
        }
    }

    void countStopsAtItsLimit()
    {
        const QByteArray input =
            "8.........95.......67..........2.485...4.3192......736...651947..."
            "732518...894263\n" +
            uniquePuzzle + "\n" + clashingGivens + "\n";
        const CliRun plain = runCli({"count"}, input);
        QCOMPARE(plain.exitCode, 0);
        QCOMPARE(plain.lines()[0].split(' ').mid(1), (QList<QByteArray>{"2+", "multiple"}));
        QCOMPARE(plain.lines()[1].split(' ').mid(1), (QList<QByteArray>{"1", "unique"}));
        // Clashing givens: the solve button still fills the board around them, in one way.
        QCOMPARE(plain.lines()[2].split(' ').mid(1), (QList<QByteArray>{"1", "unique"}));
        const CliRun csv = runCli({"count", "--format", "csv", "--limit", "5"}, input);
        QCOMPARE(csv.lines()[1].split(',').mid(3), (QList<QByteArray>{"5", "no", "multiple"}));
    }

    // count: a puzzle with exactly as many solutions as the limit is known to have no more.
    // solve stops at its limit without looking further.
    void exactlyTheLimitIsExhausted()
    {
        const QByteArray twoSolutions = QByteArray(uniquePuzzle).replace(23, 1, ".") + "\n";
        for (const char *limit : {"2", "3"}) {
            QCOMPARE(runCli({"count", "--limit", limit}, twoSolutions).lines()[0].split(' ').mid(1),
                     (QList<QByteArray>{"2", "multiple"}));
            const QJsonObject json =
                runCli({"count", "--limit", limit, "--format", "json"}, twoSolutions).json()[0];
            QVERIFY(json["exhausted"].toBool());
        }
        QCOMPARE(runCli({"solve", "--limit", "3"}, twoSolutions).lines().last(),
                 QByteArray("found 2, no solution"));
        QCOMPARE(runCli({"solve", "--limit", "2"}, twoSolutions).lines().last(),
                 QByteArray("found 2"));
    }

    void refusedLinesAreNamedAndSkipped()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "mixed.txt",
                                       "# collection\n" + uniquePuzzle + "\nnot a puzzle\n\n" +
                                           uniquePuzzle.left(80) + "\n+-----+\n" + uniquePuzzle +
                                           ":1:" + uniqueSolution + "\n");
        const QString missing = dir.filePath("missing.txt");
        const CliRun run = runCli({"count", missing, path});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.lines().size(), 2);
        const QList<QByteArray> errors = run.err.trimmed().split('\n');
        QCOMPARE(errors.size(), 3);
        QVERIFY(errors[0].startsWith(missing.toUtf8() + ": "));
        QCOMPARE(errors[1], path.toUtf8() + ":3: not a puzzle");
        QCOMPARE(errors[2], path.toUtf8() + ":5: not a puzzle");

        const CliRun fromStdin = runCli({"count", "-"}, uniquePuzzle + "\nxyz\n");
        QCOMPARE(fromStdin.exitCode, 1);
        QCOMPARE(fromStdin.err, QByteArray("(standard input):2: not a puzzle\n"));
        QCOMPARE(fromStdin.lines().size(), 1);
    }

    void standardInputIsReadWithAndWithoutDash()
    {
        const QByteArray input = uniquePuzzle + "\r\n" + QByteArray(uniquePuzzle).replace('.', '0');
        const CliRun none = runCli({"solve"}, input);
        const CliRun dash = runCli({"solve", "-"}, input);
        QCOMPARE(none.exitCode, 0);
        QCOMPARE(none.out, dash.out);
        QCOMPARE(none.lines(),
                 (QList<QByteArray>{uniqueSolution, "found 1", uniqueSolution, "found 1"}));
    }

    void gameFilesAreReadAsOpenReadsThem()
    {
        QTemporaryDir dir;
        const QString game = writeFile(dir, "game.sdk", gameRecord(uniquePuzzle));
        const QString shortGame = writeFile(dir, "short.sdk", gameRecord(uniquePuzzle).left(161));
        QByteArray bigDigit = gameRecord(uniquePuzzle);
        bigDigit[4] = 10;
        const QString badDigit = writeFile(dir, "digit.sdk", bigDigit);
        const QString missing = dir.filePath("missing.sdk"), folder = dir.filePath("folder.sdk");
        QVERIFY(QDir(dir.path()).mkdir("folder.sdk"));
        const CliRun run = runCli(
            {"solve", "--format", "json", game, shortGame, badDigit, missing, folder, game});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, shortGame.toUtf8() + ": the file holds 161 bytes, a game needs 162\n" +
                              badDigit.toUtf8() + ": byte 4 holds 10, not a digit\n" +
                              missing.toUtf8() + ": No such file or directory\n" +
                              folder.toUtf8() + ": is a folder\n");
        const QList<QJsonObject> objects = run.json();
        QCOMPARE(objects.size(), 2);
        QCOMPARE(objects[0]["puzzle"].toString(), QString(uniquePuzzle));
        QCOMPARE(objects[0]["line"].toInt(), 0);
        QCOMPARE(objects[0]["solutions"].toArray(), QJsonArray{QString(uniqueSolution)});
    }

    // The summary names the puzzles answered and refused, the time and each verdict or
    // grade that occurred, from the fewest solutions or the easiest up, on any number of
    // threads.
    void summaryTalliesTheVerdicts_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray puzzles = uniquePuzzle + "\nnot a puzzle\n" + QByteArray(81, '.') +
                                   '\n' + clashingGivens + '\n' + uniquePuzzle + '\n';
        QTest::newRow("count") << QStringList{"count"} << puzzles
                               << QByteArray("4 puzzles, 1 refused, T s; unique 3, multiple 1");
        QTest::newRow("solve") << QStringList{"solve"} << puzzles
                               << QByteArray("4 puzzles, 1 refused, T s; solved 4");
        QTest::newRow("analyse")
            << QStringList{"analyse"} << uniquePuzzle + '\n' + QByteArray(81, '.') + '\n'
            << QByteArray("2 puzzles, 0 refused, T s; subset-1 1, beyond 1");
        QTest::newRow("nothing") << QStringList{"count"} << QByteArray()
                                 << QByteArray("0 puzzles, 0 refused, T s");
    }
    void summaryTalliesTheVerdicts()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        for (const char *jobs : {"1", "2"}) {
            const CliRun run = runCli(arguments + QStringList{"--summary", "-j", jobs}, input);
            const QByteArray summary = run.err.mid(run.err.lastIndexOf("summary: "));
            QRegularExpression time(QStringLiteral(" [0-9]+\\.[0-9]{2} s"));
            QCOMPARE(QString::fromUtf8(summary).replace(time, QStringLiteral(" T s")),
                     QString::fromUtf8("summary: " + expected + '\n'));
        }
    }

    // A puzzle may stand on nine lines as a grid, with or without borders, as a paste reads
    // it; it is named by its first row's line. A grid cut short is refused there, also when a
    // puzzle on one line cuts it (the rows after that begin another grid).
    void gridsOverNineLines()
    {
        QByteArray plainGrid, borderedGrid;
        for (int row = 0; row < 9; ++row) {
            const QByteArray cells = uniquePuzzle.mid(row * 9, 9);
            plainGrid += cells + '\n';
            if (row % 3 == 0)
                borderedGrid += "+-------+-------+-------+\n";
            QByteArray bordered = "|";
            for (int column = 0; column < 9; ++column)
                bordered += ' ' + cells.mid(column, 1) + (column % 3 == 2 ? " |" : "");
            borderedGrid += bordered + '\n';
        }
        borderedGrid += "+-------+-------+-------+\n";
        const QByteArray emptyRows = QByteArray("---------\n").repeated(9);
        const QByteArray input = borderedGrid + "\nGrid 02\n" + plainGrid + uniquePuzzle + '\n' +
                                 plainGrid.left(8 * 10) + '\n' + emptyRows + '\n' +
                                 plainGrid.left(3 * 10) + uniquePuzzle + '\n' +
                                 plainGrid.mid(3 * 10);
        const CliRun run = runCli({"count", "--format", "csv"}, input);
        QCOMPARE(run.exitCode, 1);
        const QByteArray unique = "," + uniquePuzzle + ",1,yes,unique";
        QCOMPARE(run.lines(),
                 (QList<QByteArray>{"file,line,puzzle,found,exhausted,verdict", "-,2" + unique,
                                    "-,16" + unique, "-,25" + unique,
                                    "-,35," + QByteArray(81, '.') + ",2,no,multiple",
                                    "-,48" + unique}));
        QCOMPARE(run.err, QByteArray("(standard input):15: not a puzzle\n"
                                     "(standard input):26: not a puzzle\n"
                                     "(standard input):45: not a puzzle\n"
                                     "(standard input):49: not a puzzle\n"));
    }

    // Collections add a solution, a count or a rating to each puzzle: after a colon, a comma,
    // a semicolon or blanks. A line that is a puzzle as a whole stays one.
    void aSecondFieldIsPassedOver()
    {
        QByteArray blanks;
        for (const char c : uniquePuzzle)
            blanks += c + QByteArray(" ");
        const QByteArray lines = "quizzes,solutions\n" + uniquePuzzle + ',' + uniqueSolution +
                                 '\n' + uniquePuzzle + ';' + uniqueSolution + '\n' +
                                 uniquePuzzle + " 3.5\n" + uniquePuzzle + "\t2\n" + uniquePuzzle +
                                 ':' + uniqueSolution + '\n' + blanks + '\n' + uniquePuzzle +
                                 ",x,y\n" + uniquePuzzle.left(80) + ",5\n";
        const CliRun run = runCli({"count"}, lines);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.lines(), QList<QByteArray>(7, uniquePuzzle + " 1 unique"));
        QCOMPARE(run.err, QByteArray("(standard input):1: not a puzzle\n"
                                     "(standard input):9: not a puzzle\n"));
    }

    // --with-puzzle begins every line of solve's plain output with the puzzle.
    void withPuzzleNamesThePuzzleOnEveryLine()
    {
        const QByteArray emptyBoard(81, '.');
        const CliRun run = runCli({"solve", "--limit", "2", "--with-puzzle"},
                                  uniquePuzzle + '\n' + emptyBoard + '\n');
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> plain = runCli({"solve", "--limit", "2"}, uniquePuzzle + '\n' +
                                                                              emptyBoard + '\n')
                                            .lines();
        QCOMPARE(run.lines(), (QList<QByteArray>{uniquePuzzle + ' ' + plain[0],
                                                 uniquePuzzle + ' ' + plain[1],
                                                 emptyBoard + ' ' + plain[2],
                                                 emptyBoard + ' ' + plain[3],
                                                 emptyBoard + ' ' + plain[4]}));
        QCOMPARE(plain[1], QByteArray("found 1, no solution"));
    }

    // --check compares the first solution with the one the line gives after the puzzle, in
    // any of the forms a second field takes, and names the lines that differ; the output is
    // what it is without it.
    void checkNamesTheLinesThatDiffer()
    {
        QByteArray wrong = uniqueSolution;
        wrong[0] = '7';
        const QByteArray noSolution = "55" + QByteArray(79, '.');
        const QByteArray input = uniquePuzzle + ',' + uniqueSolution + '\n' + uniquePuzzle + ';' +
                                 wrong + '\n' + uniquePuzzle + ' ' + uniqueSolution + '\n' +
                                 uniquePuzzle + ':' + wrong + '\n' + uniquePuzzle + '\n' +
                                 uniquePuzzle + ",3.5\n" + noSolution + ',' + uniqueSolution + '\n';
        for (const char *command : {"solve", "count"})
            for (const char *jobs : {"1", "2"}) {
                const QStringList arguments{command, "-j", jobs};
                const CliRun checked = runCli(arguments + QStringList{"--check"}, input);
                QCOMPARE(checked.exitCode, 1);
                QCOMPARE(checked.out, runCli(arguments, input).out);
                QCOMPARE(checked.err, QByteArray("(standard input):2: the first solution differs "
                                                 "from the one given\n"
                                                 "(standard input):4: the first solution differs "
                                                 "from the one given\n"
                                                 "(standard input):7: no solution, but one is "
                                                 "given\n"));
            }
        const CliRun right = runCli({"solve", "--check"}, uniquePuzzle + ',' + uniqueSolution);
        QCOMPARE(right.exitCode, 0);
        QCOMPARE(right.err, QByteArray());
    }

    // Standard input may hold a game file too, known by its content.
    void aGameOnStandardInput()
    {
        for (const QStringList &arguments : {QStringList{"count"}, QStringList{"count", "-"}}) {
            const CliRun run = runCli(arguments, gameRecord(uniquePuzzle));
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.out, uniquePuzzle + " 1 unique\n");
        }
        const CliRun cut = runCli({"count"}, gameRecord(uniquePuzzle).left(100));
        QCOMPARE(cut.exitCode, 1);
        QCOMPARE(cut.out, QByteArray());
        QCOMPARE(cut.err, QByteArray("(standard input): the file holds 100 bytes, a game needs 162\n"));
    }

    // A game file is known by its content, whatever its name; a text is read as text, also
    // under a game file's name.
    void filesAreKnownByTheirContent()
    {
        QTemporaryDir dir;
        const QString game = writeFile(dir, "game.dat", gameRecord(uniquePuzzle));
        const QString text = writeFile(dir, "text.sdk", uniquePuzzle + '\n');
        const CliRun run = runCli({"count", game, text});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.lines(), QList<QByteArray>(2, uniquePuzzle + " 1 unique"));
    }

    // The CSV and JSON lines name the number found before the solutions, so the solutions
    // wait for the last to be found: in a temporary file past a megabyte, not in memory, so
    // that the run keeps within 100 MiB of data. They are the plain output's, in its order.
    void manySolutionsTakeLittleMemory_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("csv") << "csv";
        QTest::newRow("json") << "json";
    }
    void manySolutionsTakeLittleMemory()
    {
        QFETCH(QString, format);
        const QByteArray emptyBoard = QByteArray(81, '.') + '\n';
        const QStringList limit{"solve", "--limit", "300000"};
        const CliRun plain = runCli(limit, emptyBoard);
        std::function<void()> limitData = [] {
            const rlimit data{100 << 20, 100 << 20};
            setrlimit(RLIMIT_DATA, &data);
        };
#ifdef __SANITIZE_ADDRESS__
        limitData = {}; // the sanitizer's own bookkeeping takes more than the limit
#endif
        const CliRun run = runCli(limit + QStringList{"--format", format}, emptyBoard, limitData);
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);
        QList<QByteArray> solutions = plain.lines();
        QCOMPARE(solutions.takeLast(), QByteArray("found 300000"));
        QByteArray listed;
        if (format == QLatin1String("csv")) {
            const QList<QByteArray> fields = run.lines().constLast().split(',');
            QCOMPARE(fields.mid(3, 2), (QList<QByteArray>{"300000", "no"}));
            listed = fields[5];
        } else {
            const QJsonObject object = run.json().constFirst();
            QCOMPARE(object["found"].toInt(), 300000);
            for (const QJsonValue &solution : object["solutions"].toArray())
                listed += solution.toString().toLatin1() + ' ';
            listed.chop(1);
        }
        QCOMPARE(listed, solutions.join(' '));
    }

    // Dashes stand for empty fields, as dots do: 81 of them are the empty board.
    void dashesAreTheEmptyBoard()
    {
        const CliRun run = runCli({"solve", "--limit", "1"}, QByteArray(81, '-') + "\n");
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.lines(),
                 (QList<QByteArray>{"1234567894567891237891234562143658973658972148972143655316429786"
                                    "42978531978531642",
                                    "found 1"}));
    }

    void usageErrorsExitWithTwo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no command") << QStringList{};
        QTest::newRow("unknown command") << QStringList{"rate"};
        QTest::newRow("unknown option") << QStringList{"solve", "--fast"};
        QTest::newRow("limit 0") << QStringList{"solve", "--limit", "0"};
        QTest::newRow("limit no number") << QStringList{"solve", "--limit", "many"};
        QTest::newRow("count limit 1") << QStringList{"count", "--limit", "1"};
        QTest::newRow("unknown format") << QStringList{"count", "--format", "xml"};
        QTest::newRow("analyse csv") << QStringList{"analyse", "--format", "csv"};
        QTest::newRow("analyse limit") << QStringList{"analyse", "--limit", "3"};
        QTest::newRow("solve steps") << QStringList{"solve", "--steps"};
        QTest::newRow("max-steps 0") << QStringList{"analyse", "--max-steps", "0"};
        QTest::newRow("analyse check") << QStringList{"analyse", "--check"};
        QTest::newRow("count with-puzzle") << QStringList{"count", "--with-puzzle"};
        QTest::newRow("solve max-steps") << QStringList{"solve", "--max-steps", "5"};
        QTest::newRow("count max-steps") << QStringList{"count", "--max-steps", "5"};
        QTest::newRow("jobs 0") << QStringList{"count", "-j", "0"};
        QTest::newRow("jobs no number") << QStringList{"count", "--jobs", "all"};
    }

    void usageErrorsExitWithTwo()
    {
        QFETCH(QStringList, arguments);
        const CliRun run = runCli(arguments, uniquePuzzle + "\n");
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY(run.err.contains("--help"));
    }

    void helpAndVersionExitWithZero()
    {
        for (const char *option : {"--help", "-h", "--help-all"}) { // all three listed
            const CliRun help = runCli({option});
            QCOMPARE(help.exitCode, 0);
            QVERIFY2(help.out.contains("analyse"), option);
            QVERIFY(help.out.contains("--help-all"));
        }
        QCOMPARE(runCli({"--version"}).exitCode, 0);
    }

    // Output that cannot be written ends the run with a message and a failed status, on one
    // thread or several; a reader that has gone ends it quietly (below).
    void aFailedWriteEndsWithStatusOne()
    {
        for (const char *jobs : {"1", "2"}) {
            QProcess program;
            program.setStandardOutputFile("/dev/full");
            program.start(CLI_PATH, {"-j", jobs, "count", puzzleFile("tdoku_17_clue_sample300.txt")});
            QVERIFY(program.waitForFinished(60000));
            QCOMPARE(program.exitCode(), 1);
            const QByteArray err = program.readAllStandardError();
            QCOMPARE(err.count("write error: "), 1);
        }
    }

    // With results and progress on one terminal, the progress line is cleared before a result
    // line is written: no result shares its line with progress text.
    void progressAndResultsOnOneTerminal()
    {
        if (QStandardPaths::findExecutable("script").isEmpty())
            QSKIP("no script(1) to run the program on a terminal");
        const QRegularExpression result(QStringLiteral("^[.1-9]{81} [0-9]+\\+? [a-z]+\r?$"));
        for (const char *jobs : {"1", "2"}) {
            const QString command =
                QString("\"%1\" -j %2 count \"%3\" \"%3\" \"%3\"")
                    .arg(CLI_PATH, jobs, puzzleFile("tdoku_17_clue_sample300.txt"));
            QProcess terminal;
            terminal.start("script", {"-qec", command, "/dev/null"});
            QVERIFY(terminal.waitForFinished(60000));
            const QList<QByteArray> lines = terminal.readAllStandardOutput().split('\n');
            int results = 0;
            for (const QByteArray &line : lines.mid(0, lines.size() - 1)) {
                const qsizetype cleared = line.lastIndexOf("\r\033[K");
                const QByteArray rest = cleared < 0 ? line : line.mid(cleared + 4);
                QVERIFY2(result.match(QString::fromLatin1(rest)).hasMatch(), rest.constData());
                ++results;
            }
            QCOMPARE(results, 900);
        }
    }

    // A result reaches a pipe soon after it is found, though the next puzzle takes long.
    void aResultDoesNotWaitForTheNextPuzzle()
    {
        for (const char *jobs : {"1", "2"}) {
            QProcess program;
            program.start(CLI_PATH, {"-j", jobs, "count", "--limit", "3000000"});
            program.write(uniquePuzzle + "\n" + QByteArray(81, '.') + "\n"); // then a long count
            program.closeWriteChannel();
            QElapsedTimer waited;
            waited.start();
            while (!program.canReadLine() && waited.elapsed() < 2000)
                program.waitForReadyRead(2000 - int(waited.elapsed()));
            const QByteArray first = program.readLine();
            const bool running = program.state() == QProcess::Running;
            program.kill();
            program.waitForFinished();
            QCOMPARE(first, uniquePuzzle + " 1 unique\n");
            QVERIFY2(running, "the long count was over before the first result came");
        }
    }

    // Progress counts ahead only what can be read twice: from a pipe every puzzle is read
    // once, by the run itself, and answered.
    void progressReadsAPipeOnce()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("puzzles");
        QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        const QString command =
            QStringLiteral("cat %1 > %2 & %3 count %2")
                .arg(puzzleFile("tdoku_17_clue_sample300.txt"), fifo, CLI_PATH);
        QProcess terminal;
        terminal.start("script", {"-qec", command, "/dev/null"});
        const bool ended = terminal.waitForFinished(20000);
        if (!ended)
            terminal.kill();
        QVERIFY2(ended, "the run waits for a second reading of the pipe");
        QCOMPARE(terminal.readAllStandardOutput().count(" unique"), 300);
    }

    // On a terminal, standard error shows how far the run is; the line goes at the end.
    void progressOnlyOnATerminal()
    {
        if (QStandardPaths::findExecutable("script").isEmpty())
            QSKIP("no script(1) to run the program on a terminal");
        const QString command = QString("\"%1\" count \"%2\" >/dev/null")
                                    .arg(CLI_PATH, puzzleFile("tdoku_17_clue_sample300.txt"));
        QProcess terminal;
        terminal.start("script", {"-qec", command, "/dev/null"});
        QVERIFY(terminal.waitForFinished(60000));
        const QByteArray shown = terminal.readAllStandardOutput();
        QVERIFY2(shown.startsWith("1/300  ") && shown.contains(" puzzles/s"), shown.constData());
        QVERIFY(shown.endsWith("\r\033[K"));
        const CliRun piped = runCli({"count", puzzleFile("tdoku_17_clue_sample300.txt")});
        QCOMPARE(piped.err, QByteArray());
    }

    // Puzzles run side by side write what one thread writes, byte for byte: outputs in input
    // order, refused lines with their numbers, long outputs written early among the others.
    void sideBySideWritesWhatOneThreadWrites_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("count") << QStringList{"count", "--limit", "5"};
        QTest::newRow("solve json") << QStringList{"solve", "--limit", "3", "--format", "json"};
        QTest::newRow("solve csv") << QStringList{"solve", "--limit", "2", "--format", "csv"};
        QTest::newRow("long solve") << QStringList{"solve", "--limit", "2000"};
        QTest::newRow("analyse steps") << QStringList{"analyse", "--steps"};
        QTest::newRow("analyse json") << QStringList{"analyse", "--format", "json"};
    }

    void sideBySideWritesWhatOneThreadWrites()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        QFile hard(puzzleFile("tdoku_forum_hardest_1106.txt"));
        QVERIFY(hard.open(QIODevice::ReadOnly));
        QByteArray mixed;
        for (int i = 0; i < 60; ++i) {
            mixed += hard.readLine();
            if (i % 17 == 3)
                mixed += "not a puzzle\n" + QByteArray(81, '.') + "\n";
        }
        const QString path = writeFile(dir, "mixed.txt", mixed);
        const CliRun alone = runCli(QStringList{"-j", "1"} + arguments + QStringList{path});
        QCOMPARE(alone.exitCode, 1);
        QVERIFY(alone.lines().size() >= 60);
        for (const char *jobs : {"2", "3", "8"}) {
            const CliRun side = runCli(QStringList{"-j", jobs} + arguments + QStringList{path});
            QCOMPARE(side.exitCode, alone.exitCode);
            QVERIFY2(side.out == alone.out, jobs);
            QCOMPARE(side.err, alone.err);
        }
        const CliRun piped = runCli(QStringList{"-j", "4"} + arguments, mixed);
        QCOMPARE(piped.out, runCli(QStringList{"-j", "1"} + arguments, mixed).out);
    }

    // A reader that stops early ends a long run at once, without a word on standard error;
    // also where the signal of a closed pipe is ignored and writing fails instead.
    void aClosedPipeEndsTheRunQuietly_data()
    {
        QTest::addColumn<QString>("signal");
        QTest::newRow("signal") << "";
        QTest::newRow("write error") << "trap '' PIPE;";
    }

    void aClosedPipeEndsTheRunQuietly()
    {
        QFETCH(QString, signal);
        const QString script = signal + "printf '%081d\\n' 0 | { \"$0\" solve --limit 100000000; "
                                        "echo status $? >&2; } | head -n 3";
        QProcess shell;
        shell.start("sh", {"-c", script, QStringLiteral(CLI_PATH)});
        QVERIFY(shell.waitForFinished(10000));
        QCOMPARE(shell.readAllStandardOutput().count('\n'), 3);
        const QByteArray err = shell.readAllStandardError();
        QCOMPARE(err, signal.isEmpty() ? QByteArray("status 141\n") : QByteArray("status 0\n"));
    }
};

QTEST_GUILESS_MAIN(SolveCountTest)
#include "solve_count_test.moc"
