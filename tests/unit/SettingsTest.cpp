/*
 * Exercises the settings helpers through the calls the game makes: text is scrambled for storage
 * and unscrambled on reading, stored strings are checked and parsed into clamped numbers or
 * booleans with a fallback default, and WriteSetting and ReadSetting work over an in-memory store
 * and a file-backed QSettingsStore. The memory store can be told to fail, and the file store is
 * given a path it cannot create, so the false returns and empty reads on failure are checked
 * alongside the round trips.
 */
#include "settings/MemorySettingsStore.h"
#include "settings/QSettingsStore.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace skerrow {
namespace {

// Every code below 32 vanishes, and each other Latin-1 code maps to one printable Latin-1
// character whose scramble is the original. That is why the text with tab, CR and LF comes back
// without them after two passes: the first pass drops them.
TEST(ScrambleText, IsItsOwnInverseAndStaysPrintable)
{
    for (int code = 0; code <= 255; ++code) {
        const QString one{QChar(char16_t(code))};
        const QString scrambled = ScrambleText(one);
        if (code < 32) {
            EXPECT_TRUE(scrambled.isEmpty()) << code;
            continue;
        }
        ASSERT_EQ(scrambled.size(), 1) << code;
        EXPECT_GE(scrambled[0].unicode(), 32) << code;
        EXPECT_LE(scrambled[0].unicode(), 255) << code;
        EXPECT_EQ(ScrambleText(scrambled), one) << code;
    }
    EXPECT_EQ(ScrambleText(QString()), QString());
    EXPECT_NE(ScrambleText(QStringLiteral("Piglet")), QStringLiteral("Piglet"));
    EXPECT_EQ(ScrambleText(ScrambleText(QStringLiteral("tab\there\r\nline"))),
              QStringLiteral("tabhereline"));
    // Characters outside the single-byte range pass through in both directions.
    EXPECT_EQ(ScrambleText(QStringLiteral("\u0100\u263A")), QStringLiteral("\u0100\u263A"));
}

// Accepted are surrounding spaces, one sign, digits with at most one dot, and an exponent with at
// least one digit. Rejected are tabs, newlines, hex, digit grouping and the named infinities.
TEST(IsNumeric, AcceptsExactlyPlainDecimalForms)
{
    for (const char *yes : {"7", " 7 ", "-3", "+3", "3.5", ".5", "5.", "1e3", "1E+3", "2.5e-2",
                            "  -0.0  ", "0012"})
        EXPECT_TRUE(IsNumeric(QString::fromLatin1(yes))) << '"' << yes << '"';
    for (const char *no : {"", " ", "+", "-", ".", "+.", "1 2", "1..2", "1.2.3", "e3", "1e",
                           "1e+", "--1", "True", "yes", "0x10", "1,000", "\t7", "7\n", "1e3.5",
                           "Inf", "NaN"})
        EXPECT_FALSE(IsNumeric(QString::fromLatin1(no))) << '"' << no << '"';
}

TEST(ParseNumber, ClampsNumbersAndDefaultsTheRest)
{
    struct Case {
        const char *text;
        double expected;
    };
    for (const Case &c : {
             // Arguments are text, default 1, minimum 1 and maximum 10. "12" clamps down to 10,
             // "0" and "-3" clamp up to 1, and "1e-999" underflows to 0 and then clamps up to 1.
             Case{"7", 7}, Case{"  7  ", 7}, Case{"12", 10}, Case{"0", 1}, Case{"-3", 1},
             Case{"3.5", 3.5}, Case{"abc", 1}, Case{"", 1}, Case{"1e999", 10},
             Case{"-1e999", 1}, Case{"1e-999", 1}, Case{"4e0", 4},
         })
        EXPECT_EQ(ParseNumber(QString::fromLatin1(c.text), 1, 1, 10), c.expected) << c.text;
    // Out of a double's range, however it is spelt: tiny numbers are 0, huge ones clamp.
    const QString zeros(400, u'0');
    // There are 400 zeros after the point before the 1, which is 1e-401, below the smallest
    // double, so it reads as 0 within the bounds [0, 10].
    EXPECT_EQ(ParseNumber(QStringLiteral("0.") + zeros + u'1', 5, 0, 10), 0);
    // A 1 followed by 400 zeros is 1e400, and e-10 leaves 1e390, still past a double's range, so
    // it clamps to the maximum 10.
    EXPECT_EQ(ParseNumber(u'1' + zeros + QStringLiteral("e-10"), 5, 0, 10), 10);
    // 1e400 times 1e-800 is 1e-400, which is too small for a double, so it is 0.
    EXPECT_EQ(ParseNumber(u'1' + zeros + QStringLiteral("e-800"), 5, 0, 10), 0);
    // 1e-401 times 1e900 is 1e499, which is huge, so it clamps to 10.
    EXPECT_EQ(ParseNumber(QStringLiteral("0.") + zeros + QStringLiteral("1e900"), 5, 0, 10), 10);
    // The default is given back as it is, even outside the bounds.
    EXPECT_EQ(ParseNumber(QStringLiteral("x"), 99, 1, 10), 99);
}

// Words are matched without regard to case or surrounding spaces, numbers are true unless zero, a
// lone "+" is true and "-" is false, and anything unrecognised, the empty text included, gives
// back the default.
TEST(ParseBoolean, KnowsNumbersAndTheUsualWords)
{
    struct Case {
        const char *text;
        bool defaultValue;
        bool expected;
    };
    for (const Case &c : {
             Case{" YES ", false, true}, Case{"Off", true, false}, Case{"0", true, false},
             Case{"0.0", true, false}, Case{"-1", false, true}, Case{"2.5", false, true},
             Case{"+", false, true}, Case{"-", true, false}, Case{"maybe", true, true},
             Case{"maybe", false, false}, Case{"", true, true}, Case{"True", false, true},
             Case{"false", true, false}, Case{"none", true, false}, Case{"OK", false, true},
             Case{"y", false, true}, Case{"N", true, false},
         })
        EXPECT_EQ(ParseBoolean(QString::fromLatin1(c.text), c.defaultValue), c.expected)
            << '"' << c.text << "\" default " << c.defaultValue;
}

// The fifth argument scrambles the value when true. The sixth makes an empty value remove its key,
// or an empty key remove the whole section.
TEST(WriteSetting, DeletesOnEmptyAndScramblesOnRequest)
{
    MemorySettingsStore store;
    const QString hs = QStringLiteral("High Scores");
    EXPECT_TRUE(WriteSetting(store, hs, QStringLiteral("Name 1"), QStringLiteral("Ann"), true, true));
    EXPECT_TRUE(WriteSetting(store, hs, QStringLiteral("Name 2"), QStringLiteral("Bob"), true, true));
    // The store holds the scrambled form, and only ReadSetting with scrambling on gives back the
    // plain name.
    EXPECT_NE(store.sections().at(hs).at(QStringLiteral("Name 1")), QStringLiteral("Ann"));
    EXPECT_EQ(ReadSetting(store, hs, QStringLiteral("Name 1"), true), QStringLiteral("Ann"));

    // Only Name 2 goes; Name 1 in the same section is left as it was.
    EXPECT_TRUE(WriteSetting(store, hs, QStringLiteral("Name 2"), QString(), true, true));
    EXPECT_EQ(ReadSetting(store, hs, QStringLiteral("Name 2"), true), QString());
    EXPECT_EQ(ReadSetting(store, hs, QStringLiteral("Name 1"), true), QStringLiteral("Ann"));

    // Spaces are not empty, so this value is stored and read back unchanged.
    EXPECT_TRUE(WriteSetting(store, hs, QStringLiteral("Name 3"), QStringLiteral("   "), false, true));
    EXPECT_EQ(ReadSetting(store, hs, QStringLiteral("Name 3"), false), QStringLiteral("   "));
    // With deletion off, an empty value is kept as a key of its own.
    EXPECT_TRUE(WriteSetting(store, hs, QStringLiteral("Name 4"), QString(), false, false));
    EXPECT_EQ(store.sections().at(hs).count(QStringLiteral("Name 4")), 1u);

    // An empty key with deletion on drops the section and all its keys.
    EXPECT_TRUE(WriteSetting(store, hs, QString(), QString(), false, true));
    EXPECT_EQ(store.sections().count(hs), 0u);

    // Once the store fails, writes report false and even the key written earlier reads as empty.
    store.setFailing(true);
    EXPECT_FALSE(WriteSetting(store, hs, QStringLiteral("Name 1"), QStringLiteral("Cy"), true, true));
    EXPECT_EQ(ReadSetting(store, hs, QStringLiteral("Name 1"), true), QString());
}

// The real store, in a file of its own: what one run saves, the next run reads back.
TEST(QSettingsStore, RoundTripsAnyTextThroughARealFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Skerrow.conf"));
    // The names carry separators, markup, quotes, a backslash, characters the settings file format
    // treats specially, and Latin-1 characters above 127.
    const QStringList names = {
        QStringLiteral("Ann Lee"), QStringLiteral("Tom & Jerry"), QStringLiteral("<b>bold</b>"),
        QStringLiteral("a, b"),    QStringLiteral("\"quoted\" \\ ;#="),
        QString::fromLatin1("\xC0\xE9\xFF\xA0\x80\x9F \xB5"),
    };
    {
        // This store is destroyed at the closing brace, before the second store opens the same
        // file.
        QSettingsStore store(file);
        for (int i = 0; i < names.size(); ++i)
            EXPECT_TRUE(WriteSetting(store, QStringLiteral("High Scores"),
                                     QStringLiteral("Name %1").arg(i + 1), names[i], true, true));
        EXPECT_TRUE(WriteSetting(store, QStringLiteral("Options"), QStringLiteral("Boss Key"),
                                 QStringLiteral("66"), false, true));
    }
    QSettingsStore nextRun(file);
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(ReadSetting(nextRun, QStringLiteral("High Scores"),
                              QStringLiteral("Name %1").arg(i + 1), true),
                  names[i]);
    EXPECT_EQ(ReadSetting(nextRun, QStringLiteral("Options"), QStringLiteral("Boss Key"), false),
              QStringLiteral("66"));
    // Removing Options leaves the High Scores section intact, as the last check confirms.
    EXPECT_TRUE(WriteSetting(nextRun, QStringLiteral("Options"), QString(), QString(), false, true));
    EXPECT_EQ(ReadSetting(nextRun, QStringLiteral("Options"), QStringLiteral("Boss Key"), false),
              QString());
    EXPECT_EQ(ReadSetting(nextRun, QStringLiteral("High Scores"), QStringLiteral("Name 1"), true),
              names[0]);
}

TEST(QSettingsStore, ReportsAFileItCannotWrite)
{
    QTemporaryDir dir;
    // A plain file where the store's folder should be: no user, root included, can write
    // below it.
    QFile blocker(dir.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Both a value write and a section removal must report failure here, and nothing can be read
    // back.
    QSettingsStore store(dir.filePath(QStringLiteral("not-a-folder/Skerrow.conf")));
    EXPECT_FALSE(WriteSetting(store, QStringLiteral("Options"), QStringLiteral("Sound"),
                              QStringLiteral("False"), false, true));
    EXPECT_FALSE(WriteSetting(store, QStringLiteral("Options"), QString(), QString(), false, true));
    EXPECT_EQ(ReadSetting(store, QStringLiteral("Options"), QStringLiteral("Sound"), false), QString());
}

} // namespace
} // namespace skerrow
