#pragma once

#include <QMainWindow>

namespace skerrow {

struct Control;

// Something on screen that shows part of the game's state and redraws from it.
class View {
public:
    virtual ~View() = default;
    virtual void sync() = 0;
};

// What a view needs of its surroundings: after every event it forwards to the game, every
// view on screen redraws, since the event may have changed any of them.
class ViewHost {
public:
    virtual ~ViewHost() = default;
    virtual void syncViews() = 0;
};

// The game's main window, as the platform drives it: the program's wiring supplies the
// real one, so the platform needs to know no form of the game.
class MainView : public QMainWindow, public View {
public:
    using QMainWindow::QMainWindow;

    virtual void showCentred() = 0;
    virtual void focusControl(Control &control) = 0;
    virtual void repaintNow() = 0;
    virtual void endProgram() = 0;
    // The game's size: see WindowSystem.
    virtual int showAtSize(int chosen) = 0;
    virtual void setFullScreen(bool on) = 0;
    // The size the window shows at when not full screen: the game's own dialogs take it.
    virtual int windowScale() const = 0;
};

} // namespace skerrow
