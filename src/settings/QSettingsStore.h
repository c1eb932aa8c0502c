#pragma once

#include "settings/SettingsStore.h"

#include <QLockFile>
#include <QObject>
#include <QSettings>

#include <functional>
#include <memory>

namespace skerrow {

// The desktop's own per-user store: on Linux ~/.config/Skerrow/Skerrow.conf (or under
// $XDG_CONFIG_HOME). QSettings writes through a temporary file and a rename, so a save
// interrupted half way leaves the old file intact.
//
// The game saves its high-score table as ten separate values from one event. Written one
// by one, a crash between two of them would leave a table mixing old and new rows; so with
// an event loop running, the changes made during one event are held and written together,
// in one rename, when control returns to the loop (or when the store is destroyed). A
// change then returns true once the file has been found readable and writable; a later
// failure of the write itself is not reported, which no caller would act on anyway.
// Without an application object there is no loop to wait for: each change is written at
// once.
//
// A transaction holds a lock file beside the settings file, so that a second copy of the
// game waits for the first one's read, change and write to finish. (Not QSettings' own
// "Skerrow.conf.lock": QSettings takes that one itself while it writes.) The changes made
// inside it are written when it ends.
class QSettingsStore : public SettingsStore {
public:
    QSettingsStore();
    // An explicit file, for tests and tools.
    explicit QSettingsStore(const QString &iniFile);
    ~QSettingsStore() override;
    QSettingsStore(const QSettingsStore &) = delete;
    QSettingsStore &operator=(const QSettingsStore &) = delete;

    bool get(const QString &section, const QString &key, QString &value) override;
    bool save(const QString &section, const QString &key, const QString &value) override;
    bool deleteKey(const QString &section, const QString &key) override;
    bool deleteSection(const QString &section) override;
    std::vector<std::pair<QString, QString>> keys() override;
    void beginTransaction() override;
    bool endTransaction() override;

    // Writes the held changes now; false when they could not be written.
    bool flush();

    QString fileName() const;

private:
    // A fresh QSettings for every read and for each event's changes: its status is sticky,
    // and a file that a player repaired by hand must be read again.
    std::unique_ptr<QSettings> open() const;
    static bool isReadable(QSettings &settings);
    static bool canWriteBack(QSettings &settings);
    bool write(const std::function<void(QSettings &)> &change);

    QString iniFile_;
    std::unique_ptr<QSettings> pending_;  // the changes of the current event
    std::unique_ptr<QLockFile> lock_;  // held during a transaction
    int transactions_ = 0;  // nested transactions share the outermost one's lock
    QObject flushContext_;  // deleted with the store, so a queued flush cannot outlive it
};

} // namespace skerrow
