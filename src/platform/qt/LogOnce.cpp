/*
 * Passes each distinct Qt message on to the handler it replaced only the first time it is seen; a
 * mutex guards the shared set of texts already seen.
 */
#include "platform/qt/LogOnce.h"

#include <QMutex>
#include <QSet>
#include <QString>
#include <QtGlobal>

namespace skerrow {

namespace {

QtMessageHandler g_next = nullptr;

void logOnce(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Messages come from the sound thread too.
    static QMutex mutex;
    static QSet<QString> said;
    {
        QMutexLocker lock(&mutex);
        // Fatal messages always pass on, even when repeated.
        if (type != QtFatalMsg && said.contains(message))
            return;
        said.insert(message);
    }
    g_next(type, context, message);
}

} // namespace

void InstallLogOnce()
{
    g_next = qInstallMessageHandler(logOnce);
}

} // namespace skerrow
