#include "platform/qt/ModalDialog.h"

#include "platform/qt/Fonts.h"
#include "platform/qt/Pictures.h"

#include <QLabel>
#include <QWindow>

namespace skerrow {

void GiveFocusBack(QWidget *owner)
{
    // Exposed, not "not minimised": a window manager that ignores a minimise request
    // leaves Qt counting the window as minimised while it stands in front.
    if (owner && owner->windowHandle() && owner->windowHandle()->isExposed())
        owner->activateWindow();
}

void ModalDialog::setClientSize(int widthTwips, int heightTwips)
{
    setFixedSize(widthTwips / kTwipsPerPixel * scale_, heightTwips / kTwipsPerPixel * scale_);
}

QFont ModalDialog::gameFont(int pixels, bool bold) const
{
    return SansFont(pixels * scale_, bold);
}

QLabel *ModalDialog::addLabel(const Control &place, const QFont &font, const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setGeometry(twips(place));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel *ModalDialog::addIcon(const Control &place)
{
    auto *icon = new QLabel(this);
    icon->setGeometry(twips(place));
    // The 32-pixel picture grown by whole pixels, crisp as the play field's pictures.
    const int side = 32 * scale_;
    icon->setPixmap(PicturePixmap(PictureName(Picture::Icon)).scaled(side, side, Qt::IgnoreAspectRatio,
                                                                     Qt::FastTransformation));
    icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return icon;
}

} // namespace skerrow
