#pragma once

#include "common/GameSize.h"
#include "game/Options.h"
#include "game/PigKinds.h"
#include "platform/Controls.h"
#include "shell/Sounds.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <vector>

namespace skerrow {

class Program;
struct ModSkerrow;
struct Platform;

enum class ScreenState { Title, Running, Paused, Over };

// One entry of the menu bar: an item, a separator (empty caption "-") or a submenu.
struct MenuNode {
    QString name;              // "mnuNewGame"; array items share their array's name
    MenuItem *item = nullptr;
    int index = -1;            // index within a menu control array, else -1
    std::function<void()> click;
    std::vector<MenuNode> children;

    bool isSeparator() const { return item && item->caption == QLatin1String("-"); }
};

// The main window: the play field with its controls, the menu bar, and the event handlers
// of the round (the Options menu's are in Options.cpp, the Hall of Fame's in scores/, the
// help's and the About box's in shell/). Its controls are the game's state; the screen
// state is read back from them.
class FrmMain {
    Q_DECLARE_TR_FUNCTIONS(FrmMain)

public:
    static constexpr float kScaleWidth = 320;
    static constexpr float kScaleHeight = 270;
    static constexpr float kCatchLine = 184;  // top edge of the funnel
    static constexpr unsigned kCyan = 0x00FFFF;
    static constexpr unsigned kRed = 0xFF0000;
    static constexpr unsigned kYellow = 0xFFFF00;
    // The explosion with Reduce flashing: a warm glow that swells and fades once.
    static constexpr unsigned kGlow = 0xFF9933;
    static constexpr double kGlowPeak = 0.8;
    // The tick interval at level 0, and how much shorter each level makes it.
    static constexpr int kBaseInterval = 400;
    static constexpr int kIntervalPerLevel = 25;
    static constexpr int kLives = 3;
    static constexpr int kPointsPerLevel = 150;
    // A new pig every fifth tick, every seventh in Granny Mode.
    static constexpr int kLaunchEvery = 5;
    static constexpr int kGrannyLaunchEvery = 7;
    static constexpr float kFallPerTick = 16;
    // How far above the funnel's top a missing rocket pig starts its take-off.
    static constexpr float kRocketFoldAbove = 20;
    static constexpr int kBannerMilliseconds = 2000;
    // The first pig kinds stand on the title screen; the others wait below the field.
    static constexpr int kTitlePigs = 5;

    explicit FrmMain(Program &program);

    // Controls, back to front in drawing order.
    ControlArray<Image> imgBottom{0, 7};
    ControlArray<Image> imgFallPig{0, 2};
    Image imgBulge;
    ControlArray<Image> imgSucker{0, 1};
    Shape shpResults;
    Label lblScore;
    ControlArray<Image> imgLives{0, 2};
    Label lblLevel;
    Label lblMessage;
    Label lblGameOver;
    Shape shpExplosion;
    ControlArray<Image> imgStorePig{0, kPigKindCount - 1};
    ControlArray<Label> lblTitle{0, 1};
    Label lblWeb;
    Button cmdPaused;
    Button cmdPlay;
    Timer timMove;

    MenuItem mnuGame, mnuNewGame, mnuPause, mnuBar10, mnuHallFame, mnuBar3, mnuExit;
    MenuItem mnuOptions, mnuGrannyMode, mnuStartingLevelRoot, mnuBar15, mnuSound, mnuVibration,
        mnuReduceFlashing, mnuBar8, mnuBossKeyRoot, mnuBar20, mnuSizeRoot, mnuFullScreen, mnuBar21, mnuKeys;
    ControlArray<MenuItem> mnuStartingLevel{1, kLastLevel};
    ControlArray<MenuItem> mnuBossKey{0, int(kBossKeys.size()) - 1};
    ControlArray<MenuItem> mnuSize{1, kLargestSize};
    MenuItem mnuHelp, mnuHowtoPlay, mnuHelpBar0, mnuWeb, mnuAbout;

    const std::vector<MenuNode> &menuBar() const { return menuBar_; }
    // Clicks a menu item by name (and index for array items); a disabled item does
    // nothing. Returns false when there is no such item.
    bool clickMenu(const QString &name, int index = -1);

    // Screen state, read back from the controls.
    bool isTitleShowing() const { return lblTitle(lblTitle.lBound()).visible; }
    bool isRoundInProgress() const { return !cmdPlay.visible; }
    bool isRoundRunning() const { return timMove.enabled(); }
    bool mayPause() const { return mnuPause.enabled && !mnuPause.checked; }
    ScreenState screenState() const;

    qint16 intLaunchTick = 0;
    // The colour the explosion's frame drew at random, red or yellow, whether it is on show
    // or Reduce flashing shows the glow in its place.
    unsigned explosionDraw = kRed;

    // Events.
    void Form_Load();
    void Form_QueryUnload(bool &cancel, int unloadMode);
    void Form_Resize();
    void Form_KeyDown(int keyCode, int shift);
    // The menu item a key stands for (the player's New Game and Pause keys), else empty:
    // the window takes such a key as that item's click.
    QString MenuForKey(int keyCode) const;
    void timMove_Timer();
    void cmdPlay_Click() { NewGame(); }
    void cmdPaused_Click() { PauseCommand(); }
    void lblWeb_Click();

    // Round control.
    void NewGame();
    void PauseCommand();
    void ExitCommand();
    void EndGame();
    void SetPlayMode(bool on);
    void PlaceSucker();
    void ShowMessage(const QString &text);
    static QString LevelCaption(int level);
    void SetGameSpeed();
    void PlayExplosion();

    void SetPigKind(int slot, int kind);
    void LaunchPig(int slot, bool forceSick);

    Program &program;
    ModSkerrow &mod;
    Platform &platform;

private:
    // What the pigs did during one tick, applied once every pig has moved.
    struct TickOutcome {
        qint16 points = 0;
        Sound sound = Sound::None;  // the last one asked for wins
        bool lifeLost = false;
        bool forceSick = false;
    };

    // The steps of timMove_Timer, in the order it takes them.
    void CountDownBanner();
    void AnimateSucker();
    bool MovePig(int slot, TickOutcome &outcome);
    void RocketTakeOff(int slot, int kind, Sound &sound);
    bool CatchPig(int kind, TickOutcome &outcome);
    bool LoseLife(Sound &sound);
    void AddPoints(qint16 points, Sound &sound);
    void LaunchOnCadence(bool forceSick);

    void buildMenuBar();
    MenuNode optionNode(const Option &option);

    std::vector<MenuNode> menuBar_;
};

} // namespace skerrow
