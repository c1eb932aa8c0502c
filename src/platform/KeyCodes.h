#pragma once

#include <Qt>

namespace skerrow {

// The game speaks the classic desktop virtual-key codes (37 Left, 39 Right, 16 Shift,
// 66 letter B, 122 F11, ...): the boss key is stored as one. Returns 0 for a key that has
// no such code, which the game then never sees.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace skerrow
