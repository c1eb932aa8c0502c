#pragma once

#include <QtGlobal>

namespace skerrow {

class FrmHallFame;
class SettingsStore;
class SoundEffects;
struct ModSkerrow;
struct Platform;

inline constexpr int kMaxNameLength = 20;
// The highest score the table keeps; a stored one above it is taken as this.
inline constexpr qint32 kHighestScore = 2000000000;

// What the high-score table and its dialog take from the program: the shared state, the
// services, the sounds, and the program's slot that holds the dialog while it is loaded.
struct HallOfFame {
    ModSkerrow &mod;
    Platform &platform;
    const SoundEffects &sounds;
    FrmHallFame *&frmHallFame;
};

// Reads the table at the start of a run; part of the main window's Load event. The table
// is read again, and merged with what another copy of the game stored meanwhile, before
// a new score is placed, when the menu item opens it and before it is written.
void LoadHighScores(ModSkerrow &mod, SettingsStore &store);
// The last step of the end of a round: puts a qualifying score in its row and asks for
// the player's name.
void InsertHighScore(HallOfFame &hallOfFame, qint32 score);
void mnuHallFame_Click(HallOfFame &hallOfFame);

// The box's text without the spaces around it, cut to whole characters.
void StoreEnteredName(ModSkerrow &mod, const QString &text);
void ClearHighScores(ModSkerrow &mod);
// When the name is confirmed and every time the dialog closes: the stored table with this
// run's changes merged in, written only when that differs from what is stored.
void SaveHighScores(ModSkerrow &mod, SettingsStore &store);

} // namespace skerrow
