// What a dragged file holds, looked at while it is dragged over the window and again when it
// is dropped.
#include "form/dropped_file.h"

#include "form/texts.h"

#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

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

} // namespace

TDropped whatIsDropped(const QMimeData *data)
{
    const QString path = draggedFile(data);
    if (path.isEmpty())
        return {};
    TDropped dropped{path, puzzleInFile(path)};
    dropped.game = !dropped.puzzle && isGameFileName(path);
    return dropped;
}

bool acceptAsCopy(QDropEvent &event)
{
    if (!(event.possibleActions() & Qt::CopyAction))
        return false;
    event.setDropAction(Qt::CopyAction);
    event.accept();
    return true;
}
