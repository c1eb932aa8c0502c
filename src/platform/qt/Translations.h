#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace skerrow {

// The game's texts and Qt's own (the standard buttons of message boxes) in the first of
// the player's languages that the game speaks; English, the game's own, when none is.
class Translations {
public:
    // uiLanguages as QLocale gives them, most wanted first ("de-AT", "de", ...).
    void install(const QString &folder, const QStringList &uiLanguages);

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
