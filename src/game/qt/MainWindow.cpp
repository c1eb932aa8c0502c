#include "game/qt/MainWindow.h"

#include "common/modSkerrow.h"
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
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace skerrow {

MainWindow::MainWindow(FrmMain &form, ViewHost &host, int scale)
    : MainView(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                               | Qt::WindowCloseButtonHint),
      form_(form),
      host_(host),
      scale_(scale),
      playField_(new PlayField(form, scale, this))
{
    setWindowTitle(QStringLiteral("Skerrow 2"));
    setWindowIcon(WindowIcon());
    setCentralWidget(playField_);
    // The inner area is exactly the play field; the player cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    const QFont buttonFont = SansFont(11 * scale, true);
    cmdPlay_ = new QPushButton(playField_);
    cmdPaused_ = new QPushButton(playField_);
    for (QPushButton *button : {cmdPlay_, cmdPaused_}) {
        button->setFont(buttonFont);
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
            }
        };
    add(menuBar(), form_.menuBar());
}

void MainWindow::syncButton(QPushButton *button, const Button &model)
{
    button->setText(model.caption);
    button->setGeometry(int(model.left) * scale_, int(model.top) * scale_,
                        int(model.width) * scale_, int(model.height) * scale_);
    button->setEnabled(model.enabled);
    button->setVisible(model.visible);
}

void MainWindow::sync()
{
    for (const MenuBinding &binding : menuActions_) {
        binding.action->setEnabled(binding.item->enabled);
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

void MainWindow::showCentred()
{
    sync();
    adjustSize();
    const QRect screen = this->screen()->availableGeometry();
    move(screen.center() - frameGeometry().center() + pos());
    show();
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

void MainWindow::endProgram()
{
    ending_ = true;
    close();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool onButton = watched == cmdPlay_ || watched == cmdPaused_;
    if (const int code = VirtualKeyCode(key->key(), key->modifiers()); code != 0) {
        host_.eventBegins(QStringLiteral("key ") + QString::number(code));
        form_.Form_KeyDown(code, key->modifiers() & Qt::ShiftModifier ? 1 : 0);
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
        afterEvent();
    }
}

} // namespace skerrow
