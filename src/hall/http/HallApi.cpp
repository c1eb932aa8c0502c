/*
 * Serves the hall's JSON API on HallHttpServer: ticket issue, round submission, round status and
 * replay download, the top table, name claims, player standing and a health check. Every handler
 * except the health check first takes a rate-limit slot: writes by client address and by
 * install-token hash, reads by address. Each then validates its input before calling the store.
 * Store calls return an empty optional on database failure, which becomes a 503 with Retry-After;
 * where a nested optional is returned, an empty inner value means not found and becomes a 404. An
 * accepted round triggers the roundFiled callback.
 */
#include "hall/http/HallApi.h"

#include "hall/rules/PlayerNames.h"
#include "hall/rules/ReplayHeader.h"
#include "hall/rules/Secret.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace skerrow::hall {

namespace {

using Method = QHttpServerRequest::Method;

// The body is compact JSON; the content type is whatever HttpReply holds by default.
HttpReply json(int status, const QJsonObject &object)
{
    HttpReply reply;
    reply.status = status;
    reply.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return reply;
}

// Dates are always UTC with milliseconds; for example, 0 becomes 1970-01-01T00:00:00.000Z.
QString isoDate(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs);
}

// Every store failure is answered the same way, asking the client to retry after 5 seconds.
HttpReply unavailable()
{
    HttpReply reply = HallHttpServer::error(503, QStringLiteral("database_unavailable"),
                                            QStringLiteral("The database cannot be reached; try again shortly."));
    reply.header("Retry-After", "5");
    return reply;
}

// Accepts only a positive integer as the first path capture. A leading '+' is refused so that "+5"
// is not a second URL for round 5. "0", "-3" and "abc" all become a 404, not a 400.
std::optional<qint64> roundId(const HttpRequest &request)
{
    bool ok = false;
    const qint64 id = request.captures.value(0).toLongLong(&ok);
    if (!ok || id <= 0 || request.captures.value(0).startsWith(u'+'))
        return std::nullopt;
    return id;
}

HttpReply noSuchRound()
{
    return HallHttpServer::error(404, QStringLiteral("round_not_found"), QStringLiteral("There is no round with this id."));
}

// An install token is what the game made up once: printable, without spaces, of a length
// that cannot be guessed and cannot fill the logs.
bool plausibleToken(const QByteArray &token)
{
    // The bounds are inclusive: a 15-byte token is refused and a 16-byte one passes.
    if (token.size() < 16 || token.size() > 128)
        return false;
    for (const char c : token) {
        // Bytes outside printable ASCII are refused whether char is signed (high bytes are
        // negative and fail the first test) or unsigned (they fail the second). Space and DEL are
        // refused too.
        if (c <= ' ' || c > '~')
            return false;
    }
    return true;
}

HttpReply nameRefused(PlayerName::Problem problem)
{
    // Built once. A problem missing from the table gets an empty message, and Problem::None is
    // never passed here because callers check it first.
    static const QHash<PlayerName::Problem, QString> messages = {
        {PlayerName::Problem::Empty, QStringLiteral("The player's name is empty.")},
        {PlayerName::Problem::TooLong, QStringLiteral("A name has at most %1 characters.").arg(kMaxNameLength)},
        {PlayerName::Problem::ControlCharacter, QStringLiteral("A name cannot hold control or invisible formatting characters.")},
        {PlayerName::Problem::BidiControl, QStringLiteral("A name cannot hold characters that change the direction of text.")},
        {PlayerName::Problem::Invalid, QStringLiteral("A name can only hold assigned Unicode characters.")},
    };
    return HallHttpServer::error(400, QString::fromLatin1(PlayerNameProblemCode(problem)), messages.value(problem));
}

// The same 409 serves both postRound and postName when the name's key belongs to another token.
HttpReply nameTaken()
{
    return HallHttpServer::error(409, QStringLiteral("name_taken"),
                                 QStringLiteral("This name belongs to another player; choose another name."));
}

// Shared by /top and /players, so a player's best round has the same shape as a table row.
QJsonObject topRow(const TopEntry &entry)
{
    return QJsonObject{{QStringLiteral("rank"), entry.rank},
                       {QStringLiteral("id"), entry.roundId},
                       {QStringLiteral("name"), entry.name},
                       {QStringLiteral("score"), entry.score},
                       {QStringLiteral("level"), entry.level},
                       {QStringLiteral("startLevel"), entry.startLevel},
                       {QStringLiteral("date"), isoDate(entry.submittedMs)},
                       {QStringLiteral("playedMs"), entry.playedMs}};
}

// A name's claim is one short JSON object; anything longer is not one.
constexpr qsizetype kMaxNameBody = 1024;

// The return after the switch covers values outside the enum.
const char *statusName(RoundStatus status)
{
    switch (status) {
    case RoundStatus::Queued: return "queued";
    case RoundStatus::Verified: return "verified";
    case RoundStatus::Rejected: return "rejected";
    }
    return "queued";
}

} // namespace

// Both write limiters use the writes-per-minute budget, but one is keyed by address and the other
// by token hash, so a request must pass both. The secret is kept both for hashing tokens and for
// signing tickets.
HallApi::HallApi(HallStore &store, QByteArray secret, qint64 ticketLifetimeMs, HallClock clock, ApiSettings settings)
    : store_(store),
      secret_(secret),
      signer_(secret, ticketLifetimeMs),
      clock_(std::move(clock)),
      writesByAddress_(settings.writesPerMinute),
      writesByToken_(settings.writesPerMinute),
      readsByAddress_(settings.readsPerMinute)
{
}

// The {id} and {name} segments arrive as the first entry of request.captures.
void HallApi::addRoutes(HallHttpServer &server)
{
    server.route(Method::Post, QStringLiteral("/api/v1/tickets"), [this](const HttpRequest &r) { return postTicket(r); });
    server.route(Method::Post, QStringLiteral("/api/v1/rounds"), [this](const HttpRequest &r) { return postRound(r); });
    server.route(Method::Get, QStringLiteral("/api/v1/rounds/{id}"), [this](const HttpRequest &r) { return getRound(r); });
    server.route(Method::Get, QStringLiteral("/api/v1/rounds/{id}/replay"), [this](const HttpRequest &r) { return getReplay(r); });
    server.route(Method::Get, QStringLiteral("/api/v1/top"), [this](const HttpRequest &r) { return getTop(r); });
    server.route(Method::Post, QStringLiteral("/api/v1/names"), [this](const HttpRequest &r) { return postName(r); });
    server.route(Method::Get, QStringLiteral("/api/v1/players/{name}"), [this](const HttpRequest &r) { return getPlayer(r); });
    server.route(Method::Get, QStringLiteral("/api/v1/healthz"), [this](const HttpRequest &r) { return getHealth(r); });
}

// take() returns how long the key must wait, with 0 meaning the request is admitted. For example,
// a wait of 12 gives a 429 saying "try again in 12 s" and Retry-After: 12.
std::optional<HttpReply> HallApi::limited(RateLimiter &limiter, const QString &key)
{
    const int wait = limiter.take(key, clock_.nowMs());
    if (wait == 0)
        return std::nullopt;
    HttpReply reply = HallHttpServer::error(429, QStringLiteral("rate_limited"),
                                            QStringLiteral("Too many requests; try again in %1 s.").arg(wait));
    reply.header("Retry-After", QByteArray::number(wait));
    return reply;
}

// Returns a reply only to refuse the request. On success it returns nullopt and fills tokenHash.
// The raw token is never kept, only its MAC under the server secret and a fixed label, so the same
// token maps to the same hash for as long as the secret stays the same.
std::optional<HttpReply> HallApi::readToken(const HttpRequest &request, const QString &needed, QByteArray &tokenHash)
{
    const QByteArray authorization = request.request.value("Authorization");
    if (!authorization.startsWith("Bearer "))
        return HallHttpServer::error(401, QStringLiteral("token_required"),
                                     QStringLiteral("%1 with the game's install token: Authorization: Bearer TOKEN.").arg(needed));
    // mid(7) drops the 7 bytes of "Bearer ", and trimmed() removes any extra surrounding
    // whitespace. The scheme must match exactly, including case.
    const QByteArray token = authorization.mid(7).trimmed();
    if (!plausibleToken(token))
        return HallHttpServer::error(401, QStringLiteral("token_invalid"),
                                     QStringLiteral("The install token must be 16 to 128 printable characters without spaces."));
    // The token limiter is keyed by the hex form of the hash, so limiter keys never contain the
    // token itself.
    tokenHash = Mac(secret_, "skerrow-hall install token 1", token);
    return limited(writesByToken_, QString::fromLatin1(tokenHash.toHex()));
}

// Ticket issue needs no token, only an address slot. Status 201 carries the ticket text, its seed
// and its validity window.
HttpReply HallApi::postTicket(const HttpRequest &request)
{
    if (auto refused = limited(writesByAddress_, request.client))
        return *refused;
    const Ticket ticket = signer_.issue(clock_.nowMs());
    return json(201, {{QStringLiteral("ticket"), ticket.text},
                      {QStringLiteral("seed"), ticket.seed},
                      {QStringLiteral("issued"), isoDate(ticket.issuedMs)},
                      {QStringLiteral("expires"), isoDate(ticket.expiresMs)}});
}

// The steps run from cheapest to most costly: address limit, token and token limit, replay header,
// ticket signature and time, name rules, and only then the store write.
HttpReply HallApi::postRound(const HttpRequest &request)
{
    if (auto refused = limited(writesByAddress_, request.client))
        return *refused;
    QByteArray tokenHash;
    if (auto refused = readToken(request, QStringLiteral("A round is sent"), tokenHash))
        return *refused;

    const QByteArray body = request.request.body();
    const ReplayClaims claims = ReadReplayClaims(body);
    switch (claims.problem) {
    case ReplayClaims::Problem::None: break;
    case ReplayClaims::Problem::NotAReplay:
        return HallHttpServer::error(400, QStringLiteral("not_a_replay"),
                                     QStringLiteral("The body is not a Skerrow 2 replay file."));
    case ReplayClaims::Problem::InvalidUtf8:
        return HallHttpServer::error(400, QStringLiteral("invalid_utf8"),
                                     QStringLiteral("The replay is not valid UTF-8 text."));
    case ReplayClaims::Problem::NoTicket:
        return HallHttpServer::error(400, QStringLiteral("ticket_missing"),
                                     QStringLiteral("The replay names no ticket: only rounds played on a ticket go into the world table."));
    }
    // One reading of the clock serves both the ticket's validity check and the round's
    // submittedMs, so the two agree.
    const qint64 now = clock_.nowMs();
    Ticket ticket;
    // The Expired message reads ticket.expiresMs, so check must fill ticket before it reports
    // expiry.
    switch (signer_.check(claims.ticket, now, ticket)) {
    case TicketProblem::None: break;
    case TicketProblem::Malformed:
        return HallHttpServer::error(400, QStringLiteral("ticket_malformed"), QStringLiteral("The replay's ticket is not a ticket of this server."));
    case TicketProblem::Forged:
        return HallHttpServer::error(403, QStringLiteral("ticket_forged"), QStringLiteral("The replay's ticket was not signed by this server."));
    case TicketProblem::Expired:
        return HallHttpServer::error(403, QStringLiteral("ticket_expired"),
                                     QStringLiteral("The replay's ticket expired at %1.").arg(isoDate(ticket.expiresMs)));
    case TicketProblem::NotYetValid:
        return HallHttpServer::error(403, QStringLiteral("ticket_from_future"), QStringLiteral("The replay's ticket is dated in the future."));
    }
    // The player's name comes from the replay itself, not from a request field.
    const PlayerName name = ReadPlayerName(claims.filedName());
    if (name.problem != PlayerName::Problem::None)
        return nameRefused(name.problem);

    // The seed and the issue time come from the checked ticket, not from the replay's own claims.
    NewRound round;
    round.ticketId = ticket.id;
    round.ticket = ticket.text;
    round.seed = ticket.seed;
    round.ticketIssuedMs = ticket.issuedMs;
    round.submittedMs = now;
    round.playerName = name.display;
    round.playerKey = name.key;
    round.tokenHash = tokenHash;
    round.replay = body;
    // Name ownership and single use of each ticket are decided by submitRound and reported as
    // outcomes. An empty optional means the database failed.
    const std::optional<SubmitResult> result = store_.submitRound(round);
    if (!result) {
        qWarning("a round could not be filed: %s", qPrintable(store_.lastError()));
        return unavailable();
    }
    switch (result->outcome) {
    case SubmitOutcome::NameTaken:
        return nameTaken();
    case SubmitOutcome::TicketUsed:
        return HallHttpServer::error(409, QStringLiteral("ticket_used"),
                                     QStringLiteral("A round has already been sent with this ticket; each ticket is for one round."));
    case SubmitOutcome::Accepted: break;
    }
    // Runs only after an Accepted outcome; in serve mode it wakes the verification workers.
    if (roundFiled)
        roundFiled();
    const QString location = QStringLiteral("/api/v1/rounds/%1").arg(result->roundId);
    // Uses 202 because the round is only queued. The url and the Location header both point at the
    // getRound route, where its verified status will appear.
    HttpReply reply = json(202, {{QStringLiteral("id"), result->roundId},
                                 {QStringLiteral("status"), QStringLiteral("queued")},
                                 {QStringLiteral("url"), location}});
    reply.header("Location", location.toLatin1());
    return reply;
}

// Board, score, level, start level and play time stay null until the round is verified, so a
// replay's unchecked claims are never shown. Rank is null whenever the store gives none, and
// reason appears only for rejected rounds.
HttpReply HallApi::getRound(const HttpRequest &request)
{
    if (auto refused = limited(readsByAddress_, request.client))
        return *refused;
    const std::optional<qint64> id = roundId(request);
    if (!id)
        return noSuchRound();
    const auto record = store_.round(*id);
    if (!record)
        return unavailable();
    if (!*record)
        return noSuchRound();
    const RoundRecord &round = **record;
    QJsonObject object{{QStringLiteral("id"), round.id},
                       {QStringLiteral("status"), QString::fromLatin1(statusName(round.status))},
                       {QStringLiteral("name"), round.name},
                       {QStringLiteral("date"), isoDate(round.submittedMs)},
                       {QStringLiteral("replay"), QStringLiteral("/api/v1/rounds/%1/replay").arg(round.id)}};
    const bool verified = round.status == RoundStatus::Verified;
    object.insert(QStringLiteral("board"), verified ? QJsonValue(round.board) : QJsonValue());
    object.insert(QStringLiteral("score"), verified ? QJsonValue(round.score) : QJsonValue());
    object.insert(QStringLiteral("level"), verified ? QJsonValue(round.level) : QJsonValue());
    object.insert(QStringLiteral("startLevel"), verified ? QJsonValue(round.startLevel) : QJsonValue());
    object.insert(QStringLiteral("playedMs"), verified ? QJsonValue(round.playedMs) : QJsonValue());
    object.insert(QStringLiteral("rank"), round.rank ? QJsonValue(*round.rank) : QJsonValue());
    object.insert(QStringLiteral("reason"), round.status == RoundStatus::Rejected
                                                ? QJsonValue(QJsonObject{{QStringLiteral("code"), round.reasonCode},
                                                                         {QStringLiteral("message"), round.reason}})
                                                : QJsonValue());
    return json(200, object);
}

// Returns the stored replay bytes unchanged as a download. For example, id 42 is named
// skerrow-round-42.sim.
HttpReply HallApi::getReplay(const HttpRequest &request)
{
    if (auto refused = limited(readsByAddress_, request.client))
        return *refused;
    const std::optional<qint64> id = roundId(request);
    if (!id)
        return noSuchRound();
    const auto replay = store_.replay(*id);
    if (!replay)
        return unavailable();
    if (!*replay)
        return noSuchRound();
    HttpReply reply;
    reply.contentType = "text/plain; charset=utf-8";
    reply.body = **replay;
    reply.header("Content-Disposition", QStringLiteral("attachment; filename=\"skerrow-round-%1.sim\"").arg(*id).toLatin1());
    // A replay never changes once filed.
    reply.header("Cache-Control", "public, max-age=86400, immutable");
    return reply;
}

// A missing board defaults to normal, but board= with an empty value is refused, because only
// normal and granny pass the check.
HttpReply HallApi::getTop(const HttpRequest &request)
{
    if (auto refused = limited(readsByAddress_, request.client))
        return *refused;
    const QUrlQuery query = request.request.query();
    const QString board = query.hasQueryItem(QStringLiteral("board")) ? query.queryItemValue(QStringLiteral("board"))
                                                                     : QStringLiteral("normal");
    if (board != QLatin1String("normal") && board != QLatin1String("granny"))
        return HallHttpServer::error(400, QStringLiteral("bad_board"), QStringLiteral("The board is normal or granny."));
    // Returns the fallback when the key is absent, and nullopt when the value is present but not
    // an integer or out of range. For example, limit=0, limit=101 and offset=-1 each give
    // bad_range.
    auto number = [&](const char *key, qint64 fallback, qint64 low, qint64 high) -> std::optional<qint64> {
        const QString name = QString::fromLatin1(key);
        if (!query.hasQueryItem(name))
            return fallback;
        bool ok = false;
        const qint64 value = query.queryItemValue(name).toLongLong(&ok);
        if (!ok || value < low || value > high)
            return std::nullopt;
        return value;
    };
    const auto limit = number("limit", 10, 1, 100);
    const auto offset = number("offset", 0, 0, 100'000'000);
    if (!limit || !offset)
        return HallHttpServer::error(400, QStringLiteral("bad_range"),
                                     QStringLiteral("limit is 1 to 100 and offset 0 or more."));
    // The int cast cannot overflow because limit is at most 100.
    const auto entries = store_.top(board, int(*limit), *offset);
    if (!entries)
        return unavailable();
    QJsonArray rounds;
    for (const TopEntry &entry : *entries)
        rounds.append(topRow(entry));
    HttpReply reply = json(200, {{QStringLiteral("board"), board},
                                 {QStringLiteral("offset"), *offset},
                                 {QStringLiteral("limit"), *limit},
                                 {QStringLiteral("rounds"), rounds}});
    // Caches may reuse the table for one second.
    reply.header("Cache-Control", "public, max-age=1");
    return reply;
}

// Requires an address slot, a valid token with its own slot, and at most 1024 bytes of JSON. The
// store binds the normalized key to the token hash, and the reply echoes the name in the form the
// store returns.
HttpReply HallApi::postName(const HttpRequest &request)
{
    if (auto refused = limited(writesByAddress_, request.client))
        return *refused;
    QByteArray tokenHash;
    if (auto refused = readToken(request, QStringLiteral("A name is claimed"), tokenHash))
        return *refused;
    const QByteArray body = request.request.body();
    if (body.size() > kMaxNameBody)
        return HallHttpServer::error(413, QStringLiteral("body_too_large"),
                                     QStringLiteral("A name's claim is at most %1 bytes of JSON.").arg(kMaxNameBody));
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parsed);
    const QJsonValue value = document.object().value(QStringLiteral("name"));
    // value is read before the checks. On a body that is not an object, document.object() is
    // empty, so value is not a string and this one test refuses every malformed case.
    if (parsed.error != QJsonParseError::NoError || !document.isObject() || !value.isString())
        return HallHttpServer::error(400, QStringLiteral("bad_request"),
                                     QStringLiteral("The body is a JSON object with the name as a string: {\"name\": \"Ann\"}."));
    const PlayerName name = ReadPlayerName(value.toString());
    if (name.problem != PlayerName::Problem::None)
        return nameRefused(name.problem);
    const std::optional<NameClaim> claim = store_.claimName(NameRequest{name.display, name.key, tokenHash, clock_.nowMs()});
    if (!claim) {
        qWarning("a name could not be claimed: %s", qPrintable(store_.lastError()));
        return unavailable();
    }
    if (claim->taken)
        return nameTaken();
    return json(200, {{QStringLiteral("name"), claim->name}, {QStringLiteral("status"), QStringLiteral("yours")}});
}

// The path's name is validated like a submitted name and looked up by its normalized key. An
// unknown player still gets 200, with the request's display form and null rows; only a database
// failure gives 503.
HttpReply HallApi::getPlayer(const HttpRequest &request)
{
    if (auto refused = limited(readsByAddress_, request.client))
        return *refused;
    const PlayerName name = ReadPlayerName(request.captures.value(0));
    if (name.problem != PlayerName::Problem::None)
        return nameRefused(name.problem);
    const std::optional<PlayerStanding> standing = store_.standing(name.key);
    if (!standing)
        return unavailable();
    auto row = [](const std::optional<TopEntry> &entry) { return entry ? QJsonValue(topRow(*entry)) : QJsonValue(); };
    HttpReply reply = json(200, {{QStringLiteral("name"), standing->name.isEmpty() ? name.display : standing->name},
                                 {QStringLiteral("normal"), row(standing->normal)},
                                 {QStringLiteral("granny"), row(standing->granny)}});
    reply.header("Cache-Control", "public, max-age=1");
    return reply;
}

// Not rate-limited. It answers 503 when the store cannot count, and otherwise reports how many
// rounds are still queued.
HttpReply HallApi::getHealth(const HttpRequest &)
{
    const auto counts = store_.counts();
    if (!counts)
        return json(503, {{QStringLiteral("status"), QStringLiteral("unavailable")},
                          {QStringLiteral("database"), QStringLiteral("unreachable")}});
    return json(200, {{QStringLiteral("status"), QStringLiteral("ok")},
                      {QStringLiteral("database"), QStringLiteral("ok")},
                      {QStringLiteral("queued"), counts->queued}});
}

} // namespace skerrow::hall
