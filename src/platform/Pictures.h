#pragma once

#include <QSize>

namespace skerrow {

// The bitmaps of the window's design. The core only needs to know which picture an image
// holds and how large it is; the front end maps each one to its pixels.
enum class Picture {
    None,
    Pig0, Pig1, Pig2, Pig3, Pig4, Pig5, Pig6, Pig7, Pig8, Pig9, Pig10, Pig11, Pig12,
    Funnel,
    Gulp,
    Bulge,
    Hose,
    Icon,
};

constexpr Picture pigPicture(int kind) { return Picture(int(Picture::Pig0) + kind); }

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
