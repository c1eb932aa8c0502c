#pragma once

#include <QString>
#include <QStringList>

namespace skerrow {

class FrmMain;

// The game's sound files, all in the program's folder.
extern const QStringList kSoundFiles;

// Starts a sound from the program's folder if sound effects are on, and returns at once.
void PlaySoundEffect(FrmMain &form, const QString &name);

} // namespace skerrow
