// Starts the explosion's sound and then holds the UI thread exactly as the bomb's flash
// does, in the real window with the real sound output. The recording around it (see
// sound_hold_test.py) must hold the whole sound: it may not stall while the thread is held.
#include "app/DesktopGame.h"
#include "settings/MemorySettingsStore.h"
#include "shell/SoundEffects.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    using namespace skerrow;
    QApplication app(argc, argv);
    MemorySettingsStore store;
    DesktopGame game(1, {&store, nullptr});
    FrmMain &form = game.program().frmMain;
    game.window().showCentred();

    QElapsedTimer held;
    // Give the sound thread a moment to load the file, as the game has during its title.
    QTimer::singleShot(700, [&] {
        game.program().sounds.PlaySoundEffect(Sound::Xplosion);
        held.start();
        form.PlayExplosion();
        std::printf("held the UI thread for %lld ms\n", static_cast<long long>(held.elapsed()));
        QTimer::singleShot(2500, &app, &QApplication::quit);
    });
    return app.exec();
}
