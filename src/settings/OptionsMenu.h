#pragma once

namespace skerrow {

class FrmMain;

// Reads the four options into the Options menu; part of the main window's Load event.
void LoadOptions(FrmMain &form);

// Each option is saved the moment it changes; nothing is saved at exit.
void mnuGrannyMode_Click(FrmMain &form);
void mnuSound_Click(FrmMain &form);
void mnuStartingLevel_Click(FrmMain &form, int index);
void mnuBossKey_Click(FrmMain &form, int index);

} // namespace skerrow
