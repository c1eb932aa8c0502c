#include "shell/qt/SoundPlayer.h"

#include "common/modSkerrow.h"
#include "shell/Sounds.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include <array>
#include <map>

#include <pthread.h>
#include <sched.h>

namespace skerrow {

// The build copies the files it read from the sounds table's lines.
static_assert(SKERROW_SOUND_FILES == kSounds.size(),
              "src/CMakeLists.txt found another number of sounds than kSounds holds: one row a line");

// Lives on the sound thread; every QSoundEffect it makes does too.
class SoundWorker : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    void preload(const QStringList &paths)
    {
        for (const QString &path : paths)
            effectsFor(path);
    }

    void play(const QString &path, float volume)
    {
        Pair &pair = effectsFor(path);
        // Effects mix unless the playing one is stopped; a new sound cuts the old one
        // off. Replaying an effect that is still playing does not restart it cleanly, so
        // each file has two and alternates.
        QSoundEffect *next = pair[0];
        if (current_ == pair[0] && current_->isPlaying())
            next = pair[1];
        if (current_ && current_ != next)
            current_->stop();
        next->stop();
        if (next->volume() != volume)
            next->setVolume(volume);
        next->play();
        current_ = next;
    }

private:
    using Pair = std::array<QSoundEffect *, 2>;

    Pair &effectsFor(const QString &path)
    {
        auto found = effects_.find(path);
        if (found != effects_.end())
            return found->second;
        Pair pair{};
        for (QSoundEffect *&effect : pair) {
            effect = new QSoundEffect(this);
            // A missing file stays silent: QSoundEffect reports an error status and plays
            // nothing, with no message to the player.
            if (QFileInfo::exists(path))
                effect->setSource(QUrl::fromLocalFile(path));
        }
        return effects_.emplace(path, pair).first->second;
    }

    std::map<QString, Pair> effects_;
    QSoundEffect *current_ = nullptr;
};

SoundPlayer::SoundPlayer(const QString &programFolder, QObject *parent) : QObject(parent)
{
    QStringList preload;
    for (const SoundFile &sound : kSounds)
        preload << JoinPath(programFolder, QString::fromLatin1(sound.file));
    thread_.setObjectName(QStringLiteral("sound"));
    worker_ = new SoundWorker;
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start();
    QMetaObject::invokeMethod(worker_, "preload", Qt::QueuedConnection, Q_ARG(QStringList, preload));
    // Woken on the caller's core, an ordinary thread would take that core at once and hold
    // up the game's tick while it starts the effect (a call then took over 0.1 ms instead of
    // 0.02 ms). A batch thread, and the audio threads it goes on to start, wait instead until
    // the tick yields, a fraction of a millisecond, or run at once on an idle core; the
    // audio buffers hold tens of milliseconds.
    QMetaObject::invokeMethod(
        worker_,
        [] {
            sched_param unused{};
            pthread_setschedparam(pthread_self(), SCHED_BATCH, &unused);
        },
        Qt::QueuedConnection);
}

SoundPlayer::~SoundPlayer()
{
    thread_.quit();
    thread_.wait();
}

void SoundPlayer::play(const QString &path, float volume)
{
    // A functor, not the slot's name: no method lookup or argument copying by type name
    // on the caller's thread, which is the game's tick.
    SoundWorker *worker = worker_;
    QMetaObject::invokeMethod(
        worker_, [worker, path, volume] { worker->play(path, volume); }, Qt::QueuedConnection);
}

} // namespace skerrow

#include "SoundPlayer.moc"
