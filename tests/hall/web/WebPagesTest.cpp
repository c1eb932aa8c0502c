// The Hall of Fame's pages rendered from rows, without a server: what a hostile name can
// do to them, which language a visitor gets, and what the headers promise.

#include "hall/web/WebPages.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace skerrow::hall;

namespace {

// Decodes the response bytes as UTF-8, so the tests can search for translated text and escaped
// names as QString.
QString body(const WebResponse &response)
{
    return QString::fromUtf8(response.body);
}

// Looks up a header by name regardless of case and returns the first match. A missing header comes
// back as an empty QByteArray, so a comparison with the expected value fails instead of crashing.
QByteArray header(const WebResponse &response, const QByteArray &name)
{
    for (const auto &[key, value] : response.headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// The second field is 100 + rank, and the pages link each row to that round. So rank 1 gives
// /rounds/101, which the language test expects, and rank 10 gives /rounds/110, which the ten-row
// test expects.
TopRow row(int rank, const QString &name, qint64 score = 1234)
{
    return {rank, 100 + rank, name, score, 3, QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC)};
}

// A verified round with fixed numbers. The score 1234567 exercises digit grouping in each
// language, and 754000 ms is 12 minutes 34 seconds, which the round page must show as "12:34".
RoundView roundView(const QString &name)
{
    RoundView view;
    view.id = 42;
    view.name = name;
    view.score = 1234567;
    view.levelReached = 7;
    view.startingLevel = 2;
    view.rank = 3;
    view.lengthMs = 754'000;
    view.state = RoundView::State::Verified;
    view.playedAt = QDateTime(QDate(2026, 12, 1), QTime(10, 5), Qt::UTC);
    return view;
}

// Default-constructed. Every test that passes it expects the English wording and the plain links
// of a language not picked by query.
const PageLanguage english;

} // namespace

// Names are a player's to choose; on the page they are text, in every context they reach.
TEST(WebPages, HostileNamesStayText)
{
    const WebPages pages;
    // Each name aims at a different context: plain element text, breaking out of a double-quoted
    // attribute, breaking out of a single-quoted attribute, and closing the bdi, a and td
    // wrappers. The last one also carries an entity that has already been escaped and must be
    // escaped once more.
    const QStringList names = {
        QStringLiteral("<script>alert(1)</script>"),
        QStringLiteral("\"><img src=x onerror=alert(1)>"),
        QStringLiteral("O'Brien' onfocus='x"),
        QStringLiteral("</bdi></a></td>&amp;"),
    };
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        // The rejected copy carries the name as its reason too, so the text of a rejection goes
        // through the same escaping check.
        RoundView rejected = roundView(name);
        rejected.state = RoundView::State::Rejected;
        rejected.reason = name; // a reason may quote what the round claimed
        // Every name is checked on three pages: the home page with the name on both boards, a
        // verified round page and a rejected round page.
        for (const QString &html : {body(pages.home({row(1, name)}, {row(1, name)}, english)),
                                    body(pages.round(roundView(name), english)),
                                    body(pages.round(rejected, english))}) {
            EXPECT_FALSE(html.contains(name)) << "the raw name reached the page";
            // QString::toHtmlEscaped turns <, >, & and " into entities but leaves the apostrophe
            // alone. The page must also write it as &#39;, so O'Brien must appear as O&#39;Brien.
            EXPECT_TRUE(html.contains(name.toHtmlEscaped().replace(u'\'', QLatin1String("&#39;"))));
            EXPECT_FALSE(html.contains(QLatin1String("<script"), Qt::CaseInsensitive));
            EXPECT_FALSE(html.contains(QLatin1String("<img src=x")));
            // No apostrophe may appear anywhere, so the page's own markup cannot quote attributes
            // with single quotes either.
            EXPECT_FALSE(html.contains(u'\''));
        }
    }
}

TEST(WebPages, LanguageChoice)
{
    // Each case gives the ?lang= value, the Accept-Language header, the expected language code,
    // and whether the query made the choice. That last flag decides whether links carry the
    // language.
    const struct {
        const char *parameter;
        const char *acceptLanguage;
        const char *code;
        bool fromQuery;
    } cases[] = {
        {"", "", "en", false},
        {"", "de-DE,de;q=0.9,en;q=0.8", "de", false},
        {"", "fr;q=0.4, nl;q=0.8", "nl", false},              // q-values, not order
        {"", "it, es", "it", false},                          // equal q: the header's order
        {"", "ja, pt-PT;q=0.5", "pt_BR", false},              // a region falls back to its language
        {"", "pt-br", "pt_BR", false},
        {"", "en-GB, de", "en", false},
        {"", "de;q=0, es;q=0.1", "es", false},                // q=0 means "not this one"
        {"", "de;q=2, es;q=x, fr;q=0.3", "fr", false},        // malformed q-values are ignored
        {"", "ja, *;q=0.1", "en", false},
        {"", "zh, ja", "en", false},
        {"nl", "de", "nl", true},                             // ?lang= wins
        {"pt-BR", "", "pt_BR", true},
        {"PT_br", "", "pt_BR", true},
        {"../../etc/passwd", "es", "es", false},              // not a language: ignored
        {"xx", "", "en", false},
    };
    // Worked cases. With "fr;q=0.4, nl;q=0.8", nl wins on 0.8. With "ja, pt-PT;q=0.5", ja is
    // unknown and pt maps to pt_BR. In "de;q=2, es;q=x, fr;q=0.3", a q above 1 and a non-number
    // are both dropped, leaving fr. A query that is no known code leaves fromQuery false, and the
    // header decides.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.parameter) + " | " + c.acceptLanguage);
        // The query parameter arrives as text, while the header is passed as the raw bytes the
        // browser sent.
        const PageLanguage chosen = WebPages::chooseLanguage(QString::fromLatin1(c.parameter), c.acceptLanguage);
        EXPECT_EQ(chosen.code.toStdString(), c.code);
        EXPECT_EQ(chosen.fromQuery, c.fromQuery);
    }
    // A header of thousands of entries costs no more than its first few dozen.
    QByteArray huge;
    // 100000 entries of an unknown language come before "de". The test expects "en", which holds
    // only if parsing stops well before reaching the final entry.
    for (int i = 0; i < 100000; ++i)
        huge += "zz;q=0.5,";
    EXPECT_EQ(WebPages::chooseLanguage({}, huge + "de").code.toStdString(), "en");
}

TEST(WebPages, EmptyBoardsSayWhy)
{
    const WebPages pages;
    // Both boards are empty. The page still answers 200, gives one sentence per board and has no
    // table at all.
    const WebResponse response = pages.home({}, {}, english);
    EXPECT_EQ(response.status, 200);
    const QString html = body(response);
    EXPECT_EQ(html.count(QLatin1String("No verified round yet.")), 2);
    EXPECT_FALSE(html.contains(QLatin1String("<table")));
    // One board empty, the other not.
    const QString half = body(pages.home({}, {row(1, QStringLiteral("Gran"))}, english));
    EXPECT_EQ(half.count(QLatin1String("No verified round yet.")), 1);
    EXPECT_EQ(half.count(QLatin1String("<table")), 1);
}

TEST(WebPages, BoardShowsTenRowsLinkedToTheirRounds)
{
    const WebPages pages;
    QList<TopRow> rows;
    // Twelve rows with ranks 1 to 12. The board keeps ten, so p11 must be missing and p10 links to
    // round 110.
    for (int rank = 1; rank <= 12; ++rank)
        rows.append(row(rank, QStringLiteral("p%1").arg(rank)));
    const QString html = body(pages.home(rows, {}, english));
    // Counts data rows by a tr opening directly followed by a td.
    EXPECT_EQ(html.count(QLatin1String("<tr><td")), 10);
    // The name sits in a bdi element, so a right-to-left name cannot reorder the text around it.
    EXPECT_TRUE(html.contains(QLatin1String("<a href=\"/rounds/110\"><bdi>p10</bdi></a>")));
    EXPECT_FALSE(html.contains(QLatin1String("p11")));
}

// Every language has its translations built in, the page says which language it speaks,
// scores are grouped as the game groups them, and a language chosen by hand stays chosen.
TEST(WebPages, SpeaksEachLanguage)
{
    const WebPages pages;
    // For each language: the code, the page title, the name of the granny board, and 1234567 as
    // that language groups it. French groups with the narrow no-break space U+202F.
    const struct {
        const char *code;
        const char *title;
        const char *granny;
        const char *score;
    } cases[] = {
        {"en", "Skerrow World Hall of Fame", "Granny Mode", "1,234,567"},
        {"de", "Skerrow-Weltbestenliste", "Oma-Modus", "1.234.567"},
        {"es", "Salón de la fama mundial de Skerrow", "Modo abuelita", "1.234.567"},
        {"fr", "Meilleurs scores mondiaux de Skerrow", "Mode mamie", "1\u202f234\u202f567"},
        {"it", "Punteggi migliori mondiali di Skerrow", "Modalità nonnina", "1.234.567"},
        {"nl", "Wereldtopscores van Skerrow", "Omamodus", "1.234.567"},
        {"pt_BR", "Melhores pontuações mundiais do Skerrow", "Modo Vovó", "1.234.567"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        const PageLanguage language{QString::fromLatin1(c.code), true};
        const WebResponse home = pages.home({row(1, QStringLiteral("Ann"), 1234567)}, {}, language);
        const QString html = body(home);
        // The html lang attribute and Content-Language use a hyphen, so pt_BR becomes pt-BR. The
        // links keep the underscore code.
        const QString htmlCode = QString::fromLatin1(c.code).replace(u'_', u'-');
        EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"%1\">").arg(htmlCode)));
        EXPECT_EQ(header(home, "Content-Language"), htmlCode.toLatin1());
        EXPECT_TRUE(html.contains(QString::fromUtf8(c.title))) << html.toStdString();
        EXPECT_TRUE(html.contains(QString::fromUtf8(c.granny)));
        // Wrapped in > and <, so the grouped score must be the whole text of its element.
        EXPECT_TRUE(html.contains(QStringLiteral(">%1<").arg(QString::fromUtf8(c.score))));
        // The language is marked as chosen by query, so the link to round 101 (from rank 1) keeps
        // ?lang=.
        EXPECT_TRUE(html.contains(QStringLiteral("/rounds/101?lang=%1").arg(QLatin1String(c.code))));
        EXPECT_TRUE(body(pages.round(roundView(QStringLiteral("Ann")), language))
                        .contains(QStringLiteral("href=\"/?lang=%1\"").arg(QLatin1String(c.code))));
    }
    // Chosen by the browser's header, the links stay plain: the header chooses again.
    const QString byHeader = body(pages.home({row(1, QStringLiteral("Ann"))}, {}, {QStringLiteral("de"), false}));
    EXPECT_TRUE(byHeader.contains(QLatin1String("href=\"/rounds/101\"")));
}

TEST(WebPages, RoundPageShowsTheRound)
{
    const WebPages pages;
    RoundView view = roundView(QStringLiteral("Ann"));
    view.granny = true;
    const QString html = body(pages.round(view, english));
    // With granny set, the Table row reads Granny Mode. 754000 ms appears as 12:34, the time
    // element carries the UTC time with a Z, and the replay download link uses id 42.
    for (const char *expected : {"<h2>Round 42</h2>", "<dd>1,234,567</dd>", "Level reached</dt><dd>7</dd>",
                                 "Starting level</dt><dd>2</dd>", "Length</dt><dd>12:34</dd>",
                                 "Rank</dt><dd>3</dd>", "Table</dt><dd>Granny Mode</dd>",
                                 "Yes: the replay gives this score",
                                 "href=\"/api/v1/rounds/42/replay\" download",
                                 "<time datetime=\"2026-12-01T10:05:00Z\">"})
        EXPECT_TRUE(html.contains(QLatin1String(expected))) << expected;

    // A queued round with rank 0. Rank 0 must read "not on the table" rather than a number.
    view.state = RoundView::State::Queued;
    view.rank = 0;
    const QString queued = body(pages.round(view, english));
    EXPECT_TRUE(queued.contains(QLatin1String("Not yet: waiting to be replayed")));
    EXPECT_TRUE(queued.contains(QLatin1String("Rank</dt><dd>not on the table</dd>")));
    // notFound is checked for its status only; its headers are checked in the next test.
    EXPECT_EQ(pages.notFound(english).status, 404);
}

// The policy admits the page's own stylesheet by its hash, and nothing that could run.
TEST(WebPages, HeadersAndPolicyMatchThePage)
{
    const WebPages pages;
    // The home page, a round page and the not-found page must all send the same headers.
    for (const WebResponse &response : {pages.home({row(1, QStringLiteral("Ann"))}, {}, english),
                                        pages.round(roundView(QStringLiteral("Ann")), english),
                                        pages.notFound(english)}) {
        EXPECT_EQ(header(response, "Content-Type"), "text/html; charset=utf-8");
        EXPECT_EQ(header(response, "X-Content-Type-Options"), "nosniff");
        EXPECT_EQ(header(response, "Referrer-Policy"), "no-referrer");
        const QByteArray policy = header(response, "Content-Security-Policy");
        // With default-src 'none', anything not named later in the policy is blocked. With no
        // script-src at all, no script can run.
        EXPECT_TRUE(policy.startsWith("default-src 'none'; "));
        EXPECT_FALSE(policy.contains("script-src"));
        EXPECT_FALSE(policy.contains("unsafe"));
        // Without DotMatchesEverythingOption, the dot in QRegularExpression stops at line breaks,
        // so this finds the stylesheet only if it sits on one line.
        const QRegularExpressionMatch style =
            QRegularExpression(QStringLiteral("<style>(.*)</style>")).match(body(response));
        ASSERT_TRUE(style.hasMatch());
        // A CSP hash source is the base64 of SHA-256 over the exact UTF-8 text between the tags,
        // so any change of a single space breaks the match.
        const QByteArray hash =
            QCryptographicHash::hash(style.captured(1).toUtf8(), QCryptographicHash::Sha256).toBase64();
        EXPECT_TRUE(policy.contains("style-src 'sha256-" + hash + "'")) << policy.toStdString();
        // Exactly one style element, and no style attributes: under a hash-only style-src,
        // browsers block inline style attributes.
        EXPECT_EQ(body(response).count(QLatin1String("<style")), 1);
        EXPECT_FALSE(body(response).contains(QLatin1String(" style=")));
    }
    // The icon is static and needs no language. A PNG file starts with byte 0x89 followed by
    // "PNG".
    const WebResponse icon = WebPages::icon();
    EXPECT_EQ(header(icon, "Content-Type"), "image/png");
    EXPECT_TRUE(icon.body.startsWith("\x89PNG"));
}
