#pragma once

#include "game/GameKeys.h"
#include "platform/Controls.h"
#include "platform/Form.h"

#include <QCoreApplication>

namespace skerrow {

class FrmMain;

// Options › Keys…: the player gives Left, Right, Pause and New Game keys of their own. The
// choice is tried out here and takes effect, stored, with OK.
class FrmKeys : public Form {
    Q_DECLARE_TR_FUNCTIONS(FrmKeys)

public:
    explicit FrmKeys(FrmMain &main);

    QString name() const override { return QStringLiteral("frmKeys"); }
    void load() override;

    // The action's name as the dialog shows it beside its key.
    static QString actionName(GameKey which);

    // The player pressed `code` for `which`: taken, or refused with the reason in
    // lblProblem. Returns whether it was taken.
    bool chooseKey(GameKey which, int code);
    void cmdDefaults_Click();
    // Stores the keys and puts them into effect at once.
    void cmdOK_Click();
    void cmdCancel_Click() { unload(); }

    GameKeys keys = kDefaultGameKeys;
    Label lblProblem;

private:
    FrmMain &main_;
};

// The keys held in the shared state reach the menu: New Game and Pause show theirs.
void ShowGameKeys(FrmMain &form);
// Part of the main window's Load event.
void LoadGameKeys(FrmMain &form);
// Options › Keys….
void mnuKeys_Click(FrmMain &form);

} // namespace skerrow
