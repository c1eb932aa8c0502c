#include "replay/ReplayReader.h"

#include "common/ProjectInfo.h"
#include "game/Program.h"
#include "game/Rules.h"
#include "replay/ReplayHeader.h"
#include "replay/RoundCheck.h"
#include "replay/Simulator.h"
#include "platform/ScriptText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QVersionNumber>

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skerrow {

ScriptLines::ScriptLines(const std::vector<std::string> &lines, long maxTicks)
    : lines_(lines), maxTicks_(maxTicks)
{
}

bool ScriptLines::next(std::string &line, const Program &program, const std::function<bool()> &beforeTick)
{
    for (;;) {
        if (ticksLeft_ > 0) {
            if (!program.frmMain.timMove.enabled()) {
                ticksLeft_ = 0;
                continue;
            }
            if (++ticks_ > maxTicks_)
                throw TooManyTicks("more ticks than a replay may hold");
            if (!beforeTick())
                return false;
            --ticksLeft_;
            line = "tick";
            return true;
        }
        if (next_ >= lines_.size())
            return false;
        line = lines_[next_++];
        QStringList words;
        try {
            words = SplitScriptLine(QString::fromStdString(line).trimmed());
        } catch (const ScriptError &) {
            return true;  // the runner says what is wrong with it
        }
        if (words.value(0) == QLatin1String("start") && ++starts_ > 1)
            throw ScriptError("a replay runs the program once");
        if (words.value(0) != QLatin1String("tick") || words.size() > 2)
            return true;
        bool ok = words.size() == 1;
        const long count = ok ? 1 : words[1].toLong(&ok);
        if (!ok || count < 0)
            return true;
        ticksLeft_ = count;
    }
}

RoundRun RunRound(const std::vector<std::string> &lines, const QString &programFolder, long maxTicks)
{
    RoundRun run;
    ScriptLines script(lines, maxTicks);
    NullStream out;
    Simulator *simulator = nullptr;
    bool inRound = false;
    int entryRow = 0;
    int seedLines = 0;

    // Between any two lines, also inside a modal window's loop: the round's start and end
    // show in the state, its seed in the random generator.
    auto observe = [&] {
        const Program &program = simulator->program();
        const int begun = simulator->random().roundsBegun();
        if (begun > run.rounds) {
            run.rounds = begun;
            run.finished = false;
            run.hasSeed = seedLines > 0;
            run.seed = simulator->random().lastSeed();
            run.startLevel = program.mod.intStartLevel;
            run.granny = false;
            entryRow = 0;
            inRound = true;
        }
        if (!inRound)
            return;
        run.granny = run.granny || program.frmMain.mnuGrannyMode.checked;
        if (!program.frmMain.isRoundInProgress()) {
            inRound = false;
            run.finished = true;
            entryRow = program.mod.intNewEntry;
        }
    };
    auto nextLine = [&](std::string &line) {
        observe();
        const bool more = script.next(line, simulator->program(), [&] {
            ++run.ticks;
            run.playedMs += simulator->program().frmMain.timMove.interval();
            return true;
        });
        if (!more || line == "tick")
            return more;
        const QString trimmed = QString::fromStdString(line).trimmed();
        if (trimmed.startsWith(QLatin1String("rng")) && (trimmed.size() == 3 || trimmed[3].isSpace())) {
            run.rngLine = true;
        } else if (trimmed.startsWith(QLatin1String("seed")) && (trimmed.size() == 4 || trimmed[4].isSpace())) {
            if (run.rounds > 0 || inRound)
                run.reseeded = true;
            else
                ++seedLines;
        }
        return true;
    };
    Simulator check(nextLine, out, programFolder);
    simulator = &check;
    try {
        check.run();
    } catch (const TooManyTicks &error) {
        run.tooLong = true;
        run.errorLine = int(script.lineNumber());
        run.error = QString::fromUtf8(error.what());
    } catch (const ScriptError &error) {
        run.errorLine = int(script.lineNumber());
        run.error = QString::fromUtf8(error.what());
    } catch (const ScriptEnded &) {
        // It may end with a window of the program open.
    }
    observe();
    const ModSkerrow &mod = check.program().mod;
    run.score = mod.lngScore;
    run.level = mod.intLevel;
    run.name = run.finished && entryRow >= 1 && entryRow <= kHighScoreRows ? mod.strHighName[entryRow] : QString();
    return run;
}

namespace {

// One judgement in the player's language and in English.
struct Verdict {
    QString code;     // empty: the replay is sound
    QString english;
    QString local;
};

template <typename... Args>
Verdict refuse(const char *code, const char *source, const Args &...args)
{
    Verdict verdict{QString::fromLatin1(code), QString::fromUtf8(source),
                    QCoreApplication::translate("ReplayPlayer", source)};
    if constexpr (sizeof...(args) > 0) {
        verdict.english = verdict.english.arg(args...);
        verdict.local = verdict.local.arg(args...);
    }
    return verdict;
}

// Rounded up: a file just over the limit must not read "4.0 MB".
QString megabytes(qint64 size)
{
    const double tenths = std::ceil(double(size) * 10 / (1024 * 1024));
    return QLocale().toString(tenths / 10, 'f', 1);
}

// The checks every reader makes, in the order a reader meets the faults; `strict` adds the
// world table's: the round's random numbers from its seed alone, and the round played out.
Verdict judge(const QByteArray &bytes, const QString &programFolder, long maxTicks, bool strict,
              std::vector<std::string> &lines, ReplayHeader &header, RoundRun &run)
{
    if (bytes.size() > kMaxReplayBytes)
        //: Why a replay cannot be played, under "The replay FILE cannot be played." (message box; wraps). %1 is its size in MB
        return refuse("too-large", QT_TRANSLATE_NOOP("ReplayPlayer", "It is %1 MB; a replay may be at most 4 MB."),
                      megabytes(bytes.size()));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError() || bytes.contains('\0'))
        //: Why a replay cannot be played (message box; wraps)
        return refuse("parse", QT_TRANSLATE_NOOP("ReplayPlayer", "It is not a Skerrow replay: it is not text."));
    for (const QByteArray &line : bytes.split('\n'))
        lines.push_back(line.toStdString());
    auto lineText = [&](std::size_t i) { return QString::fromStdString(lines[i]).trimmed(); };

    if (lineText(0) != QLatin1String("# Skerrow 2 replay"))
        //: Why a replay cannot be played (message box; wraps). Keep the quoted line as it is, in your language's quotes
        return refuse("parse", QT_TRANSLATE_NOOP("ReplayPlayer", "It is not a Skerrow replay: its first line is not ‘# Skerrow 2 replay’."));
    header = ReadReplayHeader(lines);
    for (std::size_t i = 1; i < lines.size() && lineText(i).startsWith(u'#'); ++i) {
        const std::optional<QString> made = HeaderLineValue(lineText(i), QStringLiteral("version"));
        if (!made)
            continue;
        const QVersionNumber version = QVersionNumber::fromString(*made);
        if (version.isNull())
            //: Why a replay cannot be played (message box; wraps)
            return refuse("version", QT_TRANSLATE_NOOP("ReplayPlayer", "It is damaged: its version line does not hold a version number."));
        if (version > QVersionNumber::fromString(QLatin1String(kVersion)))
            //: Why a replay cannot be played (message box; wraps); %1 and %2 are version numbers
            return refuse("version", QT_TRANSLATE_NOOP("ReplayPlayer", "It was made by Skerrow %1, a newer version than this one (%2)."),
                          *made, QLatin1String(kVersion));
    }
    std::size_t last = lines.size();
    while (last > 0 && lineText(last - 1).isEmpty())
        --last;
    if (last == 0 || lineText(last - 1) != QLatin1String("# end of replay"))
        //: Why a replay cannot be played (message box; wraps); %1 is a line number
        return refuse("parse", QT_TRANSLATE_NOOP("ReplayPlayer", "It is incomplete: it stops at line %1."),
                      QString::number(last));
    if (header.badLine)
        //: Why a replay cannot be played (message box; wraps); %1 is a line number
        return refuse("parse", QT_TRANSLATE_NOOP("ReplayPlayer", "Line %1 of its header cannot be read."),
                      QString::number(header.badLine));
    const QString rules = header.rules.isEmpty() ? QLatin1String(kRulesOfUnnamedReplays) : header.rules;
    if (rules != RulesDigest())
        //: Why a replay cannot be played (message box; wraps); %1 and %2 name sets of rules (8 letters and digits)
        return refuse("rules", QT_TRANSLATE_NOOP("ReplayPlayer", "It was played under other rules (%1) than this version's (%2): it would play as a different game."),
                      rules, RulesDigest());

    // Run once with no window: a script error shows now, not half way through watching.
    run = RunRound(lines, programFolder, maxTicks);
    if (!run.error.isEmpty())
        //: Why a replay cannot be played (message box; wraps); %1 is a line number, %2 what is wrong there (in English)
        return refuse(run.tooLong ? "too-long" : "parse", QT_TRANSLATE_NOOP("ReplayPlayer", "Line %1: %2."),
                      QString::number(run.errorLine), run.error);
    if (strict && run.rngLine)
        return refuse("rng-line", "It draws random numbers of its own (an rng line): only a round drawn from its seed can be verified.");
    if (strict && run.reseeded)
        return refuse("reseeded", "It seeds the random numbers again once its round has begun.");
    if (run.rounds == 0)
        //: Why a replay cannot be played (message box; wraps)
        return refuse("no-round", QT_TRANSLATE_NOOP("ReplayPlayer", "It holds no round."));
    if (run.rounds > 1)
        //: Why a replay cannot be played (message box; wraps)
        return refuse("more-rounds", QT_TRANSLATE_NOOP("ReplayPlayer", "It holds more than one round."));
    if (strict && !run.hasSeed)
        return refuse("no-seed", "It has no seed line before its round: its random numbers are not known.");
    if (strict && !run.finished)
        return refuse("unfinished", "Its round never ends: it was given up or cut off.");
    if (!header.score || !header.level || !header.player)
        //: Why a replay cannot be played (message box; wraps)
        return refuse("parse", QT_TRANSLATE_NOOP("ReplayPlayer", "Its header does not say the score, level and player of its round."));
    if (*header.score != run.score)
        //: Why a replay cannot be played (message box; wraps); %1 and %2 are scores
        return refuse("score-mismatch", QT_TRANSLATE_NOOP("ReplayPlayer", "Its header does not match its round: it claims %1 points, the round gives %2."),
                      QString::number(*header.score), QString::number(run.score));
    if (*header.level != run.level)
        //: Why a replay cannot be played (message box; wraps); %1 and %2 are levels (1 to 10)
        return refuse("level-mismatch", QT_TRANSLATE_NOOP("ReplayPlayer", "Its header does not match its round: it claims level %1, the round ends at level %2."),
                      QString::number(*header.level), QString::number(run.level));
    if (*header.player != run.name)
        //: Why a replay cannot be played (message box; wraps); %1 and %2 are players' names in quotes, or "" for none
        return refuse("name-mismatch", QT_TRANSLATE_NOOP("ReplayPlayer", "Its header does not match its round: it names the player %1, the round gives %2."),
                      QuoteScriptText(*header.player), QuoteScriptText(run.name));
    return {};
}

} // namespace

ReplayFile ReadReplayFile(const QString &path)
{
    ReplayFile replay;
    // Only a regular file is read: a named pipe would hold the reader until something
    // writes into it, a device for ever. Looked at before it is opened, opened without
    // waiting for a writer, and looked at again as opened, in case it was swapped between.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        replay.fault = ReplayFile::NotAFile;
        return replay;
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        replay.fault = errno == ENOENT ? ReplayFile::Missing : ReplayFile::Unreadable;
        replay.reason = qt_error_string(errno);
        return replay;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        replay.fault = ReplayFile::NotAFile;
        return replay;
    }
    QFile file;
    file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    replay.size = file.size();
    // No more than a replay may hold, whatever the file grows to meanwhile: one byte more
    // tells the checks it is too large.
    replay.bytes = file.read(kMaxReplayBytes + 1);
    return replay;
}

ReplayScript ReadReplay(const QString &path, const QString &programFolder)
{
    ReplayScript script;
    const ReplayFile file = ReadReplayFile(path);
    switch (file.fault) {
    case ReplayFile::NotAFile:
        //: Why a replay cannot be played, under "The replay FILE cannot be played." (message box; wraps): a folder, a named pipe or a device was chosen
        script.error = QCoreApplication::translate("ReplayPlayer", "It is not a Skerrow replay: it is not a file.");
        return script;
    case ReplayFile::Missing:
    case ReplayFile::Unreadable:
        //: Why a replay cannot be played, under "The replay FILE cannot be played." (message box; wraps). %1 is the system's reason
        script.error = QCoreApplication::translate("ReplayPlayer", "It cannot be read: %1.").arg(file.reason);
        return script;
    case ReplayFile::Read:
        break;
    }
    if (file.size > kMaxReplayBytes) {
        script.error = QCoreApplication::translate("ReplayPlayer", "It is %1 MB; a replay may be at most 4 MB.")
                           .arg(megabytes(file.size));
        return script;
    }
    return CheckReplay(file.bytes, programFolder);
}

ReplayScript CheckReplay(const QByteArray &bytes, const QString &programFolder, long maxTicks)
{
    ReplayScript script;
    ReplayHeader header;
    RoundRun run;
    const Verdict verdict = judge(bytes, programFolder, maxTicks, false, script.lines, header, run);
    script.error = verdict.local;
    return script;
}

RoundCheck CheckRound(const QByteArray &replay, long maxTicks)
{
    std::vector<std::string> lines;
    ReplayHeader header;
    RoundRun run;
    const Verdict verdict = judge(replay, QString(), maxTicks, true, lines, header, run);
    RoundCheck check;
    check.verified = verdict.code.isEmpty();
    check.code = verdict.code;
    check.reason = check.verified ? QStringLiteral("The round reproduces the score, level and name its header claims.")
                                  : verdict.english;
    check.score = header.score.value_or(0);
    check.level = header.level.value_or(0);
    check.name = header.player.value_or(QString());
    check.ticket = header.ticket;
    check.rules = header.rules;
    check.roundId = header.roundId;
    check.version = header.version;
    check.seed = run.seed;
    check.hasSeed = run.hasSeed;
    check.granny = run.granny;
    check.startLevel = run.startLevel;
    check.playedScore = run.score;
    check.playedLevel = run.level;
    check.playedName = run.name;
    check.ticks = run.ticks;
    check.playedMs = run.playedMs;
    return check;
}

} // namespace skerrow
