#pragma once

#include <QSize>

namespace skerrow {

// The sizes the game is drawn at. Always a whole multiple of the 320 x 270 field, so that
// every pixel of the pixel art is the same square of screen pixels. Sizes are in the
// desktop's logical pixels: its own scaling multiplies them as it does every program's.
inline constexpr int kFieldWidth = 320;
inline constexpr int kFieldHeight = 270;
// The Size menu's choices run from 1 to this.
inline constexpr int kLargestSize = 4;

// The largest size from 1 to `largest` at which the field with `chrome` around it (menu
// bar, window frame) fits in `room`; 1 when even that does not fit, since the game cannot
// be smaller.
int LargestSizeThatFits(QSize room, QSize chrome, int largest = kLargestSize);

// The size of the game's window on a screen whose available area is `available`.
// `chosen` is the player's stored choice, 0 when there is none: then the game takes the
// largest size that fits the screen's width and two thirds of its height, so that a first
// start looks neither tiny nor overbearing. A choice too large for this screen shows at
// the largest size that fits; the choice itself stays the player's.
int WindowSize(int chosen, QSize available, QSize chrome);

// Full screen: the largest whole size whose field fits `room`, what the screen has left
// beside what stays visible there (the menu bar). Not capped at the menu's largest: a
// large screen is filled as far as whole sizes go.
int FullScreenSize(QSize room);

} // namespace skerrow
