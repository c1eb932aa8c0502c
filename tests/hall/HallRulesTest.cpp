// The server's rules that need no database: tickets, names, the verdict on a re-run round,
// the rate limit.
#include "hall/http/RateLimiter.h"
#include "hall/rules/PlayerNames.h"
#include "hall/rules/ReplayHeader.h"
#include "hall/rules/Tickets.h"
#include "hall/verify/RoundJudge.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace skerrow::hall {
namespace {

// Runs table-driven gtest checks on the hall server's rules that need no database: signed tickets,
// player names, the claims read from a replay header, the judge's verdict on a re-run round, and
// the per-key rate limit. Each table row carries a description that is streamed into its failing
// expectation, so a failure names the row. Every call is given an explicit time built from kNow,
// so expiry and refill arithmetic give the same result on each run.
const QByteArray kSecret = "0123456789abcdef0123456789abcdef";
// A fixed "now" in milliseconds, shared by all tests; times are offsets from it.
constexpr qint64 kNow = 1'800'000'000'000;

TEST(HallTickets, AnIssuedTicketChecksUntilItExpires)
{
    // The second argument is the ticket's lifetime in milliseconds (one hour here), as the expiry
    // checks below show.
    const TicketSigner signer(kSecret, 3600'000);
    const Ticket issued = signer.issue(kNow);
    // Seeds must fit in 0..2147483647; the forgery table shows that 2147483648 is refused as
    // malformed.
    EXPECT_GE(issued.seed, 0);
    EXPECT_LE(issued.seed, 2147483647);
    Ticket read;
    // Validity is half-open: one millisecond before issue plus lifetime still passes, while
    // exactly issue plus lifetime (checked below) is expired.
    EXPECT_EQ(signer.check(issued.text, kNow + 3599'999, read), TicketProblem::None);
    EXPECT_EQ(read.id, issued.id);
    EXPECT_EQ(read.seed, issued.seed);
    EXPECT_EQ(read.issuedMs, kNow);
    EXPECT_EQ(signer.check(issued.text, kNow + 3600'000, read), TicketProblem::Expired);
    // Two tickets never share an id or (but for chance) a seed.
    EXPECT_NE(signer.issue(kNow).id, issued.id);
}

TEST(HallTickets, AChangedFieldOrAnotherSecretIsAForgery)
{
    const TicketSigner signer(kSecret);
    const Ticket issued = signer.issue(kNow);
    // The ticket text is five dot-separated fields, addressed by index in the table below: 0 id, 1
    // seed, 2 issued time, 3 expiry, 4 signature.
    const QStringList parts = issued.text.split(u'.');
    auto with = [&](int field, const QString &value) {
        QStringList changed = parts;
        changed[field] = value;
        return changed.join(u'.');
    };
    // Each row changes one thing. A field that still parses but no longer matches the signature is
    // Forged; one that cannot be read at all (missing, out of range, signed, empty, overlong) is
    // Malformed. The changed seed is taken modulo 2147483647 so it stays in range and tests the
    // signature, not the parser. The signature row swaps its first character between A and B, so
    // it always differs from the original.
    const struct {
        const char *what;
        QString text;
        TicketProblem problem;
    } cases[] = {
        {"seed", with(1, QString::number((issued.seed + 1) % 2147483647)), TicketProblem::Forged},
        {"issued earlier", with(2, QString::number(kNow - 3600'000)), TicketProblem::Forged},
        {"expiry later", with(3, QString::number(kNow + 1000 * 3600'000LL)), TicketProblem::Forged},
        {"id", with(0, QStringLiteral("AAAAAAAAAAAAAAAAAAAAAA")), TicketProblem::Forged},
        {"signature", with(4, QString(parts[4]).replace(0, 1, parts[4][0] == u'A' ? u'B' : u'A')), TicketProblem::Forged},
        {"another server's", TicketSigner("another secret of thirty-two chars!").issue(kNow).text, TicketProblem::Forged},
        {"a field missing", parts.mid(0, 4).join(u'.'), TicketProblem::Malformed},
        {"a seed past the runner's", with(1, QStringLiteral("2147483648")), TicketProblem::Malformed},
        {"a signed number", with(1, QStringLiteral("-1")), TicketProblem::Malformed},
        {"empty", QString(), TicketProblem::Malformed},
        {"endless", QString(5000, u'A'), TicketProblem::Malformed},
    };
    for (const auto &c : cases) {
        Ticket read;
        // Streaming c.what names the failing row.
        EXPECT_EQ(signer.check(c.text, kNow, read), c.problem) << c.what;
    }
}

TEST(HallNames, NamesArePlainTextOfAtMostTwentyCharacters)
{
    // Accepted names are trimmed and composed to one form (the accent row turns e plus a combining
    // acute into a single é), and text such as SQL or markup is kept as it is. Every rejected row
    // expects an empty display, so a refused name never yields a shown form.
    const struct {
        const char *what;
        QString raw;
        PlayerName::Problem problem;
        QString display;
    } cases[] = {
        {"plain", QStringLiteral("  Ann  "), PlayerName::Problem::None, QStringLiteral("Ann")},
        {"decomposed accents become one", QStringLiteral("Zoe\u0301"), PlayerName::Problem::None, QStringLiteral("Zo\u00e9")},
        {"twenty", QString(20, u'x'), PlayerName::Problem::None, QString(20, u'x')},
        {"SQL stays text", QStringLiteral("');DROP TABLE rounds"), PlayerName::Problem::None, QStringLiteral("');DROP TABLE rounds")},
        {"markup stays text", QStringLiteral("<script>x()</script>"), PlayerName::Problem::None, QStringLiteral("<script>x()</script>")},
        {"emoji with a joiner", QStringLiteral("\U0001F468\u200D\U0001F373"), PlayerName::Problem::None, QStringLiteral("\U0001F468\u200D\U0001F373")},
        {"twenty-one", QString(21, u'x'), PlayerName::Problem::TooLong, {}},
        {"empty", QStringLiteral("   "), PlayerName::Problem::Empty, {}},
        {"a right-to-left override", QStringLiteral("Ann\u202Egnp.exe"), PlayerName::Problem::BidiControl, {}},
        {"an isolate", QStringLiteral("\u2067Ann"), PlayerName::Problem::BidiControl, {}},
        {"a right-to-left mark", QStringLiteral("Ann\u200F"), PlayerName::Problem::BidiControl, {}},
        {"a tab", QStringLiteral("A\tnn"), PlayerName::Problem::ControlCharacter, {}},
        {"a line break", QStringLiteral("Ann\u2028Bob"), PlayerName::Problem::ControlCharacter, {}},
        {"a zero width space", QStringLiteral("An\u200Bn"), PlayerName::Problem::ControlCharacter, {}},
        {"a private character", QStringLiteral("Ann\uE000"), PlayerName::Problem::Invalid, {}},
    };
    for (const auto &c : cases) {
        const PlayerName name = ReadPlayerName(c.raw);
        EXPECT_EQ(name.problem, c.problem) << c.what;
        EXPECT_EQ(name.display, c.display) << c.what;
    }
}

TEST(HallNames, LookAlikesAreOneName)
{
    // The key folds case and full-width letters (U+FF22 is a full-width B), so all three spellings
    // collide with "Bob", while an extra character gives a different key.
    const QString key = ReadPlayerName(QStringLiteral("Bob")).key;
    for (const QString &same : {QStringLiteral("bob"), QStringLiteral("BOB"), QStringLiteral("\uFF22ob")})
        EXPECT_EQ(ReadPlayerName(same).key, key) << same.toStdString();
    EXPECT_NE(ReadPlayerName(QStringLiteral("Bob2")).key, key);
}

TEST(HallReplayClaims, TheHeaderNamesTicketAndPlayer)
{
    // Only the header counts: the "# ticket: later" line after "start" is ignored, so the first
    // ticket wins. The player value is quoted, with backslash escapes for quotes and backslashes.
    const ReplayClaims claims = ReadReplayClaims("# Skerrow 2 replay\n# ticket: T.1\n# player: \"A \\\"b\\\" \\\\c\"\nstart\n# ticket: later\n");
    EXPECT_EQ(claims.problem, ReplayClaims::Problem::None);
    EXPECT_EQ(claims.ticket, QStringLiteral("T.1"));
    EXPECT_EQ(claims.player, QStringLiteral("A \"b\" \\c"));
    EXPECT_FALSE(claims.onlineName);
    EXPECT_EQ(claims.filedName(), claims.player);
    // The online name, when the game wrote one, is what the round is filed under; one that
    // cannot be read is no name, never the local one in its place.
    const ReplayClaims online = ReadReplayClaims("# Skerrow 2 replay\n# player: \"\"\n# ticket: T.1\n# online-name: \"Ann \\\"A\\\"\"\n");
    EXPECT_EQ(online.player, QString());
    EXPECT_EQ(online.filedName(), QStringLiteral("Ann \"A\""));
    // An online name that is not quoted cannot be read, so the filed name is empty rather than
    // falling back to the player name "Bo".
    EXPECT_EQ(ReadReplayClaims("# Skerrow 2 replay\n# player: \"Bo\"\n# ticket: T\n# online-name: Ann\n").filedName(), QString());
    EXPECT_EQ(ReadReplayClaims("# Skerrow 2 replay\n# player: \"A\"\n").problem, ReplayClaims::Problem::NoTicket);
    // Binary input that does not start with the replay banner is NotAReplay; the next check feeds
    // a lone 0xC3 followed by '(', which is not valid UTF-8.
    EXPECT_EQ(ReadReplayClaims(QByteArray("\x7f" "ELF\0\0", 6)).problem, ReplayClaims::Problem::NotAReplay);
    EXPECT_EQ(ReadReplayClaims("# Skerrow 2 replay\n# ticket: T\n# player: \"\xc3\x28\"\n").problem,
              ReplayClaims::Problem::InvalidUtf8);
}

TEST(HallJudge, OnlyTheTicketsRoundOnItsSeedInRealTimeIsVerified)
{
    // The server's record of the round: the ticket was issued at kNow and the round was submitted
    // ten minutes (600'000 ms) later.
    ClaimedRound round;
    round.ticket = QStringLiteral("T");
    round.seed = 42;
    round.ticketIssuedMs = kNow;
    round.submittedMs = kNow + 600'000;
    round.playerName = QStringLiteral("Ann");
    ReplayFacts good;
    good.reproduced = true;
    good.ticket = QStringLiteral("T");
    good.seed = 42;
    good.name = QStringLiteral("Ann");
    good.claimedName = good.name;
    good.score = 310;
    good.level = 3;
    good.startLevel = 1;
    good.granny = true;
    // Playing for exactly the 600'000 ms between issue and submission is allowed; the table shows
    // that 600'001 ms is refused as faster than real time.
    good.playedMs = 600'000;

    const Verdict verified = JudgeRound(good, round);
    EXPECT_TRUE(verified.verified) << verified.reason.toStdString();
    // A granny-mode round is filed on the "granny" board.
    EXPECT_EQ(verified.board, QStringLiteral("granny"));
    EXPECT_EQ(verified.score, 310);

    // Each row changes one fact and expects a specific reason code. The core's own refusal code
    // passes through unchanged, hyphens included, while the judge's own codes use underscores.
    const struct {
        const char *what;
        std::function<void(ReplayFacts &)> change;
        const char *code;
    } cases[] = {
        {"the core's own refusal", [](ReplayFacts &f) { f.reproduced = false; f.code = QStringLiteral("score-mismatch"); }, "score-mismatch"},
        {"another ticket", [](ReplayFacts &f) { f.ticket = QStringLiteral("U"); }, "ticket_mismatch"},
        {"an rng line", [](ReplayFacts &f) { f.hasRngLine = true; }, "rng_line"},
        {"another seed", [](ReplayFacts &f) { f.seed = 43; }, "seed_mismatch"},
        {"no seed", [](ReplayFacts &f) { f.seed.reset(); }, "seed_mismatch"},
        {"another name", [](ReplayFacts &f) { f.name = QStringLiteral("Bob"); }, "name_mismatch"},
        {"another online name", [](ReplayFacts &f) { f.onlineName = QStringLiteral("Bob"); }, "name_mismatch"},
        {"a millisecond too fast", [](ReplayFacts &f) { f.playedMs = 600'001; }, "faster_than_real_time"},
    };
    // Under an online name, the name the round ends with in the game's own table is the
    // player's affair: none at all, or another one.
    for (const QString &local : {QString(), QStringLiteral("Granny Smith")}) {
        ReplayFacts online = good;
        online.name = local;
        // "ANN" against the claimed "Ann" is still accepted, so the online name is compared in a
        // case-insensitive way.
        online.onlineName = QStringLiteral("ANN");
        EXPECT_TRUE(JudgeRound(online, round).verified) << local.toStdString();
    }

    for (const auto &c : cases) {
        ReplayFacts facts = good;
        c.change(facts);
        const Verdict verdict = JudgeRound(facts, round);
        EXPECT_FALSE(verdict.verified) << c.what;
        EXPECT_EQ(verdict.reasonCode.toStdString(), c.code) << c.what;
    }
}

TEST(HallRateLimiter, ABurstThenOneRequestPerShareOfTheMinute)
{
    // Six requests per minute per key: a burst of six passes, and the seventh is told to wait 10,
    // which is 60 / 6 seconds for one share of the minute.
    RateLimiter limiter(6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(limiter.take(QStringLiteral("a"), kNow), 0) << i;
    EXPECT_EQ(limiter.take(QStringLiteral("a"), kNow), 10);
    EXPECT_EQ(limiter.take(QStringLiteral("b"), kNow), 0) << "each key has its own bucket";
    // Ten seconds later exactly one share has refilled, so one request passes and the next is
    // refused again.
    EXPECT_EQ(limiter.take(QStringLiteral("a"), kNow + 10'000), 0);
    EXPECT_GT(limiter.take(QStringLiteral("a"), kNow + 10'000), 0);
}

} // namespace
} // namespace skerrow::hall
