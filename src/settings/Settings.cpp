#include "settings/Settings.h"

#include "common/modSkerrow.h"
#include "settings/SettingsStore.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace skerrow {

QString ReadSetting(SettingsStore &store, const QString &section, const QString &key,
                    bool unscramble, bool *ok)
{
    QString value;
    const bool read = store.get(section, key, value);
    if (ok)
        *ok = read;
    if (!read)
        return {};
    return unscramble ? ScrambleText(value) : value;
}

bool WriteSetting(SettingsStore &store, const QString &section, const QString &key,
                  const QString &value, bool scramble, bool deleteIfEmpty)
{
    if (value.isEmpty() && deleteIfEmpty)
        return key.isEmpty() ? store.deleteSection(section) : store.deleteKey(section, key);
    return store.save(section, key, scramble ? ScrambleText(value) : value);
}

QString ScrambleText(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code < 32)
            continue;
        // Mirrors 32..255 onto itself (32 <-> 255, 33 <-> 254, ...): its own inverse, and
        // never lands below 32. Characters outside the single-byte range pass unchanged.
        result.append(code <= 255 ? QChar(char16_t(287 - code)) : c);
    }
    return result;
}

bool IsNumeric(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto isDigit = [&](qsizetype at) { return at < n && text[at] >= u'0' && text[at] <= u'9'; };

    while (i < n && text[i] == u' ')
        ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    int digits = 0;
    while (isDigit(i)) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (isDigit(i)) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        if (!isDigit(i))
            return false;
        while (isDigit(i))
            ++i;
    }
    while (i < n && text[i] == u' ')
        ++i;
    return i == n;
}

namespace {

// The power of ten of a number's first significant digit, exponent included (saturated):
// tells a number too large for a double from one too small, whatever its spelling.
long long magnitude(const QByteArray &digits)
{
    const qsizetype e = std::max(digits.indexOf('e'), digits.indexOf('E'));
    const QByteArray mantissa = e < 0 ? digits : digits.left(e);
    long long exponent = 0;
    if (e >= 0) {
        const QByteArray text = digits.mid(e + 1);
        const bool negative = text.startsWith('-');
        for (const char c : text)
            if (c >= '0' && c <= '9')
                exponent = std::min(exponent * 10 + (c - '0'), 1000000000LL);
        exponent = negative ? -exponent : exponent;
    }
    qsizetype point = mantissa.indexOf('.');
    if (point < 0)
        point = mantissa.size();
    for (qsizetype i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] >= '1' && mantissa[i] <= '9')
            return exponent + (i < point ? point - i - 1 : point - i);
    }
    return 0;
}

// Only called on text that passed IsNumeric, so it is plain ASCII. The point is always
// "." whatever the player's locale; a number too large reads as infinity, which the
// bounds then clamp, and one too small as zero.
double numericValue(const QString &text)
{
    QByteArray digits = TrimSpaces(text).toLatin1();
    const bool negative = digits.startsWith('-');
    if (digits.startsWith('+') || negative)
        digits.remove(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.constBegin(), digits.constEnd(), value);
    (void)end;
    if (error == std::errc::result_out_of_range)
        value = magnitude(digits) < 0 ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

} // namespace

double ParseNumber(const QString &text, double defaultValue, double lowerBound, double upperBound)
{
    if (!IsNumeric(text))
        return defaultValue;
    return ClampValue(numericValue(text), lowerBound, upperBound);
}

bool ParseBoolean(const QString &text, bool defaultValue)
{
    if (IsNumeric(text))
        return numericValue(text) != 0;
    const QString word = TrimSpaces(text).toLower();
    for (const char *yes : {"on", "yes", "true", "y", "t", "+", "ok"})
        if (word == QLatin1String(yes))
            return true;
    for (const char *no : {"off", "no", "false", "n", "f", "-", "none"})
        if (word == QLatin1String(no))
            return false;
    return defaultValue;
}

} // namespace skerrow
