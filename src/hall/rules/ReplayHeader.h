#pragma once

#include <QByteArray>
#include <QString>

namespace skerrow::hall {

// What the server reads of a replay when it arrives: enough to file it (its ticket and the
// name it claims), not to believe it. Re-running the round decides; the worker holds these
// claims against what the core's own reading of the whole file gives.
struct ReplayClaims {
    enum class Problem { None, NotAReplay, InvalidUtf8, NoTicket };

    Problem problem = Problem::None;
    QString ticket;
    QString player;
};

ReplayClaims ReadReplayClaims(const QByteArray &replay);

} // namespace skerrow::hall
