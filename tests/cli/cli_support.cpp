/*
 * Runs the command-line program as a child process and hands back its exit state and both output
 * streams, which the tests read as lines, JSON objects or step messages. The other helpers prepare
 * its input: puzzles from the test folder, temporary files and game records. A failed setup ends
 * the test program through qFatal, while odd output or a timeout only warns and leaves the verdict
 * to the test's comparisons.
 */
#include "cli_support.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

QList<QByteArray> CliRun::lines() const
{
    QList<QByteArray> result = out.split('\n');
    // Output "a\n" splits into "a" and an empty piece; only that last piece goes, so blank lines
    // within the output still count.
    if (!result.isEmpty() && result.back().isEmpty())
        result.removeLast();
    return result;
}

QList<QJsonObject> CliRun::json() const
{
    QList<QJsonObject> objects;
    for (const QByteArray &line : lines()) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            qWarning("not a JSON object: %s", line.constData());
        // A line that fails to parse still adds an empty object, which keeps indexes in step with
        // lines().
        objects << document.object();
    }
    return objects;
}

CliRun runCli(const QStringList &arguments, const QByteArray &input,
              const std::function<void()> &inChild)
{
    QProcess process;
    if (inChild)
        process.setChildProcessModifier(inChild);
    process.start(QStringLiteral(CLI_PATH), arguments);
    if (!process.waitForStarted())
        qFatal("cannot start %s", CLI_PATH);
    process.write(input);
    // Without the end of input, a program that reads to its end would wait until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(120000))
        qWarning("the program did not finish");
    CliRun run;
    run.exitCode = process.exitCode();
    run.exitStatus = process.exitStatus();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QString puzzleFile(const char *name)
{
    return QStringLiteral(PUZZLE_DIR "/") + QString::fromLatin1(name);
}

QByteArray puzzleLine(const char *file, int index)
{
    QFile in(puzzleFile(file));
    if (!in.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", file);
    QByteArray line;
    // Past the file's last line readLine gives nothing, so too high an index returns an empty
    // puzzle.
    for (int i = 0; i <= index; ++i)
        line = in.readLine();
    return line.left(81);
}

QStringList analyseMessages(const QStringList &arguments)
{
    const CliRun run = runCli(QStringList{"analyse", "--steps"} + arguments);
    QStringList messages;
    for (const QByteArray &line : run.lines())
        if (line.startsWith("step\t"))
            messages << QString::fromUtf8(line.split('\t')[2]);
        else if (line.startsWith("end\t"))
            messages << QString::fromUtf8(line.split('\t')[1]);
    return messages;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray gameRecord(const QByteArray &puzzle)
{
    QByteArray record(162, '\0');
    for (int field = 0; field < 81; ++field) {
        const int column = field % 9, row = field / 9;
        if (const char c = puzzle[field]; c >= '1' && c <= '9') {
            // Columns count from 0 here: field 10 is column 1, row 1, so its digit goes to byte 20
            // and its flag to 21.
            record[18 * column + 2 * row] = char(c - '0');
            record[18 * column + 2 * row + 1] = 1;
        }
    }
    return record;
}
