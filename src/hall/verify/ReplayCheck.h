#pragma once

#include "hall/verify/RoundJudge.h"

namespace skerrow::hall {

// Re-runs a replay with the game's own core and reports what it found.
ReplayFacts CheckReplayWithCore(const QByteArray &replay);

} // namespace skerrow::hall
