// skerrow-sim: the game's logic, driven by a script instead of a window.
#include "game/Rules.h"
#include "platform/ScriptText.h"
#include "replay/ReplayHeader.h"
#include "replay/ReplayReader.h"
#include "replay/RoundCheck.h"
#include "replay/Simulator.h"

#include <QCoreApplication>
#include <QLocale>

#include <fstream>
#include <iostream>

namespace {

// `--verify FILE`: one line, and 0 when the replay reproduces what its header claims, 1 when
// it does not, 2 when it cannot be read at all.
int verify(const QString &path)
{
    const skerrow::ReplayFile file = skerrow::ReadReplayFile(path);
    if (file.fault != skerrow::ReplayFile::Read) {
        std::cout << "unreadable: " << path.toStdString() << ": "
                  << (file.fault == skerrow::ReplayFile::Missing    ? std::string("no such file")
                      : file.fault == skerrow::ReplayFile::NotAFile ? std::string("not a regular file")
                                                                     : file.reason.toStdString())
                  << '\n';
        return 2;
    }
    const skerrow::RoundCheck check = skerrow::CheckRound(file.bytes);
    if (!check.verified) {
        std::cout << "not verified (" << check.code.toStdString() << "): " << check.reason.toStdString() << '\n';
        return 1;
    }
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    std::cout << "verified: " << english.toString(check.playedScore).toStdString() << " points at level "
              << check.playedLevel << " for " << skerrow::QuoteScriptText(check.playedName).toStdString()
              << ", seed " << check.seed << ", rules " << skerrow::RulesDigest().toStdString() << ", "
              << english.toString(qlonglong(check.ticks)).toStdString() << " ticks ("
              << english.toString(double(check.playedMs) / 1000, 'f', 1).toStdString() << " s of play)"
              << (check.ticket.isEmpty() ? std::string() : ", ticket " + check.ticket.toStdString())
              << (check.granny ? ", Granny Mode" : "") << '\n';
    return 0;
}

// A replay's header names the rules it was played under; under other rules the same lines
// are a different game, which the runner refuses to play as if it were the same.
struct OtherRules {
    int line;
    std::string message;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Scores print as in English number settings, whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("--verify"))
        return verify(args[1]);
    if (args.size() > 1 || (args.size() == 1 && args[0].startsWith(QLatin1String("--")))) {
        std::cerr << "usage: skerrow-sim [SCRIPT]\n       skerrow-sim --verify REPLAY\n";
        return 2;
    }
    std::ifstream file;
    if (!args.isEmpty()) {
        file.open(args[0].toStdString());
        if (!file) {
            std::cerr << "skerrow-sim: cannot read " << args[0].toStdString() << '\n';
            return 2;
        }
    }
    std::istream &script = args.isEmpty() ? std::cin : file;

    int lineNumber = 0;
    bool replay = false;
    bool inHeader = true;
    QString rules;
    auto nextLine = [&](std::string &line) {
        if (!std::getline(script, line))
            return false;
        ++lineNumber;
        if (!inHeader)
            return true;
        const QString text = QString::fromStdString(line).trimmed();
        if (lineNumber == 1)
            replay = text == QLatin1String("# Skerrow 2 replay");
        if (!replay || text.startsWith(u'#')) {
            if (const std::optional<QString> named = skerrow::HeaderLineValue(text, QStringLiteral("rules")))
                rules = *named;
            inHeader = replay;
            return true;
        }
        inHeader = false;
        const QString playedUnder = rules.isEmpty() ? QLatin1String(skerrow::kRulesOfUnnamedReplays) : rules;
        if (playedUnder != skerrow::RulesDigest())
            throw OtherRules{lineNumber, "this replay was played under other rules (" + playedUnder.toStdString()
                                             + ") than this version's (" + skerrow::RulesDigest().toStdString() + ")"};
        return true;
    };
    skerrow::Simulator simulator(nextLine, std::cout, QCoreApplication::applicationDirPath());
    try {
        simulator.run();
    } catch (const OtherRules &refused) {
        std::cout.flush();
        std::cerr << "error " << refused.line << ": " << refused.message << '\n';
        return 2;
    } catch (const skerrow::ScriptError &error) {
        std::cout.flush();
        std::cerr << "error " << simulator.lineNumber() << ": " << error.what() << '\n';
        return 2;
    } catch (const skerrow::ScriptEnded &) {
        // The script may stop with a modal window open.
    }
    std::cout.flush();
    return 0;
}
