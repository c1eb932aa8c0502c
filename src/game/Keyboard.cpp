#include "common/modSkerrow.h"
#include "game/FrmMain.h"
#include "platform/Platform.h"

namespace skerrow {

namespace {
constexpr int kKeyLeft = 37;
constexpr int kKeyRight = 39;
} // namespace

void FrmMain::Form_KeyDown(int keyCode, int /*shift*/)
{
    // The boss key comes first and works in every screen state, even over the arrows.
    if (keyCode == mod.intBossKey) {
        platform.windows.setWindowState(WindowState::Minimized);
        return;
    }
    if (!timMove.enabled() || (keyCode != kKeyLeft && keyCode != kKeyRight))
        return;

    const int step = keyCode == kKeyRight ? 1 : -1;
    const int position = mod.intSuckerPos + step;
    // Nine positions for eight segments: at 8 the funnel stands right of the last one.
    if (position < imgBottom.lBound() || position > imgBottom.uBound() + 1)
        return;
    mod.intSuckerPos = qint16(position);
    if (imgBulge.visible)
        imgBulge.left += float(step) * imgBulge.width;
    PlaceSucker();
}

} // namespace skerrow
