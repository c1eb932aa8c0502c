// skerrow-sim: the game's logic, driven by a script instead of a window.
#include "sim/Simulator.h"

#include <QCoreApplication>
#include <QLocale>

#include <fstream>
#include <iostream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Scores print as in English number settings, whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    const QStringList args = app.arguments().mid(1);
    if (args.size() > 1) {
        std::cerr << "usage: skerrow-sim [SCRIPT]\n";
        return 2;
    }
    std::ifstream file;
    if (!args.isEmpty()) {
        file.open(args[0].toStdString());
        if (!file) {
            std::cerr << "skerrow-sim: cannot read " << args[0].toStdString() << '\n';
            return 2;
        }
    }
    std::istream &script = args.isEmpty() ? std::cin : file;

    skerrow::Simulator simulator(script, std::cout, QCoreApplication::applicationDirPath());
    try {
        simulator.run();
    } catch (const skerrow::ScriptError &error) {
        std::cout.flush();
        std::cerr << "error " << simulator.lineNumber() << ": " << error.what() << '\n';
        return 2;
    } catch (const skerrow::ScriptEnded &) {
        // The script may stop with a modal window open.
    }
    std::cout.flush();
    return 0;
}
