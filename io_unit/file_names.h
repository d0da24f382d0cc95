// File names as the system keeps them: bytes, which need not be UTF-8. Decoded, a byte that
// belongs to no UTF-8 character becomes a lone surrogate U+DC80..U+DCFF, so that every name
// comes back to its own bytes and a file whose name is no UTF-8 can still be opened.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <sys/stat.h>

QString decodedFileName(QByteArrayView bytes);
QByteArray encodedFileName(const QString &name);

// Opens the named file for reading (with `extra` modes); false, with the system's reason in
// `reason`, when it cannot be opened.
bool openForReading(QFile &file, const QString &name, QString &reason,
                    QIODevice::OpenMode extra = {});

// The file's status, following links; false when there is none.
bool fileStatus(const QString &name, struct stat &status);
