#pragma once

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace skerrow::fuzz {

// Control characters and everything past ASCII are written as \uXXXX, so a failing text
// can be read off the terminal and pasted into a test.
inline QString Escaped(const QString &text)
{
    QString shown;
    for (const QChar c : text) {
        if (c.unicode() < 32 || c.unicode() > 126 || c == u'\\')
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

// A broken property is a finding like a crash: abort, so libFuzzer keeps the input.
inline void Require(bool holds, const char *property, const QString &input,
                    const QString &details = {})
{
    if (holds)
        return;
    std::fprintf(stderr, "\nproperty broken: %s\ninput: \"%s\"\n", property,
                 Escaped(input).toUtf8().constData());
    if (!details.isEmpty())
        std::fprintf(stderr, "%s\n", Escaped(details).toUtf8().constData());
    std::abort();
}

} // namespace skerrow::fuzz
