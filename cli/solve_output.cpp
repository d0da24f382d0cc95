// solve: the first solutions of each puzzle, in the order of the solve button.
#include "commands.h"
#include "puzzle_text.h"
#include "record_formats.h"
#include "solve_presses.h"

#include <QJsonArray>

namespace {

// Plain output goes out in pieces of about this size, however many solutions are asked for.
constexpr qsizetype plainPiece = 64 * 1024;

void solvePlain(TEngine &engine, const TCliOptions &options, QByteArray &out)
{
    unsigned found = 0;
    const bool exhausted = pressSolve(engine, options.limit, false, [&] {
        ++found;
        out += boardLine(engine.board).toLatin1() + '\n';
        if (out.size() >= plainPiece)
            engine.writeEarly(out);
    });
    out += "found " + QByteArray::number(found) + (exhausted ? ", no solution\n" : "\n");
}

} // namespace

void solveCommand(TEngine &engine, const TCliOptions &options, const TPuzzleSource &source,
                  QByteArray &out)
{
    if (options.format == TFormat::plain)
        return solvePlain(engine, options, out);
    const QString puzzle = boardLine(engine.board);
    QStringList solutions;
    const bool exhausted =
        pressSolve(engine, options.limit, false, [&] { solutions << boardLine(engine.board); });
    if (options.format == TFormat::csv) {
        out += (csvSource(source) + u',' + puzzle + u',' + QString::number(solutions.size()) +
                QLatin1StringView(exhausted ? ",yes," : ",no,") + solutions.join(u' ') + u'\n')
                   .toUtf8();
        return;
    }
    QJsonObject object = jsonPuzzle(source, puzzle);
    object[QStringLiteral("solutions")] = QJsonArray::fromStringList(solutions);
    object[QStringLiteral("found")] = qint64(solutions.size());
    object[QStringLiteral("exhausted")] = exhausted;
    out += jsonLine(object);
}
