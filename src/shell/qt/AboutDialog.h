/*
 * The Qt window for the About box, built from the controls of a FrmAbout it keeps: sync copies the
 * version caption again, and the separator line is painted rather than a widget.
 */
#pragma once

#include "platform/qt/ModalDialog.h"

class QLabel;
class QPushButton;

namespace skerrow {

class FrmAbout;

class AboutDialog : public ModalDialog {
    Q_OBJECT

public:
    AboutDialog(FrmAbout &form, ViewHost &host, QWidget *owner, int scale);

    void sync() override;

protected:
    void reject() override;  // Esc is the OK button
    void paintEvent(QPaintEvent *event) override;

private:
    FrmAbout &form_;
    QLabel *lblVersion_;
    QPushButton *cmdOK_;
};

} // namespace skerrow
