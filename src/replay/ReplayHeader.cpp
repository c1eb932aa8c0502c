/*
 * Reads the "# key: value" lines at the head of a replay script into a ReplayHeader.
 * HeaderLineValue tests one line for one key. UnquoteHeaderValue parses a quoted value with the
 * script tokenizer. ReadReplayHeader walks the lines and records the first malformed line's
 * number.
 */
#include "replay/ReplayHeader.h"

#include "replay/Simulator.h"

namespace skerrow {

std::optional<QString> HeaderLineValue(const QString &line, const QString &key)
{
    const QString prefix = QStringLiteral("# ") + key + QStringLiteral(": ");
    if (!line.startsWith(prefix))
        return std::nullopt;
    // For example, "# score: 1200" with key "score" gives "1200".
    return line.mid(prefix.size());
}

std::optional<QString> UnquoteHeaderValue(const QString &value)
{
    // Only a quoted value qualifies: a bare name gives nullopt.
    if (!value.startsWith(u'"'))
        return std::nullopt;
    try {
        const QStringList words = SplitScriptLine(value);
        // The value must be exactly one word; extra words after the quotes, or a tokenizer error,
        // give nullopt.
        if (words.size() == 1)
            return words[0];
    } catch (const ScriptError &) {
    }
    return std::nullopt;
}

ReplayHeader ReadReplayHeader(const std::vector<std::string> &lines)
{
    ReplayHeader header;
    // Reading starts at index 1 and stops at the first line that is not a comment.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const QString line = QString::fromStdString(lines[i]).trimmed();
        if (!line.startsWith(u'#'))
            break;
        const int lineNumber = int(i + 1);
        auto bad = [&] {
            if (!header.badLine)
                header.badLine = lineNumber;
        };
        const qsizetype colon = line.indexOf(QLatin1String(": "));
        // A comment line without ": " is skipped and not marked bad.
        if (colon < 0)
            continue;
        // For example, "# level: 3" gives the key "level" and the value "3".
        const QString key = line.mid(2, colon - 2);
        const QString value = line.mid(colon + 2);
        if (key == QLatin1String("version")) {
            header.version = value;
        } else if (key == QLatin1String("date")) {
            header.date = value;
        } else if (key == QLatin1String("score")) {
            bool ok = false;
            const qint64 score = value.toLongLong(&ok);
            // A negative or unparsable score marks the line bad and leaves score unset.
            ok && score >= 0 ? void(header.score = score) : bad();
        } else if (key == QLatin1String("level")) {
            bool ok = false;
            const int level = value.toInt(&ok);
            ok && level >= 0 ? void(header.level = level) : bad();
        } else if (key == QLatin1String("player")) {
            header.player = UnquoteHeaderValue(value);
            if (!header.player)
                bad();
        } else if (key == QLatin1String("rules")) {
            header.rules = value;
        } else if (key == QLatin1String("round")) {
            header.roundId = value;
        } else if (key == QLatin1String("ticket")) {
            // Unknown keys are ignored without marking the line bad.
            header.ticket = value;
        }
    }
    return header;
}

} // namespace skerrow
