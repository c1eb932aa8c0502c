#pragma once

#include "shell/Sounds.h"

#include <array>
#include <cstddef>

namespace skerrow {

// What a falling-pig slot can show: a kind that is launched, caught and missed, or one
// frame of the rocket pig's take-off, which only follows the frame before it.
enum class PigRole { Falls, TakeOffFrame };

// What each pig kind does. A kind's number is its row; it names the picture
// imgStorePig(kind) and the slot's tag.
struct PigKind {
    const char *picture;    // assets/pictures/NAME.png, built into the program
    PigRole role;
    int points;             // when caught
    bool costsLifeIfMissed;
    Sound catchSound;       // Sound::None: none of its own
    int firstLevel;         // the level it joins at; 0: never launched
};

inline constexpr int kSuperBonusPig = 4;
inline constexpr int kSickPig = 5;
inline constexpr int kSkullPig = 7;
inline constexpr int kBombPig = 8;
inline constexpr int kRocketPig = 9;
inline constexpr int kRocketFolding = 10;
inline constexpr int kRocketIgnition = 11;

// One row a line, each starting with its picture's name: the build reads the pictures to
// embed from these lines (src/CMakeLists.txt), and so do the help page's tests. A new kind
// goes after the take-off frames, so kinds 0 to 12 keep their numbers.
inline constexpr std::array kPigKinds{
    PigKind{"pig0", PigRole::Falls, 1, true, Sound::None, 1},                // green shirt "1"
    PigKind{"pig1", PigRole::Falls, 2, true, Sound::None, 1},                // red shirt "2"
    PigKind{"pig2", PigRole::Falls, 5, true, Sound::None, 1},                // blue shirt "5"
    PigKind{"pig3", PigRole::Falls, 10, true, Sound::None, 1},               // yellow shirt "10"
    PigKind{"pig4", PigRole::Falls, 25, true, Sound::Jingle, 2},             // super bonus pig
    PigKind{"pig5", PigRole::Falls, 0, false, Sound::Coughing, 3},           // sick pig: spreads sickness
    PigKind{"pig6", PigRole::Falls, 3, true, Sound::None, 4},                // nearly invisible pig
    PigKind{"pig7", PigRole::Falls, 0, false, Sound::Aargh, 5},              // skull pig: a life when caught
    PigKind{"pig8", PigRole::Falls, 0, false, Sound::None, 6},               // bomb pig: ends the round at once
    PigKind{"pig9", PigRole::Falls, 7, false, Sound::None, 7},               // rocket pig: takes off when missed
    PigKind{"rocket_folding", PigRole::TakeOffFrame, 0, false, Sound::None, 0},  // parachute folding
    PigKind{"rocket_ignition", PigRole::TakeOffFrame, 0, false, Sound::None, 0}, // ignition
    PigKind{"rocket_rising", PigRole::TakeOffFrame, 0, false, Sound::None, 0},   // rising on its flame
};

inline constexpr int kPigKindCount = int(kPigKinds.size());

constexpr bool IsTakeOffFrame(int kind)
{
    return kind >= 0 && kind < kPigKindCount
           && kPigKinds[std::size_t(kind)].role == PigRole::TakeOffFrame;
}

constexpr bool HasJoined(int kind, int level)
{
    const PigKind &row = kPigKinds[std::size_t(kind)];
    return row.role == PigRole::Falls && row.firstLevel != 0 && row.firstLevel <= level;
}

// How many kinds a level launches.
constexpr int KindsAtLevel(int level)
{
    int count = 0;
    for (int kind = 0; kind < kPigKindCount; ++kind)
        count += HasJoined(kind, level) ? 1 : 0;
    return count;
}

// The n-th kind, in the table's order, of those a level launches (n below KindsAtLevel).
constexpr int JoinedKind(int level, int n)
{
    for (int kind = 0; kind < kPigKindCount; ++kind) {
        if (HasJoined(kind, level) && n-- == 0)
            return kind;
    }
    return -1;
}

// A launch draws floor(KindsAtLevel * r) and takes that joined kind. With the kinds in the
// table in the order they join, a level only adds kinds at the end of the draw, and the
// same draw gives the same kind at every level that launches it.
constexpr bool LaunchedKindsInJoiningOrder()
{
    int last = 0;
    for (const PigKind &kind : kPigKinds) {
        if (kind.role != PigRole::Falls || kind.firstLevel == 0)
            continue;
        if (kind.firstLevel < last)
            return false;
        last = kind.firstLevel;
    }
    return true;
}
static_assert(LaunchedKindsInJoiningOrder());

// The design's ten kinds are the first to join, each drawn by its own number at every level:
// a kind added later changes no draw of the levels before it joins. Level 1 starts with the
// four shirts.
constexpr bool DesignKindsKeepTheirDraws()
{
    for (int level = 1; level <= 10; ++level) {
        for (int n = 0; n < KindsAtLevel(level) && n <= kRocketPig; ++n)
            if (JoinedKind(level, n) != n)
                return false;
    }
    return KindsAtLevel(1) == 4 && HasJoined(kRocketPig, 7);
}
static_assert(DesignKindsKeepTheirDraws());

// The rocket pig's take-off: it folds its parachute, lights up, then rises on its flame,
// the frames in that order right after it.
static_assert(IsTakeOffFrame(kRocketFolding) && kRocketFolding == kRocketPig + 1
              && kRocketIgnition == kRocketFolding + 1 && IsTakeOffFrame(kRocketIgnition + 1));

} // namespace skerrow
