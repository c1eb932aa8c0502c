#pragma once

#include "platform/Pictures.h"

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace skerrow {

// The pixels of a picture built into the program, assets/pictures/NAME.png by its NAME.
// The build embeds the window's fixed pictures and every picture the pig kinds name.
const QPixmap &PicturePixmap(const QString &name);
// The name of one of the window's fixed pictures (not a pig's: the pig kinds name those).
QString PictureName(Picture picture);
QIcon WindowIcon();
QCursor LinkCursor();

} // namespace skerrow
