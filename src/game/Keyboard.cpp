#include "common/modSkerrow.h"
#include "game/FrmMain.h"
#include "platform/Platform.h"

namespace skerrow {

namespace {
qint16 keyOf(const ModSkerrow &mod, GameKey which)
{
    return mod.intGameKey[std::size_t(which)];
}
} // namespace

QString FrmMain::MenuForKey(int keyCode) const
{
    // The boss key wins over every other use of its key.
    if (keyCode == mod.intBossKey)
        return {};
    if (keyCode == keyOf(mod, GameKey::NewGame))
        return QStringLiteral("mnuNewGame");
    if (keyCode == keyOf(mod, GameKey::Pause))
        return QStringLiteral("mnuPause");
    return {};
}

void FrmMain::Form_KeyDown(int keyCode, int /*shift*/)
{
    // The boss key comes first and works in every screen state, even over the arrows.
    if (keyCode == mod.intBossKey) {
        platform.windows.setWindowState(WindowState::Minimized);
        return;
    }
    // New Game and Pause are their menu items' clicks, a disabled item doing nothing.
    if (const QString menu = MenuForKey(keyCode); !menu.isEmpty()) {
        clickMenu(menu);
        return;
    }
    const bool left = keyCode == keyOf(mod, GameKey::Left);
    const bool right = keyCode == keyOf(mod, GameKey::Right);
    if (!timMove.enabled() || (!left && !right))
        return;

    const int step = right ? 1 : -1;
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
