#include "app/StopRequests.h"

#include "game/Program.h"
#include "scores/FrmHallFame.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace skerrow {

namespace {

int wakeUp[2] = {-1, -1};  // the pipe from the signal handler to the event loop

// A logout or a closed terminal (SIGHUP), a service manager or kill (SIGTERM), Ctrl+C in
// the terminal the game was started from (SIGINT).
constexpr int kStopSignals[] = {SIGTERM, SIGHUP, SIGINT};

extern "C" void onStopSignal(int)
{
    // Only what is safe inside a signal handler: one byte into a pipe that never blocks.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(wakeUp[1], &byte, 1);
    errno = saved;
}

} // namespace

StopRequests::StopRequests(Program &program) : program_(program)
{
    if (::pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) == 0) {
        notifier_ = new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &StopRequests::signalled);
        struct sigaction action {};
        action.sa_handler = onStopSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int signal : kStopSignals) {
            // One ignored from the start stays ignored: whoever started the game asked
            // for that (nohup, a background job of a shell).
            struct sigaction inherited {};
            if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN)
                continue;
            sigaction(signal, &action, nullptr);
            caught_.push_back(signal);
        }
    }
    // The session manager asks every program to save before the session ends; the
    // logout may still be cancelled, so the game saves and goes on.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &StopRequests::saveForSession);
}

StopRequests::~StopRequests()
{
    if (notifier_) {
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        for (const int signal : caught_)
            sigaction(signal, &action, nullptr);
        ::close(wakeUp[0]);
        ::close(wakeUp[1]);
    }
}

void StopRequests::signalled()
{
    char bytes[16];
    while (::read(wakeUp[0], bytes, sizeof bytes) > 0) {
    }
    // Every event loop ends, the open dialogs' first: each closes as by its close box on
    // the way out, and the store writes what it holds as the game is taken down.
    QCoreApplication::exit(0);
}

void StopRequests::saveForSession()
{
    if (FrmHallFame *dialog = program_.frmHallFame)
        dialog->keepTable();
}

} // namespace skerrow
