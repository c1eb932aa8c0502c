/*
 * Turns the core's check of a replay into the ReplayFacts that JudgeRound weighs, renaming its
 * code to the API's form and adding the header's online name, which the core's result does not
 * carry.
 */
#include "hall/verify/ReplayCheck.h"

#include "hall/rules/ReplayHeader.h"
#include "replay/RoundCheck.h"

namespace skerrow::hall {

ReplayFacts CheckReplayWithCore(const QByteArray &replay)
{
    const RoundCheck check = CheckRound(replay);
    ReplayFacts facts;
    facts.reproduced = check.verified;
    // The API's codes are words joined by "_", the core's by "-".
    facts.code = QString(check.code).replace(u'-', u'_');
    facts.reason = check.reason;
    facts.ticket = check.ticket;
    // Without a seed the field stays empty, and JudgeRound then rejects the round as
    // seed_mismatch.
    if (check.hasSeed)
        facts.seed = qint64(check.seed);
    facts.hasRngLine = check.code == QLatin1String("rng-line");
    facts.claimedName = check.name;
    // Read from the header directly, apart from the core's run.
    facts.onlineName = ReadReplayClaims(replay).onlineName;
    facts.granny = check.granny;
    facts.startLevel = check.startLevel;
    facts.score = int(check.playedScore);
    facts.level = check.playedLevel;
    facts.name = check.playedName;
    facts.ticks = check.ticks;
    facts.playedMs = check.playedMs;
    return facts;
}

} // namespace skerrow::hall
