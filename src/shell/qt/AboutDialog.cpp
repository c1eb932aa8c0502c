#include "shell/qt/AboutDialog.h"

#include "platform/qt/Pictures.h"
#include "shell/FrmAbout.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace skerrow {

AboutDialog::AboutDialog(FrmAbout &form, ViewHost &host, QWidget *owner, int scale)
    : ModalDialog(form, host, owner, scale), form_(form)
{
    //: Window title of the About box, 337 px wide at 1× less the window buttons; the window manager cuts a longer title
    setWindowTitle(FrmAbout::tr("About Skerrow"));
    setClientSize(FrmAbout::kClientWidth, FrmAbout::kClientHeight);
    addIcon(form.imgSkerrowIcon);

    addLabel(form.lblTitle, gameFont(13, true), form.lblTitle.caption);
    lblVersion_ = addLabel(form.lblVersion, gameFont(11), form.lblVersion.caption);
    auto *info = addLabel(form.lblInfo(0), gameFont(11), form.lblInfo(0).caption);
    info->setWordWrap(true);
    addLabel(form.lblInfo(1), gameFont(11), form.lblInfo(1).caption);

    QFont link = gameFont(11, true);
    link.setUnderline(true);
    QLabel *web = addLabel(form.lblWeb, link, form.lblWeb.caption);
    web->setStyleSheet(QStringLiteral("color: #0000ff"));
    web->adjustSize();  // sized to its text
    web->setCursor(LinkCursor());

    cmdOK_ = new QPushButton(form.cmdOK.caption, this);
    cmdOK_->setFont(gameFont(11));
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
    // A line a game pixel thick: a filled strip, so that it covers whole screen pixels.
    const QRect from = twips(line);
    painter.fillRect(from.left(), from.top(), from.width() + gameScale(), gameScale(), palette().color(QPalette::Mid));
}

} // namespace skerrow
