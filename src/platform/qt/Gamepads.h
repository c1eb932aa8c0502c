#pragma once

#include <QObject>
#include <QTimer>

#include <map>

class QFileSystemWatcher;
struct _SDL_GameController;

namespace skerrow {

// What a pad's player asks for, whichever pad it came from: the D-pad (or the left stick)
// and the buttons the game uses, by their place on the pad (A is the bottom face button).
enum class PadButton { Left, Right, Up, Down, A, B, Start, Back };

// The desktop's game controllers, through SDL's game-controller subsystem alone: any number
// of pads, each of them plays; SDL's mapping database names their buttons. A held direction
// repeats at the desktop's key repeat delay and rate.
//
// It costs nothing while no pad is there: no timer, no thread of its own. A new device in
// /dev/input (watched by inotify) makes it look for pads; it polls only while a pad is
// connected and one of the game's windows is active.
class Gamepads : public QObject {
    Q_OBJECT

public:
    // Watches the folder where the system's input devices appear for new pads.
    explicit Gamepads(QObject *parent = nullptr,
                      const QString &inputDevices = QStringLiteral("/dev/input"));
    ~Gamepads() override;

    // Looks for pads, starting SDL's game-controller subsystem on first use: what a new
    // device in /dev/input sets off once one may be a pad, and what a test calls after
    // attaching a virtual pad. False when SDL could not start.
    bool lookForPads();

    int padCount() const { return int(pads_.size()); }
    bool isPolling() const { return poll_.isActive(); }

    // Both motors of every pad that has them, strength 0 to 1; the pad stops by itself.
    void rumble(double strength, int milliseconds);

    // The key repeat of the desktop the game runs on (milliseconds before the first repeat,
    // repeats a second).
    int repeatDelay() const { return repeatDelay_; }
    int repeatRate() const { return repeatRate_; }

signals:
    // Once for a press, then again while a direction is held, as a held key repeats.
    void pressed(PadButton button);
    // A pad went away.
    void padRemoved();

private:
    enum Direction { kNoDirection = -1, DirLeft, DirRight, DirUp, DirDown };

    void devicesChanged();
    bool startSdl();
    void poll();
    void handleEvents(bool act);
    void openPad(int deviceIndex);
    void followHeldDirection();
    unsigned heldDirections();
    void pressDirection(Direction direction);
    void repeatDirection();
    void emitDirection();
    void updatePolling();
    void stopRumble();
    void readRepeat();

    enum class SdlState { NotStarted, Running, Failed };
    SdlState sdl_ = SdlState::NotStarted;
    std::map<int, _SDL_GameController *> pads_;  // by SDL's instance id
    QString inputDevices_;
    QFileSystemWatcher *devices_ = nullptr;
    QTimer poll_;
    QTimer repeat_;
    QTimer settle_;  // a new device: SDL hears of it once the device manager has set it up
    int settleTries_ = 0;
    Direction direction_ = kNoDirection;
    // Which directions the stick is pushed to, with a gap between pushing and letting go.
    unsigned stickHeld_ = 0;
    int repeatDelay_ = 600;
    int repeatRate_ = 25;
    bool rumbling_ = false;
};

} // namespace skerrow
