// Saves the high-score table to the file named on the command line again and again, the
// two tables of Tables.h in turn, exactly as the game saves it when the Hall of Fame
// closes: the core's SaveHighScores through the real store, then back to the event loop.
// It never stops by itself; the kill test ends it with SIGKILL at random moments.
#include "Tables.h"

#include "scores/HighScores.h"
#include "settings/QSettingsStore.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

#include <signal.h>
#include <sys/prctl.h>

int main(int argc, char *argv[])
{
    using namespace skerrow;
    // Never outlives a test that failed before it could kill it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: save_table_writer FILE FIRST-TABLE\n");
        return 2;
    }
    QSettingsStore store(QString::fromLocal8Bit(argv[1]));
    ModSkerrow mod;
    // As the game does at its start: what it saves later is merged with what it read here.
    LoadHighScores(mod, store);
    // Tells the test that start-up is over: its kills are to land among the saves.
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    for (int turn = std::atoi(argv[2]);; ++turn) {
        faults::PutTable(mod, faults::kTables[turn % 2]);
        SaveHighScores(mod, store);
        QCoreApplication::processEvents();
    }
}
