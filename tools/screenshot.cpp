// Makes the README's screenshot: the program with a game, in the middle of an analysis.
// usage: screenshot OUTPUT.png GAME.sdk
#include "form/TForm1.h"
#include "widgets/SpeedButton.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: screenshot OUTPUT.png GAME.sdk\n");
        return 2;
    }
    TForm1 form({QStringLiteral("sudoku-glomper"), arguments[2]});
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;

    bool saved = false;
    QTimer::singleShot(0, [&] {
        QTest::mousePress(form.analyseButton, Qt::LeftButton);
        QTest::mouseRelease(form.analyseButton, Qt::LeftButton);
        QTest::mouseClick(form.goButton, Qt::LeftButton); // ticks "show"
        // The next GO starts the analysis; its first step waits with the find drawn.
        QTimer::singleShot(300, [&] {
            saved = form.grab().save(arguments[1]);
            QTest::mouseClick(form.stopButton, Qt::LeftButton);
            QTimer::singleShot(0, &form, &QWidget::close);
        });
        QTest::mouseClick(form.goButton, Qt::LeftButton);
    });
    app.exec();
    return saved ? 0 : 1;
}
