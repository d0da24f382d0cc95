#include "game_file.h"

#include "board/board.h"
#include "file_names.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <stdexcept>

#include <unistd.h>

namespace {

const QString interimTitle = QStringLiteral("Sudoku-glomper : ");

QString withoutFolder(const QString &path)
{
    return QFileInfo(path).fileName();
}

// The record of the first bytes; an empty text when they hold one, else why not.
// Digits above 9 are refused: the board's option sets have no room for them.
QString recordFromBytes(QByteArrayView bytes, TGameRecord &record)
{
    if (bytes.size() < qsizetype(record.size()))
        return QStringLiteral("the file holds %1 bytes, a game needs %2")
            .arg(bytes.size())
            .arg(record.size());
    std::copy_n(bytes.begin(), record.size(), record.begin());
    for (unsigned i = 0; i < record.size(); i += 2)
        if (record[i] > 9)
            return QStringLiteral("byte %1 holds %2, not a digit").arg(i).arg(record[i]);
    return {};
}

// Reads one record from the file into record; an empty text when it worked, else why not.
// Digits above 9 are refused: the board's option sets have no room for them.
// Only regular files are read: a fifo would block the window, a device never ends.
QString readRecord(const QString &path, TGameRecord &record)
{
    if (struct stat status {}; fileStatus(path, status)) {
        if (S_ISDIR(status.st_mode))
            return QStringLiteral("is a folder");
        if (!S_ISREG(status.st_mode))
            return QStringLiteral("not a regular file");
    }
    QFile file;
    if (QString reason; !openForReading(file, path, reason))
        return reason;
    const QByteArray bytes = file.read(qint64(record.size()));
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    return recordFromBytes(bytes, record);
}

// QSaveFile names its temporary file after the target with a suffix of this length.
constexpr qsizetype temporarySuffix = 7; // ".XXXXXX"

// Whether a temporary file named after the target fits in the target's folder.
bool temporaryNameFits(const QFileInfo &target)
{
    const long nameMax =
        pathconf(QFile::encodeName(target.absolutePath()).constData(), _PC_NAME_MAX);
    return nameMax < 0 || QFile::encodeName(target.fileName()).size() + temporarySuffix <= nameMax;
}

// Empties the target (or creates it) and writes the record into it. A new file that could not
// be written whole is removed again.
bool writeInPlace(const QString &path, const TGameRecord &record)
{
    const bool existed = QFileInfo::exists(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const auto size = qint64(record.size());
    const bool written =
        file.write(reinterpret_cast<const char *>(record.data()), size) == size && file.flush();
    file.close();
    if (!written && !existed)
        file.remove();
    return written;
}

// Writes the record to a temporary file beside the target and puts it in the target's place
// only once it is complete, so a failed save leaves an existing game whole. Where no temporary
// file can be made beside it (a folder that allows no new files, or a name too long to add a
// suffix to) the target itself is written, as it is the only way to save there at all.
// A write-protected game stays protected, although replacing it would be possible.
bool writeRecord(const QString &path, const TGameRecord &record)
{
    const QFileInfo target(path);
    if (target.exists() && (!target.isFile() || !target.isWritable()))
        return false;
    if (!temporaryNameFits(target))
        return writeInPlace(path, record);
    QSaveFile file(path);
    file.setDirectWriteFallback(true); // for a folder that allows no new files
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto size = qint64(record.size());
    // The record goes to a buffer first, and commit() puts the file in place even when
    // emptying that buffer failed: flushed here, a failed write is seen before the commit.
    if (file.write(reinterpret_cast<const char *>(record.data()), size) != size || !file.flush())
        return false; // the temporary file goes, the target stays (unless written directly)
    return file.commit();
}

} // namespace

void packBoard(const TBoard &fields, TGameRecord &record)
{
    for (unsigned column = 1; column <= 9; ++column)
        for (unsigned row = 1; row <= 9; ++row) {
            const TField &f = fieldAt(fields, column, row);
            record[digitOffset(column, row)] = f.digit;
            record[digitOffset(column, row) + 1] = f.digit != 0 && f.origin == orOriginal;
        }
}

void unpackBoard(const TGameRecord &record, TBoard &fields)
{
    for (unsigned column = 1; column <= 9; ++column)
        for (unsigned row = 1; row <= 9; ++row) {
            TField &f = fieldAt(fields, column, row);
            f.digit = record[digitOffset(column, row)];
            if (f.digit == 0)
                f.origin = orFree;
            else
                f.origin = record[digitOffset(column, row) + 1] != 0 ? orOriginal : orUser;
        }
}

fileResult saveGame(TGameFile &game, const TAskPath &askPath)
{
    packBoard(game.record);
    const QString path = askPath();
    if (path.isEmpty())
        return frCancelled;
    const fileResult result = writeRecord(path, game.record) ? frDone : frError;
    game.name = withoutFolder(path);
    return result;
}

TGameRead readGameFile(const QString &path)
{
    TGameRead read;
    read.problem = readRecord(path, read.record);
    return read;
}

TGameRead gameFromBytes(QByteArrayView bytes)
{
    TGameRead read;
    read.problem = recordFromBytes(bytes, read.record);
    return read;
}

bool startsLikeGame(QByteArrayView head)
{
    return head.size() >= 2 && std::uint8_t(head[0]) <= 9 && std::uint8_t(head[1]) <= 1;
}

fileResult openGame(TGameFile &game, const TAskPath &askPath, const TShowTitle &showTitle)
{
    const QString path = askPath();
    if (path.isEmpty())
        return frCancelled;
    const TGameRead read = readGameFile(path);
    if (!read.ok())
        return frError;
    game.record = read.record;
    const QString name = withoutFolder(path);
    showTitle(interimTitle + name);
    game.name = name;
    unpackBoard(game.record);
    return frDone;
}

bool startupLoad(TGameFile &game, const QStringList &arguments)
{
    if (arguments.size() < 2 || arguments[1].isEmpty())
        return false;
    const QString path = arguments[1];
    const TGameRead read = readGameFile(path);
    if (!read.ok())
        throw std::runtime_error(QStringLiteral("Cannot load the game \"%1\": %2.")
                                     .arg(path, read.problem)
                                     .toStdString());
    game.record = read.record;
    game.name = withoutFolder(path);
    unpackBoard(game.record);
    return true;
}
