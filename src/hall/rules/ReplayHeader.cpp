#include "hall/rules/ReplayHeader.h"

#include <QStringDecoder>
#include <QStringList>

namespace skerrow::hall {

namespace {

// A quoted header value as the recorder writes it: \" and \\ inside double quotes.
QString unquote(const QString &value)
{
    if (value.size() < 2 || !value.startsWith(u'"') || !value.endsWith(u'"'))
        return value;
    QString text;
    for (qsizetype c = 1; c + 1 < value.size(); ++c) {
        if (value[c] == u'\\' && c + 2 < value.size())
            ++c;
        text += value[c];
    }
    return text;
}

} // namespace

ReplayClaims ReadReplayClaims(const QByteArray &replay)
{
    ReplayClaims claims;
    if (!replay.startsWith("# Skerrow 2 replay\n") || replay.contains('\0')) {
        claims.problem = ReplayClaims::Problem::NotAReplay;
        return claims;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(replay);
    if (decoder.hasError()) {
        claims.problem = ReplayClaims::Problem::InvalidUtf8;
        return claims;
    }
    // The header is the run of comment lines at the top.
    for (const QStringView line : QStringView(text).split(u'\n')) {
        if (!line.startsWith(u'#'))
            break;
        if (line.startsWith(u"# ticket: "))
            claims.ticket = line.mid(10).trimmed().toString();
        else if (line.startsWith(u"# player: "))
            claims.player = unquote(line.mid(10).trimmed().toString());
    }
    if (claims.ticket.isEmpty())
        claims.problem = ReplayClaims::Problem::NoTicket;
    return claims;
}

} // namespace skerrow::hall
