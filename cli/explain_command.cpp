// explain: the analysis walked as the window shows it, GO pressed at every pause, each pause's
// board drawn by the window's drawing (board_pictures.h) into HTML with inline SVG or a PDF.
#include "explain_command.h"

#include "analysis_record.h"
#include "board_pictures.h"
#include "commands.h"
#include "diagnostics.h"
#include "input.h"
#include "puzzle_text.h"
#include "step_kinds.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

#include <array>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// A table of contents from this many steps on.
constexpr std::size_t contentsFrom = 21;

// The summary line and the heading of the end, in HTML and PDF alike, take their words from here.
// The switch has no default; a value outside the four gives an empty text.
const char *endName(TAnalysisEnd end)
{
    switch (end) {
    case TAnalysisEnd::solved:
        return "solved";
    case TAnalysisEnd::stuck:
        return "stuck: nothing more is found";
    case TAnalysisEnd::insufficient:
        return "insufficient: an area is left with insufficient options";
    case TAnalysisEnd::stepLimit:
        return "stopped at the step limit";
    }
    return "";
}

// One pause to show: the step it belongs to (1..), the find or the board after it, and the
// message under it.
struct TPauseShownAt {
    // Counted up at a find, so the board after it carries the same number as its find.
    std::size_t step = 0;
    TPause pause = TPause::find;
    QString message;
};

// The strategy of each step and how the analysis ended, before anything is drawn.
struct TWalk {
    TAnalysisRecord record;
    // Entry n - 1 belongs to step n, as the steps are counted from 1.
    std::vector<TStrategy> strategies;
    QString grade;
};

// Goes through the analysis of the puzzle, handing every pause with its board to show.
TWalk walkAnalysis(const TGameRecord &puzzle, unsigned maxSteps, TBoardPicture *picture,
                   const std::function<void(const TPauseShownAt &)> &show, TBoard &fields)
{
    // Without a picture the walk yields just the record, the strategies and the grade, and show is
    // not called, so it may then be empty. With one, fields must be the board the picture was made
    // on: the analysis works on it and the drawing follows.
    TEngine engine;
    loadPuzzle(engine, puzzle, true);
    fields = engine.board;
    if (picture) // the board as GO finds it: drawn whole, options shown, no cursor
        picture->drawing().paintBoard();
    std::size_t steps = 0;
    std::string message;
    // Keeps the latest text of the drawing for the pause being shown. The function refers to a
    // local variable, so it is taken off again before the return; the callers go on using the
    // picture afterwards.
    if (picture)
        picture->drawing().onMessage = [&message](const std::string &text) { message = text; };
    TWalk walk;
    walk.record = recordAnalysis(engine.analyser(), fields, maxSteps,
                                 [&](const TAnalysisStep &step, TPause pause) {
                                     if (!picture)
                                         return;
                                     if (pause == TPause::find) {
                                         ++steps;
                                         showFind(picture->drawing(), step);
                                     } else if (pause == TPause::applied) {
                                         showApplied(picture->drawing(), step);
                                     } else {
                                         // The end is drawn but not handed to show. It stays on
                                         // the picture, and the caller puts it into the document
                                         // once the walk has returned, with the record's last
                                         // message.
                                         showFind(picture->drawing(), step);
                                         return; // the end: shown after the steps
                                     }
                                     show({steps, pause, QString::fromStdString(message)});
                                 });
    if (picture)
        picture->drawing().onMessage = nullptr;
    for (const TStep &step : walk.record.steps)
        walk.strategies.push_back(strategyOf(step));
    walk.grade = QString::fromLatin1(gradeOf(countStrategies(walk.record.steps), walk.record.end));
    return walk;
}

// A strategy without a grade goes by its name alone, the others as "name (grade)".
QString strategyTitle(TStrategy strategy)
{
    const TGrade grade = gradeOfStrategy(strategy);
    return grade == TGrade::none
               ? QString::fromLatin1(strategyNames[strategy])
               : QStringLiteral("%1 (%2)").arg(QLatin1String(strategyNames[strategy]),
                                               QLatin1String(gradeName(grade)));
}

// The steps of each strategy used, in the analysis's order of strategies.
std::map<TStrategy, std::vector<std::size_t>> stepsByStrategy(const TWalk &walk)
{
    std::map<TStrategy, std::vector<std::size_t>> steps;
    // Going through the steps in order keeps each strategy's numbers rising; index 0 is step 1.
    for (std::size_t i = 0; i < walk.strategies.size(); ++i)
        steps[walk.strategies[i]].push_back(i + 1);
    return steps;
}

// The first arg call fills %1 and %2 together, the second puts the number into the %3 that is
// left, as in "solved; grade G; 12 steps" for a grade G.
QString summaryLine(const TWalk &walk)
{
    return QStringLiteral("%1; grade %2; %3 steps")
        .arg(QLatin1String(endName(walk.record.end)), walk.grade)
        .arg(walk.record.steps.size());
}

// HTML.

const char *const htmlStyle = R"(
body { font-family: Arial, Helvetica, sans-serif; margin: 1.5em; color: #000; background: #fff; }
h1 { font-size: 1.5em; margin: 0 0 .2em; }
h2 { font-size: 1.15em; margin: 0 0 .4em; }
.puzzle { font-family: monospace; word-break: break-all; }
nav.contents { margin: 1em 0 2em; }
nav.contents li { margin: .2em 0; }
section.step, section.end { break-inside: avoid; page-break-inside: avoid; margin: 0 0 2em; }
.pauses { display: flex; flex-wrap: wrap; gap: 1.5em; }
figure { margin: 0; width: 585px; max-width: 100%; }
figure svg { display: block; width: 100%; height: auto; border: 1px solid #ccc; box-sizing: border-box; }
figcaption { margin: .4em 0 0; min-height: 1.3em; }
@media print {
  body { margin: 0; }
  figure { width: 48%; }
  section.end figure { width: 60%; }
}
)";

// For text that goes between tags: characters such as < and & become entities, and the bytes are
// UTF-8, as the page's meta line declares.
QByteArray escaped(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

// Takes the picture as it stands at the call, so it must run while the pause is still drawn. The
// kind becomes a second class beside "pause".
QByteArray htmlFigure(const TBoardPicture &picture, const QString &title, const QString &message,
                      const char *kind)
{
    return QByteArray("<figure class=\"pause ") + kind + "\">\n" + picture.svg(title) +
           "\n<figcaption class=\"message\">" + escaped(message) + "</figcaption></figure>\n";
}

// The links lead to the ids "step-N" and "end" that explainHtml gives its sections; change both
// together.
QByteArray htmlContents(const TWalk &walk)
{
    QByteArray html = "<nav class=\"contents\"><h2>Steps by strategy</h2><ul>\n";
    for (const auto &[strategy, steps] : stepsByStrategy(walk)) {
        html += "<li>" + escaped(strategyTitle(strategy)) + ", " +
                QByteArray::number(steps.size()) + (steps.size() == 1 ? " step" : " steps") + ": ";
        // The link's first piece is made a QByteArray because two plain C strings cannot be added.
        for (std::size_t i = 0; i < steps.size(); ++i)
            html += (i ? ", " : "") + QByteArray("<a href=\"#step-") +
                    QByteArray::number(steps[i]) + "\">" + QByteArray::number(steps[i]) + "</a>";
        html += "</li>\n";
    }
    return html + "<li><a href=\"#end\">the end</a></li></ul></nav>\n";
}

QByteArray explainHtml(const TGameRecord &puzzle, const QString &line, unsigned maxSteps)
{
    // The walk without drawing first: the headings and the contents name the steps' strategies.
    TBoard scratch{};
    // The second walk must get the same puzzle and step limit as this one, since its step numbers
    // index the strategies planned here.
    const TWalk planned = walkAnalysis(puzzle, maxSteps, nullptr, {}, scratch);
    QByteArray html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                      "<title>The analysis of " +
                      escaped(line) + "</title>\n<style>" + htmlStyle + "</style>\n</head>\n<body>\n";
    html += "<h1>The analysis of a puzzle</h1>\n<p class=\"puzzle\">" + escaped(line) + "</p>\n";
    html += "<p class=\"summary\">" + escaped(summaryLine(planned)) + "</p>\n";
    // 20 steps get no contents, 21 do.
    if (planned.record.steps.size() >= contentsFrom)
        html += htmlContents(planned);

    TBoard fields{};
    TBoardPicture picture(fields, true);
    bool open = false; // a step's section
    // The sections are written while this walk runs, pause by pause, because the picture holds one
    // board at a time.
    const TWalk walk = walkAnalysis(
        puzzle, maxSteps, &picture,
        [&](const TPauseShownAt &at) {
            const bool find = at.pause == TPause::find;
            // A find closes the section of the step before and opens its own; the board after it
            // then joins the same section. A find with no applied pause behind it thus still
            // leaves the tags balanced.
            if (find) {
                if (open)
                    html += "</div></section>\n";
                open = true;
                const QByteArray n = QByteArray::number(at.step);
                // The heading reads the strategy from the planned walk: this walk's own list is
                // filled after its last pause, too late for here.
                html += "<section class=\"step\" id=\"step-" + n + "\" data-step=\"" + n +
                        "\">\n<h2>Step " + n + " · " +
                        escaped(strategyTitle(planned.strategies[at.step - 1])) +
                        "</h2>\n<div class=\"pauses\">\n";
            }
            html += htmlFigure(picture,
                               QStringLiteral("step %1, %2")
                                   .arg(at.step)
                                   .arg(find ? QStringLiteral("the find")
                                             : QStringLiteral("the board after it")),
                               at.message, find ? "find" : "applied");
        },
        fields);
    // The last step has no next find to close its section. With no steps at all none was opened,
    // and nothing is closed.
    if (open)
        html += "</div></section>\n";
    html += "<section class=\"end\" id=\"end\">\n<h2>The end: " +
            escaped(QString::fromLatin1(endName(walk.record.end))) + "</h2>\n";
    // The picture still shows what the walk drew last, so no drawing is needed before this figure.
    html += htmlFigure(picture, QStringLiteral("the end"),
                       QString::fromStdString(walk.record.lastMessage), "end");
    html += "</section>\n</body>\n</html>\n";
    return html;
}

// PDF: two steps a page, each the find beside the board after it, with their messages.

constexpr int stepsPerPage = 2;

struct TPdfLayout {
    QRectF page;    // the printable area, in device pixels
    qreal board;    // a board's side
    qreal gap;      // between the two boards of a step
    qreal line;     // a line of text
};

// Everything scales with the writer's page, so its size and margins must be set before. A page
// 1000 wide and 1414 high gives a gap of 40, boards of 480 and a text line of about 23.6.
TPdfLayout pdfLayout(const QPdfWriter &writer)
{
    const QRectF page(0, 0, writer.width(), writer.height());
    const qreal gap = page.width() * 0.04;
    const qreal board = (page.width() - gap) / 2;
    return {page, board, gap, page.height() / 60};
}

QFont pdfFont(const QPdfWriter &writer, qreal points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    // Where Arial is missing, the hint asks for another sans serif font.
    font.setStyleHint(QFont::SansSerif);
    // Points are 1/72 inch, while the layout counts device pixels: 10 points at 1200 dots per inch
    // are 166 pixels, the fraction cut off.
    font.setPixelSize(int(points * writer.resolution() / 72));
    font.setBold(bold);
    return font;
}

// The paragraphs of the contents: a strategy and its steps with their pages.
QStringList pdfContents(const TWalk &walk, int firstStepPage)
{
    QStringList paragraphs;
    for (const auto &[strategy, steps] : stepsByStrategy(walk)) {
        QStringList items;
        // Two steps share a page: with the first step page 2, steps 1 and 2 are on page 2, steps 3
        // and 4 on page 3, and step 21 on 2 + 20 / 2 = 12.
        for (const std::size_t step : steps)
            items << QStringLiteral("%1 (p. %2)").arg(step).arg(
                         firstStepPage + int((step - 1) / stepsPerPage));
        paragraphs << QStringLiteral("%1, %2 steps: %3")
                          .arg(strategyTitle(strategy))
                          .arg(steps.size())
                          .arg(items.join(QStringLiteral(", ")));
    }
    return paragraphs;
}

// The paragraphs laid out on pages: the paragraphs of each page.
std::vector<QStringList> paginate(QPainter &painter, const QStringList &paragraphs,
                                  const QRectF &area, qreal top)
{
    // Starts with one empty page, so back() is valid and the result has at least one page even
    // without paragraphs.
    std::vector<QStringList> pages(1);
    qreal y = top;
    for (const QString &paragraph : paragraphs) {
        // Measured in the painter's current font, so the font that will draw the text must be set
        // before the call. The factor 1.2 is the spacing explainPdf uses when it draws; the two
        // must agree or the pages break elsewhere than planned.
        const qreal height =
            painter.boundingRect(QRectF(0, 0, area.width(), area.height()),
                                 Qt::TextWordWrap, paragraph).height() * 1.2;
        // A paragraph too tall for the room left moves to a new page, unless its page is still
        // empty: then it stays, as a new page before it would be left blank. Later pages start at
        // the area's top, not below the summary.
        if (y + height > area.bottom() && !pages.back().isEmpty()) {
            pages.emplace_back();
            y = area.top();
        }
        pages.back() << paragraph;
        y += height;
    }
    return pages;
}

bool explainPdf(QIODevice &device, const TGameRecord &puzzle, const QString &line,
                unsigned maxSteps)
{
    // The walk without drawing first: the contents must know the steps before the pages.
    TBoard scratch{};
    const TWalk planned = walkAnalysis(puzzle, maxSteps, nullptr, {}, scratch);

    QPdfWriter writer(&device);
    setUpPdf(writer, QPageSize::A4, QStringLiteral("The analysis of ") + line);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // Read after setUpPdf, which is given the page size the layout is measured from.
    const TPdfLayout layout = pdfLayout(writer);
    const QFont text = pdfFont(writer, 10), heading = pdfFont(writer, 12, true),
                title = pdfFont(writer, 16, true);

    // The first page: the puzzle, the summary and the contents.
    painter.setFont(text);
    std::vector<QStringList> contents;
    if (planned.record.steps.size() >= contentsFrom) {
        const qreal top = layout.line * 6;
        // The step pages depend on how many pages the contents take, and that is known after
        // laying them out. The first pass assumes one page, the second uses the count found: with
        // two pages of contents the steps start on page 1 + 2 = 3.
        contents = paginate(painter, pdfContents(planned, 2), layout.page, top);
        contents = paginate(painter, pdfContents(planned, 1 + int(contents.size())), layout.page,
                            top);
    }
    painter.setFont(title);
    painter.drawText(QRectF(0, 0, layout.page.width(), layout.line * 2), Qt::AlignLeft,
                     QStringLiteral("The analysis of a puzzle"));
    painter.setFont(text);
    // Wrapping anywhere lets a long line without blanks go on in the second row of its box.
    painter.drawText(QRectF(0, layout.line * 2, layout.page.width(), layout.line * 2),
                     Qt::AlignLeft | Qt::TextWrapAnywhere, line);
    painter.drawText(QRectF(0, layout.line * 4, layout.page.width(), layout.line),
                     Qt::AlignLeft, summaryLine(planned));
    for (std::size_t p = 0; p < contents.size(); ++p) {
        // The first page is there since the painter began; its contents start six lines down,
        // below the summary, at the same top that paginate was given.
        if (p > 0)
            writer.newPage();
        qreal y = p == 0 ? layout.line * 6 : 0;
        for (const QString &paragraph : contents[p]) {
            const QRectF box = painter.boundingRect(
                QRectF(0, y, layout.page.width(), layout.page.height()), Qt::TextWordWrap,
                paragraph);
            painter.drawText(QRectF(0, y, layout.page.width(), box.height()), Qt::TextWordWrap,
                             paragraph);
            y += box.height() * 1.2;
        }
    }

    // The steps, two a page.
    TBoard fields{};
    TBoardPicture picture(fields, true);
    // The parts of a step must fit in half a page. On a page of 1000 by 1414 that is 707, and
    // heading, board and four lines of message end at about 42 + 480 + 9 + 94 = 625.
    const qreal stepHeight = layout.page.height() / stepsPerPage;
    qreal stepTop = 0;
    // Sets the text font itself, as the heading's font may still be on the painter.
    const auto drawPause = [&](const QString &message, qreal x, qreal top) {
        painter.setFont(text);
        picture.paint(painter, QRectF(x, top, layout.board, layout.board));
        painter.drawText(QRectF(x, top + layout.board + layout.line * 0.4, layout.board,
                                layout.line * 4),
                         Qt::TextWordWrap, message);
    };
    const TWalk walk = walkAnalysis(
        puzzle, maxSteps, &picture,
        [&](const TPauseShownAt &at) {
            if (at.pause == TPause::find) {
                // Step 1 gives 0 and opens a page, step 2 gives 1 and goes to the lower half, step
                // 3 opens the next page. That step 1 opens a new page after the contents is what
                // their page numbers count on.
                const std::size_t onPage = (at.step - 1) % stepsPerPage;
                if (onPage == 0)
                    writer.newPage();
                stepTop = qreal(onPage) * stepHeight;
                painter.setFont(heading);
                painter.drawText(QRectF(0, stepTop, layout.page.width(), layout.line * 1.5),
                                 Qt::AlignLeft,
                                 QStringLiteral("Step %1 · %2")
                                     .arg(at.step)
                                     .arg(strategyTitle(planned.strategies[at.step - 1])));
                drawPause(at.message, 0, stepTop + layout.line * 1.8);
            } else {
                // Uses the stepTop its find left, so both boards of a step stand side by side at
                // the same height.
                drawPause(at.message, layout.board + layout.gap,
                          stepTop + layout.line * 1.8);
            }
        },
        fields);
    // The end: the board as the analysis left it.
    writer.newPage();
    painter.setFont(heading);
    painter.drawText(QRectF(0, 0, layout.page.width(), layout.line * 1.5), Qt::AlignLeft,
                     QStringLiteral("The end: %1").arg(QLatin1String(endName(walk.record.end))));
    drawPause(QString::fromStdString(walk.record.lastMessage), 0, layout.line * 1.8);
    // Ending the painter completes the PDF, so its result is part of whether the document was
    // written.
    return painter.end();
}

// The puzzle named on the command line: a puzzle's text itself, or the first puzzle of a
// file; none (reported) when there is none.
std::optional<TGameRecord> namedPuzzle(const QString &input, bool &allRead)
{
    // An existing file wins over a puzzle's text of the same spelling, and "-" goes straight to
    // standard input. A text given directly leaves allRead as the caller set it.
    if (input != u"-" && !QFileInfo::exists(input)) {
        if (const auto digits = readPuzzleText(input))
            return puzzleRecord(*digits);
        reportProblem(QStringLiteral("%1: neither a puzzle nor a file").arg(input));
        return std::nullopt;
    }
    std::optional<TGameRecord> first;
    // The input is read to its end though the first puzzle alone is kept, so a refused line
    // further on is still reported and still clears allRead.
    allRead = readInputs(
        {input},
        [&first](const TPuzzleSource &, const TGameRecord &record) {
            if (!first)
                first = record;
        },
        [] {});
    if (!first)
        reportProblem(QStringLiteral("%1: no puzzle in it").arg(inputName(input)));
    return first;
}

} // namespace

int runExplain(const TCliOptions &options)
{
    // Starts true because namedPuzzle sets it just when it reads an input.
    bool allRead = true;
    // The options must hold at least one input, as front() on an empty list is undefined.
    const auto puzzle = namedPuzzle(options.inputs.front(), allRead);
    if (!puzzle)
        return exitRefused;
    TBoard fields{};
    unpackBoard(*puzzle, fields);
    const QString line = boardLine(fields);
    // Checked before writeDocument, so clashing givens end the run with no document begun.
    if (const auto clash = givensClash(fields)) {
        reportProblem(QStringLiteral("%1: not a valid puzzle: %2").arg(line, *clash));
        return exitRefused;
    }
    const TDocumentOptions &d = options.document;
    const bool written = writeDocument(d.output, [&](QIODevice &device) {
        if (d.format == TDocumentFormat::pdf)
            return explainPdf(device, *puzzle, line, options.maxSteps);
        // Built whole in memory before the write; a short or failed write differs from its size
        // and counts as not written.
        const QByteArray html = explainHtml(*puzzle, line, options.maxSteps);
        return device.write(html) == html.size();
    });
    // A document may be written in full and the status still be exitRefused, when a line of the
    // input was refused.
    return written && allRead ? exitDone : exitRefused;
}
