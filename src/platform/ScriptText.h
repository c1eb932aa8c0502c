#pragma once

#include <QString>

namespace skerrow {

// Text as a quoted word of a skerrow-sim script line, as the runner reads and prints it: in
// double quotes, with \" and \\ inside. The runner's output and the replays' recording both
// write it this one way.
inline QString QuoteScriptText(const QString &text)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    return quoted + u'"';
}

} // namespace skerrow
