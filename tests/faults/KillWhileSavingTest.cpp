// A game killed while it saves the high-score table must leave the settings file either as
// it was or as it was to become: never half written, never a mix of the two tables.
#include "Tables.h"

#include "scores/HighScores.h"
#include "settings/QSettingsStore.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace skerrow {
namespace {

const char *writerPath = nullptr;  // set by main

int ReadBack(const QString &file)
{
    QSettings raw(file, QSettings::IniFormat);
    raw.allKeys();
    EXPECT_EQ(raw.status(), QSettings::NoError) << "the file no longer parses";
    QSettingsStore store(file);
    ModSkerrow mod;
    LoadHighScores(mod, store);
    return faults::WhichTable(mod);
}

TEST(KillWhileSaving, LeavesTheOldTableOrTheNewOneNeverAMix)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Skerrow.conf"));
    {
        QSettingsStore store(file);
        ModSkerrow mod;
        faults::PutTable(mod, faults::kTables[0]);
        SaveHighScores(mod, store);
    }
    ASSERT_EQ(ReadBack(file), 0);

    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    // From before the writer's first save to some dozens of saves after it.
    std::uniform_int_distribution<int> delayMicroseconds(0, 50000);
    int held = 0;
    int changed = 0;
    const QByteArray path = file.toLocal8Bit();
    for (int kill = 0; kill < 200; ++kill) {
        const int before = ReadBack(file);
        ASSERT_NE(before, -1);
        // A writer killed while it held QSettings' lock leaves the lock behind. QLockFile
        // clears it for the next writer, but one killed inside its own few microseconds
        // between creating and filling the lock leaves one it can only judge by age: the
        // next save then waits its 30 s stale time. That wait is not what this test is
        // about.
        const QDir folder(dir.path());
        for (const QString &lock : folder.entryList({QStringLiteral("*.lock*")}, QDir::Files))
            QFile::remove(folder.filePath(lock));
        // The writer's first save turns the file into the other table.
        const QByteArray first = QByteArray::number(before + 1);
        char *args[] = {const_cast<char *>(writerPath), const_cast<char *>(path.constData()),
                        const_cast<char *>(first.constData()), nullptr};
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ready[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, writerPath, &actions, nullptr, args, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        ASSERT_EQ(spawned, 0);
        char line[16];
        const bool started = read(ready[0], line, sizeof line) > 0;
        close(ready[0]);
        if (started)
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(started) << "the writer did not start";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

        const int after = ReadBack(file);
        ASSERT_NE(after, -1) << "kill " << kill << " (seed " << seed
                             << ") left a mix of the two tables";
        (after == before ? held : changed) += 1;
    }
    // Both outcomes must occur, or the kills did not land while the writer was at work.
    EXPECT_GT(held, 0);
    EXPECT_GT(changed, 0);
    // QSaveFile's temporary files, left by kills between writing and renaming.
    const QStringList inside =
        QDir(dir.path()).entryList({QStringLiteral("Skerrow.conf.??????")}, QDir::Files);
    std::printf("200 kills: file unchanged %d times, the other table %d times, %d inside a write\n",
                held, changed, int(inside.size()));
}

} // namespace
} // namespace skerrow

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kill_while_saving_test SAVE-TABLE-WRITER\n");
        return 2;
    }
    skerrow::writerPath = argv[1];
    return RUN_ALL_TESTS();
}
