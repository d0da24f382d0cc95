// The web pages that "help" and the logo open. Their host is a setting: the environment
// variable GLOMPER_WEB_BASE, else the build's GLOMPER_WEB_BASE, else the program's own
// help pages on disk, so that help works without a network.
#pragma once

#include <QString>
#include <QUrl>

namespace webPages {
inline const QString helpPath = QStringLiteral("/math/sudoku-solver.html");
inline const QString logoPath = QStringLiteral("/math");
} // namespace webPages

// The folder holding the program's own help pages.
QString localHelpFolder();
// The address the pages are found under, without a trailing slash.
QUrl webBase();
// The address of a page, given by its path under the base. On the local pages a path
// naming a folder means that folder's index.html.
QUrl webPage(const QString &path);
// Shows a page in the user's browser; a page that cannot be opened gives no message.
void openWebPage(const QString &path);
