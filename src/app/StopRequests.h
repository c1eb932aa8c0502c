#pragma once

#include <QObject>

#include <vector>

class QSocketNotifier;

namespace skerrow {

class Program;

// The ways the game is told to stop from outside its window: SIGTERM, SIGHUP and SIGINT (a
// logout, a closed terminal, a service manager, Ctrl+C) and the desktop session's request
// to save.
// A signal handler may do next to nothing; this one only wakes the event loop through a
// pipe, and the game then stops as quitting does: an open Hall of Fame keeps the typed
// name and saves the table as closing it would (QtPlatform::showModal), and the settings
// are written before the program exits with status 0.
class StopRequests : public QObject {
public:
    explicit StopRequests(Program &program);
    ~StopRequests() override;
    StopRequests(const StopRequests &) = delete;
    StopRequests &operator=(const StopRequests &) = delete;

private:
    void signalled();
    void saveForSession();

    Program &program_;
    QSocketNotifier *notifier_ = nullptr;
    std::vector<int> caught_;  // the signals handled here, set back to their default at the end
};

} // namespace skerrow
