#pragma once

#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>

namespace skerrow {

struct SoakOptions {
    long rounds = 100000;              // stop once this many rounds have started and ended
    std::uint64_t seed = 1;
    std::ostream *progress = nullptr;  // a line every progressEvery rounds
    long progressEvery = 10000;
    std::ostream *script = nullptr;    // every line fed, a script skerrow-sim replays
};

struct SoakFigures {
    long rounds = 0;  // rounds started
    long programRuns = 0;
    long long lines = 0;
    long long tickEvents = 0;
    long endedByLives = 0;
    long endedByBomb = 0;
    long endedByQuit = 0;
    long replacedByNewGame = 0;
    long endedUnderWindow = 0;  // a message box or dialog was open when the round ended
    long autoPauses = 0;  // a tick found another window in front
    long levelTenRounds = 0;
    long maxScore = 0;
    long highScoreEntries = 0;
    long namesStored = 0;
    long tablesCleared = 0;
    long savesKept = 0;    // the dialog closed with the store working
    long savesLost = 0;    // ... and with the store failing
    long messageBoxes = 0;
    long dialogs = 0;
    long explosions = 0;
    long documentsOpened = 0;
    double seconds = 0;
};

// A broken rule, with the seed, the round and the last lines that led there.
struct SoakFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Plays random rounds through the headless runner in this process and checks the game
// after every event; throws SoakFailure at the first broken rule.
SoakFigures RunSoak(const SoakOptions &options);

void PrintFigures(std::ostream &out, const SoakFigures &figures);

} // namespace skerrow
