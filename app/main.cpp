#include "form/TForm1.h"
#include "version.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("sudoku-glomper"));
    QApplication::setApplicationVersion(QString::fromLatin1(programVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("net.glomper.SudokuGlomper"));
    QIcon icon = QIcon::fromTheme(QStringLiteral("sudoku-glomper"));
    if (icon.isNull()) {
        icon.addFile(QStringLiteral(":/icons/sudoku-glomper-48.png"));
        icon.addFile(QStringLiteral(":/icons/sudoku-glomper-256.png"));
    }
    QApplication::setWindowIcon(icon);

    TForm1 Form1(QCoreApplication::arguments());
    Form1.show();
    return app.exec();
}
