// What one game tick costs, and how fast the headless runner plays scripts. Figures only:
// nothing here passes or fails.
#include "FakePlatform.h"

#include "game/Program.h"
#include "replay/Simulator.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace skerrow {
namespace {

// Rounds that keep going: the funnel wanders, and a new round starts as one ends.
void BM_GameTick(benchmark::State &state)
{
    testing::FakePlatform fake;
    Program program(fake.platform);
    program.start();
    FrmMain &f = program.frmMain;
    f.mnuSound.checked = false;  // the sound service is not what is measured
    long ticks = 0;
    for (auto _ : state) {
        if (!f.isRoundRunning())
            f.NewGame();
        if (ticks % 3 == 0)
            f.Form_KeyDown((ticks / 3) % 16 < 8 ? 37 : 39, 0);
        f.timMove_Timer();
        ++ticks;
    }
    state.SetItemsProcessed(ticks);
}
BENCHMARK(BM_GameTick);

// A script of many short rounds: Play Game (a no-op while a round runs) starts the next one
// within five ticks of the last one's end, so nearly every tick is a tick of a running round.
std::string roundsScript(int blocks)
{
    // A full table of unbeatable scores: no round stops for a name.
    std::string script = "seed 7\n";
    for (int row = 1; row <= 5; ++row)
        script += "setting-scrambled \"High Scores\" \"Score " + std::to_string(row) + "\" 2000000000\n";
    script += "start\n";
    for (int i = 0; i < blocks; ++i)
        script += "click cmdPlay\ntick 5\nkey 37\nclick cmdPlay\ntick 5\nkey 39\n";
    return script;
}

void BM_SimTicksPerSecond(benchmark::State &state)
{
    const int blocks = 1000;  // ten ticks each
    const std::string script = roundsScript(blocks);
    for (auto _ : state) {
        std::istringstream in(script);
        std::ostringstream out;
        Simulator simulator(in, out, QStringLiteral("/opt/skerrow"));
        simulator.run();
        benchmark::DoNotOptimize(out.str().size());
    }
    state.counters["ticks_per_second"] = benchmark::Counter(
        double(state.iterations()) * blocks * 10, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimTicksPerSecond)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace skerrow

BENCHMARK_MAIN();
