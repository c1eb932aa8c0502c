#include "platform/qt/PadWidgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace skerrow {

namespace {

// A name's characters as a pad offers them: the alphabet with the accented letters of the
// game's languages each right after its own letter (marks in the order acute, grave,
// circumflex, tilde, diaeresis; ß after s), capitals first, then the small letters, the
// digits, space and a few signs. Every one is a single precomposed character, so it counts
// as one of the name's twenty. A step from a typed character that is not among them starts
// at either end.
const QString kPadCharacters = QStringLiteral(
    "A\u00c1\u00c0\u00c2\u00c3\u00c4BC\u00c7DE\u00c9\u00c8\u00ca\u00cbFGHI\u00cd\u00cc\u00ce\u00cf"
    "JKLMN\u00d1O\u00d3\u00d2\u00d4\u00d5\u00d6PQRSTU\u00da\u00d9\u00db\u00dcVWXYZ"
    "a\u00e1\u00e0\u00e2\u00e3\u00e4bc\u00e7de\u00e9\u00e8\u00ea\u00ebfghi\u00ed\u00ec\u00ee\u00ef"
    "jklmn\u00f1o\u00f3\u00f2\u00f4\u00f5\u00f6pqrs\u00dftu\u00fa\u00f9\u00fb\u00fcvwxyz"
    "0123456789 .-!?'&");

void sendKey(QWidget *target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

// The character the pad changes is the one selected; after typing, the one after the
// text cursor.
int padCursor(const QLineEdit *edit)
{
    if (edit->hasSelectedText())
        return edit->selectionStart();
    return edit->cursorPosition();
}

void editWithPad(QLineEdit *edit, PadButton button)
{
    const PadEdit step = StepPadEdit({edit->text(), padCursor(edit)}, edit->maxLength(), button);
    if (step.text != edit->text())
        edit->setText(step.text);
    // Selected, so the player sees which character up and down change.
    if (step.cursor < step.text.size())
        edit->setSelection(step.cursor, 1);
    else
        edit->setCursorPosition(step.cursor);
}

} // namespace

PadEdit StepPadEdit(const PadEdit &edit, int maxLength, PadButton button)
{
    PadEdit result = edit;
    QString &text = result.text;
    int &cursor = result.cursor;
    cursor = std::clamp(cursor, 0, int(text.size()));
    const int count = int(kPadCharacters.size());
    switch (button) {
    case PadButton::Up:
    case PadButton::Down: {
        const bool up = button == PadButton::Up;
        if (cursor == text.size()) {
            if (text.size() >= maxLength)
                break;
            text += up ? kPadCharacters.front() : kPadCharacters.back();
            break;
        }
        const int at = int(kPadCharacters.indexOf(text[cursor]));
        const int next = at < 0 ? (up ? 0 : count - 1) : (at + (up ? 1 : count - 1)) % count;
        text[cursor] = kPadCharacters[next];
        break;
    }
    case PadButton::Left:
        cursor = std::max(0, cursor - 1);
        break;
    case PadButton::Right:
        if (cursor + 1 < text.size()) {
            ++cursor;
        } else if (text.size() < maxLength) {
            cursor = int(text.size());
            text += kPadCharacters.front();
        }
        break;
    default:
        break;
    }
    return result;
}

void PadInDialog(QWidget *dialog, PadButton button)
{
    QWidget *focus = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    auto *edit = qobject_cast<QLineEdit *>(focus);
    switch (button) {
    case PadButton::A:
        // A check box has no Return of its own: A ticks it as Space does.
        sendKey(focus, qobject_cast<QCheckBox *>(focus) ? Qt::Key_Space : Qt::Key_Return);
        break;
    case PadButton::B:
        sendKey(dialog, Qt::Key_Escape);
        break;
    case PadButton::Up:
    case PadButton::Down:
    case PadButton::Left:
    case PadButton::Right:
        if (edit && edit->isVisible() && !edit->isReadOnly())
            editWithPad(edit, button);
        else if (qobject_cast<QAbstractItemView *>(focus) && (button == PadButton::Up || button == PadButton::Down))
            sendKey(focus, button == PadButton::Up ? Qt::Key_Up : Qt::Key_Down);
        else if (button == PadButton::Left || button == PadButton::Right)
            sendKey(focus, button == PadButton::Right ? Qt::Key_Tab : Qt::Key_Backtab);
        break;
    case PadButton::Start:
    case PadButton::Back:
        break;
    }
}

void PadInPopup(QWidget *popup, PadButton button)
{
    if (button == PadButton::B)
        sendKey(popup, Qt::Key_Escape);
}

} // namespace skerrow
