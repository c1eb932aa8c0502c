#include "game/Options.h"

#include "common/GameSize.h"
#include "common/modSkerrow.h"
#include "game/FrmMain.h"
#include "platform/Platform.h"
#include "settings/Settings.h"

namespace skerrow {

namespace {

const QString kOptionsSection = QStringLiteral("Options");

int indexOfItem(const MenuItem & /*item*/, int index)
{
    return index;
}

int keyCodeOfItem(const MenuItem &item, int /*index*/)
{
    return TagValue(item.tag);
}

void bossKeyChosen(FrmMain &form, int index)
{
    if (index == 0)
        return;
    QString key = form.mnuBossKey(index).caption;
    key.remove(u'&');
    form.platform.messages.show(
        //: Message box after a boss key is chosen; wraps. %1 is the key's name as in the menu without its '&' (Shift, Letter B, F11).
        FrmMain::tr("The %1 key has now been set up as the 'boss key'. When you are supposed "
                    "to be working and your boss walks into the room, simply press this key "
                    "and the game will quickly be minimised.")
            .arg(key),
        MsgIcon::Information, MsgButtons::Ok);
}

// Every item of a choice has the check mark exactly when it stands for the number held; a
// stored number that matches none leaves them all without.
void checkChosenItem(FrmMain &form, const Option &option)
{
    ControlArray<MenuItem> &items = form.*option.items;
    const int held = form.mod.*option.held;
    for (int i = items.lBound(); i <= items.uBound(); ++i)
        items(i).checked = option.itemValue(items(i), i) == held;
}

// The window shows the size chosen, and the Size items mark the size on show: the one that
// fits when nothing is chosen yet, and the largest that fits when the screen is too small
// for the choice, which stays stored for a larger screen.
void showSize(FrmMain &form)
{
    const int shown = form.platform.windows.showAtSize(form.mod.intSize);
    for (int i = form.mnuSize.lBound(); i <= form.mnuSize.uBound(); ++i)
        form.mnuSize(i).checked = i == shown;
}

QString storedText(const FrmMain &form, const Option &option)
{
    if (option.kind == Option::Kind::CheckMark)
        return (form.*option.item).checked ? QStringLiteral("True") : QStringLiteral("False");
    return QString::number(form.mod.*option.held);
}

} // namespace

// In the menu's order. The Load event reads them all before the window first shows.
const Option kOptionRows[] = {
    {.kind = Option::Kind::CheckMark,
     .key = "Granny Mode",
     .menuName = "mnuGrannyMode",
     .item = &FrmMain::mnuGrannyMode,
     //: Options menu item: the game at half speed; the menu widens with its text
     .caption = QT_TRANSLATE_NOOP("FrmMain", "&Granny Mode"),
     .defaultOn = false,
     // The interval changes at once, also in the middle of a round.
     .changed = [](FrmMain &form, int) { form.SetGameSpeed(); }},
    {.kind = Option::Kind::Choice,
     .key = "Starting Level",
     .menuName = "mnuStartingLevel",
     .item = &FrmMain::mnuStartingLevelRoot,
     //: Options submenu: the level (1 to 10) a new round starts at; the menu widens with its text
     .caption = QT_TRANSLATE_NOOP("FrmMain", "Starting &level"),
     .items = &FrmMain::mnuStartingLevel,
     .held = &ModSkerrow::intStartLevel,
     .itemValue = indexOfItem,
     .defaultValue = 1,
     .lowest = 1,
     .highest = kLastLevel},
    {.kind = Option::Kind::CheckMark,
     .key = "Sound",
     .menuName = "mnuSound",
     .item = &FrmMain::mnuSound,
     //: Options menu item: sound on or off; the menu widens with its text
     .caption = QT_TRANSLATE_NOOP("FrmMain", "&Sound effects"),
     .separatorBefore = &FrmMain::mnuBar15,
     .separatorName = "mnuBar15",
     .defaultOn = true},
    {.kind = Option::Kind::CheckMark,
     .key = "Vibration",
     .menuName = "mnuVibration",
     .item = &FrmMain::mnuVibration,
     //: Options menu item: a gamepad rumbles when a life is lost and when the bomb goes off; the menu widens with its text
     .caption = QT_TRANSLATE_NOOP("FrmMain", "&Vibration"),
     .defaultOn = true},
    {.kind = Option::Kind::CheckMark,
     .key = "Reduce Flashing",
     .menuName = "mnuReduceFlashing",
     .item = &FrmMain::mnuReduceFlashing,
     //: Options menu item (the menu widens with its text): the bomb's explosion glows once instead of flashing red and yellow, for players sensitive to flashing light
     .caption = QT_TRANSLATE_NOOP("FrmMain", "&Reduce flashing"),
     // On where the desktop asks for less motion, until the player chooses.
     .defaultOn = false,
     .desktopDefault = [](FrmMain &form) { return form.platform.windows.prefersLessMotion(); }},
    {.kind = Option::Kind::Choice,
     .key = "Boss Key",
     .menuName = "mnuBossKey",
     .item = &FrmMain::mnuBossKeyRoot,
     //: Options submenu: a key that minimises the game at once when the boss walks in; the menu widens with its text. The quotes are part of the joke.
     .caption = QT_TRANSLATE_NOOP("FrmMain", "'&Boss Key'"),
     .separatorBefore = &FrmMain::mnuBar8,
     .separatorName = "mnuBar8",
     .items = &FrmMain::mnuBossKey,
     .held = &ModSkerrow::intBossKey,
     .itemValue = keyCodeOfItem,
     .defaultValue = 0,
     .lowest = 0,
     .highest = kHighestKeyCode,
     .changed = bossKeyChosen},
    {.kind = Option::Kind::Choice,
     .key = "Size",
     .menuName = "mnuSize",
     .item = &FrmMain::mnuSizeRoot,
     //: Options submenu: how large the game is drawn, 1 to 4 times its own size; the menu widens with its text
     .caption = QT_TRANSLATE_NOOP("FrmMain", "Si&ze"),
     .separatorBefore = &FrmMain::mnuBar20,
     .separatorName = "mnuBar20",
     .items = &FrmMain::mnuSize,
     .held = &ModSkerrow::intSize,
     .itemValue = indexOfItem,
     // Nothing chosen: the window takes a size that suits the screen.
     .defaultValue = 0,
     .lowest = 1,
     .highest = kLargestSize,
     .apply = showSize},
    {.kind = Option::Kind::CheckMark,
     .key = "Full Screen",
     .menuName = "mnuFullScreen",
     .item = &FrmMain::mnuFullScreen,
     //: Options menu item: the game fills the screen; checked while it does. Shortcut Alt+Return (the main Enter key), shown by Qt beside the item in its own words. The menu widens with its text
     .caption = QT_TRANSLATE_NOOP("FrmMain", "&Full screen"),
     .defaultOn = false,
     .apply = [](FrmMain &form) { form.platform.windows.setFullScreen(form.mnuFullScreen.checked); }},
};

const std::span<const Option> kOptions{kOptionRows};

void LoadOptions(FrmMain &form)
{
    for (const Option &option : kOptions) {
        const QString stored =
            ReadSetting(form.platform.store, kOptionsSection, QLatin1String(option.key), false);
        if (option.kind == Option::Kind::CheckMark) {
            bool on = ParseBoolean(stored, option.defaultOn);
            // A text that reads as neither leaves the default to decide.
            const bool unusable = ParseBoolean(stored, !option.defaultOn) != on;
            if (unusable && option.desktopDefault)
                on = option.desktopDefault(form);
            (form.*option.item).checked = on;
        } else {
            form.mod.*option.held = qint16(RoundHalfEven(
                ParseNumber(stored, option.defaultValue, option.lowest, option.highest)));
            checkChosenItem(form, option);
        }
        if (option.apply)
            option.apply(form);
    }
}

void OptionClick(FrmMain &form, const Option &option, int index)
{
    if (option.kind == Option::Kind::CheckMark) {
        MenuItem &item = form.*option.item;
        item.checked = !item.checked;
    } else {
        ControlArray<MenuItem> &items = form.*option.items;
        form.mod.*option.held = qint16(option.itemValue(items(index), index));
        checkChosenItem(form, option);
    }
    if (option.changed)
        option.changed(form, index);
    if (option.apply)
        option.apply(form);
    // The result is not used: a failed save leaves the option as chosen for this run.
    WriteSetting(form.platform.store, kOptionsSection, QLatin1String(option.key),
                 storedText(form, option), false, true);
}

} // namespace skerrow
