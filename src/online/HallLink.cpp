#include "online/HallLink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstdio>
#include <utility>

namespace skerrow {

namespace {

// The largest body the server takes; a larger file could never be sent.
constexpr qint64 kMaxRoundBytes = 3211264;
constexpr int kDefaultRetryMs = 5000;
constexpr int kLongestRetryFactor = 720;
// Asking after a round the server took: soon, then less and less often, at most this many
// times the first delay apart.
constexpr int kLongestPollFactor = 120;

int firstRetryMs()
{
    static const int ms = [] {
        bool ok = false;
        const int value = qEnvironmentVariableIntValue("SKERROW_HALL_RETRY_MS", &ok);
        return ok && value > 0 ? value : kDefaultRetryMs;
    }();
    return ms;
}

} // namespace

HallLink::HallLink(QNetworkAccessManager &network, OnlineSettings &settings, QString outboxFolder, QObject *parent)
    : QObject(parent), settings_(settings), client_(network), outbox_(std::move(outboxFolder))
{
    for (QTimer *timer : {&ticketTimer_, &sendTimer_, &pollTimer_})
        timer->setSingleShot(true);
    connect(&ticketTimer_, &QTimer::timeout, this, [this] {
        if (ticket_) {
            ticket_.reset();
            emit ticketChanged();
        }
        fetchTicket();
    });
    connect(&sendTimer_, &QTimer::timeout, this, &HallLink::sendNext);
    connect(&pollTimer_, &QTimer::timeout, this, &HallLink::pollNext);
}

HallLink::~HallLink()
{
    // Whoever listens may be half gone already.
    blockSignals(true);
    stopAll();
}

QString HallLink::defaultOutboxFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Skerrow/outbox"));
}

int HallLink::retryDelay(int failures, const HallError *error)
{
    const qint64 first = firstRetryMs();
    qint64 delay = first << qBound(0, failures - 1, 20);
    delay = qMin(delay, first * kLongestRetryFactor);
    // Spread out, so that many games cut off together do not come back together.
    delay = delay * (90 + QRandomGenerator::global()->bounded(21)) / 100;
    if (error && error->retryAfter > 0)
        delay = qMax(delay, qint64(error->retryAfter) * 1000);
    return int(qBound(qint64(1), delay, qint64(24) * 60 * 60 * 1000));
}

void HallLink::configure(const OnlineConfig &config)
{
    const bool wanted = config.send && !config.token.isEmpty() && !config.name.isEmpty()
                        && HallClient::serverUrl(config.server).has_value();
    if (wanted && active_ && config == config_)
        return;
    stopAll();
    config_ = config;
    if (wanted)
        start();
}

void HallLink::start()
{
    active_ = true;
    client_.setServer(*HallClient::serverUrl(config_.server));
    client_.setToken(config_.token);
    fetchTicket();
    sendNext();
    pollNext();
}

void HallLink::stopAll()
{
    active_ = false;
    client_.abortAll();
    for (QTimer *timer : {&ticketTimer_, &sendTimer_, &pollTimer_})
        timer->stop();
    fetching_ = sending_ = polling_ = false;
    afterRound_.clear();
    ticketFailures_ = sendFailures_ = pollFailures_ = 0;
    pollTurn_.clear();
    skipped_.clear();
    client_.setToken(QString());
    if (ticket_) {
        ticket_.reset();
        emit ticketChanged();
    }
}

void HallLink::setRoundUnderWay(bool underWay)
{
    if (underWay == roundUnderWay_)
        return;
    roundUnderWay_ = underWay;
    if (underWay)
        return;
    const std::vector<std::function<void()>> waiting = std::exchange(afterRound_, {});
    for (const std::function<void()> &work : waiting)
        work();
    if (active_) {
        sendNext();
        pollNext();
    }
}

void HallLink::whenNoRound(std::function<void()> work)
{
    if (roundUnderWay_)
        afterRound_.push_back(std::move(work));
    else
        work();
}

// ---- the ticket kept ready

void HallLink::fetchTicket()
{
    if (!active_ || fetching_ || ticket_)
        return;
    fetching_ = true;
    client_.fetchTicket([this](HallResult<HallTicket> answer) {
        fetching_ = false;
        if (!answer.ok()) {
            ticketTimer_.start(retryDelay(++ticketFailures_, &answer.error));
            return;
        }
        ticketFailures_ = 0;
        ticket_ = *answer.value;
        // A ticket's time counts from its issue, and a round sent late is refused: the
        // ticket waiting for a round is replaced while most of its time is left.
        const qint64 lifetime = ticket_->issued.msecsTo(ticket_->expires);
        const qint64 keep = qBound(qint64(60) * 1000, lifetime / 4, qint64(6) * 60 * 60 * 1000);
        replaceAt_ = QDateTime::currentDateTimeUtc().addMSecs(keep);
        ticketTimer_.start(int(keep));
        emit ticketChanged();
    });
}

void HallLink::ticketTaken()
{
    ticketTimer_.stop();
    ticket_.reset();
    fetchTicket();
}

void HallLink::refreshIfStale()
{
    if (ticket_ && QDateTime::currentDateTimeUtc() >= replaceAt_) {
        ticketTimer_.stop();
        ticket_.reset();
        emit ticketChanged();
        fetchTicket();
    }
}

// ---- the outbox

bool HallLink::post(const QByteArray &replay)
{
    if (!active_)
        return false;
    if (!QDir().mkpath(outbox_)) {
        std::fprintf(stderr, "skerrow: the outbox folder %s could not be made\n",
                     qPrintable(QDir::toNativeSeparators(outbox_)));
        return false;
    }
    // Named by the time it was written, so that the names sort oldest first; a number of
    // fixed width after it for rounds of the same millisecond.
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString path;
    for (int n = 1; path.isEmpty() || QFileInfo::exists(path); ++n)
        path = QDir(outbox_).filePath(QStringLiteral("round-%1-%2.sim").arg(stamp).arg(n, 3, 10, QLatin1Char('0')));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(replay) != replay.size() || !file.commit()) {
        std::fprintf(stderr, "skerrow: the round could not be put in the outbox %s: %s\n",
                     qPrintable(QDir::toNativeSeparators(outbox_)), qPrintable(file.errorString()));
        return false;
    }
    // A new round is a reason to try at once, whatever the last failure was.
    if (!sending_) {
        sendTimer_.stop();
        QTimer::singleShot(0, this, &HallLink::sendNext);
    }
    return true;
}

QStringList HallLink::waiting() const
{
    QStringList paths;
    const QFileInfoList files = QDir(outbox_).entryInfoList({QStringLiteral("*.sim")}, QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &file : files)
        paths << file.filePath();
    return paths;
}

void HallLink::sendNext()
{
    if (!active_ || sending_ || roundUnderWay_)
        return;
    sendTimer_.stop();
    QString path;
    for (const QString &candidate : waiting()) {
        if (!skipped_.contains(candidate)) {
            path = candidate;
            break;
        }
    }
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxRoundBytes) {
        //: Why a round in the outbox was not sent: its file could not be read or is too large; wraps
        refuse(path, {HallError::Kind::Refused, 0, QStringLiteral("unreadable"),
                      QCoreApplication::translate("HallLink", "The round's file could not be read or is too large."), 0});
        return QTimer::singleShot(0, this, &HallLink::sendNext);
    }
    const QByteArray replay = file.read(kMaxRoundBytes + 1);
    file.close();
    sending_ = true;
    client_.sendRound(replay, [this, path](HallResult<qint64> answer) {
        whenNoRound([this, path, answer] { sent(path, answer); });
    });
}

void HallLink::sent(const QString &path, const HallResult<qint64> &answer)
{
    sending_ = false;
    if (answer.ok()) {
        sendFailures_ = 0;
        // The id kept first: a crash in between sends the round again, which the server
        // answers with ticket_used, and the file goes then.
        QStringList rounds = settings_.sentRounds();
        rounds << QStringLiteral("%1 %2").arg(config_.server).arg(*answer.value);
        settings_.setSentRounds(rounds);
        QFile::remove(path);
        emit roundSent(*answer.value);
        if (!polling_ && pollTurn_.isEmpty()) {
            pollFailures_ = 0;
            pollTimer_.start(firstRetryMs());
        }
        return sendNext();
    }
    if (answer.error.code == QLatin1String("ticket_used")) {
        // Only this game sends its rounds: an earlier sending got through, its answer
        // lost on the way.
        sendFailures_ = 0;
        QFile::remove(path);
        return sendNext();
    }
    if (answer.error.kind == HallError::Kind::Refused) {
        sendFailures_ = 0;
        refuse(path, answer.error);
        return sendNext();
    }
    sendTimer_.start(retryDelay(++sendFailures_, &answer.error));
}

void HallLink::refuse(const QString &path, const HallError &error)
{
    const QDir refused(QDir(outbox_).filePath(QStringLiteral("refused")));
    const QString name = QFileInfo(path).fileName();
    const QString target = refused.filePath(name);
    if (!refused.mkpath(QStringLiteral(".")) || (QFileInfo::exists(target) && !QFile::remove(target))
        || !QFile::rename(path, target)) {
        skipped_.insert(path);
    } else {
        // The server's sentence beside the round, for the player who looks.
        QSaveFile reason(refused.filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".txt")));
        const QByteArray text = (error.code + QStringLiteral(": ") + error.message + u'\n').toUtf8();
        if (reason.open(QIODevice::WriteOnly) && reason.write(text) == text.size())
            reason.commit();
    }
    std::fprintf(stderr, "skerrow: the world Hall of Fame refused a round (%s), kept in %s: %s\n",
                 qPrintable(error.code), qPrintable(QDir::toNativeSeparators(refused.path())), qPrintable(error.message));
    emit roundRefused(error.message);
}

// ---- the verdicts

bool HallLink::serverMatches(const QString &entry) const
{
    return entry.section(u' ', 0, 0) == config_.server;
}

void HallLink::pollNext()
{
    if (!active_ || polling_ || roundUnderWay_)
        return;
    pollTimer_.stop();
    if (pollTurn_.isEmpty()) {
        for (const QString &entry : settings_.sentRounds()) {
            if (serverMatches(entry))
                pollTurn_ << entry;
        }
        if (pollTurn_.isEmpty())
            return;
    }
    const QString entry = pollTurn_.takeFirst();
    bool ok = false;
    const qint64 id = entry.section(u' ', 1, 1).toLongLong(&ok);
    const auto forget = [this, entry] {
        QStringList sent = settings_.sentRounds();
        sent.removeAll(entry);
        settings_.setSentRounds(sent);
    };
    const auto next = [this] {
        if (!pollTurn_.isEmpty())
            return pollNext();
        // A whole turn asked: the next after a pause, longer while rounds wait.
        bool waiting = false;
        for (const QString &left : settings_.sentRounds())
            waiting = waiting || serverMatches(left);
        if (waiting) {
            ++pollFailures_;
            pollTimer_.start(qMin(retryDelay(pollFailures_, nullptr), firstRetryMs() * kLongestPollFactor));
        }
    };
    if (!ok || id <= 0) {
        forget();
        return next();
    }
    polling_ = true;
    client_.askVerdict(id, [this, forget, next](HallResult<RoundVerdict> result) {
        whenNoRound([this, forget, next, result] { judged(result, forget, next); });
    });
}

void HallLink::judged(const HallResult<RoundVerdict> &answer, const std::function<void()> &forget,
                      const std::function<void()> &next)
{
    polling_ = false;
    if (!answer.ok()) {
        if (answer.error.code == QLatin1String("round_not_found")) {
            forget();
            return next();
        }
        // The server is away: the turn waits for it.
        pollTurn_.clear();
        pollTimer_.start(retryDelay(++pollFailures_, &answer.error));
        return;
    }
    const RoundVerdict &verdict = *answer.value;
    if (verdict.status == RoundVerdict::Status::Verified) {
        forget();
        emit roundVerified(verdict.rank, verdict.board, verdict.score);
    } else if (verdict.status == RoundVerdict::Status::Rejected) {
        forget();
        emit roundRefused(verdict.reason);
    }
    next();
}

} // namespace skerrow
