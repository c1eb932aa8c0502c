#include "replay/ReplayReader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>

namespace skerrow {
namespace {

// What is chosen as a replay but is no file is refused before a byte is read: a named
// pipe would hold the window until something wrote into it, /dev/zero for ever.
TEST(ReadReplay, RefusesWhatIsNotAFileAtOnce)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pipe = folder.filePath(QStringLiteral("pipe.sim"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString notAFile = QStringLiteral("It is not a Skerrow replay: it is not a file.");
    struct Case {
        QString path, error;
    };
    for (const Case &c : {
             Case{pipe, notAFile},
             Case{QStringLiteral("/dev/zero"), notAFile},
             Case{folder.path(), notAFile},
             // The system's own words follow, in the system's language.
             Case{folder.filePath(QStringLiteral("missing.sim")), QStringLiteral("It cannot be read: ")},
         }) {
        QElapsedTimer clock;
        clock.start();
        const ReplayScript script = ReadReplay(c.path, QDir::currentPath());
        EXPECT_TRUE(script.error.startsWith(c.error)) << qPrintable(c.path) << ": " << qPrintable(script.error);
        EXPECT_TRUE(script.lines.empty()) << qPrintable(c.path);
        std::printf("%s refused in %lld ms\n", qPrintable(c.path), qint64(clock.elapsed()));
    }
}

} // namespace
} // namespace skerrow
