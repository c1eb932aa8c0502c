#pragma once

#include <QString>

namespace skerrow {

class FrmMain;

// Starts a sound from the program's folder if sound effects are on, and returns at once.
void PlaySoundEffect(FrmMain &form, const QString &name);

} // namespace skerrow
