#pragma once

#include "platform/Controls.h"

#include <QtGlobal>

#include <array>
#include <span>

namespace skerrow {

class FrmMain;
struct ModSkerrow;

inline constexpr int kLastLevel = 10;
// Key codes run from 0 to 127; 0 is no key at all.
inline constexpr int kHighestKeyCode = 127;

// The choices of the 'Boss Key' submenu, in its order. Each item carries its key code as
// its tag; None's tag stays empty, which counts as 0.
struct BossKeyChoice {
    const char *caption;  // translated in the context FrmMain
    int keyCode;
};
inline constexpr std::array kBossKeys{
    //: Boss key choice: no key; the menu widens with its text
    BossKeyChoice{QT_TRANSLATE_NOOP("FrmMain", "&None"), 0},
    //: Boss key choice: either Shift key; the menu widens with its text
    BossKeyChoice{QT_TRANSLATE_NOOP("FrmMain", "&Shift"), 16},
    //: Boss key choice: the letter B key; the menu widens with its text
    BossKeyChoice{QT_TRANSLATE_NOOP("FrmMain", "Letter &B"), 66},
    //: Boss key choice: the F11 key; the menu widens with its text
    BossKeyChoice{QT_TRANSLATE_NOOP("FrmMain", "&F11"), 122},
};

// One option of the Options menu: where it is stored, what it is before anything is
// stored, and which menu item shows it. The menu, the Load event, the clicks, the
// runner's state dump and the soak all walk kOptions, so an option is its row here, its
// menu item in FrmMain and its translations. Each is saved the moment it changes.
struct Option {
    enum class Kind {
        CheckMark,  // on or off: the check mark of one item, stored as True or False
        Choice,     // a number held in the shared state, shown as radio items of a submenu
    };

    Kind kind;
    const char *key;       // in the settings file's Options section
    const char *menuName;  // the item's name; a choice's array of items
    // A check mark's own item, or a choice's submenu; its caption, translated in the
    // context FrmMain.
    MenuItem FrmMain::*item;
    const char *caption;
    // A separator line above the item, and its name.
    MenuItem FrmMain::*separatorBefore = nullptr;
    const char *separatorName = nullptr;

    // Check marks: on or off when nothing usable is stored; or, where it is given, what the
    // player's desktop asks for, asked only then.
    bool defaultOn = false;
    bool (*desktopDefault)(FrmMain &form) = nullptr;

    // Choices: the items, the number they choose, what each item stands for, and the
    // default and bounds of a stored number.
    ControlArray<MenuItem> FrmMain::*items = nullptr;
    qint16 ModSkerrow::*held = nullptr;
    int (*itemValue)(const MenuItem &item, int index) = nullptr;
    int defaultValue = 0;
    int lowest = 0;
    int highest = 0;

    // What follows a click at once, before the option is saved (index -1 for a check mark).
    void (*changed)(FrmMain &form, int index) = nullptr;
    // Puts what the option holds into effect: once the Load event has read it, and after
    // every click.
    void (*apply)(FrmMain &form) = nullptr;
};

extern const std::span<const Option> kOptions;

// Reads every option into the Options menu; part of the main window's Load event.
void LoadOptions(FrmMain &form);
// The Click event of an option's item (index within a choice's items, else -1).
void OptionClick(FrmMain &form, const Option &option, int index);

} // namespace skerrow
