#pragma once

#include "platform/qt/QtPlatform.h"

#include <QMainWindow>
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
class MainWindow : public QMainWindow, public View {
    Q_OBJECT

public:
    MainWindow(FrmMain &form, QtPlatform &platform, int scale);

    void sync() override;
    void showCentred();
    void focusControl(Control &control);
    void repaintNow();
    void endProgram();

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

    FrmMain &form_;
    QtPlatform &platform_;
    int scale_;
    PlayField *playField_;
    QPushButton *cmdPlay_;
    QPushButton *cmdPaused_;
    QTimer timer_;
    std::vector<MenuBinding> menuActions_;
    bool ending_ = false;
};

} // namespace skerrow
