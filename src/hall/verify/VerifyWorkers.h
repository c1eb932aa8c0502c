#pragma once

#include "hall/rules/Clock.h"
#include "hall/store/HallStore.h"
#include "hall/verify/RoundJudge.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace skerrow::hall {

struct VerifySettings {
    int threads = 1;
    // How long a worker holds a round before another may take it: far longer than the
    // longest round takes to re-run.
    qint64 leaseMs = 120 * 1000;
    // How often an idle worker looks for rounds that other processes filed.
    qint64 pollMs = 500;
    // For the fault tests: a pause between taking a round and judging it, the moment to
    // kill a worker in.
    qint64 holdAfterClaimMs = 0;
};

// Threads that take queued rounds from the database, re-run them and record the verdict;
// each has its own connection. In the server they run beside the HTTP thread, which wakes
// them when a round arrives; in `skerrow-hall --worker` they are all there is.
class VerifyWorkers {
public:
    VerifyWorkers(StoreAddress address, VerifySettings settings, ReplayChecker checker, HallClock clock);
    ~VerifyWorkers();
    VerifyWorkers(const VerifyWorkers &) = delete;
    VerifyWorkers &operator=(const VerifyWorkers &) = delete;

    void start();
    void stop();
    // A round has been filed: an idle worker looks at once.
    void wake();
    qint64 verifiedCount() const { return finished_.load(); }

private:
    void run(int index);

    StoreAddress address_;
    VerifySettings settings_;
    ReplayChecker checker_;
    HallClock clock_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wakeUp_;
    quint64 wakeups_ = 0;
    bool stopping_ = false;
    std::atomic<qint64> finished_{0};
};

} // namespace skerrow::hall
