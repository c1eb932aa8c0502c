#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "replay/ReplayReader.h"

class QAction;
class QEventLoop;

namespace skerrow {

class MainWindow;
class Program;
class ReplayScreen;
class MessageBoxes;
class SoundOutput;

// Plays a replay in the game's window: a second program, on a store of its own in memory,
// runs the script at the speed it was played, drawn over the field. The game itself is
// left as it was and gets back the window afterwards.
class ReplayPlayer : public QObject {
    Q_OBJECT

public:
    // messages: the desktop's own message boxes, outside the game's record.
    ReplayPlayer(MainWindow &window, Program &game, SoundOutput &sound, MessageBoxes &messages,
                 QString folder, QString lastRound);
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
    MessageBoxes &messages_;
    QString folder_;
    QString lastRound_;
    QAction *watchLast_;
    QAction *watchFile_;

    // While playing.
    bool playing_ = false;
    std::optional<bool> offered_;  // whether the Watch items are enabled, once known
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
