#pragma once

#include <QString>

namespace skerrow {

// The per-user settings store of the application "Skerrow". Each operation returns false
// when the store failed; get gives the empty text for a missing section or key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual bool get(const QString &section, const QString &key, QString &value) = 0;
    virtual bool save(const QString &section, const QString &key, const QString &value) = 0;
    virtual bool deleteKey(const QString &section, const QString &key) = 0;
    virtual bool deleteSection(const QString &section) = 0;
};

} // namespace skerrow
