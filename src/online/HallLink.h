#pragma once

#include "online/HallClient.h"
#include "online/OnlineSettings.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

namespace skerrow {

// The game's side of the world Hall of Fame while the player sends rounds: one unused
// ticket kept ready for the next round, and the outbox, whose rounds are sent oldest first
// and then asked after until the server has judged them. Everything is asynchronous;
// failures are tried again later, with a delay that doubles each time (the server's
// Retry-After when it gives one). With sending off it does nothing at all.
//
// The outbox ($XDG_DATA_HOME/Skerrow/outbox) holds each round as a replay file, written
// before it is sent and removed once the server took it; a round the server refuses for
// good moves to refused/ with the server's sentence beside it. The rounds the server took
// are kept in online.conf until judged, so a crash, a restart or days offline lose nothing.
//
// SKERROW_HALL_RETRY_MS (for tests): the first delay before a retry, in milliseconds
// (5000 when unset); the longest is 720 times it.
class HallLink : public QObject {
    Q_OBJECT
public:
    HallLink(QNetworkAccessManager &network, OnlineSettings &settings, QString outboxFolder,
             QObject *parent = nullptr);
    ~HallLink() override;

    // $XDG_DATA_HOME/Skerrow/outbox
    static QString defaultOutboxFolder();
    QString outboxFolder() const { return outbox_; }

    // Starts (sending on, with a server and a name) or stops: stopping aborts every request
    // and timer at once and withdraws the ready ticket.
    void configure(const OnlineConfig &config);
    bool active() const { return active_; }

    // The ticket kept for the next round, if one is at hand.
    const std::optional<HallTicket> &readyTicket() const { return ticket_; }
    // The ready ticket went to a round: another is fetched.
    void ticketTaken();
    // Replaces the ready ticket if it is past its time to be replaced (the computer may
    // have slept through the timer): cheap, for after each event.
    void refreshIfStale();

    // A finished round played on a ticket: written to the outbox (the one disk write), then
    // sent. False when sending is off or the file could not be written.
    bool post(const QByteArray &replay);

    // While a round is under way the outbox rests: nothing is sent, asked after or written
    // to disk (answers that need a file changed wait for the round's end). Tickets are still
    // fetched: that touches no disk.
    void setRoundUnderWay(bool underWay);

    // The files waiting in the outbox, oldest first.
    QStringList waiting() const;
    // The delay before the FAILURES-th retry in a row: doubling from the first, at most
    // 720 times it, never shorter than the server's Retry-After.
    static int retryDelay(int failures, const HallError *error);
    // Sending, fetching or asking under way: for the tests.
    int requestsInFlight() const { return client_.requestsInFlight(); }

signals:
    // readyTicket() has changed: a new ticket, or none.
    void ticketChanged();
    // The server verified a round: its rank on BOARD ("normal", "granny"), if it has one.
    void roundVerified(std::optional<int> rank, const QString &board, qint64 score);
    // The server refused a round when it was sent or rejected it later: its sentence.
    void roundRefused(const QString &reason);
    // A round was taken by the server (and removed from the outbox).
    void roundSent(qint64 id);

private:
    void fetchTicket();
    void sendNext();
    void sent(const QString &path, const HallResult<qint64> &answer);
    void pollNext();
    void judged(const HallResult<RoundVerdict> &answer, const std::function<void()> &forget,
                const std::function<void()> &next);
    void refuse(const QString &path, const HallError &error);
    void stopAll();
    void start();
    // Runs WORK now, or at the round's end while one is under way.
    void whenNoRound(std::function<void()> work);
    bool serverMatches(const QString &entry) const;

    // The rounds sent to this server and not judged yet, still to be asked in this turn.
    QStringList pollTurn_;
    QSet<QString> skipped_;  // outbox files that could be neither read nor moved aside
    QDateTime replaceAt_;
    bool roundUnderWay_ = false;
    std::vector<std::function<void()>> afterRound_;

    OnlineSettings &settings_;
    HallClient client_;
    QString outbox_;
    OnlineConfig config_;
    bool active_ = false;

    std::optional<HallTicket> ticket_;
    bool fetching_ = false;
    int ticketFailures_ = 0;
    QTimer ticketTimer_;  // the next fetch: a retry, or a ticket's replacement

    bool sending_ = false;
    int sendFailures_ = 0;
    QTimer sendTimer_;

    bool polling_ = false;
    int pollFailures_ = 0;
    QTimer pollTimer_;
};

} // namespace skerrow
