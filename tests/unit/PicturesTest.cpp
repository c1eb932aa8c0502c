// Every picture the game names is built into the program at the size the design gives it:
// a pig kind added to the table without its picture, or a picture the build left out,
// shows here rather than as an empty place on the field.
#include "game/PigKinds.h"
#include "platform/Pictures.h"
#include "platform/qt/Pictures.h"

#include <QImage>

#include <gtest/gtest.h>

namespace skerrow {
namespace {

QSize builtInSize(const QString &name)
{
    return QImage(QStringLiteral(":/pictures/%1.png").arg(name)).size();
}

TEST(Pictures, EveryPigKindHasItsPictureAtThePigsSize)
{
    for (int kind = 0; kind < kPigKindCount; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(builtInSize(QLatin1String(kPigKinds[std::size_t(kind)].picture)),
                  pictureSize(pigPicture(kind)));
        EXPECT_EQ(pigKindOf(pigPicture(kind)), kind);
    }
}

TEST(Pictures, EveryFixedPictureIsBuiltInAtItsSize)
{
    for (int picture = int(Picture::None) + 1; picture < int(Picture::FirstPig); ++picture) {
        SCOPED_TRACE(picture);
        EXPECT_EQ(builtInSize(PictureName(Picture(picture))), pictureSize(Picture(picture)));
        EXPECT_EQ(pigKindOf(Picture(picture)), -1);
    }
}

} // namespace
} // namespace skerrow
