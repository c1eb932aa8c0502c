#pragma once

#include "shell/Sounds.h"

namespace skerrow {

struct MenuItem;
struct Platform;

// The game's sound effects, played while the Sound effects check mark is on. The main
// window owns that check mark; whoever plays a sound is handed this.
class SoundEffects {
public:
    SoundEffects(Platform &platform, const MenuItem &soundOn) : platform_(platform), on_(soundOn) {}

    // Starts the sound's file from the program's folder and returns at once.
    void PlaySoundEffect(Sound sound) const;

private:
    Platform &platform_;
    const MenuItem &on_;
};

} // namespace skerrow
