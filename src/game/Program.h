#pragma once

#include "common/modSkerrow.h"
#include "game/FrmMain.h"

#include <memory>

namespace skerrow {

struct Platform;
class FrmHallFame;
class FrmAbout;

// One run of the program: the shared state, the main window and whichever dialog is
// loaded. The windowed game and the headless runner both drive exactly this.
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

    // Set while the dialog is loaded, so the end of a round can find an open Hall of Fame.
    FrmHallFame *frmHallFame = nullptr;
    FrmAbout *frmAbout = nullptr;
};

} // namespace skerrow
