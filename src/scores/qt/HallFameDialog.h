#pragma once

#include "platform/qt/ModalDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace skerrow {

class FrmHallFame;

class HallFameDialog : public ModalDialog {
    Q_OBJECT

public:
    HallFameDialog(FrmHallFame &form, QtPlatform &platform, QWidget *owner);

    void sync() override;

protected:
    void reject() override;  // Esc is the OK button

private:
    FrmHallFame &form_;
    QLabel *lblDesc_;
    QLabel *lblName_[5];
    QLabel *lblHighScore_[5];
    QLineEdit *txtEnterName_;
    QPushButton *cmdClear_;
    QPushButton *cmdOK_;
    bool entryShown_ = false;
};

} // namespace skerrow
