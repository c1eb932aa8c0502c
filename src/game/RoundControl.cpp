#include "common/modSkerrow.h"
#include "game/FrmMain.h"
#include "game/Program.h"
#include "platform/Platform.h"
#include "scores/HighScores.h"

namespace skerrow {

void FrmMain::NewGame()
{
    if (isTitleShowing()) {
        SetArrayVisible(lblTitle, false, -1, -1);
        SetArrayVisible(imgStorePig, false, -1, -1);
        lblWeb.visible = false;
        //: The Play Game button after a round has ended. 129 px wide, 11 px bold.
        cmdPlay.caption = tr("Start again");
        cmdPlay.top = float(RoundHalfEven(kScaleHeight - cmdPlay.height) / 2);
        lblScore.visible = true;
        lblLevel.visible = true;
        shpResults.visible = true;
    } else {
        //: Message box (Yes/No) when New Game is chosen during a round
        if (isRoundInProgress()
            && platform.messages.show(tr("Are you sure you want to start a new game?"),
                                      MsgIcon::Question, MsgButtons::YesNo) == MsgResult::No)
            return;
        lblGameOver.visible = false;
    }
    program.beginRound();
    SetArrayVisible(imgLives, true, -1, -1);
    SetPlayMode(true);
    mod.intSuckerPos = qint16((imgBottom.uBound() + 1) / 2);
    PlaceSucker();
    mod.intLives = kLives;
    intLaunchTick = 0;
    mod.lngScore = 0;
    lblScore.caption = QStringLiteral("0");
    mod.intLevel = mod.intStartLevel;
    lblLevel.caption = LevelCaption(mod.intLevel);
    SetGameSpeed();
    //: Banner across the top of the field when a round starts (16 px bold, 320 px wide).
    ShowMessage(tr("Get Ready..."));
    mnuPause.checked = false;
    mnuPause.enabled = true;
    timMove.setEnabled(true);
}

void FrmMain::SetPlayMode(bool on)
{
    cmdPaused.visible = false;
    mnuPause.enabled = on;
    SetArrayVisible(imgFallPig, false, -1, -1);
    SetArrayVisible(imgBottom, false, -1, -1);
    imgSucker(0).visible = on;
    imgSucker(1).visible = false;
    imgBulge.visible = false;
    lblMessage.visible = false;
    cmdPlay.visible = !on;
}

void FrmMain::SetGameSpeed()
{
    const int factor = mnuGrannyMode.checked ? 2 : 1;
    timMove.setInterval(factor * (kBaseInterval - kIntervalPerLevel * mod.intLevel));
}

void FrmMain::PlaceSucker()
{
    for (int i = imgBottom.lBound(); i <= imgBottom.uBound(); ++i)
        imgBottom(i).visible = i < mod.intSuckerPos;
    const Image &first = imgBottom(imgBottom.lBound());
    imgSucker(0).left = first.left + float(mod.intSuckerPos) * first.width;
    imgSucker(1).left = imgSucker(0).left;
}

void FrmMain::ShowMessage(const QString &text)
{
    lblMessage.caption = text;
    lblMessage.visible = true;
    lblMessage.tag = QStringLiteral("1");
}

// The command itself tests nothing: it is only reachable during a round.
void FrmMain::PauseCommand()
{
    mnuPause.checked = !mnuPause.checked;
    cmdPaused.visible = mnuPause.checked;
    timMove.setEnabled(!mnuPause.checked);
}

void FrmMain::Form_Resize()
{
    if (platform.windows.windowState() == WindowState::Minimized && mayPause())
        PauseCommand();
}

void FrmMain::EndGame()
{
    timMove.setEnabled(false);
    mnuPause.checked = false;
    SetPlayMode(false);
    lblGameOver.visible = true;
    InsertHighScore(program.hallOfFame, mod.lngScore);
}

// About a second of flashing: each frame is red or, twice as often, yellow.
void FrmMain::PlayExplosion()
{
    constexpr int kFrames = 50;
    constexpr double kFrameSeconds = 0.02;
    shpExplosion.visible = true;
    for (int frame = 0; frame < kFrames; ++frame) {
        const int colour = int(platform.random.next() * 3);
        shpExplosion.fillColor = colour != 0 ? kYellow : kRed;
        // Holds the thread without handing control back to the event loop: no tick, key
        // or menu command may run during the flash. A clock that goes back has passed
        // midnight and ends the wait.
        const double start = platform.clock.secondsSinceMidnight();
        for (;;) {
            const double now = platform.clock.secondsSinceMidnight();
            if (now >= start + kFrameSeconds || now < start)
                break;
            platform.clock.pause();
        }
        platform.windows.refresh(shpExplosion);
    }
    shpExplosion.visible = false;
}

void FrmMain::Form_QueryUnload(bool &cancel, int /*unloadMode*/)
{
    if (cmdPlay.visible)
        return;
    if (platform.messages.show(
            //: Message box (Yes/No) when the window is closed during a round
            tr("Are you sure you want to quit while a game is in progress?"),
            MsgIcon::Question, MsgButtons::YesNo) == MsgResult::No) {
        cancel = true;
        return;
    }
    // A tick may have ended the round while the question was open; ending it again would
    // offer the same score to the Hall of Fame twice.
    if (isRoundInProgress())
        EndGame();
}

void FrmMain::ExitCommand()
{
    bool cancel = false;
    Form_QueryUnload(cancel, 1);
    if (!cancel)
        platform.windows.endProgram();
}

} // namespace skerrow
