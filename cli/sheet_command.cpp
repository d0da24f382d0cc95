// sheet: the boards laid out 1, 2, 4 or 6 a page (one column for 1 and 2, two columns for 4
// and 6), each under its number; with --solutions the first solution the solve button finds
// for each, the givens dark red and the solver's digits pink as in the window.
#include "sheet_command.h"

#include "board_pictures.h"
#include "commands.h"
#include "diagnostics.h"
#include "input.h"
#include "puzzle_text.h"
#include "solve_presses.h"

#include <QPainter>
#include <QPdfWriter>

#include <vector>

namespace {

// A puzzle of the sheet: its givens and, when asked, its first solution.
struct TSheetPuzzle {
    TBoard givens{};
    // Stays false when solutions were not asked for or none was found; `solution` is then still
    // the zeroed board and is not drawn.
    bool solved = false;
    TBoard solution{};
};

struct TGrid {
    int columns, rows;
};

TGrid gridFor(unsigned perPage)
{
    switch (perPage) {
    case 2:
        return {1, 2};
    case 4:
        return {2, 2};
    case 6:
        return {2, 3};
    default:
        return {1, 1};
    }
}

// Draws every puzzle page and then, if asked, the solution pages in the same grid. False when the
// painter cannot start on the device or does not end properly.
bool writeSheets(QIODevice &device, const std::vector<TSheetPuzzle> &puzzles,
                 const TDocumentOptions &d)
{
    QPdfWriter writer(&device);
    setUpPdf(writer, d.pageSize == TPageSize::letter ? QPageSize::Letter : QPageSize::A4,
             QStringLiteral("Sudoku puzzles"));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const QRectF page(0, 0, writer.width(), writer.height());
    const TGrid grid = gridFor(d.perPage);
    const qreal cellWidth = page.width() / grid.columns, cellHeight = page.height() / grid.rows;
    // The strip for the number above each board, as a share of the cell's height: with 4 a page a
    // cell is half the page high and the strip takes 9% of that half.
    const qreal label = cellHeight * (grid.rows == 1 ? 0.05 : 0.09);
    // Boards are square, so the smaller of the cell's width and the height left under the strip
    // sets the side; the factor 0.92 keeps neighbouring boards apart.
    const qreal board =
        std::min(cellWidth, cellHeight - label) * (grid.rows * grid.columns == 1 ? 1.0 : 0.92);
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(int(label * 0.55));
    painter.setFont(font);

    // One board and one picture serve the whole document: each puzzle is copied into `shown`, and
    // paintBoard must then run before the picture is painted on the page.
    TBoard shown{};
    TBoardPicture picture(shown, false);
    // Shared by both passes: the writer already starts on a page, so only the very first board
    // takes no new one, and the solutions begin on a fresh page.
    bool first = true;
    const auto placeAll = [&](bool solutions) {
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            const std::size_t slot = i % d.perPage;
            if (slot == 0) {
                if (!first)
                    writer.newPage();
                first = false;
            }
            // Slots fill row by row. With 6 a page, i = 9 gives slot 3, which is column 1 of row 1
            // on the second page.
            const qreal x = qreal(slot % grid.columns) * cellWidth + (cellWidth - board) / 2;
            const qreal y = qreal(slot / grid.columns) * cellHeight;
            const QString number = QString::number(i + 1);
            const TSheetPuzzle &puzzle = puzzles[i];
            // An unsolved puzzle still takes its slot, so each solution sits where its puzzle
            // does, under the same number.
            if (solutions && !puzzle.solved) {
                painter.drawText(QRectF(x, y, board, label), Qt::AlignLeft | Qt::AlignVCenter,
                                 QStringLiteral("Solution %1").arg(number));
                painter.drawText(QRectF(x, y + label, board, label),
                                 Qt::AlignLeft | Qt::AlignVCenter,
                                 QStringLiteral("no solution"));
                continue;
            }
            painter.drawText(QRectF(x, y, board, label), Qt::AlignLeft | Qt::AlignVCenter,
                             (solutions ? QStringLiteral("Solution %1")
                                        : QStringLiteral("Puzzle %1"))
                                 .arg(number));
            shown = solutions ? puzzle.solution : puzzle.givens;
            picture.drawing().paintBoard();
            picture.paint(painter, QRectF(x, y + label, board, board));
        }
    };
    placeAll(false);
    if (d.solutions)
        placeAll(true);
    return painter.end();
}

} // namespace

int runSheet(const TCliOptions &options)
{
    std::vector<TSheetPuzzle> puzzles;
    TEngine engine;
    const bool allRead = readInputs(
        options.inputs,
        [&](const TPuzzleSource &source, const TGameRecord &record) {
            TSheetPuzzle puzzle;
            unpackBoard(record, puzzle.givens);
            // A clashing puzzle is reported and left out, so the printed numbers count the
            // accepted puzzles and not the input lines.
            if (const auto clash = givensClash(puzzle.givens)) {
                reportProblem(QStringLiteral("%1:%2: not a valid puzzle: %3")
                                  .arg(inputName(source.file))
                                  .arg(source.line)
                                  .arg(*clash));
                return;
            }
            if (options.document.solutions) {
                loadPuzzle(engine, record, false);
                // With a limit of 1 the first solution is enough; it is copied out here because
                // the engine is used again for the next puzzle.
                pressSolve(engine, 1, false, [&] {
                    puzzle.solved = true;
                    puzzle.solution = engine.board;
                });
            }
            puzzles.push_back(puzzle);
        },
        [] {});
    if (puzzles.empty()) {
        reportProblem(QStringLiteral("%1: no puzzle in it").arg(inputName(options.inputs.front())));
        return exitRefused;
    }
    const bool written = writeDocument(options.document.output, [&](QIODevice &device) {
        return writeSheets(device, puzzles, options.document);
    });
    // A sheet may be written and the status still be exitRefused, as when one input could not be
    // read.
    return written && allRead && !problemReported() ? exitDone : exitRefused;
}
