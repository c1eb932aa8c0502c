#pragma once

#include "platform/Pictures.h"

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace skerrow {

// The pixels behind each picture of the design, built into the program.
const QPixmap &PicturePixmap(Picture picture);
QIcon WindowIcon();
QCursor LinkCursor();

} // namespace skerrow
