#include "options.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <thread>

namespace {

const QString summary = QStringLiteral(
    "Solves, counts and analyses Sudoku puzzles in batches with the engine of sudoku-glomper.\n"
    "\n"
    "Commands:\n"
    "  solve    the first solutions of every puzzle, in the order of the solve button\n"
    "  count    the number of solutions up to the limit: none, unique or multiple\n"
    "  analyse  the step-by-step analysis of GO: solved or not, strategies used, grade\n"
    "\n"
    "Input: one puzzle a line (81 cells, '.' or '0' empty, '#' comments), .sdk game files,\n"
    "or standard input ('-' or no file). Exit status: 0 all read, 1 some input refused,\n"
    "2 usage error.");

const QCommandLineOption limitOption(QStringLiteral("limit"),
                                     QStringLiteral("Solutions to look for (solve: 1, count: 2)."),
                                     QStringLiteral("N"));
const QCommandLineOption
    formatOption(QStringLiteral("format"),
                 QStringLiteral("plain, csv (solve, count) or json (one object a line)."),
                 QStringLiteral("FORMAT"), QStringLiteral("plain"));
const QCommandLineOption
    stepsOption(QStringLiteral("steps"),
                QStringLiteral("analyse: every step's message and what it removes and places."));
const QCommandLineOption
    jobsOption(QStringList{QStringLiteral("j"), QStringLiteral("jobs")},
               QStringLiteral("Puzzles run side by side (the machine's cores); the output is the "
                              "same, in input order."),
               QStringLiteral("N"));
const QCommandLineOption
    summaryOption(QStringLiteral("summary"),
                  QStringLiteral("At the end, on standard error: the puzzles answered and refused, "
                                 "the time taken and how many got each verdict or grade."));
const QCommandLineOption
    checkOption(QStringLiteral("check"),
                QStringLiteral("solve, count: compare the first solution with the one the input "
                               "line gives after the puzzle, and report the lines that differ."));
const QCommandLineOption withPuzzleOption(
    QStringLiteral("with-puzzle"),
    QStringLiteral("solve: begin each plain line with its puzzle, as count and analyse do "
                   "(csv and json name it always)."));
const QCommandLineOption maxStepsOption(QStringLiteral("max-steps"),
                                        QStringLiteral("analyse: steps a puzzle may take (10000)."),
                                        QStringLiteral("N"), QStringLiteral("10000"));

void setUpParser(QCommandLineParser &parser)
{
    parser.setApplicationDescription(summary);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions(
        {limitOption, formatOption, stepsOption, maxStepsOption, jobsOption, summaryOption,
         checkOption, withPuzzleOption});
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("solve, count or analyse"));
    parser.addPositionalArgument(QStringLiteral("files"),
                                 QStringLiteral("Puzzle files; '-' is standard input."),
                                 QStringLiteral("[FILE...]"));
}

std::nullopt_t usageError(const QString &text)
{
    std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n",
                 qPrintable(QCoreApplication::applicationName()), qPrintable(text),
                 qPrintable(QCoreApplication::applicationName()));
    return std::nullopt;
}

std::optional<TCommand> commandNamed(const QString &name)
{
    if (name == u"solve")
        return TCommand::solve;
    if (name == u"count")
        return TCommand::count;
    if (name == u"analyse")
        return TCommand::analyse;
    return std::nullopt;
}

std::optional<TFormat> formatNamed(const QString &name)
{
    if (name == u"plain")
        return TFormat::plain;
    if (name == u"csv")
        return TFormat::csv;
    if (name == u"json")
        return TFormat::json;
    return std::nullopt;
}

// A whole number from 1 up to max.
std::optional<unsigned> positive(const QString &text, unsigned max)
{
    bool ok = false;
    const qulonglong n = text.toULongLong(&ok);
    if (!ok || n < 1 || n > max)
        return std::nullopt;
    return unsigned(n);
}

unsigned machineCores()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

// The options that belong to one command only, and the values that must make sense.
std::optional<TCliOptions> checked(const QCommandLineParser &parser, TCliOptions o)
{
    const bool analyse = o.command == TCommand::analyse;
    if (analyse && (parser.isSet(limitOption) || parser.isSet(checkOption)))
        return usageError(QStringLiteral("--limit and --check are for solve and count"));
    if (o.command != TCommand::solve && o.withPuzzle)
        return usageError(QStringLiteral("--with-puzzle is for solve: the others name it always"));
    if (!analyse && (parser.isSet(stepsOption) || parser.isSet(maxStepsOption)))
        return usageError(QStringLiteral("--steps and --max-steps are for analyse"));
    if (analyse && o.format == TFormat::csv)
        return usageError(QStringLiteral("analyse writes plain or json"));
    if (o.command == TCommand::count && o.limit < 2)
        return usageError(QStringLiteral("count needs a limit of 2 or more to tell a unique "
                                         "puzzle from one with several solutions"));
    return o;
}

} // namespace

std::optional<TCliOptions> parseOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    setUpParser(parser);
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(exitDone);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usageError(QStringLiteral("no command given (solve, count or analyse)"));
    TCliOptions o;
    const auto command = commandNamed(positional.takeFirst());
    if (!command)
        return usageError(QStringLiteral("unknown command (solve, count or analyse)"));
    o.command = *command;
    o.inputs = positional;
    const auto format = formatNamed(parser.value(formatOption));
    if (!format)
        return usageError(QStringLiteral("unknown format (plain, csv or json)"));
    o.format = *format;
    o.steps = parser.isSet(stepsOption);
    constexpr unsigned manySolutions = 1u << 30;
    const QString limitText = parser.isSet(limitOption)      ? parser.value(limitOption)
                              : o.command == TCommand::count ? QStringLiteral("2")
                                                             : QStringLiteral("1");
    const auto limit = positive(limitText, manySolutions);
    const auto maxSteps = positive(parser.value(maxStepsOption), manySolutions);
    if (!limit || !maxSteps)
        return usageError(QStringLiteral("--limit and --max-steps take a whole number from 1"));
    o.limit = *limit;
    o.maxSteps = *maxSteps;
    o.summary = parser.isSet(summaryOption);
    o.check = parser.isSet(checkOption);
    o.withPuzzle = parser.isSet(withPuzzleOption);
    constexpr unsigned manyJobs = 1024;
    const auto jobs = parser.isSet(jobsOption) ? positive(parser.value(jobsOption), manyJobs)
                                               : std::optional<unsigned>(machineCores());
    if (!jobs)
        return usageError(QStringLiteral("--jobs takes a whole number from 1 to 1024"));
    o.jobs = *jobs;
    return checked(parser, o);
}
