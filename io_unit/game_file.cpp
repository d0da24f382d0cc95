#include "game_file.h"

#include "board/board.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

TGameRecord recordBuf{};
QString gameName;

namespace {

const QString interimTitle = QStringLiteral("Sudoku-glomper : ");

// Byte offset of the digit of the field in column c, row r (1..9).
unsigned digitOffset(unsigned column, unsigned row)
{
    return 18 * (column - 1) + 2 * (row - 1);
}

QString withoutFolder(const QString &path)
{
    return QFileInfo(path).fileName();
}

// Reads one record from the file into record; an empty text when it worked, else why not.
// Digits above 9 are refused: the board's option sets have no room for them.
// Only regular files are read: a fifo would block the window, a device never ends.
QString readRecord(const QString &path, TGameRecord &record)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return QStringLiteral("not a regular file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const qint64 got = file.read(reinterpret_cast<char *>(record.data()), qint64(record.size()));
    if (got < 0)
        return file.errorString();
    if (got < qint64(record.size()))
        return QStringLiteral("the file holds %1 bytes, a game needs %2")
            .arg(got)
            .arg(record.size());
    for (unsigned i = 0; i < record.size(); i += 2)
        if (record[i] > 9)
            return QStringLiteral("byte %1 holds %2, not a digit").arg(i).arg(record[i]);
    return {};
}

// Writes the record to a temporary file beside the target and puts it in the target's place
// only once it is complete, so a failed save leaves an existing game whole.
// A write-protected game stays protected, although replacing it would be possible.
bool writeRecord(const QString &path, const TGameRecord &record)
{
    const QFileInfo target(path);
    if (target.exists() && (!target.isFile() || !target.isWritable()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto size = qint64(record.size());
    if (file.write(reinterpret_cast<const char *>(record.data()), size) != size)
        return false; // the temporary file goes, the target stays
    return file.commit();
}

} // namespace

void packBoard(TGameRecord &record)
{
    for (unsigned column = 1; column <= 9; ++column)
        for (unsigned row = 1; row <= 9; ++row) {
            const TField &f = fieldAt(column, row);
            record[digitOffset(column, row)] = f.digit;
            record[digitOffset(column, row) + 1] = f.digit != 0 && f.origin == orOriginal;
        }
}

void unpackBoard(const TGameRecord &record)
{
    for (unsigned column = 1; column <= 9; ++column)
        for (unsigned row = 1; row <= 9; ++row) {
            TField &f = fieldAt(column, row);
            f.digit = record[digitOffset(column, row)];
            if (f.digit == 0)
                f.origin = orFree;
            else
                f.origin = record[digitOffset(column, row) + 1] != 0 ? orOriginal : orUser;
        }
}

fileResult saveGame(const TAskPath &askPath)
{
    packBoard(recordBuf);
    const QString path = askPath();
    if (path.isEmpty())
        return frCancelled;
    const fileResult result = writeRecord(path, recordBuf) ? frDone : frError;
    gameName = withoutFolder(path);
    return result;
}

fileResult openGame(const TAskPath &askPath, const TShowTitle &showTitle)
{
    const QString path = askPath();
    if (path.isEmpty())
        return frCancelled;
    TGameRecord record;
    if (!readRecord(path, record).isEmpty())
        return frError;
    recordBuf = record;
    const QString name = withoutFolder(path);
    showTitle(interimTitle + name);
    gameName = name;
    unpackBoard(recordBuf);
    return frDone;
}

bool startupLoad(const QStringList &arguments)
{
    if (arguments.size() < 2 || arguments[1].isEmpty())
        return false;
    const QString path = arguments[1];
    TGameRecord record;
    const QString reason = readRecord(path, record);
    if (!reason.isEmpty())
        throw std::runtime_error(
            QStringLiteral("Cannot load the game \"%1\": %2.").arg(path, reason).toStdString());
    recordBuf = record;
    gameName = withoutFolder(path);
    unpackBoard(recordBuf);
    return true;
}
