#pragma once

#include <QString>
#include <QtGlobal>

namespace skerrow::hall {

// Wall-clock time in milliseconds since the Unix epoch, as every rule of the server reads
// it: the tickets' issue and expiry and the rounds' arrival. Tests move it forward through a
// file holding an offset, read at every call, so a running server can be sent into the
// future without waiting.
class HallClock {
public:
    HallClock() = default;
    explicit HallClock(QString offsetFile) : offsetFile_(std::move(offsetFile)) {}
    qint64 nowMs() const;

private:
    QString offsetFile_;
};

} // namespace skerrow::hall
