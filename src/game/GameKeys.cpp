#include "game/GameKeys.h"

#include "common/modSkerrow.h"
#include "settings/Settings.h"

namespace skerrow {

namespace {

const QString kOptionsSection = QStringLiteral("Options");

struct NamedKey {
    int code;
    const char *name;
};

constexpr NamedKey kNamedKeys[] = {
    {8, "Backspace"}, {19, "Pause"}, {33, "PgUp"}, {34, "PgDown"}, {35, "End"},
    {36, "Home"},     {37, "Left"},  {38, "Up"},   {39, "Right"},  {40, "Down"},
    {45, "Ins"},      {46, "Del"},   {106, "Num+*"}, {107, "Num++"}, {109, "Num+-"},
    {110, "Num+."},   {111, "Num+/"},
    // Named only to say why they are refused.
    {9, "Tab"},       {13, "Return"}, {16, "Shift"}, {17, "Ctrl"}, {18, "Alt"},
    {20, "CapsLock"}, {27, "Esc"},    {32, "Space"}, {44, "Print"}, {91, "Meta"},
    {93, "Menu"},
};

// Tab and Space belong to the buttons on the field, Return and Esc to the dialogs, F1 to
// the help, the modifiers to every shortcut; the others are the desktop's.
constexpr int kReserved[] = {9, 13, 16, 17, 18, 20, 27, 32, 44, 91, 93, 112};

bool isReserved(int code)
{
    for (int reserved : kReserved)
        if (reserved == code)
            return true;
    return false;
}

} // namespace

QString KeyName(int code)
{
    if (code >= 65 && code <= 90)
        return QString(QChar(code));
    if (code >= 48 && code <= 57)
        return QString(QChar(code));
    if (code >= 96 && code <= 105)
        return QStringLiteral("Num+") + QChar(u'0' + (code - 96));
    // The codes stop at 127: F16.
    if (code >= 112 && code <= 127)
        return QStringLiteral("F%1").arg(code - 111);
    for (const NamedKey &key : kNamedKeys)
        if (key.code == code)
            return QLatin1String(key.name);
    return {};
}

KeyRefusal RefuseKey(const GameKeys &keys, GameKey which, int code, int bossKey)
{
    if (KeyName(code).isEmpty())
        return KeyRefusal::Unknown;
    if (isReserved(code))
        return KeyRefusal::Reserved;
    if (code == bossKey)
        return KeyRefusal::BossKey;
    for (int i = 0; i < kGameKeyCount; ++i)
        if (i != int(which) && keys[std::size_t(i)] == code)
            return KeyRefusal::Taken;
    return KeyRefusal::None;
}

GameKeys ReadGameKeys(SettingsStore &store)
{
    GameKeys keys = kDefaultGameKeys;
    bool anyStored = false;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const QString stored = ReadSetting(store, kOptionsSection, QLatin1String(kGameKeySettings[i]), false);
        if (stored.isEmpty())
            continue;
        anyStored = true;
        // Whole numbers only: "37.5" or "1e1" is no key a player chose.
        bool ok = false;
        const int code = stored.trimmed().toInt(&ok);
        if (!ok)
            return kDefaultGameKeys;
        keys[i] = qint16(qBound(-1, code, 1000));
    }
    if (!anyStored)
        return keys;
    // Nor may a chosen key be the boss key, which is tested first and would leave that
    // action without a key: the dialog refuses it, and a file edited by hand gets the
    // defaults. (Over the design's arrows a stored boss key still wins, as it always did.)
    const int bossKey = int(RoundHalfEven(ParseNumber(
        ReadSetting(store, kOptionsSection, QStringLiteral("Boss Key"), false), 0, 0, 127)));
    for (int i = 0; i < kGameKeyCount; ++i)
        if (RefuseKey(keys, GameKey(i), keys[std::size_t(i)], bossKey) != KeyRefusal::None)
            return kDefaultGameKeys;
    return keys;
}

bool WriteGameKeys(SettingsStore &store, const GameKeys &keys)
{
    bool ok = true;
    for (std::size_t i = 0; i < keys.size(); ++i)
        ok = WriteSetting(store, kOptionsSection, QLatin1String(kGameKeySettings[i]),
                          QString::number(keys[i]), false, true)
             && ok;
    return ok;
}

} // namespace skerrow
