#include "hall/store/SqlHallStore.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QVariant>

#include <array>

namespace skerrow::hall {

namespace {

struct Migration {
    int version;
    // %ID% is the rounds' and players' id column, %BYTES% the replay's type.
    std::vector<const char *> statements;
};

// Append only: a migration that has run somewhere is never changed.
const std::vector<Migration> &migrations()
{
    static const std::vector<Migration> list = {
        {1,
         {"CREATE TABLE players ("
          " id %ID%,"
          " name TEXT NOT NULL,"
          " name_key TEXT NOT NULL UNIQUE,"
          " token_hash TEXT NOT NULL,"
          " created_ms BIGINT NOT NULL)",
          "CREATE TABLE rounds ("
          " id %ID%,"
          " ticket_id TEXT NOT NULL UNIQUE,"
          " ticket TEXT NOT NULL,"
          " seed BIGINT NOT NULL,"
          " ticket_issued_ms BIGINT NOT NULL,"
          " submitted_ms BIGINT NOT NULL,"
          " player_id BIGINT NOT NULL REFERENCES players (id) ON DELETE CASCADE,"
          " replay %BYTES% NOT NULL,"
          " status TEXT NOT NULL DEFAULT 'queued' CHECK (status IN ('queued', 'verified', 'rejected')),"
          " reason_code TEXT,"
          " reason TEXT,"
          " board TEXT,"
          " score INTEGER,"
          " level INTEGER,"
          " start_level INTEGER,"
          " played_ms BIGINT,"
          " finished_ms BIGINT,"
          " lease_owner TEXT,"
          " lease_until_ms BIGINT NOT NULL DEFAULT 0,"
          " attempts INTEGER NOT NULL DEFAULT 0)",
          "CREATE INDEX rounds_queue ON rounds (id) WHERE status = 'queued'",
          "CREATE INDEX rounds_player ON rounds (player_id)",
          // Each player's best verified round per board, kept up to date as rounds are
          // verified: the table's query reads an index, never the rounds.
          "CREATE TABLE best_rounds ("
          " board TEXT NOT NULL,"
          " player_id BIGINT NOT NULL REFERENCES players (id) ON DELETE CASCADE,"
          " round_id BIGINT NOT NULL REFERENCES rounds (id) ON DELETE CASCADE,"
          " score INTEGER NOT NULL,"
          " submitted_ms BIGINT NOT NULL,"
          " PRIMARY KEY (board, player_id))",
          "CREATE INDEX best_rounds_rank ON best_rounds (board, score DESC, submitted_ms, round_id)"}},
    };
    return list;
}

QString dialect(QString sql, bool postgres)
{
    sql.replace(QLatin1String("%ID%"), postgres ? QLatin1String("BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY")
                                                : QLatin1String("INTEGER PRIMARY KEY AUTOINCREMENT"));
    sql.replace(QLatin1String("%BYTES%"), postgres ? QLatin1String("BYTEA") : QLatin1String("BLOB"));
    return sql;
}

RoundStatus statusFrom(const QString &text)
{
    if (text == QLatin1String("verified"))
        return RoundStatus::Verified;
    if (text == QLatin1String("rejected"))
        return RoundStatus::Rejected;
    return RoundStatus::Queued;
}

// Any number that fits the lock's 64 bits, the same in every server of one database.
constexpr qint64 kMigrationLock = 0x536b6572726f77;

} // namespace

SqlHallStore::SqlHallStore(const StoreAddress &address, const QString &connectionName)
    : address_(address), name_(connectionName)
{
    if (postgres()) {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
        db_.setHostName(address_.host);
        db_.setPort(address_.port);
        db_.setUserName(address_.user);
        db_.setPassword(address_.password);
        db_.setDatabaseName(address_.database);
        db_.setConnectOptions(QStringLiteral("connect_timeout=5;application_name=skerrow-hall"));
    } else {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db_.setDatabaseName(address_.path);
        // The HTTP thread and the workers write the one file: each waits its turn.
        db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=15000"));
    }
}

SqlHallStore::~SqlHallStore()
{
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

bool SqlHallStore::open()
{
    if (!postgres())
        QDir().mkpath(QFileInfo(address_.path).absolutePath());
    if (!db_.open()) {
        error_ = db_.lastError().text();
        return false;
    }
    if (postgres()) {
        // The server's notices ("already exists, skipping") would go to stderr past the log.
        QSqlQuery quiet(db_);
        quiet.exec(QStringLiteral("SET client_min_messages TO warning"));
    } else {
        // WAL lets readers go on while a worker writes; FULL makes every answered round
        // survive a power cut, not only a crash.
        for (const char *pragma : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL", "PRAGMA foreign_keys = ON"}) {
            QSqlQuery query(db_);
            if (!query.exec(QLatin1String(pragma))) {
                error_ = query.lastError().text();
                return false;
            }
        }
    }
    return true;
}

QSqlQuery SqlHallStore::prepare(const QString &sql)
{
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        error_ = query.lastError().text();
    return query;
}

bool SqlHallStore::exec(QSqlQuery &query)
{
    if (query.exec())
        return true;
    error_ = query.lastError().text();
    return false;
}

bool SqlHallStore::begin()
{
    if (postgres()) {
        if (db_.transaction())
            return true;
        error_ = db_.lastError().text();
        return false;
    }
    // IMMEDIATE takes the write lock at once: a deferred transaction that reads first
    // cannot wait for another writer later and would fail instead.
    QSqlQuery query(db_);
    if (query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return true;
    error_ = query.lastError().text();
    return false;
}

bool SqlHallStore::commit()
{
    if (postgres()) {
        if (db_.commit())
            return true;
        error_ = db_.lastError().text();
        return false;
    }
    QSqlQuery query(db_);
    if (query.exec(QStringLiteral("COMMIT")))
        return true;
    error_ = query.lastError().text();
    rollback();
    return false;
}

void SqlHallStore::rollback()
{
    if (postgres()) {
        db_.rollback();
        return;
    }
    QSqlQuery query(db_);
    query.exec(QStringLiteral("ROLLBACK"));
}

template <typename T>
std::optional<T> SqlHallStore::retrying(const std::function<std::optional<T>()> &work)
{
    if (std::optional<T> result = work())
        return result;
    const QString first = error_;
    db_.close();
    if (!open()) {
        error_ = first + QStringLiteral("; connecting again: ") + error_;
        return std::nullopt;
    }
    return work();
}

bool SqlHallStore::migrate()
{
    if (!begin())
        return false;
    auto fail = [this](const QSqlQuery &query) {
        error_ = QStringLiteral("migrating the schema: %1").arg(query.lastError().text());
        rollback();
        return false;
    };
    if (postgres()) {
        // Two servers starting at once on one database: the second waits for the first's
        // migrations, then finds them done.
        QSqlQuery lock = prepare(QStringLiteral("SELECT pg_advisory_xact_lock(:key)"));
        lock.bindValue(QStringLiteral(":key"), kMigrationLock);
        if (!lock.exec())
            return fail(lock);
    }
    QSqlQuery create(db_);
    if (!create.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS hall_schema (version INTEGER PRIMARY KEY, applied_ms BIGINT NOT NULL)")))
        return fail(create);
    QSqlQuery current(db_);
    if (!current.exec(QStringLiteral("SELECT COALESCE(MAX(version), 0) FROM hall_schema")) || !current.next())
        return fail(current);
    const int version = current.value(0).toInt();
    current.finish();
    const int newest = migrations().back().version;
    if (version > newest) {
        error_ = QStringLiteral("the database's schema is version %1, newer than this server's %2: "
                                "run the newer skerrow-hall")
                     .arg(version)
                     .arg(newest);
        rollback();
        return false;
    }
    for (const Migration &migration : migrations()) {
        if (migration.version <= version)
            continue;
        for (const char *statement : migration.statements) {
            QSqlQuery step(db_);
            if (!step.exec(dialect(QString::fromLatin1(statement), postgres())))
                return fail(step);
        }
        QSqlQuery note = prepare(QStringLiteral("INSERT INTO hall_schema (version, applied_ms) VALUES (:version, :now)"));
        note.bindValue(QStringLiteral(":version"), migration.version);
        note.bindValue(QStringLiteral(":now"), QDateTime::currentMSecsSinceEpoch());
        if (!note.exec())
            return fail(note);
        qInfo("database schema migrated to version %d", migration.version);
    }
    return commit();
}

std::optional<qint64> SqlHallStore::ownName(const NameRequest &request, QString *shownAs)
{
    const QString tokenHash = QString::fromLatin1(request.tokenHash.toHex());
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSqlQuery owner = prepare(QStringLiteral("SELECT id, token_hash, name FROM players WHERE name_key = :key"));
        owner.bindValue(QStringLiteral(":key"), request.key);
        if (!exec(owner))
            return std::nullopt;
        if (owner.next()) {
            if (shownAs)
                *shownAs = owner.value(2).toString();
            return owner.value(1).toString() == tokenHash ? owner.value(0).toLongLong() : 0;
        }
        owner.finish();
        // Another server may claim the name between the question and the insert: the
        // unique key decides, and the question is asked again.
        QSqlQuery claim = prepare(QStringLiteral(
            "INSERT INTO players (name, name_key, token_hash, created_ms) VALUES (:name, :key, :token, :now) "
            "ON CONFLICT (name_key) DO NOTHING RETURNING id"));
        claim.bindValue(QStringLiteral(":name"), request.name);
        claim.bindValue(QStringLiteral(":key"), request.key);
        claim.bindValue(QStringLiteral(":token"), tokenHash);
        claim.bindValue(QStringLiteral(":now"), request.nowMs);
        if (!exec(claim))
            return std::nullopt;
        if (claim.next()) {
            if (shownAs)
                *shownAs = request.name;
            return claim.value(0).toLongLong();
        }
    }
    error_ = QStringLiteral("the name's owner changed twice while it was claimed");
    return std::nullopt;
}

std::optional<qint64> SqlHallStore::rankOf(const QString &board, int score, qint64 submittedMs, qint64 roundId)
{
    // `top`'s order (score down, then arrival, then id) as three ranges of the index
    // best_rounds_rank, each counted without reading a round: the cost is the number of
    // rows above, never the whole table. One OR of the three would read the whole board.
    QSqlQuery rank = prepare(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM best_rounds WHERE board = :b1 AND score > :s1)"
        " + (SELECT COUNT(*) FROM best_rounds WHERE board = :b2 AND score = :s2 AND submitted_ms < :t2)"
        " + (SELECT COUNT(*) FROM best_rounds WHERE board = :b3 AND score = :s3 AND submitted_ms = :t3"
        " AND round_id < :id)"));
    rank.bindValue(QStringLiteral(":b1"), board);
    rank.bindValue(QStringLiteral(":s1"), score);
    rank.bindValue(QStringLiteral(":b2"), board);
    rank.bindValue(QStringLiteral(":s2"), score);
    rank.bindValue(QStringLiteral(":t2"), submittedMs);
    rank.bindValue(QStringLiteral(":b3"), board);
    rank.bindValue(QStringLiteral(":s3"), score);
    rank.bindValue(QStringLiteral(":t3"), submittedMs);
    rank.bindValue(QStringLiteral(":id"), roundId);
    if (!exec(rank) || !rank.next())
        return std::nullopt;
    return rank.value(0).toLongLong() + 1;
}

std::optional<SubmitResult> SqlHallStore::submitRound(const NewRound &round)
{
    return retrying<SubmitResult>([&]() -> std::optional<SubmitResult> {
        if (!begin())
            return std::nullopt;
        auto fail = [this]() -> std::optional<SubmitResult> {
            rollback();
            return std::nullopt;
        };
        auto refuse = [this](SubmitOutcome outcome) -> std::optional<SubmitResult> {
            rollback();
            return SubmitResult{outcome, 0};
        };
        const std::optional<qint64> playerId =
            ownName(NameRequest{round.playerName, round.playerKey, round.tokenHash, round.submittedMs});
        if (!playerId)
            return fail();
        if (*playerId == 0)
            return refuse(SubmitOutcome::NameTaken);
        // The ticket's unique key, not a question first: two rounds of one ticket sent at
        // the same moment cannot both pass.
        QSqlQuery insert = prepare(QStringLiteral(
            "INSERT INTO rounds (ticket_id, ticket, seed, ticket_issued_ms, submitted_ms, player_id, replay) "
            "VALUES (:ticket_id, :ticket, :seed, :issued, :submitted, :player, :replay) "
            "ON CONFLICT (ticket_id) DO NOTHING RETURNING id"));
        insert.bindValue(QStringLiteral(":ticket_id"), round.ticketId);
        insert.bindValue(QStringLiteral(":ticket"), round.ticket);
        insert.bindValue(QStringLiteral(":seed"), round.seed);
        insert.bindValue(QStringLiteral(":issued"), round.ticketIssuedMs);
        insert.bindValue(QStringLiteral(":submitted"), round.submittedMs);
        insert.bindValue(QStringLiteral(":player"), *playerId);
        insert.bindValue(QStringLiteral(":replay"), round.replay);
        if (!exec(insert))
            return fail();
        if (!insert.next())
            return refuse(SubmitOutcome::TicketUsed);
        const qint64 id = insert.value(0).toLongLong();
        insert.finish();
        if (!commit())
            return std::nullopt;
        return SubmitResult{SubmitOutcome::Accepted, id};
    });
}

std::optional<std::optional<RoundRecord>> SqlHallStore::round(qint64 id)
{
    using Answer = std::optional<RoundRecord>;
    return retrying<Answer>([&]() -> std::optional<Answer> {
        QSqlQuery query = prepare(QStringLiteral(
            "SELECT r.status, r.reason_code, r.reason, p.name, r.submitted_ms, r.board, r.score, r.level,"
            " r.start_level, r.played_ms, r.finished_ms, b.round_id"
            " FROM rounds r JOIN players p ON p.id = r.player_id"
            " LEFT JOIN best_rounds b ON b.round_id = r.id"
            " WHERE r.id = :id"));
        query.bindValue(QStringLiteral(":id"), id);
        if (!exec(query))
            return std::nullopt;
        if (!query.next())
            return Answer{};
        RoundRecord record;
        record.id = id;
        record.status = statusFrom(query.value(0).toString());
        record.reasonCode = query.value(1).toString();
        record.reason = query.value(2).toString();
        record.name = query.value(3).toString();
        record.submittedMs = query.value(4).toLongLong();
        record.board = query.value(5).toString();
        record.score = query.value(6).toInt();
        record.level = query.value(7).toInt();
        record.startLevel = query.value(8).toInt();
        record.playedMs = query.value(9).toLongLong();
        record.finishedMs = query.value(10).toLongLong();
        const bool best = !query.value(11).isNull();
        query.finish();
        if (best) {
            // Ties go to the round that arrived first.
            const std::optional<qint64> rank = rankOf(record.board, record.score, record.submittedMs, id);
            if (!rank)
                return std::nullopt;
            record.rank = *rank;
        }
        return Answer{record};
    });
}

std::optional<std::optional<QByteArray>> SqlHallStore::replay(qint64 id)
{
    using Answer = std::optional<QByteArray>;
    return retrying<Answer>([&]() -> std::optional<Answer> {
        QSqlQuery query = prepare(QStringLiteral("SELECT replay FROM rounds WHERE id = :id"));
        query.bindValue(QStringLiteral(":id"), id);
        if (!exec(query))
            return std::nullopt;
        if (!query.next())
            return Answer{};
        return Answer{query.value(0).toByteArray()};
    });
}

std::optional<QList<TopEntry>> SqlHallStore::top(const QString &board, int limit, qint64 offset)
{
    return retrying<QList<TopEntry>>([&]() -> std::optional<QList<TopEntry>> {
        QSqlQuery query = prepare(QStringLiteral(
            "SELECT b.round_id, p.name, b.score, r.level, r.start_level, b.submitted_ms, r.played_ms"
            " FROM best_rounds b JOIN players p ON p.id = b.player_id JOIN rounds r ON r.id = b.round_id"
            " WHERE b.board = :board ORDER BY b.score DESC, b.submitted_ms, b.round_id LIMIT :limit OFFSET :offset"));
        query.bindValue(QStringLiteral(":board"), board);
        query.bindValue(QStringLiteral(":limit"), limit);
        query.bindValue(QStringLiteral(":offset"), offset);
        if (!exec(query))
            return std::nullopt;
        QList<TopEntry> entries;
        while (query.next()) {
            TopEntry entry;
            entry.rank = offset + entries.size() + 1;
            entry.roundId = query.value(0).toLongLong();
            entry.name = query.value(1).toString();
            entry.score = query.value(2).toInt();
            entry.level = query.value(3).toInt();
            entry.startLevel = query.value(4).toInt();
            entry.submittedMs = query.value(5).toLongLong();
            entry.playedMs = query.value(6).toLongLong();
            entries.append(entry);
        }
        return entries;
    });
}

std::optional<NameClaim> SqlHallStore::claimName(const NameRequest &request)
{
    return retrying<NameClaim>([&]() -> std::optional<NameClaim> {
        if (!begin())
            return std::nullopt;
        NameClaim claim;
        const std::optional<qint64> playerId = ownName(request, &claim.name);
        if (!playerId) {
            rollback();
            return std::nullopt;
        }
        if (!commit())
            return std::nullopt;
        claim.taken = *playerId == 0;
        return claim;
    });
}

std::optional<PlayerStanding> SqlHallStore::standing(const QString &nameKey)
{
    return retrying<PlayerStanding>([&]() -> std::optional<PlayerStanding> {
        // Each step reads by a unique key or counts an index range (rankOf).
        QSqlQuery player = prepare(QStringLiteral("SELECT id, name FROM players WHERE name_key = :key"));
        player.bindValue(QStringLiteral(":key"), nameKey);
        if (!exec(player))
            return std::nullopt;
        PlayerStanding standing;
        if (!player.next())
            return standing;
        const qint64 playerId = player.value(0).toLongLong();
        standing.name = player.value(1).toString();
        player.finish();
        for (const QString &board : {QStringLiteral("normal"), QStringLiteral("granny")}) {
            QSqlQuery best = prepare(QStringLiteral(
                "SELECT b.round_id, b.score, r.level, r.start_level, b.submitted_ms, r.played_ms"
                " FROM best_rounds b JOIN rounds r ON r.id = b.round_id"
                " WHERE b.board = :board AND b.player_id = :player"));
            best.bindValue(QStringLiteral(":board"), board);
            best.bindValue(QStringLiteral(":player"), playerId);
            if (!exec(best))
                return std::nullopt;
            if (!best.next())
                continue;
            TopEntry entry;
            entry.roundId = best.value(0).toLongLong();
            entry.name = standing.name;
            entry.score = best.value(1).toInt();
            entry.level = best.value(2).toInt();
            entry.startLevel = best.value(3).toInt();
            entry.submittedMs = best.value(4).toLongLong();
            entry.playedMs = best.value(5).toLongLong();
            best.finish();
            const std::optional<qint64> rank = rankOf(board, entry.score, entry.submittedMs, entry.roundId);
            if (!rank)
                return std::nullopt;
            entry.rank = *rank;
            (board == QLatin1String("normal") ? standing.normal : standing.granny) = entry;
        }
        return standing;
    });
}

std::optional<std::optional<ClaimedRound>> SqlHallStore::claimRound(const QString &owner, qint64 nowMs, qint64 leaseMs)
{
    using Answer = std::optional<ClaimedRound>;
    return retrying<Answer>([&]() -> std::optional<Answer> {
        // One statement: on PostgreSQL the row lock skips rounds another worker is taking
        // this instant; SQLite runs it alone under its write lock.
        QSqlQuery query = prepare(
            QStringLiteral("UPDATE rounds SET lease_owner = :owner, lease_until_ms = :until, attempts = attempts + 1"
                           " WHERE id = (SELECT id FROM rounds WHERE status = 'queued' AND lease_until_ms <= :now"
                           " ORDER BY id LIMIT 1%1)"
                           " RETURNING id, replay, ticket, seed, ticket_issued_ms, submitted_ms,"
                           " (SELECT name FROM players WHERE players.id = rounds.player_id)")
                .arg(postgres() ? QStringLiteral(" FOR UPDATE SKIP LOCKED") : QString()));
        query.bindValue(QStringLiteral(":owner"), owner);
        query.bindValue(QStringLiteral(":until"), nowMs + leaseMs);
        query.bindValue(QStringLiteral(":now"), nowMs);
        if (!exec(query))
            return std::nullopt;
        if (!query.next())
            return Answer{};
        ClaimedRound claimed;
        claimed.id = query.value(0).toLongLong();
        claimed.replay = query.value(1).toByteArray();
        claimed.ticket = query.value(2).toString();
        claimed.seed = query.value(3).toLongLong();
        claimed.ticketIssuedMs = query.value(4).toLongLong();
        claimed.submittedMs = query.value(5).toLongLong();
        claimed.playerName = query.value(6).toString();
        return Answer{claimed};
    });
}

std::optional<bool> SqlHallStore::finishRound(qint64 id, const QString &owner, const Verdict &verdict, qint64 nowMs)
{
    return retrying<bool>([&]() -> std::optional<bool> {
        if (!begin())
            return std::nullopt;
        QSqlQuery update = prepare(QStringLiteral(
            "UPDATE rounds SET status = :status, reason_code = :code, reason = :reason, board = :board, score = :score,"
            " level = :level, start_level = :start, played_ms = :played, finished_ms = :now, lease_owner = NULL"
            " WHERE id = :id AND status = 'queued' AND lease_owner = :owner"));
        update.bindValue(QStringLiteral(":status"), verdict.verified ? QStringLiteral("verified") : QStringLiteral("rejected"));
        update.bindValue(QStringLiteral(":code"), verdict.verified ? QVariant() : QVariant(verdict.reasonCode));
        update.bindValue(QStringLiteral(":reason"), verdict.verified ? QVariant() : QVariant(verdict.reason));
        update.bindValue(QStringLiteral(":board"), verdict.board.isEmpty() ? QVariant() : QVariant(verdict.board));
        update.bindValue(QStringLiteral(":score"), verdict.score);
        update.bindValue(QStringLiteral(":level"), verdict.level);
        update.bindValue(QStringLiteral(":start"), verdict.startLevel);
        update.bindValue(QStringLiteral(":played"), verdict.playedMs);
        update.bindValue(QStringLiteral(":now"), nowMs);
        update.bindValue(QStringLiteral(":id"), id);
        update.bindValue(QStringLiteral(":owner"), owner);
        if (!exec(update)) {
            rollback();
            return std::nullopt;
        }
        if (update.numRowsAffected() != 1) {
            rollback();
            return false;
        }
        if (verdict.verified) {
            // A better round replaces the player's best; an equal one does not: the first
            // to reach a score keeps its place.
            QSqlQuery best = prepare(QStringLiteral(
                "INSERT INTO best_rounds (board, player_id, round_id, score, submitted_ms)"
                " SELECT board, player_id, id, score, submitted_ms FROM rounds WHERE id = :id"
                " ON CONFLICT (board, player_id) DO UPDATE SET round_id = excluded.round_id, score = excluded.score,"
                " submitted_ms = excluded.submitted_ms WHERE excluded.score > best_rounds.score"));
            best.bindValue(QStringLiteral(":id"), id);
            if (!exec(best)) {
                rollback();
                return std::nullopt;
            }
        }
        if (!commit())
            return std::nullopt;
        return true;
    });
}

std::optional<QueueCounts> SqlHallStore::counts()
{
    return retrying<QueueCounts>([&]() -> std::optional<QueueCounts> {
        QSqlQuery query = prepare(QStringLiteral("SELECT COUNT(*) FROM rounds WHERE status = 'queued'"));
        if (!exec(query) || !query.next())
            return std::nullopt;
        QueueCounts counts;
        counts.queued = query.value(0).toLongLong();
        return counts;
    });
}

std::optional<qint64> SqlHallStore::deletePlayer(const QString &nameKey)
{
    return retrying<qint64>([&]() -> std::optional<qint64> {
        if (!begin())
            return std::nullopt;
        QSqlQuery count = prepare(QStringLiteral(
            "SELECT COUNT(*) FROM rounds WHERE player_id IN (SELECT id FROM players WHERE name_key = :key)"));
        count.bindValue(QStringLiteral(":key"), nameKey);
        if (!exec(count) || !count.next()) {
            rollback();
            return std::nullopt;
        }
        const qint64 rounds = count.value(0).toLongLong();
        count.finish();
        QSqlQuery remove = prepare(QStringLiteral("DELETE FROM players WHERE name_key = :key"));
        remove.bindValue(QStringLiteral(":key"), nameKey);
        if (!exec(remove)) {
            rollback();
            return std::nullopt;
        }
        const qint64 players = remove.numRowsAffected();
        if (!commit())
            return std::nullopt;
        return players == 0 ? -1 : rounds;
    });
}

std::unique_ptr<HallStore> OpenHallStore(const StoreAddress &address, const QString &name, QString &error)
{
    auto store = std::make_unique<SqlHallStore>(address, name);
    if (!store->open() || !store->migrate()) {
        error = store->lastError();
        return nullptr;
    }
    return store;
}

} // namespace skerrow::hall
