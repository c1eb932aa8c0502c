// The game's own objects, wired by the game's own DesktopGame, with a QApplication that
// times the events it delivers. Prints raw samples;
// bench/perf turns them into figures.
//
//   game_probe rounds SECONDS LEVEL STEER  every tick of rounds played in the real window:
//       "tick START_NS INTERVAL_MS TICK_NS TICK_CPU_NS REPAINT_NS REPAINT_CPU_NS PAINT_NS FLASH
//       ROUND SOUNDS" (REPAINT_NS -1: no repaint followed; SOUNDS: sounds the tick started),
//       STEER 1 chases the pigs; with "verify",
//       also compares the screen with a fresh paint after every repaint:
//       "verified N mismatches M" (pictures of a mismatch go to /tmp), and it then chases the
//       skull and the bomb too. GAME_PROBE_SCALE=N draws the game N times as large (the check
//       needs the whole window on the screen: up to 2 on the 1024 x 768 of tools/test-env);
//       GAME_PROBE_FULL_SCREEN=1 plays in full screen. Last line: "scale N", the field's size.
//   game_probe sound COUNT                 how long PlaySoundEffect takes to return:
//       "call NS CPU_NS"
#include "Probe.h"

#include "app/DesktopGame.h"
#include "common/modSkerrow.h"
#include "game/PigKinds.h"
#include "game/qt/PlayField.h"
#include "settings/MemorySettingsStore.h"
#include "settings/Settings.h"
#include "shell/SoundEffects.h"
#include "shell/qt/SoundPlayer.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using namespace skerrow;

using probe::monotonicNs;
using probe::threadCpuNs;

// Counts the sounds started, to tell the ticks that wake the sound thread from the rest.
class CountingSound : public SoundOutput {
public:
    explicit CountingSound(SoundOutput &sound) : sound_(sound) {}
    void play(const QString &path, float volume) override
    {
        ++played;
        sound_.play(path, volume);
    }
    long played = 0;

private:
    SoundOutput &sound_;
};

// Wall-clock and thread CPU time: on a busy machine the first also holds the time the
// thread waited for a core or for the X server.
struct Tick {
    long long start = 0;
    int interval = 0;
    long long tick = 0;
    long long tickCpu = 0;
    long long repaint = -1;
    long long repaintCpu = 0;
    long long paint = 0;
    bool flash = false;
    int round = 0;
    long sounds = 0;
};

class TimingApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!form || QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        if (event->type() == QEvent::Timer && isGameTimer(receiver))
            return timeTick(receiver, event);
        // The bomb's flash redraws from inside its tick and holds the thread for a second
        // by design: such a tick is marked, not counted as an ordinary one. Nothing else
        // paints during a tick.
        if (event->type() == QEvent::Paint && inTick)
            ++flashPaints;
        // The tick asks for a repaint; the window's next update request paints and flushes it.
        if (event->type() == QEvent::UpdateRequest && pending >= 0) {
            const long long start = monotonicNs();
            const long long cpuStart = threadCpuNs();
            const bool result = QApplication::notify(receiver, event);
            Tick &tick = ticks[std::size_t(pending)];
            tick.repaint = monotonicNs() - start;
            tick.repaintCpu = threadCpuNs() - cpuStart;
            pending = -1;
            if (verify)
                compareWithFreshPaint();
            return result;
        }
        // Inside the repaint: the widgets' own drawing, the rest being the flush to X.
        if (event->type() == QEvent::Paint && pending >= 0) {
            const long long start = monotonicNs();
            const bool result = QApplication::notify(receiver, event);
            ticks[std::size_t(pending)].paint += monotonicNs() - start;
            return result;
        }
        return QApplication::notify(receiver, event);
    }

    FrmMain *form = nullptr;
    QtPlatform *platform = nullptr;
    CountingSound *sound = nullptr;
    QWidget *window = nullptr;
    bool steer = false;
    bool verify = false;
    int verified = 0;
    int mismatches = 0;
    int round = 0;
    std::vector<Tick> ticks;

private:
    // What the X server shows of the play field must equal a fresh paint of the whole field
    // from the current state, whatever part of it the last repaint covered.
    void compareWithFreshPaint()
    {
        QWidget *field = window->findChild<PlayField *>();
        const QImage fresh = field->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint at = field->mapTo(window, QPoint(0, 0));
        const QImage shown = window->screen()
                                 ->grabWindow(window->winId(), at.x(), at.y(), field->width(),
                                              field->height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        ++verified;
        if (shown != fresh) {
            ++mismatches;
            const QString stem = QStringLiteral("/tmp/game_probe_mismatch_%1").arg(mismatches);
            fresh.save(stem + QStringLiteral("_fresh.png"));
            shown.save(stem + QStringLiteral("_shown.png"));
        }
    }

    static bool isGameTimer(QObject *receiver)
    {
        const auto *timer = qobject_cast<QTimer *>(receiver);
        return timer && !timer->isSingleShot() && timer->timerType() == Qt::PreciseTimer;
    }

    bool timeTick(QObject *receiver, QEvent *event)
    {
        Tick tick;
        tick.interval = form->timMove.interval();
        tick.round = round;
        const long paintsBefore = flashPaints;
        const long soundsBefore = sound->played;
        tick.start = monotonicNs();
        const long long cpuStart = threadCpuNs();
        inTick = true;
        const bool result = QApplication::notify(receiver, event);
        inTick = false;
        tick.tick = monotonicNs() - tick.start;
        tick.tickCpu = threadCpuNs() - cpuStart;
        tick.flash = flashPaints != paintsBefore;
        tick.sounds = sound->played - soundsBefore;
        ticks.push_back(tick);
        pending = int(ticks.size()) - 1;
        afterTick();
        return result;
    }

    void afterTick()
    {
        if (!form->isRoundInProgress()) {
            // GAME OVER: the next round starts half a second later, as a quick player would.
            ++round;
            QTimer::singleShot(500, [this] { startRound(); });
            return;
        }
        if (form->mnuPause.checked) {
            ++round;
            std::fprintf(stderr, "game_probe: the round paused itself (window not active)\n");
            QTimer::singleShot(200, [this] {
                form->PauseCommand();
                platform->syncViews();
            });
            return;
        }
        if (steer)
            steerOnce();
    }

    // One key press per tick toward the lowest pig worth catching, as a player between ticks.
    void steerOnce()
    {
        const Image *target = nullptr;
        for (const Image &pig : form->imgFallPig) {
            const int kind = pig.tag.toInt();
            // A check of the drawing also wants the skull's and the bomb's ends of a round.
            const bool avoided = !verify && (kind == kSkullPig || kind == kBombPig);
            if (!pig.visible || avoided || IsTakeOffFrame(kind))
                continue;
            if (!target || pig.top > target->top)
                target = &pig;
        }
        if (!target)
            return;
        const int wanted = int((target->left + target->width / 2) / 32) - 1;
        const int position = form->mod.intSuckerPos;
        if (wanted == position)
            return;
        const int key = wanted < position ? Qt::Key_Left : Qt::Key_Right;
        postEvent(window, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    }

public:
    void startRound()
    {
        ++round;
        form->NewGame();
        platform->syncViews();
    }

private:
    int pending = -1;
    bool inTick = false;
    long flashPaints = 0;
};

int rounds(TimingApplication &app, int seconds, int level, bool steer, bool verify)
{
    SoundPlayer player(QtPlatform::findProgramFolder());
    CountingSound sound(player);
    MemorySettingsStore store;
    store.put(QStringLiteral("Options"), QStringLiteral("Starting Level"), QString::number(level));
    // An unbeatable Hall of Fame: no round ends in the name dialog.
    for (int row = 1; row <= kHighScoreRows; ++row)
        store.put(QStringLiteral("High Scores"), QStringLiteral("Score ") + QString::number(row),
                  ScrambleText(QStringLiteral("2000000000")));
    DesktopGame game(std::max(1, qEnvironmentVariableIntValue("GAME_PROBE_SCALE")),
                     {&store, &sound});
    app.form = &game.program().frmMain;
    app.platform = &game.windows();
    app.sound = &sound;
    app.window = &game.window();
    app.steer = steer;
    app.verify = verify;
    game.start();
    // GAME_PROBE_FULL_SCREEN=1: the round in full screen, as Alt+Return gives it.
    if (qEnvironmentVariableIntValue("GAME_PROBE_FULL_SCREEN") == 1)
        game.program().frmMain.clickMenu(QStringLiteral("mnuFullScreen"));

    // The title's oink and the window manager settle first.
    QTimer::singleShot(1500, [&app] { app.startRound(); });
    QTimer::singleShot(1500 + seconds * 1000, [&app, &game] {
        for (const Tick &t : app.ticks)
            std::printf("tick %lld %d %lld %lld %lld %lld %lld %d %d %ld\n", t.start, t.interval,
                        t.tick, t.tickCpu, t.repaint, t.repaintCpu, t.paint, t.flash ? 1 : 0,
                        t.round, t.sounds);
        if (app.verify)
            std::printf("verified %d mismatches %d\n", app.verified, app.mismatches);
        std::printf("scale %d\n", game.window().fieldScale());
        std::fflush(stdout);
        QApplication::exit(0);
    });
    const int status = app.exec();
    app.form = nullptr;
    return status;
}

int sound(int count)
{
    // The game's own sound player; the store only keeps the player's file out of it. The
    // window is built but never shown.
    MemorySettingsStore store;
    DesktopGame game(1, {&store, nullptr});
    FrmMain &form = game.program().frmMain;
    form.mnuSound.checked = true;

    probe::Calls calls;
    QTimer every;
    QObject::connect(&every, &QTimer::timeout, [&] {
        const Sound sound = kSounds[calls.size() % kSounds.size()].sound;
        const long long start = monotonicNs();
        const long long cpuStart = threadCpuNs();
        game.program().sounds.PlaySoundEffect(sound);
        calls.emplace_back(monotonicNs() - start, threadCpuNs() - cpuStart);
        if (int(calls.size()) == count) {
            every.stop();
            probe::printCalls(calls);
            QTimer::singleShot(300, [] { QApplication::exit(0); });
        }
    });
    // The game's first call is the title's oink, at start-up: here too the first call, with
    // its one-time costs, is not counted. Then loading has its time, as during the title
    // screen, and a call follows every 60 ms.
    game.program().sounds.PlaySoundEffect(Sound::Oink);
    QTimer::singleShot(1500, [&every] { every.start(60); });
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    TimingApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if ((args.size() == 5 || args.size() == 6) && args[1] == QLatin1String("rounds"))
        return rounds(app, args[2].toInt(), args[3].toInt(), args[4] == QLatin1String("1"),
                      args.size() == 6 && args[5] == QLatin1String("verify"));
    if (args.size() == 3 && args[1] == QLatin1String("sound"))
        return sound(args[2].toInt());
    std::fprintf(stderr, "usage: game_probe rounds SECONDS LEVEL STEER [verify] | sound COUNT\n");
    return 2;
}
