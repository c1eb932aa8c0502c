// A whole game with a gamepad alone, on the real desktop game: SDL's virtual game
// controller goes through the same mapping and event path as a real pad. Start on the
// title, steering with the D-pad and the stick, pause and resume, the pad pulled out and
// plugged in during a round, rumble on a lost life and none with Vibration off, a name
// entered with the D-pad in the Hall of Fame for a pig it caught, A on a message box, the boss key from Back,
// A and B at the New Game question, the D-pad and A in a dialog's table, the D-pad's repeat at the
// desktop's rate, and at the end no timer armed once no pad is left.
//
// Run under tools/test-env (a display). Virtual buttons are states, not events: each press
// is held across several polls before it is let go.
#include "app/DesktopGame.h"
#include "common/modSkerrow.h"
#include "game/FrmMain.h"
#include "game/Program.h"
#include "game/qt/MainWindow.h"
#include "scores/FrmHallFame.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmapCache>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <SDL.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <sys/syscall.h>
#include <unistd.h>

namespace skerrow {
namespace {

int g_failures = 0;

void fail(const QString &what)
{
    std::fprintf(stderr, "FAIL %s\n", qPrintable(what));
    ++g_failures;
}

void check(bool ok, const QString &what)
{
    if (!ok)
        fail(what);
}

// The virtual pad: every button and axis of a game controller, in SDL's own order, and
// a motor that writes down what it is asked.
struct Rumble {
    qint64 at;
    int lives;
};
std::vector<Rumble> g_rumbles;
const ModSkerrow *g_mod = nullptr;
QElapsedTimer g_clock;

class VirtualPad {
public:
    void attach()
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.name = "Skerrow test pad";
        desc.Rumble = [](void *, Uint16 low, Uint16 high) -> int {
            if (low != 0 || high != 0)
                g_rumbles.push_back({g_clock.elapsed(), g_mod->intLives});
            return 0;
        };
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        if (index_ < 0)
            fail(QStringLiteral("no virtual pad: %1").arg(QString::fromUtf8(SDL_GetError())));
        joystick_ = SDL_JoystickOpen(index_);
    }

    void detach()
    {
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        SDL_JoystickDetachVirtual(index_);
    }

    void button(SDL_GameControllerButton b, bool down)
    {
        SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0);
    }
    void axis(SDL_GameControllerAxis a, int value) { SDL_JoystickSetVirtualAxis(joystick_, a, Sint16(value)); }

private:
    int index_ = -1;
    SDL_Joystick *joystick_ = nullptr;
};

// The test's steps, run one after the other from a timer that also runs inside the
// game's modal windows: each acts, then waits until its condition holds.
class Script {
public:
    void step(QString what, std::function<void()> act, std::function<bool()> until = {},
              int timeoutMs = 3000)
    {
        steps_.push_back({std::move(what), std::move(act), std::move(until), timeoutMs});
    }
    void wait(QString what, std::function<bool()> until, int timeoutMs = 3000)
    {
        step(std::move(what), [] {}, std::move(until), timeoutMs);
    }
    void pause(int ms)
    {
        auto *since = new QElapsedTimer;
        step(QStringLiteral("a pause"), [since] { since->start(); },
             [since, ms] { return since->elapsed() >= ms; });
    }
    // Held across several polls (every 10 ms), then let go for as long.
    void tap(VirtualPad &pad, SDL_GameControllerButton b)
    {
        step(QStringLiteral("press %1").arg(SDL_GameControllerGetStringForButton(b)),
             [&pad, b] { pad.button(b, true); });
        pause(60);
        step(QStringLiteral("let go"), [&pad, b] { pad.button(b, false); });
        pause(60);
    }

    void run(std::function<void()> finished)
    {
        finished_ = std::move(finished);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start(5);
    }

private:
    struct Step {
        QString what;
        std::function<void()> act;
        std::function<bool()> until;
        int timeoutMs;
    };

    void tick()
    {
        while (next_ < steps_.size()) {
            Step &step = steps_[next_];
            if (!started_) {
                started_ = true;
                since_.start();
                step.act();
            }
            if (step.until && !step.until()) {
                if (since_.elapsed() < step.timeoutMs)
                    return;
                fail(QStringLiteral("timed out waiting: %1").arg(step.what));
                next_ = steps_.size();
                break;
            }
            ++next_;
            started_ = false;
        }
        timer_.stop();
        finished_();
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool started_ = false;
    QElapsedTimer since_;
    QTimer timer_;
    std::function<void()> finished_;
};

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// The main thread blocked in its event loop with no timeout: no timer armed (see
// window_test.py). Read from another thread while the main one waits.
bool mainThreadWaitsWithoutTimer(pid_t tid)
{
    QFile file(QStringLiteral("/proc/self/task/%1/syscall").arg(tid));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> fields = file.readAll().simplified().split(' ');
    if (fields.size() < 4)
        return false;
    bool ok = false;
    const int number = fields[0].toInt(&ok);
    if (!ok)
        return false;
    const quint64 timeout = fields[3].toULongLong(nullptr, 16);
    return (number == 7 && (timeout & 0xFFFFFFFF) == 0xFFFFFFFF) || (number == 271 && timeout == 0);
}

} // namespace
} // namespace skerrow

bool ReadX11KeyRepeatForTest(int &delay, int &interval);
bool SetX11KeyRepeatForTest(int delay, int interval);

int main(int argc, char *argv[])
{
    using namespace skerrow;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::printf("skipped: needs tools/test-env (a display)\n");
        return 77;
    }
    QTemporaryDir configHome;
    QTemporaryDir dataHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());

    QApplication app(argc, argv);
    QPixmapCache::setCacheLimit(0);  // as the game does: no housekeeping timer
    DesktopGame game(1);
    FrmMain &form = game.program().frmMain;
    MainWindow &window = game.window();
    Gamepads &pads = game.gamepads();
    g_mod = &game.program().mod;
    ModSkerrow &mod = game.program().mod;
    const pid_t mainThread = pid_t(syscall(SYS_gettid));
    g_clock.start();
    game.start();

    // What the pads ask of the game, with the time, for the repeat.
    std::vector<std::pair<PadButton, qint64>> presses;
    QObject::connect(&pads, &Gamepads::pressed,
                     [&](PadButton b) { presses.emplace_back(b, g_clock.elapsed()); });

    // A desktop with its own key repeat: 300 ms, then 20 a second.
    const bool onX11 = QGuiApplication::platformName() == QLatin1String("xcb");
    int savedDelay = 0, savedInterval = 0;
    if (onX11) {
        ReadX11KeyRepeatForTest(savedDelay, savedInterval);
        SetX11KeyRepeatForTest(300, 50);
    }

    VirtualPad pad;
    Script s;
    auto screen = [&form](ScreenState state) { return [&form, state] { return form.screenState() == state; }; };

    s.wait(QStringLiteral("the title in the active window"),
           [&] { return window.isActiveWindow() && form.isTitleShowing(); }, 10000);
    // The input folder: a first look for pads once the game is up, then another whenever a
    // device appears there. Here a folder of the test's own, as this machine may have no
    // /dev/input; the pad comes before its device node, which is when the look finds it.
    QTemporaryDir inputDevices;
    std::unique_ptr<Gamepads> deviceWatcher;
    s.step(QStringLiteral("the first look for pads"), [&] {
        check(SDL_WasInit(SDL_INIT_EVERYTHING) == 0, QStringLiteral("SDL started before the game looked"));
        deviceWatcher = std::make_unique<Gamepads>(nullptr, inputDevices.path());
        // What the first look costs, SDL's start included (its own, not a test's figure).
        const long rssBefore = residentKiB();
        QElapsedTimer took;
        took.start();
        deviceWatcher->lookForPads();
        std::printf("the first look for pads, SDL started: %.1f ms, %ld KiB more resident memory\n",
                    double(took.nsecsElapsed()) / 1e6, residentKiB() - rssBefore);
    }, [] { return SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0; });
    s.pause(1200);  // the constructor's own first look, a second after start
    s.step(QStringLiteral("a pad with no device node yet"), [&] { pad.attach(); });
    s.pause(300);
    s.step(QStringLiteral("its device node"), [&] {
        check(deviceWatcher->padCount() == 0 && !deviceWatcher->isPolling(),
              QStringLiteral("the pad was found with no change in the input folder"));
        QFile(QDir(inputDevices.path()).filePath(QStringLiteral("event0"))).open(QIODevice::WriteOnly);
    }, [&] { return deviceWatcher->padCount() == 1 && deviceWatcher->isPolling(); });
    s.step(QStringLiteral("the watcher gone"), [&] {
        pad.detach();
        deviceWatcher.reset();
    }, [] { return SDL_WasInit(SDL_INIT_EVERYTHING) == 0; });

    s.step(QStringLiteral("SDL started with the game-controller subsystem alone"), [&] {
        const int before = threadCount();
        check(pads.lookForPads(), QStringLiteral("SDL did not start"));
        const Uint32 running = SDL_WasInit(SDL_INIT_EVERYTHING);
        check(running == (SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK | SDL_INIT_EVENTS),
              QStringLiteral("SDL subsystems running: %1").arg(running, 0, 16));
        check(threadCount() == before,
              QStringLiteral("SDL started %1 threads").arg(threadCount() - before));
        check(!pads.isPolling(), QStringLiteral("polling with no pad"));
        std::printf("SDL: subsystems 0x%x, threads %d before and %d after\n", running, before,
                    threadCount());
    });
    s.step(QStringLiteral("the pad plugged in"), [&] {
        pad.attach();
        pads.lookForPads();  // what a new device in /dev/input sets off
    }, [&] { return pads.padCount() == 1 && pads.isPolling(); });
    if (onX11)
        s.step(QStringLiteral("the desktop's repeat"), [&] {
            check(pads.repeatDelay() == 300 && pads.repeatRate() == 20,
                  QStringLiteral("repeat %1 ms, %2 a second").arg(pads.repeatDelay()).arg(pads.repeatRate()));
        });

    // Held right on the title (the funnel is not there to move): the presses come at the
    // desktop's delay and rate.
    s.step(QStringLiteral("hold right"), [&] {
        presses.clear();
        pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    });
    s.pause(1300);
    s.step(QStringLiteral("the repeat"), [&] {
        pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
        std::vector<qint64> at;
        for (const auto &[b, t] : presses)
            if (b == PadButton::Right)
                at.push_back(t);
        if (at.size() < 3)
            return fail(QStringLiteral("%1 presses while held 1.3 s").arg(at.size()));
        const double delay = double(at[1] - at[0]);
        const double interval = double(at.back() - at[1]) / double(at.size() - 2);
        std::printf("repeat: %zu presses in 1.3 s, first repeat after %.0f ms, then every %.1f ms "
                    "(desktop: %d ms, %d a second)\n",
                    at.size(), delay, interval, pads.repeatDelay(), pads.repeatRate());
        const double wantedInterval = 1000.0 / pads.repeatRate();
        check(delay >= pads.repeatDelay() - 5 && delay <= pads.repeatDelay() + 100,
              QStringLiteral("first repeat after %1 ms").arg(delay));
        check(interval >= wantedInterval * 0.9 && interval <= wantedInterval * 1.3,
              QStringLiteral("repeats every %1 ms").arg(interval));
    });
    s.pause(100);

    // Letter B as the boss key, its message closed with A.
    s.step(QStringLiteral("Letter B as the boss key"), [&] {
        QTimer::singleShot(0, [&] { form.clickMenu(QStringLiteral("mnuBossKey"), 2); });
    }, [] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) != nullptr; });
    s.pause(100);
    s.tap(pad, SDL_CONTROLLER_BUTTON_A);
    s.wait(QStringLiteral("A to close the message"),
           [&] { return !QApplication::activeModalWidget() && window.isActiveWindow(); });

    // Start on the title: a round.
    s.tap(pad, SDL_CONTROLLER_BUTTON_START);
    s.wait(QStringLiteral("Start to start a round"), screen(ScreenState::Running));
    int position = 0;
    s.step(QStringLiteral("D-pad left"), [&] {
        position = mod.intSuckerPos;
        pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    }, [&] { return mod.intSuckerPos == position - 1; });
    s.step(QStringLiteral("let go"), [&] { pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false); });
    s.pause(100);
    s.step(QStringLiteral("the stick inside its dead zone"), [&] {
        position = mod.intSuckerPos;
        pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 8000);
    });
    s.pause(400);
    s.step(QStringLiteral("the stick right"), [&] {
        check(mod.intSuckerPos == position, QStringLiteral("the stick moved the funnel from its dead zone"));
        pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    }, [&] { return mod.intSuckerPos == position + 2; });
    s.step(QStringLiteral("let go of the stick"), [&] { pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0); });
    s.pause(100);

    // Pause and resume: Start both ways, and A on the Paused button.
    s.tap(pad, SDL_CONTROLLER_BUTTON_START);
    s.wait(QStringLiteral("Start to pause"), screen(ScreenState::Paused));
    s.tap(pad, SDL_CONTROLLER_BUTTON_START);
    s.wait(QStringLiteral("Start to resume"), screen(ScreenState::Running));
    s.tap(pad, SDL_CONTROLLER_BUTTON_START);
    s.wait(QStringLiteral("Start to pause again"), screen(ScreenState::Paused));
    s.tap(pad, SDL_CONTROLLER_BUTTON_A);
    s.wait(QStringLiteral("A on Paused to resume"), screen(ScreenState::Running));

    // Pulled out during the round: it pauses. Plugged in again, Start resumes.
    s.step(QStringLiteral("the pad pulled out"), [&] { pad.detach(); },
           [&] { return form.screenState() == ScreenState::Paused && pads.padCount() == 0; });
    s.step(QStringLiteral("no polling without a pad"), [&] {
        check(!pads.isPolling(), QStringLiteral("still polling with no pad"));
    });
    s.step(QStringLiteral("the pad plugged in again"), [&] {
        pad.attach();
        pads.lookForPads();
    }, [&] { return pads.padCount() == 1 && pads.isPolling(); });
    s.tap(pad, SDL_CONTROLLER_BUTTON_START);
    s.wait(QStringLiteral("Start to resume after plugging in"), screen(ScreenState::Running));

    // Lives lost with the funnel far left: a rumble for each while Vibration is on.
    auto funnelToLeftEnd = [&] {
        s.step(QStringLiteral("the funnel to the left end"),
               [&] { pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true); },
               [&] { return mod.intSuckerPos == 0; });
        s.step(QStringLiteral("let go"), [&] { pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false); });
    };
    funnelToLeftEnd();
    s.wait(QStringLiteral("a life lost"), [&] { return mod.intLives == FrmMain::kLives - 1; }, 40000);
    s.step(QStringLiteral("Vibration off"), [&] {
        check(g_rumbles.size() == 1 && g_rumbles[0].lives == FrmMain::kLives - 1,
              QStringLiteral("%1 rumbles for the first life lost").arg(g_rumbles.size()));
        form.clickMenu(QStringLiteral("mnuVibration"));
        check(!form.mnuVibration.checked, QStringLiteral("Vibration is still on"));
    });
    s.wait(QStringLiteral("another life lost"), [&] { return mod.intLives == FrmMain::kLives - 2; }, 40000);
    s.step(QStringLiteral("Vibration on again"), [&] {
        check(g_rumbles.size() == 1, QStringLiteral("a rumble with Vibration off"));
        form.clickMenu(QStringLiteral("mnuVibration"));
    });

    // A score for the Hall of Fame, earned with the D-pad: the funnel is steered under the
    // lowest pig still falling (the same overlap the game tests at the catch line) until one
    // is caught. Each pig lands about two seconds after the one before, and the funnel
    // crosses the whole hose in well under a second, so a catch comes within the round's
    // last two lives; if the round ends first, that is said plainly.
    const auto catchesAt = [&](const Image &pig, int at) {
        const Image &hose = form.imgBottom(form.imgBottom.lBound());
        const float left = hose.left + float(at) * hose.width;
        return pig.left + pig.width > left && pig.left < left + form.imgSucker(0).width;
    };
    const auto holdDpad = [&](int direction) {
        pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, direction < 0);
        pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, direction > 0);
    };
    s.wait(QStringLiteral("a pig caught with the D-pad"), [&] {
        if (mod.lngScore > 0 || form.screenState() != ScreenState::Running) {
            holdDpad(0);
            return true;
        }
        const Image *lowest = nullptr;
        for (int i = form.imgFallPig.lBound(); i <= form.imgFallPig.uBound(); ++i) {
            const Image &pig = form.imgFallPig(i);
            if (pig.visible && pig.top + pig.height <= FrmMain::kCatchLine && (!lowest || pig.top > lowest->top))
                lowest = &pig;
        }
        int direction = 0;
        if (lowest && !catchesAt(*lowest, mod.intSuckerPos)) {
            // The nearest position under it; none at all would be a change in the field's layout.
            int best = -1;
            for (int p = form.imgBottom.lBound(); p <= form.imgBottom.uBound() + 1; ++p)
                if (catchesAt(*lowest, p) && (best < 0 || std::abs(p - mod.intSuckerPos) < std::abs(best - mod.intSuckerPos)))
                    best = p;
            if (best >= 0)
                direction = best > mod.intSuckerPos ? 1 : -1;
        }
        holdDpad(direction);
        return false;
    }, 30000);
    s.step(QStringLiteral("the catch"), [&] {
        check(mod.lngScore > 0, form.screenState() == ScreenState::Running
                                    ? QStringLiteral("no pig caught with the D-pad in 30 s")
                                    : QStringLiteral("the round ended before the D-pad caught a pig"));
        std::printf("caught with the D-pad: %d points, %d lives left\n", int(mod.lngScore), int(mod.intLives));
    });
    funnelToLeftEnd();
    s.wait(QStringLiteral("GAME OVER"), screen(ScreenState::Over), 80000);
    s.step(QStringLiteral("rumbles"), [&] {
        // Two more lives: the last spare one and the last of all.
        check(g_rumbles.size() == 3, QStringLiteral("%1 rumbles in the round").arg(g_rumbles.size()));
    });

    // The Hall of Fame asks for a name: "\u00c0&" with the D-pad (the accented letters follow
    // their own), then A for OK.
    QLineEdit *nameBox = nullptr;
    s.wait(QStringLiteral("the Hall of Fame's name box"), [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        nameBox = dialog ? dialog->findChild<QLineEdit *>() : nullptr;
        return nameBox && nameBox->isVisible() && nameBox->hasFocus();
    });
    struct Entry {
        SDL_GameControllerButton button;
        const char *text;
        int cursor;
    };
    for (const Entry &entry : {Entry{SDL_CONTROLLER_BUTTON_DPAD_UP, "A", 0},
                               Entry{SDL_CONTROLLER_BUTTON_DPAD_UP, "\u00c1", 0},
                               Entry{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "\u00c1A", 1},
                               Entry{SDL_CONTROLLER_BUTTON_DPAD_DOWN, "\u00c1&", 1},
                               Entry{SDL_CONTROLLER_BUTTON_DPAD_LEFT, "\u00c1&", 0},
                               Entry{SDL_CONTROLLER_BUTTON_DPAD_UP, "\u00c0&", 0}}) {
        s.tap(pad, entry.button);
        s.step(QStringLiteral("the name box after %1").arg(SDL_GameControllerGetStringForButton(entry.button)), [&, entry] {
            check(nameBox->text() == QString::fromUtf8(entry.text) && nameBox->selectionStart() == entry.cursor
                      && nameBox->selectedText().size() == 1,
                  QStringLiteral("the name box holds \"%1\" with \"%2\" selected at %3, not \"%4\" at %5")
                      .arg(nameBox->text(), nameBox->selectedText())
                      .arg(nameBox->selectionStart())
                      .arg(QString::fromUtf8(entry.text))
                      .arg(entry.cursor));
        });
    }
    s.tap(pad, SDL_CONTROLLER_BUTTON_A);
    s.wait(QStringLiteral("the name in the table"), [&] {
        FrmHallFame *hall = game.program().frmHallFame;
        return hall && !hall->isEntryMode() && hall->lblName(1).caption == QStringLiteral("\u00c0&");
    });
    s.step(QStringLiteral("the Hall of Fame shows it"), [&] {
        bool shown = false;
        for (QLabel *label : QApplication::activeModalWidget()->findChildren<QLabel *>())
            shown = shown || (label->isVisible() && label->text() == QStringLiteral("\u00c0&"));
        check(shown, QStringLiteral("no label shows the name"));
    });
    s.tap(pad, SDL_CONTROLLER_BUTTON_A);
    s.wait(QStringLiteral("A to close the Hall of Fame"),
           [&] { return !QApplication::activeModalWidget() && window.isActiveWindow(); });

    // Start again with Start; then the New Game question: B is No, A is Yes.
    s.tap(pad, SDL_CONTROLLER_BUTTON_START);
    s.wait(QStringLiteral("Start again"), screen(ScreenState::Running));

    // Back is the boss key: the round pauses, and where the window manager honours it the
    // window is minimised (a tiling one leaves it in front).
    s.tap(pad, SDL_CONTROLLER_BUTTON_BACK);
    s.wait(QStringLiteral("Back to pause the round"), screen(ScreenState::Paused));
    if (onX11)
        s.wait(QStringLiteral("Back to minimise the game"), [&] { return window.isMinimized(); });
    s.step(QStringLiteral("the game back in front"), [&] {
        window.showNormal();
        window.raise();
        window.activateWindow();
    }, [&] { return window.isActiveWindow() && pads.isPolling(); }, 5000);
    s.tap(pad, SDL_CONTROLLER_BUTTON_START);
    s.wait(QStringLiteral("Start to carry on"), screen(ScreenState::Running));
    for (const bool yes : {false, true}) {
        s.step(QStringLiteral("New Game during the round"), [&] {
            mod.lngScore = 77;
            QTimer::singleShot(0, [&] { form.clickMenu(QStringLiteral("mnuNewGame")); });
        }, [] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) != nullptr; });
        s.pause(100);
        s.tap(pad, yes ? SDL_CONTROLLER_BUTTON_A : SDL_CONTROLLER_BUTTON_B);
        s.wait(yes ? QStringLiteral("A for Yes: a new round") : QStringLiteral("B for No: the same round"),
               [&, yes] {
                   return !QApplication::activeModalWidget() && form.isRoundInProgress()
                          && mod.lngScore == (yes ? 0 : 77);
               });
    }

    // A table in a dialog (the World Hall of Fame's rows): up and down move through its
    // rows as the arrow keys do, and A presses Return on the row chosen.
    QTableWidget *rows = nullptr;
    int activated = -1;
    s.step(QStringLiteral("a dialog with a table"), [&] {
        auto *dialog = new QDialog(&window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        rows = new QTableWidget(3, 1, dialog);
        for (int row = 0; row < 3; ++row)
            rows->setItem(row, 0, new QTableWidgetItem(QString::number(row)));
        QObject::connect(rows, &QTableWidget::activated, [&](const QModelIndex &index) { activated = index.row(); });
        dialog->open();
        dialog->activateWindow();
        rows->setFocus();
        rows->setCurrentCell(0, 0);
    }, [&] { return QApplication::activeModalWidget() && rows->hasFocus() && pads.isPolling(); }, 5000);
    for (const auto &[button, row] : {std::pair{SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1}, std::pair{SDL_CONTROLLER_BUTTON_DPAD_DOWN, 2},
                                      std::pair{SDL_CONTROLLER_BUTTON_DPAD_UP, 1}}) {
        s.tap(pad, button);
        s.wait(QStringLiteral("the D-pad to move to row %1").arg(row), [&, row] { return rows->currentRow() == row; });
    }
    s.tap(pad, SDL_CONTROLLER_BUTTON_A);
    s.wait(QStringLiteral("A to press Return on row 1"), [&] { return activated == 1; });
    s.tap(pad, SDL_CONTROLLER_BUTTON_B);
    s.wait(QStringLiteral("B to close the dialog"), [] { return !QApplication::activeModalWidget(); });

    // Pulled out for good: the round pauses, and the game waits with no timer at all.
    s.step(QStringLiteral("the pad pulled out for good"), [&] { pad.detach(); },
           [&] { return form.screenState() == ScreenState::Paused && !pads.isPolling(); });

    // The rounds' replays hold what the pad did, as the keys and clicks it stood for.
    s.step(QStringLiteral("the replays"), [&] {
        QString replays;
        QDir folder(QDir(dataHome.path()).filePath(QStringLiteral("Skerrow/replays")));
        for (const QString &name : folder.entryList(QDir::Files)) {
            QFile file(folder.filePath(name));
            file.open(QIODevice::ReadOnly);
            replays += QString::fromUtf8(file.readAll());
        }
        for (const char *line : {"click cmdPlay", "key 37", "key 39", "menu mnuPause", "click cmdPaused"})
            check(replays.contains(QLatin1String(line)), QStringLiteral("no \"%1\" in the replays").arg(QLatin1String(line)));
    });

    std::atomic<bool> idle{false};
    std::thread watcher;
    s.run([&] {
        if (onX11)
            SetX11KeyRepeatForTest(savedDelay, savedInterval);
        // The script's own timer has stopped; nothing else may wake the game now.
        watcher = std::thread([&] {
            for (int i = 0; i < 100 && !idle; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                idle = mainThreadWaitsWithoutTimer(mainThread);
            }
            QMetaObject::invokeMethod(&app, [&] {
                check(idle, QStringLiteral("a timer is armed with no pad"));
                if (idle)
                    std::printf("idle: no timer armed with no pad\n");
                std::printf("gamepad test: %s\n", g_failures == 0 ? "passed" : "FAILED");
                app.exit(g_failures == 0 ? 0 : 1);
            }, Qt::QueuedConnection);
        });
    });
    const int result = app.exec();
    watcher.join();
    return result;
}

// Xlib last: its macros clash with ordinary names.
#include <X11/XKBlib.h>
#include <QGuiApplication>

// The X server's key repeat: the delay and the interval between repeats, in milliseconds.
bool ReadX11KeyRepeatForTest(int &delay, int &interval)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    unsigned d = 0, i = 0;
    if (!x11 || !XkbGetAutoRepeatRate(x11->display(), XkbUseCoreKbd, &d, &i))
        return false;
    delay = int(d);
    interval = int(i);
    return true;
}

bool SetX11KeyRepeatForTest(int delay, int interval)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return false;
    const bool ok = XkbSetAutoRepeatRate(x11->display(), XkbUseCoreKbd, unsigned(delay), unsigned(interval));
    XSync(x11->display(), False);
    return ok;
}
