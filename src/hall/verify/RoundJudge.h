#pragma once

#include "hall/store/HallStore.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace skerrow::hall {

// What re-running a replay with the game's core gave: its own verdict on the file, the
// header's claims and the core's results.
struct ReplayFacts {
    bool reproduced = false;
    QString code;
    QString reason;

    QString ticket;
    std::optional<qint64> seed;
    bool hasRngLine = false;
    QString claimedName;
    // The header's `# online-name:`, when there is one: the name the round was filed under.
    std::optional<QString> onlineName;
    bool granny = false;
    int startLevel = 1;

    int score = 0;
    int level = 0;
    QString name;
    qint64 ticks = 0;
    // The least real time the round took: its ticks at their levels' intervals.
    qint64 playedMs = 0;
};

using ReplayChecker = std::function<ReplayFacts(const QByteArray &replay)>;

// The world table's rules on top of the core's: the round is the ticket's round, played on
// its seed alone, no faster than the time between the ticket and the round's arrival, under
// the name it ends with in the game's Hall of Fame or, when it names one, its online name.
Verdict JudgeRound(const ReplayFacts &facts, const ClaimedRound &round);

} // namespace skerrow::hall
