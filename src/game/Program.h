#pragma once

#include "common/modSkerrow.h"
#include "game/FrmMain.h"
#include "scores/HighScores.h"
#include "shell/SoundEffects.h"

namespace skerrow {

struct Platform;
class FrmHallFame;
class FrmAbout;
class FrmKeys;

// One run of the program: the shared state, the main window and whichever dialog is
// loaded. The windowed game and the headless runner both drive exactly this; the folders
// below the game are handed the parts of it they need.
class Program {
public:
    explicit Program(Platform &services);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    void start() { frmMain.Form_Load(); }

    Platform &platform;
    ModSkerrow mod;
    FrmMain frmMain;
    // Plays while the main window's Sound effects item has its check mark.
    SoundEffects sounds{platform, frmMain.mnuSound};

    // Each set while its dialog is loaded: the end of a round finds an open Hall of Fame
    // here, and the runner and the tests tell which dialog is in front.
    FrmHallFame *frmHallFame = nullptr;
    FrmAbout *frmAbout = nullptr;
    FrmKeys *frmKeys = nullptr;

    // The high-score table's share of the above.
    HallOfFame hallOfFame{mod, platform, sounds, frmHallFame};
};

} // namespace skerrow
