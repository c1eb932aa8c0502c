// The game's side of the world Hall of Fame against a fake server on loopback: the settings
// file, the client's reading of good and bad answers, the ticket kept ready, and the outbox
// through server failures, refusals and restarts.
#include "FakeHall.h"

#include "online/HallClient.h"
#include "online/HallLink.h"
#include "online/OnlineSettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace skerrow {
namespace {

using test::FakeHall;

// The default time limit for waitFor, in milliseconds.
constexpr int kWaitMs = 10000;

template <typename Predicate>
bool waitFor(Predicate predicate, int ms = kWaitMs)
{
    return QTest::qWaitFor(predicate, ms);
}

FakeHall::Answer ticketAnswer(int n)
{
    const QDateTime issued = QDateTime::currentDateTimeUtc();
    const QString body = QStringLiteral(R"({"ticket": "id%1.%2.1.2.mac", "seed": %2, "issued": "%3", "expires": "%4"})")
                             .arg(n)
                             .arg(1000 + n)
                             .arg(issued.toString(Qt::ISODateWithMs), issued.addDays(1).toString(Qt::ISODateWithMs));
    return FakeHall::json(201, body.toUtf8());
}

// A server that works: tickets, rounds taken as ids 1, 2, ..., each verified when asked.
struct GoodServer {
    // Counts the tickets handed out. Tests compare it with how many the link asked for.
    int tickets = 0;
    // Round ids go 1, 2, and so on. Any verdict question gets the same verified answer, rank 37 on
    // the granny board, whatever id it names.
    int rounds = 0;
    FakeHall::Answer operator()(const FakeHall::Request &request)
    {
        if (request.method == "POST" && request.path == "/api/v1/tickets")
            return ticketAnswer(++tickets);
        if (request.method == "POST" && request.path == "/api/v1/rounds")
            return FakeHall::json(202, QStringLiteral(R"({"id": %1, "status": "queued", "url": "/api/v1/rounds/%1"})")
                                           .arg(++rounds)
                                           .toUtf8());
        if (request.method == "GET" && request.path.startsWith("/api/v1/rounds/"))
            return FakeHall::json(200, QByteArrayLiteral(R"({"id": 1, "status": "verified", "board": "granny", "score": 120, "rank": 37, "reason": null})"));
        return FakeHall::error(404, QStringLiteral("not_found"), QStringLiteral("No such address."));
    }
};

// A replay naming a score of 120 and the ticket from ticketAnswer(1). Tests compare posted bodies
// with it byte for byte.
const QByteArray kReplay = "# Skerrow 2 replay\n# score: 120\n# ticket: id1.1001.1.2.mac\n# online-name: \"Ann\"\ndump\n";

class OnlineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // A fresh token is saved to disk, so a link built later reads the same config and can send
        // at once.
        config = {hall->address(), true, QStringLiteral("Ann"), OnlineSettings::newToken()};
        settings.save(config);
    }
    void makeLink()
    {
        // Tests reset and rebuild the link to act as a restart of the game; the outbox and
        // settings survive because they live in the temporary folder.
        link = std::make_unique<HallLink>(network, settings, outbox());
    }
    QString outbox() const { return dir.filePath(QStringLiteral("outbox")); }
    QStringList refused() const
    {
        return QDir(outbox() + QStringLiteral("/refused")).entryList(QDir::Files, QDir::Name);
    }

    QTemporaryDir dir;
    // The config folders below the temporary folder do not exist yet, so saving must create them.
    OnlineSettings settings{dir.filePath(QStringLiteral("config/Skerrow/online.conf"))};
    QNetworkAccessManager network;
    std::unique_ptr<FakeHall> hall = std::make_unique<FakeHall>();
    OnlineConfig config;
    // Declared last, so the link is destroyed before the server and the network manager it uses.
    std::unique_ptr<HallLink> link;
};

// ---- the settings file

TEST_F(OnlineTest, SettingsAreKeptForTheOwnerAloneAndReadBackAsSaved)
{
    EXPECT_EQ(settings.load(), config);
    // Every group and other bit. None may be set once the file is saved or read.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFileInfo(settings.path()).permissions() & others, QFile::Permissions());
    EXPECT_TRUE(QFileInfo(settings.path()).permissions() & QFile::ReadOwner);
    // A file made readable by others is the owner's alone again once read.
    QFile::setPermissions(settings.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    settings.load();
    EXPECT_EQ(QFileInfo(settings.path()).permissions() & others, QFile::Permissions());
    // Values no server could take are read as the defaults, never used.
    QSettings file(settings.path(), QSettings::IniFormat);
    file.setValue(QStringLiteral("Online/server"), QStringLiteral("ftp://example.org"));
    file.setValue(QStringLiteral("Online/name"), QStringLiteral("Ann\nBob"));
    file.setValue(QStringLiteral("Online/token"), QStringLiteral("short"));
    file.sync();
    const OnlineConfig junk = settings.load();
    EXPECT_TRUE(junk.server.isEmpty());
    EXPECT_TRUE(junk.name.isEmpty());
    EXPECT_TRUE(junk.token.isEmpty());
    EXPECT_FALSE(junk.send) << "no sending without a token";
}

TEST_F(OnlineTest, ASettingsFileThatCannotBeWrittenIsSaidSo)
{
    // A file where the folder should be (root ignores a folder's permissions).
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    OnlineSettings blocked(dir.filePath(QStringLiteral("blocker/Skerrow/online.conf")));
    // Both writes report failure, and reading gives the default config.
    EXPECT_FALSE(blocked.save(config));
    EXPECT_FALSE(blocked.setSentRounds({QStringLiteral("x 1")}));
    EXPECT_EQ(blocked.load(), OnlineConfig());
}

TEST(OnlineSettingsTest, AddressesNeedHttpsExceptOnThisComputer)
{
    const struct {
        const char *address;
        bool usable;
    } cases[] = {
        {"https://hall.example.org", true},     {"https://hall.example.org:8443/skerrow/", true},
        {"http://localhost:8480", true},        {"http://127.0.0.1:8480", true},
        {"http://[::1]:8480", true},            {"", true},
        {"http://hall.example.org", false},     {"http://127.0.0.2", false},
        {"ftp://hall.example.org", false},      {"hall.example.org", false},
        {"https://user:pw@hall.example.org", false}, {"https://hall.example.org/?a=1", false},
        {"http://localhost.example.org", false}, {"https://", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OnlineSettings::addressProblem(QString::fromUtf8(c.address)).isEmpty(), c.usable) << c.address;
}

TEST(OnlineSettingsTest, TokensAreLongRandomAndUrlSafe)
{
    const QString a = OnlineSettings::newToken();
    const QString b = OnlineSettings::newToken();
    EXPECT_NE(a, b);
    // 32 bytes are 256 bits, and 256 / 6 = 42.67 rounds up to 43 characters.
    EXPECT_EQ(a.size(), 43);  // 32 bytes in base64url without padding
    for (const QChar c : a)
        EXPECT_TRUE(c.isLetterOrNumber() || c == u'-' || c == u'_') << qPrintable(a);
}

// ---- the client's reading of answers

TEST_F(OnlineTest, AnswersThatAreNotTheApisAreErrorsToRetryNeverACrash)
{
    struct Case {
        const char *what;
        FakeHall::Answer answer;
        HallError::Kind kind;
    };
    // Ten bytes over the client's size limit.
    QByteArray huge(HallClient::kMaxAnswerBytes + 10, 'x');
    // Per the cases, a cut connection or a body that ends early is Unreachable, a 429 is
    // RateLimited, and every other malformed or unexpected answer is Server. Every one of them
    // counts as temporary.
    const Case cases[] = {
        {"500 in HTML", {500, "<html><body>Oops</body></html>", {{"Content-Type", "text/html"}}}, HallError::Kind::Server},
        {"200 in HTML", {201, "<html>a captive portal</html>", {}}, HallError::Kind::Server},
        {"junk JSON", FakeHall::json(201, "{\"ticket\": "), HallError::Kind::Server},
        {"a wrong type", FakeHall::json(201, R"({"ticket": 5, "seed": "x", "issued": [], "expires": {}})"), HallError::Kind::Server},
        {"a seed out of range", FakeHall::json(201, R"({"ticket": "a.b", "seed": -1, "issued": "2026-12-13T17:23:51.832Z", "expires": "2026-12-14T17:23:51.832Z"})"), HallError::Kind::Server},
        {"a ticket with a line break", FakeHall::json(201, R"({"ticket": "a\nb", "seed": 1, "issued": "2026-12-13T17:23:51.832Z", "expires": "2026-12-14T17:23:51.832Z"})"), HallError::Kind::Server},
        {"an array", FakeHall::json(201, "[1, 2]"), HallError::Kind::Server},
        {"too large", FakeHall::json(201, huge), HallError::Kind::Server},
        {"truncated", {201, R"({"ticket": "a.b", "se)", {}, FakeHall::Answer::Way::Truncated}, HallError::Kind::Unreachable},
        {"cut off", {0, {}, {}, FakeHall::Answer::Way::Close}, HallError::Kind::Unreachable},
        {"a redirect", {302, {}, {{"Location", "http://127.0.0.1:1/elsewhere"}}}, HallError::Kind::Server},
        {"rate limited", FakeHall::error(429, QStringLiteral("rate_limited"), QStringLiteral("Too many.")), HallError::Kind::RateLimited},
        {"database away", FakeHall::error(503, QStringLiteral("database_unavailable"), QStringLiteral("Later.")), HallError::Kind::Server},
    };
    HallClient client(network);
    client.setServer(*HallClient::serverUrl(hall->address()));
    for (const Case &c : cases) {
        // The handler captures c by reference and is replaced each iteration, so each request gets
        // that case's answer.
        hall->handler = [&](const FakeHall::Request &) { return c.answer; };
        std::optional<HallResult<HallTicket>> result;
        client.fetchTicket([&](HallResult<HallTicket> answer) { result = answer; });
        ASSERT_TRUE(waitFor([&] { return result.has_value(); })) << c.what;
        EXPECT_FALSE(result->ok()) << c.what;
        EXPECT_EQ(int(result->error.kind), int(c.kind)) << c.what << ": " << qPrintable(result->error.message);
        EXPECT_TRUE(result->error.temporary()) << c.what;
    }
    EXPECT_EQ(hall->count("GET", "/elsewhere"), 0) << "redirects are not followed";
}

TEST_F(OnlineTest, VerdictsAreReadAsTheApiWritesThemAndNothingElse)
{
    struct Case {
        const char *body;
        std::optional<RoundVerdict::Status> status;  // none: an error
        QString reason;
    };
    const Case cases[] = {
        {R"({"status": "queued"})", RoundVerdict::Status::Queued, {}},
        {R"({"status": "verified", "board": "granny", "rank": 37, "score": 120})", RoundVerdict::Status::Verified, {}},
        {R"({"status": "verified", "board": "granny", "rank": null, "score": 120})", RoundVerdict::Status::Verified, {}},
        {R"({"status": "rejected", "reason": {"code": "score_mismatch", "message": "It claims\n130."}})", RoundVerdict::Status::Rejected, QStringLiteral("It claims 130.")},
        {R"({"status": "rejected", "reason": "cheat"})", RoundVerdict::Status::Rejected, QStringLiteral("rejected")},
        {R"({"status": "verified", "board": "moon", "rank": 1})", std::nullopt, {}},
        {R"({"status": "done"})", std::nullopt, {}},
        {R"({"status": 3})", std::nullopt, {}},
        {R"("verified")", std::nullopt, {}},
    };
    HallClient client(network);
    client.setServer(*HallClient::serverUrl(hall->address()));
    for (const Case &c : cases) {
        hall->handler = [&](const FakeHall::Request &) { return FakeHall::json(200, c.body); };
        std::optional<HallResult<RoundVerdict>> result;
        client.askVerdict(1, [&](HallResult<RoundVerdict> answer) { result = answer; });
        ASSERT_TRUE(waitFor([&] { return result.has_value(); })) << c.body;
        ASSERT_EQ(result->ok(), c.status.has_value()) << c.body;
        // An error carries no value to check.
        if (!c.status)
            continue;
        EXPECT_EQ(int(result->value->status), int(*c.status)) << c.body;
        EXPECT_EQ(result->value->reason, c.reason) << c.body;
    }
}

TEST_F(OnlineTest, TheServersSentenceIsPlainTextAndTheRetryAfterIsHeard)
{
    HallClient client(network);
    client.setServer(*HallClient::serverUrl(hall->address()));
    // The message holds a line break and the override U+202E. Read as plain text, it becomes "Slow
    // down now.": the break turns into a space and the override is dropped.
    auto answer = FakeHall::error(429, QStringLiteral("rate_limited"), QStringLiteral("Slow\ndown\u202e now."));
    answer.headers.append(qMakePair(QByteArray("Retry-After"), QByteArray("7")));
    hall->handler = [&](const FakeHall::Request &) { return answer; };
    std::optional<HallResult<qint64>> result;
    client.sendRound(kReplay, [&](HallResult<qint64> r) { result = r; });
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
    EXPECT_EQ(result->error.retryAfter, 7);
    EXPECT_EQ(result->error.message, QStringLiteral("Slow down now."));
    // The server's 7 seconds set a floor under the delay of the first retry, even though the
    // environment asks for 40 ms.
    EXPECT_GE(HallLink::retryDelay(1, &result->error), 7000);
}

// ---- the ticket kept ready

TEST_F(OnlineTest, ATicketIsKeptReadyAndReplacedAfterUse)
{
    GoodServer server;
    hall->handler = std::ref(server);
    makeLink();
    QSignalSpy changed(link.get(), &HallLink::ticketChanged);
    // configure with sending on starts asking for a ticket right away.
    link->configure(config);
    ASSERT_TRUE(waitFor([&] { return link->readyTicket().has_value(); }));
    EXPECT_EQ(link->readyTicket()->id, QStringLiteral("id1.1001.1.2.mac"));
    EXPECT_EQ(link->readyTicket()->seed, 1001u);
    // Taking the ticket makes the link ask for exactly one more, seed 1002.
    link->ticketTaken();
    ASSERT_TRUE(waitFor([&] { return link->readyTicket().has_value(); }));
    EXPECT_EQ(link->readyTicket()->seed, 1002u);
    EXPECT_EQ(server.tickets, 2) << "one ticket at a time, none in stock";
}

TEST_F(OnlineTest, TicketsAreAskedForAgainWhileTheServerIsDown)
{
    // Nothing listens, so the link keeps retrying every 40 ms or so during the 300 ms wait.
    hall->stop();
    makeLink();
    link->configure(config);
    QTest::qWait(300);
    EXPECT_FALSE(link->readyTicket());
    GoodServer server;
    hall->handler = std::ref(server);
    // start() binds the same port again, so the link's next retry reaches the server.
    ASSERT_TRUE(hall->start());
    ASSERT_TRUE(waitFor([&] { return link->readyTicket().has_value(); }));
}

// ---- the outbox

TEST_F(OnlineTest, AnAcceptedRoundLeavesTheOutboxAndItsVerdictIsReported)
{
    GoodServer server;
    hall->handler = std::ref(server);
    makeLink();
    QSignalSpy verified(link.get(), &HallLink::roundVerified);
    link->configure(config);
    // post stores the replay in the outbox. The link posts it, gets id 1, asks for the verdict and
    // emits roundVerified with the rank as optional<int> and the board name.
    ASSERT_TRUE(link->post(kReplay));
    ASSERT_TRUE(waitFor([&] { return verified.size() == 1; }));
    EXPECT_TRUE(link->waiting().isEmpty());
    EXPECT_EQ(verified[0][0].value<std::optional<int>>(), std::optional<int>(37));
    EXPECT_EQ(verified[0][1].toString(), QStringLiteral("granny"));
    EXPECT_TRUE(settings.sentRounds().isEmpty()) << "a judged round is not asked after again";
    // The body is the replay as recorded; the token travels in the header alone.
    ASSERT_EQ(hall->count("POST", "/api/v1/rounds"), 1);
    for (const FakeHall::Request &request : hall->requests) {
        if (request.path == "/api/v1/rounds") {
            EXPECT_EQ(request.body, kReplay);
            EXPECT_EQ(request.headers.value("authorization"), "Bearer " + config.token.toLatin1());
        } else {
            // raw holds the headers, so this shows that requests other than the round posting (the
            // ticket and the verdict question) send no token at all.
            EXPECT_FALSE(request.raw.contains(config.token.toLatin1())) << request.path.constData();
        }
        EXPECT_FALSE(request.path.contains(config.token.toLatin1()));
    }
}

TEST_F(OnlineTest, TheOutboxRestsWhileARoundIsUnderWay)
{
    GoodServer server;
    hall->handler = std::ref(server);
    makeLink();
    QSignalSpy verified(link.get(), &HallLink::roundVerified);
    link->configure(config);
    ASSERT_TRUE(waitFor([&] { return link->readyTicket().has_value(); }));
    ASSERT_TRUE(link->post(kReplay));
    // F2 at once: the next round starts before the outbox is sent.
    link->setRoundUnderWay(true);
    link->ticketTaken();
    QTest::qWait(400);
    EXPECT_EQ(hall->count("POST", "/api/v1/rounds"), 0);
    EXPECT_EQ(link->waiting().size(), 1);
    EXPECT_EQ(server.tickets, 2) << "tickets touch no disk: they are fetched meanwhile";
    link->setRoundUnderWay(false);
    // Once the round is over, the waiting replay is posted and judged.
    ASSERT_TRUE(waitFor([&] { return verified.size() == 1; }));
    EXPECT_TRUE(link->waiting().isEmpty());
}

TEST_F(OnlineTest, RoundsWaitWhileTheServerIsDownAndAreSentWhenItIsBack)
{
    hall->stop();
    makeLink();
    link->configure(config);
    ASSERT_TRUE(link->post(kReplay));
    // Both replays are written to the outbox, and the stopped server keeps them there.
    ASSERT_TRUE(link->post(kReplay + "# second\n"));
    QTest::qWait(300);
    EXPECT_EQ(link->waiting().size(), 2);

    // The game ends and starts again later, with the server back: the outbox is sent, oldest
    // first, at the new start.
    link.reset();
    GoodServer server;
    hall->handler = std::ref(server);
    ASSERT_TRUE(hall->start());
    makeLink();
    QSignalSpy verified(link.get(), &HallLink::roundVerified);
    link->configure(config);
    ASSERT_TRUE(waitFor([&] { return verified.size() == 2; }));
    EXPECT_TRUE(link->waiting().isEmpty());
    QList<QByteArray> bodies;
    for (const FakeHall::Request &request : hall->requests) {
        if (request.path == "/api/v1/rounds")
            bodies << request.body;
    }
    // The posting order matches the order the replays were posted in.
    EXPECT_EQ(bodies, (QList<QByteArray>{kReplay, kReplay + "# second\n"}));
}

TEST_F(OnlineTest, BadAnswersKeepTheRoundUntilTheServerTakesIt)
{
    // Each sending fails in its own way once, then the server takes the round.
    const QList<FakeHall::Answer> failures = {
        {500, "Internal Server Error", {}},
        {200, "<html>Welcome to the hotel network</html>", {{"Content-Type", "text/html"}}},
        FakeHall::json(202, "{\"id\": \"seventeen\"}"),
        FakeHall::json(202, "{\"id\": 17"),
        {202, "{\"id\": 17, \"st", {}, FakeHall::Answer::Way::Truncated},
        FakeHall::error(401, QStringLiteral("token_invalid"), QStringLiteral("Bad token.")),
    };
    int sendings = 0;
    GoodServer good;
    // The first six postings each get one failure, in order; the seventh reaches the working
    // server.
    hall->handler = [&](const FakeHall::Request &request) {
        if (request.path == "/api/v1/rounds" && sendings < failures.size())
            return failures[sendings++];
        return good(request);
    };
    makeLink();
    QSignalSpy verified(link.get(), &HallLink::roundVerified);
    QSignalSpy refused(link.get(), &HallLink::roundRefused);
    link->configure(config);
    ASSERT_TRUE(link->post(kReplay));
    // Six failed sendings and their retries come first, so the wait is longer than the default.
    ASSERT_TRUE(waitFor([&] { return verified.size() == 1; }, 30000));
    // Six failures and one success make seven postings of the same replay.
    EXPECT_EQ(hall->count("POST", "/api/v1/rounds"), failures.size() + 1);
    EXPECT_TRUE(link->waiting().isEmpty());
    EXPECT_TRUE(refused.isEmpty());
    EXPECT_TRUE(this->refused().isEmpty());
}

TEST_F(OnlineTest, ARoundTheServerAlreadyHasIsRemovedOneItRefusesIsSetAside)
{
    // A body containing "used" gets 409 ticket_used, and every other posting gets 403
    // ticket_expired.
    hall->handler = [&](const FakeHall::Request &request) {
        if (request.path == "/api/v1/tickets")
            return ticketAnswer(1);
        if (request.body.contains("used"))
            return FakeHall::error(409, QStringLiteral("ticket_used"), QStringLiteral("Used."));
        return FakeHall::error(403, QStringLiteral("ticket_expired"), QStringLiteral("The ticket is more than 24 hours old."));
    };
    makeLink();
    QSignalSpy refusedSignal(link.get(), &HallLink::roundRefused);
    link->configure(config);
    ASSERT_TRUE(link->post("# Skerrow 2 replay\n# used\n"));
    // A used ticket removes the replay without setting it aside and without a signal.
    ASSERT_TRUE(waitFor([&] { return link->waiting().isEmpty(); }));
    EXPECT_TRUE(refused().isEmpty()) << "a used ticket means an earlier sending got through";
    EXPECT_TRUE(refusedSignal.isEmpty());

    ASSERT_TRUE(link->post(kReplay));
    ASSERT_TRUE(waitFor([&] { return refusedSignal.size() == 1; }));
    EXPECT_EQ(refusedSignal[0][0].toString(), QStringLiteral("The ticket is more than 24 hours old."));
    EXPECT_TRUE(link->waiting().isEmpty());
    // The refused replay is set aside as a .sim file next to a file holding the reason. Sorted by
    // name, the .sim file comes first.
    const QStringList aside = refused();
    ASSERT_EQ(aside.size(), 2);
    EXPECT_TRUE(aside[0].endsWith(QStringLiteral(".sim")));
    QFile reason(outbox() + QStringLiteral("/refused/") + aside[1]);
    ASSERT_TRUE(reason.open(QIODevice::ReadOnly));
    // The reason file holds the error code, a colon, the server's message and a line break.
    EXPECT_EQ(reason.readAll(), "ticket_expired: The ticket is more than 24 hours old.\n");
    // One posting per replay: the used one and the expired one.
    EXPECT_EQ(hall->count("POST", "/api/v1/rounds"), 2) << "a refused round is not sent again";
}

TEST_F(OnlineTest, RoundsTakenButNotJudgedAreAskedAfterAcrossRestarts)
{
    int asked = 0;
    GoodServer good;
    // The first two questions about round 1 get queued; the third gets a rejection.
    hall->handler = [&](const FakeHall::Request &request) {
        if (request.method == "GET" && request.path == "/api/v1/rounds/1" && ++asked < 3)
            return FakeHall::json(200, R"({"id": 1, "status": "queued"})");
        if (request.method == "GET" && request.path == "/api/v1/rounds/1")
            return FakeHall::json(200, R"({"id": 1, "status": "rejected", "reason": {"code": "score_mismatch", "message": "It claims 130 points, the round gives 120."}})");
        return good(request);
    };
    makeLink();
    link->configure(config);
    ASSERT_TRUE(link->post(kReplay));
    // After the first question (still queued), the link is destroyed, standing in for the game
    // quitting.
    ASSERT_TRUE(waitFor([&] { return asked == 1; }));
    link.reset();
    // The round waiting for judgement is kept as the server address, a space and its id.
    EXPECT_EQ(settings.sentRounds(), QStringList{config.server + QStringLiteral(" 1")});

    makeLink();
    QSignalSpy refused(link.get(), &HallLink::roundRefused);
    link->configure(config);
    // The new link asks again from that saved entry. The second question is still queued and the
    // third is a rejection, reported through roundRefused.
    ASSERT_TRUE(waitFor([&] { return refused.size() == 1; }));
    EXPECT_EQ(refused[0][0].toString(), QStringLiteral("It claims 130 points, the round gives 120."));
    EXPECT_TRUE(settings.sentRounds().isEmpty());
}

TEST_F(OnlineTest, TurningSendingOffStopsEveryRequestAtOnce)
{
    // The server takes the requests and never answers.
    hall->handler = [](const FakeHall::Request &) { return FakeHall::Answer{0, {}, {}, FakeHall::Answer::Way::Hang}; };
    makeLink();
    link->configure(config);
    ASSERT_TRUE(link->post(kReplay));
    // One request is for a ticket and one posts the round; both stay in flight.
    ASSERT_TRUE(waitFor([&] { return hall->requests.size() == 2; }));  // a ticket, a round
    EXPECT_EQ(link->requestsInFlight(), 2);

    OnlineConfig off = config;
    off.send = false;
    // Turning sending off aborts both requests at once, and the fake sees the client close its
    // connections.
    link->configure(off);
    EXPECT_EQ(link->requestsInFlight(), 0);
    EXPECT_FALSE(link->active());
    ASSERT_TRUE(waitFor([&] { return hall->connectionsClosedByClient >= 1; }));
    QTest::qWait(500);
    EXPECT_EQ(hall->requests.size(), 2) << "no retry, no ticket, no question once off";
    EXPECT_EQ(link->waiting().size(), 1) << "the round waits for sending to be turned on again";
    EXPECT_FALSE(link->post(kReplay)) << "with sending off nothing goes to the outbox";
}

TEST_F(OnlineTest, WithSendingOffNothingConnects)
{
    makeLink();
    OnlineConfig off = config;
    off.send = false;
    link->configure(off);
    // A round waiting from earlier stays where it is.
    QDir().mkpath(outbox());
    // A replay left in the outbox by an earlier run.
    QFile old(outbox() + QStringLiteral("/round-20260101-000000-000.sim"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(kReplay);
    old.close();
    // Nothing connects even though a replay waits; waiting() still lists it.
    QTest::qWait(300);
    EXPECT_TRUE(hall->requests.isEmpty());
    EXPECT_EQ(link->waiting().size(), 1);
}

} // namespace
} // namespace skerrow

int main(int argc, char **argv)
{
    // Retries after 40 ms, not 5 s.
    qputenv("SKERROW_HALL_RETRY_MS", "40");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
