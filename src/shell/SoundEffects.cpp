#include "shell/SoundEffects.h"

#include "common/modSkerrow.h"
#include "game/FrmMain.h"
#include "platform/Platform.h"

namespace skerrow {

const QStringList kSoundFiles = {
    QStringLiteral("Oink.wav"),     QStringLiteral("Rocket.wav"),  QStringLiteral("Jingle.wav"),
    QStringLiteral("Coughing.wav"), QStringLiteral("Aargh.wav"),   QStringLiteral("Xplosion.wav"),
    QStringLiteral("DingDong.wav"), QStringLiteral("Fanfare.wav"), QStringLiteral("Ding.wav"),
};

void PlaySoundEffect(FrmMain &form, const QString &name)
{
    if (!form.mnuSound.checked)
        return;
    form.platform.sound.play(JoinPath(form.platform.windows.programFolder(), name));
}

} // namespace skerrow
