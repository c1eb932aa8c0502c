/*
 * Keeps settings in memory as a map of sections, each mapping keys to text, and answers the
 * SettingsStore calls from it. While failing_ is set, every call except keys() returns false and
 * changes nothing.
 */
#include "settings/MemorySettingsStore.h"

namespace skerrow {

bool MemorySettingsStore::get(const QString &section, const QString &key, QString &value)
{
    // The value is cleared before anything else, so a failed read or a missing section or key
    // yields empty text; the last two still return true.
    value.clear();
    if (failing_)
        return false;
    if (auto s = sections_.find(section); s != sections_.end())
        if (auto k = s->second.find(key); k != s->second.end())
            value = k->second;
    return true;
}

bool MemorySettingsStore::save(const QString &section, const QString &key, const QString &value)
{
    if (failing_)
        return false;
    sections_[section][key] = value;
    return true;
}

bool MemorySettingsStore::deleteKey(const QString &section, const QString &key)
{
    if (failing_)
        return false;
    if (auto s = sections_.find(section); s != sections_.end()) {
        s->second.erase(key);
        // A section emptied of its last key is dropped, so sections() never shows an empty one.
        if (s->second.empty())
            sections_.erase(s);
    }
    return true;
}

bool MemorySettingsStore::deleteSection(const QString &section)
{
    if (failing_)
        return false;
    sections_.erase(section);
    return true;
}

std::vector<std::pair<QString, QString>> MemorySettingsStore::keys()
{
    std::vector<std::pair<QString, QString>> all;
    for (const auto &[section, values] : sections_)
        for (const auto &value : values)
            all.emplace_back(section, value.first);
    return all;
}

} // namespace skerrow
