// The open and save commands, and the game named on the command line at start.
#include "form/file_commands.h"

#include "board/board.h"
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

FileCommands::FileCommands(WindowFace &windowFace, WindowSession &windowSession,
                           BoardView &boardView, QFileDialog &openGameDialog,
                           QFileDialog &saveGameDialog)
    : face(windowFace), session(windowSession), view(boardView), openDialog(openGameDialog),
      saveDialog(saveGameDialog)
{
}

QString FileCommands::askOpenPath()
{
    setUpDialog(&openDialog, texts::openTitle);
    openDialog.setAcceptMode(QFileDialog::AcceptOpen);
    openDialog.setFileMode(QFileDialog::AnyFile); // the named file need not exist
    openDialog.setDefaultSuffix(QString());
    return chosenPath(&openDialog);
}

QString FileCommands::askSavePath()
{
    setUpDialog(&saveDialog, texts::saveTitle);
    saveDialog.setAcceptMode(QFileDialog::AcceptSave);
    saveDialog.setFileMode(QFileDialog::AnyFile);
    saveDialog.setDefaultSuffix(QString::fromUtf8(texts::gameExtension));
    saveDialog.setOption(QFileDialog::DontConfirmOverwrite);
    return chosenPath(&saveDialog);
}

void FileCommands::open()
{
    openFrom([this] { return askOpenPath(); });
}

// What "open" does once it has a path to ask: also the way a game file dropped on the window
// opens.
void FileCommands::openFrom(const TAskPath &askPath)
{
    face.setMessage("");
    const auto showTitle = [this](const QString &title) { face.window.setWindowTitle(title); };
    const fileResult result = openGame(session.game, askPath, showTitle);
    if (result == frDone) {
        face.setMessage(texts::opened + session.game.name.toStdString());
        face.setTitle(session.game.name);
        session.solveState = ssStart;
    } else if (result == frError) {
        face.setMessage(texts::readError);
        face.setTitle();
    }
    recalcOptions();
    view.drawAllFields();
}

void FileCommands::save()
{
    face.setMessage("");
    const fileResult result = saveGame(session.game, [this] { return askSavePath(); });
    if (result == frDone) {
        face.setMessage(texts::saved + session.game.name.toStdString());
        face.setTitle(session.game.name);
    } else if (result == frError) {
        face.setMessage(texts::writeError);
    }
}

// The last step of startUp. A game that cannot be loaded ends it early, as an error in
// the window's creation does: the title stays the creation title, and once the window is
// open a message box names the file and the reason.
void FileCommands::loadStartupGame(const QStringList &commandLine)
{
    try {
        if (startupLoad(session.game, commandLine)) {
            recalcOptions();
            face.setTitle(session.game.name);
        } else {
            face.setTitle();
        }
    } catch (const std::exception &error) {
        auto *report =
            new QMessageBox(QMessageBox::Critical, QString::fromUtf8(texts::titleAtCreation),
                            QString::fromStdString(error.what()), QMessageBox::Ok, &face.window);
        report->setObjectName(QStringLiteral("startupError"));
        report->setAttribute(Qt::WA_DeleteOnClose);
        // Shown from the event loop, so the window is up first and nothing waits on it.
        QTimer::singleShot(0, report, [report] { report->open(); });
    }
}
