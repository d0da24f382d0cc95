// The solutions of one puzzle while they are found. The CSV and JSON formats name how many
// were found before they list them, so all of them are found before the first is written:
// they are kept in memory up to a size and in a temporary file beyond it.
#pragma once

#include <QByteArray>
#include <QTemporaryFile>

#include <functional>
#include <memory>

class TSpooledSolutions {
public:
    // One solution's 81 characters.
    void add(const QByteArray &solution);
    qsizetype count() const { return found; }

    // Appends the solutions to out, each between two `quote`s (none when 0), with
    // `separator` between them; hands out to writeEarly whenever it has grown to a piece.
    // Throws TOutputClosed, as a failed write does, when the temporary file cannot be read
    // back.
    void writeTo(QByteArray &out, char separator, char quote,
                 const std::function<void(QByteArray &out)> &writeEarly);

private:
    void spill();

    QByteArray held; // solutions of 81 characters, one after the other
    std::unique_ptr<QTemporaryFile> file;
    qint64 spilled = 0;       // bytes of solutions in the file
    bool spillFailed = false; // the rest stays in memory
    qsizetype found = 0;
};
