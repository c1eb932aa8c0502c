#pragma once

#include "platform/Platform.h"

#include <QRandomGenerator>

#include <vector>

class QWidget;

namespace skerrow {

class MainWindow;

// Something on screen that shows part of the game's state and redraws from it.
class View {
public:
    virtual ~View() = default;
    virtual void sync() = 0;
};

// The desktop's side of the window and control services: real message boxes, modal
// dialogs, the active window, the clock and the random generator.
class QtPlatform : public WindowSystem, public MessageBoxes, public Dialogs, public Clock,
                   public RandomSource {
public:
    explicit QtPlatform(QString programFolder);

    void attach(MainWindow *window) { window_ = window; }
    // Redraws every view from the state after an event has changed it.
    void syncViews();

    void showMainWindow() override;
    WindowState windowState() const override;
    void setWindowState(WindowState state) override;
    bool isMainWindowActive() const override;
    void setFocus(Control &control) override;
    void refresh(const Shape &shape) override;
    void endProgram() override;
    QString programFolder() const override { return programFolder_; }

    MsgResult show(const QString &text, MsgIcon icon, MsgButtons buttons) override;
    void showModal(Form &form) override;

    double secondsSinceMidnight() override;
    void pause() override;
    void randomize() override;
    double next() override { return random_.generateDouble(); }

    // The folder that holds the sounds and the help page: the executable's own in a
    // build tree, the installed program folder (share/games/skerrow) for an installed game.
    static QString findProgramFolder();

private:
    QWidget *frontWindow() const;

    QString programFolder_;
    MainWindow *window_ = nullptr;
    std::vector<View *> dialogs_;
    QRandomGenerator random_;
};

} // namespace skerrow
