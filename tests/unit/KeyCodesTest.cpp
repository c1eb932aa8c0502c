/*
 * Checks VirtualKeyCode against a table of Qt keys, each with its modifiers and the number it must
 * become; a failure names the Qt key in hexadecimal.
 */
#include "platform/KeyCodes.h"

#include <gtest/gtest.h>

namespace skerrow {
namespace {

// Shift changes neither a letter's code nor its own: Shift+B is 66 like B, and the Shift key is 16
// with or without the Shift modifier.
TEST(VirtualKeyCode, TranslatesTheKeysAPlayerCanPress)
{
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // The keypad modifier is what tells a keypad digit from the top row: 0 gives 48 alone but 96
    // with it, and 9 gives 57 or 105.
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    // A shifted digit arrives as its symbol, Exclam, yet maps to 49, the 1 key's code; keys with
    // no code, such as Key_unknown or Key_Eacute, map to 0.
    for (const Case &c : {
             Case{Qt::Key_Left, none, 37},      Case{Qt::Key_Right, none, 39},
             Case{Qt::Key_Up, none, 38},        Case{Qt::Key_Down, none, 40},
             Case{Qt::Key_Shift, none, 16},     Case{Qt::Key_Shift, Qt::ShiftModifier, 16},
             Case{Qt::Key_Control, none, 17},   Case{Qt::Key_Alt, none, 18},
             Case{Qt::Key_B, none, 66},         Case{Qt::Key_B, Qt::ShiftModifier, 66},
             Case{Qt::Key_A, none, 65},         Case{Qt::Key_Z, none, 90},
             Case{Qt::Key_0, none, 48},         Case{Qt::Key_9, none, 57},
             Case{Qt::Key_Exclam, Qt::ShiftModifier, 49},
             Case{Qt::Key_F1, none, 112},       Case{Qt::Key_F11, none, 122},
             Case{Qt::Key_F16, none, 127},      Case{Qt::Key_Space, none, 32},
             Case{Qt::Key_Return, none, 13},    Case{Qt::Key_Enter, keypad, 13},
             Case{Qt::Key_Escape, none, 27},    Case{Qt::Key_Tab, none, 9},
             Case{Qt::Key_Backspace, none, 8},  Case{Qt::Key_Insert, none, 45},
             Case{Qt::Key_Delete, none, 46},    Case{Qt::Key_Home, none, 36},
             Case{Qt::Key_End, none, 35},       Case{Qt::Key_PageUp, none, 33},
             Case{Qt::Key_PageDown, none, 34},  Case{Qt::Key_0, keypad, 96},
             Case{Qt::Key_9, keypad, 105},      Case{Qt::Key_Asterisk, keypad, 106},
             Case{Qt::Key_Plus, keypad, 107},   Case{Qt::Key_Minus, keypad, 109},
             Case{Qt::Key_Period, keypad, 110}, Case{Qt::Key_Slash, keypad, 111},
             Case{Qt::Key_Left, keypad, 37},  // keypad arrows with Num Lock off
             Case{Qt::Key_unknown, none, 0},    Case{Qt::Key_Eacute, none, 0},
         })
        EXPECT_EQ(VirtualKeyCode(c.qtKey, c.modifiers), c.code) << std::hex << c.qtKey;
}

} // namespace
} // namespace skerrow
