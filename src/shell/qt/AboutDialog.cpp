#include "shell/qt/AboutDialog.h"

#include "platform/qt/Fonts.h"
#include "platform/qt/Pictures.h"
#include "shell/FrmAbout.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace skerrow {

AboutDialog::AboutDialog(FrmAbout &form, ViewHost &host, QWidget *owner)
    : ModalDialog(form, host, owner), form_(form)
{
    //: Window title of the About box
    setWindowTitle(FrmAbout::tr("About Skerrow"));
    setClientSize(FrmAbout::kClientWidth, FrmAbout::kClientHeight);
    addIcon(form.imgSkerrowIcon);

    addLabel(form.lblTitle, SansFont(13, true), form.lblTitle.caption);
    lblVersion_ = addLabel(form.lblVersion, SansFont(11), form.lblVersion.caption);
    auto *info = addLabel(form.lblInfo(0), SansFont(11), form.lblInfo(0).caption);
    info->setWordWrap(true);
    addLabel(form.lblInfo(1), SansFont(11), form.lblInfo(1).caption);

    QFont link = SansFont(11, true);
    link.setUnderline(true);
    QLabel *web = addLabel(form.lblWeb, link, form.lblWeb.caption);
    web->setStyleSheet(QStringLiteral("color: #0000ff"));
    web->adjustSize();  // sized to its text
    web->setCursor(LinkCursor());

    cmdOK_ = new QPushButton(form.cmdOK.caption, this);
    cmdOK_->setFont(SansFont(11));
    cmdOK_->setGeometry(twips(form.cmdOK));
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, [this] {
        eventBegins(QStringLiteral("click cmdOK"));
        form_.cmdOK_Click();
        afterEvent();
    });
}

void AboutDialog::sync()
{
    lblVersion_->setText(form_.lblVersion.caption);
}

void AboutDialog::reject()
{
    cmdOK_->click();
}

void AboutDialog::paintEvent(QPaintEvent *event)
{
    ModalDialog::paintEvent(event);
    const Control &line = form_.linSep;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    const QRect from = twips(line);
    painter.drawLine(from.left(), from.top(), from.left() + from.width(), from.top());
}

} // namespace skerrow
