#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace skerrow::hall {

// A round as it arrives: already checked for form, ticket and name.
struct NewRound {
    QString ticketId;
    QString ticket;
    qint64 seed = 0;
    qint64 ticketIssuedMs = 0;
    qint64 submittedMs = 0;
    QString playerName;
    QString playerKey;
    QByteArray tokenHash;
    QByteArray replay;
};

enum class SubmitOutcome { Accepted, NameTaken, TicketUsed };

struct SubmitResult {
    SubmitOutcome outcome = SubmitOutcome::Accepted;
    qint64 roundId = 0;
};

enum class RoundStatus { Queued, Verified, Rejected };

struct RoundRecord {
    qint64 id = 0;
    RoundStatus status = RoundStatus::Queued;
    QString reasonCode;
    QString reason;
    QString name;
    qint64 submittedMs = 0;
    // Known once verified or rejected.
    QString board;
    int score = 0;
    int level = 0;
    int startLevel = 0;
    qint64 playedMs = 0;
    qint64 finishedMs = 0;
    // Among the players' best verified rounds of its board: 1 + the number of better ones.
    std::optional<qint64> rank;
};

// A name a player asks for before any round of theirs is filed.
struct NameRequest {
    QString name;
    QString key;
    QByteArray tokenHash;
    qint64 nowMs = 0;
};

struct NameClaim {
    bool taken = false;
    // The name as the boards show it: as its owner first wrote it.
    QString name;
};

struct TopEntry {
    qint64 rank = 0;
    qint64 roundId = 0;
    QString name;
    int score = 0;
    int level = 0;
    int startLevel = 0;
    qint64 submittedMs = 0;
    qint64 playedMs = 0;
};

// A player's place on each board: the row `top` shows for their best round there.
struct PlayerStanding {
    // As its owner first wrote it; empty when no one has the name.
    QString name;
    std::optional<TopEntry> normal;
    std::optional<TopEntry> granny;
};

// A round a worker holds until its lease ends.
struct ClaimedRound {
    qint64 id = 0;
    QByteArray replay;
    QString ticket;
    qint64 seed = 0;
    qint64 ticketIssuedMs = 0;
    qint64 submittedMs = 0;
    QString playerName;
};

struct Verdict {
    bool verified = false;
    QString reasonCode;
    QString reason;
    QString board;
    int score = 0;
    int level = 0;
    int startLevel = 0;
    qint64 playedMs = 0;
};

struct QueueCounts {
    qint64 queued = 0;
    qint64 verified = 0;
    qint64 rejected = 0;
};

// The server's storage: the few questions and changes the rest of it needs, whatever the
// database. Every call answers std::nullopt when the database failed (after one attempt to
// connect again); one store is used by one thread.
class HallStore {
public:
    virtual ~HallStore() = default;

    // Files a round under its ticket and its player in one transaction: the name's owner is
    // the token that first used it, and a ticket id stands in the table at most once.
    virtual std::optional<SubmitResult> submitRound(const NewRound &round) = 0;
    virtual std::optional<std::optional<RoundRecord>> round(qint64 id) = 0;
    virtual std::optional<std::optional<QByteArray>> replay(qint64 id) = 0;
    // Each player's best verified round on BOARD, best first.
    virtual std::optional<QList<TopEntry>> top(const QString &board, int limit, qint64 offset) = 0;
    // Gives the name to the token when it is free, as the first round under it would; says
    // whose it is otherwise.
    virtual std::optional<NameClaim> claimName(const NameRequest &request) = 0;
    // The player's best round on each board with its rank in `top`.
    virtual std::optional<PlayerStanding> standing(const QString &nameKey) = 0;

    // The oldest queued round whose lease has ended, leased to OWNER until NOW + LEASE.
    virtual std::optional<std::optional<ClaimedRound>> claimRound(const QString &owner, qint64 nowMs, qint64 leaseMs) = 0;
    // Records the verdict if OWNER still holds the round; false when its lease passed to
    // another worker (who will record its own).
    virtual std::optional<bool> finishRound(qint64 id, const QString &owner, const Verdict &verdict, qint64 nowMs) = 0;

    virtual std::optional<QueueCounts> counts() = 0;
    // Removes a player, their rounds and their places in the table; the rounds removed.
    virtual std::optional<qint64> deletePlayer(const QString &nameKey) = 0;

    virtual QString lastError() const = 0;
};

// What a store connects to: "sqlite:PATH" or a PATH, or postgresql://user:pass@host:port/db
// (host may be a folder holding the server's unix socket, percent-encoded).
struct StoreAddress {
    enum class Kind { Sqlite, Postgresql } kind = Kind::Sqlite;
    QString path;
    QString host;
    int port = 5432;
    QString user;
    QString password;
    QString database;

    static std::optional<StoreAddress> parse(const QString &url, QString &error);
    // For the logs: never the password.
    QString describe() const;
};

// Opens a store, bringing its schema up to date first (each migration once, in a
// transaction, numbered in the table hall_schema). NAME tells the connections of one
// process apart: one per thread.
std::unique_ptr<HallStore> OpenHallStore(const StoreAddress &address, const QString &name, QString &error);

} // namespace skerrow::hall
