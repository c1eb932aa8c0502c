#include "platform/qt/MotionPreference.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace skerrow {
namespace {

void writeFile(const QString &path, const QByteArray &text, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFile::ExeOwner);
}

// Each desktop's own way of saying "fewer animations", and the ways that are not it.
TEST(MotionPreference, ReadsKdeGtkAndGnome)
{
    struct Case {
        const char *what;
        const char *file;  // under the user's config folder
        QByteArray text;
        bool asks;
    };
    for (const Case &c : {
             Case{"nothing at all", nullptr, {}, false},
             Case{"KDE at Instant", "kdeglobals", "[General]\nColorScheme=Breeze\n\n[KDE]\nAnimationDurationFactor=0\n", true},
             Case{"KDE slowed down", "kdeglobals", "[KDE]\nAnimationDurationFactor=2\n", false},
             Case{"KDE without the key", "kdeglobals", "[KDE]\nSingleClick=false\n", false},
             Case{"GTK 3 off", "gtk-3.0/settings.ini", "[Settings]\ngtk-theme-name=Adwaita\ngtk-enable-animations=false\n", true},
             Case{"GTK 4 off as 0", "gtk-4.0/settings.ini", "[Settings]\ngtk-enable-animations=0\n", true},
             Case{"GTK on", "gtk-3.0/settings.ini", "[Settings]\ngtk-enable-animations=true\n", false},
         }) {
        QTemporaryDir user;
        QTemporaryDir system;
        if (c.file)
            writeFile(user.filePath(QLatin1String(c.file)), c.text);
        MotionPreference preference({{user.path(), system.path()}, QStringLiteral("KDE"), {}});
        preference.start();
        EXPECT_EQ(preference.answer(), c.asks) << c.what;
    }

    // The user's file has the last word where it has the key; the system's fills in.
    QTemporaryDir user;
    QTemporaryDir system;
    writeFile(system.filePath(QStringLiteral("kdeglobals")), "[KDE]\nAnimationDurationFactor=0\n");
    EXPECT_TRUE(MotionPreference({{user.path(), system.path()}, {}, {}}).answer());
    writeFile(user.filePath(QStringLiteral("kdeglobals")), "[KDE]\nAnimationDurationFactor=1\n");
    EXPECT_FALSE(MotionPreference({{user.path(), system.path()}, {}, {}}).answer());
}

// GNOME keeps the key in dconf: gsettings is asked on GNOME alone, and a hung one is given up.
TEST(MotionPreference, AsksGSettingsOnGnomeOnly)
{
    QTemporaryDir folder;
    const QString says = folder.filePath(QStringLiteral("says-false"));
    writeFile(says, "#!/bin/sh\n[ \"$*\" = \"get org.gnome.desktop.interface enable-animations\" ] && echo false\n", true);
    const QString hangs = folder.filePath(QStringLiteral("hangs"));
    // Says "false" only after ten seconds: an answer that waited that long would be true.
    writeFile(hangs, "#!/bin/sh\nsleep 10\necho false\n", true);
    const QString empty = folder.filePath(QStringLiteral("config"));

    EXPECT_TRUE(MotionPreference({{empty}, QStringLiteral("ubuntu:GNOME"), says}).answer());
    EXPECT_FALSE(MotionPreference({{empty}, QStringLiteral("KDE"), says}).answer());
    EXPECT_FALSE(MotionPreference({{empty}, QStringLiteral("GNOME"), {}}).answer());

    MotionPreference hung({{empty}, QStringLiteral("GNOME"), hangs});
    hung.start();
    EXPECT_FALSE(hung.answer());
}

} // namespace
} // namespace skerrow
