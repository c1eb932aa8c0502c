#pragma once

#include <QString>

#include <optional>

namespace skerrow {

class Form;
struct Control;
struct Shape;
class SettingsStore;

enum class WindowState { Normal, Minimized };
enum class MsgIcon { Information, Question, Exclamation };
enum class MsgButtons { Ok, YesNo };
enum class MsgResult { Ok, Yes, No };

// Seconds since midnight. A busy wait calls pause() between readings so that it can hand
// the core to other processes without handing control back to the event loop.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() = 0;
    virtual void pause() {}
};

// One uniform generator in [0, 1) for the whole game.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void randomize() = 0;  // seed from the clock
    virtual double next() = 0;
    // A round starts: its draws come from the documented generator (ScriptedRandom) seeded
    // with `seed`, or with a fresh seed from a real random source when none is given, so
    // that the round's replay needs only its seed. Returns the seed the round draws from.
    // A scripted run goes on with the generator its script seeded.
    virtual quint32 beginRound(std::optional<quint32> seed) = 0;
};

// Seeds run from 0 to this, the range a script's "seed" line takes.
inline constexpr quint32 kHighestSeed = 2147483647;

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Modal; the box shows the program's title, never a caption of its own.
    virtual MsgResult show(const QString &text, MsgIcon icon, MsgButtons buttons) = 0;
};

// Shows a dialog modally with the main window as owner and returns when it has been
// unloaded. The host runs the dialog's Load event once it has opened.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void showModal(Form &form) = 0;
};

// What the main window needs of the windowing system.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    virtual void showMainWindow() = 0;
    virtual WindowState windowState() const = 0;
    virtual void setWindowState(WindowState state) = 0;  // raises the Resize event
    virtual bool isMainWindowActive() const = 0;
    virtual void setFocus(Control &control) = 0;
    virtual void refresh(const Shape &shape) = 0;  // repaint at once
    // Draws the game at the player's size (1 to 4; 0 when none is chosen yet) from now on,
    // in the middle of a round too, and returns the size the window shows: the screen may
    // be too small for the one chosen.
    virtual int showAtSize(int chosen) = 0;
    // Fills the screen with the game, or goes back to the window at the chosen size.
    virtual void setFullScreen(bool on) = 0;
    virtual void endProgram() = 0;
    virtual QString programFolder() const = 0;
};

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts the WAV file at a volume from 0 to 1 and returns at once; stops whatever this
    // program was playing.
    virtual void play(const QString &path, float volume) = 0;
};

class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    // Opens a file or web address with the desktop's default handler.
    virtual bool open(const QString &target) = 0;
};

// Every service the game logic takes from its surroundings: the windowed program and the
// headless runner each provide one set.
struct Platform {
    WindowSystem &windows;
    MessageBoxes &messages;
    Dialogs &dialogs;
    Clock &clock;
    RandomSource &random;
    SoundOutput &sound;
    SettingsStore &store;
    DocumentOpener &documents;
};

} // namespace skerrow
