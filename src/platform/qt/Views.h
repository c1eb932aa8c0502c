#pragma once

#include "platform/ScriptText.h"

#include <QMainWindow>

namespace skerrow {

struct Control;
class ReplayShelf;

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

    // Each event a view hands to the game, as the line of a skerrow-sim script that does
    // the same ("key 37", "menu mnuNewGame", "click cmdOK", ...), before the game sees it;
    // eventEnds() once the game is done with it and the views are in step. Events nest: a
    // modal window's events come while the event that opened it is still under way.
    virtual void eventBegins(const QString &scriptLine) { (void)scriptLine; }
    virtual void eventEnds() {}

    // The rounds of the Hall of Fame that can be watched again, or null.
    virtual ReplayShelf *replayShelf() { return nullptr; }
};

// The rounds kept for the Hall of Fame's rows, as the table's dialog offers them.
class ReplayShelf {
public:
    virtual ~ReplayShelf() = default;
    // Row 1 to 5 of the table as the game holds it now.
    virtual bool hasReplay(int row) const = 0;
    // Plays the row's round once the dialog, closing now, has gone.
    virtual void watchAfterDialog(int row) = 0;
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
