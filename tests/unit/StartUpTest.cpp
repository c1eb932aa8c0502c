/*
 * Starts a Program over the fake platform and checks the title screen it leaves: hidden hose
 * segments, hidden 32 by 32 life icons, empty falling-pig slots, the oink played once, and focus
 * on Play Game with the move timer off. The other tests drive one launch and the boss key through
 * the same started program.
 */
#include "FakePlatform.h"

#include "game/Program.h"

#include <gtest/gtest.h>

namespace skerrow {
namespace {

TEST(StartUp, GivesThePictures_PlaysTheOinkAndFocusesPlayGame)
{
    testing::FakePlatform fake;
    Program program(fake.platform);
    FrmMain &f = program.frmMain;
    program.start();

    for (const Image &segment : f.imgBottom) {
        EXPECT_EQ(segment.picture, Picture::Hose);
        EXPECT_FALSE(segment.visible);
    }
    for (const Image &life : f.imgLives) {
        EXPECT_EQ(life.picture, Picture::Icon);
        EXPECT_EQ(life.width, 32);
        EXPECT_EQ(life.height, 32);
        EXPECT_FALSE(life.visible);
    }
    for (const Image &slot : f.imgFallPig) {
        EXPECT_EQ(slot.width, 49);  // no picture until the first launch
        EXPECT_FALSE(slot.visible);
    }
    EXPECT_TRUE(fake.shown);
    EXPECT_EQ(fake.sounds, QStringList{QStringLiteral("/opt/skerrow/Oink.wav")});
    EXPECT_EQ(fake.focused, &f.cmdPlay);
    EXPECT_EQ(f.screenState(), ScreenState::Title);
    EXPECT_FALSE(f.timMove.enabled());
}

TEST(StartUp, ALaunchedSlotTakesThePigSize)
{
    testing::FakePlatform fake;
    Program program(fake.platform);
    program.start();
    // The queued values are the random numbers the launch draws, taken in order.
    fake.queue({0.0, 0.99});  // kind 0, column 7
    program.frmMain.mod.intLevel = 1;
    program.frmMain.LaunchPig(0, false);
    // The slot's width changes from 49 at start to the pig picture's 48 only once a pig is
    // launched into it.
    const Image &pig = program.frmMain.imgFallPig(0);
    EXPECT_EQ(pig.width, 48);
    EXPECT_EQ(pig.height, 80);
    EXPECT_EQ(pig.left, 200);
    EXPECT_EQ(pig.top, -80);
}

// The boss key asks the platform to minimise the window; the Resize event that follows
// pauses the round.
TEST(StartUp, TheBossKeyMinimisesAndTheResizePausesTheRound)
{
    testing::FakePlatform fake;
    Program program(fake.platform);
    // Attaching lets the fake feed window events, such as the Resize after minimising, back into
    // the form.
    fake.attach(program.frmMain);
    fake.store.put(QStringLiteral("Options"), QStringLiteral("Boss Key"), QStringLiteral("66"));
    program.start();
    program.frmMain.NewGame();
    // 66 matches the Boss Key value stored above, so this keypress is taken as the boss key.
    program.frmMain.Form_KeyDown(66, 0);
    EXPECT_EQ(fake.state, WindowState::Minimized);
    EXPECT_EQ(program.frmMain.screenState(), ScreenState::Paused);
}

} // namespace
} // namespace skerrow
