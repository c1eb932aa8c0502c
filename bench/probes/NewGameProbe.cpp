// How long New Game takes in the game's own window, from the F2 key press reaching the
// window to the round running, taking part in the world Hall of Fame or not. Prints raw
// samples; bench/online_bench.py turns them into figures.
//
//   newgame_probe COUNT [SERVER NAME]  COUNT presses of F2 on the title screen, each round
//       ended at once with no points (nothing to send); with SERVER the game takes part
//       first (a fresh install token, sending on) and each press waits until the game has
//       had time to fetch its next ticket from SERVER. Lines: "press NS TICKETED" (TICKETED 1
//       when the round was played on a ticket).
#include "Probe.h"

#include "app/DesktopGame.h"
#include "app/OnlineHall.h"
#include "settings/MemorySettingsStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <cstdio>

namespace {

using namespace skerrow;

class Silence : public SoundOutput {
public:
    void play(const QString &, float) override {}
};

// Runs the event loop for MS milliseconds: the window settles, a ticket's answer arrives.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2 && args.size() != 4) {
        std::fprintf(stderr, "usage: newgame_probe COUNT [SERVER NAME]\n");
        return 2;
    }
    const int count = args[1].toInt();
    MemorySettingsStore store;
    Silence sound;
    DesktopGame game(1, {&store, &sound});
    game.start();
    settle(500);
    if (args.size() == 4) {
        OnlineConfig config = game.online().config();
        config.server = args[2];
        config.name = args[3];
        config.send = true;
        if (!game.online().apply(config)) {
            std::fprintf(stderr, "newgame_probe: the online settings cannot be saved\n");
            return 1;
        }
    }
    FrmMain &form = game.program().frmMain;
    // One press more than asked, first and unprinted: the first round loads what every
    // later one finds at hand.
    for (int i = -1; i < count; ++i) {
        // Loopback answers in a few milliseconds: the next ticket is at hand by then.
        settle(args.size() == 4 ? 400 : 100);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_F2, Qt::NoModifier);
        const long long start = probe::monotonicNs();
        QCoreApplication::sendEvent(&game.window(), &press);
        while (!form.isRoundRunning())
            QCoreApplication::processEvents();
        const long long took = probe::monotonicNs() - start;
        QCoreApplication::sendEvent(&game.window(), &release);
        if (i >= 0) {
            std::printf("press %lld %d\n", took, game.program().roundTicket() ? 1 : 0);
            std::fflush(stdout);
        }
        // Over with no points, inside an event as a tick ends a round: the recorder closes
        // the round as it would at GAME OVER, and nothing is kept for sending.
        game.windows().eventBegins(QStringLiteral("tick"));
        form.EndGame();
        game.windows().syncViews();
        game.windows().eventEnds();
    }
    return 0;
}
