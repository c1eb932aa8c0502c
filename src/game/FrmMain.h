#pragma once

#include "platform/Controls.h"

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

// The main window: the play field with its controls, the menu bar, and every event
// handler of the window. Its controls are the game's state; the screen state is read
// back from them.
class FrmMain {
public:
    static constexpr float kScaleWidth = 320;
    static constexpr float kScaleHeight = 270;
    static constexpr float kCatchLine = 184;  // top edge of the funnel
    static constexpr unsigned kCyan = 0x00FFFF;
    static constexpr unsigned kRed = 0xFF0000;
    static constexpr unsigned kYellow = 0xFFFF00;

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
    ControlArray<Image> imgStorePig{0, 12};
    ControlArray<Label> lblTitle{0, 1};
    Label lblWeb;
    Button cmdPaused;
    Button cmdPlay;
    Timer timMove;

    MenuItem mnuGame, mnuNewGame, mnuPause, mnuBar10, mnuHallFame, mnuBar3, mnuExit;
    MenuItem mnuOptions, mnuGrannyMode, mnuStartingLevelRoot, mnuBar15, mnuSound, mnuBar8,
        mnuBossKeyRoot;
    ControlArray<MenuItem> mnuStartingLevel{1, 10};
    ControlArray<MenuItem> mnuBossKey{0, 3};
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

    // Events.
    void Form_Load();
    void Form_QueryUnload(bool &cancel, int unloadMode);
    void Form_Resize();
    void Form_KeyDown(int keyCode, int shift);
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
        QString soundName;  // the last one asked for wins
        bool lifeLost = false;
        bool forceSick = false;
    };

    // The steps of timMove_Timer, in the order it takes them.
    void CountDownBanner();
    void AnimateSucker();
    bool MovePig(int slot, TickOutcome &outcome);
    void RocketTakeOff(int slot, int kind, QString &soundName);
    bool CatchPig(int kind, TickOutcome &outcome);
    bool LoseLife(QString &soundName);
    void AddPoints(qint16 points, QString &soundName);
    void LaunchOnCadence(bool forceSick);

    void buildMenuBar();

    std::vector<MenuNode> menuBar_;
};

} // namespace skerrow
