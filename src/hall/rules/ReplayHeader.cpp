/*
 * Reads the claims a replay makes in its leading comment lines. It first checks the fixed first
 * line and that there are no NUL bytes, then decodes strictly as UTF-8, then takes the ticket,
 * player and online-name values through the shared header helpers. After decoding, a missing
 * ticket is the only problem reported.
 */
#include "hall/rules/ReplayHeader.h"

#include "replay/ReplayHeader.h"

#include <QStringDecoder>
#include <QStringList>

namespace skerrow::hall {

ReplayClaims ReadReplayClaims(const QByteArray &replay)
{
    ReplayClaims claims;
    if (!replay.startsWith("# Skerrow 2 replay\n") || replay.contains('\0')) {
        claims.problem = ReplayClaims::Problem::NotAReplay;
        return claims;
    }
    // Decodes the whole file at once; any malformed sequence sets hasError.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(replay);
    if (decoder.hasError()) {
        claims.problem = ReplayClaims::Problem::InvalidUtf8;
        return claims;
    }
    // The header is the run of comment lines at the top.
    // Read as the game's own replay reader reads it.
    for (const QStringView line : QStringView(text).split(u'\n')) {
        // The first line that does not start with # ends the header, and nothing after it is read;
        // the fixed first line is itself such a line.
        if (!line.startsWith(u'#'))
            break;
        const QString header = line.trimmed().toString();
        // A key that appears twice keeps its later value; onlineName is set whenever the line is
        // there, and to "" when its quoted value cannot be read.
        if (const std::optional<QString> ticket = HeaderLineValue(header, QStringLiteral("ticket")))
            claims.ticket = ticket->trimmed();
        else if (const std::optional<QString> player = HeaderLineValue(header, QStringLiteral("player")))
            claims.player = UnquoteHeaderValue(*player).value_or(QString());
        else if (const std::optional<QString> online = HeaderLineValue(header, QStringLiteral("online-name")))
            claims.onlineName = UnquoteHeaderValue(*online).value_or(QString());
    }
    // A ticket that is empty or only spaces gives NoTicket, while player and onlineName keep
    // whatever was read.
    if (claims.ticket.isEmpty())
        claims.problem = ReplayClaims::Problem::NoTicket;
    return claims;
}

} // namespace skerrow::hall
