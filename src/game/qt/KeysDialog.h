#pragma once

#include "game/GameKeys.h"
#include "platform/qt/ModalDialog.h"

#include <array>

class QLabel;
class QPushButton;

namespace skerrow {

class FrmKeys;

// Options › Keys…: a button for each of the game's keys; clicked, it takes the next key
// pressed. What the game refuses is said in a line under the buttons.
class KeysDialog : public ModalDialog {
    Q_OBJECT

public:
    KeysDialog(FrmKeys &form, ViewHost &host, QWidget *owner, int scale);

    void sync() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reject() override;  // Esc: Cancel, or the end of waiting for a key

private:
    void forward(const QString &scriptLine, void (FrmKeys::*handler)());
    void waitForKey(int which);

    FrmKeys &form_;
    std::array<QLabel *, kGameKeyCount> actions_{};
    std::array<QPushButton *, kGameKeyCount> keys_{};
    QLabel *lblProblem_;
    // The action whose button waits for a key, or -1.
    int waiting_ = -1;
};

} // namespace skerrow
