#include "game/qt/KeysDialog.h"

#include "game/FrmKeys.h"
#include "platform/KeyCodes.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>

namespace skerrow {

namespace {

// The key as the desktop names it, in the player's language where Qt has one.
QString shownKeyName(int code)
{
    return QKeySequence(KeyName(code)).toString(QKeySequence::NativeText);
}

} // namespace

KeysDialog::KeysDialog(FrmKeys &form, ViewHost &host, QWidget *owner, int scale)
    : ModalDialog(form, host, owner, scale), form_(form)
{
    //: Window title of the Keys dialog (Options › Keys...); about 200 px before the title bar cuts it
    setWindowTitle(FrmKeys::tr("Keys"));
    setFont(gameFont(11));
    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    //: Keys dialog, the first line (wraps, about 300 px)
    auto *hint = new QLabel(FrmKeys::tr("Click a button, then press the key you want for it."), this);
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    grid->addWidget(hint, 0, 0, 1, 2);
    for (int i = 0; i < kGameKeyCount; ++i) {
        actions_[std::size_t(i)] = new QLabel(FrmKeys::actionName(GameKey(i)), this);
        actions_[std::size_t(i)]->setTextFormat(Qt::PlainText);
        auto *button = new QPushButton(this);
        button->setMinimumWidth(110 * scale);
        button->setAutoDefault(false);
        // The waiting button must see Tab, Return and Esc before the dialog takes them.
        button->installEventFilter(this);
        actions_[std::size_t(i)]->setBuddy(button);
        connect(button, &QPushButton::clicked, this, [this, i] { waitForKey(i); });
        keys_[std::size_t(i)] = button;
        grid->addWidget(actions_[std::size_t(i)], i + 1, 0);
        grid->addWidget(button, i + 1, 1);
    }
    lblProblem_ = new QLabel(this);
    lblProblem_->setTextFormat(Qt::PlainText);
    lblProblem_->setWordWrap(true);
    lblProblem_->setMinimumWidth(260 * scale);
    lblProblem_->setStyleSheet(QStringLiteral("color: #a00000"));
    //: Accessible name of the Keys dialog's line that says why a key was refused; not shown, read aloud, any length
    lblProblem_->setAccessibleName(FrmKeys::tr("Problem"));
    grid->addWidget(lblProblem_, kGameKeyCount + 1, 0, 1, 2);

    auto *buttons = new QDialogButtonBox(this);
    //: Keys dialog button: back to the arrows, F3 and F2; the dialog widens with its text
    QPushButton *defaults = buttons->addButton(FrmKeys::tr("&Restore defaults"), QDialogButtonBox::ResetRole);
    //: Keys dialog button; the dialog widens with its text
    QPushButton *ok = buttons->addButton(FrmKeys::tr("OK"), QDialogButtonBox::AcceptRole);
    //: Keys dialog button; the dialog widens with its text
    QPushButton *cancel = buttons->addButton(FrmKeys::tr("Cancel"), QDialogButtonBox::RejectRole);
    for (QPushButton *button : {defaults, ok, cancel})
        button->setAutoDefault(false);
    ok->setDefault(true);
    connect(defaults, &QPushButton::clicked, this,
            [this] { forward(QStringLiteral("click cmdDefaults"), &FrmKeys::cmdDefaults_Click); });
    connect(ok, &QPushButton::clicked, this,
            [this] { forward(QStringLiteral("click cmdOK"), &FrmKeys::cmdOK_Click); });
    connect(cancel, &QPushButton::clicked, this,
            [this] { forward(QStringLiteral("click cmdCancel"), &FrmKeys::cmdCancel_Click); });
    grid->addWidget(buttons, kGameKeyCount + 2, 0, 1, 2);
    // The player starts at the first key, not at OK.
    keys_[0]->setFocus();
}

void KeysDialog::forward(const QString &scriptLine, void (FrmKeys::*handler)())
{
    waiting_ = -1;
    eventBegins(scriptLine);
    (form_.*handler)();
    afterEvent();
}

void KeysDialog::waitForKey(int which)
{
    waiting_ = which;
    sync();
}

void KeysDialog::sync()
{
    for (int i = 0; i < kGameKeyCount; ++i) {
        QPushButton *button = keys_[std::size_t(i)];
        const QString key = i == waiting_
                                //: Keys dialog: a key's button while it waits for the new key (about 110 px)
                                ? FrmKeys::tr("Press a key...")
                                : shownKeyName(form_.keys[std::size_t(i)]);
        button->setText(key);
        // A screen reader says what the button is for, and its key.
        button->setAccessibleName(FrmKeys::actionName(GameKey(i)) + QStringLiteral(": ") + key);
    }
    if (lblProblem_->text() != form_.lblProblem.caption) {
        lblProblem_->setText(form_.lblProblem.caption);
        // The refusal is read out the moment it shows.
        lblProblem_->setAccessibleDescription(form_.lblProblem.caption);
        QAccessibleEvent changed(lblProblem_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

bool KeysDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (waiting_ < 0 || event->type() != QEvent::KeyPress)
        return ModalDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // A modifier alone is no choice yet: Shift may come before the key it shifts.
    if (key->key() == Qt::Key_Escape) {
        waiting_ = -1;
        sync();
        return true;
    }
    const int code = VirtualKeyCode(key->key(), key->modifiers() & Qt::KeypadModifier);
    const int which = waiting_;
    if (form_.chooseKey(GameKey(which), code))
        waiting_ = -1;
    sync();
    return true;
}

void KeysDialog::reject()
{
    if (waiting_ >= 0) {
        waiting_ = -1;
        sync();
        return;
    }
    forward(QStringLiteral("close frmKeys"), &FrmKeys::cmdCancel_Click);
}

} // namespace skerrow
