#include "hall/http/RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace skerrow::hall {

int RateLimiter::take(const QString &key, qint64 nowMs)
{
    if (perMinute_ <= 0)
        return 0;
    forgetIdle(nowMs);
    const double perMs = perMinute_ / 60000.0;
    auto it = buckets_.find(key);
    if (it == buckets_.end())
        it = buckets_.insert(key, Bucket{double(perMinute_), nowMs});
    Bucket &bucket = *it;
    bucket.tokens = std::min<double>(perMinute_, bucket.tokens + double(nowMs - bucket.updatedMs) * perMs);
    bucket.updatedMs = nowMs;
    if (bucket.tokens >= 1.0) {
        bucket.tokens -= 1.0;
        return 0;
    }
    return std::max(1, int(std::ceil((1.0 - bucket.tokens) / perMs / 1000.0)));
}

// A bucket that has filled up again holds nothing worth keeping; without this, every
// address ever seen would stay in memory.
void RateLimiter::forgetIdle(qint64 nowMs)
{
    if (nowMs - lastSweepMs_ < 60000)
        return;
    lastSweepMs_ = nowMs;
    for (auto it = buckets_.begin(); it != buckets_.end();) {
        if (nowMs - it->updatedMs >= 60000)
            it = buckets_.erase(it);
        else
            ++it;
    }
}

} // namespace skerrow::hall
