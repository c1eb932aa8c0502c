#pragma once

#include "hall/http/HallHttpServer.h"
#include "hall/http/RateLimiter.h"
#include "hall/rules/Clock.h"
#include "hall/rules/Tickets.h"
#include "hall/store/HallStore.h"

#include <functional>

namespace skerrow::hall {

struct ApiSettings {
    // Requests a minute: writes (tickets, rounds, names) per address and, for rounds and
    // names, per token; reads per address.
    int writesPerMinute = 30;
    int readsPerMinute = 600;
};

// The JSON API under /api/v1/. It runs on the HTTP thread with that thread's store; the
// workers verify what it files.
class HallApi {
public:
    HallApi(HallStore &store, QByteArray secret, qint64 ticketLifetimeMs, HallClock clock, ApiSettings settings);

    void addRoutes(HallHttpServer &server);
    // Called after each round filed: the local workers look at once.
    std::function<void()> roundFiled;

private:
    HttpReply postTicket(const HttpRequest &request);
    HttpReply postRound(const HttpRequest &request);
    HttpReply getRound(const HttpRequest &request);
    HttpReply getReplay(const HttpRequest &request);
    HttpReply getTop(const HttpRequest &request);
    HttpReply postName(const HttpRequest &request);
    HttpReply getPlayer(const HttpRequest &request);
    HttpReply getHealth(const HttpRequest &request);
    std::optional<HttpReply> limited(RateLimiter &limiter, const QString &key);
    // The request's install token, as its keyed hash, counted against its own rate limit;
    // or the answer that refuses the request. NEEDED says what the token is for.
    std::optional<HttpReply> readToken(const HttpRequest &request, const QString &needed, QByteArray &tokenHash);

    HallStore &store_;
    QByteArray secret_;
    TicketSigner signer_;
    HallClock clock_;
    RateLimiter writesByAddress_;
    RateLimiter writesByToken_;
    RateLimiter readsByAddress_;
};

} // namespace skerrow::hall
