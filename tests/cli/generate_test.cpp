// generate as a user runs it: every puzzle it writes is checked by the program's other
// commands (count for one solution and for minimality, analyse for the grade) and by the test
// itself for the symmetry; a seed gives the same puzzles on any number of threads; a grade
// that cannot be found ends the run after the puzzles found; options that make no sense are
// refused.
#include "cli_support.h"

#include <QJsonObject>
#include <QTest>

namespace {

// The image of a field (0..80, row by row) under a symmetry, written out for the test.
int imageOf(int field, const QString &symmetry)
{
    const int row = field / 9, column = field % 9;
    // A half turn sends field f to 80 - f: field 10 (row 1, column 1) goes to 9 * 7 + 7 = 70, and
    // 70 goes back to 10. The centre, field 40, stays where it is.
    if (symmetry == "rotate180")
        return 9 * (8 - row) + 8 - column;
    // A quarter turn has a cycle of four, not of two: field 0 goes to 8, 8 to 80, 80 to 72 and 72
    // back to 0.
    if (symmetry == "rotate90")
        return 9 * column + 8 - row;
    // Left and right change places within a row: field 2 goes to 6, while column 4 stays.
    if (symmetry == "mirror")
        return 9 * row + 8 - column;
    // Row and column change places: field 1 goes to 9, and fields 0, 10, 20 up to 80 stay.
    if (symmetry == "diagonal")
        return 9 * column + row;
    // For "none", and for a name without a branch above, each field is its own image, so
    // keepsSymmetry() holds for whatever puzzle it gets. A symmetry added to the test rows needs
    // its own branch here to be checked at all.
    return field;
}

// Compares only which fields are empty; the digits may differ. One image per field is enough even
// for rotate90, because the loop visits all 81 fields and so compares each neighbouring pair of a
// four-field cycle. The puzzle must have at least 81 characters, one per field.
bool keepsSymmetry(const QByteArray &puzzle, const QString &symmetry)
{
    for (int field = 0; field < 81; ++field)
        if ((puzzle[field] == '.') != (puzzle[imageOf(field, symmetry)] == '.'))
            return false;
    return true;
}

// Relies on exactly 81 characters with '.' for an empty field: 58 dots make 23 givens. Another
// sign for an empty field, such as '0', would count as a given.
int givenCount(const QByteArray &puzzle)
{
    return int(81 - puzzle.count('.'));
}

// One field of each JSON object the command writes for the puzzles, in order.
QStringList answers(const char *command, const char *field, const QList<QByteArray> &puzzles)
{
    // One run takes all the puzzles, one per line. Its exit code is not looked at here: a missing
    // answer makes the list too short and a missing field gives an empty string, and either fails
    // the caller's comparison.
    const CliRun run = runCli({command, "--format", "json", "-j", "2"}, puzzles.join('\n') + '\n');
    QStringList list;
    for (const QJsonObject &object : run.json())
        list << object[field].toString();
    return list;
}

// count's verdict and analyse's grade of each puzzle.
QStringList verdicts(const QList<QByteArray> &puzzles)
{
    return answers("count", "verdict", puzzles);
}

QStringList grades(const QList<QByteArray> &puzzles)
{
    return answers("analyse", "grade", puzzles);
}

// The puzzle with each of its givens taken away in turn.
QList<QByteArray> withOneGivenLess(const QByteArray &puzzle)
{
    // Ends up with as many puzzles as there are givens. Single removals are enough to test
    // minimality: taking away more givens can only add solutions.
    QList<QByteArray> fewer;
    for (int field = 0; field < 81; ++field)
        if (puzzle[field] != '.') {
            // Starts from the full puzzle each time, so the removals don't add up and each result
            // lacks exactly one given.
            QByteArray less = puzzle;
            less[field] = '.';
            fewer << less;
        }
    return fewer;
}

CliRun generate(const QStringList &options)
{
    return runCli(QStringList{"generate"} + options);
}

} // namespace

// Qt Test runs the private slots as tests; one whose name ends in _data fills the table of its
// namesake instead. The tests share no members, so each stands on its own runs of the program.
class GenerateTest : public QObject {
    Q_OBJECT

private slots:
    void puzzlesAreWhatWasAsked_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("gradesAllowed"); // empty: any
        QTest::addColumn<QString>("symmetry");
        QTest::addColumn<bool>("minimal");
        // Names neither grade nor symmetry, so this row pins the defaults: a half-turn symmetry
        // and minimal puzzles.
        QTest::addRow("default") << QStringList{"--seed", "1"} << QStringList{} << "rotate180"
                                 << true;
        QTest::addRow("subset-1, none") << QStringList{"--seed", "2", "--grade", "subset-1",
                                                       "--symmetry", "none"}
                                        << QStringList{"subset-1"} << "none" << true;
        QTest::addRow("subset-2, mirror") << QStringList{"--seed", "3", "--grade", "subset-2",
                                                         "--symmetry", "mirror"}
                                          << QStringList{"subset-2"} << "mirror" << true;
        QTest::addRow("subset-4, none") << QStringList{"--seed", "9", "--grade", "subset-4",
                                                       "--symmetry", "none"}
                                        << QStringList{"subset-4"} << "none" << true;
        QTest::addRow("triple, diagonal") << QStringList{"--seed", "4", "--grade", "triple",
                                                         "--symmetry", "diagonal"}
                                          << QStringList{"triple"} << "diagonal" << true;
        QTest::addRow("trial, rotate90") << QStringList{"--seed", "5", "--grade", "trial",
                                                        "--symmetry", "rotate90"}
                                         << QStringList{"trial"} << "rotate90" << true;
        // Both ends of the range are allowed, and the list must name each grade between them.
        QTest::addRow("subset-2 to triple") << QStringList{"--seed", "6", "--grade-min", "subset-2",
                                                           "--grade-max", "triple",
                                                           "--symmetry", "none"}
                                            << QStringList{"subset-2", "subset-3", "subset-4",
                                                           "triple"}
                                            << "none" << true;
        // The false only skips the minimality check; a puzzle that happens to be minimal still
        // passes.
        QTest::addRow("not minimal") << QStringList{"--seed", "7", "--no-minimal", "--symmetry",
                                                    "rotate90"}
                                     << QStringList{} << "rotate90" << false;
        // The limit 23 is repeated in the test below; change both together.
        QTest::addRow("few givens") << QStringList{"--seed", "8", "--givens-max", "23",
                                                   "--symmetry", "none"}
                                    << QStringList{} << "none" << true;
    }

    void puzzlesAreWhatWasAsked()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, gradesAllowed);
        QFETCH(QString, symmetry);
        QFETCH(bool, minimal);
        constexpr int count = 4;
        const CliRun run = generate(QStringList{QString::number(count), "--format", "json"} + options);
        QCOMPARE(run.exitCode, 0);
        const QList<QJsonObject> made = run.json();
        // Must come before the loop, which indexes made up to count - 1; a failed QCOMPARE leaves
        // the test here.
        QCOMPARE(made.size(), count);
        QList<QByteArray> puzzles;
        for (int i = 0; i < count; ++i) {
            const QJsonObject &object = made[i];
            const QByteArray puzzle = object["puzzle"].toString().toLatin1();
            // Numbers start at 1 and follow the output order, so made[0] carries 1.
            QCOMPARE(object["number"].toInt(), i + 1);
            QCOMPARE(object["symmetry"].toString(), symmetry);
            // The line above checks only the symmetry the program reports; this one checks the
            // puzzle's own pattern.
            QVERIFY2(keepsSymmetry(puzzle, symmetry), puzzle.constData());
            QCOMPARE(object["givens"].toInt(), givenCount(puzzle));
            if (options.contains("--givens-max"))
                QVERIFY(givenCount(puzzle) <= 23);
            // This is still the grade that generate claims. The comparison with analyse further
            // down confirms it, also for rows that allow any grade.
            if (!gradesAllowed.isEmpty())
                QVERIFY2(gradesAllowed.contains(object["grade"].toString()), puzzle.constData());
            puzzles << puzzle;
        }
        QCOMPARE(verdicts(puzzles), QStringList(count, "unique"));
        QStringList reported;
        for (const QJsonObject &object : made)
            reported << object["grade"].toString();
        QCOMPARE(grades(puzzles), reported);
        if (!minimal)
            return;
        for (const QByteArray &puzzle : puzzles) {
            const QList<QByteArray> fewer = withOneGivenLess(puzzle);
            // With 24 givens there are 24 reduced puzzles, and each must be "multiple". Removing a
            // given keeps the old solution, so a "unique" here would mean that the given was not
            // needed.
            QCOMPARE(verdicts(fewer), QStringList(int(fewer.size()), "multiple"));
        }
    }

    // The same seed and options, the same puzzles, byte for byte, with one thread or several;
    // another seed, other puzzles.
    void aSeedNamesItsPuzzles()
    {
        const QStringList options{"12", "--seed", "42", "--symmetry", "any"};
        const CliRun one = generate(options + QStringList{"-j", "1"});
        const CliRun two = generate(options + QStringList{"-j", "2"});
        // Asking for plain by name must match the runs without --format, which also pins plain as
        // the default.
        const CliRun three = generate(options + QStringList{"-j", "3", "--format", "plain"});
        QCOMPARE(one.exitCode, 0);
        QCOMPARE(one.lines().size(), 12);
        QCOMPARE(two.out, one.out);
        QCOMPARE(three.out, one.out);
        const CliRun other = generate({"12", "--seed", "43", "--symmetry", "any"});
        // Checked first, so that a difference in the next line can't come merely from missing
        // puzzles.
        QCOMPARE(other.lines().size(), 12);
        QVERIFY(other.out != one.out);
        // Puzzle n does not depend on how many come before or after it.
        const CliRun fewer = generate({"5", "--seed", "42", "--symmetry", "any"});
        QCOMPARE(fewer.lines(), one.lines().mid(0, 5));
    }

    // With a single try each, some numbers find no trial puzzle: the run writes the puzzles
    // before the first of them (the same as with many tries), says which one failed and ends
    // with status 1; with -j 2 as with -j 1.
    void aGradeNotFoundEndsTheRunAfterThePuzzlesFound()
    {
        const QStringList options{"10", "--seed", "9", "--grade", "trial", "--symmetry", "none"};
        // The reference run, without --tries. The seed has to suit both sides: all ten puzzles
        // found here, but not all with a single try.
        const CliRun patient = generate(options);
        QCOMPARE(patient.exitCode, 0);
        QCOMPARE(patient.lines().size(), 10);
        for (const char *jobs : {"1", "2"}) {
            const CliRun hasty = generate(options + QStringList{"--tries", "1", "-j", jobs});
            QCOMPARE(hasty.exitCode, 1);
            // Taken from the output rather than fixed. If 3 lines come out, they must be the first
            // 3 of the patient run and the message must name puzzle 4; with none, it must name
            // puzzle 1.
            const int found = int(hasty.lines().size());
            QVERIFY(found < 10);
            // With two threads this also shows that no later puzzle is written past the one that
            // failed.
            QCOMPARE(hasty.lines(), patient.lines().mid(0, found));
            QVERIFY2(hasty.err.contains("generate: puzzle " + QByteArray::number(found + 1) +
                                        ": none of grade trial within --tries 1"),
                     hasty.err.constData());
        }
    }

    void formats()
    {
        const CliRun csv = generate({"2", "--seed", "1", "--format", "csv", "--symmetry", "none"});
        QCOMPARE(csv.exitCode, 0);
        const QList<QByteArray> lines = csv.lines();
        // The header and two puzzles.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QByteArray("number,puzzle,grade,givens,symmetry"));
        const QList<QByteArray> fields = lines[1].split(',');
        QCOMPARE(fields.size(), 5);
        QCOMPARE(fields[0], QByteArray("1"));
        QCOMPARE(fields[3].toInt(), givenCount(fields[1]));
        QCOMPARE(fields[4], QByteArray("none"));
        // A plain line is read by the other commands as its puzzle.
        const CliRun plain = generate({"2", "--seed", "1", "--symmetry", "none"});
        // Built from the csv fields, so both formats must describe the same puzzle; that needs the
        // same seed and symmetry in both runs.
        QCOMPARE(plain.lines()[0], fields[1] + " grade=" + fields[2] + " givens=" + fields[3] +
                                       " symmetry=none");
        QCOMPARE(verdicts(plain.lines()), QStringList({"unique", "unique"}));
        // The summary is looked for on standard error, apart from the puzzles.
        const CliRun summary = generate({"3", "--seed", "1", "--summary"});
        QVERIFY2(summary.err.contains("3 puzzles"), summary.err.constData());
    }

    void refusedOptions_data()
    {
        // Each row holds the whole command line, command included, because the last two give
        // options of generate to count and analyse.
        QTest::addColumn<QStringList>("arguments");
        // "none" is accepted as a symmetry, but not as a grade.
        QTest::addRow("grade none") << QStringList{"generate", "--grade", "none"};
        QTest::addRow("unknown grade") << QStringList{"generate", "--grade", "hard"};
        QTest::addRow("grade and range") << QStringList{"generate", "--grade", "trial",
                                                        "--grade-min", "subset-1"};
        QTest::addRow("range upside down") << QStringList{"generate", "--grade-min", "trial",
                                                          "--grade-max", "subset-2"};
        QTest::addRow("unknown symmetry") << QStringList{"generate", "--symmetry", "flip"};
        QTest::addRow("no givens") << QStringList{"generate", "--givens-max", "0"};
        QTest::addRow("negative seed") << QStringList{"generate", "--seed", "-1"};
        QTest::addRow("no puzzles") << QStringList{"generate", "0"};
        QTest::addRow("two counts") << QStringList{"generate", "2", "3"};
        QTest::addRow("no tries") << QStringList{"generate", "--tries", "0"};
        QTest::addRow("limit") << QStringList{"generate", "--limit", "2"};
        QTest::addRow("seed for count") << QStringList{"count", "--seed", "1"};
        QTest::addRow("grade for analyse") << QStringList{"analyse", "--grade", "trial"};
    }

    void refusedOptions()
    {
        QFETCH(QStringList, arguments);
        const CliRun run = runCli(arguments);
        // Status 2 sets a refused command line apart from status 1, with which a search that found
        // too little ends.
        QCOMPARE(run.exitCode, 2);
        // Refusal comes before anything is written to standard output.
        QVERIFY(run.out.isEmpty());
        QVERIFY(run.err.contains("Try 'sudoku-glomper-cli --help'"));
    }
};

// Makes a main() with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(GenerateTest)
#include "generate_test.moc"
