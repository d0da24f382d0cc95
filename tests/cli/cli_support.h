// Running sudoku-glomper-cli as a user does, and reading what it wrote.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

class QTemporaryDir;

struct CliRun {
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QByteArray out, err;

    // Standard output's lines, without their line ends.
    QList<QByteArray> lines() const;
    // Each line of standard output read as one JSON object.
    QList<QJsonObject> json() const;
};

// Runs the program with the arguments, giving it input on standard input (closed after it).
// inChild, when given, runs in the new process before the program starts.
CliRun runCli(const QStringList &arguments, const QByteArray &input = {},
              const std::function<void()> &inChild = {});

// A file of the tests' puzzle folder.
QString puzzleFile(const char *name);

// The puzzle (81 characters) on a line of a file of the tests' puzzle folder, from line 0.
QByteArray puzzleLine(const char *file, int index = 0);

// The messages of analyse --steps with the arguments: each step's, and the last one.
QStringList analyseMessages(const QStringList &arguments);

// Writes a file of the given content into the folder and returns its path.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content);

// A game file of a puzzle (81 characters, a digit or not per field): digit and original flag
// per field, column by column.
QByteArray gameRecord(const QByteArray &puzzle);
