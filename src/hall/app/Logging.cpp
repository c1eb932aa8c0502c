#include "hall/app/Logging.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace skerrow::hall {

namespace {

bool toJournal = false;

void writeLine(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    int priority = 6;
    const char *word = "info";
    switch (type) {
    case QtDebugMsg: priority = 7; word = "debug"; break;
    case QtInfoMsg: priority = 6; word = "info"; break;
    case QtWarningMsg: priority = 4; word = "warning"; break;
    case QtCriticalMsg: priority = 3; word = "error"; break;
    case QtFatalMsg: priority = 2; word = "fatal"; break;
    }
    // A message that reached the log from outside (a name, a database's error) must not
    // start a line of its own.
    QString text = message;
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    const QByteArray line = text.toUtf8();
    if (toJournal)
        std::fprintf(stderr, "<%d>%s\n", priority, line.constData());
    else
        std::fprintf(stderr, "skerrow-hall: %s: %s\n", word, line.constData());
    std::fflush(stderr);
}

} // namespace

void InstallHallLogging()
{
    toJournal = !qEnvironmentVariableIsEmpty("JOURNAL_STREAM");
    qInstallMessageHandler(writeLine);
}

} // namespace skerrow::hall
