// The soak is only as good as its rules: each broken game state here must be caught, and a
// real round must pass.
#include "FakePlatform.h"
#include "SoakChecks.h"

#include "game/Program.h"

#include <gtest/gtest.h>

#include <functional>

namespace skerrow {
namespace {

// A round eleven ticks in: three pigs in play, the banner gone, the funnel at 4.
struct RoundInPlay {
    testing::FakePlatform fake;
    Program program{fake.platform};

    // The constructor starts the program, begins a new game through the main form and then calls
    // the movement timer's handler eleven times, so every case below starts from the same round in
    // play.
    RoundInPlay()
    {
        program.start();
        program.frmMain.NewGame();
        for (int tick = 0; tick < 11; ++tick)
            program.frmMain.timMove_Timer();
    }
};

// A round that the game itself played must pass in each screen state: running, paused and ended.
TEST(SoakChecks, ARealRoundPasses)
{
    RoundInPlay round;
    FrmMain &f = round.program.frmMain;
    // Asserting that all three pigs are visible first makes sure that the broken cases below,
    // which move or hide particular pigs, act on a round that really has three in play.
    for (const Image &pig : f.imgFallPig)
        ASSERT_TRUE(pig.visible);
    EXPECT_EQ(CheckGameState(round.program), QString());

    // CheckGameState is asked again after pausing and after ending, so the paused and the ended
    // screen states must hold too.
    f.PauseCommand();
    EXPECT_EQ(CheckGameState(round.program), QString());
    f.EndGame();
    EXPECT_EQ(CheckGameState(round.program), QString());
}

TEST(SoakChecks, CatchEachBrokenState)
{
    struct Case {
        const char *what;
        std::function<void(Program &)> breakIt;
        // Matched with contains, so only a fragment of the reported text is needed here.
        const char *rule;  // part of the rule's text
    };
    // Each case breaks one thing in the round and names a fragment of the rule that CheckGameState
    // must report for it.
    const Case cases[] = {
        {"a pig launched next to another",
         [](Program &p) {
             Image &a = p.frmMain.imgFallPig(0);
             Image &b = p.frmMain.imgFallPig(1);
             // Pig 1 is put 32 pixels from pig 0 and moved toward the middle: it goes right when
             // pig 0 sits left of 100 and left otherwise, so it stays on the field.
             b.left = a.left < 100 ? a.left + 32 : a.left - 32;
         },
         ">= 64"},
        {"a pig off the launch columns",
         [](Program &p) {
             // Pigs 1 and 2 are hidden, so only pig 0, moved to left 9, can be what the report is
             // about.
             p.frmMain.imgFallPig(1).visible = p.frmMain.imgFallPig(2).visible = false;
             p.frmMain.imgFallPig(0).left = 9;
         },
         "column"},
        {"a pig below the catch line",
         [](Program &p) {
             // The tag and the kind are both set to 0 before the pig is moved down, so the pig's
             // kind is a fixed one whatever was launched.
             p.frmMain.imgFallPig(0).tag = QStringLiteral("0");
             p.frmMain.SetPigKind(0, 0);
             p.frmMain.imgFallPig(0).top = 112;
         },
         "topAllowed"},
        {"a rocket at level 1",
         [](Program &p) {
             p.frmMain.SetPigKind(1, 10);
             p.frmMain.imgFallPig(1).top = 96;
         },
         "HasJoined"},
        {"the timer running while paused", [](Program &p) { p.frmMain.mnuPause.checked = true; },
         "running =="},
        {"the Paused button over a running round",
         [](Program &p) { p.frmMain.cmdPaused.visible = true; }, "cmdPaused.visible"},
        {"a life icon too many", [](Program &p) { p.mod.intLives = 2; }, "imgLives"},
        {"the funnel off its place", [](Program &p) { p.mod.intSuckerPos = 5; },
         "imgSucker(0).left"},
        {"a hose segment left behind", [](Program &p) { p.frmMain.imgBottom(6).visible = true; },
         "imgBottom"},
        {"a level below what the score earned", [](Program &p) { p.mod.lngScore = 400; },
         "levelForScore"},
        {"a speed that does not match the level",
         [](Program &p) { p.frmMain.mnuGrannyMode.checked = true; }, "interval"},
        {"a banner shown with an idle counter",
         [](Program &p) { p.frmMain.lblMessage.visible = true; }, "lblMessage.visible"},
        {"two starting levels ticked",
         [](Program &p) { p.frmMain.mnuStartingLevel(7).checked = true; }, "mnuStartingLevel"},
        {"the table out of order",
         [](Program &p) {
             // Row 2 is given a higher score than row 1, so the table no longer falls from row to
             // row.
             p.mod.lngHighScore[1] = 10;
             p.mod.lngHighScore[2] = 20;
         },
         "lngHighScore[row - 1]"},
        {"a name of 21 characters",
         [](Program &p) { p.mod.strHighName[3] = QString(21, u'x'); }, "kMaxNameLength"},
    };
    // Each case gets a fresh RoundInPlay, so one case's breakage never carries into the next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RoundInPlay round;
        c.breakIt(round.program);
        const QString broken = CheckGameState(round.program);
        // An empty result contains no fragment, so a broken state that goes unnoticed fails here;
        // the streamed text shows what was reported instead.
        EXPECT_TRUE(broken.contains(QLatin1String(c.rule))) << broken.toStdString();
    }
}

} // namespace
} // namespace skerrow
