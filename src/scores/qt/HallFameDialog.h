#pragma once

#include "common/modSkerrow.h"
#include "platform/qt/ModalDialog.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace skerrow {

class FrmHallFame;

class HallFameDialog : public ModalDialog {
    Q_OBJECT

public:
    HallFameDialog(FrmHallFame &form, ViewHost &host, QWidget *owner, int scale);

    void sync() override;

protected:
    void reject() override;  // Esc is the OK button
    // On a row whose round was kept: closes the dialog as OK does and plays the round.
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    static void showName(QLabel *label, const QString &name, const QRect &column, int scoreLeft);

    FrmHallFame &form_;
    QLabel *lblDesc_;
    std::array<QLabel *, kHighScoreRows> lblPosition_;
    std::array<QLabel *, kHighScoreRows> lblName_;
    std::array<QLabel *, kHighScoreRows> lblHighScore_;
    QLineEdit *txtEnterName_;
    QPushButton *cmdClear_;
    QPushButton *cmdOK_;
    bool entryShown_ = false;
};

} // namespace skerrow
