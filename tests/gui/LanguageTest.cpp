// The game in the player's language on the real desktop: the title, a round, the pause,
// GAME OVER, the Hall of Fame, the About box, a message box and a replay at 1 x drawn in
// that language, with no text cut: every text the play field draws fits its box, every
// label and button of the windows Qt lays out fits its place by its own size hint, and
// each text of the replay's status bar fits the room the status bar draws a message in.
//
// Usage: language_test LANGUAGE [SCREENSHOT_FOLDER]
//   LANGUAGE: the language the player's locale must give ("de", "pt_BR"; "en" for a
//   language the game does not speak). The locale comes from the environment (LANGUAGE,
//   LC_ALL, LC_MESSAGES, LANG), as for a player.
#include "app/DesktopGame.h"
#include "common/ProjectInfo.h"
#include "common/modSkerrow.h"
#include "game/FrmMain.h"
#include "game/Program.h"
#include "game/qt/MainWindow.h"
#include "settings/Settings.h"
#include "shell/Documents.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSizeGrip>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace skerrow {
namespace {

int g_failures = 0;
QString g_language;
QString g_shots;

void fail(const QString &what)
{
    std::fprintf(stderr, "FAIL [%s] %s\n", qPrintable(g_language), qPrintable(what));
    ++g_failures;
}

void check(bool ok, const QString &what)
{
    if (!ok)
        fail(what);
}

QString tr(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}

// In a language other than English the screen must not show the English text.
void expectTranslated(const QString &shown, const char *context, const char *source)
{
    const QString wanted = tr(context, source);
    check(shown == wanted, QStringLiteral("shows \"%1\" for \"%2\", not \"%3\"")
                               .arg(shown, QLatin1String(source), wanted));
    if (g_language != QLatin1String("en"))
        check(wanted != QLatin1String(source),
              QStringLiteral("\"%1\" is not translated").arg(QLatin1String(source)));
}

void shoot(QWidget *widget, const QString &name)
{
    if (!g_shots.isEmpty())
        widget->grab().save(QDir(g_shots).filePath(g_language + u'-' + name + QStringLiteral(".png")));
}

// Labels and buttons Qt lays out: each must get at least what its size hint asks for.
void checkWidgetsFit(QWidget *window, const QString &where)
{
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->sizeHint().width() <= label->width();
        check(fits, QStringLiteral("%1: \"%2\" is cut (%3 x %4 for a hint of %5 x %6)")
                        .arg(where, label->text())
                        .arg(label->width())
                        .arg(label->height())
                        .arg(label->sizeHint().width())
                        .arg(label->wordWrap() ? label->heightForWidth(label->width())
                                               : label->sizeHint().height()));
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        check(button->sizeHint().width() <= button->width(),
              QStringLiteral("%1: button \"%2\" is cut (%3 wide for a hint of %4)")
                  .arg(where, button->text())
                  .arg(button->width())
                  .arg(button->sizeHint().width()));
    }
}

void checkFieldFits(MainWindow &window, const QString &where)
{
    for (const QString &text : window.textsCut())
        fail(QStringLiteral("%1: \"%2\" does not fit its place").arg(where, text));
    checkWidgetsFit(&window, where);
}

// Runs `act` once the modal window it waits for is open, inside that window's own loop.
void whenModal(std::function<void(QWidget *)> act)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            poll->deleteLater();
            poll->stop();
            QTimer::singleShot(200, modal, [modal, act] { act(modal); });
        }
    });
    poll->start(20);
}

QAbstractButton *buttonOf(QWidget *window, const QString &text)
{
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (button->text() == text)
            return button;
    fail(QStringLiteral("%1: no button \"%2\"").arg(window->windowTitle(), text));
    return nullptr;
}

// A stand-in for the desktop's handler, first on PATH: it writes down what it is asked to
// open, so F1 shows which help page the player would get.
QString standInOpener(const QTemporaryDir &folder)
{
    const QString log = folder.filePath(QStringLiteral("opened.log"));
    QFile script(folder.filePath(QStringLiteral("xdg-open")));
    script.open(QIODevice::WriteOnly);
    QTextStream(&script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << log << "'\n";
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    qputenv("PATH", folder.path().toLocal8Bit() + ':' + qgetenv("PATH"));
    return log;
}

// The best score the table may hold, and a modest one: the widest score text there is,
// and one in the locale's grouping.
// Every menu of the menu bar, the bar itself included, as the player opens it: no two items
// share an access key, and each item has one (the menus are built from tables and from the
// views, so only the window itself knows every item of a menu).
void checkAccessKeys(const QList<QAction *> &items, const QString &where)
{
    QMap<QChar, QString> taken;
    for (QAction *action : items) {
        if (action->isSeparator())
            continue;
        const QString text = action->text();
        const qsizetype amp = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
        // The starting levels' digits are their own keys.
        if (amp < 0) {
            check(text.toInt() > 0, QStringLiteral("%1: \"%2\" has no access key").arg(where, text));
        } else {
            const QChar key = text.at(amp + 1).toLower();
            check(!taken.contains(key), QStringLiteral("%1: \"%2\" and \"%3\" share the access key %4")
                                            .arg(where, taken.value(key), text, key));
            taken.insert(key, text);
        }
        if (QMenu *submenu = action->menu())
            checkAccessKeys(submenu->actions(), where + QStringLiteral(" > ") + text);
    }
}

// The room QStatusBar draws a message in: its width less 6 pixels on the left and 12 on
// the right, or up to the size grip where one shows. It clips the text, with no "...".
void checkStatusFits(QStatusBar *bar, const QString &where)
{
    const QString text = bar->currentMessage();
    int right = bar->width() - 12;
    for (QSizeGrip *grip : bar->findChildren<QSizeGrip *>())
        if (grip->isVisible())
            right = std::min(right, grip->x());
    const QFontMetrics metrics(bar->font());
    const int room = right - 6;
    check(bar->isVisible() && !text.isEmpty(), QStringLiteral("%1: no text in the status bar").arg(where));
    std::printf("%s: %d of %d px: %s\n", qPrintable(where), int(metrics.horizontalAdvance(text)), room,
                qPrintable(text));
    check(metrics.horizontalAdvance(text) <= room && metrics.height() <= bar->height(),
          QStringLiteral("%1: \"%2\" is cut in the status bar (%3 x %4 for %5 x %6 of room)")
              .arg(where, text)
              .arg(metrics.horizontalAdvance(text))
              .arg(metrics.height())
              .arg(room)
              .arg(bar->height()));
}

// A short round to watch: Play, and a few ticks of the first level.
QString writeReplay(const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("short.sim"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The header says what the round gives (a round given up at level 1 with no points and
    // no name): a replay whose header does not match its round is refused.
    QTextStream(&file) << "# Skerrow 2 replay\n# version: " << kVersion << "\n"
                       << "# level: 1\n# score: 0\n# player: \"\"\n"
                       << "seed 7\nstart\nclick cmdPlay\ntick 6\nkey 39\ntick 2\ndump\n# end of replay\n";
    return path;
}

void pressKey(QWidget *window, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

void storeTable(const QString &configHome)
{
    QDir(configHome).mkpath(QStringLiteral("Skerrow"));
    QFile file(QDir(configHome).filePath(QStringLiteral("Skerrow/Skerrow.conf")));
    file.open(QIODevice::WriteOnly);
    QTextStream out(&file);
    out << "[High%20Scores]\n";
    const char *names[] = {"Hermione", "Babe", "Wilbur"};
    const char *scores[] = {"2000000000", "1234567", "1234"};
    for (int row = 1; row <= 3; ++row) {
        // Written through QSettings' own escaping by hand would be brittle: scrambled text
        // of plain letters and digits needs none.
        out << "Name%20" << row << '=' << ScrambleText(QLatin1String(names[row - 1])) << '\n';
        out << "Score%20" << row << '=' << ScrambleText(QLatin1String(scores[row - 1])) << '\n';
    }
}

} // namespace
} // namespace skerrow

int main(int argc, char *argv[])
{
    using namespace skerrow;
    if (argc < 2) {
        std::fprintf(stderr, "usage: language_test LANGUAGE [SCREENSHOT_FOLDER]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::printf("skipped: needs tools/test-env (a display)\n");
        return 77;
    }
    g_language = QString::fromLocal8Bit(argv[1]);
    g_shots = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    QTemporaryDir configHome;
    QTemporaryDir dataHome;
    QTemporaryDir handler;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    // The rounds played here are kept as replays: in a folder of the test's own.
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    storeTable(configHome.path());
    const QString opened = standInOpener(handler);

    QApplication app(argc, argv);
    DesktopGame game(1);
    const QString spoken = game.language().isEmpty() ? QStringLiteral("en") : game.language();
    check(spoken == g_language, QStringLiteral("the locale %1 gives %2")
                                    .arg(QLocale::system().uiLanguages().join(u','), spoken));
    FrmMain &form = game.program().frmMain;
    MainWindow &window = game.window();
    game.start();

    QTimer::singleShot(500, [&] {
        // The title screen.
        expectTranslated(form.cmdPlay.caption, "FrmMain", "Play Game");
        expectTranslated(form.lblTitle(1).caption, "FrmMain", "by the Skerrow pig wranglers");
        checkAccessKeys(window.menuBar()->actions(), QStringLiteral("menu bar"));
        check(window.menuBar()->sizeHint().width() <= window.width(),
              QStringLiteral("the menu bar needs %1 pixels").arg(window.menuBar()->sizeHint().width()));
        checkFieldFits(window, QStringLiteral("title"));
        // The menus in the game's family too, not in whatever fontconfig calls sans-serif.
        for (QWidget *menu : {static_cast<QWidget *>(window.menuBar()),
                              static_cast<QWidget *>(window.menuBar()->actions().front()->menu())}) {
            const QString family = QFontInfo(menu->font()).family();
            check(family == QLatin1String("Liberation Sans"),
                  QStringLiteral("%1 is drawn in %2").arg(QLatin1String(menu->metaObject()->className()), family));
        }
        shoot(&window, QStringLiteral("title"));

        // A round, with every banner and the highest level in the status strip.
        buttonOf(&window, form.cmdPlay.caption)->click();
        expectTranslated(form.lblMessage.caption, "FrmMain", "Get Ready...");
        checkFieldFits(window, QStringLiteral("round"));
        shoot(&window, QStringLiteral("round"));
        for (const QString &banner : {tr("FrmMain", "SUPER BONUS PIG!"),
                                      tr("FrmMain", "Starting Level %1").arg(10)}) {
            form.ShowMessage(banner);
            form.lblLevel.caption = tr("FrmMain", "Level %1").arg(10);
            window.sync();
            checkFieldFits(window, QStringLiteral("banner"));
        }

        // The pause, and the question a new game asks during a round, with Qt's own
        // Yes and No in the language too.
        form.PauseCommand();
        window.sync();
        expectTranslated(form.cmdPaused.caption, "FrmMain", "Paused");
        checkFieldFits(window, QStringLiteral("pause"));
        shoot(&window, QStringLiteral("pause"));
        whenModal([](QWidget *box) {
            auto *question = qobject_cast<QMessageBox *>(box);
            check(question != nullptr, QStringLiteral("no message box for New Game"));
            if (!question)
                return;
            expectTranslated(question->text(), "FrmMain", "Are you sure you want to start a new game?");
            QAbstractButton *no = question->button(QMessageBox::No);
            QAbstractButton *yes = question->button(QMessageBox::Yes);
            if (g_language != QLatin1String("en"))
                check(yes->text().remove(u'&') != QLatin1String("Yes"),
                      QStringLiteral("the message box's Yes is English"));
            checkWidgetsFit(question, QStringLiteral("message box"));
            shoot(question, QStringLiteral("message"));
            no->click();
        });
        form.NewGame();

        // GAME OVER with a score for the table: the Hall of Fame asks for a name, then
        // shows the table with the best score there may be.
        game.program().mod.lngScore = 1500;
        whenModal([](QWidget *dialog) {
            expectTranslated(dialog->windowTitle(), "FrmHallFame", "Skerrow Hall of Fame");
            checkWidgetsFit(dialog, QStringLiteral("Hall of Fame, name"));
            shoot(dialog, QStringLiteral("halloffame-name"));
            buttonOf(dialog, tr("FrmHallFame", "OK"))->click();
            QTimer::singleShot(100, dialog, [dialog] {
                checkWidgetsFit(dialog, QStringLiteral("Hall of Fame"));
                // In threes, by the separator of the player's number settings.
                const QString separator = QLocale().groupSeparator();
                const QString wanted = QStringList{QStringLiteral("2"), QStringLiteral("000"),
                                                   QStringLiteral("000"), QStringLiteral("000")}
                                           .join(separator);
                bool best = false;
                for (QLabel *label : dialog->findChildren<QLabel *>())
                    best = best || label->text() == wanted;
                check(best, QStringLiteral("the best score is not shown in the locale's digits"));
                shoot(dialog, QStringLiteral("halloffame"));
                buttonOf(dialog, tr("FrmHallFame", "OK"))->click();
            });
        });
        form.EndGame();
        window.sync();
        expectTranslated(form.lblGameOver.caption, "FrmMain", "GAME OVER");
        expectTranslated(form.cmdPlay.caption, "FrmMain", "Start again");
        checkFieldFits(window, QStringLiteral("GAME OVER"));
        shoot(&window, QStringLiteral("gameover"));

        // The About box.
        whenModal([](QWidget *dialog) {
            expectTranslated(dialog->windowTitle(), "FrmAbout", "About Skerrow");
            checkWidgetsFit(dialog, QStringLiteral("About"));
            shoot(dialog, QStringLiteral("about"));
            buttonOf(dialog, tr("FrmAbout", "OK"))->click();
        });
        form.clickMenu(QStringLiteral("mnuAbout"));

        // The game at 2 x, all that the test desktop's 1024 x 768 takes: the field's texts
        // and the dialogs, laid out and lettered at that size, still fit.
        expectTranslated(form.mnuSizeRoot.caption, "FrmMain", "Si&ze");
        expectTranslated(form.mnuFullScreen.caption, "FrmMain", "&Full screen");
        form.clickMenu(QStringLiteral("mnuSize"), 2);
        window.sync();
        check(window.windowScale() == 2 && window.width() == 640,
              QStringLiteral("2 x chosen: the window is %1 wide").arg(window.width()));
        check(window.menuBar()->sizeHint().width() <= window.width(), QStringLiteral("the menu bar at 2 x"));
        checkFieldFits(window, QStringLiteral("GAME OVER at 2 x"));
        shoot(&window, QStringLiteral("gameover-2x"));
        whenModal([](QWidget *dialog) {
            checkWidgetsFit(dialog, QStringLiteral("About at 2 x"));
            shoot(dialog, QStringLiteral("about-2x"));
            buttonOf(dialog, tr("FrmAbout", "OK"))->click();
        });
        form.clickMenu(QStringLiteral("mnuAbout"));
        whenModal([](QWidget *dialog) {
            checkWidgetsFit(dialog, QStringLiteral("Hall of Fame at 2 x"));
            shoot(dialog, QStringLiteral("halloffame-2x"));
            buttonOf(dialog, tr("FrmHallFame", "OK"))->click();
        });
        form.clickMenu(QStringLiteral("mnuHallFame"));
        form.clickMenu(QStringLiteral("mnuSize"), 1);
        window.sync();

        // The boss key's message names the key as the menu does.
        whenModal([](QWidget *box) {
            auto *message = qobject_cast<QMessageBox *>(box);
            if (!message)
                return fail(QStringLiteral("no message box for the boss key"));
            const QString key = tr("FrmMain", "Letter &B").remove(u'&');
            check(message->text() == tr("FrmMain", "The %1 key has now been set up as the 'boss key'. "
                                                   "When you are supposed to be working and your boss "
                                                   "walks into the room, simply press this key and the "
                                                   "game will quickly be minimised.").arg(key),
                  QStringLiteral("the boss key's message reads \"%1\"").arg(message->text()));
            checkWidgetsFit(message, QStringLiteral("boss key message"));
            message->button(QMessageBox::Ok)->click();
        });
        form.clickMenu(QStringLiteral("mnuBossKey"), 2);

        // A replay at 1 x, the size where its status line (in the menu bar's place) is narrowest:
        // playing, paused (F3) and played to its end, each state's text within the room.
        check(window.windowScale() == 1, QStringLiteral("the replay is not watched at 1 x"));
        // The replay's status line stands in the menu bar's place while it plays.
        const auto replayStatus = [&window] {
            return window.findChild<QStatusBar *>(QStringLiteral("replayStatus"));
        };
        auto *steps = new QTimer(&app);
        QObject::connect(steps, &QTimer::timeout, &app, [&window, replayStatus, steps, shown = QStringList(),
                                                          waited = 0]() mutable {
            QStatusBar *bar = replayStatus();
            const QString text = bar && bar->isVisible() ? bar->currentMessage() : QString();
            const bool timedOut = (waited += 50) > 30000;
            if (!timedOut && (text.isEmpty() || shown.contains(text)))
                return;  // the next state's text is not there yet
            if (timedOut) {
                fail(QStringLiteral("the replay showed %1 status texts of 3: %2")
                         .arg(shown.size())
                         .arg(shown.join(QStringLiteral(" | "))));
            } else {
                static const char *const states[] = {"playing", "paused", "ended"};
                const QString state = QLatin1String(states[shown.size()]);
                shown.append(text);
                checkStatusFits(bar, QStringLiteral("replay ") + state);
                shoot(&window, QStringLiteral("replay-") + state);
                waited = 0;
                // F3 pauses the replay, F3 again lets it play to its end; then any key
                // goes back to the game.
                if (shown.size() < 3) {
                    pressKey(&window, Qt::Key_F3);
                    return;
                }
            }
            steps->stop();
            steps->deleteLater();
            pressKey(&window, Qt::Key_Escape);
        });
        steps->start(50);
        const QTemporaryDir replays;
        game.player().watch(writeReplay(replays));
        check(!replayStatus() && !window.statusBar()->isVisible(),
              QStringLiteral("the replay's status line stays after the replay"));

        // F1: the help page in the same language, English where there is none.
        form.clickMenu(QStringLiteral("mnuHowtoPlay"));
        auto *poll = new QTimer(&app);
        QObject::connect(poll, &QTimer::timeout, &app, [&app, &opened, poll, waited = 0]() mutable {
            QFile log(opened);
            const QString page = log.open(QIODevice::ReadOnly)
                                     ? QString::fromLocal8Bit(log.readAll()).trimmed()
                                     : QString();
            if (page.isEmpty() && (waited += 50) < 10000)
                return;
            poll->stop();
            const QString wanted = g_language == QLatin1String("en")
                                       ? QStringLiteral("Help.htm")
                                       : QStringLiteral("Help.%1.htm").arg(g_language);
            check(page.endsWith(u'/' + wanted), QStringLiteral("F1 opened \"%1\"").arg(page));
            std::printf("language test %s: %s\n", qPrintable(g_language),
                        g_failures == 0 ? "every screen in the language, no text cut" : "FAILED");
            app.exit(g_failures == 0 ? 0 : 1);
        });
        poll->start(50);
    });
    return app.exec();
}
