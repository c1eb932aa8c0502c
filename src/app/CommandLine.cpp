#include "app/CommandLine.h"

#include "game/FrmKeys.h"
#include "game/GameKeys.h"
#include "settings/QSettingsStore.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <memory>

namespace skerrow {

namespace {

// The options every Qt program takes (QGuiApplication, QApplication and the X11 and
// Wayland platforms read them); those with a value take it as the next argument or
// after "=".
constexpr const char *kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet",
    "qmljsdebugger", "name", "title", "visual",
};
constexpr const char *kQtFlags[] = {"reverse", "widgetcount", "sync", "nograb", "dograb"};

struct Options {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            //: skerrow --help, one option's line; the terminal wraps it
                            QCoreApplication::translate("CommandLine", "Show this help and quit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               //: skerrow --help, one option's line; the terminal wraps it
                               QCoreApplication::translate("CommandLine", "Show the version and quit.")};
    QCommandLineOption scale{QStringLiteral("scale"),
                             //: skerrow --help, one option's line; the terminal wraps it. N is the option's value name, keep it. The size chosen in the Options menu stays stored.
                             QCoreApplication::translate("CommandLine",
                                                         "Draw the game N times as large (1 to 4) for this run only."),
                             QStringLiteral("N")};

    Options()
    {
        //: skerrow --help: the description under the usage line; the terminal wraps it
        parser.setApplicationDescription(QCoreApplication::translate(
            "CommandLine", "Skerrow 2: catch the parachuting pigs with your vacuum funnel."));
        // Qt's options are single words after one dash ("-platform"), not bundles of
        // one-letter options ("-p -l -a ...").
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(scale);
        parser.addPositionalArgument(
            QStringLiteral("FILE"),
            //: skerrow --help, the line of the FILE argument; the terminal wraps it. Keep FILE, the argument's name in the usage line
            QCoreApplication::translate("CommandLine", "A replay (.sim) to watch as the game starts."),
            QStringLiteral("[FILE]"));
        for (const char *name : kQtOptionsWithValue)
            addHidden(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
        for (const char *name : kQtFlags)
            addHidden(QCommandLineOption(QString::fromLatin1(name)));
    }

    void addHidden(QCommandLineOption option)
    {
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
};

} // namespace

CommandLine CommandLine::parse(const QStringList &arguments)
{
    Options options;
    CommandLine result;
    QCommandLineParser &parser = options.parser;
    if (!parser.parse(arguments)) {
        result.action = Action::Error;
        result.error = parser.errorText();
        return result;
    }
    // One replay at most: a second word is a mistake, not a queue of replays.
    const QStringList words = parser.positionalArguments();
    if (words.size() > 1) {
        result.action = Action::Error;
        //: Error on the terminal for a word that is not an option; the terminal wraps it
        result.error = QCoreApplication::translate("CommandLine", "Unexpected argument: %1").arg(words.at(1));
        return result;
    }
    if (!words.isEmpty())
        result.replay = words.first();
    if (parser.isSet(options.help)) {
        result.action = Action::Help;
        return result;
    }
    if (parser.isSet(options.version)) {
        result.action = Action::Version;
        return result;
    }
    if (!parser.isSet(options.scale))
        return result;
    bool ok = false;
    result.scale = parser.value(options.scale).toInt(&ok);
    if (!ok || result.scale < 1 || result.scale > 4) {
        result.action = Action::Error;
        //: Error on the terminal; the terminal wraps it. Keep the option's name
        result.error = QCoreApplication::translate("CommandLine",
                                                   "--scale takes a whole number from 1 to 4.");
    }
    return result;
}

QString CommandLine::helpText()
{
    Options options;
    // The keys this player's settings hold: --help is where a forgotten choice is found.
    QSettingsStore store;
    const GameKeys keys = ReadGameKeys(store);
    //: skerrow --help, a heading above the four keys in use; the terminal wraps it (80 columns). Keep Options › Keys... as the menu names it
    QString keyLines = QCoreApplication::translate("CommandLine", "\nKeys (Options › Keys... changes them):\n");
    for (int i = 0; i < kGameKeyCount; ++i)
        keyLines += QStringLiteral("  %1: %2\n").arg(FrmKeys::actionName(GameKey(i)), KeyName(keys[std::size_t(i)]));
    return options.parser.helpText() + keyLines
           //: skerrow --help, the last lines; the terminal wraps them. Keep the option names and the line breaks
           + QCoreApplication::translate("CommandLine",
                                         "\nQt's standard options, such as -platform, -display, -style "
                                         "and -reverse, are accepted too.\n");
}

} // namespace skerrow
