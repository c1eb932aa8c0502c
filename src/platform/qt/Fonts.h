#pragma once

#include <QFont>

namespace skerrow {

// Every text of the game, on the play field and in the dialogs, is in this one family:
// Liberation Sans has the metrics of the classic desktop sans fonts the design names.
inline QFont SansFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace skerrow
