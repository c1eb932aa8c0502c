#include "scores/FrmHallFame.h"

#include "common/modSkerrow.h"
#include "platform/Platform.h"
#include "scores/HighScores.h"
#include "shell/SoundEffects.h"

namespace skerrow {

namespace {

// Above the table whenever it is only on show.
QString tableCaption()
{
    //: Hall of Fame dialog, above the table; 305 px wide, two lines at most (11 px)
    return FrmHallFame::tr("Here are the top five pig catchers:");
}

} // namespace

FrmHallFame::FrmHallFame(HallOfFame &hallOfFame) : hallOfFame_(hallOfFame)
{
    Place(imgHOFIcon, 120, 120, 480, 480);
    Place(lblDesc, 720, 120, 4575, 495);
    lblDesc.caption = tableCaption();
    for (int row = 1; row <= kHighScoreRows; ++row) {
        const float top = float(720 + 360 * (row - 1));
        Place(lblPosition(row), 360, top, 315, 255);
        lblPosition(row).caption = QString::number(row) + u'.';
        Place(lblName(row), 720, top, row == 1 ? 3615 : 3375, 255);
        Place(lblHighScore(row), 4200, top, 975, 255);
    }
    Place(txtEnterName, 720, 720, 3375, 285);
    txtEnterName.visible = false;
    txtEnterName.maxLength = kMaxNameLength;
    Place(cmdClear, 120, 2760, 1335, 375);
    //: Hall of Fame button, 89 px wide (11 px)
    cmdClear.caption = tr("Clear scores");
    cmdClear.enabled = false;
    Place(cmdOK, 3960, 2760, 1335, 375);
    //: Hall of Fame button, 89 px wide (11 px)
    cmdOK.caption = tr("OK");
}

void FrmHallFame::load()
{
    imgHOFIcon.setPicture(Picture::Icon);
    ShowScores();
    hallOfFame_.sounds.PlaySoundEffect(Sound::Fanfare);
}

void FrmHallFame::ShowScores()
{
    const ModSkerrow &mod = hallOfFame_.mod;
    for (int row = 1; row <= kHighScoreRows; ++row) {
        const bool filled = mod.lngHighScore[row] != 0;
        lblName(row).caption = filled ? mod.strHighName[row] : QString();
        lblHighScore(row).caption = filled ? FormatScore(mod.lngHighScore[row]) : QString();
    }
    // A round that ended without a place while the dialog was open from the menu leaves
    // 6 behind; there is no row 6 to take a name, so the table stays on show.
    if (mod.intNewEntry >= 1 && mod.intNewEntry <= kHighScoreRows) {
        //: Hall of Fame dialog after a round with a high score; 305 px wide, two lines (11 px): keep the line break
        lblDesc.caption = tr("Congratulations! You have achieved a high score.\r\nPlease enter your name:");
        txtEnterName.top = lblName(mod.intNewEntry).top;
        txtEnterName.visible = true;
    } else {
        lblDesc.caption = tableCaption();
        cmdClear.enabled = true;
        txtEnterName.visible = false;
    }
}

void FrmHallFame::switchToEntry()
{
    txtEnterName.text.clear();
    cmdClear.enabled = false;
    ShowScores();
}

void FrmHallFame::cmdOK_Click()
{
    if (txtEnterName.visible) {
        StoreEnteredName(hallOfFame_.mod, txtEnterName.text);
        hallOfFame_.mod.intNewEntry = 0;
        // Kept at once: the player may leave the dialog open while the session ends.
        SaveHighScores(hallOfFame_.mod, hallOfFame_.platform.store);
        ShowScores();
    } else {
        unload();
    }
}

void FrmHallFame::cmdClear_Click()
{
    if (hallOfFame_.platform.messages.show(
            //: Message box (Yes/No) of the Clear scores button; wraps
            tr("Are you sure that you want to clear the high score table?"),
            MsgIcon::Question, MsgButtons::YesNo) == MsgResult::No)
        return;
    ClearHighScores(hallOfFame_.mod);
    ShowScores();
    cmdClear.enabled = false;
}

void FrmHallFame::queryUnload(bool & /*cancel*/)
{
    keepTable();
}

void FrmHallFame::keepTable()
{
    if (txtEnterName.visible)
        StoreEnteredName(hallOfFame_.mod, txtEnterName.text);
    SaveHighScores(hallOfFame_.mod, hallOfFame_.platform.store);
}

} // namespace skerrow
