// The pieces the output formats share: where a puzzle came from, CSV fields, JSON lines.
#pragma once

#include "input.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// A CSV field, quoted when it holds a comma, a quote or a line end.
QString csvField(const QString &text);

// The CSV fields "file,line" of a source.
QString csvSource(const TPuzzleSource &source);

// A JSON object holding the source ("file", "line") and the puzzle.
QJsonObject jsonPuzzle(const TPuzzleSource &source, const QString &puzzle);

// One object as one line of JSON.
QByteArray jsonLine(const QJsonObject &object);
