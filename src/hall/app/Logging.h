#pragma once

namespace skerrow::hall {

// One line a message on standard error. Under systemd (JOURNAL_STREAM set) each line starts
// with its syslog priority, <3> to <7>, which journald reads as the message's level.
void InstallHallLogging();

} // namespace skerrow::hall
