// skerrow: the game on the desktop. This file only wires the pieces together.
#include "game/Program.h"
#include "game/qt/MainWindow.h"
#include "platform/qt/QtPlatform.h"
#include "settings/QSettingsStore.h"
#include "shell/qt/DesktopOpener.h"
#include "shell/qt/SoundPlayer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPixmapCache>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral("skerrow"));
    QApplication::setApplicationVersion(QStringLiteral("2.0.0"));
    QApplication::setDesktopFileName(QStringLiteral("example.skerrow.Skerrow"));

    // The command line is read before any window system is touched, so --help and
    // --version answer on a terminal with no display at all.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Skerrow 2: catch the parachuting pigs with your vacuum funnel."));
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Show this help and quit."));
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Show the version and quit."));
    parser.addOption(helpOption);
    parser.addOption(versionOption);
    QCommandLineOption scaleOption(QStringLiteral("scale"),
                                   QStringLiteral("Draw the game N times as large (1 to 4)."),
                                   QStringLiteral("N"), QStringLiteral("1"));
    parser.addOption(scaleOption);
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        const QString error = parser.errorText().isEmpty()
                                  ? QStringLiteral("unexpected argument: ") + parser.positionalArguments().first()
                                  : parser.errorText();
        std::fprintf(stderr, "skerrow: %s\nTry 'skerrow --help'.\n", qPrintable(error));
        return 2;
    }
    if (parser.isSet(helpOption)) {
        QString help = parser.helpText();
        help.replace(QLatin1String("<executable_name>"), QLatin1String("skerrow"));
        std::fputs(qPrintable(help), stdout);
        return 0;
    }
    if (parser.isSet(versionOption)) {
        std::printf("skerrow %s\n", qPrintable(QApplication::applicationVersion()));
        return 0;
    }
    bool scaleOk = false;
    const int scale = parser.value(scaleOption).toInt(&scaleOk);
    if (!scaleOk || scale < 1 || scale > 4) {
        std::fprintf(stderr, "skerrow: --scale takes a whole number from 1 to 4\n");
        return 2;
    }

    QApplication app(argc, argv);
    // The style keeps the buttons' faces in the pixmap cache, whose housekeeping timer then
    // wakes the program 30 seconds after every new entry: the title screen, a pause and
    // GAME OVER would not stay idle. The game draws its two buttons rarely and cheaply.
    QPixmapCache::setCacheLimit(0);

    using namespace skerrow;
    QtPlatform windows(QtPlatform::findProgramFolder());
    SoundPlayer sound(windows.programFolder());
    QSettingsStore store;
    DesktopOpener documents;
    Platform platform{windows, windows, windows, windows, windows, sound, store, documents};

    Program program(platform);
    MainWindow window(program.frmMain, windows, scale);
    windows.attach(&window);
    program.start();
    return app.exec();
}
