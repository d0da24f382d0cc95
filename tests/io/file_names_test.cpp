// File names that are no UTF-8 come back to their own bytes, and such a file opens.
#include "file_names.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

TEST(FileNames, EveryNameComesBackToItsBytes)
{
    const QByteArray names[] = {
        "plain.sdk",
        "caf\xC3\xA9 \xF0\x9F\x98\x80.txt", // two- and four-byte characters
        "caf\xE9.txt",                      // Latin-1
        "\xFF\xFE",                         // bytes no UTF-8 character starts with
        "cut \xE2\x82",                     // a character cut short
        "long \xC0\xAF",                    // a character in more bytes than it needs
        "half \xED\xA0\x80",                // half of a surrogate pair
        "\xE9\x80\x80\xE9",                 // a valid character, then a lone byte
    };
    for (const QByteArray &bytes : names) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        EXPECT_EQ(encodedFileName(decodedFileName(bytes)), bytes);
        if (QString::fromUtf8(bytes).toUtf8() == bytes) {
            EXPECT_EQ(decodedFileName(bytes), QString::fromUtf8(bytes)); // UTF-8 reads as such
        }
    }
    EXPECT_EQ(decodedFileName("caf\xE9").size(), 4);
}

TEST(FileNames, AFileNamedInLatin1Opens)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray bytes = QFile::encodeName(folder.path()) + "/caf\xE9.txt";
    const int descriptor = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(descriptor, 0);
    ASSERT_EQ(::write(descriptor, "81", 2), 2);
    ::close(descriptor);

    QFile file;
    QString reason;
    ASSERT_TRUE(openForReading(file, decodedFileName(bytes), reason)) << reason.toStdString();
    EXPECT_EQ(file.readAll(), QByteArray("81"));
    struct stat status {};
    EXPECT_TRUE(fileStatus(decodedFileName(bytes), status));
    EXPECT_FALSE(openForReading(file, decodedFileName(bytes + "x"), reason));
    EXPECT_EQ(reason, QStringLiteral("No such file or directory"));
}

} // namespace
