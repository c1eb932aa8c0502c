#include "FakePlatform.h"

#include "game/FrmKeys.h"
#include "game/GameKeys.h"
#include "game/Program.h"
#include "platform/KeyCodes.h"

#include <QKeySequence>

#include <gtest/gtest.h>

namespace skerrow {
namespace {

// A settings file anyone can edit: whatever is wrong in it, the four keys stay usable.
TEST(GameKeys, AStoredSetIsTakenWholeOrNotAtAll)
{
    struct Case {
        const char *what;
        std::array<const char *, kGameKeyCount> stored;  // nullptr: not stored
        GameKeys expected;
    };
    const GameKeys defaults = kDefaultGameKeys;
    const Case cases[] = {
        {"nothing stored", {nullptr, nullptr, nullptr, nullptr}, defaults},
        {"all four", {"65", "68", "80", "78"}, {65, 68, 80, 78}},
        {"spaces around", {" 65 ", "68", "80", "78"}, {65, 68, 80, 78}},
        {"one alone", {"65", nullptr, nullptr, nullptr}, {65, 39, 114, 113}},
        {"a word", {"A", "68", "80", "78"}, defaults},
        {"a fraction", {"65.5", "68", "80", "78"}, defaults},
        {"two actions on one key", {"65", "65", "80", "78"}, defaults},
        {"one alone on another's default", {"39", nullptr, nullptr, nullptr}, defaults},
        {"Space, the buttons'", {"65", "68", "32", "78"}, defaults},
        {"F1, the help's", {"65", "68", "80", "112"}, defaults},
        {"Shift", {"16", "68", "80", "78"}, defaults},
        {"no key has the code", {"5", "68", "80", "78"}, defaults},
        {"beyond the codes", {"300", "68", "80", "78"}, defaults},
        {"negative", {"-37", "68", "80", "78"}, defaults},
        {"an empty value", {"", "68", "80", "78"}, {37, 68, 80, 78}},
    };
    for (const Case &c : cases) {
        testing::FakePlatform fake;
        for (std::size_t i = 0; i < c.stored.size(); ++i)
            if (c.stored[i])
                fake.store.put(QStringLiteral("Options"), QLatin1String(kGameKeySettings[i]),
                               QLatin1String(c.stored[i]));
        EXPECT_EQ(ReadGameKeys(fake.store), c.expected) << c.what;
    }

    // A chosen key that is the boss key would leave its action without a key.
    testing::FakePlatform boss;
    for (std::size_t i = 0; i < kGameKeySettings.size(); ++i)
        boss.store.put(QStringLiteral("Options"), QLatin1String(kGameKeySettings[i]),
                       QString::number(GameKeys{66, 68, 80, 78}[i]));
    EXPECT_EQ(ReadGameKeys(boss.store), (GameKeys{66, 68, 80, 78})) << "B, while no boss key";
    boss.store.put(QStringLiteral("Options"), QStringLiteral("Boss Key"), QStringLiteral("66"));
    EXPECT_EQ(ReadGameKeys(boss.store), kDefaultGameKeys) << "B, the boss key too";

    testing::FakePlatform failing;
    failing.store.put(QStringLiteral("Options"), QStringLiteral("Left Key"), QStringLiteral("65"));
    failing.store.setFailing(true);
    EXPECT_EQ(ReadGameKeys(failing.store), kDefaultGameKeys) << "a store that cannot be read";
}

// The menu shows a key by this name, and the window hands the game the code of the key
// pressed: each name must stand for the very key whose code it names.
TEST(GameKeys, EveryNameIsTheKeyOfItsCode)
{
    int usable = 0;
    for (int code = 0; code <= 127; ++code) {
        const QString name = KeyName(code);
        if (name.isEmpty() || RefuseKey(kDefaultGameKeys, GameKey::Left, code, 0) == KeyRefusal::Reserved)
            continue;
        ++usable;
        const QKeySequence sequence(name);
        ASSERT_EQ(sequence.count(), 1) << qPrintable(name);
        const QKeyCombination key = sequence[0];
        EXPECT_EQ(VirtualKeyCode(key.key(), key.keyboardModifiers()), code) << qPrintable(name);
    }
    // Letters, digits, the keypad's ten digits, F2 to F16 and the other named keys.
    EXPECT_EQ(usable, 26 + 10 + 10 + 15 + 17);
}

TEST(GameKeys, TheDialogRefusesATakenKeyAndSaysWhy)
{
    testing::FakePlatform fake;
    fake.store.put(QStringLiteral("Options"), QStringLiteral("Boss Key"), QStringLiteral("66"));
    Program program(fake.platform);
    program.start();
    FrmKeys keys(program.frmMain);
    keys.markLoaded();
    keys.load();

    struct Case {
        GameKey which;
        int code;
        bool taken;
        const char *says;
    };
    for (const Case &c : {
             Case{GameKey::Left, 39, false, "Right is already the key for Move right"},
             Case{GameKey::Pause, 66, false, "B is the boss key"},
             Case{GameKey::NewGame, 32, false, "Space is kept"},
             Case{GameKey::Right, 0, false, "That key cannot be used"},
             Case{GameKey::Left, 37, true, ""},  // its own key again
             Case{GameKey::Left, 65, true, ""},
             Case{GameKey::Right, 37, true, ""},  // Left's old key, free now
             Case{GameKey::Pause, 65, false, "A is already the key for Move left"},
         }) {
        EXPECT_EQ(keys.chooseKey(c.which, c.code), c.taken) << c.code;
        // A key taken clears the line; a refusal begins with its reason.
        if (c.taken)
            EXPECT_TRUE(keys.lblProblem.caption.isEmpty()) << keys.lblProblem.caption.toStdString();
        else
            EXPECT_TRUE(keys.lblProblem.caption.startsWith(QLatin1String(c.says)))
                << keys.lblProblem.caption.toStdString();
    }
    EXPECT_EQ(keys.keys, (GameKeys{65, 37, 114, 113}));
    // Nothing holds until OK.
    EXPECT_EQ(program.mod.intGameKey, kDefaultGameKeys);

    keys.cmdOK_Click();
    EXPECT_FALSE(keys.isLoaded());
    EXPECT_EQ(program.mod.intGameKey, (GameKeys{65, 37, 114, 113}));
    EXPECT_EQ(ReadGameKeys(fake.store), (GameKeys{65, 37, 114, 113}));
}

} // namespace
} // namespace skerrow
