#include "common/modSkerrow.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>

namespace skerrow {
namespace {

TEST(ClampValue, LowerBoundWinsFirst)
{
    struct Case {
        double value, lower, upper, expected;
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case &c : {
             Case{5, 1, 10, 5},
             Case{0, 1, 10, 1},
             Case{12, 1, 10, 10},
             Case{-3.5, 1, 10, 1},
             Case{1, 1, 10, 1},
             Case{10, 1, 10, 10},
             Case{inf, 0, 127, 127},
             Case{-inf, 0, 127, 0},
             Case{5, 10, 1, 1},  // crossed bounds: the upper one is applied last
             Case{0, 10, 1, 1},
         })
        EXPECT_EQ(ClampValue(c.value, c.lower, c.upper), c.expected)
            << c.value << " in " << c.lower << ".." << c.upper;
}

TEST(JoinPath, AddsOneSeparatorAtMost)
{
    struct Case {
        const char *folder, *file, *expected;
    };
    for (const Case &c : {
             Case{"/usr/share/skerrow", "Oink.wav", "/usr/share/skerrow/Oink.wav"},
             Case{"/usr/share/skerrow/", "Oink.wav", "/usr/share/skerrow/Oink.wav"},
             Case{"/", "Help.htm", "/Help.htm"},
             Case{"C:\\", "Help.htm", "C:\\Help.htm"},
             Case{"games\\skerrow\\", "Ding.wav", "games\\skerrow\\Ding.wav"},
             Case{"", "Ding.wav", "Ding.wav"},
             Case{"/usr/share/skerrow", "", ""},
             Case{"", "", ""},
         })
        EXPECT_EQ(JoinPath(QString::fromLatin1(c.folder), QString::fromLatin1(c.file)),
                  QString::fromLatin1(c.expected))
            << c.folder << " + " << c.file;
}

TEST(SetArrayVisible, OutOfRangeIndexesSelectTheWholeArray)
{
    struct Case {
        int first, last;
        std::vector<bool> shown;  // elements 0..4 after hiding [first, last] of a shown array
    };
    for (const Case &c : {
             Case{-1, -1, {false, false, false, false, false}},
             Case{1, 3, {true, false, false, false, true}},
             Case{3, 1, {true, true, true, false, false}},  // last below first: up to the end
             Case{7, 2, {false, false, false, true, true}},
             Case{2, 99, {true, true, false, false, false}},
         }) {
        ControlArray<Control> array(0, 4);
        SetArrayVisible(array, false, c.first, c.last);
        std::vector<bool> shown;
        for (const Control &control : array)
            shown.push_back(control.visible);
        EXPECT_EQ(shown, c.shown) << c.first << ".." << c.last;
    }
}

TEST(FormatScore, GroupsThousandsByTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(FormatScore(0), "0");
    EXPECT_EQ(FormatScore(999), "999");
    EXPECT_EQ(FormatScore(1000), "1,000");
    EXPECT_EQ(FormatScore(1234567), "1,234,567");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatScore(1234567), "1.234.567");
    // Always in threes, even where the locale's own rule would not group or would group
    // wrongly.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_EQ(FormatScore(1234), "1.234");
    EXPECT_EQ(FormatScore(2000000000), "2.000.000.000");
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(FormatScore(1234567), QStringLiteral("1\u202F234\u202F567"));
    EXPECT_EQ(FormatScore(-1234), QStringLiteral("-1\u202F234"));
    // A machine with no locale settings still groups.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(FormatScore(2000000000), "2,000,000,000");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(2.4999), 2);
    EXPECT_EQ(RoundHalfEven(122.5), 122);
}

// The name box at its limit of 20 units: what comes in fits whole or not at all, and what
// was typed before never changes.
TEST(FitEdit, TakesWholeCharactersAndKeepsWhatWasTyped)
{
    const QString a18(18, u'a'), a19(19, u'a');
    const QString acute(QChar(0x0301)), grin = QString::fromUtf8("\U0001F600");
    struct Case {
        QString before, edited, expected;
        qsizetype cursor;
    };
    for (const Case &c : {
             // A mark that does not fit: refused, the e under it stays.
             Case{a19 + u'e', a19 + u'e' + acute, a19 + u'e', 20},
             Case{u'e' + a19, u'e' + acute + a19, u'e' + a19, 1},
             // A letter typed between a letter and its mark takes the mark: no room for both.
             Case{u'e' + acute + a18, QStringLiteral("ex") + acute + a18, u'e' + acute + a18, 1},
             // Room for it: the letter and its mark.
             Case{a18 + u'e', a18 + u'e' + acute, a18 + u'e' + acute, 20},
             Case{a19, a19 + grin, a19, 19},
             Case{a18, a18 + QStringLiteral("xyz"), a18 + QStringLiteral("xy"), 20},
             Case{QStringLiteral("Ann"), QStringLiteral("Anne"), QStringLiteral("Anne"), 4},
         }) {
        qsizetype cursor = -1;
        EXPECT_EQ(FitEdit(c.before, c.edited, 20, &cursor), c.expected) << qPrintable(c.edited);
        EXPECT_EQ(cursor, c.cursor) << qPrintable(c.edited);
    }
}

} // namespace
} // namespace skerrow
