#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QEventLoop;

namespace skerrow {

class MainWindow;
class Program;
class ReplayScreen;
class SoundOutput;

// A replay file read and checked: its lines, or what is wrong with it.
struct ReplayScript {
    std::vector<std::string> lines;
    QString error;  // for the player; empty when the script can be played
};

// A replay is at most this big; a recording gives up well before (ReplayRecorder).
inline constexpr qint64 kMaxReplayBytes = 4 * 1024 * 1024;
// A replay runs at most this many ticks: more than a day of play at the slowest speed.
inline constexpr long kMaxReplayTicks = 1000000;

// Reads a replay and runs it once with no window, as skerrow-sim would: it must be a
// Skerrow replay of this version or an older one, whole, and run without a script error.
ReplayScript ReadReplay(const QString &path, const QString &programFolder);

// Plays a replay in the game's window: a second program, on a store of its own in memory,
// runs the script at the speed it was played, drawn over the field. The game itself is
// left as it was and gets back the window afterwards.
class ReplayPlayer : public QObject {
    Q_OBJECT

public:
    ReplayPlayer(MainWindow &window, Program &game, SoundOutput &sound, QString folder,
                 QString lastRound);
    ~ReplayPlayer() override;

    void watch(const QString &path);
    void watchLastRound();
    void watchChosenFile();
    // Watching is offered unless a round runs: the game would go on unseen.
    void updateActions();
    bool isPlaying() const { return playing_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool nextLine(std::string &line);
    void waitTicks(int milliseconds);
    void showStatus();
    void refuse(const QString &path, const QString &problem);
    void stop();

    MainWindow &window_;
    Program &game_;
    SoundOutput &sound_;
    QString folder_;
    QString lastRound_;
    QAction *watchLast_;
    QAction *watchFile_;

    // While playing.
    bool playing_ = false;
    bool paused_ = false;
    bool stopped_ = false;
    bool finished_ = false;
    QEventLoop *waiting_ = nullptr;
    ReplayScreen *screen_ = nullptr;
    const Program *replay_ = nullptr;
    std::vector<std::string> lines_;
    std::size_t nextLine_ = 0;
    long ticksLeft_ = 0;
};

} // namespace skerrow
