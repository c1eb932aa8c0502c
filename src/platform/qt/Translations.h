#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace skerrow {

// The game's texts and Qt's own (the standard buttons of message boxes) in the first of
// the player's languages that the game speaks; English, the game's own, when none is.
class Translations {
public:
    // Installs them from the program folder's translations/ for the player's languages,
    // most wanted first ("de-AT", "de", ...), as QLocale gives them from LANGUAGE, LC_ALL,
    // LC_MESSAGES and LANG. Needs the application object; removed again when destroyed.
    explicit Translations(const QString &programFolder,
                          const QStringList &uiLanguages = QLocale::system().uiLanguages());
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // "de", "pt_BR", ...: the language installed; empty for English.
    QString language() const { return language_; }

    // The .qm file for the first of uiLanguages the folder holds, and its language; empty
    // when an English one comes first or none is there.
    static QString find(const QString &folder, const QStringList &uiLanguages, QString *language);

private:
    QTranslator game_;
    QTranslator qt_;
    QString language_;
};

} // namespace skerrow
