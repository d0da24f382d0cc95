// The game file: one 162-byte record of 81 (digit, original flag) pairs, column by column,
// and the routines that save, open and load it at start.
#pragma once

#include "board/board.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

// The whole content of a game file.
using TGameRecord = std::array<std::uint8_t, 162>;

// Results of opening and saving.
enum fileResult : std::uint8_t {
    frCancelled = 0, // the dialog was cancelled
    frDone = 1,      // the record was read or written
    frError = 2,     // a file operation failed, or the file is no game
};

// Byte offset in a record of the digit of the field in column c, row r (1..9); its original
// flag follows it.
constexpr unsigned digitOffset(unsigned column, unsigned row)
{
    return 18 * (column - 1) + 2 * (row - 1);
}

// The game of the file routines: the record buffer they use, which keeps its content between
// uses, and the file name, without its folder, of the game last opened, saved or loaded at
// start.
struct TGameFile {
    TGameRecord record{};
    QString name;
};

// Asks the user for a file; an empty path means the question was cancelled.
using TAskPath = std::function<QString()>;
// Shows a window title.
using TShowTitle = std::function<void(const QString &)>;

// A board into a record: each field's digit, and 1 for a digit of the original puzzle.
void packBoard(const TBoard &fields, TGameRecord &record);
// A record onto a board: digits and origins; the options are left as they are.
void unpackBoard(const TGameRecord &record, TBoard &fields);
// The same with the window's board.
inline void packBoard(TGameRecord &record)
{
    packBoard(board, record);
}
inline void unpackBoard(const TGameRecord &record)
{
    unpackBoard(record, board);
}

// Packs the board into the game's record, asks for a file and writes the record there; the
// game's name becomes the chosen name, also when writing fails. An existing file is replaced only by a
// complete record, unless no temporary file can be made beside it (a folder that allows no
// new files, a name too long for a suffix): then the file itself is emptied and written.
fileResult saveGame(TGameFile &game, const TAskPath &askPath);

// A game file's record, or why the file holds none ("is a folder", the system's reason it
// cannot be read, too few bytes, a digit byte above 9).
struct TGameRead {
    TGameRecord record{};
    QString problem;
    bool ok() const { return problem.isEmpty(); }
};

// Reads the record of the game file at the path. Only a regular file is read.
TGameRead readGameFile(const QString &path);
// The record the bytes hold, the first 162 of them; refused as a file is.
TGameRead gameFromBytes(QByteArrayView bytes);
// Whether the first two bytes may begin a record, a digit byte 0..9 and an original flag
// 0 or 1, which no text does.
bool startsLikeGame(QByteArrayView head);

// Asks for a file and reads its record into the game's; on success shows the interim title,
// sets the game's name and loads the board. A file shorter than a record, or with a digit byte above 9, is
// refused and changes nothing.
fileResult openGame(TGameFile &game, const TAskPath &askPath, const TShowTitle &showTitle);

// Loads the game named by the first argument after the program's own path; false when there
// is none or it is empty. A file that cannot be read as a game throws std::runtime_error
// naming the file and the reason, and changes nothing.
bool startupLoad(TGameFile &game, const QStringList &arguments);
