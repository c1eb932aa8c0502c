// Makes rounds for the server's tests as the game records them: a round on a ticket's seed,
// played by the core with the funnel chasing the pigs until the round ends, the name typed
// into the Hall of Fame, and the header the recorder writes, with the claims the core gives.
//
// Reads lines "SEED<TAB>TICKET<TAB>NAME<TAB>GRANNY(0|1)<TAB>FILE[<TAB>ONLINE_NAME]" on
// standard input and writes each FILE (with the online name's header line when one is given); prints "FILE SCORE LEVEL PLAYED_MS" for each, or "FILE none" for a seed
// on which it found no scoring round.
#include "game/Rules.h"
#include "platform/ScriptText.h"
#include "game/Program.h"
#include "replay/ReplayReader.h"
#include "replay/RoundCheck.h"
#include "replay/Simulator.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QUuid>

#include <iostream>
#include <memory>
#include <optional>
#include <vector>
#include <string>

using namespace skerrow;

namespace {

QByteArray header(qint64 score, int level, const QString &name, const QString &ticket,
                  const std::optional<QString> &onlineName = std::nullopt)
{
    const QString online = onlineName ? QStringLiteral("# online-name: %1\n").arg(QuoteScriptText(*onlineName)) : QString();
    return QStringLiteral("# Skerrow 2 replay\n# version: 2.0.0\n# date: 2026-12-13T17:00:00\n# level: %1\n"
                          "# score: %2\n# player: %3\n# rules: %4\n# ticket: %5\n%6# round: %7\n")
        .arg(level)
        .arg(score)
        .arg(QuoteScriptText(name), RulesDigest(), ticket, online, QUuid::createUuid().toString(QUuid::WithoutBraces))
        .toUtf8();
}

// Plays a round with the core as a player would: the funnel follows the lowest pig in the
// air until it has 30 points, then lets the round end. VARIANT shifts where the funnel aims, for a seed on which one aim scores nothing.
QByteArray body(qint64 seed, const QString &name, bool granny, int variant)
{
    std::vector<std::string> lines = {"setting \"Options\" \"Starting Level\" \"3\"", "start",
                                      "seed " + std::to_string(seed)};
    if (granny)
        lines.push_back("menu mnuGrannyMode");
    lines.push_back("click cmdPlay");
    const std::size_t opening = lines.size();
    std::size_t fed = 0;
    int ticks = 0;
    bool named = false;
    bool finished = false;
    NullStream quiet;
    std::unique_ptr<Simulator> simulator;
    simulator = std::make_unique<Simulator>(
        [&](std::string &line) {
            if (fed < opening) {
                line = lines[fed++];
                return true;
            }
            if (finished)
                return false;
            const Program &program = simulator->program();
            if (simulator->modalOpen()) {
                line = named ? "click cmdOK" : "type " + QuoteScriptText(name).toStdString();
                named = true;
            } else if (!program.frmMain.isRoundInProgress() || ticks > 20000) {
                line = "dump";
                finished = true;
            } else {
                const Image *lowest = nullptr;
                for (const Image &pig : program.frmMain.imgFallPig) {
                    // A pig at the catch line is caught or missed already (a skull pig there
                    // waits for the funnel to leave when no life is spare).
                    // It moves at the last moment, as a player does, so that the moment
                    // of a key matters to the round.
                    if (pig.visible && pig.top > 90 && pig.top < 150 && (!lowest || pig.top > lowest->top))
                        lowest = &pig;
                }
                const float funnel = program.frmMain.imgSucker(0).left + float(variant % 5) * 4 - 8;
                // One move a tick, as fast as a player's key repeat, and never a move that
                // cannot happen (against the end of the hose) for ever.
                // Once it has 30 points, it lets the pigs through, so the round ends.
                if (lines.back() != "tick" || program.mod.lngScore >= 30)
                    line = "tick", ++ticks;
                else if (lowest && lowest->left > funnel + 17)
                    line = "key 39";
                else if (lowest && lowest->left < funnel - 17)
                    line = "key 37";
                else {
                    line = "tick";
                    ++ticks;
                }
            }
            lines.push_back(line);
            return true;
        },
        quiet, QString());
    try {
        simulator->run();
    } catch (const std::exception &error) {
        if (qEnvironmentVariableIsSet("HALL_FIXTURE_DEBUG"))
            std::cerr << "script: " << error.what() << '\n';
        return {};
    }
    // As the recorder writes it: a run of ticks is one line.
    QByteArray text;
    for (std::size_t i = 0; i < lines.size();) {
        std::size_t run = 0;
        while (i + run < lines.size() && lines[i + run] == "tick")
            ++run;
        if (run > 0) {
            text += run == 1 ? QByteArray("tick\n") : "tick " + QByteArray::number(qulonglong(run)) + "\n";
            i += run;
        } else {
            text += QByteArray::fromStdString(lines[i++]) + "\n";
        }
    }
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::string line;
    while (std::getline(std::cin, line)) {
        const QStringList fields = QString::fromStdString(line).split(u'\t');
        if (fields.size() != 5 && fields.size() != 6) {
            std::cerr << "hall_fixture: SEED TICKET NAME GRANNY FILE [ONLINE_NAME], tab-separated\n";
            return 2;
        }
        const std::optional<QString> onlineName = fields.size() == 6 ? std::optional(fields[5]) : std::nullopt;
        const qint64 seed = fields[0].toLongLong();
        bool made = false;
        for (int k = 0; k < 10 && !made; ++k) {
            const QByteArray played = body(seed, fields[2], fields[3] == QLatin1String("1"), k);
            if (played.isEmpty())
                continue;
            const RoundCheck own = CheckRound(header(0, 0, QString(), fields[1]) + played + "# end of replay\n");
            if (own.playedScore <= 0 || own.playedName != fields[2]) {
                if (qEnvironmentVariableIsSet("HALL_FIXTURE_DEBUG"))
                    std::cerr << own.code.toStdString() << ": " << own.reason.toStdString() << " score "
                              << own.playedScore << '\n' << played.right(300).toStdString() << '\n';
                continue;
            }
            const QByteArray replay =
                header(own.playedScore, own.playedLevel, own.playedName, fields[1], onlineName) + played + "# end of replay\n";
            const RoundCheck check = CheckRound(replay);
            if (!check.verified) {
                std::cerr << "hall_fixture: the round does not verify: " << check.reason.toStdString() << '\n';
                return 1;
            }
            QFile out(fields[4]);
            if (!out.open(QIODevice::WriteOnly) || out.write(replay) != replay.size())
                return 1;
            std::cout << fields[4].toStdString() << ' ' << check.playedScore << ' ' << check.playedLevel << ' '
                      << check.playedMs << std::endl;
            made = true;
        }
        // This player does not score on every seed: the caller asks for another ticket.
        if (!made)
            std::cout << fields[4].toStdString() << " none" << std::endl;
    }
    return 0;
}
