/*
 * Writes every pig kind's fields and each level constant as text, one per line, and hashes that
 * text with SHA-256 to name the rules.
 */
#include "game/Rules.h"

#include "game/FrmMain.h"
#include "game/Options.h"
#include "game/PigKinds.h"

#include <QCryptographicHash>

namespace skerrow {

namespace {

// Every value the tick, launching and scoring take from a table or a constant, one a line.
QByteArray rulesText()
{
    // The heading line is hashed with the rest, so rewording it also changes the digest.
    QByteArray text = "pig kinds: picture role points costs-life sound first-level\n";
    for (const PigKind &kind : kPigKinds) {
        text += QByteArray(kind.picture) + ' ' + QByteArray::number(int(kind.role)) + ' '
                + QByteArray::number(kind.points) + ' ' + QByteArray::number(int(kind.costsLifeIfMissed)) + ' '
                + QByteArray::number(int(kind.catchSound)) + ' ' + QByteArray::number(kind.firstLevel) + '\n';
    }
    // Values are held as double, and QByteArray::number prints them in 'g' format, so a whole
    // number such as 3 is written as "3".
    const std::pair<const char *, double> levelRules[] = {
        {"last level", kLastLevel},
        {"points per level", FrmMain::kPointsPerLevel},
        {"base interval", FrmMain::kBaseInterval},
        {"interval per level", FrmMain::kIntervalPerLevel},
        {"lives", FrmMain::kLives},
        {"launch every", FrmMain::kLaunchEvery},
        {"granny launch every", FrmMain::kGrannyLaunchEvery},
        {"fall per tick", FrmMain::kFallPerTick},
        {"catch line", FrmMain::kCatchLine},
        {"rocket fold above", FrmMain::kRocketFoldAbove},
        {"banner milliseconds", FrmMain::kBannerMilliseconds},
    };
    for (const auto &[name, value] : levelRules)
        text += QByteArray(name) + ": " + QByteArray::number(value) + '\n';
    return text;
}

} // namespace

QString RulesDigest()
{
    // Computed once, on the first call, and kept in a static. Eight hex digits are the hash's
    // first four bytes.
    static const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(rulesText(), QCryptographicHash::Sha256).toHex().left(8));
    return digest;
}

} // namespace skerrow
