#pragma once

#include "replay/ReplayReader.h"

#include <QByteArray>
#include <QString>

namespace skerrow {

// A replay re-run by the game's own core, for anyone who must know whether its claims hold:
// the world table's server, `skerrow-sim --verify`. Safe on any bytes: it reads nothing but
// them, never blocks, and stops at kMaxReplayBytes and kMaxReplayTicks (replay/ReplayReader.h).
//
// A round is verified when the replay reads as one (header, whole, this version's rules),
// draws its random numbers from its one "seed" line only (no "rng" line, no second seed once
// the round has begun), holds exactly one round, that round comes to its end, and the core's
// final score, level and Hall of Fame name equal the header's. Whether the seed is the one a
// ticket gave, and whether the round could have been played in the time it had, is for the
// caller to judge from `seed` and `playedMs`.
struct RoundCheck {
    bool verified = false;
    // Empty when verified, else one of: "too-large", "parse", "version", "rules",
    // "too-long", "rng-line", "reseeded", "no-round", "more-rounds", "no-seed",
    // "unfinished", "score-mismatch", "level-mismatch", "name-mismatch". A caller adds its
    // own ("seed-mismatch" for a seed that is not its ticket's).
    QString code;
    QString reason;  // one English sentence, for a person; never parse it

    // Claimed by the header (what the header says, when it can be read).
    qint64 score = 0;
    int level = 0;
    QString name;     // "" when the round took no row of the Hall of Fame
    QString ticket;   // "" when not played for a ticket
    QString rules;    // as written; "" for a replay older than rules lines
    QString roundId;  // "" for a replay older than round ids
    QString version;
    // The script's "seed" line in force when the round began.
    quint32 seed = 0;
    bool hasSeed = false;

    // What the core gave when it played the round (when it could play it).
    bool granny = false;  // Granny Mode was on during some of the round: the granny board
    int startLevel = 0;
    qint64 playedScore = 0;
    int playedLevel = 0;
    QString playedName;
    long ticks = 0;
    // The sum over every tick of the timer interval in force: the least real time, in
    // milliseconds, the round can have taken.
    qint64 playedMs = 0;
};

// maxTicks is for the fuzz tests, which spend their time on new inputs instead of long rounds.
RoundCheck CheckRound(const QByteArray &replay, long maxTicks = kMaxReplayTicks);

} // namespace skerrow
