#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace skerrow {

// Why a request to the world Hall of Fame came to nothing.
struct HallError {
    enum class Kind {
        Unreachable,  // no connection, a timeout, a TLS failure: try again later
        Server,       // a 5xx, or an answer that is not the API's: try again later
        RateLimited,  // 429 (or 503 with Retry-After): try again after retryAfter seconds
        Refused,      // a 4xx with the API's error: asking again gives the same answer
    };
    Kind kind = Kind::Unreachable;
    int status = 0;      // the HTTP status, 0 for none
    QString code;        // the API's error code ("ticket_expired"), or empty
    QString message;     // the server's sentence (plain text, shortened) or Qt's
    int retryAfter = 0;  // seconds, from Retry-After; 0 for none
    bool temporary() const { return kind != Kind::Refused; }
};

// A ticket for one round, as the server issued it.
struct HallTicket {
    QString id;
    quint32 seed = 0;
    QDateTime issued;
    QDateTime expires;
};

// The server's verdict on a round it took.
struct RoundVerdict {
    enum class Status { Queued, Verified, Rejected };
    Status status = Status::Queued;
    QString board;  // "normal" or "granny" once verified
    std::optional<int> rank;  // its place on the board while it is the player's best
    qint64 score = 0;
    QString reasonCode;
    QString reason;  // the server's sentence for a rejected round
};

template <typename T>
struct HallResult {
    std::optional<T> value;
    HallError error;  // when there is no value
    bool ok() const { return value.has_value(); }
};

// The world Hall of Fame's API as the game uses it: asynchronous requests over the network
// access manager it is given (the desktop's proxy, Qt's TLS with no error ignored), each
// with a time limit, each answer size-limited and read as untrusted input. A callback runs
// once, from the event loop, unless the request was aborted first.
class HallClient : public QObject {
    Q_OBJECT
public:
    // A request that has not finished after this long is given up (transferTimeout).
    static constexpr int kTimeoutMs = 30000;
    // Answers larger than this are not the API's.
    static constexpr qint64 kMaxAnswerBytes = 64 * 1024;

    explicit HallClient(QNetworkAccessManager &network, QObject *parent = nullptr);
    ~HallClient() override;

    void setServer(const QUrl &server) { server_ = server; }
    QUrl server() const { return server_; }
    // The install token: sent only in the Authorization header, never in a URL or a log.
    void setToken(const QString &token) { token_ = token; }

    void fetchTicket(std::function<void(HallResult<HallTicket>)> done);
    // Sends a replay; the answer's value is the round's id on the server.
    void sendRound(const QByteArray &replay, std::function<void(HallResult<qint64>)> done);
    void askVerdict(qint64 id, std::function<void(HallResult<RoundVerdict>)> done);
    // Claims NAME for this install's token; the answer's value is the name as the server
    // has it.
    void claimName(const QString &name, std::function<void(HallResult<QString>)> done);

    // Every request under way stops at once; their callbacks never run.
    void abortAll();
    int requestsInFlight() const;

    // The server's address as the game checks it: https, or http to this machine.
    static std::optional<QUrl> serverUrl(const QString &address);

private:
    QNetworkRequest request(const QString &path, bool withToken) const;
    void watch(QNetworkReply *reply, std::function<void(QNetworkReply &, const QByteArray &)> finished,
               std::function<void(const HallError &)> failed);

    QNetworkAccessManager &network_;
    QUrl server_;
    QString token_;
    QList<QPointer<QNetworkReply>> replies_;
};

} // namespace skerrow
