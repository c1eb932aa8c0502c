// Scripts for skerrow-sim are written by hand and by other tools. Any text must run to its
// end or stop with one of the runner's two answers, ScriptError or ScriptEnded, with the
// game's state in range at every step and the same output every time.
#include "FuzzCheck.h"

#include "game/PigKinds.h"
#include "game/Program.h"
#include "settings/Settings.h"
#include "replay/ReplayReader.h"
#include "replay/RoundCheck.h"
#include "replay/Simulator.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace skerrow {
namespace {

using fuzz::Require;

// "tick 2000000000" is a fair request that takes minutes: the ticks of one input are
// capped so that the fuzzer spends its time on new inputs instead.
constexpr int kTickBudget = 20000;

void capTicks(std::string &line, int &ticksLeft)
{
    // Split as the runner splits it, without the carriage return of a CRLF line.
    QString text = QString::fromUtf8(line);
    if (text.endsWith(u'\r'))
        text.chop(1);
    QStringList words;
    try {
        words = SplitScriptLine(text);
    } catch (const ScriptError &) {
        return;  // the runner reports it itself
    }
    if (words.isEmpty() || words[0] != QLatin1String("tick"))
        return;
    if (words.size() == 1) {
        ticksLeft = std::max(ticksLeft - 1, 0);
        return;
    }
    bool ok = false;
    const int count = words[1].toInt(&ok);
    if (words.size() != 2 || !ok || count <= 0)
        return;
    const int allowed = std::min(count, ticksLeft);
    ticksLeft -= allowed;
    if (allowed != count)
        line = "tick " + std::to_string(allowed);
}

void checkState(const Simulator &sim, const std::string &nextLine)
{
    const ModSkerrow &mod = sim.program().mod;
    const FrmMain &frmMain = sim.program().frmMain;
    const QString where = QString::fromStdString(nextLine);
    Require(mod.intLevel >= 0 && mod.intLevel <= kLastLevel, "level 0 to the last", where);
    Require(mod.intLives >= -1 && mod.intLives <= FrmMain::kLives, "lives -1 (round over) to 3", where);
    Require(mod.lngScore >= 0, "score not negative", where);
    Require(mod.intStartLevel >= 0 && mod.intStartLevel <= kLastLevel, "starting level 0 to the last",
            where);
    Require(mod.intBossKey >= 0 && mod.intBossKey <= kHighestKeyCode, "boss key 0 to 127", where);
    for (int slot = frmMain.imgFallPig.lBound(); slot <= frmMain.imgFallPig.uBound(); ++slot) {
        const QString tag = frmMain.imgFallPig(slot).tag;
        Require(tag.isEmpty() || (TagValue(tag) >= 0 && TagValue(tag) < kPigKindCount),
                "a pig kind of the kinds' table", where);
    }
    for (int row = 1; row <= kHighScoreRows; ++row) {
        Require(mod.strHighName[row].size() <= kMaxNameLength, "names of at most 20 characters", where);
        Require(mod.lngHighScore[row] >= 0 && mod.lngHighScore[row] <= kHighestScore,
                "scores 0 to 2,000,000,000", where);
    }
}

} // namespace
} // namespace skerrow

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return 0;
}

namespace {

// Runs the script once and gives what the runner printed, the outcome included.
std::string play(std::string_view script)
{
    using namespace skerrow;
    int ticksLeft = kTickBudget;
    const Simulator *running = nullptr;
    // Lines as std::getline gives them: a last line without its newline still counts.
    auto nextLine = [&](std::string &line) {
        if (script.empty())
            return false;
        const std::size_t end = script.find('\n');
        line.assign(script.substr(0, end));
        script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
        if (running)
            checkState(*running, line);
        capTicks(line, ticksLeft);
        return true;
    };
    std::ostringstream out;
    Simulator sim(nextLine, out, QStringLiteral("/opt/skerrow"));
    running = &sim;
    try {
        sim.run();
        out << "end\n";
    } catch (const ScriptError &error) {
        out << "error " << sim.lineNumber() << ": " << error.what() << '\n';
    } catch (const ScriptEnded &) {
        out << "ended in a modal window\n";
    }
    checkState(sim, "(end of script)");
    return out.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view script(reinterpret_cast<const char *>(data), size);
    // Every clock and random number is scripted: a second run that prints anything else
    // has read memory it never set, or state that outlived the first run.
    const std::string first = play(script);
    skerrow::fuzz::Require(play(script) == first, "the same script prints the same twice",
                           QString::fromUtf8(script.data(), qsizetype(script.size())));

    // The same text as a replay file, with the header that makes it one and without: the
    // game's reader either plays it or says what is wrong, and the same both times.
    for (const bool header : {false, true}) {
        QByteArray replay(reinterpret_cast<const char *>(data), qsizetype(size));
        if (header)
            replay = "# Skerrow 2 replay\n# version: 0.1\n" + replay + "\n# end of replay\n";
        const skerrow::ReplayScript checked = skerrow::CheckReplay(replay, QStringLiteral("/opt/skerrow"), skerrow::kTickBudget);
        skerrow::fuzz::Require(skerrow::CheckReplay(replay, QStringLiteral("/opt/skerrow"), skerrow::kTickBudget).error == checked.error,
                               "a replay is judged the same twice", QString::fromUtf8(replay));
        // The world table's check: a code for every refusal, and never verified where the
        // game itself refuses to play it.
        const skerrow::RoundCheck round = skerrow::CheckRound(replay, skerrow::kTickBudget);
        skerrow::fuzz::Require(round.verified == round.code.isEmpty() && !round.reason.isEmpty(),
                               "a round is verified or refused with a code", QString::fromUtf8(replay));
        skerrow::fuzz::Require(!round.verified || checked.error.isEmpty(),
                               "a verified round is one the game plays", QString::fromUtf8(replay));
    }
    return 0;
}
