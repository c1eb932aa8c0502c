/*
 * Drives the game through the headless Simulator with randomly chosen script lines, and after each
 * line checks what that line did. Soak::nextLine is the runner's line source: it first observes
 * the game, and then chooses the next line from the screen state and records the intended effect
 * in fed_. Observing means throwing any failure left by the output, checking that the open windows
 * agree, calling CheckGameState, comparing a Snapshot against the one taken before, and comparing
 * the store. The runner's output comes back through LineSink to onOutput, which keeps the stack of
 * open windows. The soak keeps its own model of the high-score table and of both store sections,
 * and a broken rule throws SoakFailure with a report of the recent lines, the output and the
 * state.
 */
#include "SoakRun.h"

#include "SoakChecks.h"

#include "common/modSkerrow.h"
#include "game/Options.h"
#include "game/PigKinds.h"
#include "game/Program.h"
#include "platform/ScriptText.h"
#include "scores/FrmHallFame.h"
#include "scores/HighScores.h"
#include "settings/Settings.h"
#include "shell/FrmAbout.h"
#include "replay/Simulator.h"
#include "replay/StateDump.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <streambuf>

namespace skerrow {

namespace {

// Message texts are compared exactly with the text of a message box in the runner's output, and
// with fed_.boxText to tell which question was answered.
const QString kNewGameQuestion = QStringLiteral("Are you sure you want to start a new game?");
const QString kQuitQuestion =
    QStringLiteral("Are you sure you want to quit while a game is in progress?");
const QString kClearQuestion =
    QStringLiteral("Are you sure that you want to clear the high score table?");
const QString kEmptyTable = QStringLiteral("The high score table is currently empty.");
const QString kNoBrowser = QStringLiteral("Sorry, your web browser could not be loaded.");
const QString kBossKeyTail = QStringLiteral(
    " key has now been set up as the 'boss key'. When you are supposed to be working and your "
    "boss walks into the room, simply press this key and the game will quickly be minimised.");
const QString kOptionsSection = QStringLiteral("Options");
const QString kHighScores = QStringLiteral("High Scores");

// Indexed by the boss-key menu item. checkOption builds the expected explanation as "The " plus
// the name plus kBossKeyTail, and item 0 is not checked for one.
const char *const kBossKeyNames[] = {"None", "Shift", "Letter B", "F11"};

using Section = std::map<QString, QString>;

// The windows of the program that are open, innermost last, as the runner's output tells.
struct Window {
    // Box is a message box; HallFame and About are the two dialogs tracked by onOutput.
    enum Kind { Box, HallFame, About } kind;
    QString text;       // a message box's text
    // Set when the third word of the msgbox output line is yesno.
    bool yesNo = false;
};

// What the last line fed was meant to do, so its effect can be checked.
enum class Act {
    Other, Start, Tick, TickBurst, KeyLeft, KeyRight, KeyBoss, KeyOther, ClickPlay,
    MenuNewGame, Pause, ClickPaused, Minimize, Restore, Option,
    AnswerYes, AnswerNo, AnswerOk, Type, HallFameOK, HallFameClose, Quit, MenuHallFame,
};

// Reset before each line is chosen, so fields left from the previous line never leak into its
// checks.
struct Fed {
    Act act = Act::Other;
    // The option's row in kOptions for Act::Option, and the tick count for Act::TickBurst.
    int arg = 0;
    int item = -1;    // the item of an option's choice, -1 for a check mark
    QString text;     // typed name
    QString boxText;  // the message box an answer went to
};

// Rows are used from index 1 to kHighScoreRows; a zero score marks an empty row.
struct Table {
    std::array<QString, 6> names;
    std::array<qint32, 6> scores{};
};

// The game reads the stored table again before it places a score, when the menu opens
// the table and before it saves, and merges this run's own changes since its last read
// into what it finds. With one copy of the game the store changes behind its back only
// when the store failed as it read the table: what it held all along comes in then. The
// soak's own account of that merge: entries this run added go in below equal scores,
// entries it dropped go, the rest stays as stored. None when this run changed nothing.
std::optional<Table> mergeTables(const Table &stored, const Table &base, const Table &mine)
{
    using Row = std::pair<QString, qint32>;
    // Lists the rows with a non-zero score in table order, so a named row with score 0 counts as
    // empty.
    const auto rows = [](const Table &table) {
        std::vector<Row> filled;
        for (std::size_t r = 1; r <= std::size_t(kHighScoreRows); ++r)
            if (table.scores[r] != 0)
                filled.emplace_back(table.names[r], table.scores[r]);
        return filled;
    };
    // Removes one matching entry, with name and score both equal, so duplicate entries are matched
    // one for one.
    const auto take = [](std::vector<Row> &from, const Row &row) {
        const auto found = std::find(from.begin(), from.end(), row);
        if (found == from.end())
            return false;
        from.erase(found);
        return true;
    };
    // Added is mine less base and dropped is base less mine, as multisets. For example, base {Ann
    // 300, Bob 200} and mine {Ann 300, Cy 250, Bob 200} give added {Cy 250} and dropped {}.
    std::vector<Row> added = rows(mine);
    std::vector<Row> dropped = rows(base);
    for (const Row &row : rows(base))
        take(added, row);
    for (const Row &row : rows(mine))
        take(dropped, row);
    std::vector<Row> result = rows(stored);
    // The take call comes first in the or so that it runs for every dropped row. A dropped row the
    // store no longer holds has nothing to remove and does not count as a change.
    bool changed = !added.empty();
    for (const Row &row : dropped)
        changed = take(result, row) || changed;
    if (!changed)
        return std::nullopt;
    // Each added row goes after every row with an equal or higher score. Example: with stored
    // scores 300, 250 and 200, an added 250 stops at index 2 and lands just above the 200.
    for (const Row &row : added) {
        std::size_t at = 0;
        while (at < result.size() && result[at].second >= row.second)
            ++at;
        result.insert(result.begin() + std::ptrdiff_t(at), row);
    }
    Table table;
    // Rows beyond kHighScoreRows after the insertions are dropped; the remaining rows keep the
    // default empty name and zero score.
    for (std::size_t i = 0; i < result.size() && i < std::size_t(kHighScoreRows); ++i) {
        table.names[i + 1] = result[i].first;
        table.scores[i + 1] = result[i].second;
    }
    return table;
}

// What catching or missing a kind does to the round comes from the kinds' table; what the
// special kinds do is the soak's own knowledge.
constexpr int kSick = kSickPig, kSkull = kSkullPig, kBomb = kBombPig, kRocket = kRocketPig;

// The kind indexes kPigKinds directly; callers pass a tag's toInt value, which is 0 for a tag that
// is not a number.
int points(int kind) { return kPigKinds[std::size_t(kind)].points; }
bool costsLifeIfMissed(int kind) { return kPigKinds[std::size_t(kind)].costsLifeIfMissed; }

// The parts of the game one event may change, taken between events.
struct Snapshot {
    bool running = false;
    bool title = false;
    // Derived from the Play button being hidden, not from the timer, so a paused round still
    // counts as in progress.
    bool inProgress = false;
    bool timer = false;
    qint32 score = 0;
    int level = 0;
    int lives = 0;
    int pos = 0;
    int launchTick = 0;
    int newEntry = 0;
    // Counts the visible life icons, which checkNewRound and checkRoundEnd compare with the lives.
    int livesShown = 0;
    Table table;
    bool hallFameOpen = false;
    bool entryMode = false;
    QString enteredText;
    bool mainActive = false;
    bool minimized = false;
    bool granny = false;
    bool sound = false;
    int startLevel = 0;
    int bossKey = 0;
    // Each option as kOptions lists them: a check mark 0 or 1, a choice its number.
    std::vector<int> options;
    QString banner;
    QString bannerTag;
    struct Slot {
        bool visible;
        float left, top;
        QString tag;
        // The defaulted comparison lets frozen compare all three slots field by field in one step.
        bool operator==(const Slot &) const = default;
    };
    std::array<Slot, 3> pigs{};
};

// What one tick does to the score and the lives, worked out from the pigs in play and the
// funnel before it: the slots in index order, a sick pig turning the later slots sick on
// the spot, a bomb ending the tick at once, one life at most per tick.
struct TickOutcome {
    int points = 0;
    bool lifeLost = false;
    bool bomb = false;
};

// Works on the snapshot taken before the tick and walks the slots in index order. Only pigs whose
// shifted top has crossed the catch line count, and each of them is either caught, when it
// overlaps the funnel, or missed.
TickOutcome ExpectedTick(const Snapshot &b)
{
    TickOutcome outcome;
    // The kinds are copied, so a caught sick pig can change the later slots' kinds without
    // touching the snapshot.
    std::array<int, 3> kinds{};
    for (std::size_t i = 0; i < 3; ++i)
        kinds[i] = b.pigs[i].tag.toInt();
    // The funnel's left edge is 32 pixels a position: position 4 gives 128.
    const float funnel = float(32 * b.pos);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto &pig = b.pigs[i];
        const int kind = kinds[i];
        if (!pig.visible || IsTakeOffFrame(kind))
            continue;
        // The pig spans 48 pixels and the funnel 64. With the funnel at 128, a pig at left 96
        // overlaps (144 > 128), but one at left 80 does not (128 is not > 128).
        const bool over = pig.left + 48 > funnel && pig.left < funnel + 64;
        const float top = pig.top + 16;
        // Any shifted top that passes the landing test below also passes this one, so a rocket
        // outside the funnel never reaches the missed branch and costs no life.
        if (top + 100 > 184 && !over && kind == kRocket)
            continue;
        // A pig lands only once its top plus 96 exceeds 184. A pig at top 96 gives 192 and lands,
        // while one at top 88 gives exactly 184 and does not.
        if (top + 80 <= 184)
            continue;
        if (!over) {
            outcome.lifeLost = outcome.lifeLost || costsLifeIfMissed(kind);
            continue;
        }
        // Points overwrite rather than add, so with two catches in one tick only the later slot's
        // points count.
        if (points(kind) != 0)
            outcome.points = points(kind);
        // Filling every slot also changes the earlier ones, but those are already handled, so only
        // the later slots are affected.
        if (kind == kSick)
            kinds.fill(kSick);
        if (kind == kSkull)
            outcome.lifeLost = true;
        // Returning at once leaves the later slots unjudged, so a pig missed after a bomb costs
        // nothing.
        if (kind == kBomb) {
            outcome.bomb = true;
            return outcome;
        }
    }
    return outcome;
}

// Lives 0 means no spare life is left, so one more loss or a bomb ends the round in the coming
// tick.
bool RoundEndsInTick(const Snapshot &b)
{
    const TickOutcome outcome = ExpectedTick(b);
    return outcome.bomb || (outcome.lifeLost && b.lives == 0);
}

// Hands the runner's output line by line to the soak, which follows the windows with it.
class LineSink : public std::streambuf {
public:
    // With no put area set, every character written reaches overflow one at a time.
    explicit LineSink(std::function<void(const std::string &)> onLine)
        : onLine_(std::move(onLine))
    {
    }

protected:
    int overflow(int c) override
    {
        // End of file is passed over; a last line without a newline stays in line_ and is never
        // handed on.
        if (c == traits_type::eof())
            return 0;
        if (c == '\n') {
            onLine_(line_);
            line_.clear();
        } else {
            line_ += char(c);
        }
        return c;
    }
    std::streamsize xsputn(const char *s, std::streamsize n) override
    {
        // The cast to unsigned char keeps bytes above 127 from turning negative, where one could
        // compare equal to eof.
        for (std::streamsize i = 0; i < n; ++i)
            overflow(static_cast<unsigned char>(s[i]));
        return n;
    }

private:
    std::function<void(const std::string &)> onLine_;
    std::string line_;
};

// One soak run. It owns the random source, the Simulator and every model the checks compare with,
// and all of it runs on the Simulator's calls into nextLine and onOutput.
class Soak {
public:
    // sink_ is declared before out_, so it exists when out_ is built on it; onOutput is reached
    // only once the Simulator writes.
    explicit Soak(const SoakOptions &options)
        : options_(options),
          random_(options.seed),
          sink_([this](const std::string &line) { onOutput(line); }),
          out_(&sink_)
    {
    }

    SoakFigures run()
    {
        began_ = std::chrono::steady_clock::now();
        // The Simulator pulls every line through nextLine and writes its output to out_, which
        // feeds onOutput.
        sim_ = std::make_unique<Simulator>(
            [this](std::string &line) { return nextLine(line); }, out_,
            QStringLiteral("/opt/skerrow"));
        try {
            sim_->run();
        } catch (const ScriptEnded &) {
            // The last round ended with a window of the program still open.
        } catch (const ScriptError &error) {
            fail(QStringLiteral("the runner refused line %1: %2")
                     .arg(sim_->lineNumber())
                     .arg(QString::fromStdString(error.what())));
        } catch (const SoakFailure &) {
            // A soak failure passes on unchanged rather than through the general handler below.
            throw;
        } catch (const std::exception &error) {
            // The throw has unwound the open windows: the state is no longer safe to show.
            started_ = false;
            fail(QStringLiteral("the game threw: ") + QString::fromStdString(error.what()));
        }
        // The run's duration covers the whole run, including the time spent in the checks.
        figures_.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
        return figures_;
    }

private:
    // ---- the line source: check what the last line did, then choose the next ----

    bool nextLine(std::string &line)
    {
        // The previous line's effect is checked before anything else. On the first call nothing
        // has run yet, and observe returns early because started_ is false.
        observe();
        // The run ends only between rounds: once enough rounds are counted, a round still in
        // progress plays on until it ends.
        if (figures_.rounds >= options_.rounds && !before_.inProgress)
            return false;
        fed_ = Fed{};
        // onOutput sets these while the chosen line runs, so they describe that line alone.
        explosionSeen_ = hallFameClosed_ = false;
        const QString chosen = choose();
        line = chosen.toStdString();
        ++figures_.lines;
        // The last 40 lines are kept for the failure report.
        recentLines_.push_back(QString::number(figures_.lines) + QStringLiteral(": ") + chosen);
        if (recentLines_.size() > 40)
            recentLines_.pop_front();
        if (options_.script)
            *options_.script << line << '\n';
        // A message box prints nothing when it closes, so an answer pops it here. Its text is kept
        // first, so the checks know which question the answer went to.
        if (fed_.act == Act::AnswerYes || fed_.act == Act::AnswerNo || fed_.act == Act::AnswerOk) {
            fed_.boxText = stack_.back().text;
            stack_.pop_back();  // a message box prints nothing when it closes
        }
        return true;
    }

    void observe()
    {
        // A failure found during output is thrown here, outside the runner's own calls.
        if (!pendingFailure_.isEmpty())
            fail(pendingFailure_);
        // An empty stack while the runner reports a modal window, or the reverse, means the soak's
        // account of the windows has drifted.
        if (stack_.empty() == sim_->modalOpen())
            fail(QStringLiteral("the runner's modal windows are not the ones the game opened"));
        // Before the first start there is no program to inspect.
        if (!started_)
            return;
        const Program &program = sim_->program();
        const auto open = [this](Window::Kind kind) {
            return std::any_of(stack_.begin(), stack_.end(),
                               [kind](const Window &w) { return w.kind == kind; });
        };
        // The dialog's form must be loaded exactly while the soak's stack holds that dialog.
        if (open(Window::HallFame) != (program.frmHallFame != nullptr))
            fail(QStringLiteral("frmHallFame is loaded exactly while its dialog is open"));
        if (open(Window::About) != (program.frmAbout != nullptr))
            fail(QStringLiteral("frmAbout is loaded exactly while its dialog is open"));
        if (const QString broken = CheckGameState(program); !broken.isEmpty())
            fail(QStringLiteral("rule broken: ") + broken);

        // The new snapshot is checked against the previous one and then replaces it, so each line
        // is judged against the state just before it.
        Snapshot now = snapshot();
        checkLine(before_, now);
        checkStore();
        before_ = std::move(now);

        // A progress line is printed each time the round count reaches nextProgress_, which then
        // moves on by progressEvery.
        if (options_.progress && figures_.rounds >= nextProgress_) {
            nextProgress_ += options_.progressEvery;
            const double seconds = std::chrono::duration<double>(
                                       std::chrono::steady_clock::now() - began_).count();
            char text[200];
            std::snprintf(text, sizeof text,
                          "soak: %ld/%ld rounds, %lld lines, %lld tick events, %.1f s\n",
                          figures_.rounds, options_.rounds, figures_.lines, figures_.tickEvents,
                          seconds);
            *options_.progress << text << std::flush;
        }
    }

    Snapshot snapshot() const
    {
        const Program &program = sim_->program();
        const FrmMain &f = program.frmMain;
        const ModSkerrow &m = program.mod;
        Snapshot s;
        // Unlike the other fields, this comes from the runner rather than from the game's state.
        s.running = sim_->programRunning();
        s.title = f.lblTitle(0).visible;
        s.inProgress = !f.cmdPlay.visible;
        s.timer = f.timMove.enabled();
        s.score = m.lngScore;
        s.level = m.intLevel;
        s.lives = m.intLives;
        s.pos = m.intSuckerPos;
        s.launchTick = f.intLaunchTick;
        s.newEntry = m.intNewEntry;
        for (const Image &life : f.imgLives)
            s.livesShown += life.visible ? 1 : 0;
        s.table.names = m.strHighName;
        s.table.scores = m.lngHighScore;
        if (const FrmHallFame *dialog = program.frmHallFame) {
            s.hallFameOpen = true;
            s.entryMode = dialog->isEntryMode();
            s.enteredText = dialog->txtEnterName.text;
        }
        s.mainActive = sim_->isMainWindowActive();
        s.minimized = sim_->windowState() == WindowState::Minimized;
        s.granny = f.mnuGrannyMode.checked;
        s.sound = f.mnuSound.checked;
        s.startLevel = m.intStartLevel;
        s.bossKey = m.intBossKey;
        // kOptions reaches each option through a pointer to member: the menu item's check mark for
        // a check-mark option, and the held module field for a choice.
        for (const Option &option : kOptions)
            s.options.push_back(option.kind == Option::Kind::CheckMark ? int((f.*option.item).checked)
                                                                        : int(m.*option.held));
        s.banner = f.lblMessage.caption;
        s.bannerTag = f.lblMessage.tag;
        for (int i = 0; i < 3; ++i) {
            const Image &pig = f.imgFallPig(i);
            s.pigs[std::size_t(i)] = {pig.visible, pig.left, pig.top, pig.tag};
        }
        return s;
    }

    // ---- what one line may change ----

    void checkLine(const Snapshot &b, const Snapshot &n)
    {
        // A start resets the soak's models from the store, and none of the other checks below
        // apply to it.
        if (fed_.act == Act::Start) {
            checkStartUp(n);
            return;
        }
        // A confirmed New Game over a running round keeps inProgress true, so it must be caught by
        // its answer rather than by the change of screen.
        const bool newGameAnswered = fed_.act == Act::AnswerYes && fed_.boxText == kNewGameQuestion;
        const bool newRound = n.inProgress && (!b.inProgress || newGameAnswered);
        if (newRound) {
            checkNewRound(b, n, newGameAnswered);
        } else {
            // These hold on every line that does not start a round, including lines outside a
            // round.
            require(n.score >= b.score, "the score never falls within a round");
            require(n.level >= b.level, "the level never falls within a round");
            require(n.lives <= b.lives, "lives are never won back within a round");
            if (b.inProgress && !n.inProgress)
                checkRoundEnd(b, n);
        }
        // Example: starting level 3 with score 400 gives max(3, 400/150+1) = 3, while score 600
        // gives 5.
        if (roundSeen_)
            require(n.level == std::max(roundStartLevel_, levelForScore(n.score)),
                    "the level is the starting level until the score passes it");
        // The entered name goes into table_ here, before the table comparison below.
        checkNameEntry(b, n);
        if (fed_.act == Act::AnswerYes && fed_.boxText == kClearQuestion) {
            ++figures_.tablesCleared;
            for (int row = 1; row <= kHighScoreRows; ++row) {
                table_.names[std::size_t(row)].clear();
                table_.scores[std::size_t(row)] = 0;
            }
        }
        // Closing the Hall of Fame saves the table: after a name entry, and equally when it was
        // only being shown.
        if (hallFameClosed_) {
            require(pendingRow_ == 0, "a closed dialog has stored the entered name");
            saveTable();
        }
        // Opening the table from the menu makes the game read the store again, so the model merges
        // it too.
        if (fed_.act == Act::MenuHallFame)
            takeInStore();
        // The row being typed into is exempt from the name check, since its name is not known
        // until entry ends.
        for (int row = 1; row <= kHighScoreRows; ++row) {
            const auto r = std::size_t(row);
            require(n.table.scores[r] == table_.scores[r],
                    "the table changes only by an insertion, a name, clearing or the store");
            require(row == pendingRow_ || n.table.names[r] == table_.names[r],
                    "the table changes only by an insertion, a name, clearing or the store");
        }
        checkEvent(b, n);
    }

    void checkStartUp(const Snapshot &n)
    {
        require(n.running && n.title, "start shows the title screen");
        // Options and scores come back from the store as they were last written, or as
        // the defaults when the store cannot be read.
        const Section options = storeFailing_ ? Section{} : savedOptions_;
        const auto option = [&](const char *key, const QString &fallback) {
            const auto it = options.find(QString::fromLatin1(key));
            return it == options.end() ? fallback : it->second;
        };
        require(n.startLevel == option("Starting Level", QStringLiteral("1")).toInt(),
                "the starting level reads back");
        require(n.granny
                    == (option("Granny Mode", QStringLiteral("False")) == QLatin1String("True")),
                "Granny Mode reads back");
        require(n.sound == (option("Sound", QStringLiteral("True")) == QLatin1String("True")),
                "sound effects read back");
        require(n.bossKey == option("Boss Key", QStringLiteral("0")).toInt(),
                "the boss key reads back");

        const Section scores = storeFailing_ ? Section{} : savedHighScores_;
        // The table is rebuilt from the saved section alone, with missing keys left empty or zero,
        // and the game's table must match it row by row.
        table_ = Table{};
        for (int row = 1; row <= kHighScoreRows; ++row) {
            const auto r = std::size_t(row);
            if (auto it = scores.find(QStringLiteral("Name %1").arg(row)); it != scores.end())
                table_.names[r] = it->second;
            if (auto it = scores.find(QStringLiteral("Score %1").arg(row)); it != scores.end())
                table_.scores[r] = it->second.toInt();
            require(n.table.names[r] == table_.names[r] && n.table.scores[r] == table_.scores[r],
                    "the high-score table reads back as it was saved");
        }
        require(n.newEntry == 0 && n.level == 0 && n.score == 0, "a new run starts afresh");
        // This read is the base for later merges, and it leaves no name entry pending.
        lastStored_ = table_;
        pendingRow_ = 0;
        roundSeen_ = false;
    }

    void checkNewRound(const Snapshot &b, const Snapshot &n, bool newGameAnswered)
    {
        require(fed_.act == Act::ClickPlay || fed_.act == Act::MenuNewGame || newGameAnswered,
                "only New Game starts a round");
        // Three spare lives, the funnel at 4, the launch counter at 0 and the timer on, with the
        // level equal to the starting level.
        require(n.score == 0 && n.lives == 3 && n.livesShown == 3 && n.pos == 4
                    && n.launchTick == 0 && n.timer && n.level == n.startLevel,
                "a new round starts at the starting level with three spare lives");
        require(n.banner == QLatin1String("Get Ready...") && n.bannerTag == QLatin1String("1"),
                "a new round shows Get Ready...");
        for (const auto &slot : n.pigs)
            require(!slot.visible, "a new round starts with no pig in play");
        // A round that was in progress before was replaced by a confirmed New Game.
        if (b.inProgress)
            ++figures_.replacedByNewGame;
        ++figures_.rounds;
        roundSeen_ = true;
        roundStartLevel_ = n.level;
        // The player for the new round is drawn only after the round's start has been checked.
        planRound();
    }

    void checkRoundEnd(const Snapshot &b, const Snapshot &n)
    {
        // Losing a life with none spare leaves lives at -1; checkTickOutcome asks for the same
        // value.
        if (n.lives == -1) {
            require(fed_.act == Act::Tick || fed_.act == Act::TickBurst,
                    "only a tick takes the last life");
            ++figures_.endedByLives;
        } else if (explosionSeen_) {
            require(n.livesShown == 0, "a bomb takes every life icon");
            ++figures_.endedByBomb;
        } else {
            require(fed_.act == Act::AnswerYes && fed_.boxText == kQuitQuestion,
                    "a round ends by its last life, a bomb or quitting");
            ++figures_.endedByQuit;
        }
        // Windows of the program still open over the end, besides a Hall of Fame for this
        // round's own entry.
        const bool ownEntry = n.entryMode && !b.hallFameOpen;
        if (stack_.size() > (ownEntry ? 1u : 0u))
            ++figures_.endedUnderWindow;
        if (b.level == 10)
            ++figures_.levelTenRounds;
        figures_.maxScore = std::max<long>(figures_.maxScore, n.score);

        // The score goes in below every equal score, or not at all, among the scores
        // stored now.
        takeInStore();
        const qint32 score = n.score;
        // The score takes the first row whose score is lower. Example: with 500, 300, 300, 0, 0, a
        // score of 300 takes row 4.
        int row = 1;
        while (row <= kHighScoreRows && table_.scores[std::size_t(row)] >= score)
            ++row;
        // A score that enters no row leaves intNewEntry at 6 and opens no entry dialog.
        if (row > kHighScoreRows) {
            require(n.newEntry == 6, "a score that does not enter the table sets intNewEntry to 6");
            require(!n.entryMode, "a score that does not enter the table asks for no name");
            return;
        }
        ++figures_.highScoreEntries;
        require(n.newEntry == row, "the score goes to the row below every score at least as high");
        require(n.hallFameOpen && n.entryMode && n.enteredText.isEmpty(),
                "a score that enters the table asks for a name in an empty box");
        // Rows below the new one shift down by one, and the bottom row's entry is lost.
        for (int r = kHighScoreRows; r > row; --r) {
            table_.names[std::size_t(r)] = table_.names[std::size_t(r - 1)];
            table_.scores[std::size_t(r)] = table_.scores[std::size_t(r - 1)];
        }
        // Only the score is set here; checkNameEntry fills in the name of pendingRow_ once entry
        // ends.
        table_.scores[std::size_t(row)] = score;
        pendingRow_ = row;
    }

    void checkNameEntry(const Snapshot &b, const Snapshot &n)
    {
        // Only the line on which name entry ends, whether by OK or by closing, is checked here.
        if (!(b.hallFameOpen && b.entryMode) || (n.hallFameOpen && n.entryMode))
            return;
        require(pendingRow_ == b.newEntry, "the name goes to the row the score took");
        if (fed_.act == Act::HallFameOK)
            require(n.hallFameOpen && n.newEntry == 0, "OK takes the name and shows the table");
        else
            require(fed_.act == Act::HallFameClose && !n.hallFameOpen && n.newEntry == b.newEntry,
                    "only OK or closing the dialog takes the name");
        // The name is the dialog's text as it was before this line, with spaces trimmed.
        table_.names[std::size_t(pendingRow_)] = TrimSpaces(b.enteredText);
        pendingRow_ = 0;
        ++figures_.namesStored;
        // OK keeps the name in the store at once; closing saves below.
        if (fed_.act == Act::HallFameOK)
            saveTable();
    }

    // False when the store cannot be read: the table stays as it is.
    bool takeInStore(bool *changed = nullptr)
    {
        // Reading fails with the store failing, and then table_ keeps the game's own account.
        if (storeFailing_)
            return false;
        Table stored;
        for (int row = 1; row <= kHighScoreRows; ++row) {
            const auto r = std::size_t(row);
            if (auto it = savedHighScores_.find(QStringLiteral("Name %1").arg(row)); it != savedHighScores_.end())
                stored.names[r] = it->second;
            if (auto it = savedHighScores_.find(QStringLiteral("Score %1").arg(row)); it != savedHighScores_.end())
                stored.scores[r] = it->second.toInt();
        }
        // The soak's table is merged into what the store holds now. When nothing changed since the
        // last read, the stored table replaces it whole.
        const std::optional<Table> merged = mergeTables(stored, lastStored_, table_);
        table_ = merged ? *merged : stored;
        // Whatever the merge gives, the next merge compares against this read.
        lastStored_ = stored;
        if (changed)
            *changed = merged.has_value();
        return true;
    }

    // The table is written only when the merge changed what the store holds.
    void saveTable()
    {
        bool changed = false;
        // A save whose read fails is counted as lost, and the saved sections keep what they held.
        if (!takeInStore(&changed)) {
            ++figures_.savesLost;
            return;
        }
        ++figures_.savesKept;
        // Unchanged means the store already holds the merged table, so nothing is written.
        if (!changed)
            return;
        savedHighScores_.clear();
        for (int row = 1; row <= kHighScoreRows; ++row) {
            const auto r = std::size_t(row);
            // Names are written only when non-empty, and scores are written for every row.
            if (!table_.names[r].isEmpty())
                savedHighScores_[QStringLiteral("Name %1").arg(row)] = table_.names[r];
            savedHighScores_[QStringLiteral("Score %1").arg(row)] = QString::number(table_.scores[r]);
        }
        lastStored_ = table_;
    }

    // The direct effect of the line just fed, where it is certain.
    void checkEvent(const Snapshot &b, const Snapshot &n)
    {
        // With the program stopped, no line has a direct effect on the game.
        if (!b.running)
            return;
        switch (fed_.act) {
        case Act::Tick:
            ++figures_.tickEvents;
            // With the timer off, a tick must leave the pigs, the score, the lives, the funnel,
            // the launch counter and the banner untouched.
            if (!b.timer) {
                require(frozen(b, n), "a tick while the timer is off changes nothing");
                break;
            }
            // A tick with another window in front pauses instead of playing on; it is counted as
            // an auto-pause.
            if (!b.mainActive) {
                ++figures_.autoPauses;
                require(!n.timer, "a tick with another window in front pauses the round");
            } else {
                require(n.timer || !n.inProgress,
                        "a tick with the window in front goes on running");
            }
            checkTickOutcome(b, n);
            break;
        case Act::TickBurst:
            // Several ticks cannot be traced one by one, so only a burst with the timer off is
            // checked.
            figures_.tickEvents += fed_.arg;
            if (!b.timer)
                require(frozen(b, n), "ticks while the timer is off change nothing");
            break;
        case Act::KeyLeft:
        case Act::KeyRight: {
            const int step = fed_.act == Act::KeyRight ? 1 : -1;
            // The funnel moves only while the timer runs and stays within 0 to 8: at 8, a right
            // arrow leaves it at 8.
            const bool moves = b.timer && b.pos + step >= 0 && b.pos + step <= 8;
            require(n.pos == (moves ? b.pos + step : b.pos),
                    "an arrow moves the funnel one place while the round runs");
            break;
        }
        case Act::KeyBoss:
            require(n.minimized, "the boss key minimises the window");
            require(!b.timer || (!n.timer && n.inProgress), "the boss key pauses a running round");
            break;
        case Act::KeyOther:
            require(n.pos == b.pos && n.timer == b.timer && n.minimized == b.minimized,
                    "other keys do nothing");
            break;
        case Act::Minimize:
            require(!b.timer || (!n.timer && n.inProgress), "minimising pauses a running round");
            break;
        case Act::Restore:
            require(n.timer == b.timer, "restoring the window neither pauses nor resumes");
            break;
        case Act::Pause:
            require(n.timer == (b.inProgress ? !b.timer : b.timer),
                    "Pause toggles a round in progress and does nothing outside one");
            break;
        case Act::ClickPaused:
            // The Paused button turns the timer on in a round in progress and leaves a running
            // timer running.
            require(n.timer == (b.timer || b.inProgress), "the Paused button resumes");
            break;
        case Act::Type:
            // The name box keeps only the first kMaxNameLength characters of the typed text.
            require(n.enteredText == fed_.text.left(kMaxNameLength),
                    "the name box keeps 20 characters");
            break;
        case Act::Option:
            checkOption(b, n);
            break;
        case Act::AnswerOk:
            // An option whose click asks something is saved once the question is answered.
            if (pendingOption_ >= 0 && fed_.boxText.endsWith(kBossKeyTail)) {
                saveOption(kOptions[std::size_t(pendingOption_)], n);
                pendingOption_ = -1;
            }
            break;
        default:
            break;
        }
    }

    void checkTickOutcome(const Snapshot &b, const Snapshot &n)
    {
        // A bomb is judged first, then the last life, and only then the ordinary score and life
        // changes.
        const TickOutcome expected = ExpectedTick(b);
        if (expected.bomb) {
            require(!n.inProgress && n.score == b.score && n.lives == b.lives,
                    "catching a bomb pig ends the round and keeps its score");
            return;
        }
        if (expected.lifeLost && b.lives == 0) {
            require(!n.inProgress && n.score == b.score && n.lives == -1,
                    "the fourth life lost ends the round before its points count");
            return;
        }
        require(n.inProgress, "a round ends only by its last life or a bomb");
        require(n.score == b.score + expected.points,
                "a tick scores the points of the last pig caught");
        require(n.lives == b.lives - (expected.lifeLost ? 1 : 0),
                "a tick takes one life for any pig missed or skull caught");
    }

    // Compares what a tick can change; the options, the table and the windows are left out.
    static bool frozen(const Snapshot &b, const Snapshot &n)
    {
        return n.pigs == b.pigs && n.score == b.score && n.lives == b.lives && n.pos == b.pos
               && n.launchTick == b.launchTick && n.bannerTag == b.bannerTag;
    }

    // Every option: a check mark turns over, a choice takes the chosen item's number; each is
    // saved at once (after its question, if it asks one). Then what the option does.
    void checkOption(const Snapshot &b, const Snapshot &n)
    {
        // fed_.arg holds the option's row in kOptions, set by chooseOption or chooseBossKey.
        const auto row = std::size_t(fed_.arg);
        const Option &option = kOptions[row];
        const FrmMain &f = sim_->program().frmMain;
        if (option.kind == Option::Kind::CheckMark) {
            require(n.options[row] == 1 - b.options[row], "a check-mark option turns over");
        } else {
            // The menu item chosen is looked up through the option's pointer to its item array,
            // and its value through itemValue.
            const MenuItem &item = (f.*option.items)(fed_.item);
            require(n.options[row] == option.itemValue(item, fed_.item),
                    "a choice takes the number of the item chosen");
        }
        for (std::size_t other = 0; other < kOptions.size(); ++other)
            require(other == row || n.options[other] == b.options[other],
                    "choosing one option leaves the others");

        const QString key = QLatin1String(option.key);
        if (key == QLatin1String("Starting Level"))
            require(n.level == b.level, "a starting level waits for the next round");
        // A boss key other than item 0 opens an explanation box, and the option is saved only once
        // that box is answered.
        if (key == QLatin1String("Boss Key") && fed_.item != 0) {
            require(!stack_.empty()
                        && stack_.back().text
                               == QStringLiteral("The ") + QLatin1String(kBossKeyNames[fed_.item])
                                      + kBossKeyTail,
                    "a boss key explains itself");
            pendingOption_ = int(row);
            return;
        }
        // stackBefore_ was taken as the option's line was chosen, so any window opened by the
        // click shows here.
        require(stack_.size() == stackBefore_, "an option that asks nothing opens nothing");
        saveOption(option, n);
    }

    void saveOption(const Option &option, const Snapshot &n)
    {
        if (storeFailing_)
            return;
        // The option's row is its position in kOptions, found from its address.
        const int value = n.options[std::size_t(&option - kOptions.data())];
        savedOptions_[QLatin1String(option.key)] =
            option.kind == Option::Kind::CheckMark
                ? (value != 0 ? QStringLiteral("True") : QStringLiteral("False"))
                : QString::number(value);
    }

    // The store holds exactly what the game wrote while the store worked: the options as
    // plain text, the table scrambled.
    void checkStore()
    {
        // Every section in the store must be one of the two the soak models, and each must equal
        // the soak's copy.
        const auto &sections = sim_->store().sections();
        const auto section = [&](const QString &name) {
            const auto it = sections.find(name);
            return it == sections.end() ? Section{} : it->second;
        };
        for (const auto &[name, keys] : sections)
            require(name == kOptionsSection || name == kHighScores, "the game writes two sections only");
        require(section(kOptionsSection) == savedOptions_, "the options read back as written");
        Section unscrambled;
        // Each stored value goes through ScrambleText before being compared with the plain-text
        // table the soak saved.
        for (const auto &[key, value] : section(kHighScores))
            unscrambled[key] = ScrambleText(value);
        require(unscrambled == savedHighScores_,
                "the High Scores section unscrambles to the table saved");
    }

    // Example: score 0 gives 1, 400 gives 3, 1350 gives 10, and anything higher is held at 10.
    static int levelForScore(qint32 score) { return int(ClampValue(score / 150 + 1, 1, 10)); }

    // ---- the runner's output ----

    void onOutput(const std::string &raw)
    {
        const QString line = QString::fromStdString(raw);
        // Lines kept for the report are cut to 160 characters, and only the last 20 are kept.
        recentOutput_.push_back(line.size() > 160 ? line.left(160) + QStringLiteral("...") : line);
        if (recentOutput_.size() > 20)
            recentOutput_.pop_front();

        if (line.startsWith(QLatin1String("msgbox "))) {
            ++figures_.messageBoxes;
            // Word 1 is the icon, word 2 tells whether the box asks yes or no, and word 3 is the
            // text.
            const QStringList words = SplitScriptLine(line);
            Window box{Window::Box, words.value(3), words.value(2) == QLatin1String("yesno")};
            const QString &icon = words.value(1);
            const bool question = box.text == kNewGameQuestion || box.text == kQuitQuestion
                                  || box.text == kClearQuestion;
            if (question) {
                expectOutput(icon == QLatin1String("question") && box.yesNo, line);
            } else if (box.text == kNoBrowser) {
                // The browser message may appear only while the soak has opening set to fail.
                expectOutput(icon == QLatin1String("exclamation") && !box.yesNo && openFails_,
                             line);
            } else if (box.text == kEmptyTable) {
                // The empty-table message may appear only while row 1 has no score.
                expectOutput(icon == QLatin1String("information") && !box.yesNo
                                 && sim_->program().mod.lngHighScore[1] == 0,
                             line);
            } else {
                // Any other message box must be a boss-key explanation.
                expectOutput(box.text.endsWith(kBossKeyTail) && icon == QLatin1String("information")
                                 && !box.yesNo,
                             line);
            }
            // The box is pushed even when its output was wrong, so the stack stays in step with
            // the runner.
            stack_.push_back(box);
        } else if (line.startsWith(QLatin1String("dialog "))) {
            const bool hallFame = line.contains(QLatin1String("frmHallFame"));
            const Window::Kind kind = hallFame ? Window::HallFame : Window::About;
            if (line.endsWith(QLatin1String(" open"))) {
                ++figures_.dialogs;
                // A dialog may not open while one of its own kind is already open.
                expectOutput(std::none_of(stack_.begin(), stack_.end(),
                                          [kind](const Window &w) { return w.kind == kind; }),
                             line);
                stack_.push_back(Window{kind, {}, false});
            } else {
                // Only the innermost window may close.
                expectOutput(!stack_.empty() && stack_.back().kind == kind, line);
                if (!stack_.empty())
                    stack_.pop_back();
                hallFameClosed_ = hallFameClosed_ || hallFame;
            }
        } else if (line.startsWith(QLatin1String("explosion "))) {
            ++figures_.explosions;
            explosionSeen_ = true;
            // The text after "explosion " must be 50 characters, each Y or R.
            const QString frames = line.mid(10);
            expectOutput(frames.size() == 50
                             && std::all_of(frames.begin(), frames.end(),
                                            [](QChar c) { return c == u'Y' || c == u'R'; }),
                         line);
        } else if (line.startsWith(QLatin1String("sound "))) {
            // A sound line may appear only while sound is switched on.
            expectOutput(sim_->program().frmMain.mnuSound.checked, line);
        } else if (line.startsWith(QLatin1String("open "))) {
            ++figures_.documentsOpened;
        }
    }

    // Output arrives inside the runner's own calls, where a throw would tear through the
    // game; the failure waits for the next line.
    void expectOutput(bool ok, const QString &line)
    {
        // Only the first unexpected line is kept, and it is thrown at the next observe.
        if (!ok && pendingFailure_.isEmpty())
            pendingFailure_ = QStringLiteral("unexpected output: ") + line;
    }

    // ---- choosing the next line ----

    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
    // Both bounds are included: uniform(0, 7) draws one of eight values.
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

    // Every line chosen through act clears fed_.item, which chooseOption and chooseBossKey then
    // set.
    QString act(Act a, const QString &line, int arg = 0)
    {
        fed_.act = a;
        fed_.arg = arg;
        fed_.item = -1;
        return line;
    }

    // Any item of any option, as the Options menu offers them.
    QString chooseOption(int row)
    {
        const Option &option = kOptions[std::size_t(row)];
        const QString line = QStringLiteral("menu ") + QLatin1String(option.menuName);
        // The windows open before the click are recorded so checkOption can see whether the click
        // opened one.
        stackBefore_ = stack_.size();
        if (option.kind == Option::Kind::CheckMark)
            return act(Act::Option, line, row);
        const ControlArray<MenuItem> &items = sim_->program().frmMain.*option.items;
        // Any item from the array's lower bound to its upper bound may be chosen.
        const int index = uniform(items.lBound(), items.uBound());
        act(Act::Option, line, row);
        fed_.item = index;
        return line + QStringLiteral(" %1").arg(index);
    }

    QString chooseBossKey(int index)
    {
        for (std::size_t row = 0; row < kOptions.size(); ++row) {
            // The boss-key option's row is found by its item array, and the line names the
            // boss-key menu directly.
            if (kOptions[row].items == &FrmMain::mnuBossKey) {
                stackBefore_ = stack_.size();
                act(Act::Option, {}, int(row));
                fed_.item = index;
                return QStringLiteral("menu mnuBossKey %1").arg(index);
            }
        }
        return {};
    }

    QString choose()
    {
        // An ambush lasts only until every window it opened has closed.
        if (stack_.empty())
            ambush_ = false;
        // The screen state picks the chooser: stopped, a window open, running, paused, or idle.
        if (!sim_->programRunning())
            return chooseStopped();
        if (!stack_.empty())
            return chooseInModal();
        const FrmMain &f = sim_->program().frmMain;
        if (f.timMove.enabled())
            return chooseRunning();
        if (!f.cmdPlay.visible)
            return choosePaused();
        return chooseIdle();
    }

    QString chooseStopped()
    {
        // After a run of the program ends, a setup line comes 40% of the time; before the first
        // start, 50%.
        if (started_ && chance(0.4))
            return chooseSetup();
        if (!started_ && chance(0.5))
            return chooseSetup();
        // From here on observe inspects the program, and focus is taken to be back on the main
        // window.
        started_ = true;
        ++figures_.programRuns;
        focusOther_ = false;
        return act(Act::Start, QStringLiteral("start"));
    }

    // Lines that set up the runner itself: allowed at any time, also with the program ended.
    QString chooseSetup()
    {
        switch (uniform(0, 7)) {
        case 0:
            return QStringLiteral("seed %1").arg(uniform(0, 2147483647));
        case 1:
        case 2: {
            QString line = QStringLiteral("rng");
            const int count = uniform(1, 12);
            for (int i = 0; i < count; ++i) {
                // One value in five is drawn at an edge, 0.000000 or 0.999999.
                const int micro = chance(0.2) ? (chance(0.5) ? 0 : 999999) : uniform(0, 999999);
                line += QStringLiteral(" 0.%1").arg(micro, 6, 10, QLatin1Char('0'));
            }
            return line;
        }
        case 3: {
            // Now and then just before midnight, so an explosion's waits cross it.
            const int ms = chance(0.3) ? uniform(86399000, 86399999) : uniform(0, 86399999);
            return QStringLiteral("clock %1.%2")
                .arg(ms / 1000)
                .arg(ms % 1000, 3, 10, QLatin1Char('0'));
        }
        case 4:
        case 5:
            // A working store starts failing one time in four, and a failing store recovers six
            // times in ten.
            storeFailing_ = storeFailing_ ? !chance(0.6) : chance(0.25);
            return storeFailing_ ? QStringLiteral("store-fails on")
                                 : QStringLiteral("store-fails off");
        case 6:
            openFails_ = !openFails_;
            return openFails_ ? QStringLiteral("open-fails on") : QStringLiteral("open-fails off");
        default:
            return QStringLiteral("dump");
        }
    }

    QString chooseInModal()
    {
        // An ambush lets a tick run under the window just opened, so a round can end behind it.
        if (ambush_) {
            // Now and then one window deeper first: the clearing question over the table.
            const FrmHallFame *dialog = sim_->program().frmHallFame;
            // A Hall of Fame on the stack means frmHallFame is loaded, as observe has just
            // checked.
            if (stack_.back().kind == Window::HallFame && dialog->cmdClear.enabled && chance(0.3))
                return QStringLiteral("click cmdClear");
            ambush_ = false;
            return act(Act::Tick, QStringLiteral("tick"));
        }
        // One line in 12 or so comes from events that can happen regardless of which window is
        // open.
        if (chance(0.08))
            return chooseAnytime();
        const Window &top = stack_.back();
        switch (top.kind) {
        case Window::Box:
            if (!top.yesNo)
                return act(Act::AnswerOk, QStringLiteral("answer ok"));
            // Yes is given 65% of the time to New Game, 50% to quitting and 60% to clearing.
            if (chance(top.text == kNewGameQuestion ? 0.65 : top.text == kQuitQuestion ? 0.5 : 0.6))
                return act(Act::AnswerYes, QStringLiteral("answer yes"));
            return act(Act::AnswerNo, QStringLiteral("answer no"));
        case Window::HallFame: {
            const FrmHallFame &dialog = *sim_->program().frmHallFame;
            if (dialog.isEntryMode()) {
                if (chance(0.55))
                    return typeName();
                if (chance(0.05))
                    return QStringLiteral("click cmdClear");  // disabled during the entry
            } else {
                // The clearing question comes more often once row 5 holds a score.
                const bool full = table_.scores[5] != 0;
                if (dialog.cmdClear.enabled && chance(full ? 0.4 : 0.1))
                    return QStringLiteral("click cmdClear");
                if (chance(0.04))
                    return typeName();
            }
            return chance(0.7) ? act(Act::HallFameOK, QStringLiteral("click cmdOK"))
                               : act(Act::HallFameClose, QStringLiteral("close frmHallFame"));
        }
        case Window::About:
            return chance(0.6) ? QStringLiteral("click cmdOK") : QStringLiteral("close frmAbout");
        }
        return QStringLiteral("dump");
    }

    // Names as players type them, and as they should not: markup, ampersands, quotes,
    // Latin-1 letters and control-free bytes 128 to 255, spaces around, far too long.
    QString typeName()
    {
        static const char *const pieces[] = {
            "Ann", "Bob", "Pig Master", "&", "&&", "<b>bold</b>", "<script>x</script>", "&amp;",
            "\"quoted\"", "back\\slash", "   ", " ", "O'Hara", "#1", "0", "1,000", "%s%n",
        };
        QString name;
        // From zero to four parts, so the name may be empty.
        const int parts = uniform(0, 4);
        for (int i = 0; i < parts; ++i) {
            if (chance(0.3)) {
                const int count = uniform(1, 6);
                for (int k = 0; k < count; ++k)
                    name += QChar(char16_t(uniform(128, 255)));
            } else {
                name += QString::fromUtf8(pieces[uniform(0, int(std::size(pieces)) - 1)]);
            }
        }
        if (chance(0.15))
            name += QString(uniform(10, 30), QChar(u'a' + uniform(0, 25)));
        fed_.act = Act::Type;
        fed_.text = name;
        return QStringLiteral("type ") + QuoteScriptText(name);
    }

    // Events that may come at any moment while the program runs, modal windows or not.
    QString chooseAnytime()
    {
        // Ten cases: 20% a tick, 10% a focus change, 10% minimise or restore, and 60% a setup
        // line.
        switch (uniform(0, 9)) {
        case 0:
        case 1:
            return act(Act::Tick, QStringLiteral("tick"));
        case 2:
            focusOther_ = !focusOther_;
            return focusOther_ ? QStringLiteral("focus other") : QStringLiteral("focus main");
        case 3:
            return sim_->windowState() == WindowState::Minimized
                       ? act(Act::Restore, QStringLiteral("restore"))
                       : act(Act::Minimize, QStringLiteral("minimize"));
        default:
            return chooseSetup();
        }
    }

    QString chooseRunning()
    {
        const FrmMain &f = sim_->program().frmMain;
        // The budget falls by one each running line. Once it is spent, the round is replaced by
        // New Game 30% of the time, quit 20%, and otherwise played on badly until it ends.
        if (--plan_.budget < 0 && !plan_.givenUp) {
            const int way = uniform(0, 9);
            if (way < 3)
                return act(Act::MenuNewGame, QStringLiteral("menu mnuNewGame"));
            if (way < 5)
                return chooseQuit();
            // Play on badly until the round ends by itself, now and then onto a bomb.
            plan_.givenUp = true;
            plan_.skill = 0.1;
            plan_.seekBomb = chance(0.3);
        }
        if (chance(plan_.calm ? 0.001 : 0.02))
            return chooseDisturbance();
        // The round ends in the next tick: let that tick come while a window is open.
        if (!plan_.calm && chance(0.25) && RoundEndsInTick(snapshot()))
            return chooseAmbush();

        const int target = bestPosition(f);
        const int pos = sim_->program().mod.intSuckerPos;
        // No more than three keys a tick, and never left standing worse off for the pigs
        // that land in the next one.
        const int stop = pos + std::clamp(target - pos, keysSinceTick_ - 3, 3 - keysSinceTick_);
        // The move is made only if the pigs landing next tick fare no worse at stop than where the
        // funnel is now, and then only with the player's skill as the chance.
        if (target != pos && stop != pos && landingValue(f, stop) >= landingValue(f, pos)
            && chance(plan_.skill)) {
            ++keysSinceTick_;
            return target > pos ? act(Act::KeyRight, QStringLiteral("key 39"))
                                : act(Act::KeyLeft, QStringLiteral("key 37"));
        }
        // An unskilled player now and then presses a random arrow, within the same three-key
        // limit.
        if (keysSinceTick_ < 3 && chance((1 - plan_.skill) * 0.2)) {
            ++keysSinceTick_;
            return chance(0.5) ? act(Act::KeyRight, QStringLiteral("key 39"))
                               : act(Act::KeyLeft, QStringLiteral("key 37"));
        }
        // The key count starts again with each tick or tick burst.
        keysSinceTick_ = 0;
        if (!plan_.calm && chance(0.04)) {
            const int count = uniform(2, 15);
            return act(Act::TickBurst, QStringLiteral("tick %1").arg(count), count);
        }
        return act(Act::Tick, QStringLiteral("tick"));
    }

    // Where the funnel is best placed for the pigs that come down soonest.
    int bestPosition(const FrmMain &f) const
    {
        const int pos = sim_->program().mod.intSuckerPos;
        int best = pos;
        double bestValue = -1e9;
        for (int p = 0; p <= 8; ++p) {
            // A small charge for distance makes the nearest position win among otherwise equal
            // ones.
            double value = -0.01 * std::abs(p - pos);
            for (const Image &pig : f.imgFallPig) {
                const int kind = TagValue(pig.tag);
                if (!pig.visible || IsTakeOffFrame(kind))
                    continue;
                const bool over = pig.left + 48 > 32 * p && pig.left < 32 * p + 64;
                if (!over)
                    continue;
                // Estimated ticks until landing at 16 pixels a tick: a pig at top 40 gives 4, so
                // its weight is divided by 25.
                const double ticksLeft = std::max(0.0, (104.0 - pig.top) / 16.0);
                value += weight(kind) / ((1 + ticksLeft) * (1 + ticksLeft));
            }
            if (value > bestValue) {
                bestValue = value;
                best = p;
            }
        }
        return best;
    }

    // What the funnel at p makes of the pigs that reach the catch line in the next tick.
    double landingValue(const FrmMain &f, int p) const
    {
        double value = 0;
        for (const Image &pig : f.imgFallPig) {
            const int kind = TagValue(pig.tag);
            // Pigs count here only under the same landing test as ExpectedTick: top plus 96 past
            // 184.
            if (!pig.visible || IsTakeOffFrame(kind) || pig.top + 16 + 80 <= 184)
                continue;
            const bool over = pig.left + 48 > 32 * p && pig.left < 32 * p + 64;
            // A pig missed that costs a life counts -2.
            value += over ? weight(kind) : costsLifeIfMissed(kind) ? -2 : 0;
        }
        return value;
    }

    double weight(int kind) const
    {
        // Kinds 5, 7 and 8 take their weight from the round's plan. Any other kind rises by 0.2
        // per kind number, so kind 3 weighs 1.6.
        switch (kind) {
        case 5: return plan_.sickWeight;
        case 7: return plan_.avoid ? -3 : 1;
        case 8: return plan_.seekBomb ? 8 : plan_.avoid ? -10 : 0;
        case 9: return 1.5;
        default: return 1 + kind * 0.2;
        }
    }

    QString choosePaused()
    {
        // The budget keeps falling while paused; 50 lines past it, the round is replaced or quit.
        if (--plan_.budget < -50)
            return chance(0.6) ? act(Act::MenuNewGame, QStringLiteral("menu mnuNewGame"))
                               : chooseQuit();
        if (sim_->windowState() == WindowState::Minimized && chance(0.6))
            return act(Act::Restore, QStringLiteral("restore"));
        if (focusOther_ && chance(0.6)) {
            focusOther_ = false;
            return QStringLiteral("focus main");
        }
        if (chance(0.6))
            return chance(0.5) ? act(Act::ClickPaused, QStringLiteral("click cmdPaused"))
                               : act(Act::Pause, QStringLiteral("menu mnuPause"));
        if (chance(0.2))
            return act(Act::Tick, QStringLiteral("tick"));
        return chooseDisturbance();
    }

    QString chooseIdle()
    {
        if (sim_->windowState() == WindowState::Minimized && chance(0.5))
            return act(Act::Restore, QStringLiteral("restore"));
        if (focusOther_ && chance(0.5)) {
            focusOther_ = false;
            return QStringLiteral("focus main");
        }
        // Play is started every second line on average, and at the latest after 25 idle lines.
        if (chance(0.5) || ++idleLines_ > 25) {
            idleLines_ = 0;
            return chance(0.5) ? act(Act::ClickPlay, QStringLiteral("click cmdPlay"))
                               : act(Act::MenuNewGame, QStringLiteral("menu mnuNewGame"));
        }
        // The table is opened from the menu only once row 5 holds a score.
        if (table_.scores[5] != 0 && chance(0.3))
            return act(Act::MenuHallFame, QStringLiteral("menu mnuHallFame"));
        if (chance(0.1))
            return chooseQuit();
        if (chance(0.05))
            return QStringLiteral("click lblWeb");
        return chooseDisturbance();
    }

    // Every window the main window can open while a round runs.
    QString chooseAmbush()
    {
        // Set first, so chooseInModal follows up the window this line opens with a tick.
        ambush_ = true;
        switch (uniform(0, 6)) {
        case 0: return act(Act::MenuNewGame, QStringLiteral("menu mnuNewGame"));
        case 1: return act(Act::Quit, QStringLiteral("menu mnuExit"));
        case 2: return act(Act::Quit, QStringLiteral("close frmMain"));
        case 3: return act(Act::MenuHallFame, QStringLiteral("menu mnuHallFame"));
        case 4: return QStringLiteral("menu mnuAbout");
        case 5:
            return chooseBossKey(uniform(1, int(kBossKeys.size()) - 1));
        default:
            return QStringLiteral("menu mnuHowtoPlay");  // a window only while opening fails
        }
    }

    QString chooseQuit()
    {
        return act(Act::Quit, chance(0.5) ? QStringLiteral("menu mnuExit")
                                          : QStringLiteral("close frmMain"));
    }

    // Everything else a player does to the main window, at any screen state.
    QString chooseDisturbance()
    {
        const ModSkerrow &m = sim_->program().mod;
        // Twenty-one cases: options take four of them, keys two, Pause two, and the last three go
        // to chooseAnytime.
        switch (uniform(0, 20)) {
        case 0:
        case 1:
            return act(Act::Pause, QStringLiteral("menu mnuPause"));
        case 2:
            return act(Act::ClickPaused, QStringLiteral("click cmdPaused"));
        case 3:
            return act(Act::ClickPlay, QStringLiteral("click cmdPlay"));
        case 4:
            return act(Act::Minimize, QStringLiteral("minimize"));
        case 5:
            return act(Act::Restore, QStringLiteral("restore"));
        case 6:
            focusOther_ = !focusOther_;
            return focusOther_ ? QStringLiteral("focus other") : QStringLiteral("focus main");
        case 7:
        case 8: {
            static const int keys[] = {16, 66, 122, 37, 39, 65, 112, 113, 114, 13, 27, 32, 40, 38};
            const int code =
                chance(0.7) ? keys[uniform(0, int(std::size(keys)) - 1)] : uniform(1, 255);
            // A code equal to intBossKey is taken as the boss key before the arrow codes 37 and 39
            // are checked.
            const Act kind = code == m.intBossKey ? Act::KeyBoss
                             : code == 37         ? Act::KeyLeft
                             : code == 39         ? Act::KeyRight
                                                  : Act::KeyOther;
            return act(kind, QStringLiteral("key %1").arg(code));
        }
        case 9:
            return act(Act::MenuHallFame, QStringLiteral("menu mnuHallFame"));
        case 10:
            return QStringLiteral("menu mnuAbout");
        case 11:
            return chance(0.5) ? QStringLiteral("menu mnuHowtoPlay")
                               : QStringLiteral("menu mnuWeb");
        case 12:
        case 13:
        case 14:
        case 15:
            return chooseOption(uniform(0, int(kOptions.size()) - 1));
        case 16:
            return act(Act::MenuNewGame, QStringLiteral("menu mnuNewGame"));
        case 17:
            return chance(0.3) ? chooseQuit() : act(Act::Tick, QStringLiteral("tick"));
        default:
            return chooseAnytime();
        }
    }

    // Each round gets a player of its own: how well and how long they play.
    void planRound()
    {
        // The plan starts from its defaults each round; the key count is reset too.
        plan_ = Plan{};
        // Three players in ten are near-perfect at 0.97, and the rest draw a skill from 0 to 1.
        plan_.skill = chance(0.3) ? 0.97 : std::uniform_real_distribution<double>(0, 1)(random_);
        // One round in five is short, with 3 to 40 running lines before it is given up; the rest
        // have 100 to 1500.
        plan_.budget = chance(0.2) ? uniform(3, 40) : uniform(100, 1500);
        plan_.avoid = chance(0.8);
        plan_.sickWeight = std::uniform_real_distribution<double>(-1, 1)(random_);
        // Now and then a long game by a sure hand, so that the score itself climbs the levels.
        if (chance(0.01)) {
            plan_.skill = 1;
            plan_.budget = 4000;
            plan_.avoid = true;
            plan_.calm = true;
        }
        keysSinceTick_ = 0;
    }

    // ---- failures ----

    void require(bool ok, const char *rule)
    {
        if (!ok)
            fail(QString::fromLatin1(rule));
    }

    // Every broken rule ends the run here with a report naming the seed, the round and the line
    // count.
    [[noreturn]] void fail(const QString &what)
    {
        std::ostringstream report;
        report << "soak: FAILED with seed " << options_.seed << " in round " << figures_.rounds
               << " at line " << figures_.lines << ": " << what.toStdString() << '\n';
        report << "last lines fed:\n";
        for (const QString &line : recentLines_)
            report << "  " << line.toStdString() << '\n';
        report << "last output:\n";
        for (const QString &line : recentOutput_)
            report << "  " << line.toStdString() << '\n';
        if (started_) {
            const Program &program = sim_->program();
            const Form *front = nullptr;
            // The innermost open dialog is passed to DumpState; message boxes have no form, so
            // they are skipped.
            for (const Window &w : stack_) {
                if (w.kind == Window::HallFame)
                    front = program.frmHallFame;
                else if (w.kind == Window::About)
                    front = program.frmAbout;
            }
            report << "state: "
                   << DumpState(program, sim_->store(), front, sim_->programRunning(),
                                sim_->windowState())
                          .toStdString()
                   << '\n';
        }
        report << "(--script FILE writes every line fed; skerrow-sim FILE replays them)\n";
        throw SoakFailure(report.str());
    }

    // One round's player, drawn by planRound.
    struct Plan {
        double skill = 0.5;
        // Running lines left before the round is replaced, quit or given up.
        int budget = 0;
        bool avoid = true;
        bool seekBomb = false;
        bool givenUp = false;
        // Also keeps tick bursts and ambushes away.
        bool calm = false;  // hardly any interruptions
        double sickWeight = 0;
    };

    SoakOptions options_;
    std::mt19937_64 random_;
    LineSink sink_;
    std::ostream out_;
    std::unique_ptr<Simulator> sim_;
    std::chrono::steady_clock::time_point began_;
    // options_ is declared above, so it is already set when this is initialised.
    long nextProgress_ = options_.progressEvery;

    // Innermost window last, as onOutput pushes and nextLine or a dialog's close pops.
    std::vector<Window> stack_;
    std::deque<QString> recentLines_;
    std::deque<QString> recentOutput_;
    QString pendingFailure_;

    Fed fed_;
    Snapshot before_;
    bool explosionSeen_ = false;
    bool hallFameClosed_ = false;

    bool started_ = false;
    bool storeFailing_ = false;
    bool openFails_ = false;
    bool focusOther_ = false;

    // What the table and the store should hold; pendingRow_ is the row whose name is
    // still being typed.
    Table table_;
    Table lastStored_;  // the table as the game last read it from the store or wrote it
    int pendingRow_ = 0;
    Section savedOptions_;
    std::size_t stackBefore_ = 0;  // the windows open before an option's click
    int pendingOption_ = -1;       // an option saved once its question is answered
    // The High Scores section as the store should hold it once unscrambled, keyed as Name N and
    // Score N.
    Section savedHighScores_;

    bool roundSeen_ = false;
    int roundStartLevel_ = 0;
    Plan plan_;
    int keysSinceTick_ = 0;
    int idleLines_ = 0;
    bool ambush_ = false;

    SoakFigures figures_;
};

} // namespace

SoakFigures RunSoak(const SoakOptions &options)
{
    Soak soak(options);
    return soak.run();
}

void PrintFigures(std::ostream &out, const SoakFigures &f)
{
    // snprintf truncates the report rather than overrunning the 1600-byte buffer.
    char text[1600];
    std::snprintf(
        text, sizeof text,
        "rounds started       %ld (in %ld runs of the program)\n"
        "lines fed            %lld (%lld tick events)\n"
        "rounds ended by      last life %ld, bomb %ld, quitting %ld, New Game %ld\n"
        "                     %ld of them under another window of the game\n"
        "rounds at level 10   %ld; best score %ld\n"
        "auto-pauses          %ld\n"
        "high scores          %ld entries, %ld names, %ld tables cleared\n"
        "table saves          %ld kept, %ld with the store failing\n"
        "windows              %ld message boxes, %ld dialogs, %ld explosions,\n"
        "                     %ld documents opened\n"
        "time                 %.1f s (%.0f lines/s)\n",
        f.rounds, f.programRuns, f.lines, f.tickEvents, f.endedByLives, f.endedByBomb,
        f.endedByQuit, f.replacedByNewGame, f.endedUnderWindow, f.levelTenRounds, f.maxScore,
        f.autoPauses,
        f.highScoreEntries, f.namesStored, f.tablesCleared, f.savesKept, f.savesLost,
        f.messageBoxes, f.dialogs, f.explosions, f.documentsOpened, f.seconds,
        f.seconds > 0 ? double(f.lines) / f.seconds : 0.0);
    out << text;
}

} // namespace skerrow
