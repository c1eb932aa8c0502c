#pragma once

#include "platform/qt/Gamepads.h"
#include "platform/qt/Views.h"

#include <QTimer>

#include <vector>

class QAction;
class QPushButton;

namespace skerrow {

class FrmMain;
struct Button;
struct MenuItem;
struct Control;
class PlayField;

// The main window on screen: draws frmMain's controls, carries its menu bar and buttons,
// and forwards every event to the game. It holds no game state of its own.
class MainWindow : public MainView {
    Q_OBJECT

public:
    // `commandLineScale`: the size --scale asked for this run (it stands until the player
    // chooses one), 0 for none.
    MainWindow(FrmMain &form, ViewHost &host, int commandLineScale);

    void sync() override;
    void showCentred() override;
    void focusControl(Control &control) override;
    void repaintNow() override;
    // The play field's texts that do not fit where they are drawn (see PlayField).
    QStringList textsCut() const;
    void endProgram() override;
    int showAtSize(int chosen) override;
    void setFullScreen(bool on) override;
    // While held, a change of full screen that the desktop makes shows the field to fit
    // and leaves the game's choice and its stored option alone (a replay plays: watching
    // changes no setting); let go, the window goes back to the game's choice.
    void holdChoices(bool hold);
    int windowScale() const override { return windowScale_; }
    // The size the field is drawn at now: the window's, or full screen's.
    int fieldScale() const;
    // The play field itself (in full screen, black lies around it).
    QWidget *playFieldWidget() const;
    // More items of the Game menu, after "Hall of Fame...": what the program around the
    // game offers (the replays).
    void addGameMenuActions(const QList<QAction *> &actions);
    // More items of the Options menu, at its end after "Keys...": the program's own settings
    // (the online Hall of Fame).
    void addOptionsMenuActions(const QList<QAction *> &actions);
    // The pads rumble as the round goes, and one pulled out pauses the round.
    void attachGamepads(Gamepads &pads);
    // A pad's press, handed to whatever is in front as the keyboard's keys would be.
    void padPressed(PadButton button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    struct MenuBinding {
        QAction *action;
        const MenuItem *item;
    };

    void buildMenus();
    void syncButton(QPushButton *button, const Button &model);
    void afterEvent();
    void padRemoved();
    void rumbleForState();
    void drawAt(int scale);
    QSize chrome() const;
    void fitWindow();
    void fitStage();
    void showAsChosen();
    void arrange(bool full);
    void rememberPlace();
    void keepOnScreen(QPoint centre);

    FrmMain &form_;
    ViewHost &host_;
    int commandLineScale_;
    int windowScale_ = 1;
    bool fullScreen_ = false;
    // The layout is full screen's (the stage free to grow), not the window's.
    bool arrangedFull_ = false;
    bool holding_ = false;
    // Where the window's inside was before it filled the screen, and its size then, for
    // coming back.
    QPoint windowPlace_;
    QSize windowSize_;
    bool placeKnown_ = false;
    // Shown, and its frame not yet known.
    bool placing_ = false;
    // Black, around the field where full screen leaves room; exactly the field otherwise.
    QWidget *stage_;
    PlayField *playField_;
    QPushButton *cmdPlay_;
    QPushButton *cmdPaused_;
    QTimer timer_;
    std::vector<MenuBinding> menuActions_;
    bool ending_ = false;
    QAction *afterHallFame_ = nullptr;
    QAction *keys_ = nullptr;
    Gamepads *pads_ = nullptr;
    // What the pads last felt: a life lost and the bomb's explosion rumble.
    int livesFelt_ = 0;
    bool explosionFelt_ = false;
};

} // namespace skerrow
