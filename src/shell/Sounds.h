#pragma once

#include <array>
#include <cstddef>

namespace skerrow {

// The game's sounds. The core names them by these values; the file, the volume and what
// plays each live in kSounds alone, in this order.
enum class Sound { None = -1, Oink, Rocket, Jingle, Coughing, Aargh, Xplosion, DingDong, Fanfare, Ding, Count };

struct SoundFile {
    Sound sound;
    const char *file;  // in the program's folder, made by assets/sounds/make_sounds.py
    float volume;      // of the desktop's player, 0 to 1
};

// One row a line, each with its file's name in quotes: the build copies the files named
// here into the program folder (src/CMakeLists.txt).
inline constexpr std::array kSounds{
    SoundFile{Sound::Oink, "Oink.wav", 1.0f},          // the title screen shows
    SoundFile{Sound::Rocket, "Rocket.wav", 1.0f},      // a missed rocket pig lights its rocket
    SoundFile{Sound::Jingle, "Jingle.wav", 1.0f},      // the super bonus pig is caught
    SoundFile{Sound::Coughing, "Coughing.wav", 1.0f},  // the sick pig is caught
    SoundFile{Sound::Aargh, "Aargh.wav", 1.0f},        // a life is lost, or the skull pig caught
    SoundFile{Sound::Xplosion, "Xplosion.wav", 1.0f},  // the bomb pig is caught
    SoundFile{Sound::DingDong, "DingDong.wav", 1.0f},  // the last life is lost
    SoundFile{Sound::Fanfare, "Fanfare.wav", 1.0f},    // a new level; the Hall of Fame opens
    SoundFile{Sound::Ding, "Ding.wav", 0.6f},          // points: heard after almost every catch, so kept gentle
};

constexpr const SoundFile &SoundRow(Sound sound) { return kSounds[std::size_t(sound)]; }

constexpr bool SoundsInEnumOrder()
{
    for (std::size_t i = 0; i < kSounds.size(); ++i)
        if (kSounds[i].sound != Sound(i))
            return false;
    return true;
}
static_assert(kSounds.size() == std::size_t(Sound::Count) && SoundsInEnumOrder(),
              "kSounds has one row for each Sound, in the same order");

} // namespace skerrow
