#include "platform/ScriptedRandom.h"

namespace skerrow {

void ScriptedRandom::queue(std::initializer_list<double> numbers)
{
    queued_.insert(queued_.end(), numbers);
}

quint32 ScriptedRandom::beginRound(std::optional<quint32> /*seed*/)
{
    ++roundsBegun_;
    return seed_;
}

double ScriptedRandom::next()
{
    if (!queued_.empty()) {
        const double r = queued_.front();
        queued_.pop_front();
        return r;
    }
    // 53 random bits from two draws, by hand: the standard library's distributions may
    // differ between library versions, this may not.
    const auto high = generator_() >> 5;
    const auto low = generator_() >> 6;
    return (double(high) * 67108864.0 + double(low)) / 9007199254740992.0;
}

} // namespace skerrow
