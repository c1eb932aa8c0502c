#include "common/modSkerrow.h"
#include "game/FrmMain.h"
#include "game/PigKinds.h"
#include "platform/Platform.h"

#include <cmath>

namespace skerrow {

// The random draws come in a fixed order (kind, then columns until one is clear), so a
// scripted sequence of numbers replays the same game.
void FrmMain::LaunchPig(int slot, bool forceSick)
{
    Image &pig = imgFallPig(slot);

    int kind = kSickPig;
    if (!forceSick) {
        const double r = platform.random.next();
        const int joined = KindsAtLevel(mod.intLevel);
        // Level 0, before any round, has no kinds: the first one, as always.
        kind = joined == 0 ? 0 : JoinedKind(mod.intLevel, int(std::floor(joined * r)));
    }
    SetPigKind(slot, kind);

    const Image &hose = imgBottom(imgBottom.lBound());
    for (;;) {
        const double r = platform.random.next();
        const int column = int(std::floor(r * imgBottom.uBound())) + 1;
        pig.left = hose.left + hose.width * float(column) - float(int(pig.width) / 2);

        // A pig in play blocks its own column and both neighbours; at most two pigs are
        // in play here, so a clear column always exists.
        bool blocked = false;
        for (int other = imgFallPig.lBound(); other <= imgFallPig.uBound() && !blocked; ++other) {
            const Image &o = imgFallPig(other);
            if (other != slot && o.visible && o.left + o.width >= pig.left
                && o.left <= pig.left + pig.width)
                blocked = true;
        }
        if (!blocked)
            break;
    }
    pig.top = -pig.height;
    pig.visible = true;
}

} // namespace skerrow
