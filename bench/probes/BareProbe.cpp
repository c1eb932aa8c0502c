// References measured beside the game in the same run: what plain Qt does on its own.
//
//   bare_probe timer INTERVAL_MS SECONDS precise|coarse  a repeating QTimer:
//       "tick START_NS"
//   bare_probe sound COUNT  QSoundEffect::play() called on the UI thread: "call NS CPU_NS"
//   bare_probe stalls SECONDS  a busy loop that reports every gap of 50 µs or more in its
//       running: "gap NS CPU_NS" (CPU_NS: how much of it counted as its own CPU time)
//   bare_probe repaint SECONDS [SCALE|fullSCALE [PICTURES]]  the least a tick of a game can
//       cost in a 320 x 270 window (SCALE times as large; full screen with the field at SCALE):
//       a precise 150 ms timer moves PICTURES (1) pictures of 48 x 80 16 pixels each and
//       repaints just those: "tick START_NS TICK_NS TICK_CPU_NS REPAINT_NS REPAINT_CPU_NS"
#include "Probe.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPaintEvent>
#include <QSoundEffect>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

namespace {

using probe::monotonicNs;
using probe::threadCpuNs;

int timer(int interval, int seconds, bool precise)
{
    std::vector<long long> ticks;
    QTimer every;
    every.setTimerType(precise ? Qt::PreciseTimer : Qt::CoarseTimer);
    QObject::connect(&every, &QTimer::timeout, [&ticks] { ticks.push_back(monotonicNs()); });
    every.start(interval);
    QTimer::singleShot(seconds * 1000, [&] {
        for (long long start : ticks)
            std::printf("tick %lld\n", start);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return QCoreApplication::exec();
}

int sound(int count)
{
    const auto effects = probe::loadEveryEffect(QDir(QCoreApplication::applicationDirPath()));
    probe::Calls calls;
    QTimer every;
    QObject::connect(&every, &QTimer::timeout, [&] {
        QSoundEffect &effect = *effects[calls.size() % effects.size()];
        const long long start = monotonicNs();
        const long long cpuStart = threadCpuNs();
        effect.play();
        calls.emplace_back(monotonicNs() - start, threadCpuNs() - cpuStart);
        if (int(calls.size()) == count) {
            every.stop();
            probe::printCalls(calls);
            // Tearing Qt Multimedia down with sounds still playing can crash Qt 6.4; there is
            // nothing left to measure.
            QTimer::singleShot(300, [] { std::_Exit(0); });
        }
    });
    // The same rhythm as the game's probe: loading has its time, a first call is not
    // counted, then a call follows every 60 ms.
    QTimer::singleShot(1000, [&effects] { effects.front()->play(); });
    QTimer::singleShot(1500, [&every] { every.start(60); });
    return QCoreApplication::exec();
}

// A thread that never sleeps should see the monotonic clock advance without gaps; every gap
// is time it was not running. When its CPU clock advanced across the gap as well, the pause
// happened outside the guest (the hypervisor ran something else on this virtual CPU) and is
// booked as this thread's own CPU time: no figure of thread CPU time here is free of it.
int stalls(int seconds)
{
    const long long end = monotonicNs() + seconds * 1000000000LL;
    long long before = monotonicNs();
    long long cpuBefore = threadCpuNs();
    while (before < end) {
        const long long now = monotonicNs();
        const long long cpuNow = threadCpuNs();
        if (now - before >= 50000)
            std::printf("gap %lld %lld\n", now - before, cpuNow - cpuBefore);
        before = now;
        cpuBefore = cpuNow;
    }
    std::fflush(stdout);
    return 0;
}

// The least a tick of a game can cost: a precise 150 ms timer moves PICTURES pictures of
// 48 x 80, each 16 pixels down, and repaints just the box around where each was and is,
// drawn SCALE times as large without smoothing, as the game's field is. Full screen: the
// window fills the screen, black, the field in its middle.
class Sprite : public QWidget {
public:
    Sprite(int scale, int pictures, bool fullScreen) : scale_(scale), fullScreen_(fullScreen)
    {
        if (!fullScreen)
            setFixedSize(320 * scale, 270 * scale);
        setAttribute(Qt::WA_OpaquePaintEvent);
        picture_.fill(QColor(0, 160, 0));
        for (int i = 0; i < pictures; ++i)
            tops_.push_back(-80 + 48 * i);
    }

    void step()
    {
        for (int &top : tops_) {
            const int index = int(&top - tops_.data());
            const QRect before = box(index);
            top = top >= 190 ? -80 : top + 16;
            update(onScreen(before.united(box(index))));
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (fullScreen_ && origin() != QPoint(0, 0))
            painter.fillRect(rect(), Qt::black);
        painter.translate(origin());
        painter.scale(scale_, scale_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.fillRect(QRect(0, 0, 320, 270), QColor(0, 255, 255));
        for (int i = 0; i < int(tops_.size()); ++i)
            painter.drawPixmap(box(i), picture_);
    }

private:
    QPoint origin() const
    {
        return fullScreen_ ? QPoint((width() - 320 * scale_) / 2, (height() - 270 * scale_) / 2)
                           : QPoint(0, 0);
    }
    QRect box(int index) const { return {8 + 104 * index, tops_[std::size_t(index)], 48, 80}; }
    QRect onScreen(const QRect &box) const
    {
        return QRect(box.topLeft() * scale_ + origin(), box.size() * scale_);
    }

    QPixmap picture_{48, 80};
    int scale_;
    bool fullScreen_;
    std::vector<int> tops_;
};

struct Sample {
    long long start = 0, tick = 0, tickCpu = 0, repaint = -1, repaintCpu = 0;
};

// Times the timer's event and the update request that follows it, as the game's probe does.
class TimingApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (timer && receiver == timer && event->type() == QEvent::Timer) {
            Sample sample;
            sample.start = monotonicNs();
            const long long cpu = threadCpuNs();
            const bool result = QApplication::notify(receiver, event);
            sample.tick = monotonicNs() - sample.start;
            sample.tickCpu = threadCpuNs() - cpu;
            samples.push_back(sample);
            pending = true;
            return result;
        }
        if (pending && event->type() == QEvent::UpdateRequest
            && QThread::currentThread() == thread()) {
            const long long start = monotonicNs();
            const long long cpu = threadCpuNs();
            const bool result = QApplication::notify(receiver, event);
            samples.back().repaint = monotonicNs() - start;
            samples.back().repaintCpu = threadCpuNs() - cpu;
            pending = false;
            return result;
        }
        return QApplication::notify(receiver, event);
    }

    QTimer *timer = nullptr;
    bool pending = false;
    std::vector<Sample> samples;
};

int repaint(TimingApplication &app, int seconds, int scale, int pictures, bool fullScreen)
{
    Sprite window(scale, pictures, fullScreen);
    window.setWindowTitle(QStringLiteral("bare"));
    if (fullScreen)
        window.showFullScreen();
    else
        window.show();
    QTimer every;
    every.setTimerType(Qt::PreciseTimer);
    QObject::connect(&every, &QTimer::timeout, &window, &Sprite::step);
    app.timer = &every;
    QTimer::singleShot(1500, [&every] { every.start(150); });
    QTimer::singleShot(1500 + seconds * 1000, [&app] {
        for (const Sample &s : app.samples)
            std::printf("tick %lld %lld %lld %lld %lld\n", s.start, s.tick, s.tickCpu, s.repaint,
                        s.repaintCpu);
        std::fflush(stdout);
        QApplication::exit(0);
    });
    const int status = QApplication::exec();
    app.timer = nullptr;
    return status;
}

void usage()
{
    std::fprintf(stderr, "usage: bare_probe timer INTERVAL_MS SECONDS precise|coarse | sound COUNT"
                         " | repaint SECONDS | stalls SECONDS\n");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 3 && argc <= 5 && std::strcmp(argv[1], "repaint") == 0) {
        const int seconds = std::atoi(argv[2]);
        const bool fullScreen = argc >= 4 && std::strncmp(argv[3], "full", 4) == 0;
        // "full3": full screen with the field at 3 x.
        const int scale = argc < 4 ? 1 : std::max(1, std::atoi(argv[3] + (fullScreen ? 4 : 0)));
        const int pictures = argc < 5 ? 1 : std::max(1, std::atoi(argv[4]));
        TimingApplication app(argc, argv);
        return repaint(app, seconds, scale, pictures, fullScreen);
    }
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 5 && args[1] == QLatin1String("timer"))
        return timer(args[2].toInt(), args[3].toInt(), args[4] == QLatin1String("precise"));
    if (args.size() == 3 && args[1] == QLatin1String("sound"))
        return sound(args[2].toInt());
    if (args.size() == 3 && args[1] == QLatin1String("stalls"))
        return stalls(args[2].toInt());
    usage();
    return 2;
}
