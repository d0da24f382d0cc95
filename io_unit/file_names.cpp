/*
 * Turns file names between raw bytes and QString without loss, and opens or stats files by those
 * bytes. Decoding takes one valid UTF-8 character at a time and maps any other byte to an escape
 * unit; encoding reverses that. The two file functions encode the name first, so they reach the
 * file whose name was decoded.
 */
#include "file_names.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr char16_t escapeBase = 0xDC00;

// The length of the valid UTF-8 character at the start of the bytes; 0 when there is none.
qsizetype utf8Length(QByteArrayView bytes)
{
    const auto byte = [&](qsizetype i) { return std::uint8_t(bytes[i]); };
    // Reads the first byte unchecked, so the bytes must not be empty.
    const std::uint8_t lead = byte(0);
    qsizetype length;
    char32_t least;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, least = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, least = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, least = 0x10000;
    else
        return 0;
    if (bytes.size() < length)
        return 0;
    // Keeps the lead byte's payload bits: length 3 gives the mask 0x0F, so 0xE2 contributes 2.
    char32_t code = lead & (0x7F >> length);
    for (qsizetype i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Refusing encoded surrogates keeps the escape units unambiguous: no valid character decodes
    // to a lone one.
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < least || code > 0x10FFFF || surrogate ? 0 : length;
}

} // namespace

QString decodedFileName(QByteArrayView bytes)
{
    QString name;
    while (!bytes.isEmpty()) {
        const qsizetype length = utf8Length(bytes);
        if (length == 0) {
            // Byte 0xFF becomes U+DCFF. Only one byte is consumed, so decoding resumes at the very
            // next one.
            name += QChar(char16_t(escapeBase + std::uint8_t(bytes[0])));
            bytes = bytes.sliced(1);
        } else {
            name += QString::fromUtf8(bytes.first(length));
            bytes = bytes.sliced(length);
        }
    }
    return name;
}

QByteArray encodedFileName(const QString &name)
{
    QByteArray bytes;
    qsizetype start = 0; // of the text not yet encoded
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        // A low surrogate after a high one is half of a real character, not an escape, and stays
        // in the text for toUtf8.
        const bool escaped = unit >= escapeBase + 0x80 && unit <= escapeBase + 0xFF &&
                             (i == 0 || !name[i - 1].isHighSurrogate());
        if (!escaped)
            continue;
        bytes += QStringView(name).sliced(start, i - start).toUtf8();
        bytes += char(unit - escapeBase);
        start = i + 1;
    }
    return bytes + QStringView(name).sliced(start).toUtf8();
}

bool openForReading(QFile &file, const QString &name, QString &reason, QIODevice::OpenMode extra)
{
    const int descriptor = ::open(encodedFileName(name).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // Once open succeeds, the QFile owns the descriptor and closes it; on failure it is closed
    // here.
    if (!file.open(descriptor, QIODevice::ReadOnly | extra, QFileDevice::AutoCloseHandle)) {
        reason = file.errorString();
        ::close(descriptor);
        return false;
    }
    return true;
}

bool fileStatus(const QString &name, struct stat &status)
{
    return ::stat(encodedFileName(name).constData(), &status) == 0;
}
