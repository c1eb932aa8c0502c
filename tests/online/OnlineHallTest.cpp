// The world Hall of Fame's glue in the desktop game against a fake server on loopback: the
// ticket kept ready reaches the game as its next round's, with the name online; the rounds
// the recorder keeps reach the outbox; a name is checked; what the server says is news.
#include "FakeHall.h"
#include "FakePlatform.h"

#include "app/OnlineHall.h"
#include "game/Program.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace skerrow {
namespace {

using test::FakeHall;

template <typename Predicate>
bool waitFor(Predicate predicate)
{
    // Processes events until the predicate holds, for at most 10 s.
    return QTest::qWaitFor(predicate, 10000);
}

TEST(RoundTicketTest, TheNameOnlineMustBeOnePlainShortLine)
{
    // The ticket is a value object of id, seed and name. Per the cases, names up to 20 characters
    // are taken, counted as characters rather than UTF-16 units: 20 pigs take 40 units and pass,
    // while 21 x do not. Line breaks, tab, U+2028, the override U+202E, the zero-width space
    // U+200B and a lone surrogate 0xD800 are refused.
    testing::FakePlatform fake;
    Program program(fake.platform);
    const struct {
        QString name;
        bool taken;
    } cases[] = {
        {QString(), true},
        {QStringLiteral("Ann"), true},
        {QStringLiteral("Zoë Ñandú 学生"), true},
        {QString(20, u'x'), true},
        {QStringLiteral("🐷🐷🐷🐷🐷🐷🐷🐷🐷🐷🐷🐷🐷🐷🐷🐷🐷🐷🐷🐷"), true},  // 20 characters, 40 UTF-16 units
        {QString(21, u'x'), false},
        {QStringLiteral("Ann\nBob"), false},
        {QStringLiteral("Ann\rBob"), false},
        {QStringLiteral("Ann\tBob"), false},
        {QStringLiteral("Ann\u2028Bob"), false},
        {QStringLiteral("Ann\u202eboB"), false},
        {QStringLiteral("Ann\u200b"), false},
        {QString(QChar(0xd800)), false},
    };
    for (const auto &c : cases) {
        // Clears any earlier ticket first, so a refused ticket is seen to leave none.
        program.withdrawNextRoundTicket();
        EXPECT_EQ(program.setNextRoundTicket({QStringLiteral("a.b"), 5, c.name}), c.taken) << qPrintable(c.name);
        EXPECT_EQ(program.nextRoundTicket().has_value(), c.taken);
    }
    ASSERT_TRUE(program.setNextRoundTicket({QStringLiteral("a.b"), 5, QStringLiteral("Ann")}));
    // beginRound moves the ready ticket onto the round, leaving no next ticket.
    program.beginRound();
    ASSERT_TRUE(program.roundTicket());
    EXPECT_EQ(program.roundTicket()->name, QStringLiteral("Ann"));
    EXPECT_FALSE(program.nextRoundTicket()) << "a ticket is for one round";
}

class OnlineHallTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Ticket n has the id "t<n>.9.1.2.mac" and seed n, so the first seed is 1. A name body
        // containing Bob is taken, one containing Nobody is refused, and any other is yours. A
        // round is queued as id 4, and asking after id 4 gives a verified rank 37 on the granny
        // board.
        hall.handler = [this](const FakeHall::Request &request) {
            if (request.path == "/api/v1/tickets") {
                ++tickets;
                const QDateTime now = QDateTime::currentDateTimeUtc();
                return FakeHall::json(201, QStringLiteral(R"({"ticket": "t%1.9.1.2.mac", "seed": %1, "issued": "%2", "expires": "%3"})")
                                               .arg(tickets)
                                               .arg(now.toString(Qt::ISODateWithMs), now.addDays(1).toString(Qt::ISODateWithMs))
                                               .toUtf8());
            }
            if (request.path == "/api/v1/names") {
                if (request.body.contains("Bob"))
                    return FakeHall::error(409, QStringLiteral("name_taken"), QStringLiteral("Taken."));
                if (request.body.contains("Nobody"))
                    return FakeHall::error(400, QStringLiteral("name_invalid"), QStringLiteral("The name holds characters that are not allowed."));
                return FakeHall::json(200, R"({"name": "Ann", "status": "yours"})");
            }
            if (request.path == "/api/v1/rounds")
                return FakeHall::json(202, R"({"id": 4, "status": "queued"})");
            if (request.path == "/api/v1/rounds/4")
                return FakeHall::json(200, R"({"id": 4, "status": "verified", "board": "granny", "score": 50, "rank": 37})");
            return FakeHall::error(404, QStringLiteral("not_found"), QStringLiteral("No."));
        };
    }
    // Sending is on, the name is Ann and the token is empty. The tests expect apply() to make a
    // 43-character token.
    OnlineConfig sending() const { return {hall.address(), true, QStringLiteral("Ann"), QString()}; }

    // Members are built in declaration order. The temporary folder and the server exist before
    // online uses their paths and address, and online is destroyed first.
    QTemporaryDir dir;
    FakeHall hall;
    int tickets = 0;
    testing::FakePlatform fake;
    Program program{fake.platform};
    // Both the settings file and the outbox live inside the temporary folder.
    OnlineHall online{program, OnlineSettings(dir.filePath(QStringLiteral("online.conf"))), dir.filePath(QStringLiteral("outbox"))};
};

TEST_F(OnlineHallTest, TheReadyTicketIsTheNextRoundsAndIsReplacedOnceTaken)
{
    EXPECT_TRUE(online.apply(sending()));
    EXPECT_EQ(online.config().token.size(), 43) << "the token is made when sending is first turned on";
    ASSERT_TRUE(waitFor([&] { return program.nextRoundTicket().has_value(); }));
    EXPECT_EQ(program.nextRoundTicket()->id, QStringLiteral("t1.9.1.2.mac"));
    EXPECT_EQ(program.nextRoundTicket()->seed, 1u);
    EXPECT_EQ(program.nextRoundTicket()->name, QStringLiteral("Ann"));

    program.beginRound();
    // After the round takes the ticket, afterEvent lets online notice it and ask for a second
    // ticket, which gets seed 2.
    online.afterEvent();
    ASSERT_TRUE(waitFor([&] { return program.nextRoundTicket().has_value(); }));
    EXPECT_EQ(program.nextRoundTicket()->seed, 2u);
    EXPECT_EQ(tickets, 2);

    // Off: the ticket is withdrawn at once, and the next round is played as any other.
    OnlineConfig off = online.config();
    off.send = false;
    EXPECT_TRUE(online.apply(off));
    EXPECT_FALSE(program.nextRoundTicket());
    EXPECT_EQ(online.config().token.size(), 43) << "the token stays with the install";

    // Nothing of taking part is in the game's settings store, which every replay copies.
    for (const auto &[section, key] : fake.store.keys()) {
        QString value;
        fake.store.get(section, key, value);
        EXPECT_FALSE(value.contains(online.config().token)) << qPrintable(section + u'/' + key);
        EXPECT_NE(section, QStringLiteral("Online"));
    }
}

TEST_F(OnlineHallTest, KeptRoundsOnATicketWithPointsGoToTheOutboxAndTheirRankIsNews)
{
    QSignalSpy news(&online, &OnlineHall::newsChanged);
    // Sending is off at this point, so this round is dropped without even creating the outbox
    // folder.
    online.roundKept("# a round\n", QStringLiteral("t1.9.1.2.mac"), 50);
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("outbox"))).exists()) << "sending off: nothing is kept to send";
    ASSERT_TRUE(online.apply(sending()));
    // A round with 0 points, and one with no ticket, are not queued even with sending on.
    online.roundKept("# no points\n", QStringLiteral("t1.9.1.2.mac"), 0);
    online.roundKept("# no ticket\n", QString(), 50);
    EXPECT_TRUE(online.link().waiting().isEmpty());
    online.roundKept("# a round\n", QStringLiteral("t1.9.1.2.mac"), 50);
    // The one queued round is posted, gets id 4, and its verdict of rank 37 on the granny board
    // becomes the news.
    ASSERT_TRUE(waitFor([&] { return news.size() == 1; }));
    EXPECT_EQ(online.news(), QStringLiteral("World rank 37 in Granny Mode"));
    EXPECT_EQ(hall.count("POST", "/api/v1/rounds"), 1);
}

TEST_F(OnlineHallTest, NewsShowsAlongTheFieldsFootBetweenRoundsOnly)
{
    QWidget field;
    // The game's field lies on black, for the bars around it in full screen.
    QPalette black = field.palette();
    black.setColor(QPalette::Window, Qt::black);
    field.setPalette(black);
    field.resize(640, 540);
    field.show();
    online.showNewsOver(&field);
    ASSERT_TRUE(online.apply(sending()));
    // A round under way: the news waits for its end.
    program.frmMain.cmdPlay.visible = false;
    online.roundKept("# a round\n", QStringLiteral("t1.9.1.2.mac"), 50);
    ASSERT_TRUE(waitFor([&] { return !online.news().isEmpty(); }));
    // The strip may not exist yet; if it does, it must be hidden.
    auto *strip = field.findChild<QLabel *>(QStringLiteral("onlineNews"));
    EXPECT_TRUE(!strip || !strip->isVisible());
    program.frmMain.cmdPlay.visible = true;
    // With the play button visible again, afterEvent shows the news that was waiting.
    online.afterEvent();
    strip = field.findChild<QLabel *>(QStringLiteral("onlineNews"));
    ASSERT_TRUE(strip);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->text(), QStringLiteral("World rank 37 in Granny Mode"));
    // QRect::bottom() is top + height - 1, so this places the strip flush with the field's lower
    // edge.
    EXPECT_EQ(strip->geometry().bottom(), field.height() - 1);
    EXPECT_EQ(strip->width(), field.width());
    EXPECT_GE(strip->height(), strip->fontMetrics().height());
    EXPECT_NE(strip->palette().color(QPalette::Window), strip->palette().color(QPalette::WindowText)) << "readable";
    // It must differ from the black behind the field to stand out from it.
    EXPECT_NE(strip->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(field.size(), QSize(640, 540)) << "the window keeps its size";
}

TEST_F(OnlineHallTest, ANameIsCheckedWithTheServer)
{
    const struct {
        QString server;
        QString name;
        NameAnswer::Kind kind;
        QString message;
    } cases[] = {
        {hall.address(), QStringLiteral("Ann"), NameAnswer::Kind::Yours, {}},
        {hall.address(), QStringLiteral("Bob"), NameAnswer::Kind::Taken, QStringLiteral("This name is taken by another player; choose another.")},
        {hall.address(), QStringLiteral("Nobody"), NameAnswer::Kind::Refused, QStringLiteral("The name holds characters that are not allowed.")},
        {hall.address(), QStringLiteral("An\u00adn"), NameAnswer::Kind::Refused, QStringLiteral("A name online cannot hold control characters.")},
        {hall.address(), QString(21, u'x'), NameAnswer::Kind::Refused, QStringLiteral("A name online has at most 20 characters.")},
        {QStringLiteral("http://hall.example.org"), QStringLiteral("Ann"), NameAnswer::Kind::Refused, OnlineSettings::addressProblem(QStringLiteral("ftp://x"))},
        {QStringLiteral("http://127.0.0.1:1"), QStringLiteral("Ann"), NameAnswer::Kind::Unreachable, {}},
    };
    for (const auto &c : cases) {
        std::optional<NameAnswer> answer;
        // The callback fills answer, which waitFor polls while events run.
        online.checkName(c.server, c.name, [&](NameAnswer a) { answer = a; });
        ASSERT_TRUE(waitFor([&] { return answer.has_value(); })) << qPrintable(c.name);
        EXPECT_EQ(int(answer->kind), int(c.kind)) << qPrintable(c.name) << ": " << qPrintable(answer->message);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(answer->message, c.message);
        }
    }
    // Claiming a name made the token, and nothing else changed: sending is still off.
    EXPECT_EQ(online.config().token.size(), 43);
    EXPECT_FALSE(online.config().send);
    // Every request that reached the server, whichever case sent it, carried the token as a bearer
    // header.
    for (const FakeHall::Request &request : hall.requests)
        EXPECT_EQ(request.headers.value("authorization"), "Bearer " + online.config().token.toLatin1());
    // Sending stayed off, so no ticket was ever asked for.
    EXPECT_EQ(hall.count("POST", "/api/v1/tickets"), 0);
}

} // namespace
} // namespace skerrow

int main(int argc, char **argv)
{
    // Retries after 40 ms so the tests run quickly. The offscreen platform lets the widgets work
    // without a display.
    qputenv("SKERROW_HALL_RETRY_MS", "40");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication rather than QCoreApplication, because the news test builds widgets.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
