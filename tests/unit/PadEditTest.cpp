#include "platform/qt/PadWidgets.h"

#include <gtest/gtest.h>

namespace skerrow {
namespace {

// The edges of arcade-style name entry; the whole of it, on screen, is in gamepad_test.
TEST(StepPadEdit, StepsWrapsMovesAndGrowsUpToTheLimit)
{
    struct Case {
        const char *text;
        int cursor;
        PadButton button;
        const char *wantText;
        int wantCursor;
    };
    const QString twenty(20, u'x');
    for (const Case &c : {
             Case{"", 0, PadButton::Up, "A", 0},          // the first letter of an empty box
             Case{"", 0, PadButton::Down, "&", 0},        // ... or the last sign, backwards
             Case{"A", 0, PadButton::Down, "&", 0},       // wraps from the first to the last
             Case{"&", 0, PadButton::Up, "A", 0},         // and back
             Case{"Z", 0, PadButton::Up, "a", 0},         // capitals, small letters, digits,
             Case{"z", 0, PadButton::Up, "0", 0},         // space and signs in one ring
             Case{"9", 0, PadButton::Up, " ", 0},
             Case{"\u00e9", 0, PadButton::Up, "A", 0},    // a typed letter outside the ring
             Case{"\u00e9", 0, PadButton::Down, "&", 0},
             Case{"AB", 0, PadButton::Right, "AB", 1},    // right moves along the name
             Case{"AB", 1, PadButton::Right, "ABA", 2},   // and past its end adds a letter
             Case{"AB", 2, PadButton::Right, "ABA", 2},   // a cursor after typing: the same
             Case{"AB", 0, PadButton::Left, "AB", 0},     // left stops at the start
             Case{"AB", 2, PadButton::Left, "AB", 1},
             Case{"AB", 7, PadButton::Up, "ABA", 2},      // a cursor beyond the text is at its end
             Case{"AB", 0, PadButton::A, "AB", 0},        // other buttons leave it alone
         }) {
        const PadEdit step = StepPadEdit({QString::fromUtf8(c.text), c.cursor}, 20, c.button);
        EXPECT_EQ(step.text, QString::fromUtf8(c.wantText)) << c.text << ' ' << int(c.button);
        EXPECT_EQ(step.cursor, c.wantCursor) << c.text << ' ' << int(c.button);
    }
    // A full box: right at its end and up or down past it add nothing.
    EXPECT_EQ(StepPadEdit({twenty, 19}, 20, PadButton::Right).text, twenty);
    EXPECT_EQ(StepPadEdit({twenty, 19}, 20, PadButton::Right).cursor, 19);
    EXPECT_EQ(StepPadEdit({twenty, 20}, 20, PadButton::Up).text, twenty);
}

} // namespace
} // namespace skerrow
