#include "FakePlatform.h"

#include "game/Program.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace skerrow {
namespace {

// The stored choice holds; the desktop decides only while there is none, and is asked only
// then (on GNOME asking means starting a program).
TEST(ReduceFlashing, FollowsTheDesktopUntilThePlayerChooses)
{
    struct Case {
        const char *stored;  // nullptr: no key
        bool desktopAsks;
        bool on;
        bool asked;
    };
    for (const Case &c : {
             Case{nullptr, false, false, true},
             Case{nullptr, true, true, true},
             Case{"False", true, false, false},
             Case{"True", false, true, false},
             Case{"maybe", true, true, true},  // unreadable: as if none
         }) {
        testing::FakePlatform fake;
        fake.lessMotion = c.desktopAsks;
        if (c.stored)
            fake.store.put(QStringLiteral("Options"), QStringLiteral("Reduce Flashing"),
                           QString::fromLatin1(c.stored));
        Program program(fake.platform);
        program.start();
        const char *what = c.stored ? c.stored : "(none)";
        EXPECT_EQ(program.frmMain.mnuReduceFlashing.checked, c.on) << what << ' ' << c.desktopAsks;
        EXPECT_EQ(fake.lessMotionAsked > 0, c.asked) << what << ' ' << c.desktopAsks;
    }

    // A click is the player's choice: stored, and read back over the desktop's wish.
    testing::FakePlatform fake;
    fake.lessMotion = true;
    {
        Program program(fake.platform);
        program.start();
        program.frmMain.clickMenu(QStringLiteral("mnuReduceFlashing"));
        EXPECT_FALSE(program.frmMain.mnuReduceFlashing.checked);
    }
    QString stored;
    ASSERT_TRUE(fake.store.get(QStringLiteral("Options"), QStringLiteral("Reduce Flashing"), stored));
    EXPECT_EQ(stored, QStringLiteral("False"));
    Program again(fake.platform);
    again.start();
    EXPECT_FALSE(again.frmMain.mnuReduceFlashing.checked);
}

// With the option on the explosion takes the same random numbers and frames, and reports the
// same draws, but shows one warm glow that rises and falls once: never red, never solid.
TEST(ReduceFlashing, TheExplosionDrawsTheSameButGlowsOnce)
{
    std::vector<unsigned> draws[2];
    std::vector<Shape> shown[2];
    double after[2] = {0, 0};
    for (const bool reduced : {false, true}) {
        testing::FakePlatform fake;
        fake.store.put(QStringLiteral("Options"), QStringLiteral("Reduce Flashing"),
                       reduced ? QStringLiteral("True") : QStringLiteral("False"));
        Program program(fake.platform);
        program.start();
        FrmMain &f = program.frmMain;
        // Each frame's draw, as the runner reports it at each refresh.
        fake.frames.clear();
        fake.refreshed = [&] { draws[reduced].push_back(f.explosionDraw); };
        f.PlayExplosion();
        after[reduced] = fake.next();
        shown[reduced] = fake.frames;
        EXPECT_FALSE(f.shpExplosion.visible);
    }
    ASSERT_EQ(shown[0].size(), 50u);
    ASSERT_EQ(shown[1].size(), 50u);
    // The same numbers drawn, frame by frame, and the generator at the same place afterwards.
    EXPECT_EQ(after[0], after[1]);
    EXPECT_EQ(draws[0], draws[1]);
    for (std::size_t i = 0; i < shown[0].size(); ++i)
        EXPECT_EQ(draws[0][i], shown[0][i].fillColor) << i;
    EXPECT_NE(std::count(draws[1].begin(), draws[1].end(), FrmMain::kRed), 0);
    EXPECT_NE(std::count(draws[1].begin(), draws[1].end(), FrmMain::kYellow), 0);

    for (const Shape &frame : shown[0]) {
        EXPECT_TRUE(frame.fillColor == FrmMain::kRed || frame.fillColor == FrmMain::kYellow);
        EXPECT_EQ(frame.fillOpacity, 1);
    }
    const auto peak = std::max_element(shown[1].begin(), shown[1].end(), [](const Shape &a, const Shape &b) {
        return a.fillOpacity < b.fillOpacity;
    });
    for (auto frame = shown[1].begin(); frame != shown[1].end(); ++frame) {
        EXPECT_EQ(frame->fillColor, FrmMain::kGlow);
        EXPECT_GT(frame->fillOpacity, 0);
        EXPECT_LE(frame->fillOpacity, FrmMain::kGlowPeak);
        // Up to the peak, then down: one change there and back.
        if (frame != shown[1].begin() && frame <= peak) {
            EXPECT_GE(frame->fillOpacity, (frame - 1)->fillOpacity);
        }
        if (frame > peak) {
            EXPECT_LE(frame->fillOpacity, (frame - 1)->fillOpacity);
        }
    }
    EXPECT_LT(shown[1].front().fillOpacity, 0.1);
    EXPECT_LT(shown[1].back().fillOpacity, 0.1);
}

} // namespace
} // namespace skerrow
