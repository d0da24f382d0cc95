/*
 * Finds where the pages lie, joins a page's path to that base and hands the address to the
 * desktop. The base is worked out anew for each page, so nothing is cached. Page paths begin with
 * a slash, so the base must not end with one.
 */
#include "form/web_pages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

#ifndef GLOMPER_WEB_BASE
#define GLOMPER_WEB_BASE ""
#endif
#ifndef GLOMPER_HELP_SOURCE_DIR
#define GLOMPER_HELP_SOURCE_DIR ""
#endif

namespace {

bool holdsHelp(const QString &folder)
{
    return QFileInfo::exists(folder + webPages::helpPath);
}

QString withoutTrailingSlash(QString path)
{
    // Strips repeated slashes too; a lone "/" becomes empty.
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

QString localHelpFolder()
{
    // Installed beside the program, else the pages in the source tree it was built from.
    const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                              QStringLiteral("/../share/sudoku-glomper/help"));
    if (holdsHelp(installed))
        return installed;
    return QDir::cleanPath(QString::fromUtf8(GLOMPER_HELP_SOURCE_DIR));
}

QUrl webBase()
{
    QString base = qEnvironmentVariable("GLOMPER_WEB_BASE");
    if (base.isEmpty())
        base = QString::fromUtf8(GLOMPER_WEB_BASE);
    // fromUserInput also takes a host typed without its scheme.
    QUrl url = base.isEmpty() ? QUrl::fromLocalFile(localHelpFolder()) : QUrl::fromUserInput(base);
    url.setPath(withoutTrailingSlash(url.path()));
    return url;
}

QUrl webPage(const QString &path)
{
    QUrl page = webBase();
    QString pagePath = page.path() + path;
    // A browser would list a local folder, so "/math" becomes "/math/index.html"; on a web host
    // the server chooses.
    if (page.isLocalFile() && QFileInfo(page.toLocalFile() + path).isDir())
        pagePath += QStringLiteral("/index.html");
    page.setPath(pagePath);
    return page;
}

void openWebPage(const QString &path)
{
    QDesktopServices::openUrl(webPage(path));
}
