#include "hall/web/WebPages.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

namespace skerrow::hall {

namespace {

constexpr char context[] = "WebPages";

// The pages' one stylesheet, inline so a page is one request; the Content-Security-Policy
// admits exactly these bytes by their hash. It reads from 320 px wide up: the tables keep
// rank, name and score on a phone and add the level and the date where there is room,
// and a long name wraps inside its cell instead of widening the page.
constexpr char styleSheet[] =
    "*{box-sizing:border-box}"
    "html{-webkit-text-size-adjust:100%;text-size-adjust:100%}"
    "body{margin:0;font:1rem/1.5 \"Liberation Sans\",Arial,sans-serif;color:#1b1b1b;background:#fff}"
    "header{background:#c8f0fb;padding:.75rem 1rem;border-bottom:3px solid #0b6e8a}"
    "h1{margin:0;font-size:1.5rem;line-height:1.25;display:flex;align-items:center;gap:.5rem}"
    "h1 img{flex:none}"
    "nav ul{list-style:none;margin:.5rem 0 0;padding:0;display:flex;flex-wrap:wrap;gap:.25rem 1rem}"
    "a{color:#064f80}"
    "a:focus-visible{outline:3px solid #b35c00;outline-offset:2px}"
    "a[aria-current]{font-weight:bold;color:#1b1b1b;text-decoration:none}"
    "main{max-width:60rem;margin:0 auto;padding:1rem}"
    ".boards{display:grid;gap:1.5rem}"
    "@media (min-width:60rem){.boards{grid-template-columns:1fr 1fr}}"
    "h2{font-size:1.25rem;margin:0 0 .5rem}"
    "table{width:100%;border-collapse:collapse}"
    "th,td{padding:.35rem .4rem;text-align:left;border-bottom:1px solid #c4c4c4;vertical-align:top}"
    "thead th{border-bottom:2px solid #0b6e8a}"
    ".num{text-align:right;font-variant-numeric:tabular-nums;white-space:nowrap}"
    ".name{overflow-wrap:anywhere;word-break:break-word}"
    "@media (max-width:30rem){.wide{display:none}th,td{padding:.3rem .25rem}}"
    "dl{display:grid;grid-template-columns:max-content 1fr;gap:.35rem 1rem;margin:0 0 1rem}"
    "dt{font-weight:bold}dd{margin:0;overflow-wrap:anywhere}"
    ".rejected{color:#a4000f}"
    "footer{max-width:60rem;margin:0 auto;padding:0 1rem 1rem;font-size:.875rem;color:#474747}";

QByteArray styleHash()
{
    static const QByteArray hash =
        "'sha256-" + QCryptographicHash::hash(QByteArray(styleSheet), QCryptographicHash::Sha256).toBase64() + "'";
    return hash;
}

// A value inside a double-quoted attribute: toHtmlEscaped covers & < > and ", the
// apostrophe too so a value stays safe whichever quote a later edit puts round it.
QString attribute(const QString &value)
{
    return value.toHtmlEscaped().replace(u'\'', QLatin1String("&#39;"));
}

QString text(const QString &value)
{
    return value.toHtmlEscaped().replace(u'\'', QLatin1String("&#39;"));
}

// A player's name: escaped, and isolated from the text around it, so a name written right
// to left cannot turn the row's numbers round.
QString name(const QString &value)
{
    return QStringLiteral("<bdi>") + text(value) + QStringLiteral("</bdi>");
}

// Grouped in threes whatever the locale's own rule, as the game shows scores (Qt's Spanish
// would leave 1234 ungrouped).
QString formatScore(qint64 score, const QLocale &locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    QString digits = plain.toString(score);
    const qsizetype first = score < 0 ? plain.negativeSign().size() : 0;
    for (qsizetype at = digits.size() - 3; at > first; at -= 3)
        digits.insert(at, locale.groupSeparator());
    return digits;
}

QString formatLength(qint64 ms)
{
    const qint64 seconds = std::max<qint64>(0, ms) / 1000;
    const QString minutesAndSeconds = QStringLiteral("%1:%2")
                                          .arg((seconds / 60) % 60, seconds >= 3600 ? 2 : 1, 10, QChar(u'0'))
                                          .arg(seconds % 60, 2, 10, QChar(u'0'));
    return seconds >= 3600 ? QString::number(seconds / 3600) + u':' + minutesAndSeconds : minutesAndSeconds;
}

QLocale localeOf(const PageLanguage &language)
{
    return language.code == QLatin1String("en") ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                                : QLocale(language.code);
}

QString htmlLanguage(const QString &code)
{
    return QString(code).replace(u'_', u'-');
}

// The language's own name, as a visitor looks for it in a list.
QString nativeName(const QString &code)
{
    static const std::map<QString, QString> names = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
    };
    return names.at(code);
}

QList<QPair<QByteArray, QByteArray>> securityHeaders()
{
    return {
        {"Content-Security-Policy", WebPages::contentSecurityPolicy()},
        {"X-Content-Type-Options", "nosniff"},
        {"Referrer-Policy", "no-referrer"},
        {"X-Frame-Options", "DENY"},
    };
}

} // namespace

// The texts of the pages, marked for lupdate here and looked up per request in the
// visitor's language.
namespace texts {
//: Web page: the Hall of Fame's name, the page's title and main heading (wraps on a phone)
const char *const title = QT_TRANSLATE_NOOP("WebPages", "Skerrow World Hall of Fame");
//: Web page, under the title: what the tables hold (wraps)
const char *const intro = QT_TRANSLATE_NOOP("WebPages", "The best round of each player, every one verified by replaying it with the game's own rules.");
//: Web page: heading of the table of rounds played at normal speed (wraps)
const char *const normalBoard = QT_TRANSLATE_NOOP("WebPages", "Normal speed");
//: Web page: heading of the table of rounds played in Granny Mode (wraps)
const char *const grannyBoard = QT_TRANSLATE_NOOP("WebPages", "Granny Mode");
//: Web page, table column and round page label: a round's place on its table (narrow column, about 5 characters; the column widens with its text)
const char *const rank = QT_TRANSLATE_NOOP("WebPages", "Rank");
//: Web page, table column: the player's name; the column widens with its text
const char *const playerName = QT_TRANSLATE_NOOP("WebPages", "Name");
//: Web page, table column and round page: the round's score; the column widens with its text
const char *const score = QT_TRANSLATE_NOOP("WebPages", "Score");
//: Web page, table column: the level the round reached (narrow, about 6 characters); the column widens with its text
const char *const level = QT_TRANSLATE_NOOP("WebPages", "Level");
//: Web page, table column and round page: when the round was played; the column widens with its text
const char *const date = QT_TRANSLATE_NOOP("WebPages", "Date");
//: Web page, in place of a table that has no round yet (wraps)
const char *const emptyBoard = QT_TRANSLATE_NOOP("WebPages", "No verified round yet.");
//: Round page: its title and heading; %1 is the round's number (the page wraps it)
const char *const roundTitle = QT_TRANSLATE_NOOP("WebPages", "Round %1");
//: Round page, label: the player's name (the page wraps it)
const char *const player = QT_TRANSLATE_NOOP("WebPages", "Player");
//: Round page, label: which table the round belongs to (normal speed or Granny Mode) (the page wraps it)
const char *const board = QT_TRANSLATE_NOOP("WebPages", "Table");
//: Round page, label: the level the round reached (the page wraps it)
const char *const levelReached = QT_TRANSLATE_NOOP("WebPages", "Level reached");
//: Round page, label: the level the round started at (the game's Starting Level) (the page wraps it)
const char *const startingLevel = QT_TRANSLATE_NOOP("WebPages", "Starting level");
//: Round page, label: how long the round lasted (minutes:seconds) (the page wraps it)
const char *const length = QT_TRANSLATE_NOOP("WebPages", "Length");
//: Round page, label: whether the server has checked the round by replaying it (the page wraps it)
const char *const verified = QT_TRANSLATE_NOOP("WebPages", "Verified");
//: Round page, the value beside "Verified": it reproduced its score (the page wraps it)
const char *const yes = QT_TRANSLATE_NOOP("WebPages", "Yes: the replay gives this score");
//: Round page, the value beside "Verified": the round waits in the queue (the page wraps it)
const char *const waiting = QT_TRANSLATE_NOOP("WebPages", "Not yet: waiting to be replayed");
//: Round page, the value beside "Verified": the replay did not hold up; %1 is the server's reason, in English (the page wraps it)
const char *const rejected = QT_TRANSLATE_NOOP("WebPages", "No, rejected: %1");
//: Round page, the value beside "Rank" for a round that is not its player's best (or not verified) (the page wraps it)
const char *const unranked = QT_TRANSLATE_NOOP("WebPages", "not on the table");
//: Round page: link that downloads the round's replay file (the page wraps it)
const char *const download = QT_TRANSLATE_NOOP("WebPages", "Download the replay");
//: Round page: link back to the tables (the page wraps it)
const char *const back = QT_TRANSLATE_NOOP("WebPages", "Back to the Hall of Fame");
//: Error page: a round number that the server does not know (a heading; wraps)
const char *const noSuchRound = QT_TRANSLATE_NOOP("WebPages", "There is no such round.");
//: Web page: label of the list of languages, read out by screen readers (not shown on the page)
const char *const languagesLabel = QT_TRANSLATE_NOOP("WebPages", "Languages");
//: Web page footer: how to check a round oneself; skerrow-sim --verify is a command, keep it as it is (wraps)
const char *const footer = QT_TRANSLATE_NOOP("WebPages", "Anyone can check a replay with skerrow-sim --verify FILE.");
} // namespace texts

const QStringList &WebPages::languages()
{
    static const QStringList codes = {
        QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
        QStringLiteral("it"), QStringLiteral("nl"), QStringLiteral("pt_BR"),
    };
    return codes;
}

namespace {

// "pt-br", "PT_BR", "pt", "pt-PT" -> pt_BR; "de-AT" -> de; "en-GB" -> en; others none.
QString matchLanguage(QString tag)
{
    tag = tag.trimmed().toLower().replace(u'-', u'_');
    if (tag.isEmpty() || tag.size() > 35)
        return {};
    const QString primary = tag.section(u'_', 0, 0);
    for (const QString &code : WebPages::languages()) {
        if (tag == code.toLower())
            return code;
    }
    for (const QString &code : WebPages::languages()) {
        if (primary == code.section(u'_', 0, 0))
            return code;
    }
    return {};
}

} // namespace

PageLanguage WebPages::chooseLanguage(const QString &langParameter, const QByteArray &acceptLanguage)
{
    if (!langParameter.isEmpty()) {
        const QString chosen = matchLanguage(langParameter);
        if (!chosen.isEmpty())
            return {chosen, true};
    }
    // A header is a visitor's to write: only the first few dozen entries count.
    struct Wanted {
        QString code;
        double q;
    };
    QList<Wanted> wanted;
    const QList<QByteArray> entries = acceptLanguage.left(4096).split(',');
    for (qsizetype i = 0; i < entries.size() && i < 50; ++i) {
        const QList<QByteArray> parts = entries[i].split(';');
        const QString tag = QString::fromLatin1(parts.first()).trimmed();
        double q = 1.0;
        bool valid = true;
        for (qsizetype p = 1; p < parts.size(); ++p) {
            const QByteArray parameter = parts[p].trimmed();
            if (parameter.startsWith("q=")) {
                q = parameter.mid(2).toDouble(&valid);
                valid = valid && q >= 0 && q <= 1;
            }
        }
        if (!valid || q <= 0)
            continue;
        const QString code = tag == QLatin1String("*") ? QStringLiteral("en") : matchLanguage(tag);
        if (!code.isEmpty())
            wanted.append({code, q});
    }
    // Equal q-values keep the header's order.
    std::stable_sort(wanted.begin(), wanted.end(), [](const Wanted &a, const Wanted &b) { return a.q > b.q; });
    if (!wanted.isEmpty())
        return {wanted.first().code, false};
    return {};
}

WebPages::WebPages()
{
    for (const QString &code : languages()) {
        if (code == QLatin1String("en"))
            continue;
        auto translator = std::make_unique<QTranslator>();
        // Built into the library (qt_add_translations), so the server needs no files.
        if (translator->load(QStringLiteral(":/hall/translations/skerrow-hall_%1.qm").arg(code)))
            translators_.emplace(code, std::move(translator));
        else
            qWarning("skerrow-hall: no web page translation for %s; those pages speak English",
                     qPrintable(code));
    }
}

WebPages::~WebPages() = default;

QString WebPages::tr(const PageLanguage &language, const char *source) const
{
    // QTranslator::translate is const and reads only what load() built: one translator per
    // language serves every request and every thread, none installed application-wide.
    const auto found = translators_.find(language.code);
    if (found != translators_.end()) {
        const QString translated = found->second->translate(context, source);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(source);
}

// One page under construction: the frame every page shares around its main part.
class WebPages::Page {
public:
    Page(const WebPages &pages, const PageLanguage &language, const QString &path)
        : pages_(pages), language_(language), path_(path)
    {
    }

    QString t(const char *source) const { return pages_.tr(language_, source); }

    // A link within the site keeps a language the visitor chose by hand.
    QString link(const QString &path) const
    {
        return language_.fromQuery ? path + QStringLiteral("?lang=") + language_.code : path;
    }

    WebResponse finish(int status, const QString &title, const QString &main) const
    {
        QString html;
        html.reserve(8192);
        html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"") + attribute(htmlLanguage(language_.code))
              + QStringLiteral("\">\n<head>\n<meta charset=\"utf-8\">\n"
                               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                               "<title>")
              + text(title)
              + QStringLiteral("</title>\n<link rel=\"icon\" href=\"/favicon.png\" type=\"image/png\">\n<style>")
              + QString::fromLatin1(styleSheet) + QStringLiteral("</style>\n</head>\n<body>\n<header>\n<h1>")
              + QStringLiteral("<img src=\"/favicon.png\" alt=\"\" width=\"32\" height=\"32\">")
              + text(t(texts::title)) + QStringLiteral("</h1>\n<nav aria-label=\"")
              + attribute(t(texts::languagesLabel)) + QStringLiteral("\"><ul>");
        for (const QString &code : languages()) {
            html += QStringLiteral("<li><a href=\"") + attribute(path_ + QStringLiteral("?lang=") + code)
                  + QStringLiteral("\" hreflang=\"") + attribute(htmlLanguage(code)) + QStringLiteral("\" lang=\"")
                  + attribute(htmlLanguage(code)) + u'"'
                  + (code == language_.code ? QStringLiteral(" aria-current=\"page\"") : QString()) + u'>'
                  + text(nativeName(code)) + QStringLiteral("</a></li>");
        }
        html += QStringLiteral("</ul></nav>\n</header>\n<main>\n") + main + QStringLiteral("</main>\n<footer><p>")
              + text(t(texts::footer)) + QStringLiteral("</p></footer>\n</body>\n</html>\n");

        WebResponse response;
        response.status = status;
        response.body = html.toUtf8();
        response.headers = {
            {"Content-Type", "text/html; charset=utf-8"},
            {"Content-Language", htmlLanguage(language_.code).toLatin1()},
            {"Vary", "Accept-Language"},
            {"Cache-Control", "no-cache"},
        };
        response.headers += securityHeaders();
        return response;
    }

private:
    const WebPages &pages_;
    const PageLanguage &language_;
    const QString path_;

public:
    const QLocale locale = localeOf(language_);
};

WebResponse WebPages::home(const QList<TopRow> &normal, const QList<TopRow> &granny,
                           const PageLanguage &language) const
{
    const Page page(*this, language, QStringLiteral("/"));
    QString main = QStringLiteral("<p>") + text(page.t(texts::intro)) + QStringLiteral("</p>\n<div class=\"boards\">\n");
    const auto board = [&](const QString &id, const char *heading, const QList<TopRow> &rows) {
        main += QStringLiteral("<section aria-labelledby=\"") + id + QStringLiteral("\">\n<h2 id=\"") + id
              + QStringLiteral("\">") + text(page.t(heading)) + QStringLiteral("</h2>\n");
        if (rows.isEmpty()) {
            main += QStringLiteral("<p>") + text(page.t(texts::emptyBoard)) + QStringLiteral("</p>\n</section>\n");
            return;
        }
        main += QStringLiteral("<table>\n<thead><tr><th scope=\"col\" class=\"num\">") + text(page.t(texts::rank))
              + QStringLiteral("</th><th scope=\"col\">") + text(page.t(texts::playerName))
              + QStringLiteral("</th><th scope=\"col\" class=\"num\">") + text(page.t(texts::score))
              + QStringLiteral("</th><th scope=\"col\" class=\"num wide\">") + text(page.t(texts::level))
              + QStringLiteral("</th><th scope=\"col\" class=\"wide\">") + text(page.t(texts::date))
              + QStringLiteral("</th></tr></thead>\n<tbody>\n");
        for (qsizetype i = 0; i < rows.size() && i < rowsPerBoard; ++i) {
            const TopRow &row = rows[i];
            const QDateTime utc = row.playedAt.toUTC();
            main += QStringLiteral("<tr><td class=\"num\">") + page.locale.toString(row.rank)
                  + QStringLiteral("</td><td class=\"name\"><a href=\"")
                  + attribute(page.link(QStringLiteral("/rounds/%1").arg(row.roundId))) + QStringLiteral("\">")
                  + name(row.name) + QStringLiteral("</a></td><td class=\"num\">")
                  + text(formatScore(row.score, page.locale)) + QStringLiteral("</td><td class=\"num wide\">")
                  + page.locale.toString(row.level) + QStringLiteral("</td><td class=\"wide\"><time datetime=\"")
                  + attribute(utc.toString(Qt::ISODate)) + QStringLiteral("\">")
                  + text(page.locale.toString(utc.date(), QLocale::ShortFormat))
                  + QStringLiteral("</time></td></tr>\n");
        }
        main += QStringLiteral("</tbody>\n</table>\n</section>\n");
    };
    board(QStringLiteral("normal"), texts::normalBoard, normal);
    board(QStringLiteral("granny"), texts::grannyBoard, granny);
    main += QStringLiteral("</div>\n");
    return page.finish(200, page.t(texts::title), main);
}

WebResponse WebPages::round(const RoundView &round, const PageLanguage &language) const
{
    const Page page(*this, language, QStringLiteral("/rounds/%1").arg(round.id));
    const QString title = page.t(texts::roundTitle).arg(round.id);
    const QDateTime utc = round.playedAt.toUTC();
    const auto field = [&](const char *label, const QString &valueHtml) {
        return QStringLiteral("<dt>") + text(page.t(label)) + QStringLiteral("</dt><dd>") + valueHtml
             + QStringLiteral("</dd>\n");
    };
    QString state;
    switch (round.state) {
    case RoundView::State::Verified:
        state = text(page.t(texts::yes));
        break;
    case RoundView::State::Queued:
        state = text(page.t(texts::waiting));
        break;
    case RoundView::State::Rejected:
        state = QStringLiteral("<span class=\"rejected\">") + text(page.t(texts::rejected).arg(round.reason))
              + QStringLiteral("</span>");
        break;
    }
    QString main = QStringLiteral("<h2>") + text(title) + QStringLiteral("</h2>\n<dl>\n");
    main += field(texts::player, name(round.name));
    main += field(texts::score, text(formatScore(round.score, page.locale)));
    main += field(texts::levelReached, page.locale.toString(round.levelReached));
    main += field(texts::startingLevel, page.locale.toString(round.startingLevel));
    main += field(texts::board, text(page.t(round.granny ? texts::grannyBoard : texts::normalBoard)));
    main += field(texts::rank, round.rank > 0 ? page.locale.toString(round.rank) : text(page.t(texts::unranked)));
    main += field(texts::date, QStringLiteral("<time datetime=\"") + attribute(utc.toString(Qt::ISODate))
                                   + QStringLiteral("\">")
                                   + text(page.locale.toString(utc.date(), QLocale::LongFormat) + u' '
                                          + utc.toString(QStringLiteral("HH:mm")) + QStringLiteral(" UTC"))
                                   + QStringLiteral("</time>"));
    main += field(texts::length, text(formatLength(round.lengthMs)));
    main += field(texts::verified, state);
    main += QStringLiteral("</dl>\n<p><a href=\"")
          + attribute(QStringLiteral("/api/v1/rounds/%1/replay").arg(round.id))
          + QStringLiteral("\" download>") + text(page.t(texts::download))
          + QStringLiteral("</a></p>\n<p><a href=\"") + attribute(page.link(QStringLiteral("/")))
          + QStringLiteral("\">") + text(page.t(texts::back)) + QStringLiteral("</a></p>\n");
    return page.finish(200, title, main);
}

WebResponse WebPages::notFound(const PageLanguage &language) const
{
    const Page page(*this, language, QStringLiteral("/"));
    const QString main = QStringLiteral("<h2>") + text(page.t(texts::noSuchRound)) + QStringLiteral("</h2>\n<p><a href=\"")
                       + attribute(page.link(QStringLiteral("/"))) + QStringLiteral("\">")
                       + text(page.t(texts::back)) + QStringLiteral("</a></p>\n");
    return page.finish(404, page.t(texts::noSuchRound), main);
}

WebResponse WebPages::icon()
{
    static const QByteArray bytes = [] {
        QFile file(QStringLiteral(":/hall/icon32.png"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    WebResponse response;
    response.body = bytes;
    response.headers = {{"Content-Type", "image/png"}, {"Cache-Control", "public, max-age=86400"}};
    response.headers += securityHeaders();
    return response;
}

QByteArray WebPages::contentSecurityPolicy()
{
    return "default-src 'none'; style-src " + styleHash()
         + "; img-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
}

} // namespace skerrow::hall
