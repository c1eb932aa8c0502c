// What the probes share: their clocks, the sound effects of the plain-Qt references, and
// the line format of a timed call.
#pragma once

#include "shell/Sounds.h"

#include <QDir>
#include <QSoundEffect>
#include <QUrl>

#include <cstdio>
#include <ctime>
#include <memory>
#include <utility>
#include <vector>

namespace probe {

inline long long clockNs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

inline long long monotonicNs() { return clockNs(CLOCK_MONOTONIC); }
inline long long threadCpuNs() { return clockNs(CLOCK_THREAD_CPUTIME_ID); }

// One QSoundEffect per sound file the game has, from the program's folder, as plain Qt
// would hold them: the references do without the game's code, and take only the files'
// names from its sounds table.
inline std::vector<std::unique_ptr<QSoundEffect>> loadEveryEffect(const QDir &folder)
{
    std::vector<std::unique_ptr<QSoundEffect>> effects;
    for (const skerrow::SoundFile &sound : skerrow::kSounds) {
        effects.push_back(std::make_unique<QSoundEffect>());
        effects.back()->setSource(QUrl::fromLocalFile(folder.filePath(QLatin1String(sound.file))));
    }
    return effects;
}

// Wall-clock and thread CPU nanoseconds of each call: "call NS CPU_NS".
using Calls = std::vector<std::pair<long long, long long>>;

inline void printCalls(const Calls &calls)
{
    for (const auto &[ns, cpu] : calls)
        std::printf("call %lld %lld\n", ns, cpu);
    std::fflush(stdout);
}

} // namespace probe
