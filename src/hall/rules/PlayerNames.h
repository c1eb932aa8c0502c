#pragma once

#include <QString>

namespace skerrow::hall {

// A player's name as the world table shows it: plain text a reader cannot be fooled by.
struct PlayerName {
    enum class Problem { None, Empty, TooLong, ControlCharacter, BidiControl, Invalid };

    Problem problem = Problem::None;
    // NFC, spaces at the ends removed as the game's name box removes them.
    QString display;
    // What makes two names the same name: compatibility-normalised and case-folded, so
    // "BOB" and "bob" or a full-width "Ｂob" cannot pass for one another.
    QString key;
};

// The game's name box holds 20 characters.
constexpr int kMaxNameLength = 20;

PlayerName ReadPlayerName(const QString &raw);
// The stable code of a problem, for the API's errors.
const char *PlayerNameProblemCode(PlayerName::Problem problem);

} // namespace skerrow::hall
