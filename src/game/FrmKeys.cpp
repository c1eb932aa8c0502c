#include "game/FrmKeys.h"

#include "common/modSkerrow.h"
#include "game/FrmMain.h"
#include "game/Program.h"
#include "platform/Platform.h"

namespace skerrow {

FrmKeys::FrmKeys(FrmMain &main) : main_(main) {}

void FrmKeys::load()
{
    keys = main_.mod.intGameKey;
    lblProblem.caption.clear();
}

QString FrmKeys::actionName(GameKey which)
{
    switch (which) {
    case GameKey::Left:
        //: Keys dialog: the action beside its key button, left column (about 110 px)
        return tr("Move left");
    case GameKey::Right:
        //: Keys dialog: the action beside its key button, left column (about 110 px)
        return tr("Move right");
    case GameKey::Pause:
        //: Keys dialog: the action beside its key button, left column (about 110 px); the Game menu's Pause
        return tr("Pause");
    case GameKey::NewGame:
        //: Keys dialog: the action beside its key button, left column (about 110 px); the Game menu's New Game
        return tr("New Game");
    }
    return {};
}

bool FrmKeys::chooseKey(GameKey which, int code)
{
    const QString key = KeyName(code);
    switch (RefuseKey(keys, which, code, main_.mod.intBossKey)) {
    case KeyRefusal::None:
        keys[std::size_t(which)] = qint16(code);
        lblProblem.caption.clear();
        return true;
    case KeyRefusal::Unknown:
        //: Keys dialog, the line under the keys (wraps, about 300 px): the key pressed has no use in the game
        lblProblem.caption = tr("That key cannot be used: choose another.");
        break;
    case KeyRefusal::Reserved:
        //: Keys dialog, the line under the keys (wraps): Tab, Return, Esc, Space, F1, Shift and the like. %1 is the key's name.
        lblProblem.caption = tr("%1 is kept for the menus, buttons and help: choose another key.").arg(key);
        break;
    case KeyRefusal::BossKey:
        //: Keys dialog, the line under the keys (wraps). %1 is the key's name; the boss key is chosen in Options › 'Boss Key'.
        lblProblem.caption = tr("%1 is the boss key: choose another key.").arg(key);
        break;
    case KeyRefusal::Taken: {
        GameKey holder = which;
        for (int i = 0; i < kGameKeyCount; ++i)
            if (GameKey(i) != which && keys[std::size_t(i)] == code)
                holder = GameKey(i);
        //: Keys dialog, the line under the keys (wraps). %1 is the key's name, %2 the action that has it ("Move left", "Pause", ...).
        lblProblem.caption = tr("%1 is already the key for %2: choose another key.").arg(key, actionName(holder));
        break;
    }
    }
    return false;
}

void FrmKeys::cmdDefaults_Click()
{
    keys = kDefaultGameKeys;
    lblProblem.caption.clear();
}

void FrmKeys::cmdOK_Click()
{
    main_.mod.intGameKey = keys;
    ShowGameKeys(main_);
    // The result is not used: a failed save leaves the keys as chosen for this run.
    WriteGameKeys(main_.platform.store, keys);
    unload();
}

void ShowGameKeys(FrmMain &form)
{
    form.mnuNewGame.shortcut = KeyName(form.mod.intGameKey[std::size_t(GameKey::NewGame)]);
    form.mnuPause.shortcut = KeyName(form.mod.intGameKey[std::size_t(GameKey::Pause)]);
}

void LoadGameKeys(FrmMain &form)
{
    form.mod.intGameKey = ReadGameKeys(form.platform.store);
    ShowGameKeys(form);
}

void mnuKeys_Click(FrmMain &form)
{
    FrmKeys dialog(form);
    form.program.frmKeys = &dialog;
    form.platform.dialogs.showModal(dialog);
    form.program.frmKeys = nullptr;
}

} // namespace skerrow
