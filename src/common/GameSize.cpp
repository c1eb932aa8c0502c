/*
 * Picks whole-number scales for the field: the largest that fits a room with chrome, the window's
 * scale from the stored choice, and the full-screen scale.
 */
#include "common/GameSize.h"

#include <algorithm>

namespace skerrow {

int LargestSizeThatFits(QSize room, QSize chrome, int largest)
{
    // Counts down so the first fit is the largest; 1 is never tested. Example: room 1000 x 700,
    // chrome 0 x 40 gives 2, since size 3 needs 850 in height.
    for (int size = largest; size > 1; --size) {
        if (kFieldWidth * size + chrome.width() <= room.width()
            && kFieldHeight * size + chrome.height() <= room.height())
            return size;
    }
    return 1;
}

int WindowSize(int chosen, QSize available, QSize chrome)
{
    if (chosen < 1)
        return LargestSizeThatFits(QSize(available.width(), available.height() * 2 / 3), chrome);
    return LargestSizeThatFits(available, chrome, std::min(chosen, kLargestSize));
}

int FullScreenSize(QSize room)
{
    // Example: 1920 x 1080 gives min(6, 4) = 4.
    return std::max(1, std::min(room.width() / kFieldWidth, room.height() / kFieldHeight));
}

} // namespace skerrow
