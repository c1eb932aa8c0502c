#pragma once

#include "app/OnlineHall.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "game/Program.h"
#include "game/qt/MainWindow.h"
#include "platform/Platform.h"
#include "platform/qt/Gamepads.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Translations.h"
#include "shell/qt/DesktopOpener.h"

#include <memory>

class QAction;
class QNetworkAccessManager;

namespace skerrow {

class SettingsStore;

// The game on the desktop, wired in this one place for the program and for the probes
// that time it: the Qt platform with the view of each dialog, the sound, the settings
// file, the document opener, the game itself and its main window.
class DesktopGame {
public:
    // What a probe puts in place of the desktop's own; null keeps the player's settings
    // file and the sound player on the program folder.
    struct Replacements {
        SettingsStore *store = nullptr;
        SoundOutput *sound = nullptr;
    };

    // `scale`: --scale's size for this run, 0 for the player's own.
    explicit DesktopGame(int scale) : DesktopGame(scale, Replacements()) {}
    DesktopGame(int scale, Replacements replacements);
    ~DesktopGame();
    DesktopGame(const DesktopGame &) = delete;
    DesktopGame &operator=(const DesktopGame &) = delete;

    // The main window's Load event: the title screen shows.
    void start();

    Program &program() { return program_; }
    QtPlatform &windows() { return windows_; }
    ReplayRecorder &recorder() { return recorder_; }
    ReplayPlayer &player() { return *player_; }
    MainWindow &window() { return window_; }
    Gamepads &gamepads() { return gamepads_; }
    // The world Hall of Fame: taking part, the ticket kept ready, the outbox.
    OnlineHall &online() { return *online_; }
    // "de", "pt_BR", ...: the player's language the game speaks; empty for English.
    QString language() const { return translations_.language(); }

private:
    // Game › World Hall of Fame...: the world table, whose rows' rounds play as replays.
    void showWorldHall();

    QtPlatform windows_;
    // Before the game, whose texts are made in the player's language as it starts.
    Translations translations_;
    std::unique_ptr<SoundOutput> ownSound_;
    std::unique_ptr<SettingsStore> ownStore_;
    DesktopOpener documents_;
    // Between the game and the desktop's services: each round is kept as a replay.
    ReplayRecorder recorder_;
    Platform platform_;
    Program program_;
    MainWindow window_;
    std::unique_ptr<ReplayPlayer> player_;
    Gamepads gamepads_;
    QAction *worldHall_ = nullptr;
    std::unique_ptr<OnlineHall> online_;
};

} // namespace skerrow
