// explain and sheet run as a user runs them: the walkthrough's steps against analyse's, its
// pictures against the window's own drawing and in a real browser, the sheets' pages read
// back from the PDF, and the refusals.
#include "cli_support.h"
#include "picture_compare.h"
#include "pause_watcher.h"
#include "window_support.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

namespace {

// The board's picture in the walkthrough, in pixels: the window's board.
const QSize boardSize(585, 585);

QString unescaped(QString text)
{
    return text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace(
        "&amp;", "&");
}

// A walkthrough read back: each step's pauses (the find's message first), the end's message,
// and the inline pictures in order.
struct Walkthrough {
    QList<QStringList> steps;
    QString endMessage;
    QList<QByteArray> svgs;
    QList<int> contentsLinks; // the steps the contents link to
    bool hasContents = false;
};

Walkthrough readWalkthrough(const QByteArray &html)
{
    Walkthrough w;
    const QString text = QString::fromUtf8(html);
    static const QRegularExpression section(
        R"re(<section class="step" id="step-(\d+)" data-step="\d+">(.*?)</section>)re",
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression caption(R"re(<figcaption class="message">(.*?)</figcaption>)re",
                                            QRegularExpression::DotMatchesEverythingOption);
    for (auto m = section.globalMatch(text); m.hasNext();) {
        const auto s = m.next();
        if (s.captured(1).toInt() != w.steps.size() + 1)
            return {}; // out of order
        QStringList pauses;
        for (auto c = caption.globalMatch(s.captured(2)); c.hasNext();)
            pauses << unescaped(c.next().captured(1));
        w.steps << pauses;
    }
    const qsizetype end = text.indexOf(R"re(<section class="end" id="end">)re");
    if (end >= 0)
        w.endMessage = unescaped(caption.match(text, end).captured(1));
    static const QRegularExpression svg("<svg.*?</svg>",
                                        QRegularExpression::DotMatchesEverythingOption);
    for (auto m = svg.globalMatch(text); m.hasNext();)
        w.svgs << m.next().captured(0).toUtf8();
    const qsizetype nav = text.indexOf(R"re(<nav class="contents">)re");
    w.hasContents = nav >= 0;
    if (w.hasContents) {
        static const QRegularExpression link(R"re(<a href="#step-(\d+)">)re");
        const QString contents = text.mid(nav, text.indexOf("</nav>", nav) - nav);
        for (auto m = link.globalMatch(contents); m.hasNext();)
            w.contentsLinks << m.next().captured(1).toInt();
    }
    return w;
}

// Each field of the picture agrees with the window's within antialiasing, as the window's own
// SVG pictures do (picture_test): a glyph's edge may move by a pixel, a digit, an option, a
// mark or a cross missing, moved or of another colour may not; the grid agrees exactly.
void agreesWithTheWindow(const QImage &picture, const QImage &screen, int pause)
{
    QCOMPARE(picture.size(), screen.size());
    int inFields = 0;
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 9; ++column) {
            const QRect field(column * 65 + 2, row * 65 + 2, 61, 61);
            const int unmatched = unmatchedPixels(picture, screen, 64, field);
            QVERIFY2(unmatched <= 60, qPrintable(QString("pause %1, row %2, column %3: %4 pixels")
                                                     .arg(pause)
                                                     .arg(row + 1)
                                                     .arg(column + 1)
                                                     .arg(unmatched)));
            inFields += unmatched;
        }
    QCOMPARE(unmatchedPixels(picture, screen, 64), inFields);
}

int pixelsNear(const QImage &picture, const QRect &area, QRgb colour, int tolerance)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += near(picture.pixel(x, y), colour, tolerance);
    return count;
}

// The text of each page of a PDF.
QStringList pdfPages(const QString &path)
{
    QProcess process;
    process.start("pdftotext", {path, "-"});
    process.waitForFinished();
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QStringList numbered(const QString &text, const QString &word)
{
    QStringList found;
    static const QRegularExpression number(R"re(\b(Puzzle|Solution) (\d+)\b)re");
    for (auto m = number.globalMatch(text); m.hasNext();) {
        const auto n = m.next();
        if (n.captured(1) == word)
            found << n.captured(2);
    }
    return found;
}

QStringList folderFiles(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

class ExplainTest : public QObject {
    Q_OBJECT

private slots:
    // The walkthrough has analyse's steps, in order and number, each with its find's message
    // and the board after it; the end with analyse's last message; the contents from 21 steps
    // on link every step once; and the page needs nothing from outside.
    void theStepsOfAnalyse_data()
    {
        QTest::addColumn<QByteArray>("puzzle");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("subset-1") << puzzleLine("sudoku_exchange_easy_500.txt") << QStringList();
        QTest::newRow("medium") << puzzleLine("sudoku_exchange_medium_500.txt", 3) << QStringList();
        QTest::newRow("trial") << puzzleLine("sudoku_exchange_diabolical_500.txt")
                               << QStringList();
        QTest::newRow("17 clues") << puzzleLine("tdoku_17_clue_sample300.txt", 5) << QStringList();
        QTest::newRow("beyond") << puzzleLine("tdoku_forum_hardest_1106.txt") << QStringList();
        QTest::newRow("max-steps") << puzzleLine("sudoku_exchange_diabolical_500.txt")
                                   << QStringList{"--max-steps", "7"};
        // Row 1 leaves its last field only a 9, which column 9 holds: no clash of givens, but
        // an area with insufficient options, reported once.
        QTest::newRow("insufficient") << QByteArray("12345678.........9" + QByteArray(63, '.'))
                                      << QStringList();
        QTest::newRow("full board")
            << QByteArray("534678912672195348198342567859761423426853791713924856961537284"
                          "287419635345286179")
            << QStringList();
    }
    void theStepsOfAnalyse()
    {
        QFETCH(QByteArray, puzzle);
        QFETCH(QStringList, options);
        QTemporaryDir dir;
        const QString file = writeFile(dir, "puzzle.txt", puzzle + '\n');
        const QStringList expected = analyseMessages(options + QStringList{file});
        QVERIFY(!expected.isEmpty());

        const CliRun run = runCli(QStringList{"explain"} + options + QStringList{file});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        const Walkthrough w = readWalkthrough(run.out);
        QStringList found;
        for (const QStringList &pauses : w.steps) {
            QVERIFY(!pauses.isEmpty() && pauses.size() <= 2);
            found << pauses.front();
        }
        found << w.endMessage;
        QCOMPARE(found, expected);
        // A picture for each pause and one of the end.
        qsizetype pauses = 1;
        for (const QStringList &p : w.steps)
            pauses += p.size();
        QCOMPARE(w.svgs.size(), pauses);

        QCOMPARE(w.hasContents, w.steps.size() > 20);
        if (w.hasContents) {
            QList<int> linked = w.contentsLinks;
            std::sort(linked.begin(), linked.end());
            QList<int> all;
            for (int i = 1; i <= w.steps.size(); ++i)
                all << i;
            QCOMPARE(linked, all);
        }
        // Self-contained: no scripts, nothing fetched.
        QVERIFY(!run.out.contains("<script"));
        QVERIFY(!run.out.contains("src="));
        QVERIFY(!run.out.contains("<link"));
        QVERIFY(!run.out.contains("url("));
        QVERIFY(!run.out.contains("<image"));
        QVERIFY(run.out.contains("<meta charset=\"utf-8\">"));
        QVERIFY(run.out.contains("break-inside: avoid"));
    }

    // The PDF walkthrough: every step under its heading, in order, two a page, with its find's
    // message; the contents send each step to the page it is on.
    void thePdfHasTheStepsOnThePagesItsContentsName()
    {
        const QByteArray puzzle = puzzleLine("sudoku_exchange_diabolical_500.txt");
        QTemporaryDir dir;
        const QString file = writeFile(dir, "puzzle.txt", puzzle + '\n');
        const QStringList expected = analyseMessages({file});
        const qsizetype steps = expected.size() - 1;
        QVERIFY(steps > 20);
        const QString pdf = dir.filePath("walk.pdf");
        const CliRun run = runCli({"explain", "--format", "pdf", "-o", pdf, file});
        QCOMPARE(run.exitCode, 0);
        const QStringList pages = pdfPages(pdf);
        QVERIFY(!pages.isEmpty());

        static const QRegularExpression heading(QString::fromUtf8("Step (\\d+) \u00b7 "));
        QMap<int, int> pageOfStep; // 1-based pages
        QList<int> order;
        for (int p = 0; p < pages.size(); ++p)
            for (auto m = heading.globalMatch(pages[p]); m.hasNext();) {
                const int step = m.next().captured(1).toInt();
                order << step;
                pageOfStep[step] = p + 1;
                QVERIFY2(pages[p].simplified().contains(expected[step - 1].simplified()),
                         qPrintable(QString("step %1's message on page %2").arg(step).arg(p + 1)));
            }
        QList<int> all;
        for (int i = 1; i <= steps; ++i)
            all << i;
        QCOMPARE(order, all);
        for (int i = 1; i <= steps; ++i)
            QCOMPARE(pageOfStep[i] - pageOfStep[1], (i - 1) / 2);
        QCOMPARE(pages.size(), pageOfStep[int(steps)] + 1); // and the end's page
        QVERIFY(pages.back().simplified().contains(expected.back()));

        // The contents, on the pages before the first step's.
        QString contents;
        for (int p = 0; p < pageOfStep[1] - 1; ++p)
            contents += pages[p];
        static const QRegularExpression entry(R"re((\d+) \(p\. (\d+)\))re");
        QList<int> listed;
        for (auto m = entry.globalMatch(contents.simplified()); m.hasNext();) {
            const auto e = m.next();
            listed << e.captured(1).toInt();
            QCOMPARE(e.captured(2).toInt(), pageOfStep[e.captured(1).toInt()]);
        }
        std::sort(listed.begin(), listed.end());
        QCOMPARE(listed, all);
    }

    // The pictures of the pauses against the window's board at the same pauses of the same
    // analysis: the first find and the board after it, and a trial's find with its crosses,
    // marks and red trial digit, and the end.
    void thePicturesAreTheWindowsDrawing()
    {
        const QByteArray puzzle = puzzleLine("sudoku_exchange_diabolical_500.txt");
        QTemporaryDir dir;
        const QString game = dir.filePath("game.sdk");
        QVERIFY(writeBytes(game, gameRecord(puzzle)));
        const CliRun run = runCli({"explain", game});
        QCOMPARE(run.exitCode, 0);
        const Walkthrough w = readWalkthrough(run.out);
        QVERIFY(w.svgs.size() > 10);
        // The pause of the first trial's find, counted from 1 over the pauses.
        int trialPause = 0, pause = 0;
        const QString text = QString::fromUtf8(run.out);
        for (int step = 1; step <= w.steps.size() && !trialPause; ++step) {
            const qsizetype at = text.indexOf(QString(R"re(id="step-%1")re").arg(step));
            if (text.mid(at, 200).contains("· trial"))
                trialPause = pause + 1;
            pause += int(w.steps[step - 1].size());
        }
        QVERIFY(trialPause > 0);
        const int lastPause = int(w.svgs.size()); // the end, which the window shows last
        const QList<int> compared{1, 2, trialPause, lastPause};

        const auto form = openWindow({"sudoku-glomper", game});
        QTest::mouseClick(form->analyseButton, Qt::LeftButton);
        QVERIFY(!form->showOptionsBox->isChecked());
        QTest::mouseClick(form->goButton, Qt::LeftButton); // ticks "show", draws the options
        QVERIFY(form->showOptionsBox->isChecked());
        QMap<int, QImage> screens;
        PauseWatcher watcher(*form);
        watcher.act = [&](int at) {
            if (compared.contains(at))
                screens[at] = boardPicture(*form);
            QTest::mouseClick(at >= lastPause ? form->stopButton : form->goButton,
                              Qt::LeftButton);
        };
        watcher.run();
        for (const int at : compared) {
            QVERIFY2(screens.contains(at), qPrintable(QString("pause %1 not reached").arg(at)));
            agreesWithTheWindow(renderedSvg(w.svgs[at - 1], boardSize), screens[at], at);
            if (QTest::currentTestFailed())
                return;
        }
        // The trial's find shows red (its digit and its crosses) where the board after it
        // does not.
        const QImage trial = renderedSvg(w.svgs[trialPause - 1], boardSize);
        const QImage after = renderedSvg(w.svgs[trialPause], boardSize);
        QVERIFY(pixelsNear(trial, trial.rect(), 0xFF0000, 40) >
                pixelsNear(after, after.rect(), 0xFF0000, 40) + 50);
    }

    // The page in a real browser: the first step's board shows its grid and the given digits
    // where the window draws them.
    void theBrowserShowsTheBoard()
    {
        QString browser;
        for (const char *name : {"chromium", "chromium-browser"})
            if (browser.isEmpty())
                browser = QStandardPaths::findExecutable(name);
        if (browser.isEmpty())
            QSKIP("no chromium here: the page is not opened in a browser");
        const QByteArray puzzle = puzzleLine("sudoku_exchange_easy_500.txt");
        QTemporaryDir dir;
        const QString page = dir.filePath("walk.html");
        QCOMPARE(runCli({"explain", "-o", page, QString::fromLatin1(puzzle)}).exitCode, 0);
        // Only the first step's find, at the top left: the page's own margin moved aside.
        QFile file(page);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray html = file.readAll();
        html.replace("<body>", "<body style=\"margin:0\"><style>h1,h2,.puzzle,.summary,"
                               "nav{display:none} figure svg{border:0}</style>");
        file.resize(0);
        file.write(html);
        file.close();
        const QString shot = dir.filePath("shot.png");
        QProcess chrome;
        chrome.start(browser, {"--headless", "--no-sandbox", "--disable-gpu",
                               "--hide-scrollbars", "--force-device-scale-factor=1",
                               "--window-size=800,700", "--screenshot=" + shot,
                               QUrl::fromLocalFile(page).toString()});
        QVERIFY(chrome.waitForFinished(120000));
        const QImage image = QImage(shot).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!image.isNull(), chrome.readAllStandardError().constData());
        // The board's top-left corner is the page's: the thin grid line at x = 65, the thick
        // one at x = 194..196, white beside them, in a row of fields (y = 30).
        QVERIFY(near(image.pixel(65, 30), qRgb(0, 0, 0), 60));
        QVERIFY(near(image.pixel(195, 30), qRgb(0, 0, 0), 60));
        QVERIFY(near(image.pixel(64, 30), qRgb(255, 255, 255), 30));
        QVERIFY(near(image.pixel(197, 30), qRgb(255, 255, 255), 30));
        // The given 5 of row 1, column 2 (field rectangle 67..127 × 2..62): dark red pixels.
        QVERIFY(pixelsNear(image, QRect(67, 2, 61, 61), 0x800000, 50) > 40);
        // And none in an empty field's rectangle (row 1, column 1 shows grey options only).
        QCOMPARE(pixelsNear(image, QRect(2, 2, 61, 61), 0x800000, 50), 0);
    }

    // Each page holds the puzzles of its places, numbered, and the solution pages follow in
    // the same order; a puzzle without a solution says so.
    void sheetPages_data()
    {
        QTest::addColumn<int>("perPage");
        QTest::addColumn<bool>("solutions");
        for (const int n : {1, 2, 4, 6})
            for (const bool s : {false, true})
                QTest::newRow(qPrintable(QString("%1%2").arg(n).arg(s ? " solutions" : "")))
                    << n << s;
    }
    void sheetPages()
    {
        QFETCH(int, perPage);
        QFETCH(bool, solutions);
        QTemporaryDir dir;
        QByteArray collection;
        for (int i = 0; i < 6; ++i)
            collection += puzzleLine("sudoku_exchange_hard_500.txt", i) + '\n';
        // Puzzle 7 has no solution.
        collection += puzzleLine("no_solution_tdoku_tests.txt") + '\n';
        const QString input = writeFile(dir, "puzzles.txt", collection);
        const QString pdf = dir.filePath("sheet.pdf");
        QStringList arguments{"sheet", "--per-page", QString::number(perPage), "-o", pdf, input};
        if (solutions)
            arguments << "--solutions";
        const CliRun run = runCli(arguments);
        QCOMPARE(run.exitCode, 0);
        const QStringList pages = pdfPages(pdf);
        const int puzzlePages = (7 + perPage - 1) / perPage;
        QCOMPARE(pages.size(), solutions ? 2 * puzzlePages : puzzlePages);
        for (int p = 0; p < pages.size(); ++p) {
            const bool solutionPage = p >= puzzlePages;
            QStringList expected;
            const int first = (p % puzzlePages) * perPage + 1;
            for (int k = first; k < first + perPage && k <= 7; ++k)
                expected << QString::number(k);
            QCOMPARE(numbered(pages[p], solutionPage ? "Solution" : "Puzzle"), expected);
            QCOMPARE(numbered(pages[p], solutionPage ? "Puzzle" : "Solution"), QStringList());
            QCOMPARE(pages[p].contains("no solution"), solutionPage && expected.contains("7"));
        }
    }

    // A sheet's board: the givens dark red where the window draws them, on a white page.
    void sheetDrawsTheGivens()
    {
        QTemporaryDir dir;
        const QString input = writeFile(dir, "one.txt", QByteArray(easyPuzzle) + '\n');
        const QString pdf = dir.filePath("sheet.pdf");
        QCOMPARE(runCli({"sheet", "--per-page", "1", "-o", pdf, input}).exitCode, 0);
        QProcess::execute("pdftoppm", {"-r", "50", "-png", "-singlefile", pdf,
                                       dir.filePath("page")});
        const QImage page = QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!page.isNull());
        QVERIFY(pixelsNear(page, page.rect(), 0x800000, 60) > 100); // the givens
        QCOMPARE(pixelsNear(page, page.rect(), 0xFF00FF, 60), 0);   // no solver's digit
    }

    // Usage errors end with status 2 and write nothing; faults with status 1, a message and
    // nothing half-written.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        const QString puzzle = QString::fromLatin1(easyPuzzle);
        QTest::newRow("explain unknown format")
            << QStringList{"explain", "--format", "docx", "-o", "@/out", puzzle} << 2;
        QTest::newRow("explain pdf without -o")
            << QStringList{"explain", "--format", "pdf", puzzle} << 2;
        QTest::newRow("explain two puzzles")
            << QStringList{"explain", "-o", "@/out", puzzle, puzzle} << 2;
        QTest::newRow("explain --per-page")
            << QStringList{"explain", "--per-page", "2", "-o", "@/out", puzzle} << 2;
        QTest::newRow("sheet 3 a page")
            << QStringList{"sheet", "--per-page", "3", "-o", "@/out", "@/in"} << 2;
        QTest::newRow("sheet without --per-page")
            << QStringList{"sheet", "-o", "@/out", "@/in"} << 2;
        QTest::newRow("sheet page size")
            << QStringList{"sheet", "--per-page", "1", "--page-size", "a3", "-o", "@/out", "@/in"}
            << 2;
        QTest::newRow("analyse -o") << QStringList{"analyse", "-o", "@/out", "@/in"} << 2;
        QTest::newRow("explain no puzzle") << QStringList{"explain", "-o", "@/out", "12345"} << 1;
        QTest::newRow("explain file of no puzzle")
            << QStringList{"explain", "-o", "@/out", "@/none"} << 1;
        QTest::newRow("explain clashing givens")
            << QStringList{"explain", "-o", "@/out", "@/clash"} << 1;
        QTest::newRow("sheet of no puzzle")
            << QStringList{"sheet", "--per-page", "2", "-o", "@/out", "@/none"} << 1;
        QTest::newRow("explain into a missing folder")
            << QStringList{"explain", "-o", "@/missing/out", puzzle} << 1;
        QTest::newRow("sheet into a missing folder")
            << QStringList{"sheet", "--per-page", "4", "-o", "@/missing/out", "@/in"} << 1;
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QTemporaryDir dir;
        writeFile(dir, "in", QByteArray(easyPuzzle) + '\n');
        writeFile(dir, "none", "a line of no puzzle\n");
        writeFile(dir, "clash", "55" + QByteArray(79, '.') + '\n');
        writeFile(dir, "out", "kept\n"); // a document written before stays whole
        arguments.replaceInStrings("@", dir.path());
        const QStringList before = folderFiles(dir);
        const CliRun run = runCli(arguments);
        QCOMPARE(run.exitCode, status);
        QVERIFY(!run.err.isEmpty());
        QVERIFY(run.out.isEmpty());
        QCOMPARE(folderFiles(dir), before);
        QFile out(dir.filePath("out"));
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(out.readAll(), QByteArray("kept\n"));
    }

    // The command line copied alone, without the program that draws: its other commands still
    // run, and explain says what it misses instead of writing anything.
    void withoutTheDrawingProgram()
    {
        QTemporaryDir dir;
        const QString cli = dir.filePath("sudoku-glomper-cli");
        QVERIFY(QFile::copy(CLI_PATH, cli));
        QProcess count;
        count.start(cli, {"count"});
        count.write(QByteArray(easyPuzzle) + '\n');
        count.closeWriteChannel();
        QVERIFY(count.waitForFinished());
        QCOMPARE(count.exitCode(), 0);
        QVERIFY(count.readAllStandardOutput().endsWith(" 1 unique\n"));

        QProcess explain;
        explain.start(cli, {"explain", "-o", dir.filePath("out.html"),
                            QString::fromLatin1(easyPuzzle)});
        QVERIFY(explain.waitForFinished());
        QCOMPARE(explain.exitCode(), 1);
        QVERIFY(explain.readAllStandardError().contains("explain and sheet need "));
        QVERIFY(!QFile::exists(dir.filePath("out.html")));
    }
};

QTEST_MAIN(ExplainTest)
#include "explain_test.moc"
