#include "platform/qt/Translations.h"
#include "shell/qt/DesktopOpener.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace skerrow {
namespace {

// The player's languages, most wanted first, as QLocale::uiLanguages() gives them from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG; the game has German, Brazilian Portuguese and
// French here.
TEST(Translations, FirstLanguageTheGameSpeaksAndEnglishWhenWantedFirst)
{
    QTemporaryDir folder;
    for (const char *code : {"de", "pt_BR", "fr"}) {
        QFile file(QDir(folder.path()).filePath(QStringLiteral("skerrow_%1.qm").arg(QLatin1String(code))));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    struct Case {
        QStringList wanted;
        QString language;  // empty: English, the texts in the code
    };
    for (const Case &c : {
             Case{{"de-AT", "de"}, "de"},
             Case{{"de-AT"}, "de"},
             Case{{"de"}, "de"},
             Case{{"pt-BR"}, "pt_BR"},
             Case{{"pt-PT", "pt"}, ""},           // Portugal's Portuguese is not Brazil's
             Case{{"xx-YY", "xx"}, ""},           // a language the game does not speak
             Case{{"sv", "fr-CA", "fr"}, "fr"},   // the first the game speaks
             Case{{"en-US", "en", "de"}, ""},     // English wanted before German
             Case{{"en-GB", "de"}, ""},
             Case{{"C"}, ""},
             Case{{"../de", "de/../fr", "de"}, "de"},  // not a language: passed over
             Case{{}, ""},
         }) {
        QString language = QStringLiteral("unset");
        const QString path = Translations::find(folder.path(), c.wanted, &language);
        SCOPED_TRACE(c.wanted.join(u',').toStdString());
        if (c.language.isEmpty()) {
            EXPECT_TRUE(path.isEmpty()) << qPrintable(path);
        } else {
            EXPECT_EQ(language.toStdString(), c.language.toStdString());
            EXPECT_EQ(QFileInfo(path).fileName().toStdString(),
                      QStringLiteral("skerrow_%1.qm").arg(c.language).toStdString());
        }
    }
}

// The help page in the player's language where there is one; the English page (the one
// the game asks for) otherwise, also for a language the folder has no page in.
TEST(Translations, HelpPageInThePlayersLanguage)
{
    QTemporaryDir folder;
    for (const char *name : {"Help.htm", "Help.de.htm", "Help.pt_BR.htm"}) {
        QFile file(QDir(folder.path()).filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString help = QDir(folder.path()).filePath(QStringLiteral("Help.htm"));
    for (const auto &[language, expected] : std::initializer_list<std::pair<const char *, const char *>>{
             {"", "Help.htm"}, {"de", "Help.de.htm"}, {"pt_BR", "Help.pt_BR.htm"}, {"fr", "Help.htm"}}) {
        EXPECT_EQ(QFileInfo(DesktopOpener::inLanguage(help, QLatin1String(language))).fileName().toStdString(),
                  expected)
            << language;
    }
}

} // namespace
} // namespace skerrow
