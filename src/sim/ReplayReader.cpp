#include "sim/ReplayReader.h"

#include "common/ProjectInfo.h"
#include "game/Program.h"
#include "sim/Simulator.h"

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

namespace {

QString TooLarge(qint64 bytes)
{
    // Rounded up: a file just over the limit must not read "4.0 MB".
    const double tenths = std::ceil(double(bytes) * 10 / (1024 * 1024));
    //: Why a replay cannot be played, under "The replay FILE cannot be played." (message box; wraps). %1 is its size in MB
    return QCoreApplication::translate("ReplayPlayer", "It is %1 MB; a replay may be at most 4 MB.")
        .arg(QLocale().toString(tenths / 10, 'f', 1));
}

} // namespace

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
                throw ScriptError("more ticks than a replay may hold");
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

ReplayScript ReadReplay(const QString &path, const QString &programFolder)
{
    ReplayScript script;
    const auto notAFile = [] {
        //: Why a replay cannot be played, under "The replay FILE cannot be played." (message box; wraps): a folder, a named pipe or a device was chosen
        return QCoreApplication::translate("ReplayPlayer", "It is not a Skerrow replay: it is not a file.");
    };
    // Only a regular file is read: a named pipe would hold the window until something
    // writes into it, a device for ever. Looked at before it is opened, opened without
    // waiting for a writer, and looked at again as opened, in case it was swapped between.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        script.error = notAFile();
        return script;
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        //: Why a replay cannot be played, under "The replay FILE cannot be played." (message box; wraps). %1 is the system's reason
        script.error = QCoreApplication::translate("ReplayPlayer", "It cannot be read: %1.").arg(qt_error_string(errno));
        return script;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        script.error = notAFile();
        return script;
    }
    QFile file;
    file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    if (file.size() > kMaxReplayBytes) {
        script.error = TooLarge(file.size());
        return script;
    }
    // No more than a replay may hold, whatever the file grows to meanwhile.
    return CheckReplay(file.read(kMaxReplayBytes + 1), programFolder);
}

ReplayScript CheckReplay(const QByteArray &bytes, const QString &programFolder, long maxTicks)
{
    ReplayScript script;
    if (bytes.size() > kMaxReplayBytes) {
        script.error = TooLarge(bytes.size());
        return script;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError() || bytes.contains('\0')) {
        //: Why a replay cannot be played (message box; wraps)
        script.error = QCoreApplication::translate("ReplayPlayer", "It is not a Skerrow replay: it is not text.");
        return script;
    }
    for (const QByteArray &line : bytes.split('\n'))
        script.lines.push_back(line.toStdString());
    auto lineText = [&](std::size_t i) { return QString::fromStdString(script.lines[i]).trimmed(); };

    if (lineText(0) != QLatin1String("# Skerrow 2 replay")) {
        //: Why a replay cannot be played (message box; wraps). Keep the quoted line as it is, in your language's quotes
        script.error = QCoreApplication::translate("ReplayPlayer", "It is not a Skerrow replay: its first line is not ‘# Skerrow 2 replay’.");
        return script;
    }
    for (std::size_t i = 1; i < script.lines.size() && lineText(i).startsWith(u'#'); ++i) {
        const QString line = lineText(i);
        if (!line.startsWith(QLatin1String("# version: ")))
            continue;
        const QString made = line.mid(11);
        const QVersionNumber version = QVersionNumber::fromString(made);
        if (version.isNull()) {
            //: Why a replay cannot be played (message box; wraps)
            script.error = QCoreApplication::translate("ReplayPlayer", "It is damaged: its version line does not hold a version number.");
            return script;
        }
        if (version > QVersionNumber::fromString(QLatin1String(kVersion))) {
            //: Why a replay cannot be played (message box; wraps); %1 and %2 are version numbers
            script.error = QCoreApplication::translate("ReplayPlayer", "It was made by Skerrow %1, a newer version than this one (%2).")
                               .arg(made, QLatin1String(kVersion));
            return script;
        }
    }
    std::size_t last = script.lines.size();
    while (last > 0 && lineText(last - 1).isEmpty())
        --last;
    if (last == 0 || lineText(last - 1) != QLatin1String("# end of replay")) {
        //: Why a replay cannot be played (message box; wraps); %1 is a line number
        script.error = QCoreApplication::translate("ReplayPlayer", "It is incomplete: it stops at line %1.").arg(last);
        return script;
    }

    // Run once with no window: a script error shows now, not half way through watching.
    ScriptLines lines(script.lines, maxTicks);
    NullStream out;
    Simulator *simulator = nullptr;
    Simulator check([&](std::string &line) {
        return lines.next(line, simulator->program(), [] { return true; });
    }, out, programFolder);
    simulator = &check;
    try {
        check.run();
    } catch (const ScriptError &error) {
        //: Why a replay cannot be played (message box; wraps); %1 is a line number, %2 what is wrong there (in English)
        script.error = QCoreApplication::translate("ReplayPlayer", "Line %1: %2.").arg(lines.lineNumber()).arg(QString::fromUtf8(error.what()));
    } catch (const ScriptEnded &) {
        // It may end with a window of the program open.
    }
    return script;
}

} // namespace skerrow
