#include "common/modSkerrow.h"
#include "game/FrmMain.h"
#include "game/PigKinds.h"
#include "platform/Platform.h"
#include "shell/SoundEffects.h"

namespace skerrow {

void FrmMain::timMove_Timer()
{
    if (!timMove.enabled())
        return;

    qint16 points = 0;
    QString soundName;
    bool lifeLost = false;
    bool forceSick = false;

    // A dialog, a message box or another program in front pauses the round; this tick
    // still runs to its end.
    if (!platform.windows.isMainWindowActive())
        PauseCommand();

    // The banner stays up for about two seconds, counted in ticks of the current speed.
    if (int counter = TagValue(lblMessage.tag); counter != 0) {
        ++counter;
        lblMessage.tag = QString::number(counter);
        if (counter >= 2000 / timMove.interval()) {
            lblMessage.tag = QStringLiteral("0");
            lblMessage.visible = false;
        }
    }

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

    for (int i = imgFallPig.lBound(); i <= imgFallPig.uBound(); ++i) {
        Image &pig = imgFallPig(i);
        if (!pig.visible)
            continue;
        int kind = TagValue(pig.tag);

        if (kind > kRocketPig) {
            if (kind < imgStorePig.uBound())
                ++kind;
            pig.tag = QString::number(kind);
            pig.setPicture(imgStorePig(kind).picture);
            if (kind >= kRocketIgnition) {
                if (kind == kRocketIgnition)
                    soundName = QStringLiteral("Rocket.wav");
                pig.top -= 50;
                if (pig.top + pig.height - 8 < 0)
                    pig.visible = false;
            }
            continue;
        }

        const bool overFunnel =
            pig.left + pig.width > funnel.left && pig.left < funnel.left + funnel.width;
        pig.top += 16;

        if (pig.top + pig.height + 20 > kCatchLine && !overFunnel && kind == kRocketPig) {
            SetPigKind(i, kRocketFolding);
            continue;
        }
        if (pig.top + pig.height <= kCatchLine)
            continue;

        if (overFunnel) {
            const PigKind &rules = kPigKinds[std::size_t(kind)];
            if (rules.points != 0)
                points = qint16(rules.points);
            if (rules.catchSound)
                soundName = QString::fromLatin1(rules.catchSound);
            if (kind == 4) {
                ShowMessage(QStringLiteral("SUPER BONUS PIG!"));
            } else if (kind == kSickPig) {
                for (int j = imgFallPig.lBound(); j <= imgFallPig.uBound(); ++j)
                    SetPigKind(j, kSickPig);
                forceSick = true;
            } else if (kind == kSkullPig) {
                // With no spare life left this is an ordinary last life lost.
                lifeLost = true;
            } else if (kind == kBombPig) {
                SetArrayVisible(imgLives, false, -1, -1);
                PlaySoundEffect(*this, QStringLiteral("Xplosion.wav"));
                PlayExplosion();
                EndGame();
                return;
            }
            funnel.visible = false;
            gulp.visible = true;
        } else if (kPigKinds[std::size_t(kind)].costsLifeIfMissed) {
            lifeLost = true;
        }
        pig.visible = false;
    }

    if (lifeLost) {
        --mod.intLives;
        if (mod.intLives < 0) {
            PlaySoundEffect(*this, QStringLiteral("DingDong.wav"));
            EndGame();
            return;
        }
        imgLives(mod.intLives).visible = false;
        soundName = QStringLiteral("Aargh.wav");
    }

    if (points != 0) {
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

    if (!soundName.isEmpty())
        PlaySoundEffect(*this, soundName);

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
