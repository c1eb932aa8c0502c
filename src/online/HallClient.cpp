/*
 * Talks to the Hall of Fame's JSON API over a caller-owned network manager. Each request method
 * builds its QNetworkRequest through request(), sends it, and passes the reply to watch(), which
 * tracks it in replies_, limits its size and total time, and turns the outcome into either a call
 * to the method's parsing lambda or a HallError. The parsing lambdas check every field they use
 * and report anything unexpected through notTheApi(). abortAll() marks the tracked replies so that
 * their finished handlers return without calling back, and the destructor calls it. setServer()
 * should be given a URL shaped by serverUrl(), because request() appends API paths straight onto
 * its path.
 */
#include "online/HallClient.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <cmath>

namespace skerrow {

namespace {

// A request whose answer has not come whole this long after it began is given up, however
// slowly its bytes still trickle in.
constexpr int kDeadlineMs = 2 * HallClient::kTimeoutMs;
// The longest server sentence the game repeats to the player.
constexpr int kMaxSentence = 300;
// Retry-After beyond a day is not believed.
constexpr int kMaxRetryAfter = 24 * 60 * 60;

// The server's sentence as plain text for one line: control characters dropped, shortened.
QString plainSentence(const QString &text)
{
    QString plain;
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        // Control, format and line or paragraph separator characters become spaces, so
        // simplified() then folds them with other whitespace: "bad\nticket " becomes "bad ticket".
        if (category == QChar::Other_Control || category == QChar::Other_Format
            || category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            plain += u' ';
        else
            plain += c;
    }
    plain = plain.simplified();
    // Cut to kMaxSentence - 1 characters plus an ellipsis, so a long sentence ends up exactly 300
    // characters long.
    if (plain.size() > kMaxSentence)
        plain = plain.left(kMaxSentence - 1) + QChar(0x2026);
    return plain;
}

// An error code as the API writes them: a short word of a-z, 0-9 and _.
bool plainCode(const QString &code)
{
    // An empty code is refused, as is any code longer than 64 characters.
    if (code.isEmpty() || code.size() > 64)
        return false;
    for (const QChar c : code) {
        if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_'))
            return false;
    }
    return true;
}

std::optional<QJsonObject> jsonObject(const QByteArray &body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // A body that is not JSON, or whose top level is an array or a scalar, gives nullopt.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// A whole number in JSON within [low, high].
std::optional<qint64> wholeNumber(const QJsonValue &value, qint64 low, qint64 high)
{
    // JSON numbers are doubles here, so a number written as a string, such as "5", is refused.
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // Fractions, NaN and infinities are refused along with anything out of range: 3.5 fails the
    // floor test, and -1 fails when low is 0.
    if (!std::isfinite(number) || number != std::floor(number) || number < double(low) || number > double(high))
        return std::nullopt;
    return qint64(number);
}

HallError notTheApi(int status)
{
    //: Why a request to the world Hall of Fame failed: its answer was not one the game understands; shown after "The world Hall of Fame cannot be reached." or in a status line; wraps
    const QString why = QCoreApplication::translate("HallClient", "The server's answer was not understood.");
    // A Server error with no code and no Retry-After, so temporary() holds; status is 0 when no
    // HTTP status is known.
    return {HallError::Kind::Server, status, {}, why, 0};
}

int retryAfter(const QNetworkReply &reply)
{
    bool ok = false;
    // Only the delay-seconds form is read; an HTTP-date fails toInt() and gives 0.
    const int seconds = QString::fromLatin1(reply.rawHeader("Retry-After")).trimmed().toInt(&ok);
    // Zero, negative or unreadable values give 0; "100000" is capped to 86400.
    return ok && seconds > 0 ? qMin(seconds, kMaxRetryAfter) : 0;
}

} // namespace

HallClient::HallClient(QNetworkAccessManager &network, QObject *parent) : QObject(parent), network_(network) {}

// Because abortAll() marks each reply before aborting it, a finished signal emitted during the
// abort returns before reaching any callback.
HallClient::~HallClient() { abortAll(); }

std::optional<QUrl> HallClient::serverUrl(const QString &address)
{
    const QString trimmed = address.trimmed();
    // An empty address, or one longer than 2000 characters, is refused before it is parsed.
    if (trimmed.isEmpty() || trimmed.size() > 2000)
        return std::nullopt;
    QUrl url(trimmed, QUrl::StrictMode);
    // Strict parsing; the URL must have a host, and no user info, query or fragment.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    const QString host = url.host().toLower();
    const bool local = host == QLatin1String("localhost") || host == QLatin1String("127.0.0.1") || host == QLatin1String("::1");
    // https is accepted for any host, but plain http only for loopback names; QUrl reports "[::1]"
    // as host "::1".
    if (scheme != QLatin1String("https") && !(scheme == QLatin1String("http") && local))
        return std::nullopt;
    // The API lies under the address's path: "https://example.org/hall" serves
    // "/hall/api/v1/...".
    QString path = url.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    url.setPath(path);
    return url;
}

QNetworkRequest HallClient::request(const QString &path, bool withToken) const
{
    QUrl url = server_;
    // The path is concatenated, not resolved, so the server's own path prefix survives.
    url.setPath(server_.path() + path);
    QNetworkRequest request(url);
    // Qt aborts when no bytes move for kTimeoutMs; the deadline timer in watch() separately bounds
    // the total time.
    request.setTransferTimeout(kTimeoutMs);
    // A redirect could carry the token to another host: the API never redirects.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // AlwaysNetwork keeps a cached answer, such as an old verdict, from being returned.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setRawHeader("Accept", "application/json");
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Skerrow/2"));
    if (withToken)
        request.setRawHeader("Authorization", "Bearer " + token_.toLatin1());
    return request;
}

void HallClient::watch(QNetworkReply *reply, std::function<void(QNetworkReply &, const QByteArray &)> finished,
                       std::function<void(const HallError &)> failed)
{
    // Held as QPointer, so a reply deleted elsewhere shows up as null instead of dangling.
    replies_.append(reply);
    // Shared so the progress lambda and the finished lambda see the same flag for as long as
    // either exists.
    auto tooLarge = std::make_shared<bool>(false);
    // An answer larger than any of the API's is not read to its end.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, tooLarge](qint64 received, qint64 total) {
        // total is -1 when the size is not announced, so the received count is checked as well.
        if (received > kMaxAnswerBytes || total > kMaxAnswerBytes) {
            *tooLarge = true;
            reply->abort();
        }
    });
    // Parented to the reply, so the timer is deleted with it; kDeadlineMs is 60 seconds.
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [reply] { reply->abort(); });
    deadline->start(kDeadlineMs);
    connect(reply, &QNetworkReply::finished, this, [this, reply, tooLarge, finished = std::move(finished),
                                                    failed = std::move(failed)] {
        // Removed first so requestsInFlight() stops counting the reply; deleteLater() keeps it
        // alive until this handler returns.
        replies_.removeAll(reply);
        reply->deleteLater();
        // A reply marked by abortAll() finishes silently; neither callback runs.
        if (reply->property("skerrowAborted").toBool())
            return;
        // The abort came from the size check, so it is reported as a foreign answer with status 0,
        // not as a lost connection.
        if (*tooLarge)
            return failed(notTheApi(0));
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Reading one byte past the limit is what lets an oversized body be detected.
        const QByteArray body = reply->read(kMaxAnswerBytes + 1);
        if (body.size() > kMaxAnswerBytes)
            return failed(notTheApi(status));
        // Errors of the connection itself (refused, timed out, TLS, cut short, a proxy's)
        // come before anything the answer says: Qt numbers them below 200.
        const QNetworkReply::NetworkError failure = reply->error();
        // Status 0 means no HTTP answer arrived. HTTP errors such as 404 carry codes of 200 and
        // above, so they pass this check and are classified below.
        if (status == 0 || (failure != QNetworkReply::NoError && failure < QNetworkReply::ContentAccessDenied)) {
            //: Why a request to the world Hall of Fame failed: no connection; %1 is Qt's reason (in the player's language where Qt has it); wraps
            const QString why = QCoreApplication::translate("HallClient", "No connection to the server (%1).");
            return failed({HallError::Kind::Unreachable, 0, {}, why.arg(plainSentence(reply->errorString())), 0});
        }
        // Any 2xx goes to the parsing lambda, which decides whether the body is acceptable.
        if (status >= 200 && status < 300)
            return finished(*reply, body);
        // The API's errors: {"error": {"code": ..., "message": ...}}.
        HallError error{HallError::Kind::Server, status, {}, {}, retryAfter(*reply)};
        if (const auto object = jsonObject(body)) {
            const QJsonObject inner = object->value(QLatin1String("error")).toObject();
            const QString code = inner.value(QLatin1String("code")).toString();
            // The message is kept only when the code is well formed; otherwise both stay empty.
            if (plainCode(code)) {
                error.code = code;
                error.message = plainSentence(inner.value(QLatin1String("message")).toString());
            }
        }
        // For example, 503 with Retry-After 30 is RateLimited, 503 without it stays Server, 409
        // with a plain code is Refused, and 404 with a code stays Server.
        if (status == 429 || (status == 503 && error.retryAfter > 0))
            error.kind = HallError::Kind::RateLimited;
        else if (!error.code.isEmpty() && (status == 400 || status == 403 || status == 409 || status == 413))
            error.kind = HallError::Kind::Refused;
        // A Server error with no sentence gets the "not understood" text; any other kind gets the
        // numbered text, such as "The server answered with error 429." for a bare 429.
        if (error.message.isEmpty() && error.kind == HallError::Kind::Server) {
            error.message = notTheApi(status).message;
        } else if (error.message.isEmpty()) {
            //: Why a request to the world Hall of Fame failed: the server answered with an HTTP error and no reason; %1 is its number; wraps
            error.message = QCoreApplication::translate("HallClient", "The server answered with error %1.").arg(status);
        }
        failed(error);
    });
}

void HallClient::fetchTicket(std::function<void(HallResult<HallTicket>)> done)
{
    // An empty POST without the token.
    QNetworkReply *reply = network_.post(request(QStringLiteral("/api/v1/tickets"), false), QByteArray());
    watch(reply,
          [done](QNetworkReply &answer, const QByteArray &body) {
              const auto object = jsonObject(body);
              HallTicket ticket;
              if (object) {
                  ticket.id = object->value(QLatin1String("ticket")).toString();
                  ticket.issued = QDateTime::fromString(object->value(QLatin1String("issued")).toString(), Qt::ISODateWithMs);
                  ticket.expires = QDateTime::fromString(object->value(QLatin1String("expires")).toString(), Qt::ISODateWithMs);
              }
              // The seed must fit in 0..2147483647 before it is narrowed to quint32.
              const auto seed = object ? wholeNumber(object->value(QLatin1String("seed")), 0, 2147483647) : std::nullopt;
              // The id must be 1 to 512 characters, each an ASCII letter, a digit or one of
              // ._~+/=:-.
              bool plain = !ticket.id.isEmpty() && ticket.id.size() <= 512;
              for (const QChar c : ticket.id) {
                  const char16_t u = c.unicode();
                  plain = plain && ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
                                    || QStringView(u"._~+/=:-").contains(c));
              }
              // Missing or unparsable times are invalid, and an expiry not after its issue time
              // fails too; any failure drops the whole ticket.
              if (!seed || !plain || !ticket.issued.isValid() || !ticket.expires.isValid() || ticket.expires <= ticket.issued)
                  return done({std::nullopt, notTheApi(answer.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt())});
              ticket.seed = quint32(*seed);
              done({ticket, {}});
          },
          [done](const HallError &error) { done({std::nullopt, error}); });
}

void HallClient::sendRound(const QByteArray &replay, std::function<void(HallResult<qint64>)> done)
{
    QNetworkRequest sent = request(QStringLiteral("/api/v1/rounds"), true);
    sent.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain; charset=utf-8"));
    QNetworkReply *reply = network_.post(sent, replay);
    watch(reply,
          [done](QNetworkReply &answer, const QByteArray &body) {
              const int status = answer.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
              const auto object = jsonObject(body);
              // The id must lie in 1..2^52, which a JSON double holds exactly.
              const auto id = object ? wholeNumber(object->value(QLatin1String("id")), 1, qint64(1) << 52) : std::nullopt;
              // Only 202 counts; a 200 carrying an id is still treated as a foreign answer.
              if (status != 202 || !id)
                  return done({std::nullopt, notTheApi(status)});
              done({*id, {}});
          },
          [done](const HallError &error) { done({std::nullopt, error}); });
}

void HallClient::askVerdict(qint64 id, std::function<void(HallResult<RoundVerdict>)> done)
{
    QNetworkReply *reply = network_.get(request(QStringLiteral("/api/v1/rounds/%1").arg(id), false));
    watch(reply,
          [done](QNetworkReply &answer, const QByteArray &body) {
              const int status = answer.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
              const auto object = jsonObject(body);
              // Without an object, no status word can be read.
              if (!object)
                  return done({std::nullopt, notTheApi(status)});
              RoundVerdict verdict;
              const QString state = object->value(QLatin1String("status")).toString();
              if (state == QLatin1String("queued")) {
                  verdict.status = RoundVerdict::Status::Queued;
              } else if (state == QLatin1String("verified")) {
                  verdict.status = RoundVerdict::Status::Verified;
                  const QString board = object->value(QLatin1String("board")).toString();
                  // A verified round on an unknown board makes the whole answer unusable.
                  if (board != QLatin1String("normal") && board != QLatin1String("granny"))
                      return done({std::nullopt, notTheApi(status)});
                  verdict.board = board;
                  // A rank that is missing or out of range leaves rank empty without failing the
                  // verdict.
                  if (const auto rank = wholeNumber(object->value(QLatin1String("rank")), 1, 1 << 30))
                      verdict.rank = int(*rank);
                  // A score that is missing or out of range becomes 0.
                  verdict.score = wholeNumber(object->value(QLatin1String("score")), 0, qint64(1) << 40).value_or(0);
              } else if (state == QLatin1String("rejected")) {
                  verdict.status = RoundVerdict::Status::Rejected;
                  const QJsonObject reason = object->value(QLatin1String("reason")).toObject();
                  const QString code = reason.value(QLatin1String("code")).toString();
                  // A malformed code is dropped, but the message is still read.
                  verdict.reasonCode = plainCode(code) ? code : QString();
                  verdict.reason = plainSentence(reason.value(QLatin1String("message")).toString());
                  // The server's own words in the end, never an empty reason.
                  if (verdict.reason.isEmpty())
                      verdict.reason = verdict.reasonCode.isEmpty() ? QStringLiteral("rejected") : verdict.reasonCode;
              } else {
                  // An unknown status word fails the whole answer.
                  return done({std::nullopt, notTheApi(status)});
              }
              done({verdict, {}});
          },
          [done](const HallError &error) { done({std::nullopt, error}); });
}

void HallClient::claimName(const QString &name, std::function<void(HallResult<QString>)> done)
{
    QNetworkRequest sent = request(QStringLiteral("/api/v1/names"), true);
    sent.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // QJsonDocument escapes the name, so quotes or backslashes in it cannot break the body.
    const QByteArray asked = QJsonDocument(QJsonObject{{QStringLiteral("name"), name}}).toJson(QJsonDocument::Compact);
    QNetworkReply *reply = network_.post(sent, asked);
    watch(reply,
          [done](QNetworkReply &answer, const QByteArray &body) {
              const int status = answer.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
              const auto object = jsonObject(body);
              const QString held = object ? object->value(QLatin1String("name")).toString() : QString();
              // Only a 200 with a name of 1 to 80 characters is accepted; plainSentence() may then
              // change it further, turning controls into spaces and trimming.
              if (status != 200 || held.isEmpty() || held.size() > 80)
                  return done({std::nullopt, notTheApi(status)});
              done({plainSentence(held), {}});
          },
          [done](const HallError &error) { done({std::nullopt, error}); });
}

void HallClient::abortAll()
{
    // Emptying replies_ first means that finished handlers run synchronously by abort() call
    // removeAll() on the new empty list, not on the list being walked.
    const QList<QPointer<QNetworkReply>> replies = std::exchange(replies_, {});
    for (const QPointer<QNetworkReply> &reply : replies) {
        // Null when the reply has already been deleted.
        if (!reply)
            continue;
        // Marked before abort(), since abort() can emit finished immediately and the handler
        // checks this property.
        reply->setProperty("skerrowAborted", true);
        // One that has failed already is finishing anyway: its answer is ignored.
        if (!reply->isFinished() && reply->error() == QNetworkReply::NoError)
            reply->abort();
    }
}

int HallClient::requestsInFlight() const
{
    int count = 0;
    for (const QPointer<QNetworkReply> &reply : replies_)
        count += reply && reply->isRunning();
    return count;
}

} // namespace skerrow
