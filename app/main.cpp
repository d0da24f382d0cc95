#include "file_names.h"
#include "form/TForm1.h"
#include "version.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("sudoku-glomper"));
    QApplication::setOrganizationName(QStringLiteral("glomper")); // where settings are kept
    QApplication::setApplicationVersion(QString::fromLatin1(programVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("net.glomper.SudokuGlomper"));
    QIcon icon = QIcon::fromTheme(QStringLiteral("sudoku-glomper"));
    if (icon.isNull()) {
        icon.addFile(QStringLiteral(":/icons/sudoku-glomper-48.png"));
        icon.addFile(QStringLiteral(":/icons/sudoku-glomper-256.png"));
    }
    QApplication::setWindowIcon(icon);

    // From the bytes given (Qt's own options taken out), so that a game whose name is no
    // UTF-8 still opens.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << decodedFileName(argv[i]);
    TForm1 Form1(arguments);
    Form1.show();
    return app.exec();
}
