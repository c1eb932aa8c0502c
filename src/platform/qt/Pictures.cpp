/*
 * Maps the window's fixed pictures to resource names and loads pixmaps from the :/pictures
 * resource folder, caching each one by name. It also builds the window icon from its two sizes and
 * the link cursor.
 */
#include "platform/qt/Pictures.h"

#include <map>

namespace skerrow {

QString PictureName(Picture picture)
{
    switch (picture) {
    case Picture::Funnel: return QStringLiteral("funnel");
    case Picture::Gulp: return QStringLiteral("gulp");
    case Picture::Bulge: return QStringLiteral("bulge");
    case Picture::Hose: return QStringLiteral("hose");
    case Picture::Icon: return QStringLiteral("icon32");
    // An unknown picture gets an empty name, which PicturePixmap turns into a null pixmap.
    default: return {};
    }
}

const QPixmap &PicturePixmap(const QString &name)
{
    // std::map nodes never move, so a returned reference stays valid after later insertions.
    static std::map<QString, QPixmap> cache;
    auto found = cache.find(name);
    if (found == cache.end()) {
        // A name with no resource gives a null pixmap, cached like any other, so each file is
        // tried only once.
        const QPixmap pixmap = name.isEmpty() ? QPixmap()
                                              : QPixmap(QStringLiteral(":/pictures/%1.png").arg(name));
        found = cache.emplace(name, pixmap).first;
    }
    return found->second;
}

QIcon WindowIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/pictures/icon16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/pictures/icon32.png"), QSize(32, 32));
    return icon;
}

QCursor LinkCursor()
{
    // The fingertip is the hot spot.
    return QCursor(QPixmap(QStringLiteral(":/pictures/cursor_link.png")), 12, 1);
}

} // namespace skerrow
