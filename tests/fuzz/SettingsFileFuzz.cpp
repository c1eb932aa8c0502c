// The settings file is the one input a player edits by hand. Whatever it holds, the game
// must start with its options and high scores in range, and what it then saves must load
// again unchanged at the next start.
#include "FakePlatform.h"
#include "FuzzCheck.h"

#include "game/Program.h"
#include "settings/QSettingsStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace skerrow {
namespace {

using fuzz::Require;

// Counts the writes that failed: over a file it cannot parse the store refuses to write,
// and then nothing is expected to come back.
class WatchedStore : public SettingsStore {
public:
    explicit WatchedStore(const QString &file) : store_(file) {}

    bool get(const QString &section, const QString &key, QString &value) override
    {
        return store_.get(section, key, value);
    }
    bool save(const QString &section, const QString &key, const QString &value) override
    {
        return noted(store_.save(section, key, value));
    }
    bool deleteKey(const QString &section, const QString &key) override
    {
        return noted(store_.deleteKey(section, key));
    }
    bool deleteSection(const QString &section) override
    {
        return noted(store_.deleteSection(section));
    }
    std::vector<std::pair<QString, QString>> keys() override { return store_.keys(); }
    void beginTransaction() override { store_.beginTransaction(); }
    bool endTransaction() override
    {
        const bool done = store_.endTransaction();
        failedWrites += done ? 0 : 1;
        return done;
    }

    int writes = 0;
    int failedWrites = 0;

private:
    bool noted(bool done)
    {
        ++writes;
        failedWrites += done ? 0 : 1;
        return done;
    }

    QSettingsStore store_;
};

// The event loop's turn after each event: the store may hold an event's changes until
// then, as it does in the game.
void endOfEvent()
{
    QCoreApplication::sendPostedEvents();
}

// One run of the program on the real settings file, every other service scripted.
struct Run {
    explicit Run(const QString &file) : store(file)
    {
        program.start();
        endOfEvent();
    }

    testing::FakePlatform fake;
    WatchedStore store;
    Platform platform{fake, fake, fake, fake, fake, fake, store, fake};
    Program program{platform};
};

void checkLoaded(const Run &run, const QString &input)
{
    const ModSkerrow &mod = run.program.mod;
    const FrmMain &frmMain = run.program.frmMain;
    Require(mod.intStartLevel >= 1 && mod.intStartLevel <= 10, "starting level 1 to 10", input);
    for (int level = 1; level <= 10; ++level)
        Require(frmMain.mnuStartingLevel(level).checked == (level == mod.intStartLevel),
                "the starting level's item alone has the check mark", input);
    Require(mod.intBossKey >= 0 && mod.intBossKey <= 127, "boss key 0 to 127", input);
    for (int row = 1; row <= 5; ++row) {
        Require(mod.strHighName[row].size() <= 20, "names of at most 20 characters", input);
        for (const QChar c : mod.strHighName[row])
            Require(c.unicode() >= 32, "names without control codes", input);
        Require(mod.lngHighScore[row] >= 0 && mod.lngHighScore[row] <= 2000000000,
                "scores 0 to 2,000,000,000", input);
    }
}

QTemporaryDir *folder = nullptr;

} // namespace
} // namespace skerrow

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The game has an application object, and the store behaves differently without one.
    static QCoreApplication app(*argc, *argv);
    // Under TMPDIR, which tools/run-hardening points at a memory file system: the store
    // syncs every file it writes, and on a busy disk that would set the pace.
    static QTemporaryDir temporary;
    skerrow::folder = &temporary;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace skerrow;
    // QSettings caches a file by name, size and time stamp, which two inputs written in
    // the same millisecond can share: every input gets a name of its own.
    static int count = 0;
    const QString file = folder->filePath(QStringLiteral("%1.conf").arg(++count));
    const QString again = folder->filePath(QStringLiteral("%1-again.conf").arg(count));
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            std::abort();
    }
    const QString input = QString::fromLatin1(bytes);

    ModSkerrow saved;
    bool savedAll = false;
    {
        Run run(file);
        checkLoaded(run, input);
        // Choosing the checked starting level writes it again; the Hall of Fame writes the
        // whole table when it closes (an empty table gives a message instead).
        run.program.frmMain.clickMenu(QStringLiteral("mnuStartingLevel"), run.program.mod.intStartLevel);
        endOfEvent();
        run.program.frmMain.clickMenu(QStringLiteral("mnuHallFame"));
        endOfEvent();
        saved = run.program.mod;
        savedAll = run.store.writes > 0 && run.store.failedWrites == 0;
    }
    // A copy under a new name is read from the disk, not from QSettings' cache.
    if (savedAll && QFile::copy(file, again)) {
        Run next(again);
        checkLoaded(next, input);
        const ModSkerrow &loaded = next.program.mod;
        Require(loaded.intStartLevel == saved.intStartLevel, "the starting level loads as saved", input);
        for (int row = 1; row <= 5; ++row) {
            Require(loaded.strHighName[row] == saved.strHighName[row], "names load as saved", input,
                    QStringLiteral("row %1 saved \"%2\", loaded \"%3\"")
                        .arg(row)
                        .arg(saved.strHighName[row], loaded.strHighName[row]));
            Require(loaded.lngHighScore[row] == saved.lngHighScore[row], "scores load as saved", input);
        }
    }
    QFile::remove(file);
    QFile::remove(again);
    return 0;
}
