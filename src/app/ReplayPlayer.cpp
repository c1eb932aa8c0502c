#include "app/ReplayPlayer.h"

#include "common/ProjectInfo.h"
#include "common/modSkerrow.h"
#include "game/Program.h"
#include "platform/Platform.h"
#include "game/qt/MainWindow.h"
#include "game/qt/PlayField.h"
#include "platform/qt/Fonts.h"
#include "replay/ReplayReader.h"
#include "replay/Simulator.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>
#include <QVersionNumber>

#include <ostream>

namespace skerrow {

// The replay's field over the game's own, drawn from the second program's main window.
class ReplayScreen : public QWidget {
public:
    ReplayScreen(FrmMain &form, QWidget *field)
        : QWidget(field), form_(form), scale_(std::max(1, field->width() / int(FrmMain::kScaleWidth)))
    {
        setGeometry(field->rect());
        playField_ = new PlayField(form, scale_, this);
        for (QPushButton **button : {&cmdPlay_, &cmdPaused_}) {
            *button = new QPushButton(playField_);
            (*button)->setFont(SansFont(11 * scale_, true));
            (*button)->setFocusPolicy(Qt::NoFocus);
            (*button)->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        sync();
        show();
        raise();
    }

    void sync()
    {
        syncButton(cmdPlay_, form_.cmdPlay);
        syncButton(cmdPaused_, form_.cmdPaused);
        playField_->updateChanged();
    }

    void repaintNow() { playField_->repaintAll(); }

private:
    void syncButton(QPushButton *button, const Button &model)
    {
        button->setText(model.caption);
        button->setGeometry(int(model.left) * scale_, int(model.top) * scale_,
                            int(model.width) * scale_, int(model.height) * scale_);
        button->setVisible(model.visible);
    }

    FrmMain &form_;
    int scale_;
    PlayField *playField_;
    QPushButton *cmdPlay_ = nullptr;
    QPushButton *cmdPaused_ = nullptr;
};

namespace {

// The runner with the replay's sounds in the speakers (when the game's Sound effects item
// is checked) and its explosion on screen, at the flash's own pace.
class ReplaySimulator : public Simulator {
public:
    ReplaySimulator(LineSource source, std::ostream &out, const QString &programFolder,
                    const Program &game, SoundOutput &sound)
        : Simulator(std::move(source), out, programFolder), game_(game), sound_(sound)
    {
    }

    ReplayScreen *screen = nullptr;

    void play(const QString &path, float volume) override
    {
        Simulator::play(path, volume);
        if (game_.frmMain.mnuSound.checked)
            sound_.play(path, volume);
    }

    void refresh(const Shape &shape) override
    {
        Simulator::refresh(shape);
        if (screen) {
            screen->repaintNow();
            QThread::msleep(20);
        }
    }

private:
    const Program &game_;
    SoundOutput &sound_;
};

} // namespace

ReplayPlayer::ReplayPlayer(MainWindow &window, Program &game, SoundOutput &sound,
                           MessageBoxes &messages, QString folder, QString lastRound)
    : window_(window), game_(game), sound_(sound), messages_(messages), folder_(std::move(folder)),
      lastRound_(std::move(lastRound))
{
    //: Game menu item: plays the last round again in the window
    watchLast_ = new QAction(QCoreApplication::translate("ReplayPlayer", "&Watch Last Round"), &window_);
    //: Game menu item: opens a file dialog to choose a replay to watch
    watchFile_ = new QAction(QCoreApplication::translate("ReplayPlayer", "Watch a &Replay..."), &window_);
    connect(watchLast_, &QAction::triggered, this, &ReplayPlayer::watchLastRound);
    connect(watchFile_, &QAction::triggered, this, &ReplayPlayer::watchChosenFile);
    window_.addGameMenuActions({watchLast_, watchFile_});
}

ReplayPlayer::~ReplayPlayer() = default;

void ReplayPlayer::updateActions()
{
    // Asked after every event of the game, ticks included: only a change reaches the menu.
    const bool offered = !playing_ && !game_.frmMain.isRoundRunning();
    if (offered == offered_)
        return;
    offered_ = offered;
    watchLast_->setEnabled(offered);
    watchFile_->setEnabled(offered);
}

void ReplayPlayer::watchLastRound()
{
    if (!QFileInfo::exists(lastRound_)) {
        messages_.show(
            //: Message box of Watch Last Round before any round was kept
            QCoreApplication::translate("ReplayPlayer", "There is no round to watch yet: every round you play is kept until the next one."),
            MsgIcon::Information, MsgButtons::Ok);
        return;
    }
    watch(lastRound_);
}

void ReplayPlayer::watchChosenFile()
{
    QDir().mkpath(folder_);
    const QString path = QFileDialog::getOpenFileName(
        //: Title of the file dialog of Watch a Replay
        &window_, QCoreApplication::translate("ReplayPlayer", "Watch a Replay"), folder_,
        //: File type filter of the Watch a Replay dialog; keep the patterns
        QCoreApplication::translate("ReplayPlayer", "Replays (*.sim);;All files (*)"));
    if (!path.isEmpty())
        watch(path);
}

void ReplayPlayer::refuse(const QString &path, const QString &problem)
{
    // The desktop's own boxes show plain text: file names and the file's text are never markup.
    messages_.show(
        //: Message box when a replay is refused; %1 is the file name, %2 why
        QCoreApplication::translate("ReplayPlayer", "The replay %1 cannot be played.\n\n%2").arg(QFileInfo(path).fileName(), problem),
        MsgIcon::Exclamation, MsgButtons::Ok);
}

void ReplayPlayer::watch(const QString &path)
{
    if (playing_ || game_.frmMain.isRoundRunning())
        return;
    ReplayScript script = ReadReplay(path, game_.platform.windows.programFolder());
    if (!script.error.isEmpty()) {
        refuse(path, script.error);
        return;
    }

    playing_ = true;
    paused_ = stopped_ = finished_ = false;
    lines_ = std::move(script.lines);
    updateActions();

    ScriptLines lines(lines_);
    NullStream out;
    ReplaySimulator *simulator = nullptr;
    ReplaySimulator replay([&](std::string &line) {
        screen_->sync();
        const bool more = lines.next(line, simulator->program(), [&] {
            waitTicks(simulator->program().frmMain.timMove.interval());
            return !stopped_;
        });
        if (!more && !stopped_) {
            finished_ = true;
            showStatus();
            waitTicks(0);
        }
        return more && !stopped_;
    }, out, game_.platform.windows.programFolder(), game_, sound_);
    simulator = &replay;
    replay_ = &replay.program();
    screen_ = new ReplayScreen(replay.program().frmMain, window_.playFieldWidget());
    replay.screen = screen_;
    qApp->installEventFilter(this);
    showStatus();
    try {
        replay.run();
    } catch (const ScriptError &) {
        // Checked before: the same script runs the same way.
    } catch (const ScriptEnded &) {
    }
    qApp->removeEventFilter(this);
    delete screen_;
    screen_ = nullptr;
    replay_ = nullptr;
    lines_.clear();
    window_.statusBar()->hide();
    playing_ = false;
    updateActions();
    window_.activateWindow();
}

// Waits the time of one tick, and as long as the replay is paused; to its stop once it
// has ended.
void ReplayPlayer::waitTicks(int milliseconds)
{
    for (;;) {
        if (stopped_)
            return;
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        const bool timed = !paused_ && !finished_;
        if (timed)
            timer.start(milliseconds);
        waiting_ = &loop;
        loop.exec();
        waiting_ = nullptr;
        if (timed && !timer.isActive() && !paused_)
            return;
    }
}

void ReplayPlayer::showStatus()
{
    QString text;
    if (finished_)
        //: Status bar under the field when a replay has played to its end
        text = QCoreApplication::translate("ReplayPlayer", "Replay ended: press any key to go back to the game");
    else if (paused_)
        //: Status bar under the field while a replay is paused
        text = QCoreApplication::translate("ReplayPlayer", "Replay paused: F3 goes on, any other key goes back to the game");
    else
        //: Status bar under the field while a replay plays
        text = QCoreApplication::translate("ReplayPlayer", "Replay: F3 pauses, any other key goes back to the game");
    window_.statusBar()->showMessage(text);
    window_.statusBar()->show();
}

void ReplayPlayer::stop()
{
    stopped_ = true;
    if (waiting_)
        waiting_->quit();
}

bool ReplayPlayer::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Taken as a key press: no shortcut of the game's menu may fire under a replay.
        event->accept();
        return true;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F3 && !finished_) {
            if (!key->isAutoRepeat()) {
                paused_ = !paused_;
                showStatus();
                if (waiting_)
                    waiting_->quit();
            }
        } else if (!key->isAutoRepeat()) {
            stop();
        }
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched == window_.menuBar()) {
            stop();
            return true;
        }
        return false;
    case QEvent::Close:
        if (watched == &window_) {
            // Back to the game first; it asks what it asks when closed.
            stop();
            event->ignore();
            QTimer::singleShot(0, &window_, &QWidget::close);
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace skerrow
