// Printing the board and exporting it as a picture.
#include "form/picture_commands.h"

#include "form/board_widget.h"
#include "form/texts.h"
#include "widgets/fonts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>

namespace {

// The kinds of picture a file name can ask for; exportTo turns unknown away before it touches the
// disk.
enum class PictureType { unknown, png, svg, pdf };

// Only the part after the last dot counts, in any case: "game.old.SVG" gives svg. A name without a
// dot has an empty suffix and ends as unknown.
PictureType pictureType(const QString &path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("png"))
        return PictureType::png;
    if (extension == QLatin1String("svg"))
        return PictureType::svg;
    if (extension == QLatin1String("pdf"))
        return PictureType::pdf;
    return PictureType::unknown;
}

bool writeSvg(BoardWidget &boardWidget, QIODevice &file, const QString &title)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    // Size and view box are both the board's rectangle, so the drawing is neither scaled nor
    // shifted.
    svg.setSize(boardWidget.boardRect().size());
    svg.setViewBox(boardWidget.boardRect());
    svg.setTitle(title);
    svg.setResolution(96); // a board pixel is a CSS pixel: 100 % in a browser
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    boardWidget.paintBoardWith(painter);
    // Ending the painter here, not in its destructor, finishes the document while the file is
    // still open and lets the caller learn of a failure before it commits.
    return painter.end();
}

// A page the board's size, at 72 dots per inch: one board pixel to a point.
bool writePdf(BoardWidget &boardWidget, QIODevice &file, const QString &title)
{
    QPdfWriter pdf(&file);
    pdf.setResolution(72);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Sudoku-Glomper"));
    // ExactMatch keeps Qt from swapping the size for a standard paper size that is nearly the
    // same.
    const QPageSize size(QSizeF(boardWidget.boardRect().size()), QPageSize::Point, QString(),
                         QPageSize::ExactMatch);
    // The layout has to stand before the painter begins, since the first page is made with it.
    if (!pdf.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF())))
        return false;
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    boardWidget.paintBoardWith(painter);
    return painter.end();
}

} // namespace

// The four references are kept, not copies, so the objects behind them must outlive this one.
PictureCommands::PictureCommands(WindowFace &windowFace, WindowSession &windowSession,
                                 BoardWidget &shownBoard, AnalyseCommands &analyse)
    : face(windowFace), session(windowSession), boardWidget(shownBoard), analyseCommands(analyse)
{
}

PictureCommands::~PictureCommands() = default; // the dialog is the window's child

// For results and cancellations only. Errors go straight to face.setMessage, so they show even
// while an analysis waits.
void PictureCommands::report(const std::string &text)
{
    if (!analyseCommands.analysisPaused())
        face.setMessage(text);
}

QString PictureCommands::gameName() const
{
    return session.game.name.isEmpty() ? QString::fromUtf8(texts::untitledGame)
                                       : session.game.name;
}

// The dialog is kept, so that the next export starts in the folder of the last one.
QString PictureCommands::askExportPath()
{
    if (!exportDialog) {
        exportDialog = new QFileDialog(&face.window);
        exportDialog->setObjectName(QStringLiteral("exportDialog"));
        exportDialog->setWindowTitle(QString::fromUtf8(texts::exportTitle));
        exportDialog->setNameFilter(QString::fromUtf8(texts::pictureFilter));
        exportDialog->setAcceptMode(QFileDialog::AcceptSave);
        exportDialog->setFileMode(QFileDialog::AnyFile);
        // A name typed without an extension gets this one, "board" becoming "board.png", so
        // pictureType still finds a type.
        exportDialog->setDefaultSuffix(QString::fromUtf8(texts::pictureExtension));
        exportDialog->setOption(QFileDialog::DontUseNativeDialog);
        exportDialog->setOption(QFileDialog::DontConfirmOverwrite);
    }
    exportDialog->selectFile(QString());
    if (exportDialog->exec() != QDialog::Accepted)
        return {};
    // With no file selected, value(0) gives an empty string, which exportTo takes as a cancelled
    // dialog.
    return exportDialog->selectedFiles().value(0);
}

void PictureCommands::exportPicture()
{
    face.takeFocusFromControls();
    exportTo(askExportPath());
}

void PictureCommands::exportTo(const QString &path)
{
    if (path.isEmpty()) {
        report(texts::exportCancelled);
        return;
    }
    const PictureType type = pictureType(path);
    if (type == PictureType::unknown) {
        face.setMessage(texts::unknownPictureType);
        return;
    }
    QSaveFile file(path);
    // Carries success through opening, drawing and committing; one failure on the way leads to the
    // single error message below.
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        switch (type) {
        case PictureType::png:
            written = boardWidget.image().save(&file, "PNG");
            break;
        case PictureType::svg:
            written = writeSvg(boardWidget, file, gameName());
            break;
        case PictureType::pdf:
            written = writePdf(boardWidget, file, gameName());
            break;
        // Already returned above; named here so that the switch covers the whole enum.
        case PictureType::unknown:
            break;
        }
    }
    // The commit can fail too, so its result replaces the drawing's. Until it succeeds, an
    // existing file of that name keeps its content.
    if (written)
        written = file.commit(); // else QSaveFile removes its temporary file
    else
        file.cancelWriting();
    if (!written) {
        face.setMessage(texts::exportError);
        return;
    }
    report(texts::exported + QFileInfo(path).fileName().toStdString());
}

void PictureCommands::print()
{
    face.takeFocusFromControls();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(gameName());
    QPrintDialog dialog(&printer, &face.window);
    dialog.setObjectName(QStringLiteral("printDialog"));
    if (dialog.exec() != QDialog::Accepted) {
        report(texts::printCancelled);
        return;
    }
    printOn(printer);
}

// The heading takes a tenth of the board's height; the board, with a frame as thick as the
// lines between its boxes, fills what is left of the page's width or height.
void PictureCommands::printOn(QPrinter &printer)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        face.setMessage(texts::printError);
        return;
    }
    // The printable area inside the margins, in printer dots.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // Only the width is read, so the board is taken as square. A width of 450 gives a heading of
    // 45 and a framed board of 456, 501 high together.
    const int board = boardWidget.boardRect().width(), heading = board / 10, frame = 3;
    // The smaller ratio makes both directions fit: for 450, a page of 9120 by 5010 dots allows 20
    // across but 10 down, so 10 is used.
    const qreal scale = std::min(page.width() / (board + 2 * frame),
                                 page.height() / (heading + board + 2 * frame));
    // Centres across the page, 2280 dots in that example. It must come before the scaling, which
    // would multiply the offset as well.
    painter.translate((page.width() - scale * (board + 2 * frame)) / 2, 0);
    painter.scale(scale, scale);

    // Multiplying first matters in whole numbers: 45 * 6 / 10 is 27, while 6 / 10 alone would be
    // 0.
    QFont headingFont = arialFont(heading * 6 / 10);
    painter.setFont(headingFont);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, board + 2 * frame, heading), Qt::AlignCenter, gameName());

    // A black square under the board; the board drawn 3 units further in leaves its edge showing
    // as the frame.
    painter.fillRect(QRect(0, heading, board + 2 * frame, board + 2 * frame), Qt::black);
    painter.translate(frame, heading + frame);
    boardWidget.paintBoardWith(painter);
    if (!painter.end()) {
        face.setMessage(texts::printError);
        return;
    }
    report(texts::printed);
}
