// Preloaded (LD_PRELOAD) into the game and into the bare window program alike, so both are
// timed by exactly the same code and the game itself carries no measuring hook. It prints
// CLOCK_MONOTONIC stamps of the stages of a start:
//   loaded-ns       the libraries are loaded and being initialised
//   app-ns          the QApplication is being constructed (after it has reached the X server)
//   show-ns         the first window is shown
//   paint-start-ns  its first paint event begins
//   first-paint-ns  the first frame has been painted and handed to the window system
// then keeps the program running for PERF_HOLD_MS more (so its peak memory covers a settled
// start, sounds loaded) and ends the process without tearing anything down.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

const long long loaded = monotonicNs();

void stamp(const char *stage, long long ns)
{
    std::printf("%s %lld\n", stage, ns);
    std::fflush(stdout);
}

class FirstPaintWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!shown_ && event->type() == QEvent::Show && widget->isWindow()) {
            shown_ = true;
            stamp("show-ns", monotonicNs());
        }
        if (!painted_ && event->type() == QEvent::Paint && widget->window()->isVisible()) {
            painted_ = true;
            stamp("paint-start-ns", monotonicNs());
            // The paint under way ends with the flush to the X server, all within the
            // event being delivered: a zero timer runs right after it.
            QTimer::singleShot(0, this, [] {
                stamp("first-paint-ns", monotonicNs());
                const char *hold = std::getenv("PERF_HOLD_MS");
                QTimer::singleShot(hold ? std::atoi(hold) : 0, [] { _exit(0); });
            });
        }
        return false;
    }

private:
    bool shown_ = false;
    bool painted_ = false;
};

void installWatch()
{
    stamp("loaded-ns", loaded);
    stamp("app-ns", monotonicNs());
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaintWatch(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installWatch)
