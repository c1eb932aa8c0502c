#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace skerrow {

// The game's own options, read before any window system is touched, so that --help,
// --version and a mistyped option answer on a terminal with no display at all. Qt's
// standard options (-platform, -display, -style, ...) are accepted and left to Qt.
struct CommandLine {
    enum class Action { Play, Help, Version, Error };

    Action action = Action::Play;
    // --scale N: the game's size for this run only; 0 when not given.
    int scale = 0;
    // skerrow FILE: a replay to play as the game starts, as its menu's Watch a Replay
    // would (what a double click on a downloaded replay runs). An empty FILE is one too,
    // which the game refuses as it refuses any file it cannot read.
    std::optional<QString> replay;
    QString error;

    static CommandLine parse(const QStringList &arguments);
    // Built when asked for, so that it comes in the player's language once the
    // translations are loaded.
    static QString helpText();
};

} // namespace skerrow
