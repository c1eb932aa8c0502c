#include "platform/qt/Gamepads.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QStyleHints>

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace skerrow {

namespace {

// Every 10 ms: a press reaches the game well within one frame of the screen.
constexpr int kPollMilliseconds = 10;
// The stick counts as pushed beyond 45 % of its travel and as let go below 30 %: a worn
// stick that rests off centre moves nothing, and one held near the edge does not flicker.
constexpr int kStickPush = 14745;
constexpr int kStickRelease = 9830;
// After a change in /dev/input the device manager still has to set the device up before
// SDL hears of it: look again a few times, spread over about three seconds.
constexpr int kSettleMilliseconds = 250;
constexpr int kSettleTries = 12;
constexpr int kFirstLookMilliseconds = 1000;
// Where the windowing system does not tell, the delay most desktops use.
constexpr int kDefaultRepeatDelay = 600;

int directionBit(int direction) { return 1 << direction; }

// The part of SDL the game uses, loaded when a pad may be there: linked in, SDL and the
// libraries it needs (sound, video, window systems) would cost every player more than a
// megabyte of memory from the start, pad or no pad.
#define SKERROW_SDL_FUNCTIONS(X)                                                              \
    X(SDL_SetHint) X(SDL_InitSubSystem) X(SDL_QuitSubSystem) X(SDL_GetError) X(SDL_PumpEvents) \
    X(SDL_PeepEvents) X(SDL_NumJoysticks) X(SDL_IsGameController)                            \
    X(SDL_JoystickGetDeviceInstanceID) X(SDL_GameControllerOpen) X(SDL_GameControllerClose)  \
    X(SDL_GameControllerGetButton) X(SDL_GameControllerGetAxis) X(SDL_GameControllerRumble)

struct SdlLibrary {
#define SKERROW_SDL_POINTER(name) decltype(&::name) name = nullptr;
    SKERROW_SDL_FUNCTIONS(SKERROW_SDL_POINTER)
#undef SKERROW_SDL_POINTER
};
SdlLibrary sdl;

// The library of Debian's libsdl2-2.0-0, by its soname; an error message when it is not
// there or lacks a function.
QByteArray loadSdl()
{
    void *library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return dlerror();
#define SKERROW_SDL_LOAD(name)                                                               \
    sdl.name = reinterpret_cast<decltype(sdl.name)>(dlsym(library, #name));                  \
    if (!sdl.name)                                                                           \
        return "libSDL2 has no " #name;
    SKERROW_SDL_FUNCTIONS(SKERROW_SDL_LOAD)
#undef SKERROW_SDL_LOAD
    // Kept for the rest of the run: SDL may have threads of its own by then.
    return {};
}

// Whether any input device may be a pad, as udev has tagged them (ID_INPUT_JOYSTICK, which
// SDL itself goes by), or by the joystick driver's own js nodes. Where udev keeps no
// record (a sandbox, a system without udev) any device may be one.
bool mayHoldPad(const QString &inputDevices)
{
    const QDir udev(QStringLiteral("/run/udev/data"));
    if (!udev.exists())
        return true;
    const QStringList nodes = QDir(inputDevices).entryList({QStringLiteral("event*"), QStringLiteral("js*")},
                                                           QDir::System | QDir::Files);
    for (const QString &name : nodes) {
        if (name.startsWith(QLatin1String("js")))
            return true;
        struct stat node {};
        if (stat(QFile::encodeName(QDir(inputDevices).filePath(name)).constData(), &node) != 0
            || !S_ISCHR(node.st_mode))
            continue;
        QFile record(udev.filePath(
            QStringLiteral("c%1:%2").arg(major(node.st_rdev)).arg(minor(node.st_rdev))));
        if (record.open(QIODevice::ReadOnly) && record.readAll().contains("E:ID_INPUT_JOYSTICK=1"))
            return true;
    }
    return false;
}

} // namespace

bool ReadX11KeyRepeat(int &delay, int &rate);

Gamepads::Gamepads(QObject *parent, const QString &inputDevices) : QObject(parent)
{
    poll_.setInterval(kPollMilliseconds);
    connect(&poll_, &QTimer::timeout, this, &Gamepads::poll);
    repeat_.setTimerType(Qt::PreciseTimer);
    connect(&repeat_, &QTimer::timeout, this, &Gamepads::repeatDirection);
    settle_.setInterval(kSettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, [this] {
        if (++settleTries_ >= kSettleTries || !pads_.empty())
            settle_.stop();
        devicesChanged();
    });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &Gamepads::updatePolling);

    // No /dev/input (a container, a sandbox): no pad can come, and nothing is watched.
    if (!QFileInfo(inputDevices).isDir())
        return;
    inputDevices_ = inputDevices;
    devices_ = new QFileSystemWatcher(QStringList{inputDevices}, this);
    connect(devices_, &QFileSystemWatcher::directoryChanged, this, [this] {
        settleTries_ = 0;
        settle_.start();
        devicesChanged();
    });
    // A pad already plugged in: looked for a second after start, once the title is on
    // screen, so that its first frame never waits for SDL (about 15 ms).
    QTimer::singleShot(kFirstLookMilliseconds, this, &Gamepads::devicesChanged);
}

Gamepads::~Gamepads()
{
    stopRumble();
    for (const auto &[id, pad] : pads_)
        sdl.SDL_GameControllerClose(pad);
    if (sdl_ == SdlState::Running)
        sdl.SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::startSdl()
{
    if (sdl_ != SdlState::NotStarted)
        return sdl_ == SdlState::Running;
    if (const QByteArray error = loadSdl(); !error.isEmpty()) {
        sdl_ = SdlState::Failed;
        std::fprintf(stderr, "skerrow: no gamepads: %s\n", error.constData());
        return false;
    }
    // The game owns its process: SDL leaves Ctrl+C and the screen saver to it and its
    // desktop. Only the game-controller subsystem starts (with the joystick and event
    // subsystems it needs): no window, no sound, no video.
    sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl.SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (sdl.SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        sdl_ = SdlState::Failed;
        std::fprintf(stderr, "skerrow: no gamepads: %s\n", sdl.SDL_GetError());
        return false;
    }
    sdl_ = SdlState::Running;
    return true;
}

void Gamepads::devicesChanged()
{
    // SDL and its libraries stay out of memory until a pad may be there.
    if (sdl_ == SdlState::NotStarted && !mayHoldPad(inputDevices_))
        return;
    lookForPads();
}

bool Gamepads::lookForPads()
{
    if (!startSdl())
        return false;
    sdl.SDL_PumpEvents();
    // Presses while no window of the game was active were not meant for it.
    handleEvents(isPolling());
    // Pads that were there before SDL started come as events too; this catches any other.
    for (int i = 0; i < sdl.SDL_NumJoysticks(); ++i)
        openPad(i);
    updatePolling();
    return true;
}

void Gamepads::openPad(int deviceIndex)
{
    if (!sdl.SDL_IsGameController(deviceIndex))
        return;
    const int id = sdl.SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || pads_.count(id))
        return;
    if (SDL_GameController *pad = sdl.SDL_GameControllerOpen(deviceIndex))
        pads_[id] = pad;
}

void Gamepads::poll()
{
    sdl.SDL_PumpEvents();
    handleEvents(true);
    followHeldDirection();
    updatePolling();
}

void Gamepads::handleEvents(bool act)
{
    SDL_Event event;
    while (sdl.SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            openPad(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (const auto pad = pads_.find(event.cdevice.which); pad != pads_.end()) {
                sdl.SDL_GameControllerClose(pad->second);
                pads_.erase(pad);
                emit padRemoved();
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (!act)
                break;
            // A press and its release between two polls both come as events: a quick
            // tap on the D-pad still moves once.
            switch (event.cbutton.button) {
            case SDL_CONTROLLER_BUTTON_DPAD_LEFT: pressDirection(DirLeft); break;
            case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: pressDirection(DirRight); break;
            case SDL_CONTROLLER_BUTTON_DPAD_UP: pressDirection(DirUp); break;
            case SDL_CONTROLLER_BUTTON_DPAD_DOWN: pressDirection(DirDown); break;
            case SDL_CONTROLLER_BUTTON_A: emit pressed(PadButton::A); break;
            case SDL_CONTROLLER_BUTTON_B: emit pressed(PadButton::B); break;
            case SDL_CONTROLLER_BUTTON_START: emit pressed(PadButton::Start); break;
            case SDL_CONTROLLER_BUTTON_BACK: emit pressed(PadButton::Back); break;
            default: break;
            }
            break;
        default:
            break;
        }
    }
}

unsigned Gamepads::heldDirections()
{
    int lowX = 0, highX = 0, lowY = 0, highY = 0;
    unsigned held = 0;
    for (const auto &entry : pads_) {
        // A copy, not the structured binding: clang 14 cannot capture one.
        SDL_GameController *const pad = entry.second;
        const auto button = [pad](SDL_GameControllerButton b) {
            return sdl.SDL_GameControllerGetButton(pad, b) != 0;
        };
        held |= button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) ? directionBit(DirLeft) : 0;
        held |= button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) ? directionBit(DirRight) : 0;
        held |= button(SDL_CONTROLLER_BUTTON_DPAD_UP) ? directionBit(DirUp) : 0;
        held |= button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) ? directionBit(DirDown) : 0;
        const int x = sdl.SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
        const int y = sdl.SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
        lowX = std::min(lowX, x);
        highX = std::max(highX, x);
        lowY = std::min(lowY, y);
        highY = std::max(highY, y);
    }
    const auto stick = [this](int direction, int travel) {
        const int limit = stickHeld_ & directionBit(direction) ? kStickRelease : kStickPush;
        if (travel > limit)
            stickHeld_ |= directionBit(direction);
        else
            stickHeld_ &= ~unsigned(directionBit(direction));
    };
    stick(DirLeft, -lowX);
    stick(DirRight, highX);
    stick(DirUp, -lowY);  // SDL's Y axis points down
    stick(DirDown, highY);
    return held | stickHeld_;
}

void Gamepads::followHeldDirection()
{
    const unsigned held = heldDirections();
    if (direction_ != kNoDirection && !(held & directionBit(direction_))) {
        direction_ = kNoDirection;
        repeat_.stop();
    }
    // Letting go of one direction while another is still held moves on in that one.
    if (direction_ == kNoDirection && held != 0) {
        for (int d = DirLeft; d <= DirDown; ++d) {
            if (held & directionBit(d)) {
                pressDirection(Direction(d));
                break;
            }
        }
    }
}

void Gamepads::pressDirection(Direction direction)
{
    if (direction == direction_)
        return;
    direction_ = direction;
    repeat_.start(repeatDelay_);
    emitDirection();
}

void Gamepads::repeatDirection()
{
    // After the delay, at the desktop's rate.
    if (const int interval = 1000 / repeatRate_; repeat_.interval() != interval)
        repeat_.start(interval);
    emitDirection();
}

void Gamepads::emitDirection()
{
    static constexpr PadButton kButtons[] = {PadButton::Left, PadButton::Right, PadButton::Up,
                                             PadButton::Down};
    if (direction_ != kNoDirection)
        emit pressed(kButtons[direction_]);
}

void Gamepads::updatePolling()
{
    const bool wanted = !pads_.empty() && qGuiApp->applicationState() == Qt::ApplicationActive;
    if (wanted == poll_.isActive())
        return;
    if (wanted) {
        readRepeat();
        // What was pressed and released while another program was in front is not
        // replayed to the game.
        sdl.SDL_PumpEvents();
        handleEvents(false);
        stickHeld_ = 0;
        heldDirections();
        direction_ = kNoDirection;
        poll_.start();
    } else {
        poll_.stop();
        repeat_.stop();
        direction_ = kNoDirection;
        // A rumble runs until SDL stops it on a later poll; with no poll coming, now.
        stopRumble();
    }
}

void Gamepads::rumble(double strength, int milliseconds)
{
    if (!poll_.isActive())
        return;
    const auto level = Uint16(std::clamp(strength, 0.0, 1.0) * 0xFFFF);
    for (const auto &[id, pad] : pads_)
        sdl.SDL_GameControllerRumble(pad, level, level, Uint32(milliseconds));
    rumbling_ = true;
}

void Gamepads::stopRumble()
{
    if (!rumbling_)
        return;
    for (const auto &[id, pad] : pads_)
        sdl.SDL_GameControllerRumble(pad, 0, 0, 0);
    rumbling_ = false;
}

void Gamepads::readRepeat()
{
    int delay = 0;
    int rate = 0;
    if (!ReadX11KeyRepeat(delay, rate)) {
        // Qt knows the rate on some platforms and otherwise gives its own default.
        delay = kDefaultRepeatDelay;
        rate = QGuiApplication::styleHints()->keyboardAutoRepeatRate();
    }
    repeatDelay_ = std::clamp(delay, 100, 2000);
    repeatRate_ = std::clamp(rate, 1, 100);
}

} // namespace skerrow

// Last in the file: Xlib's headers define macros (None, Bool, Status) that clash with
// ordinary names.
#include <X11/XKBlib.h>

bool skerrow::ReadX11KeyRepeat(int &delay, int &rate)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display())
        return false;
    unsigned xDelay = 0;
    unsigned xInterval = 0;
    if (!XkbGetAutoRepeatRate(x11->display(), XkbUseCoreKbd, &xDelay, &xInterval) || xInterval == 0)
        return false;
    delay = int(xDelay);
    rate = int((1000 + xInterval / 2) / xInterval);
    return true;
}
