#include "spooled_solutions.h"

#include "diagnostics.h"
#include "output.h"

#include <QDir>

namespace {

constexpr qsizetype solutionLength = 81;
// Held in memory up to this, and written out in pieces of this size.
constexpr qsizetype piece = 1024 * 1024;
// Read back in pieces of whole solutions.
constexpr qsizetype readPiece = piece / solutionLength * solutionLength;

} // namespace

void TSpooledSolutions::add(const QByteArray &solution)
{
    held += solution;
    ++found;
    if (held.size() >= piece)
        spill();
}

// Where no temporary file can be had or written, the solutions stay in memory: an answer
// that takes memory is better than none.
void TSpooledSolutions::spill()
{
    if (spillFailed)
        return;
    if (!file) {
        file = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                QStringLiteral("/sudoku-glomper-cli-XXXXXX"));
        if (!file->open()) {
            spillFailed = true;
            return;
        }
    }
    if (file->write(held) != held.size() || !file->flush()) {
        spillFailed = true; // a piece written in part is never read back
        return;
    }
    spilled += held.size();
    held.clear();
}

void TSpooledSolutions::writeTo(QByteArray &out, char separator, char quote,
                                const std::function<void(QByteArray &out)> &writeEarly)
{
    qsizetype written = 0;
    const auto writeSolutions = [&](QByteArrayView solutions) {
        for (qsizetype at = 0; at + solutionLength <= solutions.size(); at += solutionLength) {
            if (written++ > 0)
                out += separator;
            if (quote != 0)
                out += quote;
            out += solutions.sliced(at, solutionLength);
            if (quote != 0)
                out += quote;
            if (out.size() >= piece)
                writeEarly(out);
        }
    };
    if (spilled > 0) {
        if (!file->seek(0)) {
            reportProblem(QStringLiteral("temporary file: %1").arg(file->errorString()));
            throw TOutputClosed{true};
        }
        for (qint64 left = spilled; left > 0;) {
            const QByteArray solutions = file->read(std::min<qint64>(left, readPiece));
            if (solutions.isEmpty() || solutions.size() % solutionLength != 0) {
                reportProblem(QStringLiteral("temporary file: %1").arg(file->errorString()));
                throw TOutputClosed{true};
            }
            writeSolutions(solutions);
            left -= solutions.size();
        }
    }
    writeSolutions(held);
}
