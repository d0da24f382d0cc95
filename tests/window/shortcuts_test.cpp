// The common shortcuts in a real window: Ctrl+O, Ctrl+S, F1 and Ctrl+Q run what their buttons
// and the close button run, under the same guard; tooltips name them, and every control has a
// name a screen reader can say.
#include "window_support.h"

#include "widgets/SpeedButton.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class ShortcutsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;
    QList<QUrl> opened;
    PageCatcher catcher{opened}; // no browser starts

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(form.get(), Qt::Key(key), modifiers);
    }

    // Presses the key and reports which file dialog showed; each is cancelled at once.
    QString dialogShownBy(int keyCode)
    {
        QString shown;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            for (QFileDialog *dialog : form->findChildren<QFileDialog *>())
                if (dialog->isVisible()) {
                    shown = dialog->objectName();
                    dialog->reject();
                }
        });
        watch.start(10);
        key(keyCode);
        QTest::qWait(30);
        return shown;
    }

private slots:
    void init()
    {
        opened.clear();
        form = openWindow();
    }
    void cleanup() { form.reset(); }

    void keysRunTheirCommands();
    void keysRefusedWhileTheAnalysisWaits();
    void ctrlQClosesTheWindow();
    void tooltipsNameTheKeys();
    void everyControlHasAName();
};

void ShortcutsTest::keysRunTheirCommands()
{
    QCOMPARE(dialogShownBy(Qt::Key_O), QStringLiteral("OpenDialog1"));
    QCOMPARE(dialogShownBy(Qt::Key_S), QStringLiteral("SaveDialog1"));
    key(Qt::Key_F1, Qt::NoModifier);
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened.front().path().endsWith("sudoku-solver.html"));
}

void ShortcutsTest::keysRefusedWhileTheAnalysisWaits()
{
    pauseAnAnalysis(*form);
    for (int keyCode : {Qt::Key_O, Qt::Key_S}) {
        form->messageLine->clear();
        QCOMPARE(dialogShownBy(keyCode), QString());
        QCOMPARE(form->messageLine->text(), QStringLiteral("analyse in progress, press STOP"));
    }
    form->messageLine->clear();
    key(Qt::Key_F1, Qt::NoModifier);
    QVERIFY(opened.isEmpty());
    QCOMPARE(form->messageLine->text(), QStringLiteral("analyse in progress, press STOP"));
}

// As the close button: the window closes and a running analysis stops, its step applied.
void ShortcutsTest::ctrlQClosesTheWindow()
{
    pauseAnAnalysis(*form);
    QVERIFY(form->isVisible());
    key(Qt::Key_Q);
    QVERIFY(!form->isVisible());
    QVERIFY(!form->analyseCommands.analysisPaused());
    QCOMPARE(form->messageLine->text(), QStringLiteral("analyses ended"));
    QCOMPARE(fieldOf(3).options, digitSet(8)); // row 1's hidden single
}

void ShortcutsTest::tooltipsNameTheKeys()
{
    QCOMPARE(form->openButton->toolTip(), QStringLiteral("open (Ctrl+O)"));
    QCOMPARE(form->saveButton->toolTip(), QStringLiteral("save (Ctrl+S)"));
    QCOMPARE(form->helpButton->toolTip(), QStringLiteral("help (F1)"));
    QVERIFY2(form->newButton->toolTip().contains("Ctrl+N: a new puzzle made by the program"),
             qPrintable(form->newButton->toolTip()));
}

void ShortcutsTest::everyControlHasAName()
{
    for (QWidget *control : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QFileDialog *>(control))
            continue; // not shown until used, and then titled
        const QString name = control->accessibleName();
        QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
        QString caption;
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            caption = button->text();
        else if (auto *label = qobject_cast<QLabel *>(control);
                 label && control != form->messageLine)
            caption = label->text();
        if (!caption.isEmpty())
            QCOMPARE(name, caption);
    }
}

QTEST_MAIN(ShortcutsTest)
#include "shortcuts_test.moc"
