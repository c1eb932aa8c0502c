#include "game/qt/MainWindow.h"

#include "common/modSkerrow.h"
#include "common/GameSize.h"
#include "game/FrmMain.h"
#include "game/qt/PlayField.h"
#include "platform/KeyCodes.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/PadWidgets.h"
#include "platform/qt/Pictures.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace skerrow {

MainWindow::MainWindow(FrmMain &form, ViewHost &host, int commandLineScale)
    : MainView(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                               | Qt::WindowCloseButtonHint),
      form_(form),
      host_(host),
      commandLineScale_(commandLineScale),
      stage_(new QWidget(this)),
      playField_(new PlayField(form, 1, stage_))
{
    setWindowTitle(QStringLiteral("Skerrow 2"));
    setWindowIcon(WindowIcon());
    QPalette black = stage_->palette();
    black.setColor(QPalette::Window, Qt::black);
    stage_->setPalette(black);
    stage_->setAutoFillBackground(true);
    stage_->installEventFilter(this);
    setCentralWidget(stage_);
    // The inner area is exactly the play field; the player cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    stage_->setFixedSize(playField_->size());

    cmdPlay_ = new QPushButton(playField_);
    cmdPaused_ = new QPushButton(playField_);
    for (QPushButton *button : {cmdPlay_, cmdPaused_}) {
        button->setFont(SansFont(11, true));
        // A focused button would take the arrow keys for itself; every key goes to the
        // game's one key handling first.
        button->installEventFilter(this);
    }
    connect(cmdPlay_, &QPushButton::clicked, this, [this] {
        host_.eventBegins(QStringLiteral("click cmdPlay"));
        if (form_.cmdPlay.visible && form_.cmdPlay.enabled)
            form_.cmdPlay_Click();
        afterEvent();
    });
    connect(cmdPaused_, &QPushButton::clicked, this, [this] {
        host_.eventBegins(QStringLiteral("click cmdPaused"));
        if (form_.cmdPaused.visible && form_.cmdPaused.enabled)
            form_.cmdPaused_Click();
        afterEvent();
    });
    connect(playField_, &PlayField::webLinkClicked, this, [this] {
        host_.eventBegins(QStringLiteral("click lblWeb"));
        form_.lblWeb_Click();
        afterEvent();
    });
    installEventFilter(this);

    buildMenus();

    // One tick per Timer event; events that fall due while a tick runs are not queued.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        host_.eventBegins(QStringLiteral("tick"));
        form_.timMove_Timer();
        afterEvent();
    });
    auto followTimer = [this] {
        // An interval change restarts the wait under way, so it takes effect at once.
        if (form_.timMove.enabled())
            timer_.start(form_.timMove.interval());
        else
            timer_.stop();
    };
    form_.timMove.setListener(followTimer);
    followTimer();

    sync();
}

void MainWindow::buildMenus()
{
    std::function<void(QWidget *, const std::vector<MenuNode> &)> add =
        [&](QWidget *parent, const std::vector<MenuNode> &nodes) {
            for (const MenuNode &node : nodes) {
                if (node.isSeparator()) {
                    static_cast<QMenu *>(parent)->addSeparator();
                    continue;
                }
                if (!node.children.empty()) {
                    QMenu *menu = parent == menuBar()
                                      ? menuBar()->addMenu(node.item->caption)
                                      : static_cast<QMenu *>(parent)->addMenu(node.item->caption);
                    menuActions_.push_back({menu->menuAction(), node.item});
                    // The open menu itself is named too, for a screen reader.
                    menu->setAccessibleName(QString(node.item->caption).remove(u'&'));
                    add(menu, node.children);
                    continue;
                }
                auto *action = new QAction(node.item->caption, parent);
                // The items of a menu array are one choice: drawn as radio items. At most
                // one is checked, and a stored key that matches none leaves all unchecked.
                if (node.index >= 0) {
                    auto *group = parent->findChild<QActionGroup *>(QString(), Qt::FindDirectChildrenOnly);
                    if (!group) {
                        group = new QActionGroup(parent);
                        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
                    }
                    group->addAction(action);
                }
                if (!node.item->shortcut.isEmpty())
                    action->setShortcut(QKeySequence(node.item->shortcut));
                // Named in the menu, but the key itself goes to the game's key handling,
                // which knows the player's keys (it acts only while the open menu has it).
                if (node.item->shortcutShownOnly)
                    action->setShortcutContext(Qt::WidgetShortcut);
                action->setCheckable(node.item->checkable);
                std::function<void()> click = node.click;
                // The line skerrow-sim takes for the same click.
                const QString line = node.index >= 0
                                         ? QStringLiteral("menu %1 %2").arg(node.name).arg(node.index)
                                         : QStringLiteral("menu ") + node.name;
                connect(action, &QAction::triggered, this, [this, click, line] {
                    host_.eventBegins(line);
                    click();
                    afterEvent();
                });
                parent->addAction(action);
                menuActions_.push_back({action, node.item});
                if (node.name == QLatin1String("mnuHallFame"))
                    afterHallFame_ = action;
                else if (node.name == QLatin1String("mnuKeys"))
                    keys_ = action;
            }
        };
    add(menuBar(), form_.menuBar());
}

void MainWindow::syncButton(QPushButton *button, const Button &model)
{
    button->setText(model.caption);
    const int scale = playField_->scale();
    button->setGeometry(int(model.left) * scale, int(model.top) * scale, int(model.width) * scale,
                        int(model.height) * scale);
    button->setEnabled(model.enabled);
    button->setVisible(model.visible);
}

void MainWindow::sync()
{
    for (const MenuBinding &binding : menuActions_) {
        binding.action->setEnabled(binding.item->enabled);
        if (binding.item->shortcutShownOnly && binding.action->shortcut() != QKeySequence(binding.item->shortcut))
            binding.action->setShortcut(QKeySequence(binding.item->shortcut));
        if (binding.action->isCheckable())
            binding.action->setChecked(binding.item->checked);
    }
    syncButton(cmdPlay_, form_.cmdPlay);
    syncButton(cmdPaused_, form_.cmdPaused);
    playField_->updateChanged();
    rumbleForState();
}

void MainWindow::afterEvent()
{
    host_.syncViews();
    host_.eventEnds();
}

void MainWindow::addGameMenuActions(const QList<QAction *> &actions)
{
    QMenu *game = qobject_cast<QMenu *>(afterHallFame_->parent());
    const QList<QAction *> items = game->actions();
    const qsizetype next = items.indexOf(afterHallFame_) + 1;
    game->insertActions(next < items.size() ? items[next] : nullptr, actions);
}

void MainWindow::addOptionsMenuActions(const QList<QAction *> &actions)
{
    qobject_cast<QMenu *>(keys_->parent())->addActions(actions);
}

void MainWindow::showCentred()
{
    sync();
    if (fullScreen_) {
        showAsChosen();
    } else {
        adjustSize();
        const QRect screen = this->screen()->availableGeometry();
        move(screen.center() - frameGeometry().center() + pos());
        placing_ = true;
        show();
    }
    // Under some window managers a new window does not become active by itself, and the
    // game pauses a round whenever its window is not the active one.
    raise();
    activateWindow();
}

void MainWindow::focusControl(Control &control)
{
    if (&control == &form_.cmdPlay)
        cmdPlay_->setFocus();
    else if (&control == &form_.cmdPaused)
        cmdPaused_->setFocus();
}

void MainWindow::repaintNow()
{
    playField_->repaintAll();
    // The explosion's flash holds the thread inside one tick and shows only through these
    // repaints: its rumble starts with it, not a second later.
    rumbleForState();
}

void MainWindow::attachGamepads(Gamepads &pads)
{
    pads_ = &pads;
    livesFelt_ = form_.mod.intLives;
    connect(&pads, &Gamepads::padRemoved, this, &MainWindow::padRemoved, Qt::QueuedConnection);
}

void MainWindow::padPressed(PadButton button)
{
    // Whatever is in front takes the pad, as it would take the keys.
    if (QWidget *popup = QApplication::activePopupWidget()) {
        PadInPopup(popup, button);
        return;
    }
    if (QWidget *dialog = QApplication::activeModalWidget()) {
        PadInDialog(dialog, button);
        return;
    }
    if (!isActiveWindow())
        return;
    // Each as the key, click or menu command it stands for, under that command's name in a
    // replay.
    const auto click = [this](const Button &model, void (FrmMain::*handler)(), const char *line) {
        if (!model.visible || !model.enabled)
            return false;
        host_.eventBegins(QLatin1String(line));
        (form_.*handler)();
        return true;
    };
    const auto key = [this](int code) {
        host_.eventBegins(QStringLiteral("key ") + QString::number(code));
        form_.Form_KeyDown(code, 0);
    };
    switch (button) {
    case PadButton::Left:
    case PadButton::Right:
        key(VirtualKeyCode(button == PadButton::Left ? Qt::Key_Left : Qt::Key_Right, {}));
        break;
    case PadButton::Start:
        // Play Game (Start again) where it shows; else the Pause command, as F3.
        if (!click(form_.cmdPlay, &FrmMain::cmdPlay_Click, "click cmdPlay")) {
            host_.eventBegins(QStringLiteral("menu mnuPause"));
            form_.clickMenu(QStringLiteral("mnuPause"));
        }
        break;
    case PadButton::A:
        // The button on the field: Play Game, Start again, or Paused (which resumes).
        if (!click(form_.cmdPlay, &FrmMain::cmdPlay_Click, "click cmdPlay")
            && !click(form_.cmdPaused, &FrmMain::cmdPaused_Click, "click cmdPaused"))
            return;
        break;
    case PadButton::Back:
        // The boss key, when one is chosen.
        if (form_.mod.intBossKey == 0)
            return;
        key(form_.mod.intBossKey);
        break;
    case PadButton::B:
    case PadButton::Up:
    case PadButton::Down:
        return;
    }
    afterEvent();
}

void MainWindow::padRemoved()
{
    // As consoles do: the player may be left holding nothing.
    if (form_.mayPause()) {
        host_.eventBegins(QStringLiteral("menu mnuPause"));
        form_.clickMenu(QStringLiteral("mnuPause"));
        afterEvent();
    }
}

void MainWindow::rumbleForState()
{
    if (!pads_)
        return;
    constexpr double kLifeStrength = 0.6;
    constexpr int kLifeMilliseconds = 250;
    constexpr double kExplosionStrength = 1.0;
    constexpr int kExplosionMilliseconds = 1200;
    const bool vibrate = form_.mnuVibration.checked;
    // Lives only go down by being lost; a new game sets them up again.
    if (form_.mod.intLives < livesFelt_ && vibrate)
        pads_->rumble(kLifeStrength, kLifeMilliseconds);
    livesFelt_ = form_.mod.intLives;
    if (form_.shpExplosion.visible && !explosionFelt_ && vibrate)
        pads_->rumble(kExplosionStrength, kExplosionMilliseconds);
    explosionFelt_ = form_.shpExplosion.visible;
}

QStringList MainWindow::textsCut() const
{
    return playField_->textsCut();
}

int MainWindow::fieldScale() const
{
    return playField_->scale();
}

QWidget *MainWindow::playFieldWidget() const
{
    return playField_;
}

void MainWindow::drawAt(int scale)
{
    playField_->setScale(scale);
    for (QPushButton *button : {cmdPlay_, cmdPaused_})
        button->setFont(SansFont(11 * scale, true));
    syncButton(cmdPlay_, form_.cmdPlay);
    syncButton(cmdPaused_, form_.cmdPaused);
}

// What the window adds around the field: the menu bar, and the window manager's frame. The
// frame is known once the window is on screen; before that, a usual title bar and border.
QSize MainWindow::chrome() const
{
    const QSize frame = isVisible() && frameGeometry().size() != size()
                            ? frameGeometry().size() - size()
                            : QSize(8, 38);
    return frame + QSize(0, menuBar()->sizeHint().height());
}

int MainWindow::showAtSize(int chosen)
{
    windowScale_ = commandLineScale_ > 0
                       ? commandLineScale_
                       : WindowSize(chosen, screen()->availableGeometry().size(), chrome());
    commandLineScale_ = 0;
    if (!arrangedFull_)
        fitWindow();
    return windowScale_;
}

// The window at its size around the field, its centre where it was and all of it on the
// screen it is on.
void MainWindow::fitWindow()
{
    const QPoint centre = frameGeometry().center();
    drawAt(windowScale_);
    stage_->setFixedSize(playField_->size());
    playField_->move(0, 0);
    if (!isVisible())
        return;
    layout()->activate();
    adjustSize();
    keepOnScreen(centre);
}

void MainWindow::keepOnScreen(QPoint centre)
{
    const QRect screen = this->screen()->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(centre);
    frame.moveLeft(std::max(screen.left(), std::min(frame.left(), screen.right() + 1 - frame.width())));
    frame.moveTop(std::max(screen.top(), std::min(frame.top(), screen.bottom() + 1 - frame.height())));
    move(frame.topLeft());
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    // Where the window is, for coming back from full screen; the desktop may make it
    // fill the screen at any time. Not while its frame comes and goes.
    if (!arrangedFull_ && !isFullScreen() && !isMinimized() && frameGeometry().size() != size())
        rememberPlace();
    // The frame the window manager adds is known only once the window is on screen: the
    // window placed before then goes wholly onto the screen once the frame is there. Only
    // then: a window the player drags partly off the screen stays where it is put.
    if (placing_ && !isFullScreen() && frameGeometry().size() != size()) {
        placing_ = false;
        keepOnScreen(frameGeometry().center());
    }
}

// Full screen: the field at the largest whole size the room beside the menu bar takes,
// in the middle, black around it.
void MainWindow::fitStage()
{
    if (arrangedFull_)
        drawAt(FullScreenSize(stage_->size()));
    playField_->move((stage_->width() - playField_->width()) / 2,
                     (stage_->height() - playField_->height()) / 2);
}

void MainWindow::setFullScreen(bool on)
{
    fullScreen_ = on;
    if (isVisible())
        showAsChosen();
}

void MainWindow::holdChoices(bool hold)
{
    holding_ = hold;
    // Back to the game: the window as the game has it, whatever the desktop made of it
    // meanwhile.
    if (!hold && isVisible() && !isMinimized() && isFullScreen() != fullScreen_)
        showAsChosen();
}

void MainWindow::showAsChosen()
{
    if (fullScreen_ == isFullScreen() && isVisible()) {
        // The desktop has done it by itself (its own key, its window menu): the field
        // follows, as if the player had asked the game.
        arrange(fullScreen_);
        return;
    }
    if (fullScreen_) {
        if (isVisible())
            rememberPlace();
        arrange(true);
        showFullScreen();
    } else {
        showNormal();
        arrange(false);
    }
    raise();
    activateWindow();
}

// The layout for full screen, where the stage grows with the window, or for a window of
// exactly the field's size.
void MainWindow::arrange(bool full)
{
    if (full == arrangedFull_)
        return;
    arrangedFull_ = full;
    if (full) {
        layout()->setSizeConstraint(QLayout::SetNoConstraint);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        stage_->setMinimumSize(0, 0);
        stage_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        drawAt(windowScale_);
        stage_->setFixedSize(playField_->size());
        playField_->move(0, 0);
        if (!isVisible())
            return;
        layout()->activate();
        adjustSize();
        if (placeKnown_) {
            // Where it was, a size chosen meanwhile grown about its centre. The frame is
            // not back yet: the move places the window's inside, where it was.
            const QSize grown = size() - windowSize_;
            move(windowPlace_ - QPoint(grown.width() / 2, grown.height() / 2));
        } else {
            // Full screen from the start: a window in the middle of the screen.
            keepOnScreen(screen()->availableGeometry().center());
        }
    }
}

void MainWindow::rememberPlace()
{
    windowPlace_ = geometry().topLeft();
    windowSize_ = size();
    placeKnown_ = true;
}

void MainWindow::endProgram()
{
    ending_ = true;
    close();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == stage_ && event->type() == QEvent::Resize)
        fitStage();
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool onButton = watched == cmdPlay_ || watched == cmdPaused_;
    if (const int code = VirtualKeyCode(key->key(), key->modifiers()); code != 0) {
        // The player's New Game and Pause keys are those items' clicks, and recorded so.
        if (const QString menu = form_.MenuForKey(code); !menu.isEmpty()) {
            host_.eventBegins(QStringLiteral("menu ") + menu);
            form_.clickMenu(menu);
        } else {
            host_.eventBegins(QStringLiteral("key ") + QString::number(code));
            form_.Form_KeyDown(code, key->modifiers() & Qt::ShiftModifier ? 1 : 0);
        }
        afterEvent();
    }
    if (onButton) {
        // The key has had its one handling; a button keeps only what makes it a button
        // (Space clicks it, Tab moves on) so nothing reaches the window a second time.
        return key->key() != Qt::Key_Space && key->key() != Qt::Key_Tab
               && key->key() != Qt::Key_Backtab;
    }
    // Arrows belong to the funnel.
    const int qtKey = key->key();
    return qtKey == Qt::Key_Left || qtKey == Qt::Key_Right || qtKey == Qt::Key_Up
           || qtKey == Qt::Key_Down;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!ending_) {
        host_.eventBegins(QStringLiteral("close frmMain"));
        bool cancel = false;
        form_.Form_QueryUnload(cancel, 0);
        afterEvent();
        if (cancel) {
            event->ignore();
            return;
        }
        ending_ = true;
    }
    timer_.stop();
    event->accept();
    QApplication::quit();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        host_.eventBegins(isMinimized() ? QStringLiteral("minimize") : QStringLiteral("restore"));
        form_.Form_Resize();
        // The desktop may take or leave full screen by itself (a key of its own, its window
        // menu, a refusal): the check mark and the stored choice follow what the player
        // sees. While the choices are held only the field follows.
        if (isVisible() && !isMinimized() && isFullScreen() != fullScreen_) {
            if (holding_)
                arrange(isFullScreen());
            else
                form_.clickMenu(QStringLiteral("mnuFullScreen"));
        }
        afterEvent();
    }
}

} // namespace skerrow
