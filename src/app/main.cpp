// skerrow: the game on the desktop. This file only reads the command line and starts the
// game that app/DesktopGame wires together.
#include "app/CommandLine.h"
#include "app/DesktopGame.h"
#include "common/ProjectInfo.h"
#include "platform/qt/LogOnce.h"

#include <QApplication>
#include <QPixmapCache>

#include <cstdio>

using namespace skerrow;

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral("skerrow"));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine command = CommandLine::parse(arguments);
    switch (command.action) {
    case CommandLine::Action::Error:
        std::fprintf(stderr, "skerrow: %s\nTry 'skerrow --help'.\n", qPrintable(command.error));
        return 2;
    case CommandLine::Action::Help:
        std::fputs(qPrintable(CommandLine::helpText()), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::printf("skerrow %s\n", qPrintable(QApplication::applicationVersion()));
        return 0;
    case CommandLine::Action::Play:
        break;
    }

    InstallLogOnce();
    QApplication app(argc, argv);
    // The style keeps the buttons' faces in the pixmap cache, whose housekeeping timer then
    // wakes the program 30 seconds after every new entry: the title screen, a pause and
    // GAME OVER would not stay idle. The game draws its two buttons rarely and cheaply.
    QPixmapCache::setCacheLimit(0);

    DesktopGame game(command.scale);
    game.start();
    return app.exec();
}
