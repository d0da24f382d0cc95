// analyse --steps shows the messages of the window's GO analysis, in the same order: the
// same game file opened in the window, GO pressed at every pause, and given to the program.
#include "cli_support.h"
#include "pause_watcher.h"
#include "widgets/SpeedButton.h"
#include "window_support.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The window's messages at its pauses, without the ones between the two halves of a step;
// after stopAfter pauses "stop" is pressed.
QStringList windowMessages(const QString &game, int stopAfter)
{
    const auto form = openWindow({"sudoku-glomper", game});
    QTest::mouseClick(form->analyseButton, Qt::LeftButton);
    form->showOptionsBox->setChecked(true);
    PauseWatcher watcher(*form);
    watcher.act = [&](int pause) {
        QTest::mouseClick(pause >= stopAfter ? form->stopButton : form->goButton, Qt::LeftButton);
    };
    watcher.run();
    QStringList messages = watcher.messages;
    messages.removeAll("press GO or <space> to continue");
    return messages;
}

} // namespace

class WindowAgreementTest : public QObject {
    Q_OBJECT

private slots:
    void theSameMessagesInTheSameOrder_data()
    {
        QTest::addColumn<QByteArray>("puzzle");
        // Singles only; and sets of two, row and column triples and trials.
        QTest::newRow("easy") << puzzleLine("sudoku_exchange_easy_500.txt");
        QTest::newRow("diabolical") << puzzleLine("sudoku_exchange_diabolical_500.txt");
    }

    void theSameMessagesInTheSameOrder()
    {
        QFETCH(QByteArray, puzzle);
        QTemporaryDir dir;
        const QString game = dir.filePath("game.sdk");
        QFile file(game);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(gameRecord(puzzle)) == 162);
        file.close();
        const QStringList fromCli = analyseMessages({game});
        QVERIFY(fromCli.size() > 60);
        QCOMPARE(fromCli.back(), QString("game solved"));
        QCOMPARE(windowMessages(game, 100000), fromCli);
    }

    // The window repeats the report after every GO; the program shows it once and ends.
    void insufficientOptionsRepeatInTheWindowOnly()
    {
        QTemporaryDir dir;
        const QString game = dir.filePath("clash.sdk");
        QFile file(game);
        QVERIFY(file.open(QIODevice::WriteOnly) &&
                file.write(gameRecord("5.......5" + QByteArray(72, '.'))) == 162);
        file.close();
        const QStringList fromCli = analyseMessages({game});
        QCOMPARE(fromCli.size(), 3); // a single, the report, and the report as the last word
        QCOMPARE(fromCli[2], fromCli[1]);
        const QStringList fromWindow = windowMessages(game, 6);
        QCOMPARE(fromWindow.mid(0, 2), fromCli.mid(0, 2));
        for (const QString &message : fromWindow.mid(2))
            QCOMPARE(message, fromCli[1]);
    }
};

QTEST_MAIN(WindowAgreementTest)
#include "window_agreement_test.moc"
