#include "game/FrmMain.h"

#include "common/modSkerrow.h"
#include "game/FrmKeys.h"
#include "game/Options.h"
#include "game/PigKinds.h"
#include "game/Program.h"
#include "platform/Platform.h"
#include "scores/HighScores.h"
#include "shell/Documents.h"

namespace skerrow {

namespace {

MenuNode node(const char *name, MenuItem &item, const QString &caption,
              std::function<void()> click = {}, std::vector<MenuNode> children = {})
{
    item.caption = caption;
    return MenuNode{QString::fromLatin1(name), &item, -1, std::move(click), std::move(children)};
}

} // namespace

FrmMain::FrmMain(Program &owner)
    : program(owner), mod(owner.mod), platform(owner.platform)
{
    // The window's design: places, sizes and what shows before the Load event.
    for (int i = imgBottom.lBound(); i <= imgBottom.uBound(); ++i)
        Place(imgBottom(i), float(32 * i), 216, 32, 16, false);
    imgBottom(0).setPicture(Picture::Hose);

    Place(imgSucker(0), 56, 184, 64, 48, false);
    imgSucker(0).setPicture(Picture::Funnel);
    Place(imgSucker(1), 128, 184, 64, 56, false);
    imgSucker(1).setPicture(Picture::Gulp);
    Place(imgBulge, 32, 212, 32, 24, false);
    imgBulge.setPicture(Picture::Bulge);

    for (int i = imgFallPig.lBound(); i <= imgFallPig.uBound(); ++i)
        Place(imgFallPig(i), float(328 + 8 * i), float(8 + 8 * i), 49, 81, false);

    for (int k = imgStorePig.lBound(); k <= imgStorePig.uBound(); ++k) {
        const bool onTitle = k < kTitlePigs;
        Place(imgStorePig(k), onTitle ? float(8 + 64 * k) : float(8 + 64 * (k - 5)),
              onTitle ? 8 : 336, 48, 80, onTitle);
        imgStorePig(k).setPicture(pigPicture(k));
    }

    Place(shpResults, -8, 240, 338, 41, false);
    Place(lblScore, 232, 248, 81, 16, false);
    lblScore.caption = QStringLiteral("0");
    for (int i = imgLives.lBound(); i <= imgLives.uBound(); ++i)
        Place(imgLives(i), float(136 + 32 * i), 240, 33, 33, false);
    Place(lblLevel, 8, 247, 121, 16, false);
    lblLevel.caption = LevelCaption(1);
    Place(lblMessage, 0, 2, 321, 33, false);
    lblMessage.tag = QStringLiteral("-1");
    Place(lblGameOver, 0, 56, 321, 41, false);
    //: Shown large (30 px bold, dark red) across the 320-pixel field when a round ends.
    lblGameOver.caption = tr("GAME OVER");

    Place(lblTitle(0), 65, 104, 199, 37, true);
    lblTitle(0).caption = QStringLiteral("Skerrow 2");
    Place(lblTitle(1), 110, 144, 109, 17, true);
    //: Credit line on the title screen under the game's name (15 px italic), centred: it widens with its text and fits up to about 300 px.
    lblTitle(1).caption = tr("by the Skerrow pig wranglers");
    Place(lblWeb, 92, 184, 145, 16, true);
    lblWeb.caption = kHomePageHost;

    Place(shpExplosion, 0, 0, 321, 273, false);
    shpExplosion.fillColor = kRed;
    Place(cmdPaused, 104, 104, 113, 33, false);
    //: Button in the middle of the field while a round is paused; clicking it resumes. 113 px wide, 11 px bold.
    cmdPaused.caption = tr("Paused");
    Place(cmdPlay, 96, 232, 129, 25, true);
    //: Button on the title screen that starts a round. 129 px wide, 11 px bold.
    cmdPlay.caption = tr("Play Game");

    timMove.setInterval(kBaseInterval);

    buildMenuBar();
}

void FrmMain::buildMenuBar()
{
    // The player may choose other keys (Options › Keys…); the Load event shows them.
    ShowGameKeys(*this);
    mnuNewGame.shortcutShownOnly = true;
    mnuPause.shortcutShownOnly = true;
    mnuPause.enabled = false;
    mnuPause.checkable = true;
    mnuSound.checked = true;
    mnuHowtoPlay.shortcut = QStringLiteral("F1");
    mnuFullScreen.shortcut = QStringLiteral("Alt+Return");
    for (int i = mnuSize.lBound(); i <= mnuSize.uBound(); ++i)
        //: Size submenu item: the game drawn %1 times as large (1 to 4); '&' before the digit. The menu widens with its text
        mnuSize(i).caption = tr("&%1 ×").arg(i);
    for (int i = mnuStartingLevel.lBound(); i <= mnuStartingLevel.uBound(); ++i)
        mnuStartingLevel(i).caption = QString::number(i);
    for (int i = mnuBossKey.lBound(); i <= mnuBossKey.uBound(); ++i) {
        const BossKeyChoice &choice = kBossKeys[std::size_t(i - mnuBossKey.lBound())];
        mnuBossKey(i).caption = tr(choice.caption);
        if (choice.keyCode != 0)
            mnuBossKey(i).tag = QString::number(choice.keyCode);
    }

    const QString bar = QStringLiteral("-");
    //: Menu bar title; the menu bar widens with its text
    menuBar_.push_back(node("mnuGame", mnuGame, tr("&Game"), {}, {
        //: Game menu item, F2 unless the player chose another key; the menu widens with its text
        node("mnuNewGame", mnuNewGame, tr("&New Game"), [this] { NewGame(); }),
        //: Game menu item, F3 unless the player chose another key; checked while a round is paused. The menu widens with its text
        node("mnuPause", mnuPause, tr("&Pause"), [this] { PauseCommand(); }),
        node("mnuBar10", mnuBar10, bar),
        //: Game menu item: opens the table of the five best scores; the menu widens with its text
        node("mnuHallFame", mnuHallFame, tr("&Hall of Fame..."),
             [this] { mnuHallFame_Click(program.hallOfFame); }),
        node("mnuBar3", mnuBar3, bar),
        //: Game menu item: quits the game; the menu widens with its text
        node("mnuExit", mnuExit, tr("E&xit"), [this] { ExitCommand(); }),
    }));

    std::vector<MenuNode> options;
    for (const Option &option : kOptions) {
        if (option.separatorBefore)
            options.push_back(node(option.separatorName, this->*option.separatorBefore, bar));
        options.push_back(optionNode(option));
    }
    options.push_back(node("mnuBar21", mnuBar21, bar));
    //: Options menu item: opens the dialog that chooses the keys for moving, Pause and New Game; the menu widens with its text
    options.push_back(node("mnuKeys", mnuKeys, tr("&Keys..."), [this] { mnuKeys_Click(*this); }));
    //: Menu bar title; the menu bar widens with its text
    menuBar_.push_back(node("mnuOptions", mnuOptions, tr("&Options"), {}, std::move(options)));

    //: Menu bar title; the menu bar widens with its text
    menuBar_.push_back(node("mnuHelp", mnuHelp, tr("&Help"), {}, {
        //: Help menu item, F1: opens the help page; the menu widens with its text
        node("mnuHowtoPlay", mnuHowtoPlay, tr("&How to Play"),
             [this] { mnuHowtoPlay_Click(platform); }),
        node("mnuHelpBar0", mnuHelpBar0, bar),
        //: Help menu item; %1 is the home page's host name. The menu widens with its text
        node("mnuWeb", mnuWeb, tr("&Visit %1").arg(kHomePageHost),
             [this] { mnuWeb_Click(platform); }),
        //: Help menu item: opens the About box; the menu widens with its text
        node("mnuAbout", mnuAbout, tr("&About Skerrow..."),
             [this] { mnuAbout_Click(platform, program.frmAbout); }),
    }));
}

// A check mark is one item; a choice is a submenu of radio items, one Click event for all.
MenuNode FrmMain::optionNode(const Option &option)
{
    MenuItem &item = this->*option.item;
    if (option.kind == Option::Kind::CheckMark) {
        item.checkable = true;
        return node(option.menuName, item, tr(option.caption),
                    [this, &option] { OptionClick(*this, option, -1); });
    }
    std::vector<MenuNode> choices;
    ControlArray<MenuItem> &items = this->*option.items;
    for (int i = items.lBound(); i <= items.uBound(); ++i) {
        items(i).checkable = true;
        choices.push_back(MenuNode{QLatin1String(option.menuName), &items(i), i,
                                   [this, &option, i] { OptionClick(*this, option, i); }, {}});
    }
    // The submenu is named after its items: mnuBossKeyRoot holds mnuBossKey(0) to (3).
    const QByteArray rootName = QByteArray(option.menuName) + "Root";
    return node(rootName.constData(), item, tr(option.caption), {}, std::move(choices));
}

QString FrmMain::LevelCaption(int level)
{
    //: Status strip, bottom left, 121 px wide (15 px). %1 is 1 to 10.
    return tr("Level %1").arg(level);
}

bool FrmMain::clickMenu(const QString &name, int index)
{
    std::function<const MenuNode *(const std::vector<MenuNode> &)> find =
        [&](const std::vector<MenuNode> &nodes) -> const MenuNode * {
        for (const MenuNode &n : nodes) {
            if (n.name == name && n.index == index && n.click)
                return &n;
            if (const MenuNode *found = find(n.children))
                return found;
        }
        return nullptr;
    };
    const MenuNode *found = find(menuBar_);
    if (!found)
        return false;
    if (found->item->enabled)
        found->click();
    return true;
}

ScreenState FrmMain::screenState() const
{
    if (isTitleShowing())
        return ScreenState::Title;
    if (isRoundRunning())
        return ScreenState::Running;
    if (isRoundInProgress())
        return ScreenState::Paused;
    return ScreenState::Over;
}

void FrmMain::Form_Load()
{
    platform.random.randomize();
    LoadOptions(*this);
    LoadGameKeys(*this);
    LoadHighScores(mod, platform.store);
    for (Image &icon : imgLives)
        icon.setPicture(Picture::Icon);
    for (int i = imgBottom.lBound() + 1; i <= imgBottom.uBound(); ++i)
        imgBottom(i).setPicture(imgBottom(imgBottom.lBound()).picture);
    platform.windows.showMainWindow();
    program.sounds.PlaySoundEffect(Sound::Oink);
    platform.windows.setFocus(cmdPlay);
}

void FrmMain::SetPigKind(int slot, int kind)
{
    imgFallPig(slot).tag = QString::number(kind);
    imgFallPig(slot).setPicture(imgStorePig(kind).picture);
}

void FrmMain::lblWeb_Click()
{
    skerrow::lblWeb_Click(platform, lblWeb);
}

} // namespace skerrow
