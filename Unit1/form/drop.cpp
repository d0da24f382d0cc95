// Files dropped on the window: a game file opens as "open" opens it, a text file with one
// puzzle reads as a paste; anything else is refused while it is dragged over.
#include "form/TForm1.h"
#include "form/history.h"
#include "form/texts.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <optional>

namespace {

// The one local file, not a folder, that a drag carries; else an empty path.
QString draggedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().front();
    if (!url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    return QFileInfo(path).isFile() ? path : QString();
}

// The puzzle a text file holds. No more is read than a pasted text may hold; a longer file
// holds no puzzle.
std::optional<TPuzzleDigits> puzzleInFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = file.read(maxPuzzleTextLength + 1);
    if (text.size() > maxPuzzleTextLength)
        return std::nullopt;
    return readPuzzleText(QString::fromUtf8(text));
}

// A game file's name. The puzzle text is looked for first: a game's digit bytes 0..9 are no
// characters of a puzzle text, while other programs save text puzzles under this name too.
bool isGameFileName(const QString &path)
{
    return path.endsWith(QLatin1String(".") + QLatin1String(texts::gameExtension),
                         Qt::CaseInsensitive);
}

// What a drop would do: read the file's puzzle, or open it as a game when it holds none.
struct TDropped {
    QString path;
    std::optional<TPuzzleDigits> puzzle;
    bool game = false;
    bool accepted() const { return puzzle || game; }
};

TDropped whatIsDropped(const QMimeData *data)
{
    const QString path = draggedFile(data);
    if (path.isEmpty())
        return {};
    TDropped dropped{path, puzzleInFile(path)};
    dropped.game = !dropped.puzzle && isGameFileName(path);
    return dropped;
}

// The file is only read: a drop is always a copy, so that the source never takes a "move" as
// leave to delete it.
bool acceptAsCopy(QDropEvent *event)
{
    if (!(event->possibleActions() & Qt::CopyAction))
        return false;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

} // namespace

void TForm1::dragEnterEvent(QDragEnterEvent *event)
{
    if (!whatIsDropped(event->mimeData()).accepted() || !acceptAsCopy(event))
        event->ignore(); // the cursor shows that nothing can be dropped here
}

// The file is looked at again: it may have changed while it was dragged.
void TForm1::dropEvent(QDropEvent *event)
{
    const TDropped dropped = whatIsDropped(event->mimeData());
    if (!dropped.accepted() || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return;
    }
    takeFocusFromControls();
    if (analyseBusy()) {
        event->ignore();
        return;
    }
    acceptAsCopy(event);
    const TStepRecorder step(*this);
    if (dropped.puzzle) {
        loadPuzzle(*dropped.puzzle);
        setTitle();
        setMessage(texts::opened + QFileInfo(dropped.path).fileName().toStdString());
    } else {
        fileCommands.openFrom([path = dropped.path] { return path; });
    }
}
