// CheckRound is what the world table trusts: a faithful round verifies, and every way of
// forging or damaging one is refused with its own code, never a crash.
#include "replay/RoundCheck.h"

#include "game/Rules.h"
#include "replay/ReplayReader.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace skerrow {
namespace {

// A round as the game records it: the store, the title, the seed where the round starts, a
// few keys, the ticks until the last life is lost, and the name typed into the Hall of Fame.
const QByteArray kBody = R"(setting "Options" "Starting Level" "3"
start
seed 12345
click cmdPlay
tick 12
key 37
tick 12
key 39
key 39
tick 9
key 37
tick 3000
type "Ann"
click cmdOK
click cmdOK
dump
)";

QByteArray replay(const QByteArray &body, qint64 score, int level, const QByteArray &name,
                  const QByteArray &rules = RulesDigest().toLatin1())
{
    return "# Skerrow 2 replay\n# version: 2.0.0\n# date: 2026-12-13T17:00:00\n# level: "
           + QByteArray::number(level) + "\n# score: " + QByteArray::number(score) + "\n# player: \"" + name
           + "\"\n# rules: " + rules + "\n# round: 4f3c2a8e-0d1b-4c55-9a7e-2b9f1c3d5e70\n" + body
           + "# end of replay\n";
}

// The claims the core itself gives for kBody: what the recorder writes.
const RoundCheck &played()
{
    static const RoundCheck check = CheckRound(replay(kBody, 0, 0, ""));
    return check;
}

// The body with the header the recorder would write for it.
QByteArray faithful(const QByteArray &body = kBody)
{
    const RoundCheck own = CheckRound(replay(body, 0, 0, ""));
    return replay(body, own.playedScore, own.playedLevel, own.playedName.toUtf8());
}

QByteArray edited(QByteArray text, const char *from, const char *to)
{
    EXPECT_TRUE(text.contains(from)) << from;
    return text.replace(from, to);
}

TEST(RoundCheck, AFaithfulRoundIsVerifiedWithWhatItClaims)
{
    ASSERT_EQ(played().code, QStringLiteral("score-mismatch")) << played().reason.toStdString();
    ASSERT_GT(played().playedScore, 0);
    ASSERT_EQ(played().playedName, QStringLiteral("Ann"));

    const RoundCheck check = CheckRound(faithful());
    EXPECT_TRUE(check.verified) << check.reason.toStdString();
    EXPECT_EQ(check.code, QString());
    EXPECT_EQ(check.score, check.playedScore);
    EXPECT_EQ(check.level, check.playedLevel);
    EXPECT_EQ(check.name, QStringLiteral("Ann"));
    EXPECT_EQ(check.rules, RulesDigest());
    EXPECT_EQ(check.roundId, QStringLiteral("4f3c2a8e-0d1b-4c55-9a7e-2b9f1c3d5e70"));
    EXPECT_TRUE(check.hasSeed);
    EXPECT_EQ(check.seed, 12345u);
    EXPECT_EQ(check.startLevel, 3);
    EXPECT_FALSE(check.granny);
    // Every tick at its level's interval: level 3 ticks 325 ms, later levels fewer.
    EXPECT_GT(check.ticks, 51);
    EXPECT_GE(check.playedMs, check.ticks * (400 - 25 * check.playedLevel));
    EXPECT_LE(check.playedMs, check.ticks * 325);
}

TEST(RoundCheck, ATicketAndGrannyModeAreReported)
{
    QByteArray text = faithful(edited(kBody, "click cmdPlay\n", "click cmdPlay\ntick 3\nmenu mnuGrannyMode\n"));
    text.replace("# round:", "# ticket: t1.abc-DEF\n# round:");
    const RoundCheck check = CheckRound(text);
    EXPECT_TRUE(check.verified) << check.reason.toStdString();
    EXPECT_TRUE(check.granny);
    EXPECT_EQ(check.ticket, QStringLiteral("t1.abc-DEF"));
}

TEST(RoundCheck, EachForgeryOrDamageIsRefusedWithItsCode)
{
    const QByteArray good = faithful();
    const QByteArray score = QByteArray::number(played().playedScore);
    const struct {
        const char *what;
        QByteArray replay;
        const char *code;
    } cases[] = {
        {"score edited", edited(good, "# score: " + score, "# score: " + QByteArray::number(played().playedScore + 1)), "score-mismatch"},
        {"level edited", edited(good, "# level: ", "# level: 1"), "level-mismatch"},
        {"name edited", edited(good, "# player: \"Ann\"", "# player: \"Bob\""), "name-mismatch"},
        {"a key moved by one tick", edited(good, "tick 12\nkey 37\ntick 12\n", "tick 13\nkey 37\ntick 11\n"), "score-mismatch"},
        {"seed changed", edited(good, "seed 12345", "seed 12346"), "score-mismatch"},
        {"an rng line added", edited(good, "click cmdPlay\n", "click cmdPlay\nrng 0.99\n"), "rng-line"},
        {"seeded again in the round", edited(good, "tick 9\n", "tick 9\nseed 7\n"), "reseeded"},
        {"no seed line", faithful("start\nclick cmdPlay\ntick 3000\n"), "no-seed"},
        {"rules changed", edited(good, "# rules: " + RulesDigest().toLatin1(), "# rules: 0badc0de"), "rules"},
        {"no round", replay("start\ndump\n", 0, 0, ""), "no-round"},
        {"two rounds", edited(good, "dump\n", "click cmdPlay\ntick 3000\ndump\n"), "more-rounds"},
        {"the round given up", replay("start\nseed 1\nclick cmdPlay\ntick 20\n", 0, 3, ""), "unfinished"},
        {"cut short", good.left(good.size() - 20), "parse"},
        {"a script error", edited(good, "key 37\n", "key\n"), "parse"},
        {"not a replay", kBody, "parse"},
        {"a newer version", edited(good, "# version: 2.0.0", "# version: 99.0"), "version"},
        {"a score that is not a number", edited(good, "# score: ", "# score: x"), "parse"},
        {"binary junk", QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\0\xff\xfe", 13), "parse"},
        {"invalid UTF-8", edited(good, "\"Ann\"", "\"A\xc3\x28nn\""), "parse"},
        {"over 4 MB", good + QByteArray(kMaxReplayBytes, '#'), "too-large"},
    };
    for (const auto &c : cases) {
        const RoundCheck check = CheckRound(c.replay);
        EXPECT_FALSE(check.verified) << c.what;
        EXPECT_EQ(check.code.toStdString(), c.code) << c.what << ": " << check.reason.toStdString();
        // One sentence for a person.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z].*\\.$")).match(check.reason).hasMatch())
            << c.what << ": " << check.reason.toStdString();
    }
}

// Replays kept before rounds had seeds and rules lines still play in the game, and are
// never verified for the world table.
TEST(RoundCheck, AnOldReplayPlaysInTheGameButIsNotVerified)
{
    // The random numbers of the first pigs queued, the rest from the runner's own seed.
    QByteArray old = faithful("start\nrng 0.5 0.25 0.75 0.125 0.625\nclick cmdPlay\ntick 3000\n");
    old.replace("# rules: " + RulesDigest().toLatin1() + "\n", "");
    const RoundCheck check = CheckRound(old);
    EXPECT_EQ(check.code.toStdString(), "rng-line");
    // Its rules are those of the replays without a rules line: it plays while they hold.
    const QString error = CheckReplay(old, QString()).error;
    if (QLatin1String(kRulesOfUnnamedReplays) == RulesDigest())
        EXPECT_EQ(error.toStdString(), "");
    else
        EXPECT_TRUE(error.startsWith(QStringLiteral("It was played under other rules"))) << error.toStdString();
}

TEST(RoundCheck, TheGameRefusesALyingHeaderAndAnEmptyRound)
{
    const QByteArray lying = edited(faithful(), "# score: " + QByteArray::number(played().playedScore), "# score: 2000000000");
    EXPECT_EQ(CheckReplay(lying, QString()).error,
              QStringLiteral("Its header does not match its round: it claims 2000000000 points, the round gives %1.")
                  .arg(played().playedScore));
    EXPECT_EQ(CheckReplay(replay("", 0, 0, ""), QString()).error, QStringLiteral("It holds no round."));
    EXPECT_EQ(CheckReplay(faithful(), QString()).error, QString());
}

} // namespace
} // namespace skerrow
