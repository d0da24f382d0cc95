/*
 * Turns a board into SVG text or paints it with a given painter, and holds the helpers for
 * checking a puzzle and writing documents. A TBoardPicture keeps its drawing calls on a canvas
 * without a device, and both outputs replay those calls. For SVG the replay goes through a
 * QPainter on an SvgSurface, whose SvgEngine turns rectangles and texts into markup. writeDocument
 * is independent of the drawing: it opens the target, lets a callback fill it and reports
 * failures.
 */
#include "board_pictures.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPolygonF>
#include <QTextItem>

#include <cstdio>

namespace {

// An integer as it is, a fraction with up to four places.
QByteArray number(qreal value)
{
    // The tolerance absorbs rounding errors from transforms: 12.0000001 is written as 12, while
    // 12.5 becomes 12.5000.
    const qreal rounded = qRound(value);
    return qAbs(value - rounded) < 1e-6 ? QByteArray::number(qint64(rounded))
                                        : QByteArray::number(value, 'f', 4);
}

// Writes what a painter draws as small SVG: the rectangles it fills and the texts it writes,
// which is all the board's drawing calls draw (lines and outlines are filled rectangles, a
// slanted line its points), in order, shapes of the same colour and font in a row sharing one
// group. QSvgGenerator writes the whole style again for every shape, some hundred times the
// size, and takes that much longer for a walkthrough's hundreds of boards.
class SvgEngine : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from emulating some of them and breaking the calls up
    // before they arrive here.
    SvgEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    // Complete only once end has run, since the last group is still open until then.
    QByteArray shapes;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override
    {
        closeGroup();
        return true;
    }
    Type type() const override { return QPaintEngine::User; }

    // Only the parts marked dirty are taken over; the rest keep their values from earlier updates.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyBrush)
            brush = state.brush();
        if (state.state() & DirtyPen)
            pen = state.pen();
        if (state.state() & DirtyFont)
            font = state.font();
        if (state.state() & DirtyTransform)
            transform = state.transform();
    }

    void drawRects(const QRectF *rects, int count) override
    {
        // Outlines are not drawn from the pen: without a brush a rectangle leaves no markup.
        if (brush.style() == Qt::NoBrush)
            return;
        inGroup("<g fill=\"" + brush.color().name().toLatin1() + "\">\n");
        for (int i = 0; i < count; ++i) {
            const QRectF r = transform.mapRect(rects[i]);
            shapes += "<rect x=\"" + number(r.x()) + "\" y=\"" + number(r.y()) + "\" width=\"" +
                      number(r.width()) + "\" height=\"" + number(r.height()) + "\"/>\n";
        }
    }
    // Forwarding one at a time costs no extra markup, because equal styles in a row stay in the
    // same group.
    void drawRects(const QRect *rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QRectF r(rects[i]);
            drawRects(&r, 1);
        }
    }

    void drawTextItem(const QPointF &point, const QTextItem &item) override
    {
        const QFont f = item.font();
        // pixelSize is -1 for a font set in points, which is then converted at 96 dots per inch:
        // 12 points become 16 pixels.
        const QByteArray size = f.pixelSize() > 0 ? QByteArray::number(f.pixelSize())
                                                  : number(f.pointSizeF() * 96 / 72);
        inGroup("<g fill=\"" + pen.color().name().toLatin1() + "\" font-family=\"" +
                f.family().toHtmlEscaped().toUtf8() + "\" font-size=\"" + size +
                "\" font-weight=\"" + QByteArray::number(f.weight()) + "\" font-style=\"" +
                (f.italic() ? "italic" : "normal") + "\">\n");
        // Only the starting point on the baseline is mapped; the font size is written as the font
        // gives it.
        const QPointF at = transform.map(point);
        shapes += "<text x=\"" + number(at.x()) + "\" y=\"" + number(at.y()) + "\">" +
                  item.text().toHtmlEscaped().toUtf8() + "</text>\n";
    }

    // Not drawn by the board's drawing calls; as their outline's box, should one come.
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << points[i];
        const QRectF box = polygon.boundingRect();
        drawRects(&box, 1);
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}

private:
    // The style is the complete opening tag, so comparing it as text is enough to tell whether a
    // new group is needed.
    void inGroup(const QByteArray &style)
    {
        if (style == group)
            return;
        closeGroup();
        shapes += style;
        group = style;
    }
    void closeGroup()
    {
        // An empty group means that none is open, so closing twice adds no stray end tag.
        if (!group.isEmpty())
            shapes += "</g>\n";
        group.clear();
    }

    QBrush brush;
    QPen pen;
    QFont font;
    QTransform transform;
    QByteArray group;
};

// A board-sized surface that an SvgEngine draws on, at 96 dots per inch: a board pixel is a
// CSS pixel.
class SvgSurface : public QPaintDevice {
public:
    // paintEngine is const in QPaintDevice but has to hand out a pointer that can be written
    // through, hence the mutable engine.
    QPaintEngine *paintEngine() const override { return &engine; }
    QByteArray shapes() const { return engine.shapes; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return BoardDrawing::size;
        case PdmWidthMM:
        case PdmHeightMM:
            // At 96 dots per inch, 96 board pixels are 25.4 mm; this has to agree with the dots
            // per inch reported below.
            return qRound(BoardDrawing::size * 25.4 / 96);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmNumColors:
            return 0xffffff;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt expects this ratio multiplied by its fixed scale, so this value also stands for a
            // ratio of 1.
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    mutable SvgEngine engine;
};

} // namespace

// keptCalls and cursorField are declared before boardDrawing in the class, so they are already
// constructed when they are passed to it. Changing the order of the members would break that.
TBoardPicture::TBoardPicture(const TBoard &fields, bool optionsShown)
    : boardDrawing(keptCalls, fields, cursorField, [optionsShown] { return optionsShown; },
                   [] { return false; })
{
}

QByteArray TBoardPicture::svg(const QString &title) const
{
    SvgSurface surface;
    {
        // The block ends the painter before the shapes are read: its destructor calls the engine's
        // end, which closes the last group. Without it the SVG would lack a closing tag.
        QPainter painter(&surface);
        painter.fillRect(QRect(0, 0, BoardDrawing::size, BoardDrawing::size), Qt::white);
        Canvas through(painter);
        keptCalls.drawAgainOn(through);
    }
    const QByteArray size = QByteArray::number(BoardDrawing::size);
    return "<svg width=\"" + size + "\" height=\"" + size + "\" viewBox=\"0 0 " + size + ' ' +
           size + "\" xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\">\n"
           "<title>" + title.toHtmlEscaped().toUtf8() + "</title>\n" + surface.shapes() +
           "</svg>";
}

void TBoardPicture::paint(QPainter &painter, const QRectF &into) const
{
    // The caller's painter gets its transform back at the end, so several boards can be painted on
    // one page.
    painter.save();
    // Moving before scaling keeps the offset in the caller's units. The board is then drawn in its
    // own pixels and stretched to fill the rectangle.
    painter.translate(into.topLeft());
    painter.scale(into.width() / BoardDrawing::size, into.height() / BoardDrawing::size);
    painter.fillRect(QRect(0, 0, BoardDrawing::size, BoardDrawing::size), Qt::white);
    Canvas through(painter);
    keptCalls.drawAgainOn(through);
    painter.restore();
}

std::optional<QString> givensClash(const TBoard &fields)
{
    static const char *const kinds[] = {"row", "column", "group"};
    // Areas 1 to 9 are rows, 10 to 18 columns and 19 to 27 groups. Area 12 gives 11 / 9 = 1, a
    // column, and 11 % 9 + 1 = 3, so column 3. Only the first clash found is reported, rows first.
    for (unsigned area = 1; area <= 27; ++area) {
        unsigned seen = 0;
        for (unsigned k = 1; k <= 9; ++k) {
            const std::uint8_t digit = fieldOf(fields, areaField(area, k)).digit;
            if (digit == 0)
                continue;
            // Each digit has its own bit, so a 5 sets bit 5 and a second 5 in the same area finds
            // it set. Empty fields were skipped above.
            if (seen & (1u << digit))
                return QStringLiteral("the digit %1 stands twice in %2 %3")
                    .arg(digit)
                    .arg(QLatin1String(kinds[(area - 1) / 9]))
                    .arg((area - 1) % 9 + 1);
            seen |= 1u << digit;
        }
    }
    return std::nullopt;
}

void setUpPdf(QPdfWriter &writer, QPageSize::PageSizeId pageSize, const QString &title)
{
    writer.setPageSize(QPageSize(pageSize));
    // The margins are in millimetres whatever the resolution; at 300 dots per inch, 15 mm is about
    // 177 dots.
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("sudoku-glomper-cli"));
}

QString documentName(const QString &path)
{
    return path.isEmpty() ? QStringLiteral("(standard output)") : path;
}

bool writeDocument(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    // The result is always false, so a failing path can report and return in one statement.
    const auto failed = [&path](const QString &reason) {
        std::fprintf(stderr, "sudoku-glomper-cli: %s: %s\n", qPrintable(documentName(path)),
                     qPrintable(reason));
        return false;
    };
    if (path.isEmpty()) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly))
            return failed(out.errorString());
        // Flushing here brings out write errors that buffering would otherwise hide until after
        // success was returned.
        if (!write(out) || !out.flush())
            return failed(QStringLiteral("cannot be written"));
        return true;
    }
    // QSaveFile replaces the target only in commit, so each return before that leaves an existing
    // file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    if (!write(file)) {
        file.cancelWriting();
        return failed(file.errorString().isEmpty() ? QStringLiteral("cannot be written")
                                                   : file.errorString());
    }
    // Errors in the final write or in the renaming show up only here, so a successful write
    // callback is not yet a written document.
    if (!file.commit())
        return failed(file.errorString());
    return true;
}
