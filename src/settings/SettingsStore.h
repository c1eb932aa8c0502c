#pragma once

#include <QString>

#include <utility>
#include <vector>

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
    // (section, key) of every value the store holds, as get reads them.
    virtual std::vector<std::pair<QString, QString>> keys() = 0;

    // Two copies of the game can share one store. Between these two calls no other copy
    // changes it: what is read in between is current, and what is written in between has
    // reached the store, all of it, when endTransaction returns true. A caller that reads,
    // changes and writes back a group of values holds one around all three steps.
    virtual void beginTransaction() = 0;
    virtual bool endTransaction() = 0;
};

// A transaction for one block: ends on the way out, or earlier by commit(), which says
// whether every change of the block reached the store.
class StoreTransaction {
public:
    explicit StoreTransaction(SettingsStore &store) : store_(store) { store_.beginTransaction(); }
    ~StoreTransaction()
    {
        if (open_)
            store_.endTransaction();
    }
    StoreTransaction(const StoreTransaction &) = delete;
    StoreTransaction &operator=(const StoreTransaction &) = delete;

    bool commit()
    {
        open_ = false;
        return store_.endTransaction();
    }

private:
    SettingsStore &store_;
    bool open_ = true;
};

} // namespace skerrow
