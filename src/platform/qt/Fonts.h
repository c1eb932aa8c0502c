#pragma once

#include <QApplication>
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

// The menus, the message boxes and every other widget without a font of its own take the
// same family, at the size the desktop gives them. Left to fontconfig's "sans-serif" they
// came out in Liberation Mono where the Liberation fonts are the only ones installed.
inline void UseSansFontByDefault()
{
    // Read before any is set: setting the default font drops the desktop's fonts for menus.
    QFont widgets = QApplication::font();
    QFont menuBar = QApplication::font("QMenuBar");
    QFont menus = QApplication::font("QMenu");
    for (QFont *font : {&widgets, &menuBar, &menus})
        font->setFamilies({QStringLiteral("Liberation Sans")});
    QApplication::setFont(widgets);
    QApplication::setFont(menuBar, "QMenuBar");
    QApplication::setFont(menus, "QMenu");
}

} // namespace skerrow
