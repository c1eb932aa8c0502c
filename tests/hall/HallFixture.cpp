// Makes rounds for the server's tests as the game records them: a round on a ticket's seed,
// played by a few key presses until the last life is lost, the name typed into the Hall of
// Fame, and the header the recorder writes, with the claims the core itself gives.
//
// Reads lines "SEED<TAB>TICKET<TAB>NAME<TAB>GRANNY(0|1)<TAB>FILE" on standard input and
// writes each FILE; prints "FILE SCORE LEVEL PLAYED_MS" for each.
#include "game/Rules.h"
#include "platform/ScriptText.h"
#include "replay/RoundCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QUuid>

#include <iostream>
#include <string>

using namespace skerrow;

namespace {

QByteArray header(qint64 score, int level, const QString &name, const QString &ticket)
{
    return QStringLiteral("# Skerrow 2 replay\n# version: 2.0.0\n# date: 2026-12-13T17:00:00\n# level: %1\n"
                          "# score: %2\n# player: %3\n# rules: %4\n# ticket: %5\n# round: %6\n")
        .arg(level)
        .arg(score)
        .arg(QuoteScriptText(name), RulesDigest(), ticket, QUuid::createUuid().toString(QUuid::WithoutBraces))
        .toUtf8();
}

// The k-th way of playing: a few moves at times that differ from one k to the next.
QByteArray body(qint64 seed, const QString &name, bool granny, int k)
{
    QByteArray text = "setting \"Options\" \"Starting Level\" \"3\"\nstart\nseed " + QByteArray::number(seed)
                      + "\nclick cmdPlay\n";
    if (granny)
        text += "tick 2\nmenu mnuGrannyMode\n";
    for (int i = 0; i < 10; ++i) {
        text += "tick " + QByteArray::number(3 + (k * 7 + i * 13) % 29) + "\n";
        text += (i + k) % 2 ? "key 37\n" : "key 39\n";
    }
    text += "tick 5000\ntype " + QuoteScriptText(name).toUtf8() + "\nclick cmdOK\nclick cmdOK\ndump\n";
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::string line;
    while (std::getline(std::cin, line)) {
        const QStringList fields = QString::fromStdString(line).split(u'\t');
        if (fields.size() != 5) {
            std::cerr << "hall_fixture: SEED TICKET NAME GRANNY FILE, tab-separated\n";
            return 2;
        }
        const qint64 seed = fields[0].toLongLong();
        bool made = false;
        for (int k = 0; k < 400 && !made; ++k) {
            const QByteArray played = body(seed, fields[2], fields[3] == QLatin1String("1"), k);
            const RoundCheck own = CheckRound(header(0, 0, QString(), fields[1]) + played + "# end of replay\n");
            if (own.playedScore <= 0 || own.playedName != fields[2])
                continue;
            const QByteArray replay =
                header(own.playedScore, own.playedLevel, own.playedName, fields[1]) + played + "# end of replay\n";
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
        if (!made) {
            std::cerr << "hall_fixture: no scoring round found for seed " << seed << '\n';
            return 1;
        }
    }
    return 0;
}
