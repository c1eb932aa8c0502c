#include "scores/HighScores.h"

#include "common/modSkerrow.h"
#include "platform/Platform.h"
#include "scores/FrmHallFame.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>
#include <vector>

namespace skerrow {

namespace {

const QString kHighScores = QStringLiteral("High Scores");

QString nameKey(int row) { return QStringLiteral("Name ") + QString::number(row); }
QString scoreKey(int row) { return QStringLiteral("Score ") + QString::number(row); }

void writeScore(SettingsStore &store, const QString &key, const QString &value, bool &written)
{
    // The table is stored scrambled, and an empty value removes its key.
    written = WriteSetting(store, kHighScores, key, value, true, true) && written;
}

// A filled row; a row whose score is 0 is empty whatever name it holds.
struct Entry {
    QString name;
    qint32 score = 0;
    bool operator==(const Entry &) const = default;
};
using Entries = std::vector<Entry>;

struct Table {
    std::array<QString, kHighScoreRows + 1> names;
    std::array<qint32, kHighScoreRows + 1> scores{};

    Entries entries() const
    {
        Entries filled;
        for (int row = 1; row <= kHighScoreRows; ++row)
            if (scores[row] != 0)
                filled.push_back({names[row], scores[row]});
        return filled;
    }
};

Table tableOf(const Entries &entries)
{
    Table table;
    for (std::size_t i = 0; i < entries.size() && i < std::size_t(kHighScoreRows); ++i) {
        table.names[i + 1] = entries[i].name;
        table.scores[i + 1] = entries[i].score;
    }
    return table;
}

Table inMemory(const ModSkerrow &mod) { return {mod.strHighName, mod.lngHighScore}; }
Table lastStored(const ModSkerrow &mod) { return {mod.storedHighName, mod.storedHighScore}; }

void setInMemory(ModSkerrow &mod, const Table &table)
{
    mod.strHighName = table.names;
    mod.lngHighScore = table.scores;
}

void setLastStored(ModSkerrow &mod, const Table &table)
{
    mod.storedHighName = table.names;
    mod.storedHighScore = table.scores;
}

// Stored values are not trusted: a hand-edited file may hold anything. False when the
// store failed; what could not be read is empty.
bool readTable(SettingsStore &store, Table &table)
{
    bool read = true;
    auto get = [&](const QString &key) {
        bool ok = false;
        const QString value = ReadSetting(store, kHighScores, key, true, &ok);
        read = ok && read;
        return value;
    };
    for (int row = 1; row <= kHighScoreRows; ++row) {
        table.names[row] = CutToWholeCharacters(get(nameKey(row)), kMaxNameLength);
        const double score = ParseNumber(get(scoreKey(row)), 0, 0, kHighestScore);
        table.scores[row] = qint32(RoundHalfEven(score));
    }
    return read;
}

bool removeOne(Entries &entries, const Entry &entry)
{
    const auto found = std::find(entries.begin(), entries.end(), entry);
    if (found == entries.end())
        return false;
    entries.erase(found);
    return true;
}

// The stored table with this copy's own changes since it last read it: the entries it
// added, each placed as the table places a new score (below the equal ones), and the
// entries it dropped (by clearing, or pushed off the bottom) dropped again. What another
// copy added or dropped in the meantime stays as that copy left it: so its clearing holds,
// and an entry both copies hold from before is there once. Rows are compared as name and
// score; an entry that really is there twice stays twice. Nothing when this copy changed
// nothing that still stands in the store: the stored table is then the table, as stored.
std::optional<Table> merged(const Table &stored, const Table &base, const Table &mine)
{
    Entries added = mine.entries();
    Entries dropped = base.entries();
    for (const Entry &entry : base.entries())
        removeOne(added, entry);
    for (const Entry &entry : mine.entries())
        removeOne(dropped, entry);

    Entries result = stored.entries();
    bool changed = !added.empty();
    for (const Entry &entry : dropped)
        changed = removeOne(result, entry) || changed;
    if (!changed)
        return std::nullopt;
    for (const Entry &entry : added) {
        auto place = std::find_if(result.begin(), result.end(),
                                  [&](const Entry &row) { return row.score < entry.score; });
        result.insert(place, entry);
    }
    return tableOf(result);
}

// Takes in what another copy of the game stored since this one last read the table.
// False when the store could not be read: the table in memory then stays as it is.
bool takeInStored(ModSkerrow &mod, SettingsStore &store, std::optional<Table> &changes)
{
    Table stored;
    if (!readTable(store, stored))
        return false;
    changes = merged(stored, lastStored(mod), inMemory(mod));
    setInMemory(mod, changes ? *changes : stored);
    setLastStored(mod, stored);
    return true;
}

void takeInStored(ModSkerrow &mod, SettingsStore &store)
{
    const StoreTransaction transaction(store);
    std::optional<Table> changes;
    takeInStored(mod, store, changes);
}

void showHallOfFame(HallOfFame &hallOfFame)
{
    FrmHallFame dialog(hallOfFame);
    hallOfFame.frmHallFame = &dialog;
    hallOfFame.platform.dialogs.showModal(dialog);
    hallOfFame.frmHallFame = nullptr;
}

} // namespace

void LoadHighScores(ModSkerrow &mod, SettingsStore &store)
{
    Table stored;
    // A store that cannot be read gives an empty table. Should it come back later, its
    // entries are then taken in as another copy's.
    readTable(store, stored);
    setInMemory(mod, stored);
    setLastStored(mod, stored);
}

void InsertHighScore(HallOfFame &hallOfFame, qint32 score)
{
    ModSkerrow &mod = hallOfFame.mod;
    // Another copy of the game may have stored scores since: the new one is placed among
    // them.
    takeInStored(mod, hallOfFame.platform.store);
    mod.intNewEntry = 1;
    while (mod.intNewEntry <= kHighScoreRows && mod.lngHighScore[mod.intNewEntry] >= score)
        ++mod.intNewEntry;
    if (mod.intNewEntry > kHighScoreRows)
        return;

    for (int row = kHighScoreRows; row > mod.intNewEntry; --row) {
        mod.strHighName[row] = mod.strHighName[row - 1];
        mod.lngHighScore[row] = mod.lngHighScore[row - 1];
    }
    mod.lngHighScore[mod.intNewEntry] = score;

    // The round can end while the dialog is already open from the menu: that dialog takes
    // the name instead of a second one on top of it.
    if (hallOfFame.frmHallFame) {
        hallOfFame.frmHallFame->switchToEntry();
        return;
    }
    showHallOfFame(hallOfFame);
}

void mnuHallFame_Click(HallOfFame &hallOfFame)
{
    takeInStored(hallOfFame.mod, hallOfFame.platform.store);
    if (hallOfFame.mod.lngHighScore[1] != 0) {
        hallOfFame.mod.intNewEntry = 0;
        showHallOfFame(hallOfFame);
    } else {
        hallOfFame.platform.messages.show(
            //: Message box when the Hall of Fame is opened and no score is stored yet; wraps
            QCoreApplication::translate("FrmMain", "The high score table is currently empty."),
            MsgIcon::Information, MsgButtons::Ok);
    }
}

void StoreEnteredName(ModSkerrow &mod, const QString &text)
{
    mod.strHighName[mod.intNewEntry] = CutToWholeCharacters(TrimSpaces(text), kMaxNameLength);
}

void ClearHighScores(ModSkerrow &mod)
{
    for (int row = 1; row <= kHighScoreRows; ++row) {
        mod.strHighName[row].clear();
        mod.lngHighScore[row] = 0;
    }
}

void SaveHighScores(ModSkerrow &mod, SettingsStore &store)
{
    // Read, merged and written back with no other copy's save in between.
    StoreTransaction transaction(store);
    std::optional<Table> changes;
    Table table = inMemory(mod);
    if (takeInStored(mod, store, changes)) {
        if (!changes)
            return;  // the store already holds this table: it is left exactly as it is
        table = *changes;
    }
    // A store that could not be read is written all the same, as the table stands here.
    bool written = true;
    for (int row = 1; row <= kHighScoreRows; ++row) {
        writeScore(store, nameKey(row), table.names[row], written);
        writeScore(store, scoreKey(row), QString::number(table.scores[row]), written);
    }
    if (transaction.commit() && written)
        setLastStored(mod, table);
}

} // namespace skerrow
