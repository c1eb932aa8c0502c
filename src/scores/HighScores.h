#pragma once

#include <QtGlobal>

namespace skerrow {

class Program;
class SettingsStore;
struct ModSkerrow;

inline constexpr int kMaxNameLength = 20;

// Reads the table once per run; part of the main window's Load event.
void LoadHighScores(ModSkerrow &mod, SettingsStore &store);
// The last step of the end of a round: puts a qualifying score in its row and asks for
// the player's name.
void InsertHighScore(Program &program, qint32 score);
void mnuHallFame_Click(Program &program);

void StoreEnteredName(ModSkerrow &mod, const QString &text);
void ClearHighScores(ModSkerrow &mod);
// The whole table, every time the dialog closes.
void SaveHighScores(const ModSkerrow &mod, SettingsStore &store);

} // namespace skerrow
