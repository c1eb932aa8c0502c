#include "shell/qt/DesktopOpener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace skerrow {

bool DesktopOpener::open(const QString &target)
{
    const bool isAddress = target.startsWith(QLatin1String("https://"))
                           || target.startsWith(QLatin1String("http://"));
    if (isAddress)
        return QDesktopServices::openUrl(QUrl(target, QUrl::StrictMode));
    // The handler is started detached and would report success for a file that is not
    // there; the player should hear about a missing help page from us.
    if (!QFileInfo(target).isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(inLanguage(target, language_)));
}

QString DesktopOpener::inLanguage(const QString &path, const QString &language)
{
    if (language.isEmpty())
        return path;
    const QFileInfo file(path);
    const QString translated = file.dir().filePath(file.completeBaseName() + u'.' + language
                                                   + u'.' + file.suffix());
    return QFileInfo(translated).isFile() ? translated : path;
}

} // namespace skerrow
