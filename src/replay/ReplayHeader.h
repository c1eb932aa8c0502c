#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace skerrow {

// What a replay says of itself: the comment lines "# KEY: VALUE" from line 2 to the first
// line that is not a comment. The runner skips them all; they are the recording's claims,
// which playing the round again confirms or refutes.
struct ReplayHeader {
    QString version;
    QString date;
    std::optional<qint64> score;
    std::optional<int> level;
    std::optional<QString> player;  // the name the round gave the Hall of Fame; "" for none
    QString rules;    // empty: recorded before replays named their rules
    QString roundId;  // empty: recorded before rounds had ids
    QString ticket;   // empty: not played for the world table
    // A line of a known key whose value cannot be read, 1-based; 0 when there is none.
    int badLine = 0;
};

ReplayHeader ReadReplayHeader(const std::vector<std::string> &lines);

// The value of "# KEY: VALUE" in a header line, or nothing when the line is not that key.
std::optional<QString> HeaderLineValue(const QString &line, const QString &key);

// A quoted header value ("name", with \" and \\) as text; nothing when it is not one word
// in quotes.
std::optional<QString> UnquoteHeaderValue(const QString &value);

} // namespace skerrow
