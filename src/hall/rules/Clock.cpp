/*
 * Reads the system time and adds the whole number held in the offset file, reopened at every call.
 */
#include "hall/rules/Clock.h"

#include <QDateTime>
#include <QFile>

namespace skerrow::hall {

qint64 HallClock::nowMs() const
{
    qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!offsetFile_.isEmpty()) {
        QFile file(offsetFile_);
        if (file.open(QIODevice::ReadOnly))
            now += file.readAll().trimmed().toLongLong();
    }
    return now;
}

} // namespace skerrow::hall
