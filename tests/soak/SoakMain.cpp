// skerrow-soak [ROUNDS] [SEED] [--script FILE]: plays random rounds through the headless
// runner and checks the game after every event. Exit status 0 when every rule held, 1 at
// the first broken rule (the report names the seed, the round and the last lines).
#include "SoakRun.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Scores are formatted as in English number settings, as the runner prints them.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    skerrow::SoakOptions options;
    std::ofstream script;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--script" && i + 1 < argc) {
            script.open(argv[++i]);
            options.script = &script;
        } else if (arg == "--quiet") {
            options.progressEvery = 0;
        } else if (positional == 0 && arg.find_first_not_of("0123456789") == std::string::npos) {
            options.rounds = std::stol(arg);
            ++positional;
        } else if (positional == 1 && arg.find_first_not_of("0123456789") == std::string::npos) {
            options.seed = std::stoull(arg);
            ++positional;
        } else {
            std::cerr << "usage: skerrow-soak [ROUNDS] [SEED] [--quiet] [--script FILE]\n";
            return 2;
        }
    }
    if (options.progressEvery > 0) {
        options.progress = &std::cerr;
        options.progressEvery = std::max(1L, options.rounds / 10);
    }

    std::cout << "soak: " << options.rounds << " rounds, seed " << options.seed << std::endl;
    try {
        const skerrow::SoakFigures figures = skerrow::RunSoak(options);
        skerrow::PrintFigures(std::cout, figures);
    } catch (const skerrow::SoakFailure &failure) {
        std::cout.flush();
        std::cerr << failure.what();
        return 1;
    }
    return 0;
}
