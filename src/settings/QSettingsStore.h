#pragma once

#include "settings/SettingsStore.h"

#include <QSettings>

#include <functional>
#include <memory>

namespace skerrow {

// The desktop's own per-user store: on Linux ~/.config/Skerrow/Skerrow.conf (or under
// $XDG_CONFIG_HOME). QSettings writes through a temporary file and a rename, so a save
// interrupted half way leaves the old file intact.
class QSettingsStore : public SettingsStore {
public:
    QSettingsStore();
    // An explicit file, for tests and tools.
    explicit QSettingsStore(const QString &iniFile);

    bool get(const QString &section, const QString &key, QString &value) override;
    bool save(const QString &section, const QString &key, const QString &value) override;
    bool deleteKey(const QString &section, const QString &key) override;
    bool deleteSection(const QString &section) override;

    QString fileName() const;

private:
    // A fresh QSettings for every operation: its status is sticky, and a file that a
    // player repaired by hand must be read again.
    std::unique_ptr<QSettings> open() const;
    bool write(const std::function<void(QSettings &)> &change);

    QString iniFile_;
};

} // namespace skerrow
