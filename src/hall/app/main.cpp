/*
 * Reads the options and then runs one of four modes: it exits at once with the options' code,
 * removes one player, runs only the verification workers against the database, or serves the JSON
 * API and web pages with workers in the same process. SIGTERM and SIGINT reach the Qt event loop
 * through a pipe. When the loop returns, the workers are stopped explicitly before the store and
 * server go out of scope. In serve mode, each accepted round wakes the workers through the API's
 * roundFiled callback.
 */
#include "hall/app/HallOptions.h"
#include "hall/app/Logging.h"
#include "hall/http/HallApi.h"
#include "hall/http/HallHttpServer.h"
#include "hall/http/HallWebRoutes.h"
#include "hall/rules/PlayerNames.h"
#include "hall/rules/Secret.h"
#include "hall/verify/ReplayCheck.h"
#include "hall/verify/VerifyWorkers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <unistd.h>

using namespace skerrow::hall;

namespace {

// The signal handler writes to the write end and the notifier watches the read end. Both stay -1
// if pipe() fails, and in that case no handler is ever installed.
int signalPipe[2] = {-1, -1};

// The handler only calls write(), because little else is async-signal-safe. The byte's value is
// never read; its arrival alone triggers the quit.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// SIGTERM (systemd's stop) and SIGINT end the event loop, so the workers finish the round
// in hand and the connections close in order.
void quitOnSignals(QCoreApplication &app)
{
    // If no pipe can be made, the default signal actions remain, so a stop signal ends the process
    // without the workers' orderly stop.
    if (::pipe(signalPipe) != 0)
        return;
    // The notifier is parented to app, so it lives as long as the event loop it quits.
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] {
        qInfo("stopping");
        app.quit();
    });
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
}

// Returns the process exit code: 0 when the player was removed, 1 when the database cannot be
// opened, the removal fails or no such player exists.
int deletePlayer(const HallOptions &options)
{
    QString error;
    const std::unique_ptr<HallStore> store = OpenHallStore(options.database, QStringLiteral("admin"), error);
    if (!store) {
        qCritical("cannot open the database %s: %s", qPrintable(options.database.describe()), qPrintable(error));
        return 1;
    }
    const PlayerName name = ReadPlayerName(options.deleteName);
    // Uses the normalized key when the given text reads as a name; otherwise it uses the raw text.
    // An empty optional means a database failure.
    const std::optional<qint64> removed = store->deletePlayer(name.key.isEmpty() ? options.deleteName : name.key);
    if (!removed) {
        qCritical("the player could not be removed: %s", qPrintable(store->lastError()));
        return 1;
    }
    // A negative count is the store's way of saying no player matched.
    if (*removed < 0) {
        std::fprintf(stderr, "skerrow-hall: there is no player named %s\n", qPrintable(options.deleteName));
        return 1;
    }
    std::printf("removed the player %s and %lld rounds\n", qPrintable(options.deleteName), static_cast<long long>(*removed));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("skerrow-hall"));
    InstallHallLogging();
    // Logging is installed first, so any problem reported while reading the options already uses
    // the hall's line format.
    const HallOptions options = ReadHallOptions(QCoreApplication::arguments());
    switch (options.mode) {
    case HallOptions::Mode::Exit: return options.exitCode;
    case HallOptions::Mode::DeletePlayer: return deletePlayer(options);
    case HallOptions::Mode::Serve:
    case HallOptions::Mode::Worker: break;
    }
    // Signals are hooked only for the two long-running modes; Exit and DeletePlayer return above.
    quitOnSignals(app);
    const HallClock clock(options.clockOffsetFile);
    // The SQLite file and the secret: the players' token hashes are nobody else's business.
    if (!QFileInfo::exists(options.dataFolder) && QDir().mkpath(options.dataFolder))
        QFile::setPermissions(options.dataFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // Worker mode needs neither the secret nor an HTTP server, only the database and the clock.
    if (options.mode == HallOptions::Mode::Worker) {
        VerifyWorkers workers(options.database, options.verify, CheckReplayWithCore, clock);
        workers.start();
        qInfo("verifying rounds from %s with %d threads", qPrintable(options.database.describe()), options.verify.threads);
        const int code = app.exec();
        workers.stop();
        return code;
    }

    QString error;
    // A secret given directly in the options takes precedence over the secret file.
    QByteArray secret = options.secret;
    if (secret.isEmpty())
        secret = LoadOrCreateSecret(options.secretFile, error);
    if (secret.isEmpty()) {
        qCritical("%s", qPrintable(error));
        return 1;
    }
    const std::unique_ptr<HallStore> store = OpenHallStore(options.database, QStringLiteral("http"), error);
    if (!store) {
        qCritical("cannot open the database %s: %s", qPrintable(options.database.describe()), qPrintable(error));
        return 1;
    }
    HallApi api(*store, secret, options.ticketLifetimeMs, clock, options.api);
    HallHttpServer server(options.http);
    api.addRoutes(server);
    HallWebRoutes pages(*store, clock, options.api.readsPerMinute);
    pages.addRoutes(server);
    if (!server.listenOn(options.listenAddress, options.listenPort))
        return 1;
    // The workers start only after listening succeeded, so a port that cannot be bound leaves no
    // threads to stop.
    VerifyWorkers workers(options.database, options.verify, CheckReplayWithCore, clock);
    // Captures workers by reference. This holds because roundFiled runs only from request handling
    // inside app.exec(), which returns before workers goes out of scope.
    api.roundFiled = [&workers] { workers.wake(); };
    workers.start();
    qInfo("serving http://%s:%u/ from %s, %d verification threads", qPrintable(options.listenAddress.toString()),
          server.port(), qPrintable(options.database.describe()), options.verify.threads);
    const int code = app.exec();
    // The workers are stopped while the store and the API still exist, so their threads finish
    // before anything they share is destroyed.
    workers.stop();
    return code;
}
