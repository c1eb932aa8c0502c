// Preloaded (LD_PRELOAD) into the game and into the bare window program alike, so both are
// timed by exactly the same code and the game itself carries no measuring hook. It prints
// CLOCK_MONOTONIC once the first frame has been painted and handed to the window system,
// keeps the program running for PERF_HOLD_MS more (so its peak memory covers a settled
// start, sounds loaded), then ends the process without tearing anything down.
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

class FirstPaintWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window()->isVisible()) {
            seen_ = true;
            // The paint under way ends with the flush to the X server, all within the
            // event being delivered: a zero timer runs right after it.
            QTimer::singleShot(0, this, [] {
                std::printf("first-paint-ns %lld\n", monotonicNs());
                std::fflush(stdout);
                const char *hold = std::getenv("PERF_HOLD_MS");
                QTimer::singleShot(hold ? std::atoi(hold) : 0, [] { _exit(0); });
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

void installWatch()
{
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaintWatch(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installWatch)
