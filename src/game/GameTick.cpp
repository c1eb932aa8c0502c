#include "common/modSkerrow.h"
#include "game/FrmMain.h"
#include "game/PigKinds.h"
#include "platform/Platform.h"
#include "game/Program.h"

namespace skerrow {

// The steps run in the design's order. The pigs move one after the other; what they did
// counts once all have moved (points, a lost life, the sound), except that a caught bomb
// ends the tick there and then, and a caught sick pig turns the pigs of the later slots
// sick before they move. A lost last life ends the round before its points.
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
    if (outcome.lifeLost && !LoseLife(outcome.sound))
        return;
    if (outcome.points != 0)
        AddPoints(outcome.points, outcome.sound);
    program.sounds.PlaySoundEffect(outcome.sound);

    LaunchOnCadence(outcome.forceSick);
}

// The banner stays up for about two seconds, counted in ticks of the current speed.
void FrmMain::CountDownBanner()
{
    if (int counter = TagValue(lblMessage.tag); counter != 0) {
        ++counter;
        lblMessage.tag = QString::number(counter);
        if (counter >= kBannerMilliseconds / timMove.interval()) {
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
        // A bulge and a half a tick: it leaves the hose well before the next catch.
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
    if (IsTakeOffFrame(kind)) {
        RocketTakeOff(slot, kind, outcome.sound);
        return true;
    }

    // Whether the pig is over the funnel counts from where it was before this step.
    const Image &funnel = imgSucker(0);
    const bool overFunnel =
        pig.left + pig.width > funnel.left && pig.left < funnel.left + funnel.width;
    pig.top += kFallPerTick;

    // A rocket pig that will miss folds its parachute in the tick before it would land.
    if (pig.top + pig.height + kRocketFoldAbove > kCatchLine && !overFunnel && kind == kRocketPig) {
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

// A missed rocket pig folds its parachute, lights its rocket and rises off the top: each
// tick shows the next take-off frame, and the last one until the pig is gone.
void FrmMain::RocketTakeOff(int slot, int kind, Sound &sound)
{
    constexpr float kRisePerTick = 50;
    constexpr float kFlameHeight = 8;  // the pig is gone once only its flame would show
    Image &pig = imgFallPig(slot);
    if (IsTakeOffFrame(kind + 1))
        ++kind;
    SetPigKind(slot, kind);
    if (kind >= kRocketIgnition) {
        if (kind == kRocketIgnition)
            sound = Sound::Rocket;
        pig.top -= kRisePerTick;
        if (pig.top + pig.height - kFlameHeight < 0)
            pig.visible = false;
    }
}

// False when the bomb has ended the round.
bool FrmMain::CatchPig(int kind, TickOutcome &outcome)
{
    const PigKind &rules = kPigKinds[std::size_t(kind)];
    if (rules.points != 0)
        outcome.points = qint16(rules.points);
    if (rules.catchSound != Sound::None)
        outcome.sound = rules.catchSound;

    switch (kind) {
    case kSuperBonusPig:
        //: Banner when the super bonus pig (25 points) is caught (16 px bold, 320 px wide).
        ShowMessage(tr("SUPER BONUS PIG!"));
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
        program.sounds.PlaySoundEffect(Sound::Xplosion);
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
bool FrmMain::LoseLife(Sound &sound)
{
    --mod.intLives;
    if (mod.intLives < 0) {
        program.sounds.PlaySoundEffect(Sound::DingDong);
        EndGame();
        return false;
    }
    imgLives(mod.intLives).visible = false;
    sound = Sound::Aargh;
    return true;
}

// Every kPointsPerLevel points is a level, up to the last one; a new level's fanfare wins over any
// other sound, and plain points ding only when nothing else sounds.
void FrmMain::AddPoints(qint16 points, Sound &sound)
{
    mod.lngScore += points;
    lblScore.caption = FormatScore(mod.lngScore);
    const auto level =
        qint16(RoundHalfEven(ClampValue(mod.lngScore / kPointsPerLevel + 1, 1, kLastLevel)));
    if (level > mod.intLevel) {
        mod.intLevel = level;
        lblLevel.caption = LevelCaption(mod.intLevel);
        SetGameSpeed();
        sound = Sound::Fanfare;
        //: Banner when the score reaches the next level (16 px bold, 320 px wide). %1 is 2 to 10.
        ShowMessage(tr("Starting Level %1").arg(mod.intLevel));
    } else if (sound == Sound::None) {
        sound = Sound::Ding;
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
    intLaunchTick = qint16((intLaunchTick + 1) % (mnuGrannyMode.checked ? kGrannyLaunchEvery : kLaunchEvery));
}

} // namespace skerrow
