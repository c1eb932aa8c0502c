#pragma once

#include "platform/qt/Gamepads.h"

#include <QString>

class QWidget;

namespace skerrow {

// A line edit's text and the place of the character a pad changes (the text's length for
// the place just past its end).
struct PadEdit {
    QString text;
    int cursor = 0;
};

// Arcade-style entry with a pad: up and down step the character at the cursor through
// A-Z, a-z (each with its accented forms right after it: a, á, à, â, ã, ä, b, ...), 0-9,
// space and a few signs, wrapping; left and right move the cursor, and right
// past the end adds a character while the text is shorter than maxLength.
PadEdit StepPadEdit(const PadEdit &edit, int maxLength, PadButton button);

// A pad in a dialog or message box in front: A is Return (the default button; on a check
// box, Space: it ticks the box), B is Escape; in a line edit the D-pad edits as above, in a
// list or table up and down move as the arrow keys do, elsewhere left and right move the
// focus as Shift+Tab and Tab do. The keyboard goes on working as before.
void PadInDialog(QWidget *dialog, PadButton button);

// Escape for an open popup menu; a pad does nothing else there.
void PadInPopup(QWidget *popup, PadButton button);

} // namespace skerrow
