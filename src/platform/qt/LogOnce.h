#pragma once

namespace skerrow {

// Qt's messages on stderr, each at most once per run: without a sound device every sound
// effect says "No audio device detected", eighteen lines for one missing device.
void InstallLogOnce();

} // namespace skerrow
