// The open and save commands, and the game named on the command line at start.
#include "form/file_commands.h"

#include "board/board.h"
#include "form/TForm1.h"
#include "form/history.h"
#include "form/texts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include <exception>

namespace {

// Both dialogs start at the program's own file and list game files only. Qt's own dialog is
// used everywhere, so it looks and behaves the same on every desktop and under test.
void setUpDialog(QFileDialog *dialog, const char *title)
{
    dialog->setWindowTitle(QString::fromUtf8(title));
    dialog->setDirectory(QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
    dialog->selectFile(QString());
    dialog->setNameFilter(QString::fromUtf8(texts::gameFilter));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
}

QString chosenPath(QFileDialog *dialog)
{
    if (dialog->exec() != QDialog::Accepted)
        return {};
    return dialog->selectedFiles().value(0);
}

} // namespace

FileCommands::FileCommands(TForm1 &form) : window(form) {}

QString FileCommands::askOpenPath()
{
    setUpDialog(window.openDialog, texts::openTitle);
    window.openDialog->setAcceptMode(QFileDialog::AcceptOpen);
    window.openDialog->setFileMode(QFileDialog::AnyFile); // the named file need not exist
    window.openDialog->setDefaultSuffix(QString());
    return chosenPath(window.openDialog);
}

QString FileCommands::askSavePath()
{
    setUpDialog(window.saveDialog, texts::saveTitle);
    window.saveDialog->setAcceptMode(QFileDialog::AcceptSave);
    window.saveDialog->setFileMode(QFileDialog::AnyFile);
    window.saveDialog->setDefaultSuffix(QString::fromUtf8(texts::gameExtension));
    window.saveDialog->setOption(QFileDialog::DontConfirmOverwrite);
    return chosenPath(window.saveDialog);
}

void FileCommands::open()
{
    window.takeFocusFromControls();
    if (window.analyseBusy())
        return;
    const TStepRecorder step(window);
    openFrom([this] { return askOpenPath(); });
}

// What "open" does once it may: also the way a game file dropped on the window opens.
void FileCommands::openFrom(const TAskPath &askPath)
{
    window.setMessage("");
    const auto showTitle = [this](const QString &title) { window.setWindowTitle(title); };
    const fileResult result = openGame(window.session.game, askPath, showTitle);
    if (result == frDone) {
        window.setMessage(texts::opened + window.session.game.name.toStdString());
        window.setTitle(window.session.game.name);
        window.session.solveState = ssStart;
    } else if (result == frError) {
        window.setMessage(texts::readError);
        window.setTitle();
    }
    recalcOptions();
    window.boardWidget->drawAllFields();
}

void FileCommands::save()
{
    window.takeFocusFromControls();
    if (window.analyseBusy())
        return;
    window.setMessage("");
    const fileResult result = saveGame(window.session.game, [this] { return askSavePath(); });
    if (result == frDone) {
        window.setMessage(texts::saved + window.session.game.name.toStdString());
        window.setTitle(window.session.game.name);
    } else if (result == frError) {
        window.setMessage(texts::writeError);
    }
}

// The last step of startUp. A game that cannot be loaded ends it early, as an error in
// the window's creation does: the title stays the creation title, and once the window is
// open a message box names the file and the reason.
void FileCommands::loadStartupGame(const QStringList &commandLine)
{
    try {
        if (startupLoad(window.session.game, commandLine)) {
            recalcOptions();
            window.setTitle(window.session.game.name);
        } else {
            window.setTitle();
        }
    } catch (const std::exception &error) {
        auto *report =
            new QMessageBox(QMessageBox::Critical, QString::fromUtf8(texts::titleAtCreation),
                            QString::fromStdString(error.what()), QMessageBox::Ok, &window);
        report->setObjectName(QStringLiteral("startupError"));
        report->setAttribute(Qt::WA_DeleteOnClose);
        // Shown from the event loop, so the window is up first and nothing waits on it.
        QTimer::singleShot(0, report, [report] { report->open(); });
    }
}
