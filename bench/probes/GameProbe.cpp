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
//   game_probe replay SECONDS LEVEL record|bypass COPY  one round started with a click on Play,
//       steered for SECONDS, then left alone until GAME OVER, with the replay recorder in
//       place ("record") or not hearing the views' events ("bypass"): "tick START_NS
//       INTERVAL_MS TICK_NS TICK_CPU_NS RECORDER_NS RECORDER_BYTES MENUS_NS" (RECORDER_NS: the
//       wall time inside the recorder's event calls during the tick, MENUS_NS the part of it
//       that brought the Watch items up to date; RECORDER_BYTES: what the recording holds
//       after it), "between RECORDER_NS" for the other events (Play, key presses),
//       "round TICKS SCORE LEVEL", and with "record" "replay BYTES LINES" of last-round.sim,
//       copied to COPY.
//   game_probe cap  a recorded round at level 10 is handed key presses back to back, straight
//       to the recorder, until its recording passes the cap, then left to end: "cap CALLS
//       PEAK_BYTES AFTER_BYTES NS_PER_CALL" (the calls until the recording was given up, what
//       it held at most and just after) and "replay none" or "replay BYTES" for the file left.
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
#include <QFile>
#include <QPushButton>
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
    long long recorder = 0;
    long long menus = 0;
    long long recorderBytes = 0;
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

// Stands where the replay recorder hears the views' events and times its calls with the
// monotonic clock (a thread CPU clock costs more than most of the calls it would time); with
// no recorder it takes the same clock and does nothing else.
class TimedListener : public ViewHost {
public:
    explicit TimedListener(ReplayRecorder *recorder) : recorder_(recorder) {}
    void syncViews() override {}
    void eventBegins(const QString &scriptLine) override
    {
        const long long start = monotonicNs();
        if (recorder_)
            recorder_->eventBegins(scriptLine);
        spent += monotonicNs() - start;
    }
    void eventEnds() override
    {
        const long long start = monotonicNs();
        if (recorder_)
            recorder_->eventEnds();
        spent += monotonicNs() - start;
    }
    long long spent = 0;
    // Of that, the Watch items of the Game menu brought up to date after each event.
    long long menus = 0;

private:
    ReplayRecorder *recorder_;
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
    TimedListener *listener = nullptr;
    ReplayRecorder *recorder = nullptr;
    // One round, ended by the game alone: the probe's own doings go through the views.
    bool oneRound = false;
    bool roundOver = false;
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
        const long long recorderBefore = listener ? listener->spent : 0;
        const long long menusBefore = listener ? listener->menus : 0;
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
        if (listener) {
            tick.recorder = listener->spent - recorderBefore;
            tick.menus = listener->menus - menusBefore;
            tick.recorderBytes = recorder->memoryInUse();
        }
        ticks.push_back(tick);
        pending = int(ticks.size()) - 1;
        afterTick();
        return result;
    }

    void afterTick()
    {
        if (oneRound) {
            if (!form->isRoundInProgress()) {
                roundOver = true;
                return;
            }
            if (form->mnuPause.checked) {
                std::fprintf(stderr, "game_probe: the round paused itself (window not active)\n");
                QTimer::singleShot(200, [this] { clickVisibleButton(); });
                return;
            }
            if (steer)
                steerWell();
            return;
        }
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

    // A player who means to last: the lowest pig worth catching, away from the skull, the
    // bomb and the sick pig, with as many key presses between two ticks as it takes.
    void steerWell()
    {
        const auto column = [](const Image &pig) { return int((pig.left + pig.width / 2) / 32) - 1; };
        const Image *target = nullptr;
        std::vector<int> hazards;
        for (const Image &pig : form->imgFallPig) {
            const int kind = pig.tag.toInt();
            if (!pig.visible || IsTakeOffFrame(kind))
                continue;
            if (kind == kSkullPig || kind == kBombPig || kind == kSickPig) {
                hazards.push_back(column(pig));
                continue;
            }
            if (!target || pig.top > target->top)
                target = &pig;
        }
        const int position = form->mod.intSuckerPos;
        int wanted = target ? column(*target) : position;
        const auto hazard = [&](int at) { return std::find(hazards.begin(), hazards.end(), at) != hazards.end(); };
        const int first = wanted;
        for (int away = 1; hazard(wanted) && away <= 8; ++away) {
            if (first - away >= 0 && !hazard(first - away))
                wanted = first - away;
            else if (first + away <= 8 && !hazard(first + away))
                wanted = first + away;
        }
        const int key = wanted < position ? Qt::Key_Left : Qt::Key_Right;
        for (int i = 0; i < std::abs(wanted - position); ++i)
            postEvent(window, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    }

public:
    // Play on the title or at GAME OVER, Continue on a paused round: as a player's click.
    void clickVisibleButton()
    {
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (button->isVisible() && button->isEnabled()) {
                button->click();
                return;
            }
        }
    }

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

// One round at LEVEL as the recorder sees it: the round's ticks, the key presses between
// them, and the replay it leaves.
int replay(TimingApplication &app, int seconds, int level, bool record, const QString &copy)
{
    SoundPlayer player(QtPlatform::findProgramFolder());
    CountingSound sound(player);
    MemorySettingsStore store;
    store.put(QStringLiteral("Options"), QStringLiteral("Starting Level"), QString::number(level));
    for (int row = 1; row <= kHighScoreRows; ++row)
        store.put(QStringLiteral("High Scores"), QStringLiteral("Score ") + QString::number(row),
                  ScrambleText(QStringLiteral("2000000000")));
    DesktopGame game(1, {&store, &sound});
    TimedListener listener(record ? &game.recorder() : nullptr);
    game.windows().setEventListener(&listener);
    if (record) {
        ReplayRecorder &recorder = game.recorder();
        recorder.afterTopLevelEvent = [&listener, menus = recorder.afterTopLevelEvent] {
            const long long start = monotonicNs();
            menus();
            listener.menus += monotonicNs() - start;
        };
    }
    app.form = &game.program().frmMain;
    app.platform = &game.windows();
    app.sound = &sound;
    app.window = &game.window();
    app.listener = &listener;
    app.recorder = &game.recorder();
    app.oneRound = true;
    app.steer = true;
    game.start();

    QTimer::singleShot(1500, [&app] { app.clickVisibleButton(); });
    QTimer::singleShot(1500 + seconds * 1000, [&app] { app.steer = false; });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!app.roundOver)
            return;
        poll.stop();
        long long outside = listener.spent;
        for (const Tick &t : app.ticks) {
            std::printf("tick %lld %d %lld %lld %lld %lld %lld\n", t.start, t.interval, t.tick,
                        t.tickCpu, t.recorder, t.recorderBytes, t.menus);
            outside -= t.recorder;
        }
        const ModSkerrow &mod = game.program().mod;
        std::printf("between %lld\n", outside);
        std::printf("round %ld %d %d\n", long(app.ticks.size()), int(mod.lngScore), int(mod.intLevel));
        if (record) {
            QFile file(game.recorder().lastRoundPath());
            if (file.open(QIODevice::ReadOnly)) {
                const QByteArray script = file.readAll();
                std::printf("replay %lld %lld\n", (long long)script.size(), (long long)script.count('\n'));
                QFile out(copy);
                if (out.open(QIODevice::WriteOnly))
                    out.write(script);
            } else {
                std::printf("replay none\n");
            }
        }
        std::fflush(stdout);
        QApplication::exit(0);
    });
    poll.start(250);
    const int status = app.exec();
    app.form = nullptr;
    return status;
}

int cap(TimingApplication &app)
{
    SoundPlayer player(QtPlatform::findProgramFolder());
    CountingSound sound(player);
    MemorySettingsStore store;
    store.put(QStringLiteral("Options"), QStringLiteral("Starting Level"), QStringLiteral("10"));
    DesktopGame game(1, {&store, &sound});
    app.window = &game.window();
    game.start();
    ReplayRecorder &recorder = game.recorder();
    FrmMain &form = game.program().frmMain;
    QTimer::singleShot(1500, [&] {
        app.clickVisibleButton();
        qsizetype peak = 0;
        qsizetype before = 0;
        long calls = 0;
        const long long start = monotonicNs();
        // A key press is the shortest line: the most calls a recording can take.
        for (; calls < 10000000; ++calls) {
            recorder.eventBegins(QStringLiteral("key 37"));
            recorder.eventEnds();
            const qsizetype now = recorder.memoryInUse();
            if (now < before / 2)
                break;
            peak = std::max(peak, now);
            before = now;
        }
        const long long spent = monotonicNs() - start;
        std::printf("cap %ld %lld %lld %lld\n", calls, (long long)peak,
                    (long long)recorder.memoryInUse(), spent / std::max(1L, calls));
        std::fflush(stdout);
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (form.isRoundInProgress())
            return;
        poll.stop();
        QFile file(recorder.lastRoundPath());
        if (file.exists())
            std::printf("replay %lld\n", (long long)file.size());
        else
            std::printf("replay none\n");
        std::fflush(stdout);
        QApplication::exit(0);
    });
    QTimer::singleShot(3000, [&poll] { poll.start(250); });
    return app.exec();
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
    if (args.size() == 6 && args[1] == QLatin1String("replay"))
        return replay(app, args[2].toInt(), args[3].toInt(), args[4] == QLatin1String("record"),
                      args[5]);
    if (args.size() == 2 && args[1] == QLatin1String("cap"))
        return cap(app);
    if (args.size() == 3 && args[1] == QLatin1String("sound"))
        return sound(args[2].toInt());
    std::fprintf(stderr, "usage: game_probe rounds SECONDS LEVEL STEER [verify] | replay SECONDS LEVEL record|bypass COPY | cap | sound COUNT\n");
    return 2;
}
