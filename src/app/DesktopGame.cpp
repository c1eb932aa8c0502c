#include "app/DesktopGame.h"

#include "platform/qt/Fonts.h"
#include "scores/FrmHallFame.h"
#include "scores/qt/HallFameDialog.h"
#include "settings/QSettingsStore.h"
#include "shell/Documents.h"
#include "shell/FrmAbout.h"
#include "shell/qt/AboutDialog.h"
#include "shell/qt/SoundPlayer.h"

namespace skerrow {

DesktopGame::DesktopGame(int scale, Replacements replacements)
    : windows_(QtPlatform::findProgramFolder()),
      translations_(windows_.programFolder()),
      ownSound_(replacements.sound ? nullptr
                                   : std::make_unique<SoundPlayer>(windows_.programFolder())),
      ownStore_(replacements.store ? nullptr : std::make_unique<QSettingsStore>()),
      documents_(translations_.language()),
      platform_{windows_,
                windows_,
                windows_,
                windows_,
                windows_,
                replacements.sound ? *replacements.sound : *ownSound_,
                replacements.store ? *replacements.store : *ownStore_,
                documents_},
      program_(platform_),
      window_(program_.frmMain, windows_, scale)
{
    UseSansFontByDefault();
    // Every dialog the game shows, with the view that shows it.
    windows_.addDialog<FrmHallFame, HallFameDialog>();
    windows_.addDialog<FrmAbout, AboutDialog>();
    windows_.attach(&window_);
    documents_.onNotOpened([this] { ReportNotOpened(program_); });
}

DesktopGame::~DesktopGame() = default;

} // namespace skerrow
