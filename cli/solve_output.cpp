// solve: the first solutions of each puzzle, in the order of the solve button.
#include "commands.h"
#include "puzzle_text.h"
#include "record_formats.h"
#include "solve_presses.h"
#include "spooled_solutions.h"

#include <QJsonArray>

namespace {

// Plain output goes out in pieces of about this size, however many solutions are asked for.
constexpr qsizetype plainPiece = 64 * 1024;

const char *verdict(qsizetype found)
{
    return found > 0 ? "solved" : "no solution";
}

void solvePlain(TEngine &engine, const TCliOptions &options, const TPuzzleSource &source,
                QByteArray &out)
{
    // Taken before the first press, because the presses put their solutions on the same board.
    QByteArray lineStart;
    if (options.withPuzzle) {
        appendBoardLine(lineStart, engine.board);
        lineStart += ' ';
    }
    // Counted apart from `out`, which writeEarly may empty between two solutions.
    unsigned found = 0;
    const bool exhausted = pressSolve(engine, options.limit, false, [&] {
        if (++found == 1)
            checkFirstSolution(options, source, engine.board, true);
        out += lineStart;
        appendBoardLine(out, engine.board);
        out += '\n';
        if (out.size() >= plainPiece)
            engine.writeEarly(out);
    });
    // "no solution" here means that the search ran out, even after some were found: two solutions
    // and then no more end as "found 2, no solution".
    out += lineStart + "found " + QByteArray::number(found) +
           (exhausted ? ", no solution\n" : "\n");
    // The callback never ran, so the check against the line's own solution has to be made here.
    if (found == 0)
        checkFirstSolution(options, source, engine.board, false);
    engine.verdict = verdict(found);
}

} // namespace

void solveCommand(TEngine &engine, const TCliOptions &options, const TPuzzleSource &source,
                  QByteArray &out)
{
    if (options.format == TFormat::plain)
        return solvePlain(engine, options, source, out);
    const QString puzzle = boardLine(engine.board);
    // Both formats give the count and the exhausted flag ahead of the list, so the solutions are
    // kept aside until the search ends.
    TSpooledSolutions solutions;
    const bool exhausted = pressSolve(engine, options.limit, false, [&] {
        if (solutions.count() == 0)
            checkFirstSolution(options, source, engine.board, true);
        QByteArray solution;
        appendBoardLine(solution, engine.board);
        solutions.add(solution);
    });
    const qsizetype found = solutions.count();
    if (found == 0)
        checkFirstSolution(options, source, engine.board, false);
    engine.verdict = verdict(found);
    if (options.format == TFormat::csv) {
        out += (csvSource(source) + u',' + puzzle + u',' + QString::number(found) +
                QLatin1StringView(exhausted ? ",yes," : ",no,"))
                   .toUtf8();
        // The solutions share the last CSV field, separated by spaces and without quotes.
        solutions.writeTo(out, ' ', 0, engine.writeEarly);
        out += '\n';
        return;
    }
    // "solutions" is the last key of the object: its list is written into the line's end.
    QJsonObject object = jsonPuzzle(source, puzzle);
    // QJsonObject keeps its keys sorted, whatever the order of insertion. A new key that sorts
    // after "solutions" would break the splice below.
    object[QStringLiteral("solutions")] = QJsonArray();
    object[QStringLiteral("found")] = qint64(found);
    object[QStringLiteral("exhausted")] = exhausted;
    const QByteArray line = jsonLine(object);
    const QByteArrayView listEnd = "[]}\n";
    Q_ASSERT(line.endsWith(listEnd));
    // The ending is 4 bytes, "[]}" and the line end. Dropping 3 leaves the line open after '[';
    // the last append puts those 3 back behind the list.
    out += QByteArrayView(line).chopped(listEnd.size() - 1); // up to the list's '['
    solutions.writeTo(out, ',', '"', engine.writeEarly);
    out += QByteArrayView(listEnd).sliced(1);
}
