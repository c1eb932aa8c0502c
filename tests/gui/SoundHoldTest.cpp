// Starts the explosion's sound and then holds the UI thread exactly as the bomb's flash
// does, in the real window with the real sound output. The recording around it (see
// sound_hold_test.py) must hold the whole sound: it may not stall while the thread is held.
#include "game/Program.h"
#include "game/qt/MainWindow.h"
#include "platform/qt/QtPlatform.h"
#include "settings/MemorySettingsStore.h"
#include "shell/SoundEffects.h"
#include "shell/qt/DesktopOpener.h"
#include "shell/qt/SoundPlayer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    using namespace skerrow;
    QApplication app(argc, argv);
    QtPlatform windows(QtPlatform::findProgramFolder());
    SoundPlayer sound(windows.programFolder());
    MemorySettingsStore store;
    DesktopOpener documents;
    Platform platform{windows, windows, windows, windows, windows, sound, store, documents};
    Program program(platform);
    MainWindow window(program.frmMain, windows, 1);
    windows.attach(&window);
    window.showCentred();

    QElapsedTimer held;
    // Give the sound thread a moment to load the file, as the game has during its title.
    QTimer::singleShot(700, [&] {
        PlaySoundEffect(program.frmMain, QStringLiteral("Xplosion.wav"));
        held.start();
        program.frmMain.PlayExplosion();
        std::printf("held the UI thread for %lld ms\n", static_cast<long long>(held.elapsed()));
        QTimer::singleShot(2500, &app, &QApplication::quit);
    });
    return app.exec();
}
