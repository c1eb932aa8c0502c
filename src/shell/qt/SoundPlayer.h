#pragma once

#include "platform/Platform.h"

#include <QObject>
#include <QStringList>
#include <QThread>

namespace skerrow {

class SoundWorker;

// Plays WAV files on a thread of its own. QSoundEffect::play() can block its caller for
// milliseconds under PulseAudio, and the game calls this from inside its tick and just
// before holding the UI thread for the explosion: here a call only posts the request.
class SoundPlayer : public QObject, public SoundOutput {
    Q_OBJECT

public:
    // Loads every sound of the program's folder once, in the background, so the first play
    // has no delay.
    explicit SoundPlayer(const QString &programFolder, QObject *parent = nullptr);
    ~SoundPlayer() override;

    void play(const QString &path, float volume) override;

private:
    QThread thread_;
    SoundWorker *worker_ = nullptr;
};

} // namespace skerrow
