// The command line as a desktop's launcher and a player type it: the one FILE a double click
// hands over comes through whatever else is on the line, and nothing else is taken for one.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace skerrow {
namespace {

CommandLine parse(QStringList words)
{
    words.prepend(QStringLiteral("skerrow"));
    return CommandLine::parse(words);
}

TEST(CommandLine, TheOneFileIsTheReplayToPlayWhateverStandsAroundIt)
{
    struct Case {
        QStringList words;
        QString replay;
        int scale;
    };
    for (const Case &c : {
             // As a launcher runs Exec=skerrow %f: a path with spaces and brackets.
             Case{{"/home/ann/Downloads/round 4f3c (1).sim"}, "/home/ann/Downloads/round 4f3c (1).sim", 0},
             Case{{"--scale", "2", "round.sim"}, "round.sim", 2},
             Case{{"round.sim", "--scale=3"}, "round.sim", 3},
             // Qt's options take their values: the file is the word after them.
             Case{{"-platform", "offscreen", "round.sim"}, "round.sim", 0},
             Case{{"-style=fusion", "-reverse", "round.sim"}, "round.sim", 0},
             // After --, a file may start with a dash.
             Case{{"--", "-round.sim"}, "-round.sim", 0},
             // Empty is a file name too, which the game then refuses as it cannot be read.
             Case{{""}, "", 0},
         }) {
        const CommandLine line = parse(c.words);
        EXPECT_EQ(line.action, CommandLine::Action::Play) << c.words.join(' ').toStdString();
        ASSERT_TRUE(line.replay.has_value()) << c.words.join(' ').toStdString();
        EXPECT_EQ(*line.replay, c.replay);
        EXPECT_EQ(line.scale, c.scale);
    }
}

TEST(CommandLine, NoFileIsNoReplayAndASecondFileIsAMistake)
{
    for (const QStringList &words : {QStringList{}, QStringList{"-platform", "offscreen"},
                                     QStringList{"--scale", "1"}}) {
        const CommandLine line = parse(words);
        EXPECT_EQ(line.action, CommandLine::Action::Play);
        EXPECT_FALSE(line.replay.has_value()) << words.join(' ').toStdString();
    }
    const CommandLine two = parse({"a.sim", "b.sim"});
    EXPECT_EQ(two.action, CommandLine::Action::Error);
    EXPECT_EQ(two.error, QStringLiteral("Unexpected argument: b.sim"));
    // A value Qt's option lacks is not taken from the file, nor the file from it.
    EXPECT_EQ(parse({"round.sim", "-platform"}).action, CommandLine::Action::Error);
}

} // namespace
} // namespace skerrow
