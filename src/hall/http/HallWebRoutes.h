#pragma once

#include "hall/http/HallHttpServer.h"
#include "hall/http/RateLimiter.h"
#include "hall/rules/Clock.h"
#include "hall/store/HallStore.h"
#include "hall/web/WebPages.h"

namespace skerrow::hall {

// The web pages' routes: `/`, `/rounds/{id}` and the icon. Reads the store on the HTTP
// thread, as the API does, and hands plain rows to the pages.
class HallWebRoutes {
public:
    HallWebRoutes(HallStore &store, HallClock clock, int readsPerMinute);

    void addRoutes(HallHttpServer &server);

private:
    HttpReply home(const HttpRequest &request);
    HttpReply round(const HttpRequest &request);
    std::optional<HttpReply> limited(const HttpRequest &request);

    HallStore &store_;
    HallClock clock_;
    RateLimiter reads_;
    WebPages pages_;
};

} // namespace skerrow::hall
