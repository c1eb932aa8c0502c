// The game logic with the real settings store on a real file that is hostile: damaged,
// unwritable, edited by hand. The game must start, go on, show none of it to the player,
// keep every value in bounds and never lose what the file held.
//
// What "loses no stored data" means here:
// - a file QSettings cannot parse is never written: it stays byte for byte as it was, and
//   the game runs on its defaults and keeps the player's changes in memory;
// - an unwritable file stays byte for byte as it was; the game read it and runs on;
// - in a file the game does write, every key QSettings reads from it that is not one of
//   the game's own keeps its value. Comments and layout are not kept: QSettings writes
//   the file in its own form.
#include "FakePlatform.h"

#include "game/Program.h"
#include "platform/Platform.h"
#include "scores/FrmHallFame.h"
#include "settings/QSettingsStore.h"
#include "settings/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <optional>

namespace skerrow {
namespace {

constexpr qint32 kMaxScore = 2000000000;

// One line of the file as the game writes a high-score value.
QByteArray ScrambledLine(const char *key, const QString &plain)
{
    return key + QByteArray("=") + ScrambleText(plain).toUtf8() + '\n';
}

// A literal with its NUL bytes kept.
template <std::size_t N>
QByteArray Bytes(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A copy of the file under a new name, for a run that must read what is on the disk:
// QSettings keeps a file it has read or written in memory for the rest of the process
// while the file's size and time stamp stay the same.
QString CopiedFromDisk(const QString &file)
{
    const QString copy = file + QStringLiteral(".copy");
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(file, copy));
    return copy;
}

// The game's event loop between two player actions: held changes reach the file here.
void Settle()
{
    QCoreApplication::processEvents();
}

// FakePlatform, with a player who types a name whenever the Hall of Fame asks for one,
// and notes what the dialog showed.
class Player : public testing::FakePlatform {
public:
    void showModal(Form &form) override
    {
        dialogs << form.name();
        form.markLoaded();
        form.load();
        if (auto *hallFame = dynamic_cast<FrmHallFame *>(&form)) {
            shownNames.clear();
            for (int row = 1; row <= 5; ++row)
                shownNames << hallFame->lblName(row).caption;
            if (hallFame->isEntryMode())
                hallFame->txtEnterName.text = typedName;
        }
        form.unload();
    }

    QString typedName = QStringLiteral("Pat");
    QStringList shownNames;
};

// One run of the game on one settings file.
struct GameRun {
    explicit GameRun(const QString &file) : store(file) { program.start(); }

    FrmMain &main() { return program.frmMain; }
    ModSkerrow &mod() { return program.mod; }

    // What a player does in a short session: every option changed, one round that
    // scores, the Hall of Fame looked at.
    void playSession()
    {
        for (const char *item : {"mnuGrannyMode", "mnuSound"}) {
            main().clickMenu(QString::fromLatin1(item));
            Settle();
        }
        main().clickMenu(QStringLiteral("mnuStartingLevel"), 7);
        Settle();
        main().clickMenu(QStringLiteral("mnuBossKey"), 2);
        Settle();
        main().NewGame();
        main().timMove_Timer();
        mod().lngScore = 4321;
        main().EndGame();
        Settle();
        main().clickMenu(QStringLiteral("mnuHallFame"));
        Settle();
    }

    // The session's changes, held in memory whatever became of the file.
    void expectSessionInMemory(bool grannyBefore, bool soundBefore, int row)
    {
        EXPECT_EQ(main().mnuGrannyMode.checked, !grannyBefore);
        EXPECT_EQ(main().mnuSound.checked, !soundBefore);
        EXPECT_EQ(mod().intStartLevel, 7);
        EXPECT_EQ(mod().intBossKey, 66);
        EXPECT_EQ(mod().strHighName[row], QStringLiteral("Pat"));
        EXPECT_EQ(mod().lngHighScore[row], 4321);
        EXPECT_EQ(fake.shownNames.value(row - 1), QStringLiteral("Pat"))
            << "the Hall of Fame shows the new entry";
        // The boss key's own note is the only message the session may bring.
        ASSERT_EQ(fake.messages.size(), 1) << fake.messages.join(u'|').toStdString();
        EXPECT_TRUE(fake.messages[0].contains(QStringLiteral("'boss key'")));
    }

    Player fake;
    QSettingsStore store;
    Platform platform{fake, fake, fake, fake, fake, fake, store, fake};
    Program program{platform};
};

void ExpectWithinBounds(GameRun &run)
{
    const ModSkerrow &mod = run.mod();
    EXPECT_GE(mod.intStartLevel, 1);
    EXPECT_LE(mod.intStartLevel, 10);
    EXPECT_GE(mod.intBossKey, 0);
    EXPECT_LE(mod.intBossKey, 127);
    for (int row = 1; row <= 5; ++row) {
        EXPECT_LE(mod.strHighName[row].size(), 20);
        for (const QChar c : mod.strHighName[row])
            EXPECT_GE(c.unicode(), 32) << "row " << row;
        EXPECT_GE(mod.lngHighScore[row], 0);
        EXPECT_LE(mod.lngHighScore[row], kMaxScore);
    }
    int checkedLevels = 0;
    for (int level = 1; level <= 10; ++level)
        checkedLevels += run.main().mnuStartingLevel(level).checked;
    EXPECT_EQ(checkedLevels, 1);
}

struct HostileCase {
    const char *what;
    QByteArray file;
    int startLevel;
    int bossKey;
    bool granny;
    bool sound;
    std::optional<QString> names[5];  // nullopt: any text within bounds will do
    qint32 scores[5];
};

std::vector<HostileCase> HostileCases()
{
    const QString html = QStringLiteral("<b>Bold</b> & <i>it</i>");
    const QString script = QStringLiteral("<script>alert(1)</script>");
    const QString ghost = QStringLiteral("Ghost of an empty row");
    return {
        {"huge numbers",
         "[Options]\nStarting%20Level=1e400\nBoss%20Key=99999999999999999999999\n"
         "Granny%20Mode=1e-400\nSound=-0\n[High%20Scores]\n"
             + ScrambledLine("Name%201", QStringLiteral("Ann"))
             + ScrambledLine("Score%201", QStringLiteral("1e400"))
             + ScrambledLine("Score%202", QStringLiteral("99999999999"))
             + ScrambledLine("Score%203", QStringLiteral("-99999999999"))
             + ScrambledLine("Score%204", QStringLiteral("1999999999.5"))
             + ScrambledLine("Score%205", QStringLiteral("12.5")),
         10, 127, false, false,
         {QStringLiteral("Ann"), QString(), QString(), QString(), QString()},
         {kMaxScore, kMaxScore, 0, kMaxScore, 12}},
        {"words where numbers belong",
         "[Options]\nStarting%20Level=-1e400\nBoss%20Key=-5\nGranny%20Mode=maybe\n"
         "Sound=<script>\n[High%20Scores]\n"
             + ScrambledLine("Score%201", QStringLiteral(" 42 "))
             + ScrambledLine("Score%202", QStringLiteral("12abc"))
             + ScrambledLine("Score%203", QStringLiteral("0x7fffffff"))
             + ScrambledLine("Score%204", QStringLiteral("1,000"))
             + ScrambledLine("Score%205", QStringLiteral("nan")),
         1, 0, false, true,
         {QString(), QString(), QString(), QString(), QString()},
         {42, 0, 0, 0, 0}},
        {"NUL, control characters and invalid UTF-8",
         Bytes("[Options]\nStarting%20Level=\0 7\nBoss%20Key=6\x01" "6\nGranny%20Mode=\xff\xfe\n"
               "Sound=\x1b[31mFalse\n[High%20Scores]\nName%201=\0\x01")
             + ScrambleText(QStringLiteral("Ann")).toUtf8() + "\x7f\x1f\n"
             + ScrambledLine("Score%201", QStringLiteral("5"))
             + "Name%202=\xff\xfe\xc3(\n"
             + "Score%202=" + ScrambleText(QStringLiteral("4")).toUtf8() + Bytes("\0\x08\n"),
         1, 0, false, true,
         {QStringLiteral("Ann\u00a0"), std::nullopt, QString(), QString(), QString()},
         {5, 4, 0, 0, 0}},
        {"escapes for half of a UTF-16 pair, and for a whole one",
         "[High%20Scores]\nName%201=" + ScrambleText(QStringLiteral("Ann")).toUtf8() + "\\xd83d\n"
             + ScrambledLine("Score%201", QStringLiteral("3"))
             + "Name%202=\\xde00" + ScrambleText(QStringLiteral("Bo")).toUtf8() + "\n"
             + ScrambledLine("Score%202", QStringLiteral("2"))
             + "Name%203=" + ScrambleText(QStringLiteral("Cy")).toUtf8() + "\\xd83d\\xde00\n"
             + ScrambledLine("Score%203", QStringLiteral("1")),
         1, 0, false, true,
         {QStringLiteral("Ann\ufffd"), QStringLiteral("\ufffdBo"), QStringLiteral("Cy\U0001F600"),
          QString(), QString()},
         {3, 2, 1, 0, 0}},
        {"overlong and HTML-like names",
         "[High%20Scores]\n" + ScrambledLine("Name%201", html)
             + ScrambledLine("Score%201", QStringLiteral("300"))
             + ScrambledLine("Name%202", QString(300, u'x'))
             + ScrambledLine("Score%202", QStringLiteral("200"))
             + ScrambledLine("Name%203", QString(1 << 20, u'y'))
             + ScrambledLine("Score%203", QStringLiteral("100"))
             + ScrambledLine("Name%204", script)
             + ScrambledLine("Score%204", QStringLiteral("50"))
             + ScrambledLine("Name%205", ghost),
         1, 0, false, true,
         {html.left(20), QString(20, u'x'), QString(20, u'y'), script.left(20), ghost.left(20)},
         {300, 200, 100, 50, 0}},
    };
}

// Each hostile file loads within bounds, shows nothing, and the table the game writes
// back from it reads back as the same table.
TEST(HostileSettingsFile, LoadsWithinBoundsAndWritesBackWhatItShowed)
{
    for (const HostileCase &c : HostileCases()) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Skerrow.conf"));
        WriteBytes(file, c.file);
        {
            QSettings raw(file, QSettings::IniFormat);
            raw.allKeys();
            ASSERT_EQ(raw.status(), QSettings::NoError) << "the case is meant to parse";
        }
        ModSkerrow loaded;
        {
            GameRun run(file);
            ExpectWithinBounds(run);
            EXPECT_EQ(run.mod().intStartLevel, c.startLevel);
            EXPECT_EQ(run.mod().intBossKey, c.bossKey);
            EXPECT_EQ(run.main().mnuGrannyMode.checked, c.granny);
            EXPECT_EQ(run.main().mnuSound.checked, c.sound);
            for (int row = 1; row <= 5; ++row) {
                if (c.names[row - 1]) {
                    EXPECT_EQ(run.mod().strHighName[row], *c.names[row - 1]) << "row " << row;
                }
                EXPECT_EQ(run.mod().lngHighScore[row], c.scores[row - 1]) << "row " << row;
            }
            EXPECT_EQ(ReadBytes(file), c.file) << "starting wrote to the file";
            loaded = run.mod();

            // The dialog shows exactly the loaded names, none for an empty row.
            run.main().clickMenu(QStringLiteral("mnuHallFame"));
            Settle();
            for (int row = 1; row <= 5; ++row)
                EXPECT_EQ(run.fake.shownNames.value(row - 1),
                          loaded.lngHighScore[row] ? loaded.strHighName[row] : QString());
            EXPECT_TRUE(run.fake.messages.isEmpty()) << run.fake.messages.join(u'|').toStdString();
        }
        GameRun next(CopiedFromDisk(file));
        for (int row = 1; row <= 5; ++row) {
            EXPECT_EQ(next.mod().strHighName[row], loaded.strHighName[row]) << "row " << row;
            EXPECT_EQ(next.mod().lngHighScore[row], loaded.lngHighScore[row]) << "row " << row;
        }
    }
}

// A name written by hand with commas reads as one text. When the game then writes some
// other setting, QSettings writes the untouched list back in its own form, which for an
// item holding a NUL and a ";" reads as another kind of list: the name must not change.
TEST(HandEditedListValue, ReadsTheSameNameAfterTheGameWritesTheFile)
{
    const QString ann = ScrambleText(QStringLiteral("Ann"));
    const QString bo = ScrambleText(QStringLiteral("Bo"));
    const QString comma = QStringLiteral(", ");
    const struct {
        const char *what;
        QByteArray nameLine;
        QString expected;  // what the file's text reads as
    } cases[] = {
        {"two items", "Name%201=" + (ann + comma + bo).toUtf8() + '\n', ann + comma + bo},
        {"an item holding a NUL and a \";\"", "Name%201=\"" + ann.toUtf8() + Bytes("\0;\", ") + bo.toUtf8() + '\n',
         ann + QChar(0) + u';' + comma + bo},
        {"QSettings' own list form", "Name%201=\"@String(" + ann.toUtf8() + ")\", " + bo.toUtf8() + '\n',
         ann + comma + bo},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Skerrow.conf"));
        WriteBytes(file, "[High%20Scores]\n" + c.nameLine + ScrambledLine("Score%201", QStringLiteral("50")));
        const QString name = ScrambleText(c.expected).left(20);
        {
            GameRun run(file);
            EXPECT_EQ(run.mod().strHighName[1], name);
            run.main().clickMenu(QStringLiteral("mnuStartingLevel"), 4);
            Settle();
        }
        GameRun next(CopiedFromDisk(file));
        EXPECT_EQ(next.mod().intStartLevel, 4) << "the file was written";
        EXPECT_EQ(next.mod().strHighName[1], name);
        EXPECT_EQ(next.mod().lngHighScore[1], 50);
    }
}

// A file as the game writes it: starting level 3, sound off, Ann first with 900.
QByteArray AnnsFile()
{
    return "[Options]\nStarting%20Level=3\nSound=False\n[High%20Scores]\n"
           + ScrambledLine("Name%201", QStringLiteral("Ann"))
           + ScrambledLine("Score%201", QStringLiteral("900"));
}

// Files QSettings cannot parse. Some hold the game's keys in readable lines, yet the game
// cannot tell which of the player's values it would throw away by writing: it runs on
// its defaults and leaves the file alone.
TEST(UnparseableSettingsFile, IsNeverWrittenAndTheGameRunsInMemory)
{
    const QByteArray good = AnnsFile();
    const struct {
        const char *what;
        QByteArray file;
    } cases[] = {
        {"text that is no settings file", "Dear diary,\nthe pigs came back today.\n"},
        {"NUL bytes", QByteArray(512, '\0')},
        {"binary", Bytes("\x7f" "ELF\x02\x01\x01\0\0\0\xff\xfe\n\x80\x81")},
        {"a good file with one line of junk", good + "junk\n"},
        {"a section header left open", "[High%20Scores\n" + good},
        {"a byte-order mark, as some editors write", "\xef\xbb\xbf" + good},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Skerrow.conf"));
        WriteBytes(file, c.file);
        {
            // On a copy: QSettings reports a failed parse only to the first reader of a
            // file in a process, and that must be the game.
            const QString copy = dir.filePath(QStringLiteral("copy.conf"));
            WriteBytes(copy, c.file);
            QSettings raw(copy, QSettings::IniFormat);
            raw.allKeys();
            EXPECT_EQ(raw.status(), QSettings::FormatError) << "QSettings took this file as good";
        }
        GameRun run(file);
        ExpectWithinBounds(run);
        EXPECT_EQ(run.mod().intStartLevel, 1);
        EXPECT_TRUE(run.main().mnuSound.checked);
        EXPECT_EQ(run.mod().lngHighScore[1], 0);
        run.playSession();
        run.expectSessionInMemory(false, true, 1);
        run.store.flush();
        EXPECT_EQ(ReadBytes(file), c.file);
    }
}

// Names that QSettings reads as keys with an empty part, and would write back in a form
// it then reads elsewhere or not at all: the game reads the file and never writes it.
TEST(SettingsFileQSettingsCannotWriteBack, IsReadButNeverWritten)
{
    const QByteArray good = AnnsFile();
    const struct {
        const char *what;
        QByteArray file;
    } cases[] = {
        {"a section named with a backslash", good + "[\\Options]\nStarting%20Level=9\n"},
        {"a name starting with a backslash", good + "[Notes]\n\\x=1\n"},
        {"an empty name", good + "[Notes]\n=1\n"},
        {"a name that is an escaped slash", good + "[Notes]\n%2F=1\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Skerrow.conf"));
        WriteBytes(file, c.file);
        GameRun run(file);
        EXPECT_EQ(run.mod().intStartLevel, 3);
        EXPECT_FALSE(run.main().mnuSound.checked);
        EXPECT_EQ(run.mod().strHighName[1], QStringLiteral("Ann"));
        EXPECT_EQ(run.mod().lngHighScore[1], 900);
        run.playSession();
        run.expectSessionInMemory(false, false, 1);
        run.store.flush();
        EXPECT_EQ(ReadBytes(file), c.file);
    }
}

// Sets the immutable flag, which holds even for root; clears it again when done.
class Immutable {
public:
    explicit Immutable(const QString &path) : path_(QFile::encodeName(path))
    {
        set_ = change(true);
    }
    ~Immutable()
    {
        if (set_)
            change(false);
    }
    bool isSet() const { return set_; }

private:
    bool change(bool on)
    {
        const int fd = ::open(path_.constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return ok;
    }

    QByteArray path_;
    bool set_ = false;
};

// The file can be read but not replaced: the game starts with what it holds, every
// change lives on in memory, and the file stays as it was.
TEST(UnwritableSettingsFile, KeepsTheFileAndTheGameRunsInMemory)
{
    const QByteArray stored = "[Options]\nStarting%20Level=3\nGranny%20Mode=True\nSound=True\n"
                              "[High%20Scores]\n"
                              + ScrambledLine("Name%201", QStringLiteral("Ann"))
                              + ScrambledLine("Score%201", QStringLiteral("9000"));
    for (const bool lockFolder : {false, true}) {
        SCOPED_TRACE(lockFolder ? "the folder is immutable" : "the file is immutable");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Skerrow.conf"));
        WriteBytes(file, stored);
        Immutable lock(lockFolder ? dir.path() : file);
        if (!lock.isSet())
            GTEST_SKIP() << "this file system or user cannot set the immutable flag";
        {
            GameRun run(file);
            EXPECT_EQ(run.mod().intStartLevel, 3);
            EXPECT_EQ(run.mod().strHighName[1], QStringLiteral("Ann"));
            run.playSession();
            // The round's 4321 ranks below the stored 9000.
            run.expectSessionInMemory(true, true, 2);
        }
        EXPECT_EQ(ReadBytes(file), stored);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("Skerrow.conf")});
    }
}

// A player's own keys, in the game's sections and in sections of their own, survive a
// session that writes every one of the game's keys.
TEST(HandEditedSettingsFile, KeepsEveryKeyThatIsNotTheGames)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Skerrow.conf"));
    WriteBytes(file, "; my pig notes\n"
                     "top=level\n"
                     "[Options]\nVolume=11\nsound=lower case is another key\nStarting%20Level=4\n"
                     "[High%20Scores]\nName%206=sixth\n"
                         + ScrambledLine("Score%201", QStringLiteral("10"))
                         + "[Player Notes]\nbest day=Tuesday, with rain\nquote=\"a; b\"\n"
                     "utf=Gr\xc3\xbc\xc3\x9f \xe2\x82\xac\nempty=\nesc=tab\\there\n");
    QMap<QString, QVariant> before;
    {
        QSettings raw(file, QSettings::IniFormat);
        for (const QString &key : raw.allKeys())
            before[key] = raw.value(key);
        ASSERT_EQ(raw.status(), QSettings::NoError);
    }
    {
        GameRun run(file);
        run.playSession();
        run.expectSessionInMemory(false, true, 1);
    }
    QSettings raw(file, QSettings::IniFormat);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (it.key() == QLatin1String("Options/Starting Level")
            || it.key() == QLatin1String("High Scores/Score 1"))
            continue;  // the game's own
        EXPECT_EQ(raw.value(it.key()), it.value()) << it.key().toStdString();
    }
    EXPECT_EQ(raw.value(QStringLiteral("Options/Starting Level")), QStringLiteral("7"));
    EXPECT_EQ(ScrambleText(raw.value(QStringLiteral("High Scores/Name 1")).toString()),
              QStringLiteral("Pat"));
    EXPECT_EQ(raw.status(), QSettings::NoError);
}

} // namespace
} // namespace skerrow

int main(int argc, char **argv)
{
    // The game's store holds the changes of one event until its event loop turns, as in
    // the game; Settle() is that turn.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
