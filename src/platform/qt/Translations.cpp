#include "platform/qt/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>

namespace skerrow {

QString Translations::find(const QString &folder, const QStringList &uiLanguages, QString *language)
{
    // QTranslator::load(QLocale, ...) would skip a preferred English for any later
    // language it has a file for ("en:de" would give German): English has no file here,
    // since the texts in the code are English.
    // The names come from the environment and make a file name: letters, digits and
    // separators only, so none can reach outside the folder.
    static const QRegularExpression languageName(QStringLiteral("^[A-Za-z]{1,8}(_[A-Za-z0-9]{1,8})*$"));
    for (QString wanted : uiLanguages) {
        wanted.replace(u'-', u'_');
        if (!languageName.match(wanted).hasMatch())
            continue;
        if (wanted == QLatin1String("C") || wanted.startsWith(QLatin1String("en")))
            return {};
        // de_AT, then de; pt_BR stays pt_BR.
        for (QString code = wanted; !code.isEmpty();
             code = code.contains(u'_') ? code.left(code.lastIndexOf(u'_')) : QString()) {
            const QString path = QDir(folder).filePath(QStringLiteral("skerrow_%1.qm").arg(code));
            if (QFileInfo(path).isFile()) {
                *language = code;
                return path;
            }
        }
    }
    return {};
}

Translations::Translations(const QString &programFolder, const QStringList &uiLanguages)
{
    const QString path =
        find(QDir(programFolder).filePath(QStringLiteral("translations")), uiLanguages, &language_);
    if (path.isEmpty() || !game_.load(path)) {
        language_.clear();
        return;
    }
    QCoreApplication::installTranslator(&game_);
    // Yes, No and OK of the message boxes. Missing where qt6-translations-l10n is not
    // installed: then those stay English and the rest still speaks the language.
    if (qt_.load(QStringLiteral("qtbase_") + language_,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

} // namespace skerrow
