#pragma once

#include <QString>

namespace skerrow {

class SettingsStore;

// No failure of the store ever reaches the player: a failed read gives the empty text, a
// failed write false, and every caller falls back on its default.
// ok, when given, tells a failed read from a missing value.
QString ReadSetting(SettingsStore &store, const QString &section, const QString &key,
                    bool unscramble, bool *ok = nullptr);
bool WriteSetting(SettingsStore &store, const QString &section, const QString &key,
                  const QString &value, bool scramble, bool deleteIfEmpty);

// A fixed substitution that is its own inverse; codes below 32 are dropped.
QString ScrambleText(const QString &text);

// Spaces around, one sign, digits with at most one point, an optional exponent.
bool IsNumeric(const QString &text);
double ParseNumber(const QString &text, double defaultValue, double lowerBound, double upperBound);
bool ParseBoolean(const QString &text, bool defaultValue);

} // namespace skerrow
