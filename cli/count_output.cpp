// count: how many solutions each puzzle has, up to the limit, and the verdict.
#include "commands.h"
#include "puzzle_text.h"
#include "record_formats.h"
#include "solve_presses.h"

namespace {

// The results are string literals, so the pointer stays valid wherever it is kept.
const char *verdict(unsigned found)
{
    return found == 0 ? "none" : found == 1 ? "unique" : "multiple";
}

} // namespace

void countCommand(TEngine &engine, const TCliOptions &options, const TPuzzleSource &source,
                  QByteArray &out)
{
    // Taken before the search, which works on the same board and can leave a solution there in
    // place of the puzzle.
    const QString puzzle = boardLine(engine.board);
    const TSolutionTally tally = tallySolutions(engine, options.limit, options.check);
    // Has to follow the tally and come before anything else changes the board, since it reads the
    // solution from there.
    checkFirstSolution(options, source, engine.board, tally.found > 0);
    const unsigned found = tally.found;
    const bool exhausted = tally.exhausted;
    const QString number = QString::number(found);
    engine.verdict = verdict(found);
    if (options.format == TFormat::plain) {
        // "2+": at least two; the search stopped at the limit.
        out.append(puzzle.toLatin1()).append(' ').append(QByteArray::number(found));
        // Two solutions found before the search was exhausted give "2+ multiple"; a single one
        // after a full search gives "1 unique".
        out.append(exhausted ? " " : "+ ").append(verdict(found)).append('\n');
    } else if (options.format == TFormat::csv) {
        // csvSource supplies the columns before the puzzle, so the fields line up with
        // outputHeader.
        out += (csvSource(source) + u',' + puzzle + u',' + number +
                QLatin1StringView(exhausted ? ",yes," : ",no,") +
                QLatin1StringView(verdict(found)) + u'\n')
                   .toUtf8();
    } else {
        QJsonObject object = jsonPuzzle(source, puzzle);
        // QJsonValue has no constructor for unsigned, so the cast picks one that holds the whole
        // range.
        object[QStringLiteral("found")] = qint64(found);
        object[QStringLiteral("exhausted")] = exhausted;
        object[QStringLiteral("verdict")] = verdict(found);
        out += jsonLine(object);
    }
}
