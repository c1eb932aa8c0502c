/*
 * Turns a game Sound into a play request, with the file and volume taken from its kSounds row.
 */
#include "shell/SoundEffects.h"

#include "common/modSkerrow.h"
#include "platform/Controls.h"
#include "platform/Platform.h"

#include <QString>

namespace skerrow {

void SoundEffects::PlaySoundEffect(Sound sound) const
{
    // None has no kSounds row, so it returns before SoundRow is reached.
    if (!on_.checked || sound == Sound::None)
        return;
    const SoundFile &row = SoundRow(sound);
    platform_.sound.play(JoinPath(platform_.windows.programFolder(), QString::fromLatin1(row.file)),
                         row.volume);
}

} // namespace skerrow
