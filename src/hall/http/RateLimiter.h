#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

namespace skerrow::hall {

// A token bucket per key (an address, a player's token): PER_MINUTE requests a minute, in
// bursts of up to as many. Kept in memory: each server process counts its own share.
class RateLimiter {
public:
    explicit RateLimiter(int perMinute) : perMinute_(perMinute) {}

    // 0 when the request may go ahead; otherwise the seconds until it may.
    int take(const QString &key, qint64 nowMs);

private:
    struct Bucket {
        double tokens = 0;
        qint64 updatedMs = 0;
    };
    void forgetIdle(qint64 nowMs);

    int perMinute_;
    QHash<QString, Bucket> buckets_;
    qint64 lastSweepMs_ = 0;
};

} // namespace skerrow::hall
