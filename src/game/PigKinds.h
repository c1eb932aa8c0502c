#pragma once

#include <QString>

#include <array>

namespace skerrow {

// What each pig kind does. Kinds 10 to 12 are the take-off frames of the rocket pig and
// are never launched, caught or missed.
struct PigKind {
    int points;             // when caught
    bool costsLifeIfMissed;
    const char *catchSound; // nullptr: none of its own
    int firstLevel;         // 0: never launched
};

inline constexpr int kSuperBonusPig = 4;
inline constexpr int kSickPig = 5;
inline constexpr int kSkullPig = 7;
inline constexpr int kBombPig = 8;
inline constexpr int kRocketPig = 9;
inline constexpr int kRocketFolding = 10;
inline constexpr int kRocketIgnition = 11;

inline constexpr std::array<PigKind, 13> kPigKinds{{
    {1, true, nullptr, 1},           // 0 green shirt "1"
    {2, true, nullptr, 1},           // 1 red shirt "2"
    {5, true, nullptr, 1},           // 2 blue shirt "5"
    {10, true, nullptr, 1},          // 3 yellow shirt "10"
    {25, true, "Jingle.wav", 2},     // 4 super bonus pig
    {0, false, "Coughing.wav", 3},   // 5 sick pig: spreads sickness
    {3, true, nullptr, 4},           // 6 nearly invisible pig
    {0, false, "Aargh.wav", 5},      // 7 skull pig: costs a life when caught
    {0, false, nullptr, 6},          // 8 bomb pig: its explosion ends the round at once
    {7, false, nullptr, 7},          // 9 rocket pig: takes off instead of being missed
    {0, false, nullptr, 0},          // 10 parachute folding
    {0, false, nullptr, 0},          // 11 ignition
    {0, false, nullptr, 0},          // 12 rising on its flame
}};

// How many kinds a level launches: kinds 0 to the count less one, since the table lists
// them in the order they join. Level 1 starts with the four shirts.
constexpr int KindsAtLevel(int level)
{
    int count = 0;
    for (const PigKind &kind : kPigKinds)
        if (kind.firstLevel != 0 && kind.firstLevel <= level)
            ++count;
    return count;
}

// A launch draws its kind as floor(count * r), so the kinds that join must come in order.
constexpr bool LaunchedKindsInJoiningOrder()
{
    for (std::size_t k = 1; k < kPigKinds.size(); ++k) {
        const int before = kPigKinds[k - 1].firstLevel;
        const int now = kPigKinds[k].firstLevel;
        if (now != 0 && (before == 0 || now < before))
            return false;
    }
    return true;
}
static_assert(LaunchedKindsInJoiningOrder());
static_assert(KindsAtLevel(1) == 4 && KindsAtLevel(7) == 10 && KindsAtLevel(10) == 10);

} // namespace skerrow
