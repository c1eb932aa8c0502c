#include "hall/verify/ReplayCheck.h"

namespace skerrow::hall {

ReplayFacts CheckReplayWithCore(const QByteArray &)
{
    ReplayFacts facts;
    facts.code = QStringLiteral("verification_unavailable");
    facts.reason = QStringLiteral("This server was built without the game's replay checker.");
    return facts;
}

} // namespace skerrow::hall
