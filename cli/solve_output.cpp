// solve: the first solutions of each puzzle, in the order of the solve button.
#include "commands.h"
#include "output.h"
#include "puzzle_text.h"
#include "record_formats.h"
#include "solve_presses.h"

#include <QJsonArray>

namespace {

// Plain output goes out in pieces of about this size, however many solutions are asked for.
constexpr qsizetype plainPiece = 64 * 1024;

void solvePlain(const TCliOptions &options, QByteArray &out)
{
    unsigned found = 0;
    const bool exhausted = pressSolve(options.limit, [&] {
        ++found;
        out += boardLine().toLatin1() + '\n';
        if (out.size() >= plainPiece) {
            writeOut(out);
            out.clear();
        }
    });
    out += "found " + QByteArray::number(found) + (exhausted ? ", no solution\n" : "\n");
}

} // namespace

void solveCommand(const TCliOptions &options, const TPuzzleSource &source, QByteArray &out)
{
    if (options.format == TFormat::plain)
        return solvePlain(options, out);
    const QString puzzle = boardLine();
    QStringList solutions;
    const bool exhausted = pressSolve(options.limit, [&] { solutions << boardLine(); });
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
