#include "board_documents.h"

#include "explain_command.h"
#include "sheet_command.h"

#include <QGuiApplication>

#include <cstdio>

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

int runBoardDocument(int argc, char *argv[], const TCliOptions &options, void (*nameProgram)())
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(startupMessage);
    QGuiApplication app(argc, argv);
    nameProgram();
    return options.command == TCommand::explain ? runExplain(options) : runSheet(options);
}
