#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace skerrow::hall {

// What the server reads of a replay when it arrives: enough to file it (its ticket and the
// name it claims), not to believe it. Re-running the round decides; the worker holds these
// claims against what the core's own reading of the whole file gives.
struct ReplayClaims {
    enum class Problem { None, NotAReplay, InvalidUtf8, NoTicket };

    Problem problem = Problem::None;
    QString ticket;
    // The name typed into the game's own Hall of Fame ("" for none): the core holds it
    // against the round.
    QString player;
    // The name the player goes by in the world table, when the game wrote one
    // (`# online-name:`); the round is filed under it instead of `player`. "" when the line
    // is there but its value cannot be read: no name, refused as one.
    std::optional<QString> onlineName;
    // The name the round goes into the world table under.
    QString filedName() const { return onlineName ? *onlineName : player; }
};

ReplayClaims ReadReplayClaims(const QByteArray &replay);

} // namespace skerrow::hall
