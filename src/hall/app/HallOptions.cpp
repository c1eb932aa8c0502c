#include "hall/app/HallOptions.h"

#include "common/ProjectInfo.h"
#include "hall/rules/Tickets.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>

namespace skerrow::hall {

namespace {

constexpr const char *kDefaultConfig = "/etc/skerrow-hall.conf";

HallOptions exitWith(int code, const QString &message = {})
{
    if (!message.isEmpty())
        std::fprintf(stderr, "skerrow-hall: %s\n", qPrintable(message));
    HallOptions options;
    options.mode = HallOptions::Mode::Exit;
    options.exitCode = code;
    return options;
}

// The folder for the SQLite file and the secret: systemd's StateDirectory when the service
// runs under it, otherwise the user's data folder.
QString defaultDataFolder()
{
    const QString state = qEnvironmentVariable("STATE_DIRECTORY").section(u':', 0, 0);
    if (!state.isEmpty())
        return state;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("skerrow-hall"));
}

bool readCount(const QString &text, qint64 low, qint64 high, qint64 &value)
{
    bool ok = false;
    const qint64 read = text.toLongLong(&ok);
    if (!ok || read < low || read > high)
        return false;
    value = read;
    return true;
}

} // namespace

HallOptions ReadHallOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The world Hall of Fame of Skerrow 2: takes rounds played on its tickets, re-runs each with the\n"
        "game's own core and ranks the ones it reproduces. Serves a JSON API under /api/v1/."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption listen(QStringLiteral("listen"), QStringLiteral("Address and port to serve on (default 127.0.0.1:8480)."), QStringLiteral("HOST:PORT"));
    const QCommandLineOption database(QStringLiteral("database"),
                                      QStringLiteral("postgresql://USER:PASSWORD@HOST:PORT/DB, or a SQLite file (default: hall.sqlite in the data folder)."),
                                      QStringLiteral("URL"));
    const QCommandLineOption config(QStringLiteral("config"), QStringLiteral("Configuration file (default /etc/skerrow-hall.conf when it exists)."), QStringLiteral("FILE"));
    const QCommandLineOption workers(QStringLiteral("workers"), QStringLiteral("Verification threads (default: the number of cores; 0 leaves verification to --worker processes)."), QStringLiteral("N"));
    const QCommandLineOption worker(QStringLiteral("worker"), QStringLiteral("Only verify queued rounds, serving nothing (another machine's share of the work)."));
    const QCommandLineOption secretFile(QStringLiteral("secret-file"), QStringLiteral("The server's secret (default: secret in the data folder, made on first start)."), QStringLiteral("FILE"));
    const QCommandLineOption deletePlayer(QStringLiteral("delete-player"), QStringLiteral("Remove a player, their rounds and their places in the table, then exit."), QStringLiteral("NAME"));
    const QCommandLineOption lease(QStringLiteral("lease"), QStringLiteral("Seconds a worker holds a round before another may take it (default 120)."), QStringLiteral("SECONDS"));
    const QCommandLineOption trustProxy(QStringLiteral("trust-proxy"), QStringLiteral("Take the client's address from X-Real-IP when the peer is on the loopback (nginx in front)."));
    // For the fault tests only, so not in --help.
    QCommandLineOption clockOffset(QStringLiteral("test-clock-offset-file"), QString(), QStringLiteral("FILE"));
    clockOffset.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption hold(QStringLiteral("test-hold-after-claim-ms"), QString(), QStringLiteral("MS"));
    hold.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({listen, database, config, workers, worker, secretFile, deletePlayer, lease, trustProxy, clockOffset, hold});
    if (!parser.parse(arguments))
        return exitWith(2, parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        std::printf("%s", qPrintable(parser.helpText()));
        std::printf("\nConfiguration file keys (INI): listen, database, workers, secret-file, secret, lease-seconds,\n"
                    "ticket-lifetime-hours, writes-per-minute, reads-per-minute, trust-proxy. Options override them.\n");
        return exitWith(0);
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("skerrow-hall %s\n", kVersion);
        return exitWith(0);
    }
    if (!parser.positionalArguments().isEmpty())
        return exitWith(2, QStringLiteral("unexpected argument %1 (see --help)").arg(parser.positionalArguments().first()));

    QString configPath = parser.value(config);
    if (configPath.isEmpty() && QFileInfo::exists(QLatin1String(kDefaultConfig)))
        configPath = QLatin1String(kDefaultConfig);
    if (!configPath.isEmpty() && !QFileInfo(configPath).isReadable())
        return exitWith(2, QStringLiteral("the configuration file %1 cannot be read").arg(configPath));
    QSettings file(configPath.isEmpty() ? QStringLiteral("/dev/null") : configPath, QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        return exitWith(2, QStringLiteral("the configuration file %1 is not a valid INI file").arg(configPath));
    auto setting = [&](const QCommandLineOption &option, const QString &key) {
        return parser.isSet(option) ? parser.value(option) : file.value(key).toString();
    };

    HallOptions options;
    options.dataFolder = defaultDataFolder();

    const QString listenText = setting(listen, QStringLiteral("listen"));
    if (!listenText.isEmpty()) {
        const qsizetype colon = listenText.lastIndexOf(u':');
        QString host = listenText.left(colon);
        if (host.startsWith(u'[') && host.endsWith(u']'))
            host = host.mid(1, host.size() - 2);
        qint64 port = 0;
        if (colon < 1 || !options.listenAddress.setAddress(host) || !readCount(listenText.mid(colon + 1), 0, 65535, port))
            return exitWith(2, QStringLiteral("--listen takes HOST:PORT with a numeric address, such as 127.0.0.1:8480"));
        options.listenPort = quint16(port);
    }

    QString databaseText = setting(database, QStringLiteral("database"));
    if (databaseText.isEmpty())
        databaseText = QDir(options.dataFolder).filePath(QStringLiteral("hall.sqlite"));
    QString error;
    const std::optional<StoreAddress> address = StoreAddress::parse(databaseText, error);
    if (!address)
        return exitWith(2, error);
    options.database = *address;

    qint64 count = QThread::idealThreadCount();
    const QString workersText = setting(workers, QStringLiteral("workers"));
    if (!workersText.isEmpty() && !readCount(workersText, 0, 256, count))
        return exitWith(2, QStringLiteral("--workers takes a number from 0 to 256"));
    options.verify.threads = int(count);

    const QString leaseText = setting(lease, QStringLiteral("lease-seconds"));
    qint64 leaseSeconds = 120;
    if (!leaseText.isEmpty() && !readCount(leaseText, 1, 86400, leaseSeconds))
        return exitWith(2, QStringLiteral("--lease takes seconds from 1 to 86400"));
    options.verify.leaseMs = leaseSeconds * 1000;

    qint64 hours = TicketSigner::kDefaultLifetimeMs / 3600000;
    const QString lifetime = file.value(QStringLiteral("ticket-lifetime-hours")).toString();
    if (!lifetime.isEmpty() && !readCount(lifetime, 1, 24 * 30, hours))
        return exitWith(2, QStringLiteral("ticket-lifetime-hours takes hours from 1 to 720"));
    options.ticketLifetimeMs = hours * 3600000;

    for (const auto &[key, target] : {std::pair{"writes-per-minute", &options.api.writesPerMinute},
                                      std::pair{"reads-per-minute", &options.api.readsPerMinute}}) {
        const QString text = file.value(QLatin1String(key)).toString();
        qint64 value = *target;
        if (!text.isEmpty() && !readCount(text, 0, 1'000'000, value))
            return exitWith(2, QStringLiteral("%1 takes a number (0: no limit)").arg(QLatin1String(key)));
        *target = int(value);
    }

    options.http.maxBodyBytes = kMaxReplayBytes;
    options.http.trustProxy = parser.isSet(trustProxy) || file.value(QStringLiteral("trust-proxy")).toBool();

    options.secretFile = setting(secretFile, QStringLiteral("secret-file"));
    if (options.secretFile.isEmpty())
        options.secretFile = QDir(options.dataFolder).filePath(QStringLiteral("secret"));
    if (!parser.isSet(secretFile))
        options.secret = file.value(QStringLiteral("secret")).toString().toUtf8();
    if (!options.secret.isEmpty() && options.secret.size() < 32)
        return exitWith(2, QStringLiteral("the configured secret must be at least 32 characters"));

    options.clockOffsetFile = parser.value(clockOffset);
    qint64 holdMs = 0;
    if (parser.isSet(hold) && !readCount(parser.value(hold), 0, 3'600'000, holdMs))
        return exitWith(2, QStringLiteral("--test-hold-after-claim-ms takes milliseconds"));
    options.verify.holdAfterClaimMs = holdMs;

    if (parser.isSet(deletePlayer)) {
        options.mode = HallOptions::Mode::DeletePlayer;
        options.deleteName = parser.value(deletePlayer);
    } else if (parser.isSet(worker)) {
        options.mode = HallOptions::Mode::Worker;
        if (options.verify.threads == 0)
            options.verify.threads = 1;
    }
    return options;
}

} // namespace skerrow::hall
