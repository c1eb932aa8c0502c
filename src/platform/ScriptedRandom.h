#pragma once

#include "platform/Platform.h"

#include <deque>
#include <initializer_list>
#include <random>

namespace skerrow {

// The random numbers of a scripted run (skerrow-sim and the tests' fake platform): queued
// numbers first, then a seeded generator, so the same script replays the same game on
// every machine. The scenario goldens and the fuzz corpus hold these numbers: the way
// they are made must not change.
class ScriptedRandom : public RandomSource {
public:
    void randomize() override {}  // a scripted run never seeds from the clock
    double next() override;
    // The script's own "seed" line seeds a round; this only counts the rounds.
    quint32 beginRound(std::optional<quint32> seed) override;

    void seed(std::mt19937::result_type seed)
    {
        generator_.seed(seed);
        seed_ = quint32(seed);
    }
    // The seed given last (1 before any).
    quint32 lastSeed() const { return seed_; }
    int roundsBegun() const { return roundsBegun_; }
    // Each number lies in [0, 1); the caller checks.
    void queue(std::initializer_list<double> numbers);

private:
    std::deque<double> queued_;
    std::mt19937 generator_{1};
    quint32 seed_ = 1;
    int roundsBegun_ = 0;
};

} // namespace skerrow
