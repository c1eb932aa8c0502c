#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace skerrow::hall {

// A ticket lets one round be played for the world table: its seed is the round's seed,
// its issue time is the earliest the round can have started. It is signed, not stored: the
// server knows its own tickets by their signature, and the rounds' table holds each ticket
// id at most once, which is what makes a ticket good for one round.
//
// Text form: ID.SEED.ISSUED.EXPIRES.MAC, ID 16 random bytes and MAC the HMAC-SHA256 of the
// rest, both base64url without padding; times in milliseconds since the Unix epoch.
struct Ticket {
    QString id;
    qint64 seed = 0;
    qint64 issuedMs = 0;
    qint64 expiresMs = 0;
    QString text;
};

enum class TicketProblem { None, Malformed, Forged, Expired, NotYetValid };

class TicketSigner {
public:
    // A day: long enough to play a round of an hour and send it later from a train; short
    // enough that unused tickets are not a store of seeds to practise on.
    static constexpr qint64 kDefaultLifetimeMs = 24 * 3600 * 1000LL;

    TicketSigner(QByteArray secret, qint64 lifetimeMs = kDefaultLifetimeMs);

    Ticket issue(qint64 nowMs) const;
    // The ticket a text names, and what is wrong with it at NOWMS.
    TicketProblem check(const QString &text, qint64 nowMs, Ticket &ticket) const;

private:
    QByteArray sign(const QString &id, qint64 seed, qint64 issuedMs, qint64 expiresMs) const;

    QByteArray secret_;
    qint64 lifetimeMs_;
};

} // namespace skerrow::hall
