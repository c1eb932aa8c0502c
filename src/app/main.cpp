// skerrow: the game on the desktop. This file only wires the pieces together.
#include "game/Program.h"
#include "game/qt/MainWindow.h"
#include "platform/qt/QtPlatform.h"
#include "settings/QSettingsStore.h"
#include "shell/qt/DesktopOpener.h"
#include "shell/qt/SoundPlayer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <cstdio>

namespace {

const QStringList kSounds = {
    QStringLiteral("Oink.wav"),     QStringLiteral("Rocket.wav"),   QStringLiteral("Jingle.wav"),
    QStringLiteral("Coughing.wav"), QStringLiteral("Aargh.wav"),    QStringLiteral("Xplosion.wav"),
    QStringLiteral("DingDong.wav"), QStringLiteral("Fanfare.wav"),  QStringLiteral("Ding.wav"),
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("skerrow"));
    QApplication::setApplicationVersion(QStringLiteral("2.0.0"));
    QApplication::setDesktopFileName(QStringLiteral("example.skerrow.Skerrow"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Skerrow 2: catch the parachuting pigs with your vacuum funnel."));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption scaleOption(QStringLiteral("scale"),
                                   QStringLiteral("Draw the game N times as large (1 to 4)."),
                                   QStringLiteral("N"), QStringLiteral("1"));
    parser.addOption(scaleOption);
    parser.process(app);

    bool scaleOk = false;
    const int scale = parser.value(scaleOption).toInt(&scaleOk);
    if (!scaleOk || scale < 1 || scale > 4) {
        std::fprintf(stderr, "skerrow: --scale takes a whole number from 1 to 4\n");
        return 2;
    }

    using namespace skerrow;
    QtPlatform windows(QtPlatform::findProgramFolder());
    QStringList soundPaths;
    for (const QString &name : kSounds)
        soundPaths << QDir(windows.programFolder()).filePath(name);
    SoundPlayer sound(soundPaths);
    QSettingsStore store;
    DesktopOpener documents;
    Platform platform{windows, windows, windows, windows, windows, sound, store, documents};

    Program program(platform);
    MainWindow window(program.frmMain, windows, scale);
    windows.attach(&window);
    program.start();
    return app.exec();
}
