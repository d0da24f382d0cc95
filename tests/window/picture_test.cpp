// Ctrl+E exports the board as a picture and Ctrl+P prints it: the pictures against the
// window's own drawing, the refusals and failures, and the printed page.
#include "window_support.h"

#include "board/board.h"
#include "form/board_geometry.h"
#include "held_searches.h"
#include "picture_compare.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace {

// Written without an alpha value, which is therefore 0; countNear() compares just red, green and
// blue.
constexpr QRgb maroon = 0x800000, fuchsia = 0xFF00FF;

// Answers the dialog of that name as soon as it is up: types the path and accepts, or
// cancels when the path is empty. Answered tells whether it showed.
template <typename Dialog>
void answerDialog(TForm1 &form, const char *name, const QString &path, bool &answered)
{
    // Call this before the key that opens the dialog: the timer has to be running by then, since
    // it ticks in the event loop of the open dialog. The form owns the timer, so one whose dialog
    // stays away goes with the window. The caller's answered is held by reference and must last as
    // long as the timer may tick.
    answered = false;
    auto *timer = new QTimer(&form);
    QObject::connect(timer, &QTimer::timeout, timer, [&form, name, path, &answered, timer] {
        auto *dialog = form.findChild<Dialog *>(QString::fromLatin1(name));
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the dialog is answered, so that a further tick can't answer it twice.
        // deleteLater() is needed because this runs in the timer's own signal.
        timer->stop();
        timer->deleteLater();
        answered = true;
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // Just the file dialog has a name to type; the print dialog is cancelled in these tests,
        // with an empty path.
        if constexpr (std::is_same_v<Dialog, QFileDialog>) {
            // The object name of the line edit in Qt's own file dialog; a native dialog would have
            // no such child, and the check would fail.
            auto *edit = dialog->template findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit);
            edit->setFocus();
            edit->setText(path);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    timer->start(10);
}

// Pixels whose colours differ by more than the tolerance in any channel.
int differingPixels(const QImage &a, const QImage &b, int tolerance)
{
    // Pictures of unequal size can't be compared pixel by pixel, so all pixels of the first count
    // as differing.
    if (a.size() != b.size())
        return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += !near(a.pixel(x, y), b.pixel(x, y), tolerance);
    return count;
}

// The first page through pdftoppm at the resolution, as a picture.
QImage renderedPdf(const QString &path, int dotsPerInch)
{
    // pdftoppm adds ".png" to this name, so "board.pdf" gives "board.pdf.page.png" beside it,
    // which stays in the folder until cleanup(). If the tool fails, the picture read is null and
    // the size check in agreesWithTheWindow() fails.
    const QString out = path + QStringLiteral(".page");
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), path, out});
    return QImage(out + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QString pdfText(const QString &path)
{
    QProcess process;
    // The "-" sends the text to standard output, from where it is read once the process has ended.
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes in the softened edges of glyphs as well as the pure colour. Maroon is 128, 0, 0, so a
// tolerance of 40 accepts red from 88 to 168 with green and blue up to 40; black, with red 0, is
// left out.
int countNear(const QImage &picture, QRgb colour, int tolerance)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            count += std::abs(qRed(p) - qRed(colour)) <= tolerance &&
                     std::abs(qGreen(p) - qGreen(colour)) <= tolerance &&
                     std::abs(qBlue(p) - qBlue(colour)) <= tolerance;
        }
    return count;
}

} // namespace

class PictureTest : public QObject {
    Q_OBJECT

private:
    // One folder serves the whole run, so each test relies on cleanup() having emptied it.
    QTemporaryDir folder;
    std::unique_ptr<TForm1> form;

    QString path(const QString &name) const { return folder.filePath(name); }
    QString message() const { return form->messageLine->text(); }
    QStringList folderFiles() const
    {
        // Hidden entries are listed too, so a temporary file left behind by an export would show
        // up. The list is sorted by name, and the expected lists have to be written in that order.
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    void exportAs(const QString &file, bool &answered)
    {
        // The answer is prepared first, because the key press opens the dialog and the callers
        // look at the result right after it.
        answerDialog<QFileDialog>(*form, "exportDialog", file, answered);
        QTest::keyClick(form.get(), Qt::Key_E, Qt::ControlModifier);
    }

    // Givens in maroon, the player's digits in black, the solver's in fuchsia, the options
    // in grey, with "show" ticked, in mode "play" with the cursor on a field.
    void showAGameInPlay()
    {
        placePuzzle(*form, easyPuzzle);
        // A free field with a digit is how the solver's digit is told from the player's. Both are
        // written straight into the board, so the options must be recalculated and the board
        // painted afterwards.
        fieldAt(1, 1) = TField{orUser, 1, digitSet(1)};
        fieldAt(3, 1) = TField{orFree, 2, digitSet(2)};
        recalcOptions();
        form->showOptionsBox->setChecked(true);
        form->session.mode = gmPlay;
        form->boardWidget->paintBoard();
        form->boardWidget->moveCursor(fieldNr(5, 2));
    }

    // Each field of the picture agrees with the window's within antialiasing: a glyph's
    // edge may move by a pixel (about 35 pixels of a field at most, measured), a digit or an
    // option missing, moved or of another colour may not; the grid agrees exactly.
    void agreesWithTheWindow(const QImage &picture, const QImage &screen)
    {
        // Checked first, since the field rectangles and the pixel comparison below make sense just
        // for pictures of the same size.
        QCOMPARE(picture.size(), screen.size());
        int inFields = 0;
        for (std::uint8_t field = 1; field <= 81; ++field) {
            const int unmatched =
                unmatchedPixels(picture, screen, 64, form->boardWidget->fieldRect(field));
            QVERIFY2(unmatched <= 60, qPrintable(QStringLiteral("field %1: %2 pixels")
                                                     .arg(field)
                                                     .arg(unmatched)));
            inFields += unmatched;
        }
        // The unmatched pixels of the whole picture must be those already counted inside the
        // fields. If the fields have 30 in all and the picture has 31, one lies outside them, in
        // the grid, and the check fails.
        QCOMPARE(unmatchedPixels(picture, screen, 64), inFields);
    }

    // The SVG and PDF pictures of the board as the window shows it: drawn, not a raster.
    void compareVectorPictures()
    {
        // Taken before the exports, so both files are held against the same drawing.
        const QImage screen = boardPicture(*form);
        bool answered;
        exportAs(path("board.svg"), answered);
        QVERIFY(answered);
        QCOMPARE(message(), QStringLiteral("exported:board.svg"));
        const QByteArray svg = fileBytes(path("board.svg"));
        // Text elements without an image element show that the glyphs were written as text and
        // that no bitmap was embedded.
        QVERIFY(svg.contains("<text") && !svg.contains("<image"));
        agreesWithTheWindow(renderedSvg(path("board.svg"), screen.size()), screen);

        exportAs(path("board.pdf"), answered);
        QCOMPARE(message(), QStringLiteral("exported:board.pdf"));
        QVERIFY(!fileBytes(path("board.pdf")).contains("/Subtype /Image"));
        // At 72 dots per inch one PDF point becomes one pixel, which gives the page the size of
        // the window's picture.
        agreesWithTheWindow(renderedPdf(path("board.pdf"), 72), screen);
    }

private slots:
    void initTestCase() { QVERIFY(folder.isValid()); }
    void init() { form = openWindow(); }
    void cleanup()
    {
        // The window goes before the files do. folderFiles() returns a finished list, so removing
        // entries during the loop doesn't disturb it; folders need their own call because
        // QFile::remove() takes files alone.
        form.reset();
        for (const QString &name : folderFiles())
            QFileInfo(path(name)).isDir() ? QDir(path(name)).removeRecursively()
                                          : QFile::remove(path(name));
    }

    void pngIsTheWindowsDrawing()
    {
        showAGameInPlay();
        bool answered;
        exportAs(path("board.png"), answered);
        QVERIFY(answered);
        QCOMPARE(message(), QStringLiteral("exported:board.png"));
        const QImage exported = QImage(path("board.png")).convertToFormat(QImage::Format_RGB32);
        const QImage screen = boardPicture(*form);
        QCOMPARE(exported.size(), screen.size());
        // The tolerance is 0 here, unlike for the vector pictures: no other program renders the
        // PNG, so its pixels must be the window's own.
        QCOMPARE(differingPixels(exported, screen, 0), 0);
        // Equal pictures could both lack the solver's digit, so its colour is looked for in the
        // field where showAGameInPlay() put it.
        QVERIFY(countColour(exported, form->boardWidget->fieldRect(fieldNr(3, 1)), fuchsia) > 0);
        QCOMPARE(folderFiles(), QStringList{QStringLiteral("board.png")});
    }

    void vectorPicturesAgreeWithTheWindow()
    {
        showAGameInPlay();
        compareVectorPictures();
    }

    void vectorPicturesWithoutOptions()
    {
        showAGameInPlay();
        // A click takes the same way as the player's and makes the window redraw, whereas
        // showAGameInPlay() sets the box and paints the board itself.
        QTest::mouseClick(form->showOptionsBox, Qt::LeftButton);
        QVERIFY(!form->showOptionsBox->isChecked());
        compareVectorPictures();
    }

    // While an analysis waits, every picture keeps what the step drew; the message line keeps
    // the step's explanation.
    void exportWhileAnAnalysisWaits()
    {
        pauseAnAnalysis(*form);
        const QString explanation = message();
        // The step's picture is taken before the first export, so a mark lost or a field redrawn
        // in any of the three files would show as a difference.
        const QImage screen = boardPicture(*form);
        bool answered;
        exportAs(path("step.png"), answered);
        QVERIFY(answered);
        QVERIFY(form->analyseCommands.analysisPaused());
        QCOMPARE(message(), explanation);
        const QImage exported = QImage(path("step.png")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(differingPixels(exported, screen, 0), 0);

        exportAs(path("step.svg"), answered);
        QCOMPARE(message(), explanation);
        agreesWithTheWindow(renderedSvg(path("step.svg"), screen.size()), screen);
        exportAs(path("step.pdf"), answered);
        agreesWithTheWindow(renderedPdf(path("step.pdf"), 72), screen);
        QVERIFY(form->analyseCommands.analysisPaused());
    }

    // What is kept to draw the board again stays about one drawing of it, however long the
    // player goes on: the cursor moved, options hovered, digits placed and taken back.
    void keptDrawingStaysOneBoard()
    {
        showAGameInPlay();
        // The measure is what is kept after one full painting and one cursor move.
        const std::size_t once = form->boardWidget->keptDrawingCalls();
        const QPoint option1 = form->boardWidget->fieldRect(fieldNr(2, 2)).topLeft() +
                               QPoint(optionOffsetX[4] + 5, optionOffsetY[4] + 8);
        // 30 rounds of 81 keys are 2430 cursor moves, so keeping even one call for each would go
        // far beyond the 40 allowed below.
        for (int round = 0; round < 30; ++round) {
            for (int key = 0; key < 81; ++key)
                QTest::keyClick(form.get(), Qt::Key_Right);
            // The first move puts the mouse over an option of the field, the second takes it 30
            // pixels away in both directions, so that hovering begins and ends in each round.
            QTest::mouseMove(form->boardWidget, option1);
            QTest::mouseMove(form->boardWidget, option1 + QPoint(30, 30));
            form->boardWidget->drawAllFields();
        }
        QVERIFY2(form->boardWidget->keptDrawingCalls() <= once + 40,
                 qPrintable(QStringLiteral("%1 calls kept, %2 at first")
                                .arg(form->boardWidget->keptDrawingCalls())
                                .arg(once)));
        // A small store isn't enough: what was kept must still draw the whole board correctly.
        compareVectorPictures();
    }

    // While a search of "solve" runs, the pictures show the board as it stands.
    void exportWhileASearchRuns()
    {
        placePuzzle(*form, easyPuzzle);
        form->showOptionsBox->setChecked(true);
        form->session.mode = gmAnalyse;
        form->boardWidget->paintBoard();
        // The held search replaces the worker's own before "solve" is clicked, so the search is
        // still running during both exports, until letGo(). With the wait for an answer at zero
        // the click returns at once.
        HeldSearches held(form->analyseCommands.solveWorker);
        form->analyseCommands.solveWorker.search = held.search();
        form->analyseCommands.solveAnswerWait = std::chrono::milliseconds(0);
        QTest::mouseClick(form->solveButton, Qt::LeftButton);
        QVERIFY(form->analyseCommands.solveRunning());
        bool answered;
        exportAs(path("running.png"), answered);
        QCOMPARE(message(), QStringLiteral("exported:running.png"));
        const QImage exported = QImage(path("running.png")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(differingPixels(exported, boardPicture(*form), 0), 0);
        exportAs(path("running.svg"), answered);
        QCOMPARE(message(), QStringLiteral("exported:running.svg"));
        // The PNG stands in for the window's picture here, having just been found equal to it.
        agreesWithTheWindow(renderedSvg(path("running.svg"), exported.size()), exported);
        QVERIFY(form->analyseCommands.solveRunning());
        held.letGo();
        // Waits for the search to end before cleanup() takes the window away.
        QTRY_VERIFY(!form->analyseCommands.solveRunning());
    }

    // An empty typed name means cancel. The files expected afterwards include "taken.png", the
    // folder that the test makes before it exports.
    void refusalsAndFailures_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shownMessage");
        QTest::addColumn<QStringList>("filesAfter");
        // The dialog opens a folder typed into it: the command itself is given its name.
        QTest::addColumn<bool>("throughDialog");
        QTest::newRow("cancelled") << QString() << "export cancelled" << QStringList{"taken.png"} << true;
        QTest::newRow("unknown extension")
            << "board.txt" << "unknown picture type: use .png, .svg or .pdf" << QStringList{"taken.png"}
            << true;
        QTest::newRow("missing folder")
            << "missing/board.png" << "export error: picture not written" << QStringList{"taken.png"}
            << true;
        QTest::newRow("name of a folder")
            << "taken.png" << "export error: picture not written" << QStringList{"taken.png"}
            << false;
        // A name without an extension gets ".png" added, and the message shows the name as
        // completed.
        QTest::newRow("no extension: PNG")
            << "board" << "exported:board.png" << QStringList{"board.png", "taken.png"} << true;
        // The type is recognised whatever the case of the extension, and the file keeps the name
        // as typed.
        QTest::newRow("upper case") << "board.SVG" << "exported:board.SVG"
                                    << QStringList{"board.SVG", "taken.png"} << true;
    }

    void refusalsAndFailures()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shownMessage);
        QFETCH(QStringList, filesAfter);
        QFETCH(bool, throughDialog);
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken.png")));
        // A title the window wouldn't set by itself, so that an export changing it would be
        // noticed.
        form->setWindowTitle(QStringLiteral("unchanged"));
        // An empty name has to stay empty: path() would turn it into the folder's own path, and
        // answerDialog() would accept the dialog instead of cancelling it.
        const QString typedPath = typed.isEmpty() ? QString() : path(typed);
        if (throughDialog) {
            bool answered;
            exportAs(typedPath, answered);
            QVERIFY(answered);
        } else {
            form->commands.pictureCommands.exportTo(typedPath);
        }
        QCOMPARE(message(), shownMessage);
        QCOMPARE(folderFiles(), filesAfter);
        QVERIFY(QFileInfo(path("taken.png")).isDir());
        QCOMPARE(form->windowTitle(), QStringLiteral("unchanged"));
    }

    // An existing picture is replaced whole.
    void exportReplacesAPicture()
    {
        QFile old(path("old.svg"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Filler that an SVG of the board doesn't contain: a run of x in the new file would be a
        // remnant of the old one, as when a file is overwritten without being cut.
        old.write(QByteArray(100000, 'x'));
        old.close();
        bool answered;
        exportAs(path("old.svg"), answered);
        QCOMPARE(message(), QStringLiteral("exported:old.svg"));
        const QByteArray svg = fileBytes(path("old.svg"));
        QVERIFY(svg.startsWith("<?xml") && !svg.contains("xxx"));
    }

    // The page as printed, in a PDF: the heading and every digit in its colour; the options
    // only when "show" is ticked.
    void printedPage_data()
    {
        QTest::addColumn<bool>("show");
        QTest::newRow("options shown") << true;
        QTest::newRow("options hidden") << false;
    }

    void printedPage()
    {
        QFETCH(bool, show);
        showAGameInPlay();
        if (!show)
            QTest::mouseClick(form->showOptionsBox, Qt::LeftButton); // "show" cleared
        QCOMPARE(form->showOptionsBox->isChecked(), show);
        // The name is what the page must carry as its heading.
        form->session.game.name = QStringLiteral("easy.sdk");
        // With the PDF format and a file name the printer writes to the folder, so printOn() needs
        // neither a dialog nor a device.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path("page.pdf"));
        form->commands.pictureCommands.printOn(printer);
        QCOMPARE(message(), QStringLiteral("printed"));

        QString text = pdfText(path("page.pdf"));
        QVERIFY2(text.contains(QStringLiteral("easy.sdk")), qPrintable(text));
        // Taken out so that the count below is about the board alone.
        text.remove(QStringLiteral("easy.sdk"));
        int placed = 0, options = 0;
        // A field counts either as one digit placed or with the number of its options. With 30
        // digits placed and 51 free fields of 3 options each, the page must have 30 + 153 = 183
        // digits, or 30 when the options are hidden.
        for (const TField &f : board)
            f.digit != 0 ? ++placed : options += optionCount(f.options);
        const auto digits = std::count_if(text.begin(), text.end(), [](QChar c) {
            return c >= QLatin1Char('1') && c <= QLatin1Char('9');
        });
        QCOMPARE(int(digits), placed + (show ? options : 0));

        const QImage page = renderedPdf(path("page.pdf"), 50);
        QVERIFY(countNear(page, maroon, 40) > 0);
        QVERIFY(countNear(page, fuchsia, 40) > 0);
    }

    void printFailureAndCancel()
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The folder doesn't exist, so printing can't open its file; the check below also makes
        // sure that the attempt didn't create the folder.
        printer.setOutputFileName(path("missing/page.pdf"));
        form->commands.pictureCommands.printOn(printer);
        QCOMPARE(message(), QStringLiteral("print error"));
        QVERIFY(folderFiles().isEmpty());

        bool answered;
        answerDialog<QPrintDialog>(*form, "printDialog", QString(), answered);
        QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
        // The dialog must really have shown; the message then has to change from the "print error"
        // of the first half.
        QVERIFY(answered);
        QCOMPARE(message(), QStringLiteral("print cancelled"));
    }

    void shortcutsNamedInTheTooltip()
    {
        QCOMPARE(form->gameCaption->toolTip(),
                 QStringLiteral("Ctrl+P: print the board; Ctrl+E: export it as a picture (PNG, SVG or PDF)"));
    }
};

QTEST_MAIN(PictureTest)
#include "picture_test.moc"
