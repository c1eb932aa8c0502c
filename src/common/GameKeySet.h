#pragma once

#include <QtGlobal>

#include <array>

namespace skerrow {

// The game's own keys, which the player may choose (Options › Keys…): steering the funnel,
// Pause and New Game. The boss key is an option of its own.
enum class GameKey { Left, Right, Pause, NewGame };
inline constexpr int kGameKeyCount = 4;

// Key codes in GameKey's order.
using GameKeys = std::array<qint16, kGameKeyCount>;

// The design's keys: the arrows, F3 and F2.
inline constexpr GameKeys kDefaultGameKeys{37, 39, 114, 113};

} // namespace skerrow
