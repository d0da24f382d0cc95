// analyse as a user runs it: the steps and what they take off the board, how an analysis
// ends, the step limit and the grade.
#include "cli_support.h"

#include <QFile>
#include <QJsonArray>
#include <QTest>

namespace {

QList<QByteArray> firstLines(const char *name, int count)
{
    QFile file(puzzleFile(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", name);
    return file.readAll().split('\n').mid(0, count);
}

// The puzzle with the digit of every empty field that has a single option filled in.
QByteArray withSingleOptions(const QByteArray &puzzle)
{
    QByteArray filled = puzzle;
    for (int field = 0; field < 81; ++field) {
        if (puzzle[field] != '.')
            continue;
        QByteArray options = "123456789";
        for (int other = 0; other < 81; ++other) {
            const bool sameRow = other / 9 == field / 9, sameColumn = other % 9 == field % 9;
            const bool sameGroup = other / 27 == field / 27 && other % 9 / 3 == field % 9 / 3;
            if (sameRow || sameColumn || sameGroup)
                options.replace(puzzle[other], "");
        }
        if (options.size() == 1)
            filled[field] = options[0];
    }
    return filled;
}

QJsonObject analyse(const QByteArray &puzzle, const QStringList &options = {})
{
    const CliRun run =
        runCli(QStringList{"analyse", "--format", "json", "--steps"} + options, puzzle + '\n');
    if (run.exitCode != 0 || run.json().size() != 1)
        qWarning("analyse failed: %s", run.err.constData());
    return run.json().value(0);
}

QStringList messagesOf(const QJsonObject &analysis)
{
    QStringList messages;
    for (const QJsonValue &step : analysis["steps"].toArray())
        messages << step["message"].toString();
    return messages;
}

} // namespace

class AnalyseTest : public QObject {
    Q_OBJECT

private slots:
    // A solved analysis placed the solution: every field's digit comes from the puzzle, from
    // its single option at the start, or from the one step that left it a single option; and
    // no step removed a field's digit.
    void solvedAnalysesPlaceTheSolution_data()
    {
        QTest::addColumn<QByteArray>("puzzle");
        QTest::addColumn<QByteArray>("solution");
        for (const char *set : {"sudoku_exchange_easy_500", "sudoku_exchange_diabolical_500"}) {
            const QString name = QString(set) + ".txt", solutions = QString(set) + ".solutions.txt";
            const QList<QByteArray> puzzles = firstLines(qPrintable(name), 6);
            const QList<QByteArray> solved = firstLines(qPrintable(solutions), 6);
            for (int i = 0; i < puzzles.size(); ++i)
                QTest::addRow("%s %d", set, i) << puzzles[i] << solved[i];
        }
    }

    void solvedAnalysesPlaceTheSolution()
    {
        QFETCH(QByteArray, puzzle);
        QFETCH(QByteArray, solution);
        const QJsonObject analysis = analyse(puzzle);
        QCOMPARE(analysis["end"].toString(), QString("solved"));
        QVERIFY(analysis["solved"].toBool());
        QCOMPARE(analysis["final_message"].toString(), QString("game solved"));
        QByteArray placed = withSingleOptions(puzzle);
        int stepCount = 0;
        for (const QJsonValue &step : analysis["steps"].toArray()) {
            ++stepCount;
            for (const QJsonValue &p : step["places"].toArray()) {
                const int field = p["field"].toInt();
                QCOMPARE(placed[field - 1], '.');
                placed[field - 1] = char('0' + p["digit"].toInt());
            }
            for (const QJsonValue &r : step["removes"].toArray())
                QVERIFY(solution[r["field"].toInt() - 1] != char('0' + r["digit"].toInt()));
        }
        QCOMPARE(placed, solution);
        QCOMPARE(analysis["step_count"].toInt(), stepCount);
        int counted = 0;
        for (const QJsonValue &n : analysis["strategies"].toObject())
            counted += n.toInt();
        QCOMPARE(counted, stepCount);
    }

    // The window shows the report of an area with insufficient options after every GO for
    // ever; here it is one step, and the puzzle is not solved.
    void insufficientOptionsAreReportedOnce()
    {
        const QJsonObject analysis = analyse("5.......5" + QByteArray(72, '.'));
        const QStringList expected{"row 1:  Check Fields[1] (single option in field)",
                                   "insufficient options  row 1:"};
        QCOMPARE(messagesOf(analysis), expected);
        QCOMPARE(analysis["end"].toString(), QString("insufficient"));
        QVERIFY(!analysis["solved"].toBool());
        QCOMPARE(analysis["final_message"].toString(), expected.back());
        QCOMPARE(analysis["strategies"]["naked-1"].toInt(), 1);
    }

    void theStepLimitEndsEveryPuzzle()
    {
        const QList<QByteArray> puzzles = firstLines("sudoku_exchange_hard_500.txt", 3);
        const CliRun run =
            runCli({"analyse", "--max-steps", "5", "--format", "json"}, puzzles.join('\n'));
        const QList<QJsonObject> analyses = run.json();
        QCOMPARE(analyses.size(), 3);
        for (const QJsonObject &analysis : analyses) {
            QCOMPARE(analysis["step_count"].toInt(), 5);
            QCOMPARE(analysis["end"].toString(), QString("limit"));
            QVERIFY(!analysis["solved"].toBool());
        }
        // The first five steps are those of the whole analysis.
        const QStringList whole = messagesOf(analyse(puzzles[0]));
        QCOMPARE(messagesOf(analyse(puzzles[0], {"--max-steps", "5"})), whole.mid(0, 5));
    }

    // A full board needs no step; on the empty board no strategy finds anything.
    void boardsWithoutSteps_data()
    {
        QTest::addColumn<QByteArray>("puzzle");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("finalMessage");
        QTest::addColumn<QString>("grade");
        QTest::newRow("full") << QByteArray("123456789456789123789123456214365897365897214897214"
                                            "365531642978642978531978531642")
                              << "solved"
                              << "game solved"
                              << "none";
        // Nothing found, and the board not solved: beyond what the analysis can do.
        QTest::newRow("empty") << QByteArray(81, '.') << "stuck" << "" << "beyond";
    }

    void boardsWithoutSteps()
    {
        QFETCH(QByteArray, puzzle);
        QFETCH(QString, end);
        QFETCH(QString, finalMessage);
        QFETCH(QString, grade);
        const QJsonObject analysis = analyse(puzzle);
        QCOMPARE(analysis["step_count"].toInt(), 0);
        QCOMPARE(analysis["grade"].toString(), grade);
        QCOMPARE(analysis["end"].toString(), end);
        QCOMPARE(analysis["final_message"].toString(), finalMessage);
    }

    // The grade is the hardest strategy in the analysis's order that a step used, and beyond
    // them all for a puzzle the analysis does not finish.
    void theGradeIsTheHardestStrategyUsed()
    {
        const CliRun run =
            runCli({"analyse", "--steps", "--format", "json",
                    puzzleFile("sudoku_exchange_hard_500.txt"),
                    puzzleFile("unique_with_solution_tdoku_tests.txt")});
        QCOMPARE(run.exitCode, 0);
        QMap<QString, int> grades;
        for (const QJsonObject &analysis : run.json()) {
            const QString messages = messagesOf(analysis).join(u'\n');
            const QJsonObject n = analysis["strategies"].toObject();
            QString want = "none";
            for (const char *size : {"1", "2", "3", "4"})
                if (n[QString("naked-") + size].toInt() + n[QString("hidden-") + size].toInt())
                    want = QString("subset-") + size;
            if (messages.contains(" triple["))
                want = "triple";
            if (messages.contains(" --> zero option field"))
                want = "trial";
            if (!analysis["solved"].toBool())
                want = "beyond";
            QCOMPARE(analysis["grade"].toString(), want);
            ++grades[want];
        }
        QCOMPARE(grades.keys(),
                 QStringList({"beyond", "subset-1", "subset-2", "subset-3", "trial", "triple"}));
    }

    // Plain output: the step lines keep the messages exactly, tab-separated.
    void plainStepsKeepTheMessages()
    {
        const QByteArray puzzle = firstLines("sudoku_exchange_easy_500.txt", 1)[0];
        const CliRun run = runCli({"analyse", "--steps"}, puzzle + '\n');
        const QList<QByteArray> lines = run.lines();
        QCOMPARE(lines[0], QByteArray("step\t1\trow 1:  Check Fields[1,2,4,5,6,7,8,9] (only field "
                                      "for option)\tr1c3:1249\tr1c3=8"));
        QCOMPARE(lines[lines.size() - 2], QByteArray("end\tgame solved"));
        QVERIFY(lines.back().startsWith(puzzle + " solved grade=subset-1 steps="));
    }
};

QTEST_GUILESS_MAIN(AnalyseTest)
#include "analyse_test.moc"
