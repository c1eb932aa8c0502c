#include "shell/SoundEffects.h"

#include "common/modSkerrow.h"
#include "game/FrmMain.h"
#include "platform/Platform.h"

namespace skerrow {

void PlaySoundEffect(FrmMain &form, const QString &name)
{
    if (!form.mnuSound.checked)
        return;
    form.platform.sound.play(JoinPath(form.platform.windows.programFolder(), name));
}

} // namespace skerrow
