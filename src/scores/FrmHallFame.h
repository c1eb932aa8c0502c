#pragma once

#include "common/modSkerrow.h"
#include "platform/Controls.h"
#include "platform/Form.h"

#include <QCoreApplication>

namespace skerrow {

struct HallOfFame;

// The Hall of Fame dialog. Places and sizes are in twips (15 to a pixel). It holds no
// data of its own: it shows and changes the table of the shared state.
class FrmHallFame : public Form {
    Q_DECLARE_TR_FUNCTIONS(FrmHallFame)

public:
    static constexpr int kClientWidth = 5400;
    static constexpr int kClientHeight = 3240;

    explicit FrmHallFame(HallOfFame &hallOfFame);

    QString name() const override { return QStringLiteral("frmHallFame"); }
    void load() override;
    void queryUnload(bool &cancel) override;

    void ShowScores();
    void cmdOK_Click();
    void cmdClear_Click();
    // A round that ended while this dialog was open from the menu hands its entry here.
    void switchToEntry();
    // What closing the dialog keeps: the name typed so far and the table, saved. Also for
    // a program told to stop (the session ends) with the dialog still open.
    void keepTable();

    bool isEntryMode() const { return txtEnterName.visible; }

    Image imgHOFIcon;
    Label lblDesc;
    ControlArray<Label> lblPosition{1, kHighScoreRows};
    ControlArray<Label> lblName{1, kHighScoreRows};
    ControlArray<Label> lblHighScore{1, kHighScoreRows};
    TextBox txtEnterName;
    Button cmdClear;
    Button cmdOK;

private:
    HallOfFame &hallOfFame_;
};

} // namespace skerrow
