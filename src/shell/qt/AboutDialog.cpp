#include "shell/qt/AboutDialog.h"

#include "platform/qt/Pictures.h"
#include "shell/FrmAbout.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace skerrow {

namespace {

QLabel *plainLabel(QWidget *parent, const Label &model, const QFont &font)
{
    auto *label = new QLabel(model.caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setGeometry(ModalDialog::twips(model));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QFont sans(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

AboutDialog::AboutDialog(FrmAbout &form, QtPlatform &platform, QWidget *owner)
    : ModalDialog(form, platform, owner), form_(form)
{
    setWindowTitle(QStringLiteral("About Skerrow"));
    setFixedSize(FrmAbout::kClientWidth / kTwipsPerPixel, FrmAbout::kClientHeight / kTwipsPerPixel);

    auto *icon = new QLabel(this);
    icon->setGeometry(twips(form.imgSkerrowIcon));
    icon->setPixmap(WindowIcon().pixmap(32, 32));
    icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    plainLabel(this, form.lblTitle, sans(13, true));
    lblVersion_ = plainLabel(this, form.lblVersion, sans(11));
    auto *info = plainLabel(this, form.lblInfo(0), sans(11));
    info->setWordWrap(true);
    plainLabel(this, form.lblInfo(1), sans(11));

    QFont link = sans(11, true);
    link.setUnderline(true);
    QLabel *web = plainLabel(this, form.lblWeb, link);
    web->setStyleSheet(QStringLiteral("color: #0000ff"));
    web->adjustSize();  // sized to its text
    web->setCursor(LinkCursor());

    cmdOK_ = new QPushButton(form.cmdOK.caption, this);
    cmdOK_->setFont(sans(11));
    cmdOK_->setGeometry(twips(form.cmdOK));
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, [this] {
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
