#include "app/DesktopGame.h"

#include "app/OnlineDialog.h"
#include "app/WorldHallDialog.h"

#include "common/modSkerrow.h"
#include "platform/qt/Fonts.h"
#include "scores/FrmHallFame.h"
#include "scores/qt/HallFameDialog.h"
#include "settings/QSettingsStore.h"
#include "shell/Documents.h"
#include "shell/FrmAbout.h"
#include "shell/qt/AboutDialog.h"
#include "game/FrmKeys.h"
#include "game/qt/KeysDialog.h"
#include "shell/qt/SoundPlayer.h"

#include <QAction>
#include <QDir>
#include <QKeyEvent>
#include <QStandardPaths>

namespace skerrow {

namespace {

// $XDG_DATA_HOME/Skerrow/replays: the player's files, not settings.
QString replaysFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Skerrow/replays"));
}

} // namespace

DesktopGame::DesktopGame(int scale, Replacements replacements)
    : windows_(QtPlatform::findProgramFolder(), kTitle),
      translations_(windows_.programFolder()),
      ownSound_(replacements.sound ? nullptr
                                   : std::make_unique<SoundPlayer>(windows_.programFolder())),
      ownStore_(replacements.store ? nullptr : std::make_unique<QSettingsStore>()),
      documents_(translations_.language()),
      recorder_(windows_, replacements.store ? *replacements.store : *ownStore_, replaysFolder()),
      platform_{recorder_,
                recorder_,
                recorder_,
                recorder_,
                recorder_,
                replacements.sound ? *replacements.sound : *ownSound_,
                replacements.store ? *replacements.store : *ownStore_,
                documents_},
      program_(platform_),
      window_(program_.frmMain, windows_, scale)
{
    UseSansFontByDefault();
    // Every dialog the game shows, with the view that shows it.
    windows_.addDialog<FrmHallFame, HallFameDialog>();
    windows_.addDialog<FrmAbout, AboutDialog>();
    windows_.addDialog<FrmKeys, KeysDialog>();
    windows_.attach(&window_);

    SoundOutput &sound = replacements.sound ? *replacements.sound : *ownSound_;
    player_ = std::make_unique<ReplayPlayer>(window_, program_, sound, windows_, recorder_.folder(),
                                             recorder_.lastRoundPath());
    recorder_.attach(program_);
    recorder_.watch = [this](const QString &path) { player_->watch(path); };
    // The world Hall of Fame: with sending off (the default) it opens no connection.
    online_ = std::make_unique<OnlineHall>(program_);
    online_->showNewsOver(window_.playFieldWidget());
    AddOnlineMenuItem(window_, *online_);
    //: Game menu item, after the replay items: opens the table of the world Hall of Fame; the menu widens with its text
    worldHall_ = new QAction(QCoreApplication::translate("WorldHallDialog", "W&orld Hall of Fame..."), &window_);
    QObject::connect(worldHall_, &QAction::triggered, &window_, [this] { showWorldHall(); });
    window_.addGameMenuActions({worldHall_});
    recorder_.afterTopLevelEvent = [this] {
        player_->updateActions();
        // Its Watch plays a replay, which a running round would go on under unseen.
        worldHall_->setEnabled(!player_->isPlaying() && !program_.frmMain.isRoundRunning());
        online_->afterEvent();
    };
    recorder_.roundKept = [this](const QByteArray &replay, const QString &ticket, qint64 score) {
        online_->roundKept(replay, ticket, score);
    };
    windows_.setEventListener(&recorder_);
    windows_.setReplayShelf(&recorder_);
    // A handler that gives up after the game handed it a page answers outside any event of
    // the game's: the desktop's own message box tells the player, unrecorded, like any other
    // window that takes the focus.
    documents_.onNotOpened([this] { ReportNotOpened(windows_); });

    // The pads play the game in the window; over a replay they are keys like the keyboard's,
    // which the replay takes for itself: Start is F3 (pause, carry on), anything else ends it.
    // Queued: a press that opens a message box runs its modal loop from the event loop, not
    // from inside the pads' poll, which goes on polling meanwhile.
    window_.attachGamepads(gamepads_);
    QObject::connect(&gamepads_, &Gamepads::pressed, &window_, [this](PadButton button) {
        if (!player_->isPlaying())
            return window_.padPressed(button);
        const int key = button == PadButton::Start ? Qt::Key_F3 : Qt::Key_Escape;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&window_, &press);
    }, Qt::QueuedConnection);
}

void DesktopGame::start()
{
    program_.start();
    recorder_.programStarted();
    player_->updateActions();
    online_->start();
}

void DesktopGame::showWorldHall()
{
    // As saved: the table is a view of the settings file, which the engine writes too. Not
    // taking part means no network at all, so the table too waits for Send my rounds.
    const OnlineConfig config = OnlineSettings().load();
    const QString server = config.send ? config.server.trimmed() : QString();
    WorldHallDialog dialog(&window_, online_->network(), server.isEmpty() ? QUrl() : QUrl(server, QUrl::StrictMode),
                           config.name,
                           [this](const QString &path) { player_->watch(path); });
    dialog.setBoard(program_.frmMain.mnuGrannyMode.checked ? WorldHallDialog::Board::Granny
                                                           : WorldHallDialog::Board::Normal);
    dialog.exec();
}

DesktopGame::~DesktopGame() = default;

} // namespace skerrow
