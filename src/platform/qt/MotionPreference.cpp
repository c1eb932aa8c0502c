/*
 * Decides whether the desktop asks for less motion by reading KDE and GTK INI files and, under
 * GNOME, the output of a gsettings child process. start() launches gsettings early and starts the
 * clock. answer() computes the result once and caches it. It reads the files first, so a file that
 * asks never waits on the process. gnomeAsks() calls start() if nothing has, then waits only for
 * what is left of kGSettingsWait. A process still running when the object is destroyed is killed.
 */
#include "platform/qt/MotionPreference.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

namespace skerrow {

namespace {

// The value of a key in the first of the files that has it; the files are plain INI text.
QString firstValue(const QStringList &folders, const QString &file, const QString &key)
{
    // Folders are tried in order, so the first folder whose file holds the key wins; a file
    // without the key falls through to the next folder.
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(file);
        if (!QFileInfo(path).isFile())
            continue;
        const QSettings ini(path, QSettings::IniFormat);
        const QVariant value = ini.value(key);
        if (value.isValid())
            return value.toString().trimmed();
    }
    return {};
}

bool isFalse(const QString &text)
{
    // Only "false" in any case, or "0", count as off; "no" or "off" do not.
    return text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || text == QLatin1String("0");
}

} // namespace

MotionPreference::Sources MotionPreference::desktop()
{
    return {QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation),
            qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
            QStandardPaths::findExecutable(QStringLiteral("gsettings"))};
}

MotionPreference::MotionPreference(Sources sources) : sources_(std::move(sources)) {}

MotionPreference::~MotionPreference()
{
    if (gsettings_ && gsettings_->state() != QProcess::NotRunning) {
        gsettings_->kill();
        // The wait is bounded, so destruction cannot hang on a process that outlives kill().
        gsettings_->waitForFinished(100);
    }
}

void MotionPreference::start()
{
    // The clock restarts on every call, even when the process is already running.
    started_.start();
    if (gsettings_ || sources_.gsettings.isEmpty()
        || !sources_.currentDesktop.contains(QLatin1String("GNOME"), Qt::CaseInsensitive))
        return;
    gsettings_ = std::make_unique<QProcess>();
    gsettings_->setProcessChannelMode(QProcess::SeparateChannels);
    gsettings_->setStandardInputFile(QProcess::nullDevice());
    gsettings_->start(sources_.gsettings, {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"),
                                           QStringLiteral("enable-animations")});
}

bool MotionPreference::answer()
{
    // The || stops at the first hit, so a file that asks settles it without touching gsettings.
    // Later calls return the cached value.
    if (!answer_)
        answer_ = filesAsk() || gnomeAsks();
    return *answer_;
}

bool MotionPreference::filesAsk() const
{
    const QStringList &folders = sources_.configFolders;
    const QString factor = firstValue(folders, QStringLiteral("kdeglobals"), QStringLiteral("KDE/AnimationDurationFactor"));
    bool number = false;
    // A factor of 0 or below asks; a missing or non-numeric one fails the parse and the GTK files
    // are tried.
    if (const double value = factor.toDouble(&number); number && value <= 0)
        return true;
    for (const char *gtk : {"gtk-3.0/settings.ini", "gtk-4.0/settings.ini"})
        if (isFalse(firstValue(folders, QLatin1String(gtk), QStringLiteral("Settings/gtk-enable-animations"))))
            return true;
    return false;
}

bool MotionPreference::gnomeAsks()
{
    if (!started_.isValid())
        start();
    if (!gsettings_)
        return false;
    // For example, started 120 ms ago leaves at most 180 ms. Started 500 ms ago leaves 0, so a
    // process still running is killed at once.
    const int left = std::max(0, kGSettingsWait - int(started_.elapsed()));
    if (gsettings_->state() != QProcess::NotRunning && !gsettings_->waitForFinished(left)) {
        gsettings_->kill();
        gsettings_->waitForFinished(100);
        return false;
    }
    // A crash or a nonzero exit counts as not asking.
    if (gsettings_->exitStatus() != QProcess::NormalExit || gsettings_->exitCode() != 0)
        return false;
    // gsettings prints the GVariant text: "false" or "true".
    return QString::fromUtf8(gsettings_->readAllStandardOutput()).trimmed() == QLatin1String("false");
}

} // namespace skerrow
