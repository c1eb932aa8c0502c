#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace skerrow {

class Program;

// A replay file read and checked: its lines, or what is wrong with it.
struct ReplayScript {
    std::vector<std::string> lines;
    QString error;  // for the player; empty when the script can be played
};

// A script ran more ticks than it may.
struct TooManyTicks : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A replay is at most this big; a recording gives up well before.
inline constexpr qint64 kMaxReplayBytes = 4 * 1024 * 1024;
// A replay runs at most this many ticks: more than a day of play at the slowest speed.
inline constexpr long kMaxReplayTicks = 1000000;

// A replay is a skerrow-sim script with a header: "# Skerrow 2 replay" on line 1, "# version:
// X", "# rules: X", the round's claims ("# score:", "# level:", "# player:") among the
// comment lines after it, and "# end of replay" as its last line, so that a file cut short
// shows. It is read here and run once with no window, as skerrow-sim would run it: a replay
// of this version or an older one, of this version's rules, whole, that runs without a
// script error within kMaxReplayTicks ticks, holds one round, and whose round gives the
// score, level and name its header claims.
// A replay file's bytes, read without ever waiting: only a regular file is opened, and at most
// one byte more than a replay may hold is read (size says how big the file was).
struct ReplayFile {
    enum Fault { Read, Missing, NotAFile, Unreadable } fault = Read;
    QString reason;  // the system's, for Missing and Unreadable
    qint64 size = 0;
    QByteArray bytes;
};
ReplayFile ReadReplayFile(const QString &path);
ReplayScript ReadReplay(const QString &path, const QString &programFolder);
// The same for a replay's bytes.
ReplayScript CheckReplay(const QByteArray &bytes, const QString &programFolder,
                         long maxTicks = kMaxReplayTicks);

// The round a script holds, as the core plays it once with no window.
struct RoundRun {
    QString error;         // a script error, in English; empty when the script ran
    int errorLine = 0;     // its line, from 1
    bool tooLong = false;  // it ran more ticks than it may
    int rounds = 0;        // rounds begun
    bool finished = false; // the last round begun came to its end
    bool rngLine = false;  // the script queues random numbers of its own
    bool reseeded = false; // a "seed" line once a round had begun
    bool hasSeed = false;  // a "seed" line before the round began
    quint32 seed = 1;      // the seed in force when the round began
    bool granny = false;   // Granny Mode was on during some of the round
    int startLevel = 0;
    qint64 score = 0;
    int level = 0;
    QString name;          // the Hall of Fame's name for the round; empty for none
    long ticks = 0;
    qint64 playedMs = 0;   // the sum of the timer interval of every tick
};
RoundRun RunRound(const std::vector<std::string> &lines, const QString &programFolder = QString(),
                  long maxTicks = kMaxReplayTicks);

// Where the runner prints what the program does, when only the program itself matters.
class NullStream : public std::ostream {
public:
    NullStream() : std::ostream(nullptr) {}
};

// Feeds a script's lines to the runner with "tick N" as N lines of one tick each, so that
// each can wait for its time; the ones left once the timer has stopped would do nothing and
// are dropped. A second "start" and more than kMaxReplayTicks ticks are script errors.
class ScriptLines {
public:
    explicit ScriptLines(const std::vector<std::string> &lines, long maxTicks = kMaxReplayTicks);

    // The line of the file the runner reads now, from 1.
    std::size_t lineNumber() const { return next_; }

    // beforeTick runs before each tick is handed out; false ends the script there.
    bool next(std::string &line, const Program &program, const std::function<bool()> &beforeTick);

private:
    const std::vector<std::string> &lines_;
    std::size_t next_ = 0;
    long ticksLeft_ = 0;
    long ticks_ = 0;
    long maxTicks_;
    int starts_ = 0;
};

} // namespace skerrow
