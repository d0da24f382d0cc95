/*
 * Turns the command line into a TCliOptions, or into a message on standard error and no value.
 * parseCommandLine decodes the raw arguments, parseOptions reads the values shared by several
 * commands, and checked then refuses options that do not suit the command, passing generate to
 * withGenerateOptions and the board-drawing commands to withDocumentOptions. The option objects at
 * the top are shared by the parser's set-up and by every later query. Each helper takes the
 * options by value and returns the completed copy, so a refusal leaves nothing half filled for the
 * caller.
 */
#include "options.h"

#include "file_names.h"
#include "version.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <thread>

namespace {

// Printed as the description in the --help text. It is plain text that nothing ties to
// commandNamed or to the defaults read further down, so a new command or a changed default has to
// be written here too.
const QString summary = QStringLiteral(
    "Solves, counts, analyses and generates Sudoku puzzles in batches with the engine of\n"
    "sudoku-glomper.\n"
    "\n"
    "Commands:\n"
    "  solve     the first solutions of every puzzle, in the order of the solve button\n"
    "  count     the number of solutions up to the limit: none, unique or multiple\n"
    "  analyse   the step-by-step analysis of GO: solved or not, strategies used, grade\n"
    "  generate  N new puzzles (default 1), each with one solution, graded by the analysis\n"
    "  explain   the GO analysis of one puzzle as a document, every pause's board drawn\n"
    "  sheet     the puzzles of a collection on PDF pages, with their solutions if asked\n"
    "\n"
    "Input: one puzzle a line (81 cells, '.' or '0' empty, '#' comments), .sdk game files,\n"
    "or standard input ('-' or no file). Exit status: 0 all read, 1 some input refused,\n"
    "2 usage error.");

// Has no default value here because the default depends on the command: parseOptions supplies 2
// for count and 1 for the others when the option is absent.
const QCommandLineOption limitOption(QStringLiteral("limit"),
                                     QStringLiteral("Solutions to look for (solve: 1, count: 2)."),
                                     QStringLiteral("N"));
// The default "plain" is also what explain and sheet read when no format is given, though neither
// accepts it when typed. withDocumentOptions therefore asks isSet before it judges the value.
const QCommandLineOption
    formatOption(QStringLiteral("format"),
                 QStringLiteral("plain, csv (solve, count) or json (one object a line); "
                                "explain: html or pdf."),
                 QStringLiteral("FORMAT"), QStringLiteral("plain"));
const QCommandLineOption
    stepsOption(QStringLiteral("steps"),
                QStringLiteral("analyse: every step's message and what it removes and places."));
// The short name stands first and the long one last. Without the option parseOptions takes
// machineCores, so there is no default text to parse.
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
// The default is text like any typed value and goes through positive in parseOptions, whatever the
// command is.
const QCommandLineOption maxStepsOption(QStringLiteral("max-steps"),
                                        QStringLiteral("analyse, generate: steps a puzzle's "
                                                       "analysis may take (10000)."),
                                        QStringLiteral("N"), QStringLiteral("10000"));

const QCommandLineOption gradeOption(
    QStringLiteral("grade"),
    QStringLiteral("generate: the grade the puzzles must have: subset-1 … subset-4, triple, "
                   "trial, beyond, or any (the default)."),
    QStringLiteral("GRADE"));
// Neither end of the range has a default here, so an absent one reads as empty text, which
// withGenerateOptions replaces with the easiest or hardest grade.
const QCommandLineOption gradeMinOption(QStringLiteral("grade-min"),
                                        QStringLiteral("generate: the easiest grade wanted."),
                                        QStringLiteral("GRADE"));
const QCommandLineOption gradeMaxOption(QStringLiteral("grade-max"),
                                        QStringLiteral("generate: the hardest grade wanted."),
                                        QStringLiteral("GRADE"));
const QCommandLineOption symmetryOption(
    QStringLiteral("symmetry"),
    QStringLiteral("generate: none, rotate180 (the default), rotate90, mirror, diagonal or any."),
    QStringLiteral("SYMMETRY"), QStringLiteral("rotate180"));
const QCommandLineOption givensMaxOption(QStringLiteral("givens-max"),
                                         QStringLiteral("generate: at most K givens."),
                                         QStringLiteral("K"));
const QCommandLineOption seedOption(
    QStringLiteral("seed"),
    QStringLiteral("generate: the same seed and options give the same puzzles, with any -j."),
    QStringLiteral("S"));
const QCommandLineOption triesOption(
    QStringLiteral("tries"),
    QStringLiteral("generate: puzzles made for each one that is written, at most (100000)."),
    QStringLiteral("N"), QStringLiteral("100000"));
const QCommandLineOption noMinimalOption(
    QStringLiteral("no-minimal"),
    QStringLiteral("generate: keep givens that could go without a second solution."));

// The order of the names matters: checked takes the last one for its message, to print "--output"
// and not "--o".
const QCommandLineOption outputOption(
    QStringList{QStringLiteral("o"), QStringLiteral("output")},
    QStringLiteral("explain, sheet: the file to write (else standard output; explain's PDF "
                   "needs a file)."),
    QStringLiteral("FILE"));
// Has no default on purpose of the check in withDocumentOptions, which refuses a sheet without it.
const QCommandLineOption perPageOption(QStringLiteral("per-page"),
                                       QStringLiteral("sheet: puzzles a page, 1, 2, 4 or 6."),
                                       QStringLiteral("N"));
const QCommandLineOption pageSizeOption(QStringLiteral("page-size"),
                                        QStringLiteral("sheet: a4 (the default) or letter."),
                                        QStringLiteral("SIZE"), QStringLiteral("a4"));
const QCommandLineOption solutionsOption(
    QStringLiteral("solutions"),
    QStringLiteral("sheet: pages of the solutions at the end, the first one the solver finds."));

// An option must be registered here before isSet or value is asked about it; otherwise Qt warns
// and answers as if it were absent. A new option is thus declared above, added to this list and
// then given its rule in checked or one of its helpers.
void setUpParser(QCommandLineParser &parser)
{
    parser.setApplicationDescription(summary);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions(
        {limitOption, formatOption, stepsOption, maxStepsOption, jobsOption, summaryOption,
         checkOption, withPuzzleOption, gradeOption, gradeMinOption, gradeMaxOption,
         symmetryOption, givensMaxOption, seedOption, triesOption, noMinimalOption,
         outputOption, perPageOption, pageSizeOption, solutionsOption});
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("solve, count, analyse, generate, explain or "
                                                "sheet"));
    parser.addPositionalArgument(QStringLiteral("files"),
                                 QStringLiteral("Puzzle files; '-' is standard input."),
                                 QStringLiteral("[FILE...]"));
}

// Prints the message with a hint to --help and returns nullopt, which converts to an empty
// optional of any type. That lets every parsing step refuse with a single "return
// usageError(...)", and main then exits with exitUsage.
std::nullopt_t usageError(const QString &text)
{
    std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n",
                 qPrintable(QCoreApplication::applicationName()), qPrintable(text),
                 qPrintable(QCoreApplication::applicationName()));
    return std::nullopt;
}

// Names match exactly, in lower case and without abbreviations. Anything else gives no value, and
// parseOptions writes the message.
std::optional<TCommand> commandNamed(const QString &name)
{
    if (name == u"solve")
        return TCommand::solve;
    if (name == u"count")
        return TCommand::count;
    if (name == u"analyse")
        return TCommand::analyse;
    if (name == u"generate")
        return TCommand::generate;
    if (name == u"explain")
        return TCommand::explain;
    if (name == u"sheet")
        return TCommand::sheet;
    return std::nullopt;
}

// Knows the formats of the commands that write text. "html" and "pdf" give no value here, as
// withDocumentOptions handles them by itself.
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
    // The number is read in 64 bits and compared with max before it is narrowed. 4294967297, for
    // example, is refused, where a cast to a 32-bit unsigned first would have made it 1. Text that
    // is no number, or is too large even for 64 bits, leaves ok false.
    bool ok = false;
    const qulonglong n = text.toULongLong(&ok);
    if (!ok || n < 1 || n > max)
        return std::nullopt;
    return unsigned(n);
}

// hardware_concurrency may return 0 when the number of cores is unknown; the maximum with 1 keeps
// at least one job.
unsigned machineCores()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

// One list for both uses in checked, so that the board-drawing commands and the others refuse the
// same options. Each entry has a single name, which is why the messages can take the first.
const QList<QCommandLineOption> &generateOnlyOptions()
{
    static const QList<QCommandLineOption> options = {
        gradeOption, gradeMinOption, gradeMaxOption, symmetryOption,
        givensMaxOption, seedOption, triesOption, noMinimalOption};
    return options;
}

// A grade a puzzle can be made to: any but "none", which is a full board.
std::optional<TGrade> puzzleGrade(const QString &name)
{
    // An unknown name gives an empty optional, which does not compare equal to TGrade::none and is
    // returned as it is. So both "none" and a misspelt grade end up without a value, and callers
    // need one test.
    const auto grade = gradeNamed(name.toStdString());
    return grade == TGrade::none ? std::nullopt : grade;
}

// Unlike positive this accepts 0 and the full 64-bit range, since every such number is a usable
// seed. Negative or overlong text is refused.
std::optional<std::uint64_t> seedNamed(const QString &text)
{
    bool ok = false;
    const qulonglong seed = text.toULongLong(&ok);
    return ok ? std::optional<std::uint64_t>(seed) : std::nullopt;
}

// generate's count, seed, tries and the request its puzzles answer.
std::optional<TCliOptions> withGenerateOptions(const QCommandLineParser &parser, TCliOptions o)
{
    // A reference into the local copy o, so what is set through g is returned with o at the end.
    TGenerateOptions &g = o.generate;
    // For generate the words after the command are no files: the one allowed is the number of
    // puzzles. "generate 20" arrives with inputs holding "20".
    if (o.inputs.size() > 1)
        return usageError(QStringLiteral("generate takes one number: how many puzzles"));
    constexpr unsigned manyPuzzles = 1u << 30;
    if (!o.inputs.isEmpty()) {
        // takeFirst also empties inputs, so the count is not left behind looking like a file name.
        // Without a number g.count keeps its initial value.
        const auto count = positive(o.inputs.takeFirst(), manyPuzzles);
        if (!count)
            return usageError(QStringLiteral("generate takes a whole number of puzzles from 1"));
        g.count = *count;
    }
    const bool range = parser.isSet(gradeMinOption) || parser.isSet(gradeMaxOption);
    if (parser.isSet(gradeOption) && range)
        return usageError(QStringLiteral("--grade or --grade-min and --grade-max, not both"));
    const QString grade = parser.value(gradeOption);
    // "any" is let through before puzzleGrade, which does not know it as a grade, and leaves the
    // request's bounds untouched.
    if (parser.isSet(gradeOption) && grade != u"any") {
        const auto named = puzzleGrade(grade);
        if (!named)
            return usageError(QStringLiteral("unknown grade (subset-1 … subset-4, triple, "
                                             "trial, beyond or any)"));
        // One grade is a range whose two ends are equal.
        g.request.easiest = g.request.hardest = *named;
    }
    // A missing end is filled in: --grade-max triple alone gives subset-1 to triple, and
    // --grade-min trial alone gives trial to beyond. Equal ends are accepted. The comparison
    // relies on TGrade's values rising with difficulty.
    if (parser.isSet(gradeMinOption) || parser.isSet(gradeMaxOption)) {
        const auto easiest = puzzleGrade(parser.value(gradeMinOption).isEmpty()
                                             ? QStringLiteral("subset-1")
                                             : parser.value(gradeMinOption));
        const auto hardest = puzzleGrade(parser.value(gradeMaxOption).isEmpty()
                                             ? QStringLiteral("beyond")
                                             : parser.value(gradeMaxOption));
        if (!easiest || !hardest || *easiest > *hardest)
            return usageError(QStringLiteral("--grade-min and --grade-max take grades from "
                                             "subset-1 to beyond, the easier first"));
        g.request.easiest = *easiest;
        g.request.hardest = *hardest;
    }
    // Never empty when the option is absent, because the parser then returns its default,
    // rotate180. The request takes a list, so a single symmetry becomes a list of one.
    const QString symmetry = parser.value(symmetryOption);
    if (symmetry == u"any") {
        g.request.symmetries.assign(allSymmetries.begin(), allSymmetries.end());
    } else if (const auto named = symmetryNamed(symmetry.toStdString())) {
        g.request.symmetries = {*named};
    } else {
        return usageError(QStringLiteral("unknown symmetry (none, rotate180, rotate90, mirror, "
                                         "diagonal or any)"));
    }
    if (parser.isSet(givensMaxOption)) {
        const auto givens = positive(parser.value(givensMaxOption), 81);
        if (!givens)
            return usageError(QStringLiteral("--givens-max takes a whole number from 1 to 81"));
        g.request.givensMax = *givens;
    }
    // Without --seed a fresh one is drawn here and kept in the options, so the run has a definite
    // seed either way. A typed seed that cannot be read is refused and not replaced by a fresh
    // one.
    const auto seed = parser.isSet(seedOption) ? seedNamed(parser.value(seedOption))
                                               : std::optional<std::uint64_t>(TRandomStream::freshSeed());
    if (!seed)
        return usageError(QStringLiteral("--seed takes a whole number from 0 to 18446744073709551615"));
    g.seed = *seed;
    const auto tries = positive(parser.value(triesOption), manyPuzzles);
    if (!tries)
        return usageError(QStringLiteral("--tries takes a whole number from 1"));
    g.tries = *tries;
    g.request.minimal = !parser.isSet(noMinimalOption);
    // parseOptions has already read and checked maxSteps before it calls checked; this copy
    // depends on that order.
    g.request.maxSteps = o.maxSteps;
    return o;
}

// explain's and sheet's options: the format, the file, the pages.
std::optional<TCliOptions> withDocumentOptions(const QCommandLineParser &parser, TCliOptions o)
{
    const bool explain = o.command == TCommand::explain;
    TDocumentOptions &d = o.document;
    // The parser is asked, not o, because by now o holds defaults for these values: a limit of 1
    // may have been typed or filled in. --max-steps is missing from the list because explain
    // accepts it; sheet refuses it below.
    if (parser.isSet(limitOption) || parser.isSet(checkOption) || parser.isSet(withPuzzleOption) ||
        parser.isSet(stepsOption) || parser.isSet(jobsOption) || parser.isSet(summaryOption))
        return usageError(QStringLiteral("--limit, --check, --with-puzzle, --steps, --jobs and "
                                         "--summary are not for explain and sheet"));
    if (explain && (parser.isSet(perPageOption) || parser.isSet(pageSizeOption) ||
                    parser.isSet(solutionsOption)))
        return usageError(QStringLiteral("--per-page, --page-size and --solutions are for sheet"));
    if (!explain && parser.isSet(maxStepsOption))
        return usageError(QStringLiteral("--max-steps is not for sheet"));
    // Exactly one input is required, so standard input has to be named as '-' here and is not
    // assumed when no file is given.
    if (o.inputs.size() != 1)
        return usageError(explain ? QStringLiteral("explain takes one puzzle or file")
                                  : QStringLiteral("sheet takes one file ('-' for standard "
                                                   "input)"));
    const QString format = parser.value(formatOption);
    if (explain && parser.isSet(formatOption) && format != u"html" && format != u"pdf")
        return usageError(QStringLiteral("unknown format for explain (html or pdf)"));
    if (!explain && parser.isSet(formatOption) && format != u"pdf")
        return usageError(QStringLiteral("sheet writes pdf"));
    // With no --format the value is "plain", which makes explain write html and sheet pdf. With
    // --format pdf explain writes pdf too; other typed values were refused above.
    d.format = explain && format != u"pdf" ? TDocumentFormat::html : TDocumentFormat::pdf;
    d.output = parser.value(outputOption);
    // An empty output name stands for standard output further on, so an explicitly given empty
    // name is refused here and not mistaken for an absent option.
    if (parser.isSet(outputOption) && d.output.isEmpty())
        return usageError(QStringLiteral("-o takes a file name"));
    if (explain && d.format == TDocumentFormat::pdf && d.output.isEmpty())
        return usageError(QStringLiteral("explain --format pdf needs a file: -o FILE"));
    if (!explain) {
        if (!parser.isSet(perPageOption))
            return usageError(QStringLiteral("sheet needs --per-page (1, 2, 4 or 6)"));
        const QString perPage = parser.value(perPageOption);
        // Comparing the text limits the choice to the four layouts and means toUInt below cannot
        // fail. A spelling such as "04" is refused.
        if (perPage != u"1" && perPage != u"2" && perPage != u"4" && perPage != u"6")
            return usageError(QStringLiteral("--per-page takes 1, 2, 4 or 6"));
        d.perPage = perPage.toUInt();
        const QString size = parser.value(pageSizeOption);
        if (size != u"a4" && size != u"letter")
            return usageError(QStringLiteral("unknown page size (a4 or letter)"));
        d.pageSize = size == u"a4" ? TPageSize::a4 : TPageSize::letter;
        d.solutions = parser.isSet(solutionsOption);
    }
    return o;
}

// The options that belong to one command only, and the values that must make sense.
std::optional<TCliOptions> checked(const QCommandLineParser &parser, TCliOptions o)
{
    // The board-drawing commands leave here, before the rules for text output. Their o.format is a
    // mere filler, and their real format is settled in withDocumentOptions.
    if (drawsBoards(o.command)) {
        for (const QCommandLineOption &option : generateOnlyOptions())
            if (parser.isSet(option))
                return usageError(
                    QStringLiteral("--%1 is for generate").arg(option.names().front()));
        return withDocumentOptions(parser, o);
    }
    // The last name is the long one: "output" for the option that also has "o", and the sole name
    // for the rest.
    for (const QCommandLineOption &option : {outputOption, perPageOption, pageSizeOption,
                                             solutionsOption})
        if (parser.isSet(option))
            return usageError(
                QStringLiteral("--%1 is for explain and sheet").arg(option.names().back()));
    const bool generate = o.command == TCommand::generate;
    for (const QCommandLineOption &option : generateOnlyOptions())
        if (!generate && parser.isSet(option))
            return usageError(QStringLiteral("--%1 is for generate").arg(option.names().front()));
    if (generate && (parser.isSet(limitOption) || parser.isSet(checkOption) ||
                     parser.isSet(withPuzzleOption) || parser.isSet(stepsOption)))
        return usageError(QStringLiteral("--limit, --check, --with-puzzle and --steps are not "
                                         "for generate"));
    // Has to come before the --max-steps rule below, which would refuse that option for everything
    // but analyse, while generate accepts it.
    if (generate)
        return withGenerateOptions(parser, o);
    const bool analyse = o.command == TCommand::analyse;
    if (analyse && (parser.isSet(limitOption) || parser.isSet(checkOption)))
        return usageError(QStringLiteral("--limit and --check are for solve and count"));
    // Of the commands, solve, count and analyse are left at this point, so this concerns count and
    // analyse.
    if (o.command != TCommand::solve && o.withPuzzle)
        return usageError(QStringLiteral("--with-puzzle is for solve: the others name it always"));
    if (!analyse && (parser.isSet(stepsOption) || parser.isSet(maxStepsOption)))
        return usageError(QStringLiteral("--steps and --max-steps are for analyse (and "
                                         "--max-steps for generate)"));
    if (analyse && o.format == TFormat::csv)
        return usageError(QStringLiteral("analyse writes plain or json"));
    // With a limit of 1 the search would stop at the first solution, and a puzzle with one
    // solution would look the same as one with several. The default of 2 passes; --limit 1 does
    // not.
    if (o.command == TCommand::count && o.limit < 2)
        return usageError(QStringLiteral("count needs a limit of 2 or more to tell a unique "
                                         "puzzle from one with several solutions"));
    return o;
}

// Handles what does not depend on the command's own rules, in a fixed order: help and version, the
// command, the shared values, then checked for the combinations.
std::optional<TCliOptions> parseOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    setUpParser(parser);
    // parse reports failure where QCommandLineParser's process would end the program itself, so
    // syntax errors get the same message form and exit status as the other usage errors. In
    // return, help and version have to be acted on here.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    // showHelp and showVersion end the program and do not return. They come before the test for a
    // command, so "--help" alone works.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(exitDone);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usageError(QStringLiteral("no command given (solve, count, analyse, generate, "
                                         "explain or sheet)"));
    TCliOptions o;
    // takeFirst removes the command, and what remains in positional are the inputs: "solve a.txt
    // -" leaves "a.txt" and "-".
    const auto command = commandNamed(positional.takeFirst());
    if (!command)
        return usageError(QStringLiteral("unknown command (solve, count, analyse, generate, "
                                         "explain or sheet)"));
    o.command = *command;
    o.inputs = positional;
    // For explain and sheet the format text is not looked up, as "html" or "pdf" would be refused
    // here before withDocumentOptions could see it.
    const auto format = drawsBoards(o.command) ? std::optional<TFormat>(TFormat::plain)
                                               : formatNamed(parser.value(formatOption));
    if (!format)
        return usageError(QStringLiteral("unknown format (plain, csv or json)"));
    o.format = *format;
    o.steps = parser.isSet(stepsOption);
    constexpr unsigned manySolutions = 1u << 30;
    // The command must be known by now, as it picks the default. The default then takes the same
    // path through positive as a typed number.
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
    // Bounds a typed number of jobs, so that a slip in the digits cannot ask for an enormous
    // number of threads.
    constexpr unsigned manyJobs = 1024;
    const auto jobs = parser.isSet(jobsOption) ? positive(parser.value(jobsOption), manyJobs)
                                               : std::optional<unsigned>(machineCores());
    if (!jobs)
        return usageError(QStringLiteral("--jobs takes a whole number from 1 to 1024"));
    o.jobs = *jobs;
    return checked(parser, o);
}

} // namespace

// The application's name must be set before parsing, since usageError prints it and the version
// output uses it as well.
std::optional<TCliOptions> parseCommandLine(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("sudoku-glomper-cli"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(programVersion));
    // From the bytes given, so that a file whose name is no UTF-8 is still found.
    QStringList arguments;
    // The program's own name in argv[0] is included because QCommandLineParser expects it first
    // and skips it; without it the command would be lost.
    for (int i = 0; i < argc; ++i)
        arguments << decodedFileName(argv[i]);
    return parseOptions(arguments);
}
