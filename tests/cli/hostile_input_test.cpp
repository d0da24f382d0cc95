// Nothing an input holds makes the program crash: the fuzzer's game files, binary junk, a
// huge line, an empty file, a folder. Each run ends normally with a sensible status.
#include "cli_support.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

const QByteArray puzzle =
    ".5..83.17...1..4..3.4..56.8....3...9.9.8245....6....7...9....5...729..861.36.72.4";

QByteArray junk(qsizetype size)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator random(13);
    for (char &b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

void verifyEndsNormally(const CliRun &run, int status)
{
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, status);
}

} // namespace

class HostileInputTest : public QObject {
    Q_OBJECT

private slots:
    // Every file of the fuzzer's corpus, as a game file and as text, through every command.
    void theFuzzCorpus()
    {
        const QDir corpus(QStringLiteral(FUZZ_CORPUS));
        const QStringList files = corpus.entryList(QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QString &name : files) {
            QFile file(corpus.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            for (const char *command : {"solve", "count", "analyse"}) {
                const CliRun asGame = runCli({command, corpus.filePath(name)});
                QCOMPARE(asGame.exitStatus, QProcess::NormalExit);
                QCOMPARE(asGame.exitCode, asGame.out.isEmpty() ? 1 : 0);
                // Read as a game, by its first two bytes: a digit and an original flag.
                const bool game = bytes.size() < 2 ? name.endsWith(QLatin1String(".sdk"))
                                                   : quint8(bytes[0]) <= 9 && quint8(bytes[1]) <= 1;
                if (game && bytes.size() < 162)
                    QCOMPARE(asGame.exitCode, 1);
                const CliRun asText = runCli({command}, bytes);
                QCOMPARE(asText.exitStatus, QProcess::NormalExit);
                QVERIFY(asText.exitCode == 0 || asText.exitCode == 1);
            }
        }
    }

    void binaryJunkIsRefusedLineByLine()
    {
        const CliRun run = runCli({"count"}, junk(100000));
        verifyEndsNormally(run, 1);
        QCOMPARE(run.out, QByteArray());
        QVERIFY(run.err.startsWith("(standard input):1: "));
    }

    // A line of megabytes, with and without a line end, is refused; the lines around it are
    // still read.
    void aHugeLineIsRefusedAndTheRunGoesOn()
    {
        const QByteArray huge(3 * 1024 * 1024, '1');
        const CliRun run = runCli({"count"}, puzzle + '\n' + huge + '\n' + puzzle + '\n' + huge);
        verifyEndsNormally(run, 1);
        QCOMPARE(run.lines().size(), 2);
        QCOMPARE(run.err, QByteArray("(standard input):2: line too long, no puzzle\n"
                                     "(standard input):4: line too long, no puzzle\n"));
    }

    // The longest line taken is 65,536 bytes, here a puzzle and its padding; read in pieces
    // of that size, it ends just past the first piece. One byte more is too long.
    void theLongestLineIsTakenAndOneMoreIsNot()
    {
        const qsizetype longest = 65'536;
        const QByteArray padding(longest - puzzle.size(), ' ');
        const CliRun run = runCli({"count"}, puzzle + padding + '\n' + puzzle + padding + " \n");
        verifyEndsNormally(run, 1);
        QCOMPARE(run.lines().size(), 1);
        QCOMPARE(run.err, QByteArray("(standard input):2: line too long, no puzzle\n"));
    }

    // A name that is no UTF-8 (here Latin-1) is opened by its own bytes, as the shell gives it.
    void aFileNamedInLatin1IsRead()
    {
        QTemporaryDir dir;
        const QByteArray name = QFile::encodeName(dir.path()) + "/caf\xE9.txt";
        QFile file;
        QVERIFY(file.open(::fopen(name.constData(), "w"), QIODevice::WriteOnly,
                          QFileDevice::AutoCloseHandle));
        file.write(puzzle + '\n');
        file.close();
        QProcess shell;
        shell.setProcessChannelMode(QProcess::SeparateChannels);
        shell.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"), QStringLiteral("exec \"$0\" count \"$1\"$(printf '\\351').txt"),
                     QStringLiteral(CLI_PATH), dir.path() + QStringLiteral("/caf")});
        QVERIFY(shell.waitForFinished(60000));
        QCOMPARE(shell.readAllStandardError(), QByteArray());
        QCOMPARE(shell.readAllStandardOutput(), puzzle + " 1 unique\n");
        QCOMPARE(shell.exitCode(), 0);
    }

    void emptyInputsGiveNothing()
    {
        QTemporaryDir dir;
        const QString empty = writeFile(dir, "empty.txt", {});
        const CliRun file = runCli({"analyse", empty});
        verifyEndsNormally(file, 0);
        QCOMPARE(file.out + file.err, QByteArray());
        const CliRun input = runCli({"solve", "--format", "json"});
        verifyEndsNormally(input, 0);
        QCOMPARE(input.out + input.err, QByteArray());
    }

    void aFolderIsRefusedAndTheRunGoesOn()
    {
        QTemporaryDir dir;
        const QString game = dir.filePath("folder.sdk");
        QVERIFY(QDir(dir.path()).mkdir("folder.sdk"));
        const CliRun run = runCli({"solve", dir.path(), game, "-"}, puzzle + '\n');
        verifyEndsNormally(run, 1);
        QCOMPARE(run.lines().size(), 2);
        QVERIFY(run.err.startsWith(dir.path().toUtf8() + ": is a folder\n" + game.toUtf8() + ": "));
    }
};

QTEST_GUILESS_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
