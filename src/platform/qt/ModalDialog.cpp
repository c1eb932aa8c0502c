#include "platform/qt/ModalDialog.h"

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
    setFixedSize(widthTwips / kTwipsPerPixel, heightTwips / kTwipsPerPixel);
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
    icon->setPixmap(WindowIcon().pixmap(32, 32));
    icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return icon;
}

} // namespace skerrow
