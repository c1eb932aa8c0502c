#pragma once

#include <QSize>

namespace skerrow {

// The bitmaps of the window's design. The core only needs to know which picture an image
// holds and how large it is; the front end maps each one to its pixels. The pigs' pictures
// follow FirstPig, one for each pig kind in the kinds' order; the kinds name them.
enum class Picture {
    None,
    Funnel,
    Gulp,
    Bulge,
    Hose,
    Icon,
    FirstPig,
};

constexpr Picture pigPicture(int kind) { return Picture(int(Picture::FirstPig) + kind); }
// The pig kind a picture shows, or -1 for any other picture.
constexpr int pigKindOf(Picture picture)
{
    return picture >= Picture::FirstPig ? int(picture) - int(Picture::FirstPig) : -1;
}

constexpr QSize pictureSize(Picture picture)
{
    switch (picture) {
    case Picture::None: return {};
    case Picture::Funnel: return {64, 48};
    case Picture::Gulp: return {64, 56};
    case Picture::Bulge: return {32, 24};
    case Picture::Hose: return {32, 16};
    case Picture::Icon: return {32, 32};
    default: return {48, 80};  // every pig kind
    }
}

} // namespace skerrow
