#pragma once

#include "settings/SettingsStore.h"

#include <map>

namespace skerrow {

// A settings store in memory, for the headless runner and the tests. It can be told to
// fail every operation, as a full disk or a locked file would.
class MemorySettingsStore : public SettingsStore {
public:
    using Section = std::map<QString, QString>;

    bool get(const QString &section, const QString &key, QString &value) override;
    bool save(const QString &section, const QString &key, const QString &value) override;
    bool deleteKey(const QString &section, const QString &key) override;
    bool deleteSection(const QString &section) override;
    // One store in one process: nothing else can change it in between. A failing store
    // fails to write its changes here as well.
    void beginTransaction() override {}
    bool endTransaction() override { return !failing_; }

    // Writes whether or not the store is failing: the test's own hand, not the game's.
    void put(const QString &section, const QString &key, const QString &value)
    {
        sections_[section][key] = value;
    }
    void setFailing(bool failing) { failing_ = failing; }
    const std::map<QString, Section> &sections() const { return sections_; }
    std::vector<std::pair<QString, QString>> keys() override;

private:
    bool failing_ = false;
    std::map<QString, Section> sections_;
};

} // namespace skerrow
