/*
 * Reads the granny mode, sound, starting level and boss key options from the Options section into
 * ModSkerrow and the main window's menu items. Each click handler writes its option back at once,
 * unscrambled: flags as True or False, the level and boss key as decimal numbers.
 */
#include "settings/OptionsMenu.h"

#include "common/modSkerrow.h"
#include "game/FrmMain.h"
#include "platform/Platform.h"
#include "settings/Settings.h"

namespace skerrow {

namespace {

const QString kOptions = QStringLiteral("Options");

QString flagText(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

void writeOption(FrmMain &form, const QString &key, const QString &value)
{
    // The value is written unscrambled; the final true would delete the key on empty text, which
    // no caller here passes.
    WriteSetting(form.platform.store, kOptions, key, value, false, true);
}

QString readOption(FrmMain &form, const QString &key)
{
    return ReadSetting(form.platform.store, kOptions, key, false);
}

int bossKeyCode(const MenuItem &item)
{
    return TagValue(item.tag);
}

void checkBossKeyItems(FrmMain &form)
{
    for (MenuItem &item : form.mnuBossKey)
        item.checked = bossKeyCode(item) == form.mod.intBossKey;
}

} // namespace

void LoadOptions(FrmMain &form)
{
    ModSkerrow &mod = form.mod;
    const int lowest = form.mnuStartingLevel.lBound();
    const int highest = form.mnuStartingLevel.uBound();
    // An absent or non-numeric value gives the lowest level. Otherwise the number is clamped to
    // the menu's bounds and then rounded half to even.
    mod.intStartLevel = qint16(RoundHalfEven(
        ParseNumber(readOption(form, QStringLiteral("Starting Level")), lowest, lowest, highest)));
    form.mnuStartingLevel(mod.intStartLevel).checked = true;

    form.mnuGrannyMode.checked =
        ParseBoolean(readOption(form, QStringLiteral("Granny Mode")), false);
    form.mnuSound.checked = ParseBoolean(readOption(form, QStringLiteral("Sound")), true);

    // The code is read as a number from 0 to 127, and is 0 when the value is missing or not a
    // number.
    mod.intBossKey = qint16(
        RoundHalfEven(ParseNumber(readOption(form, QStringLiteral("Boss Key")), 0, 0, 127)));
    // These tags hold the items' key codes; checkBossKeyItems ticks each item whose code equals
    // the stored one, so a code that matches none leaves them all unchecked.
    form.mnuBossKey(1).tag = QStringLiteral("16");
    form.mnuBossKey(2).tag = QStringLiteral("66");
    form.mnuBossKey(3).tag = QStringLiteral("122");
    checkBossKeyItems(form);
}

void mnuGrannyMode_Click(FrmMain &form)
{
    form.mnuGrannyMode.checked = !form.mnuGrannyMode.checked;
    writeOption(form, QStringLiteral("Granny Mode"), flagText(form.mnuGrannyMode.checked));
    form.SetGameSpeed();
}

void mnuSound_Click(FrmMain &form)
{
    form.mnuSound.checked = !form.mnuSound.checked;
    writeOption(form, QStringLiteral("Sound"), flagText(form.mnuSound.checked));
}

void mnuStartingLevel_Click(FrmMain &form, int index)
{
    // The old level's item is unticked first, so only the chosen level stays checked.
    form.mnuStartingLevel(form.mod.intStartLevel).checked = false;
    form.mnuStartingLevel(index).checked = true;
    form.mod.intStartLevel = qint16(index);
    writeOption(form, QStringLiteral("Starting Level"), QString::number(index));
}

void mnuBossKey_Click(FrmMain &form, int index)
{
    MenuItem &chosen = form.mnuBossKey(index);
    form.mod.intBossKey = qint16(bossKeyCode(chosen));
    checkBossKeyItems(form);
    // Item 0 sets its code without a message; the others name their key by the menu caption with
    // its & removed.
    if (index != 0) {
        QString key = chosen.caption;
        key.remove(u'&');
        form.platform.messages.show(
            //: Message box after a boss key is chosen. %1 is the key's name as in the menu without its '&' (Shift, Letter B, F11).
            FrmMain::tr("The %1 key has now been set up as the 'boss key'. When you are supposed "
                        "to be working and your boss walks into the room, simply press this key "
                        "and the game will quickly be minimised.")
                .arg(key),
            MsgIcon::Information, MsgButtons::Ok);
    }
    writeOption(form, QStringLiteral("Boss Key"), QString::number(form.mod.intBossKey));
}

} // namespace skerrow
