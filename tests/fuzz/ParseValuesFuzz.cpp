// Option and score texts come from a file the player may have edited by hand: the parsers
// must take any text and always give a number within the bounds, or the default.
#include "FuzzCheck.h"

#include "settings/Settings.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

using skerrow::fuzz::Require;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Call {
    double defaultValue, lower, upper;
};

// The game's own calls (starting level, boss key, score), and bounds the wrong way round,
// where the upper bound wins.
constexpr Call kCalls[] = {
    {1, 1, 10}, {0, 0, 127}, {0, 0, 2000000000}, {-7.5, 10, 1},
};

bool sameNumber(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// The C library's reading of the same text, in the "C" locale, which a fuzzer process
// never leaves. It keeps subnormal numbers where the game may read zero; both are fine.
bool agreesWithStrtod(double value, const QString &text)
{
    const double reference = std::strtod(text.toLatin1().constData(), nullptr);
    if (std::fabs(reference) < DBL_MIN && std::fabs(value) < DBL_MIN)
        return true;
    return value == reference;
}

void checkNumber(const QString &text)
{
    const bool numeric = skerrow::IsNumeric(text);
    const double raw = skerrow::ParseNumber(text, kNaN, -kInf, kInf);
    if (!numeric) {
        Require(std::isnan(raw), "text that is not numeric gives the default", text);
    } else {
        Require(!std::isnan(raw), "numeric text reads as a number, never NaN", text);
        Require(agreesWithStrtod(raw, text), "numeric text reads as strtod reads it", text);
    }
    for (const Call &call : kCalls) {
        const double value = skerrow::ParseNumber(text, call.defaultValue, call.lower, call.upper);
        if (!numeric) {
            Require(value == call.defaultValue, "text that is not numeric gives the default", text);
        } else if (call.lower <= call.upper) {
            Require(value >= call.lower && value <= call.upper, "the number lies within the bounds",
                    text);
            Require(value == std::clamp(raw, call.lower, call.upper), "the number is clamped", text);
        } else {
            Require(value == call.upper, "with the bounds crossed the upper bound wins", text);
        }
    }
    const QString padded = QStringLiteral("  ") + text + QStringLiteral(" ");
    Require(sameNumber(skerrow::ParseNumber(padded, kNaN, -kInf, kInf), raw),
            "spaces around a number do not matter", text);
}

void checkBoolean(const QString &text)
{
    const bool whenTrue = skerrow::ParseBoolean(text, true);
    const bool whenFalse = skerrow::ParseBoolean(text, false);
    if (skerrow::IsNumeric(text)) {
        const bool nonZero = skerrow::ParseNumber(text, kNaN, -kInf, kInf) != 0;
        Require(whenTrue == nonZero && whenFalse == nonZero, "a number is true when not zero",
                text);
    }
    const QString padded = QStringLiteral(" ") + text + QStringLiteral("  ");
    Require(skerrow::ParseBoolean(padded, true) == whenTrue &&
                skerrow::ParseBoolean(padded, false) == whenFalse,
            "spaces around a flag do not matter", text);
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 128;
    if (ascii) {
        Require(skerrow::ParseBoolean(text.toUpper(), true) == whenTrue &&
                    skerrow::ParseBoolean(text.toLower(), false) == whenFalse,
                "flag words are read whatever their case", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Hand-edited files are UTF-8, but a stray Latin-1 byte must not matter either.
    const auto *bytes = reinterpret_cast<const char *>(data);
    const qsizetype length = qsizetype(size);
    for (const QString &text : {QString::fromUtf8(bytes, length), QString::fromLatin1(bytes, length)}) {
        checkNumber(text);
        checkBoolean(text);
    }
    return 0;
}
