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
    MainWindow(FrmMain &form, ViewHost &host, int scale);

    void sync() override;
    void showCentred() override;
    void focusControl(Control &control) override;
    void repaintNow() override;
    // The play field's texts that do not fit where they are drawn (see PlayField).
    QStringList textsCut() const;
    void endProgram() override;
    // More items of the Game menu, after "Hall of Fame...": what the program around the
    // game offers (the replays).
    void addGameMenuActions(const QList<QAction *> &actions);
    // The pads rumble as the round goes, and one pulled out pauses the round.
    void attachGamepads(Gamepads &pads);
    // A pad's press, handed to whatever is in front as the keyboard's keys would be.
    void padPressed(PadButton button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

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

    FrmMain &form_;
    ViewHost &host_;
    int scale_;
    PlayField *playField_;
    QPushButton *cmdPlay_;
    QPushButton *cmdPaused_;
    QTimer timer_;
    std::vector<MenuBinding> menuActions_;
    bool ending_ = false;
    QAction *afterHallFame_ = nullptr;
    Gamepads *pads_ = nullptr;
    // What the pads last felt: a life lost and the bomb's explosion rumble.
    int livesFelt_ = 0;
    bool explosionFelt_ = false;
};

} // namespace skerrow
