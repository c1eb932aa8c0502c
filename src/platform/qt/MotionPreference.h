#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QProcess;

namespace skerrow {

// Whether the player's desktop asks programs for less motion. Any of these asking is enough:
//  - KDE: `AnimationDurationFactor=0` in the [KDE] group of kdeglobals (System Settings'
//    animation speed at "Instant"), a plain INI file read with QSettings: the user's own
//    (XDG_CONFIG_HOME) where it has the key, else the system's (XDG_CONFIG_DIRS);
//  - GTK: `gtk-enable-animations=false` (or 0) in the [Settings] group of gtk-3.0/settings.ini
//    or gtk-4.0/settings.ini, in the same folders (KDE's GTK settings module writes it too);
//  - GNOME: the key enable-animations of org.gnome.desktop.interface, which lives in dconf's
//    binary database: `gsettings get` is asked, only where XDG_CURRENT_DESKTOP names GNOME and
//    gsettings is installed. It is started early and waited for at most kGSettingsWait from
//    then on, so a slow or hung dconf never holds the title screen for long.
class MotionPreference {
public:
    static constexpr int kGSettingsWait = 300;  // milliseconds

    struct Sources {
        QStringList configFolders;  // most important first, as XDG orders them
        QString currentDesktop;     // XDG_CURRENT_DESKTOP
        QString gsettings;          // the program; empty: not installed
    };
    // The player's own desktop.
    static Sources desktop();

    explicit MotionPreference(Sources sources);
    ~MotionPreference();
    MotionPreference(const MotionPreference &) = delete;
    MotionPreference &operator=(const MotionPreference &) = delete;

    // Starts asking GNOME, where there is a GNOME to ask; the files are read by answer().
    void start();
    // The answer; the first call may wait for gsettings, up to kGSettingsWait after start().
    bool answer();

private:
    bool filesAsk() const;
    bool gnomeAsks();

    Sources sources_;
    std::unique_ptr<QProcess> gsettings_;
    QElapsedTimer started_;
    std::optional<bool> answer_;
};

} // namespace skerrow
