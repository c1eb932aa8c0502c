// skerrow: the game on the desktop. This file only reads the command line and starts the
// game that app/DesktopGame wires together.
#include "app/CommandLine.h"
#include "app/DesktopGame.h"
#include "app/StopRequests.h"
#include "common/ProjectInfo.h"
#include "platform/qt/LogOnce.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Translations.h"

#include <QApplication>
#include <QPixmapCache>
#include <QTimer>

#include <cstdio>

using namespace skerrow;

namespace {

int answerOnTerminal(const CommandLine &command)
{
    switch (command.action) {
    case CommandLine::Action::Error:
        std::fprintf(stderr, "skerrow: %s\n%s\n", qPrintable(command.error),
                     //: On the terminal after a mistake in the command line; the terminal wraps it. Keep the command
                     qPrintable(QCoreApplication::translate("CommandLine", "Try 'skerrow --help'.")));
        return 2;
    case CommandLine::Action::Help:
        std::fputs(qPrintable(CommandLine::helpText()), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::printf("skerrow %s\n", kVersion);
        return 0;
    case CommandLine::Action::Play:
        break;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral("skerrow"));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine command = CommandLine::parse(arguments);
    if (command.action != CommandLine::Action::Play) {
        // Answered on the terminal in the player's language, with no window system. The
        // help's usage line names the program as the player types it, not by its path.
        // Parsed a second time: the first parse made its error text before any translation
        // was loaded, and loading one needs the application object made here.
        int terminalArgc = 1;
        char name[] = "skerrow";
        char *terminalArgv[] = {name, nullptr};
        QCoreApplication terminal(terminalArgc, terminalArgv);
        const Translations translations(QtPlatform::findProgramFolder());
        return answerOnTerminal(CommandLine::parse(arguments));
    }

    InstallLogOnce();
    QApplication app(argc, argv);
    // The style keeps the buttons' faces in the pixmap cache, whose housekeeping timer then
    // wakes the program 30 seconds after every new entry: the title screen, a pause and
    // GAME OVER would not stay idle. The game draws its two buttons rarely and cheaply.
    QPixmapCache::setCacheLimit(0);

    DesktopGame game(command.scale);
    // Before the Load event: a stop request during it waits in the pipe until the loop runs.
    const StopRequests stopRequests(game.program());
    game.start();
    if (command.replay) {
        // From the event loop, as the Game menu's Watch a Replay runs: the title screen is
        // up first, and a file that is refused leaves the game there.
        QTimer::singleShot(0, &game.window(), [&game, path = *command.replay] { game.player().watch(path); });
    }
    return app.exec();
}
