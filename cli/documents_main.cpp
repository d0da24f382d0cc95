// sudoku-glomper-cli's explain and sheet, the commands that draw boards with the window's own
// drawing (drawing/board_drawing.h) into HTML and PDF documents, and so need Qt Gui.
// sudoku-glomper-cli hands them over to this program with the arguments it was given, so that
// the other commands start with Qt Core alone.
#include "explain_command.h"
#include "options.h"
#include "sheet_command.h"

#include <QGuiApplication>

#include <cstdio>
#include <optional>

namespace {

QtMessageHandler qtHandler = nullptr;

// The platform's start-up may note that there is no runtime folder, which the offscreen
// platform does not need: that note is no concern of a user of the command line.
void startupMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (qtHandler)
        qtHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

// On the offscreen platform unless QT_QPA_PLATFORM names one.
int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(startupMessage);
    QGuiApplication app(argc, argv);
    const std::optional<TCliOptions> options = parseCommandLine(argc, argv);
    if (!options)
        return exitUsage;
    if (!drawsBoards(options->command)) { // sudoku-glomper-cli sends only these here
        std::fprintf(stderr, "sudoku-glomper-documents runs explain and sheet; the other "
                             "commands are sudoku-glomper-cli's\n");
        return exitUsage;
    }
    return options->command == TCommand::explain ? runExplain(*options) : runSheet(*options);
}
