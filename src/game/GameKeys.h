#pragma once

#include "common/GameKeySet.h"

#include <QString>
#include <QtGlobal>

#include <array>

namespace skerrow {

class SettingsStore;

// Where each is stored in the Options section, in GameKey's order.
inline constexpr std::array<const char *, kGameKeyCount> kGameKeySettings{
    "Left Key", "Right Key", "Pause Key", "New Game Key"};

// The key's name as QKeySequence reads it ("Left", "F2", "A", "Num+5"); empty for a code
// the game has no key for. The keys the game keeps for itself are named too, in English.
QString KeyName(int code);

// Why a key cannot be one of the game's keys.
enum class KeyRefusal {
    None,
    Unknown,   // no key of the keyboard has that code
    Reserved,  // the game or the desktop needs it: Tab, Return, Esc, Space, F1, modifiers
    Taken,     // another of the game's keys has it
    BossKey,   // the boss key has it
};

// Whether `code` may become the key of `which`, given the others in `keys` and the boss key.
KeyRefusal RefuseKey(const GameKeys &keys, GameKey which, int code, int bossKey);

// The stored keys; a stored set with anything wrong in it (a word, an unknown or reserved
// code, two actions on one key, the stored boss key) gives the defaults, all four: a partly
// used set could put one key on two actions.
GameKeys ReadGameKeys(SettingsStore &store);
// False when the store failed.
bool WriteGameKeys(SettingsStore &store, const GameKeys &keys);

} // namespace skerrow
