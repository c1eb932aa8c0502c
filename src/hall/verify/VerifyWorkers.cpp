/*
 * Runs a pool of verification threads, each looping on its own store connection: claim a queued
 * round under a lease, re-run it through the checker, judge it and write the verdict back. The
 * threads share only the mutex, the condition variable, the wakeup counter, the stop flag and the
 * finished count. start() spawns the threads and stop() (also run by the destructor) sets the
 * flag, wakes every thread and joins them. wake() cuts an idle wait short so a new round is looked
 * at without waiting out the poll interval.
 */
#include "hall/verify/VerifyWorkers.h"

#include <QCoreApplication>
#include <QSysInfo>

#include <chrono>

namespace skerrow::hall {

VerifyWorkers::VerifyWorkers(StoreAddress address, VerifySettings settings, ReplayChecker checker, HallClock clock)
    : address_(std::move(address)), settings_(settings), checker_(std::move(checker)), clock_(std::move(clock))
{
}

VerifyWorkers::~VerifyWorkers()
{
    stop();
}

void VerifyWorkers::start()
{
    // Each call adds settings_.threads threads; stop() clears the list, so start() may follow a
    // stop().
    for (int i = 0; i < settings_.threads; ++i)
        threads_.emplace_back([this, i] { run(i); });
}

void VerifyWorkers::stop()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wakeUp_.notify_all();
    for (std::thread &thread : threads_)
        thread.join();
    threads_.clear();
}

void VerifyWorkers::wake()
{
    {
        std::lock_guard lock(mutex_);
        // A counter rather than a flag: a wake that lands while a worker is busy still shows on
        // its next idle, because wakeups_ then differs from the worker's seen count.
        ++wakeups_;
    }
    wakeUp_.notify_one();
}

void VerifyWorkers::run(int index)
{
    // Unique among all workers of all machines: the lease names its holder.
    const QString owner = QStringLiteral("%1:%2:%3")
                              .arg(QSysInfo::machineHostName())
                              .arg(QCoreApplication::applicationPid())
                              .arg(index);
    std::unique_ptr<HallStore> store;
    bool complained = false;
    quint64 seen = 0;
    // Waits up to MS, returning early on stop or on a wake not yet seen. For example, with
    // wakeups_ at 3 and seen at 2 it returns at once and sets seen to 3. It is false only when
    // stopping.
    auto idle = [&](qint64 ms) {
        std::unique_lock lock(mutex_);
        wakeUp_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return stopping_ || wakeups_ != seen; });
        seen = wakeups_;
        return !stopping_;
    };
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_)
                return;
        }
        if (!store) {
            QString error;
            // The connection name carries the thread index, so each thread has a connection of its
            // own.
            store = OpenHallStore(address_, QStringLiteral("verify-%1").arg(index), error);
            if (!store) {
                // complained limits the warning to one per outage; the first successful claim logs
                // the recovery and resets it.
                if (!complained)
                    qWarning("worker %d cannot reach the database: %s", index, qPrintable(error));
                complained = true;
                if (!idle(1000))
                    return;
                continue;
            }
        }
        const std::optional<std::optional<ClaimedRound>> claimed =
            store->claimRound(owner, clock_.nowMs(), settings_.leaseMs);
        if (!claimed) {
            if (!complained)
                qWarning("worker %d cannot take a round: %s", index, qPrintable(store->lastError()));
            complained = true;
            if (!idle(1000))
                return;
            continue;
        }
        if (complained)
            qInfo("worker %d reaches the database again", index);
        complained = false;
        // The database answered but no round is queued: sleep the poll interval, or less if woken.
        if (!*claimed) {
            if (!idle(settings_.pollMs))
                return;
            continue;
        }
        const ClaimedRound &round = **claimed;
        if (settings_.holdAfterClaimMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(settings_.holdAfterClaimMs));
        const Verdict verdict = JudgeRound(checker_(round.replay), round);
        // The verdict is kept until the database takes it: a worker that cannot write it
        // tries again rather than dropping a round it re-ran.
        for (int attempt = 0;; ++attempt) {
            // false means the lease now names another owner, so this verdict is not recorded and
            // the round is left to that worker.
            const std::optional<bool> done = store->finishRound(round.id, owner, verdict, clock_.nowMs());
            if (done) {
                if (*done) {
                    ++finished_;
                    qInfo("round %lld %s%s%s", static_cast<long long>(round.id),
                          verdict.verified ? "verified" : "rejected: ",
                          verdict.verified ? "" : qPrintable(verdict.reasonCode),
                          verdict.verified ? qPrintable(QStringLiteral(" (score %1)").arg(verdict.score)) : "");
                } else {
                    qInfo("round %lld was taken over by another worker", static_cast<long long>(round.id));
                }
                break;
            }
            if (attempt == 0)
                qWarning("worker %d cannot record round %lld: %s", index, static_cast<long long>(round.id),
                         qPrintable(store->lastError()));
            // Between attempts the worker waits a second; on stop it leaves the round unfinished
            // under its lease.
            if (!idle(1000))
                return;
        }
    }
}

} // namespace skerrow::hall
