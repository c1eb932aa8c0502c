// Records the frames the game's window really draws while the bomb goes off, and counts
// their flashes by WCAG 2.3.1 (FlashCount.h): with Reduce flashing off and on, the field
// drawn 1 and 4 times as large, each in a process of its own on Qt's offscreen platform.
//
//   flash_probe [--check] [--shots DIR]
//       one line of figures a setting and size; --check fails (exit 1) when Reduce flashing
//       on shows more than three general or three red flashes in any second over a quarter
//       of the field; --shots saves the field in the middle of each explosion as a PNG.
//   flash_probe --one SCALE on|off [SHOT.png]   one run; prints its "figures" line.
//
// The frames are counted at the explosion's own pace of 20 ms, plus the time painting takes
// in the window: at 20 ms flat the counts can only come out higher. The field is taken as
// the whole view the player sees, which at 4x it nearly is.
#include "FlashCount.h"

#include "app/DesktopGame.h"
#include "common/modSkerrow.h"
#include "game/PigKinds.h"
#include "game/qt/PlayField.h"
#include "settings/MemorySettingsStore.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

using namespace skerrow;

constexpr int kFrameMs = 20;

class Silence : public SoundOutput {
public:
    void play(const QString &, float) override {}
};

// Grabs the play field each time it has painted, while recording.
class GrabbingApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        const bool paint = event->type() == QEvent::Paint;
        const bool result = QApplication::notify(receiver, event);
        if (paint && recording && receiver == field && !grabbing_) {
            grabbing_ = true;
            grab();
            grabbing_ = false;
        }
        return result;
    }

    void grab()
    {
        const QImage frame = field->grab().toImage();
        counter->add(frame);
        if (!shot.isEmpty() && counter->frames() == 26)
            frame.save(shot);
    }

    QWidget *field = nullptr;
    FlashCounter *counter = nullptr;
    bool recording = false;
    QString shot;

private:
    bool grabbing_ = false;
};

QString figuresText(const FlashCounter::Figures &f)
{
    return QStringLiteral("%1 share %2 window %3 most %4")
        .arg(f.flashes)
        .arg(f.share, 0, 'f', 3)
        .arg(f.windowStartMs)
        .arg(f.mostAnywhere);
}

int runOne(int argc, char **argv, int scale, bool reduced, const QString &shot)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    GrabbingApplication app(argc, argv);
    Silence sound;
    MemorySettingsStore store;
    store.put(QStringLiteral("Options"), QStringLiteral("Reduce Flashing"),
              reduced ? QStringLiteral("True") : QStringLiteral("False"));
    store.put(QStringLiteral("Options"), QStringLiteral("Sound"), QStringLiteral("False"));
    // An unbeatable Hall of Fame: the round ends without the name dialog.
    for (int row = 1; row <= kHighScoreRows; ++row)
        store.put(QStringLiteral("High Scores"), QStringLiteral("Score ") + QString::number(row),
                  ScrambleText(QStringLiteral("2000000000")));
    DesktopGame game(scale, {&store, &sound});
    game.start();
    game.window().activateWindow();

    FlashCounter counter(kFrameMs);
    app.counter = &counter;
    app.field = game.window().findChild<PlayField *>();
    app.shot = shot;
    int status = 0;
    QTimer::singleShot(300, [&] {
        FrmMain &form = game.program().frmMain;
        form.cmdPlay_Click();
        // A bomb pig just above the funnel: the next tick swallows it.
        form.SetPigKind(0, kBombPig);
        Image &pig = form.imgFallPig(0);
        pig.left = form.imgSucker(0).left + 8;
        pig.top = FrmMain::kCatchLine - pig.height - FrmMain::kFallPerTick + 1;
        pig.visible = true;
        game.windows().syncViews();
        game.window().repaintNow();
        app.grab();  // the field just before
        app.recording = true;
        form.timMove_Timer();
        app.recording = false;
        const int explosion = counter.frames() - 1;
        // The field after it, held for a second: GAME OVER.
        game.windows().syncViews();
        game.window().repaintNow();
        app.recording = true;
        while (counter.frames() < 2 + 2 * 1000 / kFrameMs)
            app.grab();
        app.recording = false;
        const FlashCounter::Result result = counter.result();
        std::printf("figures scale %d reduce %s explosion %d frames %d size %dx%d general %s red %s\n",
                    scale, reduced ? "on" : "off", explosion, counter.frames(), app.field->width(),
                    app.field->height(), qPrintable(figuresText(result.general)),
                    qPrintable(figuresText(result.red)));
        std::fflush(stdout);
        status = explosion == 50 ? 0 : 2;
        QApplication::exit(status);
    });
    app.exec();
    return status;
}

// Each run in a process of its own, with settings and replays in a folder of its own.
int runAll(const QString &self, bool check, const QString &shots)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    std::printf("%-6s %-7s %-10s %-26s %-26s\n", "scale", "reduce", "field", "general flashes (share)",
                "red flashes (share)");
    int status = 0;
    for (const bool reduced : {false, true}) {
        for (const int scale : {1, 4}) {
            QProcess run;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
            environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
            run.setProcessEnvironment(environment);
            run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            QStringList arguments{QStringLiteral("--one"), QString::number(scale),
                                  reduced ? QStringLiteral("on") : QStringLiteral("off")};
            if (!shots.isEmpty())
                arguments << QDir(shots).filePath(QStringLiteral("explosion-%1-%2x.png")
                                                      .arg(reduced ? QStringLiteral("reduced") : QStringLiteral("full"))
                                                      .arg(scale));
            run.start(self, arguments);
            if (!run.waitForFinished(120000) || run.exitCode() != 0) {
                std::fprintf(stderr, "flash_probe: the run at %dx with Reduce flashing %s failed\n", scale,
                             reduced ? "on" : "off");
                return 2;
            }
            const QStringList words = QString::fromUtf8(run.readAllStandardOutput()).trimmed().split(u' ');
            // figures scale S reduce R explosion E frames F size WxH general G share s window w most m red ...
            const int general = int(words.indexOf(QStringLiteral("general")));
            const int red = int(words.indexOf(QStringLiteral("red")));
            if (general < 0 || red < 0 || words.size() < red + 8) {
                std::fprintf(stderr, "flash_probe: unreadable figures\n");
                return 2;
            }
            const auto cell = [&](int at) {
                return QStringLiteral("%1 (%2 %, worst from %3 ms)")
                    .arg(words[at + 1], QString::number(words[at + 3].toDouble() * 100, 'f', 0), words[at + 5]);
            };
            std::printf("%-6s %-7s %-10s %-26s %-26s\n", qPrintable(QString::number(scale) + QStringLiteral("x")),
                        reduced ? "on" : "off", qPrintable(words[10]), qPrintable(cell(general)), qPrintable(cell(red)));
            std::fflush(stdout);
            if (check && reduced && (words[general + 1].toDouble() > 3 || words[red + 1].toDouble() > 3)) {
                std::fprintf(stderr, "flash_probe: Reduce flashing flashes more than three times a second at %dx\n",
                             scale);
                status = 1;
            }
        }
    }
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    const QStringList args = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    if (args.size() >= 3 && args[0] == QLatin1String("--one"))
        return runOne(argc, argv, args[1].toInt(), args[2] == QLatin1String("on"), args.value(3));
    const int shots = int(args.indexOf(QStringLiteral("--shots")));
    return runAll(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(), args.contains(QStringLiteral("--check")),
                  shots >= 0 ? args.value(shots + 1) : QString());
}
