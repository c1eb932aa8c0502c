#include "platform/qt/Pictures.h"

#include <map>

namespace skerrow {

namespace {

QString resourceName(Picture picture)
{
    switch (picture) {
    case Picture::None: return {};
    case Picture::Funnel: return QStringLiteral(":/pictures/funnel.png");
    case Picture::Gulp: return QStringLiteral(":/pictures/gulp.png");
    case Picture::Bulge: return QStringLiteral(":/pictures/bulge.png");
    case Picture::Hose: return QStringLiteral(":/pictures/hose.png");
    case Picture::Icon: return QStringLiteral(":/pictures/icon32.png");
    default:
        return QStringLiteral(":/pictures/pig%1.png").arg(int(picture) - int(Picture::Pig0));
    }
}

} // namespace

const QPixmap &PicturePixmap(Picture picture)
{
    static std::map<Picture, QPixmap> cache;
    auto found = cache.find(picture);
    if (found == cache.end())
        found = cache.emplace(picture, QPixmap(resourceName(picture))).first;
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
