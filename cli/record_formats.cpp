/*
 * Builds the CSV and JSON text pieces from their arguments alone, with no state kept between
 * calls.
 */
#include "record_formats.h"

#include <QJsonDocument>

QString csvField(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair goes on, or that pair would be doubled too:
    // a"b becomes "a""b".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString csvSource(const TPuzzleSource &source)
{
    return csvField(source.file) + u',' + QString::number(source.line);
}

QJsonObject jsonPuzzle(const TPuzzleSource &source, const QString &puzzle)
{
    return {{QStringLiteral("file"), source.file},
            {QStringLiteral("line"), qint64(source.line)},
            {QStringLiteral("puzzle"), puzzle}};
}

QByteArray jsonLine(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}
