#include "hall/verify/RoundJudge.h"

#include "hall/rules/PlayerNames.h"

namespace skerrow::hall {

namespace {
Verdict rejected(const QString &code, const QString &reason)
{
    Verdict verdict;
    verdict.reasonCode = code;
    verdict.reason = reason;
    return verdict;
}
} // namespace

Verdict JudgeRound(const ReplayFacts &facts, const ClaimedRound &round)
{
    // The seed first: a round on another seed also ends with another score, and "not its
    // ticket's seed" is the reason a player can act on.
    if (facts.seed && *facts.seed != round.seed)
        return rejected(QStringLiteral("seed_mismatch"),
                        QStringLiteral("The round was not played on its ticket's seed."));
    if (!facts.ticket.isEmpty() && facts.ticket != round.ticket)
        return rejected(QStringLiteral("ticket_mismatch"),
                        QStringLiteral("The replay's ticket is not the ticket it was sent with."));
    if (!facts.reproduced)
        return rejected(facts.code.isEmpty() ? QStringLiteral("not_reproduced") : facts.code, facts.reason);
    if (facts.hasRngLine)
        return rejected(QStringLiteral("rng_line"),
                        QStringLiteral("The replay supplies its own random numbers; a round for the world table draws them from its ticket's seed."));
    if (!facts.seed)
        return rejected(QStringLiteral("seed_mismatch"),
                        QStringLiteral("The round was not played on its ticket's seed."));
    if (facts.ticket != round.ticket)
        return rejected(QStringLiteral("ticket_mismatch"),
                        QStringLiteral("The replay's ticket is not the ticket it was sent with."));
    // A round sent under an online name may end with any name in the game's own table (the
    // core has held that against the header already), or none.
    if (facts.onlineName) {
        if (ReadPlayerName(*facts.onlineName).key != ReadPlayerName(round.playerName).key)
            return rejected(QStringLiteral("name_mismatch"),
                            QStringLiteral("The replay's online name is not the name it was sent under."));
    } else if (ReadPlayerName(facts.name).key != ReadPlayerName(round.playerName).key) {
        return rejected(QStringLiteral("name_mismatch"),
                        QStringLiteral("The name the round ends with is not the name it was sent under."));
    }
    const qint64 window = round.submittedMs - round.ticketIssuedMs;
    if (facts.playedMs > window)
        return rejected(QStringLiteral("faster_than_real_time"),
                        QStringLiteral("The round takes at least %1 s of play but arrived %2 s after its ticket was issued.")
                            .arg(double(facts.playedMs) / 1000.0, 0, 'f', 1)
                            .arg(double(window) / 1000.0, 0, 'f', 1));
    Verdict verdict;
    verdict.verified = true;
    verdict.board = facts.granny ? QStringLiteral("granny") : QStringLiteral("normal");
    verdict.score = facts.score;
    verdict.level = facts.level;
    verdict.startLevel = facts.startLevel;
    verdict.playedMs = facts.playedMs;
    return verdict;
}

} // namespace skerrow::hall
