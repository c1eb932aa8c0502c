/*
 * Serves the web pages: the home page with two boards, one page per round, and the icon. Each page
 * request counts against a read limiter kept per client, reads the store on the calling thread,
 * turns its records into WebPages' view types, and converts the WebResponse into an HttpReply. A
 * store failure answers with the JSON 503 error, not a page.
 */
#include "hall/http/HallWebRoutes.h"

#include <QUrlQuery>

namespace skerrow::hall {

namespace {

// Content-Type moves into contentType so it is not sent twice; other headers pass through in
// order, and a page without one keeps the default of application/json.
HttpReply reply(const WebResponse &page)
{
    HttpReply out;
    out.status = page.status;
    out.body = page.body;
    for (const auto &[name, value] : page.headers) {
        if (name.compare("Content-Type", Qt::CaseInsensitive) == 0)
            out.contentType = value;
        else
            out.headers.append({name, value});
    }
    return out;
}

PageLanguage languageOf(const HttpRequest &request)
{
    return WebPages::chooseLanguage(QUrlQuery(request.request.query()).queryItemValue(QStringLiteral("lang")),
                                    request.request.value("Accept-Language"));
}

QDateTime utc(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

} // namespace

HallWebRoutes::HallWebRoutes(HallStore &store, HallClock clock, int readsPerMinute)
    : store_(store), clock_(std::move(clock)), reads_(readsPerMinute)
{
}

void HallWebRoutes::addRoutes(HallHttpServer &server)
{
    using Method = QHttpServerRequest::Method;
    // The icon route bypasses the rate limit.
    server.route(Method::Get, QStringLiteral("/"), [this](const HttpRequest &r) { return home(r); });
    server.route(Method::Get, QStringLiteral("/rounds/{id}"), [this](const HttpRequest &r) { return round(r); });
    server.route(Method::Get, QStringLiteral("/favicon.png"), [](const HttpRequest &) { return reply(WebPages::icon()); });
}

std::optional<HttpReply> HallWebRoutes::limited(const HttpRequest &request)
{
    // The key is the client address as HallHttpServer worked it out, so clients behind a trusted
    // proxy are counted one by one.
    const int wait = reads_.take(request.client, clock_.nowMs());
    if (wait == 0)
        return std::nullopt;
    // A wait of 3 gives the text "try again in 3 s" and Retry-After: 3.
    HttpReply refused = HallHttpServer::error(429, QStringLiteral("rate_limited"),
                                              QStringLiteral("Too many requests; try again in %1 s.").arg(wait));
    refused.headers.append({"Retry-After", QByteArray::number(wait)});
    return refused;
}

HttpReply HallWebRoutes::home(const HttpRequest &request)
{
    if (auto refused = limited(request))
        return *refused;
    QList<TopRow> boards[2];
    const QString names[2] = {QStringLiteral("normal"), QStringLiteral("granny")};
    for (int b = 0; b < 2; ++b) {
        // Either board failing to load answers the whole page with 503, even when the first board
        // was already read.
        const auto entries = store_.top(names[b], WebPages::rowsPerBoard, 0);
        if (!entries)
            return HallHttpServer::error(503, QStringLiteral("unavailable"),
                                         QStringLiteral("The database cannot be reached; try again shortly."));
        for (const TopEntry &entry : *entries)
            boards[b].append({int(entry.rank), entry.roundId, entry.name, entry.score, entry.level, utc(entry.submittedMs)});
    }
    return reply(pages_.home(boards[0], boards[1], languageOf(request)));
}

HttpReply HallWebRoutes::round(const HttpRequest &request)
{
    if (auto refused = limited(request))
        return *refused;
    const PageLanguage language = languageOf(request);
    bool ok = false;
    // A missing capture reads as "", so an id such as "abc", "0" or "-3" gets the not-found page
    // without touching the store.
    const qint64 id = request.captures.value(0).toLongLong(&ok);
    if (!ok || id <= 0)
        return reply(pages_.notFound(language));
    // Two layers: an empty outer value is a store failure (503), an empty inner one means there is
    // no such round (the not-found page).
    const auto found = store_.round(id);
    if (!found)
        return HallHttpServer::error(503, QStringLiteral("unavailable"),
                                     QStringLiteral("The database cannot be reached; try again shortly."));
    if (!*found)
        return reply(pages_.notFound(language));
    const RoundRecord &record = **found;
    RoundView view;
    view.id = record.id;
    view.name = record.name;
    view.granny = record.board == QLatin1String("granny");
    // Any status other than Verified or Rejected is shown as Queued.
    view.state = record.status == RoundStatus::Verified ? RoundView::State::Verified
               : record.status == RoundStatus::Rejected ? RoundView::State::Rejected
                                                        : RoundView::State::Queued;
    view.reason = record.reason;
    view.score = record.score;
    view.levelReached = record.level;
    view.startingLevel = record.startLevel;
    // Only a verified round with a rank shows one; every other round shows 0.
    view.rank = record.rank && record.status == RoundStatus::Verified ? int(*record.rank) : 0;
    view.lengthMs = record.playedMs;
    view.playedAt = utc(record.submittedMs);
    return reply(pages_.round(view, language));
}

} // namespace skerrow::hall
