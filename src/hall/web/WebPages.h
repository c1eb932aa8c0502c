#pragma once

// The Hall of Fame's web pages: plain data rows and a language in, the bytes of a page and
// its headers out. No server, no database, no global state: the HTTP room hands the rows
// over and sends what comes back, and the tests render pages without either.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class QTranslator;

namespace skerrow::hall {

// One row of a board's table: a player's best verified round.
struct TopRow {
    int rank = 0;
    qint64 roundId = 0;
    QString name;
    qint64 score = 0;
    int level = 0;
    QDateTime playedAt; // when the round was submitted, UTC
};

// What the round's own page shows.
struct RoundView {
    enum class State { Queued, Verified, Rejected };
    qint64 id = 0;
    QString name;
    bool granny = false;
    State state = State::Queued;
    QString reason; // why it was rejected (the server's own English sentence)
    qint64 score = 0;
    int levelReached = 0;
    int startingLevel = 0;
    int rank = 0;          // on its board, 0 when it is not (or not yet) the player's best
    qint64 lengthMs = 0;   // the round's length in game time
    QDateTime playedAt;
};

// The language a page speaks, and whether the visitor chose it with ?lang= (then the
// page's own links carry it on).
struct PageLanguage {
    QString code = QStringLiteral("en"); // en de es fr it nl pt_BR
    bool fromQuery = false;
};

struct WebResponse {
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
};

class WebPages {
public:
    // The languages the pages speak, English (the texts in the code) first.
    static const QStringList &languages();

    // ?lang= wins when it names one of the languages; otherwise the Accept-Language
    // header's most wanted language the pages speak (q-values, "*", a region falling back
    // to its language); otherwise English.
    static PageLanguage chooseLanguage(const QString &langParameter, const QByteArray &acceptLanguage);

    // Loads the translations built into the library, once.
    WebPages();
    ~WebPages();
    WebPages(const WebPages &) = delete;
    WebPages &operator=(const WebPages &) = delete;

    WebResponse home(const QList<TopRow> &normal, const QList<TopRow> &granny,
                     const PageLanguage &language) const;
    WebResponse round(const RoundView &round, const PageLanguage &language) const;
    WebResponse notFound(const PageLanguage &language) const;

    // The site's icon, served at /favicon.png.
    static WebResponse icon();

    // The pages' Content-Security-Policy: nothing but their own inline stylesheet (by its
    // hash) and pictures from the same site; no script, no frames, no forms.
    static QByteArray contentSecurityPolicy();

    // The server's count of boards rows the home page shows.
    static constexpr int rowsPerBoard = 10;

private:
    class Page;
    QString tr(const PageLanguage &language, const char *source) const;
    std::map<QString, std::unique_ptr<QTranslator>> translators_;
};

} // namespace skerrow::hall
