#include "hall/rules/Tickets.h"

#include "hall/rules/Secret.h"

#include <QRandomGenerator>
#include <QStringList>

namespace skerrow::hall {

namespace {
constexpr auto kBase64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
// The runner's seeds: 0 to 2147483647.
constexpr qint64 kSeedLimit = 2147483648LL;
// Allows for servers whose clocks differ a little.
constexpr qint64 kClockSkewMs = 60 * 1000;

bool readNumber(const QString &text, qint64 &value)
{
    if (text.isEmpty() || text.size() > 18)
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    value = text.toLongLong();
    return true;
}
} // namespace

TicketSigner::TicketSigner(QByteArray secret, qint64 lifetimeMs)
    : secret_(std::move(secret)), lifetimeMs_(lifetimeMs)
{
}

QByteArray TicketSigner::sign(const QString &id, qint64 seed, qint64 issuedMs, qint64 expiresMs) const
{
    const QByteArray fields = QStringLiteral("%1.%2.%3.%4").arg(id).arg(seed).arg(issuedMs).arg(expiresMs).toLatin1();
    return Mac(secret_, "skerrow-hall ticket 1", fields).toBase64(kBase64Url);
}

Ticket TicketSigner::issue(qint64 nowMs) const
{
    QByteArray raw(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(raw.data()), 4);
    Ticket ticket;
    ticket.id = QString::fromLatin1(raw.toBase64(kBase64Url));
    ticket.seed = qint64(QRandomGenerator::system()->bounded(quint64(kSeedLimit)));
    ticket.issuedMs = nowMs;
    ticket.expiresMs = nowMs + lifetimeMs_;
    ticket.text = QStringLiteral("%1.%2.%3.%4.%5")
                      .arg(ticket.id)
                      .arg(ticket.seed)
                      .arg(ticket.issuedMs)
                      .arg(ticket.expiresMs)
                      .arg(QString::fromLatin1(sign(ticket.id, ticket.seed, ticket.issuedMs, ticket.expiresMs)));
    return ticket;
}

TicketProblem TicketSigner::check(const QString &text, qint64 nowMs, Ticket &ticket) const
{
    if (text.size() > 200)
        return TicketProblem::Malformed;
    const QStringList parts = text.split(u'.');
    if (parts.size() != 5 || parts[0].size() != 22)
        return TicketProblem::Malformed;
    for (const QChar c : parts[0]) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-' && c != u'_')
            return TicketProblem::Malformed;
    }
    Ticket read;
    if (!readNumber(parts[1], read.seed) || read.seed >= kSeedLimit || !readNumber(parts[2], read.issuedMs)
        || !readNumber(parts[3], read.expiresMs))
        return TicketProblem::Malformed;
    read.id = parts[0];
    read.text = text;
    if (!SameBytes(parts[4].toLatin1(), sign(read.id, read.seed, read.issuedMs, read.expiresMs)))
        return TicketProblem::Forged;
    ticket = read;
    if (read.issuedMs > nowMs + kClockSkewMs)
        return TicketProblem::NotYetValid;
    if (nowMs >= read.expiresMs)
        return TicketProblem::Expired;
    return TicketProblem::None;
}

} // namespace skerrow::hall
