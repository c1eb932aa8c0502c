#include "platform/qt/PadWidgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace skerrow {

namespace {

// A name's characters as a pad offers them. A step from a typed character that is not
// among them starts at either end.
const QString kPadCharacters =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .-!?'&");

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
        sendKey(focus, Qt::Key_Return);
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
