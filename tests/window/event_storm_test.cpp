// A long seeded random storm of mouse, key and command events on a real window: analyses,
// solve presses answered at once and by the worker, undo and redo, paste and copy, dropped
// files and folders, the file dialogs and the other shortcuts among them, the window closed
// in the middle of an analysis or a search. After every event the board and the window state
// stay valid, the message line holds one of the window's own texts, and the given digits are
// unchanged unless the event may change them; after every event that leaves no analysis
// paused, the board shows exactly what a full repaint of the board draws, but for the red
// highlight of the option under the mouse. Nothing hangs.
//
// STORM_EVENTS sets the events a seed (3,000 unless set), STORM_SEEDS the seeds as a
// comma-separated list (1 to 5 unless set).
#include "board/board.h"
#include "form/board_geometry.h"
#include "form/texts.h"
#include "widgets/PaintSurface.h"
#include "widgets/SpeedButton.h"
#include "window_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

namespace {

QString invalidState(const WindowSession &session)
{
    for (unsigned field = 1; field <= 81; ++field) {
        const TField &f = fieldOf(field);
        if (f.digit > 9 || f.origin > orUser || (f.options & ~allOptions) != 0)
            return QStringLiteral("field %1: digit %2 origin %3 options %4")
                .arg(field)
                .arg(f.digit)
                .arg(f.origin)
                .arg(f.options, 0, 16);
    }
    if (session.mode > gmAnalyse || session.cursorField > 81 || session.hoverField > 81 ||
        session.hoverOption > 9 || session.solveState > ssSolutionShown)
        return QStringLiteral("window state out of range");
    return {};
}

// The explanation of a naked or hidden set: the area, then its positions in ascending
// order, with the suffix that a set of one or of eight positions carries.
bool isSetExplanation(const QString &text)
{
    static const QRegularExpression shape(QRegularExpression::anchoredPattern(
        QStringLiteral("(?:row|column|group) [1-9]:  Check Fields\\[([1-9](?:,[1-9])*)\\]"
                       "( \\(single option in field\\)| \\(only field for option\\))?")));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return false;
    const QStringList positions = match.captured(1).split(QLatin1Char(','));
    for (qsizetype k = 1; k < positions.size(); ++k)
        if (positions[k] <= positions[k - 1])
            return false;
    const QString suffix = match.captured(2);
    switch (positions.size()) {
    case 1:
        return suffix == QLatin1String(" (single option in field)");
    case 8:
        return suffix == QLatin1String(" (only field for option)");
    case 9:
        return false;
    default:
        return suffix.isEmpty();
    }
}

// True when the message line may read the text: one of the window's fixed texts, or a
// text the window builds, by its shape.
bool isWindowText(const QString &text)
{
    static const QSet<QString> fixed = [] {
        QSet<QString> set;
        for (const char *fixedText :
             {"", texts::welcome, texts::analyseBusy, texts::enterNewGame, texts::yourMove,
              texts::pressGoToAnalyse, texts::nextMove, texts::gameSolved,
              analysisTexts::pressGoOrSpace, analysisTexts::terminated, texts::analysesEnded,
              texts::goNeedsAnalyse, texts::pressGo, texts::solveNeedsAnalyse, texts::noSolution,
              texts::solveBusy, texts::solveStopped, texts::readError, texts::writeError,
              texts::pasted, texts::noPuzzleInClipboard, texts::copied})
            set.insert(QString::fromUtf8(fixedText));
        return set;
    }();
    if (fixed.contains(text))
        return true;
    const auto piece = [](const char *fixedText) {
        return QRegularExpression::escape(QString::fromUtf8(fixedText));
    };
    static const QRegularExpression built[] = {
        QRegularExpression(QRegularExpression::anchoredPattern(piece(texts::solutionNumber) +
                                                               QStringLiteral("[1-9][0-9]{0,4}"))),
        QRegularExpression(QRegularExpression::anchoredPattern(
            QStringLiteral("(?:%1|%2).+").arg(piece(texts::opened), piece(texts::saved)))),
        QRegularExpression(
            QRegularExpression::anchoredPattern(piece(analysisTexts::insufficientOptions) +
                                                QStringLiteral("(?:row|column|group) [1-9]:"))),
        QRegularExpression(QRegularExpression::anchoredPattern(
            QStringLiteral("(?:row|column)\\[[1-9]\\] triple\\[[1-3]\\]"))),
        QRegularExpression(QRegularExpression::anchoredPattern(
            QStringLiteral("column [1-9] row [1-9] option [1-9]") +
            piece(analysisTexts::zeroOptionField))),
    };
    for (const QRegularExpression &shape : built)
        if (shape.match(text).hasMatch())
            return true;
    return isSetExplanation(text);
}

// Per field, its digit when its origin is orOriginal (plus 10, so that a given 0 shows).
QByteArray givenDigits()
{
    QByteArray givens(81, 0);
    for (unsigned field = 1; field <= 81; ++field)
        if (const TField &f = fieldOf(field); f.origin == orOriginal)
            givens[field - 1] = char(10 + f.digit);
    return givens;
}

QString givenChange(const QByteArray &before, const QByteArray &after)
{
    const auto given = [](char g) {
        return g == 0 ? QStringLiteral("none") : QString::number(g - 10);
    };
    for (int k = 0; k < 81; ++k)
        if (before[k] != after[k])
            return QStringLiteral("given digit of field %1 changed from %2 to %3")
                .arg(k + 1)
                .arg(given(before[k]), given(after[k]));
    return {};
}

// A second main window, never shown, whose board surface receives a full repaint of the
// current board (global) and of the storm window's mode and cursor by the window's own paint
// handler.
class FreshBoard {
public:
    FreshBoard() : window(QStringList{QStringLiteral("sudoku-glomper")})
    {
        window.boardWidget->matchScreen();
    }

    // The board as a repaint draws it, with the "show" box ticked or not. A repaint draws
    // the same for the same board and state, so it is drawn again only when they changed.
    const QImage &repaint(const WindowSession &shown, bool showOptions)
    {
        QImage &surface = window.boardWidget->image();
        for (const auto &[box, pixels] : std::as_const(underFrames)) // frames drawn since go
            for (int y = 0; y < box.height(); ++y)
                std::memcpy(surface.scanLine(box.top() + y) + box.left() * sizeof(QRgb),
                            pixels.constScanLine(y), size_t(box.width()) * sizeof(QRgb));
        underFrames.clear();
        const DrawnFrom drawnFrom{board, shown.mode, shown.cursorField, showOptions};
        if (drawnFrom != lastDrawnFrom) {
            window.session.mode = shown.mode;
            window.session.cursorField = shown.cursorField;
            window.showOptionsBox->setChecked(showOptions);
            window.boardWidget->paintBoard();
            lastDrawnFrom = drawnFrom;
        }
        return surface;
    }

    // Draws a highlight's frame over the repaint, until the next repaint.
    void markOption(std::uint8_t field, std::uint8_t digit, TColor colour)
    {
        const QRect box = optionBox(field, digit);
        underFrames.append({box, image().copy(box)});
        window.boardWidget->markOption(field, digit, colour);
    }

    // The repaint with the frames drawn over it.
    const QImage &image() { return window.boardWidget->image(); }

    // The box of an option's hover highlight, in the image's pixels.
    QRect optionBox(std::uint8_t field, std::uint8_t digit)
    {
        const QRect inner = window.boardWidget->fieldRect(field);
        const QRectF box(inner.left() + optionOffsetX[digit] - 2,
                         inner.top() + optionOffsetY[digit], 12, 16);
        const qreal ratio = image().devicePixelRatio();
        return QRectF(box.topLeft() * ratio, box.size() * ratio).toAlignedRect();
    }

private:
    // All that a repaint reads.
    struct DrawnFrom {
        std::array<TField, 81> fields;
        TGameMode mode;
        std::uint8_t cursor;
        bool showOptions;
        bool operator==(const DrawnFrom &) const = default;
    };

    TForm1 window;
    QList<std::pair<QRect, QImage>> underFrames; // what the frames drawn cover
    std::optional<DrawnFrom> lastDrawnFrom;
};

bool samePixels(const QImage &a, const QImage &b, const QRect &area)
{
    const auto bytes = size_t(area.width()) * sizeof(QRgb);
    for (int y = area.top(); y <= area.bottom(); ++y)
        if (std::memcmp(a.constScanLine(y) + area.left() * sizeof(QRgb),
                        b.constScanLine(y) + area.left() * sizeof(QRgb), bytes) != 0)
            return false;
    return true;
}

// Where the board shows something other than expected; empty when nothing.
QString firstDifference(const QImage &shown, const QImage &expected)
{
    if (shown.size() != expected.size() || shown.format() != expected.format())
        return QStringLiteral("the board image differs in size or format from a repaint's");
    if (samePixels(shown, expected, shown.rect()))
        return {};
    QPoint first(-1, -1);
    int count = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y) && count++ == 0)
                first = {x, y};
    const qreal ratio = shown.devicePixelRatio();
    const int column = int(first.x() / ratio) / fieldPitch + 1,
              row = int(first.y() / ratio) / fieldPitch + 1;
    return QStringLiteral("board pixel (%1, %2) in field %3 is #%4 where a repaint draws #%5 "
                          "(%6 pixels differ)")
        .arg(first.x())
        .arg(first.y())
        .arg(fieldNr(unsigned(column), unsigned(row)))
        .arg(rgbAt(shown, first.x(), first.y()), 6, 16, QLatin1Char('0'))
        .arg(rgbAt(expected, first.x(), first.y()), 6, 16, QLatin1Char('0'))
        .arg(count);
}

// Holds the window's searches on the worker until the storm lets them go, so that which
// events meet a running search is the seed's choice, not the clock's. "stop" and closing the
// window still end a held search.
class SearchGate {
public:
    explicit SearchGate(TForm1 &window)
        : form(window), search(window.analyseCommands.solveWorker.search)
    {
        form.analyseCommands.solveWorker.search = [this](TBoard &fields, TSolveState state) {
            std::unique_lock<std::mutex> held(lock);
            while (holding && !form.analyseCommands.solveWorker.solver.cancel.requested())
                changed.wait_for(held, std::chrono::milliseconds(1));
            held.unlock();
            return search(fields, state);
        };
    }
    ~SearchGate() { form.analyseCommands.solveWorker.search = search; }
    SearchGate(const SearchGate &) = delete;
    SearchGate &operator=(const SearchGate &) = delete;

    void hold()
    {
        const std::lock_guard<std::mutex> held(lock);
        holding = true;
    }

    // Lets the search go and waits until the window has shown its answer.
    void letGo()
    {
        {
            const std::lock_guard<std::mutex> held(lock);
            holding = false;
        }
        changed.notify_all();
        while (form.analyseCommands.solveRunning())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

private:
    TForm1 &form;
    const std::function<TSolveState(TBoard &, TSolveState)> search; // the window's own
    std::mutex lock;
    std::condition_variable changed;
    bool holding = false;
};

// One event of the storm: what it was, and whether it may change the given digits.
struct Event {
    QString what;
    bool mayChangeGivens = false;
};

QString buttonName(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return QStringLiteral("left");
    case Qt::RightButton:
        return QStringLiteral("right");
    default:
        return QStringLiteral("middle");
    }
}

QString pointText(QPoint point)
{
    return QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y());
}

// Texts to paste: puzzles in two of the accepted forms, and texts that hold none.
const char *const clipboardTexts[] = {
    easyPuzzle,
    "4.....8.5\n.3.......\n...7.....\n.2.....6.\n....8.4..\n....1....\n...6.3.7.\n5..2.....\n"
    "1.4......\n",
    "no puzzle here",
    "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
    "",
};

// What the storm drops on the window: files a drop opens and files and folders it refuses.
class DropFiles {
public:
    DropFiles()
    {
        writeBytes(path("game.sdk"), sampleGame());
        writeBytes(path("puzzle.txt"), QByteArray(easyPuzzle) + '\n');
        writeBytes(path("notes.txt"), "no puzzle here\n");
        writeBytes(path("short.sdk"), "0123");
        QDir(folder.path()).mkdir(QStringLiteral("folder"));
    }

    // One of the drops, by number: a list of paths.
    QStringList drop(int which) const
    {
        switch (which) {
        case 0:
            return {path("game.sdk")};
        case 1:
            return {path("puzzle.txt")};
        case 2:
            return {path("notes.txt")};
        case 3:
            return {path("short.sdk")};
        case 4:
            return {path("folder")};
        default:
            return {path("game.sdk"), path("puzzle.txt")};
        }
    }
    static constexpr int drops = 6;

private:
    QString path(const char *name) const { return folder.filePath(QLatin1String(name)); }

    QTemporaryDir folder;
};

class Storm {
public:
    Storm(TForm1 &form, quint32 seed, int events)
        : form(form), random(seed), total(events), left(events), givensSeen(givenDigits())
    {
    }

    // Runs the storm to its end; false when an event left a wrong state behind.
    bool run()
    {
        QTimer::singleShot(0, [this] { next(); });
        // A file dialog waits in a loop of its own, which only a timer reaches.
        QTimer dialogCloser;
        QObject::connect(&dialogCloser, &QTimer::timeout, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        dialogCloser.start(1);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [this] {
            if (failure.isEmpty())
                failure = QStringLiteral("hung");
            endPause();
        });
        guard.start(240'000);
        while (!finished && failure.isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return failure.isEmpty();
    }

    QString failure;
    int analysesStarted = 0;
    int searchesOnTheWorker = 0; // held there while more events came
    int pastesTaken = 0;
    int dropsTaken = 0;
    int boardsCompared = 0;

private:
    // One event and its checks, the following one scheduled from the event loop once they
    // are done: the test library's mouse moves let pending events run, and an event that
    // ran inside another would be checked before it and blamed on it.
    void next()
    {
        if (!failure.isEmpty()) {
            endPause(); // ends an analysis that the failing event left waiting
            return;
        }
        if (left-- <= 0) {
            finished = true;
            endPause(); // a paused analysis would otherwise wait for ever
            return;
        }
        const int number = total - left;
        if (eventsBeforeAnswer > 0 && --eventsBeforeAnswer == 0)
            searchGate.letGo();
        const Event event = oneEvent();
        if (!form.isVisible()) // closed by Ctrl+Q
            form.show();
        QString problem = invalidState(form.session);
        if (problem.isEmpty())
            problem = wrongAfter(event);
        if (!problem.isEmpty())
            failure = QStringLiteral("event %1, %2: %3").arg(number).arg(event.what, problem);
        QTimer::singleShot(0, [this] { next(); });
    }

    QString wrongAfter(const Event &event)
    {
        if (const QString message = form.messageLine->text(); !isWindowText(message))
            return QStringLiteral("the message line reads \"%1\"").arg(message);
        // Compared with the givens after the event before: whatever ran since then is this
        // event or an analysis going on.
        const QByteArray givens = givenDigits();
        if (!event.mayChangeGivens && givens != givensSeen)
            return givenChange(givensSeen, givens);
        givensSeen = givens;
        if (form.analyseCommands.analysisPaused()) // its marks stay on the board until it goes on
            return {};
        ++boardsCompared;
        return staleDrawing();
    }

    // The board against a repaint. The one difference allowed is the red highlight of the
    // option that hoverOption names, as a whole frame drawn over the repaint, unless a
    // redraw of its field took it away. An erased highlight leaves no trace.
    QString staleDrawing()
    {
        const QImage &shown = form.boardWidget->image();
        const QImage &fresh = freshBoard.repaint(form.session, form.showOptionsBox->isChecked());
        if (form.session.hoverOption != 0 &&
            !samePixels(shown, fresh,
                        freshBoard.optionBox(form.session.hoverField, form.session.hoverOption)))
            freshBoard.markOption(form.session.hoverField, form.session.hoverOption, clRed);
        return firstDifference(shown, freshBoard.image());
    }

    int pick(int n) { return int(random.bounded(n)); }

    QPoint boardPoint() { return {pick(600) - 5, pick(600) - 5}; }

    // Given digits change only by editing in mode "new" and by "clear".
    Event oneEvent()
    {
        static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton,
                                                  Qt::MiddleButton};
        // Delete three times over: it is the one key that empties fields.
        static const int keys[] = {Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,        Qt::Key_Down,
                                   Qt::Key_Space, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Return,
                                   Qt::Key_A,     Qt::Key_Delete, Qt::Key_Delete};
        const bool editingNew = form.session.mode == gmNew;
        switch (pick(22)) {
        case 0:
        case 1: {
            const Qt::MouseButton button = buttons[pick(3)];
            const QPoint point = boardPoint();
            QTest::mouseClick(form.boardWidget, button, {}, point);
            return {buttonName(button) + QStringLiteral(" click at ") + pointText(point),
                    editingNew};
        }
        case 2:
        case 3: {
            const QPoint point = boardPoint();
            QTest::mouseMove(form.boardWidget, point);
            return {QStringLiteral("mouse move to ") + pointText(point)};
        }
        case 4: {
            const Qt::MouseButton press = buttons[pick(3)];
            const QPoint from = boardPoint();
            QTest::mousePress(form.boardWidget, press, {}, from);
            const QPoint over = boardPoint();
            QTest::mouseMove(form.boardWidget, over);
            const Qt::MouseButton release = buttons[pick(3)];
            const QPoint to = boardPoint();
            QTest::mouseRelease(form.boardWidget, release, {}, to);
            return {QStringLiteral("%1 press at %2, move to %3, %4 release at %5")
                        .arg(buttonName(press), pointText(from), pointText(over),
                             buttonName(release), pointText(to)),
                    editingNew};
        }
        case 5: {
            const int key = keys[pick(11)];
            QTest::keyClick(&form, Qt::Key(key));
            return {QStringLiteral("key ") + QKeySequence(key).toString(),
                    editingNew && key == Qt::Key_Delete};
        }
        case 6:
        case 7: {
            const char typed = char('0' + pick(10));
            QTest::keyClick(&form, typed);
            return {QStringLiteral("typed ") + QLatin1Char(typed), editingNew};
        }
        case 8: {
            SpeedButton *modes[] = {form.newButton, form.playButton, form.analyseButton};
            SpeedButton *mode = modes[pick(3)];
            const Qt::MouseButton button = buttons[pick(2)];
            QTest::mouseClick(mode, button);
            return {buttonName(button) + QStringLiteral(" click on ") + mode->objectName()};
        }
        case 9:
            QTest::mouseClick(form.showOptionsBox, Qt::LeftButton);
            return {QStringLiteral("click on optionbox")};
        case 10: {
            QAbstractButton *commands[] = {form.clearButton, form.originalButton,
                                           form.originalAndUserButton, form.recalculateButton,
                                           form.solveButton};
            QAbstractButton *command = commands[pick(5)];
            QTest::mouseClick(command, Qt::LeftButton);
            return {QStringLiteral("click on ") + command->objectName(),
                    command == form.clearButton};
        }
        case 11:
        case 12:
            if (!form.analyseCommands.analysisPaused() && form.session.mode == gmAnalyse)
                ++analysesStarted;
            QTest::mouseClick(form.goButton, Qt::LeftButton);
            return {QStringLiteral("click on GObtn")};
        case 13:
            QTest::keyClick(&form, Qt::Key_Space);
            return {QStringLiteral("key Space")};
        case 14:
            if (pick(4) == 0) {
                QTest::mouseClick(form.stopButton, Qt::LeftButton);
                return {QStringLiteral("click on exitBtn")};
            }
            return pressSolve();
        case 15:
            // close in the middle of an analysis, then reopen
            if (form.analyseCommands.analysisPaused() && pick(8) == 0) {
                form.close();
                form.show();
                return {QStringLiteral("close and reopen")};
            }
            return {QStringLiteral("nothing")};
        case 16:
        case 17:
            return pressKeys(historyKeys[pick(3)], true);
        case 18: {
            const char *text = clipboardTexts[pick(std::size(clipboardTexts))];
            QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
            QTest::keyClick(&form, Qt::Key_V, Qt::ControlModifier);
            pastesTaken += form.messageLine->text() == QLatin1String(texts::pasted) ? 1 : 0;
            return {QStringLiteral("paste of \"%1\"").arg(QString::fromUtf8(text).left(20)),
                    true};
        }
        case 19:
            return pressKeys(pick(2) == 0 ? QKeyCombination(Qt::CTRL | Qt::Key_C)
                                     : QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        case 20: {
            const QStringList paths = dropFiles.drop(pick(DropFiles::drops));
            dropsTaken += dragAndDrop(form, *draggedFiles(paths)) ? 1 : 0;
            return {QStringLiteral("drop of ") + paths.join(QLatin1String(", ")), true};
        }
        case 21: // the dialogs are rejected by the storm, the help page caught
            return pressKeys(windowKeys[pick(4)]);
        }
        return {};
    }

    // Half the presses answer within the press, however busy the machine; the other half
    // leave the search to the worker, which answers after one to four more events.
    Event pressSolve()
    {
        if (eventsBeforeAnswer > 0 || pick(2) == 0) {
            form.analyseCommands.solveAnswerWait = std::chrono::minutes(1);
            QTest::mouseClick(form.solveButton, Qt::LeftButton);
            return {QStringLiteral("click on solveBtn")};
        }
        form.analyseCommands.solveAnswerWait = std::chrono::milliseconds(0);
        searchGate.hold();
        QTest::mouseClick(form.solveButton, Qt::LeftButton);
        if (form.analyseCommands.solveRunning()) {
            ++searchesOnTheWorker;
            eventsBeforeAnswer = 1 + pick(4);
        } else {
            searchGate.letGo();
        }
        return {QStringLiteral("click on solveBtn, answered after %1 events")
                    .arg(eventsBeforeAnswer)};
    }

    Event pressKeys(QKeyCombination combination, bool mayChangeGivens = false)
    {
        QTest::keyClick(&form, combination.key(), combination.keyboardModifiers());
        return {QStringLiteral("keys ") + QKeySequence(combination).toString(), mayChangeGivens};
    }

    static constexpr QKeyCombination historyKeys[] = {
        Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y};
    static constexpr QKeyCombination windowKeys[] = {
        Qt::CTRL | Qt::Key_O, Qt::CTRL | Qt::Key_S, QKeyCombination(Qt::Key_F1),
        Qt::CTRL | Qt::Key_Q};

    void endPause()
    {
        if (eventsBeforeAnswer > 0)
            searchGate.letGo();
        if (form.analyseCommands.analysisPaused())
            form.analyseCommands.stop();
    }

    TForm1 &form;
    QRandomGenerator random;
    const int total;
    int left;
    bool finished = false;
    FreshBoard freshBoard;
    SearchGate searchGate{form};
    int eventsBeforeAnswer = 0; // of the search held on the worker; 0 when none is held
    DropFiles dropFiles;
    QList<QUrl> pagesOpened;
    PageCatcher pageCatcher{pagesOpened};
    QByteArray givensSeen;
};

} // namespace

class EventStormTest : public QObject {
    Q_OBJECT

private slots:
    void storm_data();
    void storm();
};

void EventStormTest::storm_data()
{
    QTest::addColumn<quint32>("seed");
    QList<quint32> seeds{1, 2, 3, 4, 5};
    if (const QString chosen = qEnvironmentVariable("STORM_SEEDS"); !chosen.isEmpty()) {
        seeds.clear();
        for (const QString &seed : chosen.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool number = false;
            seeds << seed.trimmed().toUInt(&number);
            if (!number)
                qFatal("STORM_SEEDS: \"%s\" is no seed", qPrintable(seed));
        }
    }
    for (quint32 seed : std::as_const(seeds))
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void EventStormTest::storm()
{
    QFETCH(quint32, seed);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    auto form = openWindow();
    // Fewer events where every event is slow (under Valgrind).
    const int events = qEnvironmentVariableIntValue("STORM_EVENTS") > 0
                           ? qEnvironmentVariableIntValue("STORM_EVENTS")
                           : 3000;
    Storm storm(*form, seed, events);
    QVERIFY2(storm.run(), qPrintable(storm.failure));
    QVERIFY(!form->analyseCommands.analysisPaused());
    QVERIFY(storm.boardsCompared > 0);
    qInfo("seed %u: %d events, %d analyses started, %d searches answered by the worker, %d "
          "pastes and %d drops taken, board compared after %d",
          seed, events, storm.analysesStarted, storm.searchesOnTheWorker, storm.pastesTaken,
          storm.dropsTaken, storm.boardsCompared);
}

QTEST_MAIN(EventStormTest)
#include "event_storm_test.moc"
