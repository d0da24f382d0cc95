// A long seeded random storm of mouse, key and command events on a real window, analyses
// and solve among them, the window closed in the middle of an analysis. After every event
// the board and the window state stay valid, the message line holds one of the window's
// own texts, and the given digits are unchanged unless the event may change them; after
// every event that leaves no analysis running, the board shows exactly what a full repaint
// of the board draws. Nothing hangs.
#include "board/board.h"
#include "board/window_state.h"
#include "form/board_geometry.h"
#include "form/hover.h"
#include "form/texts.h"
#include "widgets/PaintSurface.h"
#include "widgets/SpeedButton.h"
#include "window_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QEventLoop>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>

namespace {

QString invalidState()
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
    if (gameMode > gmAnalyse || cursorField > 81 || hoverField > 81 || hoverOption > 9 ||
        solveState > ssSolutionShown)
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
              texts::solveBusy, texts::solveStopped, texts::readError, texts::writeError})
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
// current board and window state (both global) by the window's own paint handler.
class FreshBoard {
public:
    FreshBoard() : window(QStringList{QStringLiteral("sudoku-glomper")})
    {
        window.PaintBox1->matchScreen();
    }

    // The board as a repaint draws it, with the "show" box ticked or not. A repaint draws
    // the same for the same board and state, so it is drawn again only when they changed.
    const QImage &repaint(bool showOptions)
    {
        QImage &surface = window.PaintBox1->image();
        for (const auto &[box, pixels] : std::as_const(underFrames)) // frames drawn since go
            for (int y = 0; y < box.height(); ++y)
                std::memcpy(surface.scanLine(box.top() + y) + box.left() * sizeof(QRgb),
                            pixels.constScanLine(y), size_t(box.width()) * sizeof(QRgb));
        underFrames.clear();
        const DrawnFrom drawnFrom{board, gameMode, cursorField, showOptions};
        if (drawnFrom != lastDrawnFrom) {
            window.optionbox->setChecked(showOptions);
            window.PaintBox1Paint();
            lastDrawnFrom = drawnFrom;
        }
        return surface;
    }

    // Draws a highlight's frame over the repaint, until the next repaint.
    void markOption(std::uint8_t field, std::uint8_t digit, TColor colour)
    {
        const QRect box = optionBox(field, digit);
        underFrames.append({box, image().copy(box)});
        window.markOption(field, digit, colour);
    }

    // The repaint with the frames drawn over it.
    const QImage &image() { return window.PaintBox1->image(); }

    // The box of an option's hover highlight, in the image's pixels.
    QRect optionBox(std::uint8_t field, std::uint8_t digit)
    {
        const QRect inner = window.fieldRect(field);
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
    int boardsCompared = 0;

private:
    struct Hover {
        std::uint8_t field, option;
        bool operator==(const Hover &) const = default;
    };

    // One event, the following one scheduled from the event loop.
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
        QTimer::singleShot(0, [this] { next(); });
        if (QWidget *modal = QApplication::activeModalWidget())
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
        const Event event = oneEvent();
        QString problem = invalidState();
        if (problem.isEmpty())
            problem = wrongAfter(event);
        if (!problem.isEmpty())
            failure = QStringLiteral("event %1, %2: %3").arg(number).arg(event.what, problem);
    }

    QString wrongAfter(const Event &event)
    {
        if (const QString message = form.msglabel->text(); !isWindowText(message))
            return QStringLiteral("the message line reads \"%1\"").arg(message);
        // Compared with the givens after the event before: whatever ran since then is this
        // event or an analysis going on.
        const QByteArray givens = givenDigits();
        if (!event.mayChangeGivens && givens != givensSeen)
            return givenChange(givensSeen, givens);
        givensSeen = givens;
        if (hoverOption != 0 && !hoverTrail.contains(Hover{hoverField, hoverOption}))
            hoverTrail.append(Hover{hoverField, hoverOption});
        if (form.analysisPaused()) // its marks stay on the board until it goes on
            return {};
        ++boardsCompared;
        return staleDrawing();
    }

    // The board against a repaint. The one difference allowed is the mouse's highlight
    // of an option: red where hoverOption names it, unless a redraw of its field took it
    // away; white where an earlier highlight was erased after such a redraw, until the
    // field is drawn again. Each is allowed only as a whole frame drawn over the repaint.
    QString staleDrawing()
    {
        const QImage &shown = form.PaintBox1->image();
        const QImage &fresh = freshBoard.repaint(form.optionbox->isChecked());
        const Hover current{hoverField, hoverOption};
        QList<Hover> drawn;
        for (const Hover &hover : std::as_const(hoverTrail))
            if (!samePixels(shown, fresh, freshBoard.optionBox(hover.field, hover.option)))
                drawn.append(hover);
        for (const Hover &hover : std::as_const(drawn))
            freshBoard.markOption(hover.field, hover.option, hover == current ? clRed : clWhite);
        if (const QString difference = firstDifference(shown, freshBoard.image());
            !difference.isEmpty())
            return difference;
        // A highlight that left no trace can only come back by a new hover.
        hoverTrail.removeIf(
            [&](const Hover &hover) { return hover != current && !drawn.contains(hover); });
        return {};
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
        const bool editingNew = gameMode == gmNew;
        switch (pick(16)) {
        case 0:
        case 1: {
            const Qt::MouseButton button = buttons[pick(3)];
            const QPoint point = boardPoint();
            QTest::mouseClick(form.PaintBox1, button, {}, point);
            return {buttonName(button) + QStringLiteral(" click at ") + pointText(point),
                    editingNew};
        }
        case 2:
        case 3: {
            const QPoint point = boardPoint();
            QTest::mouseMove(form.PaintBox1, point);
            return {QStringLiteral("mouse move to ") + pointText(point)};
        }
        case 4: {
            const Qt::MouseButton press = buttons[pick(3)];
            const QPoint from = boardPoint();
            QTest::mousePress(form.PaintBox1, press, {}, from);
            const QPoint over = boardPoint();
            QTest::mouseMove(form.PaintBox1, over);
            const Qt::MouseButton release = buttons[pick(3)];
            const QPoint to = boardPoint();
            QTest::mouseRelease(form.PaintBox1, release, {}, to);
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
            SpeedButton *modes[] = {form.SpeedButton8, form.SpeedButton4, form.SpeedButton5};
            SpeedButton *mode = modes[pick(3)];
            const Qt::MouseButton button = buttons[pick(2)];
            QTest::mouseClick(mode, button);
            return {buttonName(button) + QStringLiteral(" click on ") + mode->objectName()};
        }
        case 9:
            QTest::mouseClick(form.optionbox, Qt::LeftButton);
            return {QStringLiteral("click on optionbox")};
        case 10: {
            QAbstractButton *commands[] = {form.clearBtn, form.orgBtn, form.userBtn,
                                           form.recalcbutton, form.solveBtn};
            QAbstractButton *command = commands[pick(5)];
            QTest::mouseClick(command, Qt::LeftButton);
            return {QStringLiteral("click on ") + command->objectName(), command == form.clearBtn};
        }
        case 11:
        case 12:
            if (!form.analysisPaused() && gameMode == gmAnalyse)
                ++analysesStarted;
            QTest::mouseClick(form.GObtn, Qt::LeftButton);
            return {QStringLiteral("click on GObtn")};
        case 13:
            QTest::keyClick(&form, Qt::Key_Space);
            return {QStringLiteral("key Space")};
        case 14:
            if (pick(4) == 0) {
                QTest::mouseClick(form.exitBtn, Qt::LeftButton);
                return {QStringLiteral("click on exitBtn")};
            }
            QTest::mouseClick(form.solveBtn, Qt::LeftButton);
            return {QStringLiteral("click on solveBtn")};
        case 15:
            if (form.analysisPaused() && pick(8) == 0) { // close in the middle of an analysis, then reopen
                form.close();
                form.show();
                return {QStringLiteral("close and reopen")};
            }
            return {QStringLiteral("nothing")};
        }
        return {};
    }

    void endPause()
    {
        if (form.analysisPaused())
            form.exitBtnClick();
    }

    TForm1 &form;
    QRandomGenerator random;
    const int total;
    int left;
    bool finished = false;
    FreshBoard freshBoard;
    QByteArray givensSeen;
    QList<Hover> hoverTrail; // highlights that may still show, red or erased in white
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
    for (quint32 seed : {1u, 2u, 3u, 4u, 5u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void EventStormTest::storm()
{
    QFETCH(quint32, seed);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    resetWindowState();
    auto form = openWindow();
    // Fewer events where every event is slow (under Valgrind).
    const int events = qEnvironmentVariableIntValue("STORM_EVENTS") > 0
                           ? qEnvironmentVariableIntValue("STORM_EVENTS")
                           : 3000;
    Storm storm(*form, seed, events);
    QVERIFY2(storm.run(), qPrintable(storm.failure));
    QVERIFY(!form->analysisPaused());
    QVERIFY(storm.boardsCompared > 0);
    qInfo("seed %u: %d events, %d analyses started, board compared after %d", seed, events,
          storm.analysesStarted, storm.boardsCompared);
}

QTEST_MAIN(EventStormTest)
#include "event_storm_test.moc"
