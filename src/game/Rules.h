#pragma once

#include <QString>

namespace skerrow {

// The rules a round is played under, as a short name: the first 8 hexadecimal digits of the
// SHA-256 of the pig kinds' table and the level rules, written out as text. A replay names
// the rules it was played under; the same inputs under other rules are another game (a new
// kind changes what every draw means from the level it joins), so a replay of other rules
// is refused rather than played.
QString RulesDigest();

// Replays recorded before they named their rules were all played under the rules named
// here (thirteen kinds, ten levels): a replay without a rules line is taken to be of these.
inline constexpr char kRulesOfUnnamedReplays[] = "6a718fc0";

} // namespace skerrow
