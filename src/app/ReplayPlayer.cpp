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
        : QWidget(field), form_(form), field_(field), scale_(scaleOfField())
    {
        setGeometry(field->rect());
        playField_ = new PlayField(form, scale_, this);
        for (QPushButton **button : {&cmdPlay_, &cmdPaused_}) {
            *button = new QPushButton(playField_);
            (*button)->setFont(SansFont(11 * scale_, true));
            (*button)->setFocusPolicy(Qt::NoFocus);
            (*button)->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        // The game's field changes its size with full screen, which the desktop may ask
        // for while the replay plays: the replay's follows.
        field->installEventFilter(this);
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == field_ && event->type() == QEvent::Resize && scaleOfField() != scale_) {
            scale_ = scaleOfField();
            setGeometry(field_->rect());
            playField_->setScale(scale_);
            for (QPushButton *button : {cmdPlay_, cmdPaused_})
                button->setFont(SansFont(11 * scale_, true));
            sync();
        }
        return false;
    }

private:
    int scaleOfField() const { return std::max(1, field_->width() / int(FrmMain::kScaleWidth)); }

    void syncButton(QPushButton *button, const Button &model)
    {
        button->setText(model.caption);
        button->setGeometry(int(model.left) * scale_, int(model.top) * scale_,
                            int(model.width) * scale_, int(model.height) * scale_);
        button->setVisible(model.visible);
    }

    FrmMain &form_;
    QWidget *field_;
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
    //: Game menu item: plays the last round again in the window; the menu widens with its text
    watchLast_ = new QAction(QCoreApplication::translate("ReplayPlayer", "&Watch Last Round"), &window_);
    //: Game menu item: opens a file dialog to choose a replay to watch; the menu widens with its text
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
            //: Message box of Watch Last Round before any round was kept; wraps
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
        //: Title of the desktop's file dialog of Watch a Replay, a window of 500 px or more: room to spare
        &window_, QCoreApplication::translate("ReplayPlayer", "Watch a Replay"), folder_,
        //: File type filter of the Watch a Replay dialog; the list widens with its text. Keep the patterns
        QCoreApplication::translate("ReplayPlayer", "Replays (*.sim);;All files (*)"));
    if (!path.isEmpty())
        watch(path);
}

void ReplayPlayer::refuse(const QString &path, const QString &problem)
{
    // The desktop's own boxes show plain text: file names and the file's text are never markup.
    messages_.show(
        //: Message box when a replay is refused; wraps. %1 is the file name, %2 why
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
        // An explosion looks as the watcher has chosen, whatever the recorded round had.
        simulator->program().frmMain.mnuReduceFlashing.checked = game_.frmMain.mnuReduceFlashing.checked;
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
    // Over the menu bar, which a replay has no use for (a click on it goes back to the
    // game): the window keeps its size. A status bar of the window's own would add its
    // height below the field.
    status_ = new QStatusBar(&window_);
    status_->setObjectName(QStringLiteral("replayStatus"));
    status_->setSizeGripEnabled(false);
    status_->setAutoFillBackground(true);
    placeStatus();
    // Watching changes no setting: full screen that the desktop asks for meanwhile is the
    // replay's alone.
    window_.holdChoices(true);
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
    delete status_;
    status_ = nullptr;
    window_.holdChoices(false);
    replay_ = nullptr;
    lines_.clear();
    playing_ = false;
    updateActions();
    window_.activateWindow();
}

// Waits the time of one tick, and as long as the replay is paused; to its stop once it
// has ended. The replay's own wake-ups end the wait with kWoken. Any other end is the
// application's exit (a stop request: SIGTERM, the end of the session), which ends every
// event loop and each new one at once: the replay stops there, and the game goes down as
// it does from its title screen.
void ReplayPlayer::waitTicks(int milliseconds)
{
    for (;;) {
        if (stopped_)
            return;
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        connect(&timer, &QTimer::timeout, &loop, [&loop] { loop.exit(kWoken); });
        const bool timed = !paused_ && !finished_;
        if (timed)
            timer.start(milliseconds);
        waiting_ = &loop;
        const int ended = loop.exec();
        waiting_ = nullptr;
        if (ended != kWoken) {
            stopped_ = true;
            return;
        }
        if (timed && !timer.isActive() && !paused_)
            return;
    }
}

void ReplayPlayer::placeStatus()
{
    status_->setGeometry(window_.menuBar()->geometry());
    status_->raise();
}

void ReplayPlayer::showStatus()
{
    QString text;
    if (finished_)
        //: Status line in the menu bar's place when a replay has played to its end; one line in the desktop's font, about 300 px at 1× (10 pt) and cut, not wrapped: keep it short
        text = QCoreApplication::translate("ReplayPlayer", "Replay over: press any key to go back");
    else if (paused_)
        //: Status line in the menu bar's place while a replay is paused; one line in the desktop's font, about 300 px at 1× (10 pt) and cut, not wrapped: keep it short
        text = QCoreApplication::translate("ReplayPlayer", "Replay paused: F3 resumes, other keys end it");
    else
        //: Status line in the menu bar's place while a replay plays; one line in the desktop's font, about 300 px at 1× (10 pt) and cut, not wrapped: keep it short
        text = QCoreApplication::translate("ReplayPlayer", "Replay: F3 pauses, other keys end it");
    status_->showMessage(text);
    status_->show();
}

void ReplayPlayer::stop()
{
    stopped_ = true;
    if (waiting_)
        waiting_->exit(kWoken);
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
                    waiting_->exit(kWoken);
            }
        } else if (!key->isAutoRepeat()) {
            stop();
        }
        return true;
    }
    case QEvent::Resize:
        if (watched == window_.menuBar())
            placeStatus();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched == window_.menuBar() || watched == status_) {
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
