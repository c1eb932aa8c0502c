// The game's size on a screen: what a first start takes, what a stored choice too large
// for the screen gives, and full screen. Chrome: a frame of 8 x 38 and a menu bar of 22.
#include "common/GameSize.h"

#include <gtest/gtest.h>

namespace skerrow {
namespace {

const QSize kChrome(8, 60);

TEST(GameSize, AFirstStartTakesTheLargestSizeThatFitsTwoThirdsOfTheScreen)
{
    struct Case {
        int width, height, expected;
    };
    for (const Case &c : {
             Case{1920, 1080, 2},  // 810 + 60 is more than 720
             Case{1920, 1040, 2},  // a panel takes 40
             Case{2560, 1440, 3},
             Case{3840, 2160, 4},
             Case{7680, 4320, 4},  // no larger than the menu's largest
             Case{1366, 768, 1},
             Case{1280, 1024, 2},  // 540 + 60 fits 682
             Case{1024, 768, 1},   // the test desktop
             Case{800, 600, 1},
             Case{640, 480, 1},    // too small even for 1 x: the game is no smaller
             Case{1080, 1920, 3},  // a screen on its side: 960 + 8 fits its width
             Case{700, 2000, 2},   // width decides: 3 x needs 968
         })
        EXPECT_EQ(WindowSize(0, QSize(c.width, c.height), kChrome), c.expected)
            << c.width << " x " << c.height;
}

TEST(GameSize, AChoiceShowsAsChosenOrAtTheLargestThatFitsTheWholeScreen)
{
    struct Case {
        int chosen, width, height, expected;
    };
    for (const Case &c : {
             Case{1, 1920, 1080, 1},
             Case{3, 1920, 1080, 3},  // more than two thirds, less than all
             Case{4, 1920, 1080, 3},  // 1080 + 60 does not fit
             Case{4, 1920, 1140, 4},  // exactly
             Case{4, 800, 600, 2},    // 540 + 60 fits 600 exactly
             Case{2, 800, 600, 2},
             Case{4, 3840, 2160, 4},
             Case{3, 1366, 768, 2},
             Case{9, 3840, 2160, 4},  // never above the menu's largest
         })
        EXPECT_EQ(WindowSize(c.chosen, QSize(c.width, c.height), kChrome), c.expected)
            << c.chosen << " x on " << c.width << " x " << c.height;
}

TEST(GameSize, FullScreenTakesTheLargestWholeSizeBesideTheMenuBar)
{
    struct Case {
        int width, height, expected;
    };
    for (const Case &c : {
             Case{1920, 1080, 4},  // nothing stays visible
             Case{1920, 1058, 3},  // a menu bar of 22 stays
             Case{2560, 1418, 5},
             Case{3840, 2138, 7},
             Case{1366, 746, 2},
             Case{800, 578, 2},
             Case{320, 270, 1},
             Case{200, 100, 1},  // smaller than the field: it is drawn at 1 x all the same
         })
        EXPECT_EQ(FullScreenSize(QSize(c.width, c.height)), c.expected) << c.width << " x " << c.height;
}

} // namespace
} // namespace skerrow
