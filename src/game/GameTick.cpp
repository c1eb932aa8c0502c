#include "common/modSkerrow.h"
#include "game/FrmMain.h"
#include "game/PigKinds.h"
#include "platform/Platform.h"
#include "shell/SoundEffects.h"

namespace skerrow {

// The steps run in the design's order: every pig moves before anything it did counts, and
// a lost last life ends the round before its points.
void FrmMain::timMove_Timer()
{
    if (!timMove.enabled())
        return;

    // A dialog, a message box or another program in front pauses the round; this tick
    // still runs to its end.
    if (!platform.windows.isMainWindowActive())
        PauseCommand();

    CountDownBanner();
    AnimateSucker();

    TickOutcome outcome;
    for (int i = imgFallPig.lBound(); i <= imgFallPig.uBound(); ++i) {
        if (imgFallPig(i).visible && !MovePig(i, outcome))
            return;
    }
    if (outcome.lifeLost && !LoseLife(outcome.soundName))
        return;
    if (outcome.points != 0)
        AddPoints(outcome.points, outcome.soundName);
    if (!outcome.soundName.isEmpty())
        PlaySoundEffect(*this, outcome.soundName);

    LaunchOnCadence(outcome.forceSick);
}

// The banner stays up for about two seconds, counted in ticks of the current speed.
void FrmMain::CountDownBanner()
{
    if (int counter = TagValue(lblMessage.tag); counter != 0) {
        ++counter;
        lblMessage.tag = QString::number(counter);
        if (counter >= 2000 / timMove.interval()) {
            lblMessage.tag = QStringLiteral("0");
            lblMessage.visible = false;
        }
    }
}

// A swallowed pig shows as the gulp for one tick, then as a bulge running down the hose.
void FrmMain::AnimateSucker()
{
    Image &funnel = imgSucker(0);
    Image &gulp = imgSucker(1);
    if (gulp.visible) {
        funnel.visible = true;
        gulp.visible = false;
        if (mod.intSuckerPos > 0) {
            imgBulge.left = imgBottom(mod.intSuckerPos - 1).left;
            imgBulge.visible = true;
        }
    } else if (imgBulge.visible) {
        imgBulge.left -= 1.5f * imgBulge.width;
        if (imgBulge.left + imgBulge.width <= 0)
            imgBulge.visible = false;
    }
}

// False when the pig has ended the round there and then.
bool FrmMain::MovePig(int slot, TickOutcome &outcome)
{
    Image &pig = imgFallPig(slot);
    const int kind = TagValue(pig.tag);
    if (kind > kRocketPig) {
        RocketTakeOff(slot, kind, outcome.soundName);
        return true;
    }

    // Whether the pig is over the funnel counts from where it was before this step.
    const Image &funnel = imgSucker(0);
    const bool overFunnel =
        pig.left + pig.width > funnel.left && pig.left < funnel.left + funnel.width;
    pig.top += 16;

    if (pig.top + pig.height + 20 > kCatchLine && !overFunnel && kind == kRocketPig) {
        SetPigKind(slot, kRocketFolding);
        return true;
    }
    if (pig.top + pig.height <= kCatchLine)
        return true;

    if (overFunnel) {
        if (!CatchPig(kind, outcome))
            return false;
    } else if (kPigKinds[std::size_t(kind)].costsLifeIfMissed) {
        outcome.lifeLost = true;
    }
    pig.visible = false;
    return true;
}

// A missed rocket pig folds its parachute, lights its rocket and rises off the top.
void FrmMain::RocketTakeOff(int slot, int kind, QString &soundName)
{
    Image &pig = imgFallPig(slot);
    if (kind < imgStorePig.uBound())
        ++kind;
    SetPigKind(slot, kind);
    if (kind >= kRocketIgnition) {
        if (kind == kRocketIgnition)
            soundName = QStringLiteral("Rocket.wav");
        pig.top -= 50;
        if (pig.top + pig.height - 8 < 0)
            pig.visible = false;
    }
}

// False when the bomb has ended the round.
bool FrmMain::CatchPig(int kind, TickOutcome &outcome)
{
    const PigKind &rules = kPigKinds[std::size_t(kind)];
    if (rules.points != 0)
        outcome.points = qint16(rules.points);
    if (rules.catchSound)
        outcome.soundName = QString::fromLatin1(rules.catchSound);

    switch (kind) {
    case kSuperBonusPig:
        ShowMessage(QStringLiteral("SUPER BONUS PIG!"));
        break;
    case kSickPig:
        for (int j = imgFallPig.lBound(); j <= imgFallPig.uBound(); ++j)
            SetPigKind(j, kSickPig);
        outcome.forceSick = true;
        break;
    case kSkullPig:
        // With no spare life left this is an ordinary last life lost.
        outcome.lifeLost = true;
        break;
    case kBombPig:
        SetArrayVisible(imgLives, false, -1, -1);
        PlaySoundEffect(*this, QStringLiteral("Xplosion.wav"));
        PlayExplosion();
        EndGame();
        return false;
    default:
        break;
    }
    imgSucker(0).visible = false;
    imgSucker(1).visible = true;
    return true;
}

// False when it was the last life and the round is over.
bool FrmMain::LoseLife(QString &soundName)
{
    --mod.intLives;
    if (mod.intLives < 0) {
        PlaySoundEffect(*this, QStringLiteral("DingDong.wav"));
        EndGame();
        return false;
    }
    imgLives(mod.intLives).visible = false;
    soundName = QStringLiteral("Aargh.wav");
    return true;
}

// Every 150 points is a level, up to the last one; a new level's fanfare wins over any
// other sound, and plain points ding only when nothing else sounds.
void FrmMain::AddPoints(qint16 points, QString &soundName)
{
    mod.lngScore += points;
    lblScore.caption = FormatScore(mod.lngScore);
    const auto level =
        qint16(RoundHalfEven(ClampValue(mod.lngScore / 150 + 1, 1, mnuStartingLevel.uBound())));
    if (level > mod.intLevel) {
        mod.intLevel = level;
        lblLevel.caption = QStringLiteral("Level ") + QString::number(mod.intLevel);
        SetGameSpeed();
        soundName = QStringLiteral("Fanfare.wav");
        ShowMessage(QStringLiteral("Starting Level ") + QString::number(mod.intLevel));
    } else if (soundName.isEmpty()) {
        soundName = QStringLiteral("Ding.wav");
    }
}

// A new pig every fifth tick (every seventh in Granny Mode), into the first free slot; a
// caught sick pig makes it sick too.
void FrmMain::LaunchOnCadence(bool forceSick)
{
    if (intLaunchTick == 0) {
        for (int i = imgFallPig.lBound(); i <= imgFallPig.uBound(); ++i) {
            if (!imgFallPig(i).visible) {
                LaunchPig(i, forceSick);
                break;
            }
        }
    }

    // Read at every tick, so switching Granny Mode changes the cadence at once.
    intLaunchTick = qint16((intLaunchTick + 1) % (mnuGrannyMode.checked ? 7 : 5));
}

} // namespace skerrow
