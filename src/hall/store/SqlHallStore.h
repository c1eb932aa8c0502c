#pragma once

#include "hall/store/HallStore.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <functional>

namespace skerrow::hall {

// The store on Qt SQL: SQLite for one machine, PostgreSQL for many. The statements are the
// same where the two agree; where they differ (the id column, bytes, the queue's row lock)
// the difference stays inside this file.
class SqlHallStore final : public HallStore {
public:
    SqlHallStore(const StoreAddress &address, const QString &connectionName);
    ~SqlHallStore() override;
    SqlHallStore(const SqlHallStore &) = delete;
    SqlHallStore &operator=(const SqlHallStore &) = delete;

    bool open();
    bool migrate();

    std::optional<SubmitResult> submitRound(const NewRound &round) override;
    std::optional<std::optional<RoundRecord>> round(qint64 id) override;
    std::optional<std::optional<QByteArray>> replay(qint64 id) override;
    std::optional<QList<TopEntry>> top(const QString &board, int limit, qint64 offset) override;
    std::optional<NameClaim> claimName(const NameRequest &request) override;
    std::optional<PlayerStanding> standing(const QString &nameKey) override;
    std::optional<std::optional<ClaimedRound>> claimRound(const QString &owner, qint64 nowMs, qint64 leaseMs) override;
    std::optional<bool> finishRound(qint64 id, const QString &owner, const Verdict &verdict, qint64 nowMs) override;
    std::optional<QueueCounts> counts() override;
    std::optional<qint64> deletePlayer(const QString &nameKey) override;
    QString lastError() const override { return error_; }

private:
    bool postgres() const { return address_.kind == StoreAddress::Kind::Postgresql; }
    QSqlQuery prepare(const QString &sql);
    bool exec(QSqlQuery &query);
    // The player's id when the name is the token's (claimed now when it was free), 0 when it
    // is another's, nothing when the database failed; SHOWN_AS the name as the boards show
    // it. Inside a transaction.
    std::optional<qint64> ownName(const NameRequest &request, QString *shownAs = nullptr);
    // 1 + the number of best rounds on BOARD that `top` puts before this one.
    std::optional<qint64> rankOf(const QString &board, int score, qint64 submittedMs, qint64 roundId);
    bool begin();
    bool commit();
    void rollback();
    // Runs WORK; when it failed, connects again once and runs it again, so a database that
    // restarted costs one request nothing.
    template <typename T>
    std::optional<T> retrying(const std::function<std::optional<T>()> &work);

    StoreAddress address_;
    QString name_;
    QSqlDatabase db_;
    QString error_;
};

} // namespace skerrow::hall
