#pragma once

#include "hall/http/HallApi.h"
#include "hall/http/HallHttpServer.h"
#include "hall/store/HallStore.h"
#include "hall/verify/VerifyWorkers.h"

#include <QHostAddress>
#include <QStringList>

namespace skerrow::hall {

// The longest replay the game can record: the recorder gives up on a round whose events
// pass 3 MiB (3,145,728 bytes), and the header and the settings lines before the events
// add a few hundred bytes; 64 KiB more leaves room for a settings store with keys of other
// programs' versions.
constexpr qint64 kMaxReplayBytes = 3 * 1024 * 1024 + 64 * 1024;

struct HallOptions {
    enum class Mode { Serve, Worker, DeletePlayer, Exit } mode = Mode::Serve;
    int exitCode = 0;

    QHostAddress listenAddress = QHostAddress::LocalHost;
    quint16 listenPort = 8480;
    StoreAddress database;
    QString dataFolder;
    QString secretFile;
    QByteArray secret;
    qint64 ticketLifetimeMs = 0;
    QString deleteName;
    QString clockOffsetFile;
    VerifySettings verify;
    ApiSettings api;
    HttpLimits http;
};

// The command line over the configuration file over the defaults. Prints help, version or
// the problem itself and sets Mode::Exit when the program should end at once.
HallOptions ReadHallOptions(const QStringList &arguments);

} // namespace skerrow::hall
