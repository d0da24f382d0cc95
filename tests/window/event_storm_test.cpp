// A long seeded random storm of mouse, key and command events on a real window, analyses
// and solve among them, the window closed in the middle of an analysis. After every event
// the board and the window state stay valid; nothing hangs.
#include "board/board.h"
#include "board/window_state.h"
#include "form/hover.h"
#include "widgets/PaintSurface.h"
#include "widgets/SpeedButton.h"
#include "window_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QEventLoop>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <functional>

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

class Storm {
public:
    Storm(TForm1 &form, quint32 seed, int events) : form(form), random(seed), left(events) {}

    // Runs the storm to its end; false when an event left an invalid state.
    bool run()
    {
        QTimer::singleShot(0, [this] { next(); });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [this] {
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

private:
    // Schedules the following event before running this one: an event may start an analysis
    // whose pause handles the rest of the storm nested inside it.
    void next()
    {
        if (!failure.isEmpty())
            return;
        if (left-- <= 0) {
            finished = true;
            endPause(); // a paused analysis would otherwise wait for ever
            return;
        }
        QTimer::singleShot(0, [this] { next(); });
        if (QWidget *modal = QApplication::activeModalWidget())
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
        oneEvent();
        if (const QString problem = invalidState(); !problem.isEmpty())
            failure = problem;
    }

    int pick(int n) { return int(random.bounded(n)); }

    QPoint boardPoint() { return {pick(600) - 5, pick(600) - 5}; }

    void oneEvent()
    {
        static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton,
                                                  Qt::MiddleButton};
        static const int keys[] = {Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Up,
                                   Qt::Key_Down,      Qt::Key_Space,  Qt::Key_Delete,
                                   Qt::Key_Backspace, Qt::Key_Return, Qt::Key_A};
        switch (pick(16)) {
        case 0:
        case 1:
            QTest::mouseClick(form.PaintBox1, buttons[pick(3)], {}, boardPoint());
            break;
        case 2:
        case 3:
            QTest::mouseMove(form.PaintBox1, boardPoint());
            break;
        case 4:
            QTest::mousePress(form.PaintBox1, buttons[pick(3)], {}, boardPoint());
            QTest::mouseMove(form.PaintBox1, boardPoint());
            QTest::mouseRelease(form.PaintBox1, buttons[pick(3)], {}, boardPoint());
            break;
        case 5:
            QTest::keyClick(&form, Qt::Key(keys[pick(9)]));
            break;
        case 6:
        case 7:
            QTest::keyClick(&form, char('0' + pick(10)));
            break;
        case 8: {
            SpeedButton *modes[] = {form.SpeedButton8, form.SpeedButton4, form.SpeedButton5};
            QTest::mouseClick(modes[pick(3)], buttons[pick(2)]);
            break;
        }
        case 9:
            QTest::mouseClick(form.optionbox, Qt::LeftButton);
            break;
        case 10: {
            QAbstractButton *commands[] = {form.clearBtn, form.orgBtn, form.userBtn,
                                           form.recalcbutton, form.solveBtn};
            QTest::mouseClick(commands[pick(5)], Qt::LeftButton);
            break;
        }
        case 11:
        case 12:
            if (!waiting && gameMode == gmAnalyse)
                ++analysesStarted;
            QTest::mouseClick(form.GObtn, Qt::LeftButton);
            break;
        case 13:
            QTest::keyClick(&form, Qt::Key_Space);
            break;
        case 14:
            if (pick(4) == 0)
                QTest::mouseClick(form.exitBtn, Qt::LeftButton);
            else
                QTest::mouseClick(form.solveBtn, Qt::LeftButton);
            break;
        case 15:
            if (waiting && pick(8) == 0) { // close in the middle of an analysis, then reopen
                form.close();
                form.show();
            }
            break;
        }
    }

    void endPause()
    {
        if (waiting)
            form.exitBtnClick();
    }

    TForm1 &form;
    QRandomGenerator random;
    int left;
    bool finished = false;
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
    QVERIFY(!waiting);
    qInfo("seed %u: %d events, %d analyses started", seed, events, storm.analysesStarted);
}

QTEST_MAIN(EventStormTest)
#include "event_storm_test.moc"
