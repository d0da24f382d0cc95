// analyse: the GO analysis of each puzzle, its steps with the window's messages, and a
// summary: how it ended, the steps by strategy and the grade.
#include "analysis_record.h"
#include "commands.h"
#include "puzzle_text.h"
#include "record_formats.h"
#include "step_kinds.h"

#include <QJsonArray>

namespace {

// These words appear both in the plain summary and in the JSON, so changing one changes both
// formats.
const char *endName(TAnalysisEnd end)
{
    switch (end) {
    case TAnalysisEnd::solved:
        return "solved";
    case TAnalysisEnd::stuck:
        return "stuck";
    case TAnalysisEnd::insufficient:
        return "insufficient";
    case TAnalysisEnd::stepLimit:
        return "limit";
    }
    return "";
}

// "r3c5" for field 23.
QByteArray fieldName(std::uint8_t field)
{
    // Fields count from 1 along the rows, hence the subtraction first: for 23, 22 / 9 is 2 and 22
    // % 9 is 4, and adding 1 to each gives row 3, column 5.
    return 'r' + QByteArray::number((field - 1) / 9 + 1) + 'c' +
           QByteArray::number((field - 1) % 9 + 1);
}

// "r1c3:147 r2c5:3": the options a step removed, field by field.
QByteArray removedText(const std::vector<TFieldDigit> &removed)
{
    QByteArray text;
    for (std::size_t i = 0; i < removed.size(); ++i) {
        // A field is named only where it differs from the entry before, so digits of one field
        // share a name only when they are adjacent in the list. Fields 3, 3, 3, 14 with digits 1,
        // 4, 7, 3 give the text above. Testing i == 0 first keeps removed[i - 1] within the
        // vector.
        if (i == 0 || removed[i].field != removed[i - 1].field)
            text += (i == 0 ? "" : " ") + fieldName(removed[i].field) + ':';
        text += char('0' + removed[i].digit);
    }
    return text;
}

// Each placed digit carries its own field name, as in "r1c3=4 r2c5=7"; a step that placed nothing
// gives an empty text.
QByteArray placedText(const std::vector<TFieldDigit> &placed)
{
    QByteArray text;
    for (const TFieldDigit &p : placed)
        text += (text.isEmpty() ? "" : " ") + fieldName(p.field) + '=' + char('0' + p.digit);
    return text;
}

// One line per puzzle: the puzzle, how it ended, the grade, the number of steps, then a name=count
// pair for each strategy.
QByteArray plainSummary(const QString &puzzle, const TAnalysisRecord &record,
                        const TStrategyCounts &counts)
{
    QByteArray line = puzzle.toLatin1() + ' ' + endName(record.end) + " grade=" + gradeOf(counts, record.end) +
                      " steps=" + QByteArray::number(record.steps.size());
    // Strategies with a count of 0 are written too, so each summary has the same fields in the
    // same order. The loop stops before stInsufficient, which therefore gets no pair here.
    for (std::size_t s = 0; s < stInsufficient; ++s)
        line += ' ' + QByteArray(strategyNames[s]) + '=' + QByteArray::number(counts[s]);
    return line + '\n';
}

// Tab-separated, so that the messages keep their spaces: "step", number, message, what it
// removed, what it placed; then "end" and the analysis's last message.
QByteArray plainSteps(const TAnalysisRecord &record)
{
    QByteArray text;
    for (std::size_t i = 0; i < record.steps.size(); ++i) {
        const TStep &step = record.steps[i];
        text += "step\t" + QByteArray::number(i + 1) + '\t' +
                QByteArray::fromStdString(step.message) + '\t' + removedText(step.removed) + '\t' +
                placedText(step.placed) + '\n';
    }
    // The end line is written even when there are no steps.
    return text + "end\t" + QByteArray::fromStdString(record.lastMessage) + '\n';
}

// One object per digit, not grouped by field as in the plain text, with the field as its number
// from 1 to 81.
QJsonArray jsonFieldDigits(const std::vector<TFieldDigit> &list)
{
    QJsonArray array;
    for (const TFieldDigit &item : list)
        array.append(QJsonObject{{QStringLiteral("field"), item.field},
                                 {QStringLiteral("digit"), item.digit}});
    return array;
}

QJsonArray jsonSteps(const std::vector<TStep> &steps)
{
    QJsonArray array;
    for (const TStep &step : steps)
        array.append(QJsonObject{{QStringLiteral("message"), QString::fromStdString(step.message)},
                                 {QStringLiteral("removes"), jsonFieldDigits(step.removed)},
                                 {QStringLiteral("places"), jsonFieldDigits(step.placed)}});
    return array;
}

// Extends the object that jsonPuzzle makes for the source and the puzzle; analyseCommand may still
// add the steps to it.
QJsonObject jsonSummary(const TPuzzleSource &source, const QString &puzzle,
                        const TAnalysisRecord &record, const TStrategyCounts &counts)
{
    QJsonObject object = jsonPuzzle(source, puzzle);
    object[QStringLiteral("end")] = endName(record.end);
    object[QStringLiteral("solved")] = record.end == TAnalysisEnd::solved;
    object[QStringLiteral("grade")] = gradeOf(counts, record.end);
    // QJsonValue has no constructor for std::size_t, so the conversion has to name a type it
    // takes.
    object[QStringLiteral("step_count")] = qint64(record.steps.size());
    QJsonObject strategies;
    for (std::size_t s = 0; s < stInsufficient; ++s)
        strategies[strategyNames[s]] = qint64(counts[s]);
    object[QStringLiteral("strategies")] = strategies;
    return object;
}

} // namespace

// Analyses the puzzle on the engine's board and appends the result to out, keeping what is already
// there. The grade also goes into engine.verdict, whichever format is chosen.
void analyseCommand(TEngine &engine, const TCliOptions &options, const TPuzzleSource &source,
                    QByteArray &out)
{
    // Taken before recordAnalysis gets the board, so the output shows the puzzle as it stood at
    // the start.
    const QString puzzle = boardLine(engine.board);
    const TAnalysisRecord record =
        recordAnalysis(engine.analyser(), engine.board, options.maxSteps);
    // Counted once, so that the verdict and the summary rest on the same numbers.
    const TStrategyCounts counts = countStrategies(record.steps);
    engine.verdict = gradeOf(counts, record.end);
    if (options.format == TFormat::json) {
        QJsonObject object = jsonSummary(source, puzzle, record, counts);
        if (options.steps) {
            object[QStringLiteral("steps")] = jsonSteps(record.steps);
            object[QStringLiteral("final_message")] = QString::fromStdString(record.lastMessage);
        }
        out += jsonLine(object);
        return;
    }
    // In plain text the steps come before the summary, which stays the last line for the puzzle;
    // in JSON both share one object.
    if (options.steps)
        out += plainSteps(record);
    out += plainSummary(puzzle, record, counts);
}
