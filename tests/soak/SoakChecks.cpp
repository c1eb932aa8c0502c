#include "SoakChecks.h"

#include "common/modSkerrow.h"
#include "game/PigKinds.h"
#include "game/Program.h"
#include "scores/FrmHallFame.h"
#include "scores/HighScores.h"

#include <cstdlib>

namespace skerrow {

namespace {

// Each rule is reported by its own text, so the condition is written to read as the rule.
#define RULE(condition)                                                                       \
    do {                                                                                      \
        if (!(condition))                                                                     \
            return QStringLiteral(#condition);                                                \
    } while (0)
#define RULE_AT(index, condition)                                                             \
    do {                                                                                      \
        if (!(condition))                                                                     \
            return QStringLiteral(#condition) + QStringLiteral(" [index %1]").arg(index);     \
    } while (0)

constexpr float kCatchLine = FrmMain::kCatchLine;

int levelForScore(qint32 score)
{
    return int(ClampValue(score / FrmMain::kPointsPerLevel + 1, 1, kLastLevel));
}

int residue16(float top)
{
    return ((int(top) % 16) + 16) % 16;
}

bool isWhole(float value)
{
    return value == float(int(value));
}

// Where a pig in play may stand. A pig falls from -80 in steps of 16 and is freed in the
// tick its bottom passes the catch line; a rocket takes off at 96 or 112 and rises 50 a
// tick; a rocket turned sick falls on from wherever it was (off the 16-pixel grid once it
// has risen, still at 112 when it had only just taken off).
bool topAllowed(int kind, float top)
{
    if (!isWhole(top))
        return false;
    const int t = int(top);
    switch (kind) {
    case kRocketFolding: return t == 96 || t == 112;
    case kRocketIgnition: return t == 46 || t == 62;
    case kRocketIgnition + 1: return t == -4 || t == 12 || t == -54 || t == -38;
    default: break;
    }
    if (residue16(top) == 0)
        return t >= -80 && (t <= 96 || (kind == kSickPig && t == 112));
    const int r = residue16(top);
    return kind == kSickPig && (r == 10 || r == 12 || r == 14) && t >= -54 && top + 80 <= kCatchLine;
}

QString checkSlots(const FrmMain &f, const ModSkerrow &m)
{
    int inPlay = 0;
    for (int i = f.imgFallPig.lBound(); i <= f.imgFallPig.uBound(); ++i) {
        const Image &pig = f.imgFallPig(i);
        if (!pig.visible)
            continue;
        ++inPlay;
        const int kind = TagValue(pig.tag);
        const int column = (int(pig.left) + 24) / 32;
        RULE_AT(i, pig.tag == QString::number(kind) && kind >= 0 && kind < kPigKindCount);
        RULE_AT(i, pig.picture == f.imgStorePig(kind).picture);
        RULE_AT(i, pig.width == 48 && pig.height == 80);
        RULE_AT(i, isWhole(pig.left) && pig.left == 32 * column - 24 && column >= 1 && column <= 7);
        RULE_AT(i, topAllowed(kind, pig.top));
        // Kinds come from the level of the round so far, which never falls; the take-off
        // frames only from the rocket pig.
        RULE_AT(i, HasJoined(IsTakeOffFrame(kind) ? kRocketPig : kind, m.intLevel));
        // A pig is launched clear of the column of every pig in play and of both
        // neighbours; nothing moves a pig sideways afterwards, so every two pigs in play
        // stand at least two columns apart.
        for (int j = i + 1; j <= f.imgFallPig.uBound(); ++j) {
            const Image &other = f.imgFallPig(j);
            RULE_AT(j, !other.visible || std::abs(other.left - pig.left) >= 64);
        }
    }
    RULE(inPlay <= 3);
    return {};
}

QString checkRoundInProgress(const FrmMain &f, const ModSkerrow &m)
{
    RULE(!f.lblGameOver.visible);
    RULE(m.intLives >= 0 && m.intLives <= 3);
    for (int i = f.imgLives.lBound(); i <= f.imgLives.uBound(); ++i)
        RULE_AT(i, f.imgLives(i).visible == (i < m.intLives));
    for (int i = f.imgBottom.lBound(); i <= f.imgBottom.uBound(); ++i)
        RULE_AT(i, f.imgBottom(i).visible == (i < m.intSuckerPos));
    RULE(f.imgSucker(0).visible != f.imgSucker(1).visible);
    // The bulge starts one segment left of the funnel, travels 48 a tick and moves with
    // the funnel when a key moves it.
    if (f.imgBulge.visible) {
        const int fromFunnel = int(f.imgBulge.left) - 32 * m.intSuckerPos;
        RULE(isWhole(f.imgBulge.left) && fromFunnel <= -32 && (fromFunnel + 32) % 48 == 0);
    }
    const QString &counter = f.lblMessage.tag;
    const int count = TagValue(counter);
    RULE(counter == QString::number(count) && count >= 0 && count <= 12);
    RULE(f.lblMessage.visible == (count != 0));
    return checkSlots(f, m);
}

QString checkRoundOver(const FrmMain &f, const ModSkerrow &m)
{
    RULE(f.lblGameOver.visible);
    RULE(m.intLives >= -1 && m.intLives <= 3);
    // As the round left them: one icon for each spare life, or none after a bomb.
    bool matchLives = true;
    bool noneShown = true;
    for (int i = f.imgLives.lBound(); i <= f.imgLives.uBound(); ++i) {
        matchLives = matchLives && f.imgLives(i).visible == (i < m.intLives);
        noneShown = noneShown && !f.imgLives(i).visible;
    }
    RULE(matchLives || noneShown);
    for (const Image &pig : f.imgFallPig)
        RULE(!pig.visible);
    for (const Image &segment : f.imgBottom)
        RULE(!segment.visible);
    RULE(!f.imgSucker(0).visible && !f.imgSucker(1).visible && !f.imgBulge.visible);
    RULE(!f.lblMessage.visible);
    return {};
}

QString checkOptions(const FrmMain &f, const ModSkerrow &m)
{
    RULE(m.intStartLevel >= 1 && m.intStartLevel <= 10);
    for (int i = f.mnuStartingLevel.lBound(); i <= f.mnuStartingLevel.uBound(); ++i)
        RULE_AT(i, f.mnuStartingLevel(i).checked == (i == m.intStartLevel));
    RULE(m.intBossKey >= 0 && m.intBossKey <= 127);
    for (int i = f.mnuBossKey.lBound(); i <= f.mnuBossKey.uBound(); ++i)
        RULE_AT(i, f.mnuBossKey(i).checked == (TagValue(f.mnuBossKey(i).tag) == m.intBossKey));
    // The design's 400 ms stand until the first change of speed: Granny Mode read at
    // start-up waits for New Game or a click on the option.
    const int factor = f.mnuGrannyMode.checked ? 2 : 1;
    const bool title = f.lblTitle(0).visible;
    RULE(f.timMove.interval() == factor * (400 - 25 * m.intLevel)
         || (title && f.timMove.interval() == 400));
    return {};
}

QString checkHighScores(const Program &program)
{
    const ModSkerrow &m = program.mod;
    for (int row = 1; row <= kHighScoreRows; ++row) {
        RULE_AT(row, m.lngHighScore[row] >= 0 && m.lngHighScore[row] <= 2000000000);
        RULE_AT(row, m.strHighName[row].size() <= kMaxNameLength);
        RULE_AT(row, row == 1 || m.lngHighScore[row - 1] >= m.lngHighScore[row]);
    }
    RULE(m.intNewEntry >= 0 && m.intNewEntry <= 6);

    const FrmHallFame *dialog = program.frmHallFame;
    if (!dialog)
        return {};
    // Entry mode waits for the name of the row the round took; table mode has no entry.
    if (dialog->isEntryMode()) {
        RULE(m.intNewEntry >= 1 && m.intNewEntry <= 5);
        RULE(dialog->txtEnterName.top == dialog->lblName(m.intNewEntry).top);
        RULE(dialog->txtEnterName.text.size() <= kMaxNameLength);
        RULE(!dialog->cmdClear.enabled);
    } else {
        // 6: a round that did not enter the table ended while the dialog was open.
        RULE(m.intNewEntry == 0 || m.intNewEntry == 6);
    }
    for (int row = 1; row <= kHighScoreRows; ++row) {
        const bool filled = m.lngHighScore[row] != 0;
        RULE_AT(row, dialog->lblHighScore(row).caption
                         == (filled ? FormatScore(m.lngHighScore[row]) : QString()));
        RULE_AT(row, dialog->lblName(row).caption == (filled ? m.strHighName[row] : QString()));
    }
    return {};
}

} // namespace

QString CheckGameState(const Program &program)
{
    const FrmMain &f = program.frmMain;
    const ModSkerrow &m = program.mod;
    const bool title = f.lblTitle(0).visible;
    const bool inProgress = !f.cmdPlay.visible;
    const bool running = f.timMove.enabled();

    // The screen state lives only in the controls; they must tell one story.
    RULE(!running || inProgress);
    RULE(f.mnuPause.enabled == inProgress);
    RULE(!f.mnuPause.checked || inProgress);
    RULE(running == (inProgress && !f.mnuPause.checked));
    RULE(f.cmdPaused.visible == f.mnuPause.checked);
    RULE(!f.shpExplosion.visible);
    RULE(f.lblTitle(1).visible == title && f.lblWeb.visible == title);
    for (int k = f.imgStorePig.lBound(); k <= f.imgStorePig.uBound(); ++k)
        RULE_AT(k, f.imgStorePig(k).visible == (title && k < FrmMain::kTitlePigs));
    RULE(f.intLaunchTick >= 0 && f.intLaunchTick <= 6);

    if (QString broken = checkOptions(f, m); !broken.isEmpty())
        return broken;
    if (QString broken = checkHighScores(program); !broken.isEmpty())
        return broken;

    if (title) {
        RULE(!inProgress);
        RULE(f.cmdPlay.caption == QLatin1String("Play Game") && f.cmdPlay.top == 232);
        RULE(!f.lblScore.visible && !f.lblLevel.visible && !f.shpResults.visible);
        RULE(!f.lblGameOver.visible && !f.lblMessage.visible);
        RULE(m.intLevel == 0 && m.lngScore == 0);
        for (const Image &pig : f.imgFallPig)
            RULE(!pig.visible);
        for (const Image &life : f.imgLives)
            RULE(!life.visible);
        RULE(!f.imgSucker(0).visible && !f.imgSucker(1).visible && !f.imgBulge.visible);
        return {};
    }

    RULE(f.cmdPlay.caption == QLatin1String("Start again") && f.cmdPlay.top == 122);
    RULE(f.lblScore.visible && f.lblLevel.visible && f.shpResults.visible);
    RULE(m.intLevel >= 1 && m.intLevel <= 10);
    RULE(m.lngScore >= 0);
    RULE(m.intLevel >= levelForScore(m.lngScore));
    RULE(f.lblScore.caption == FormatScore(m.lngScore));
    RULE(f.lblLevel.caption == QStringLiteral("Level %1").arg(m.intLevel));
    RULE(m.intSuckerPos >= 0 && m.intSuckerPos <= 8);
    RULE(f.imgSucker(0).left == 32 * m.intSuckerPos && f.imgSucker(1).left == f.imgSucker(0).left);

    return inProgress ? checkRoundInProgress(f, m) : checkRoundOver(f, m);
}

} // namespace skerrow
