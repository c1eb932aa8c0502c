// High-score names and scores are stored scrambled and unscrambled on loading: the
// scramble must give every character back, and stored text must stay free of control
// codes, whatever the player typed or the file holds.
#include "FuzzCheck.h"

#include "settings/Settings.h"

#include <QString>

#include <cstdint>
#include <cstring>

namespace {

using skerrow::fuzz::Require;

QString withoutControlCodes(const QString &text)
{
    QString kept;
    for (const QChar c : text)
        if (c.unicode() >= 32)
            kept += c;
    return kept;
}

void check(const QString &text, bool singleByte)
{
    const QString scrambled = skerrow::ScrambleText(text);
    const QString kept = withoutControlCodes(text);
    Require(skerrow::ScrambleText(scrambled) == kept, "scrambling twice gives the text back", text);
    Require(scrambled.size() == kept.size(), "one character out for every character kept", text);
    for (qsizetype i = 0; i < scrambled.size(); ++i) {
        const char16_t code = scrambled[i].unicode();
        Require(code >= 32, "no code below 32 comes out", text);
        if (singleByte)
            Require(code <= 255, "single-byte text stays single-byte", text);
        else if (kept[i].unicode() > 255)
            Require(code == kept[i].unicode(), "characters past 255 pass unchanged", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    check(QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size)), true);
    // The same bytes as UTF-16 code units, lone surrogates and all.
    QString units(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, size / 2 * sizeof(QChar));
    check(units, false);
    return 0;
}
