// The pause of the analysis: what ends it, and the command guard while it lasts.
#include "board/window_state.h"
#include "widgets/SpeedButton.h"
#include "window_support.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

class PauseTest : public QObject {
    Q_OBJECT

private slots:
    void init() { resetWindowState(); }
    void endedByClearingWaiting();
    void endedByStop();
    void returnsAtOnceWhenStopped();
    void stopOutsideAPauseOnlySetsTheFlag();
    void analyseBusyOnlyDuringThePause();
    void closingTheWindowEndsThePauseAndTheProgram();
};

void PauseTest::endedByClearingWaiting()
{
    auto form = openWindow();
    bool sawWaiting = false;
    QTimer::singleShot(20, [&] {
        sawWaiting = waiting;
        waiting = false; // what GO and the space key do
    });
    form->waitForGo();
    QVERIFY(sawWaiting);
    QVERIFY(!waiting);
    QVERIFY(!stopRequest);
}

void PauseTest::endedByStop()
{
    auto form = openWindow();
    QTimer::singleShot(20, [&] { QTest::mouseClick(form->exitBtn, Qt::LeftButton); });
    form->waitForGo();
    QVERIFY(stopRequest);
    QVERIFY(!waiting);
}

void PauseTest::returnsAtOnceWhenStopped()
{
    auto form = openWindow();
    stopRequest = true;
    bool rescued = false;
    QTimer rescue;
    rescue.setSingleShot(true);
    connect(&rescue, &QTimer::timeout, [&] {
        rescued = true;
        waiting = false;
    });
    rescue.start(2000);
    form->waitForGo();
    QVERIFY(!rescued);
    QVERIFY(!waiting);
    QVERIFY(stopRequest);
}

void PauseTest::stopOutsideAPauseOnlySetsTheFlag()
{
    auto form = openWindow();
    const QImage before = boardPicture(*form);
    QTest::mouseClick(form->exitBtn, Qt::LeftButton);
    QVERIFY(stopRequest);
    QVERIFY(!waiting);
    QCOMPARE(form->msglabel->text(), QStringLiteral("welcome at the Sudoku-Glomper:"));
    QCOMPARE(boardPicture(*form), before);
}

void PauseTest::analyseBusyOnlyDuringThePause()
{
    auto form = openWindow();
    QVERIFY(!form->analyseBusy());
    QCOMPARE(form->msglabel->text(), QStringLiteral("welcome at the Sudoku-Glomper:"));

    bool busy = false;
    QTimer::singleShot(20, [&] {
        busy = form->analyseBusy();
        waiting = false;
    });
    form->waitForGo();
    QVERIFY(busy);
    QCOMPARE(form->msglabel->text(), QStringLiteral("analyse in progress, press STOP"));
}

// The pause runs nested in the event loop, as it does under a GO click. Closing the window
// then sets the stop flag, ends the pause, and the program's loop ends with status 0.
// A close that does not end the pause would leave it waiting for ever: a watchdog ends the
// pause and the loop instead, so that the test fails at once rather than hanging.
void PauseTest::closingTheWindowEndsThePauseAndTheProgram()
{
    auto form = openWindow();
    bool pauseEnded = false;
    bool rescued = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [&] {
        rescued = true;
        waiting = false;
        QCoreApplication::exit(1);
    });
    watchdog.start(5000);
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(20, form.get(), &QWidget::close);
        form->waitForGo();
        pauseEnded = true;
    });
    const int status = QCoreApplication::exec();
    watchdog.stop();
    QVERIFY2(!rescued, "closing the window did not end the pause and the program");
    QCOMPARE(status, 0);
    QVERIFY(pauseEnded);
    QVERIFY(stopRequest);
    QVERIFY(!waiting);
    QVERIFY(!form->isVisible());
}

QTEST_MAIN(PauseTest)
#include "pause_test.moc"
