#include "hall/rules/PlayerNames.h"

#include <QList>

namespace skerrow::hall {

namespace {

// Characters that reorder what a reader sees around them: the marks, embeddings, overrides
// and isolates, and the Arabic letter mark.
bool isBidiControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E)
           || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

PlayerName ReadPlayerName(const QString &raw)
{
    PlayerName name;
    const QString nfc = raw.normalized(QString::NormalizationForm_C).trimmed();
    for (const char32_t c : nfc.toUcs4()) {
        if (isBidiControl(c)) {
            name.problem = PlayerName::Problem::BidiControl;
            return name;
        }
        const QChar::Category category = QChar::category(c);
        // The joiners stay: scripts and emoji need them. Other format characters (zero
        // width spaces, the byte order mark) only hide what a name says.
        const bool joiner = c == 0x200C || c == 0x200D;
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph || (category == QChar::Other_Format && !joiner)) {
            name.problem = PlayerName::Problem::ControlCharacter;
            return name;
        }
        if (category == QChar::Other_Surrogate || category == QChar::Other_NotAssigned
            || category == QChar::Other_PrivateUse || c == 0xFFFD) {
            name.problem = PlayerName::Problem::Invalid;
            return name;
        }
    }
    if (nfc.isEmpty()) {
        name.problem = PlayerName::Problem::Empty;
        return name;
    }
    if (nfc.size() > kMaxNameLength) {
        name.problem = PlayerName::Problem::TooLong;
        return name;
    }
    name.display = nfc;
    name.key = nfc.normalized(QString::NormalizationForm_KC).toCaseFolded().simplified();
    return name;
}

const char *PlayerNameProblemCode(PlayerName::Problem problem)
{
    switch (problem) {
    case PlayerName::Problem::None: return "ok";
    case PlayerName::Problem::Empty: return "name_missing";
    case PlayerName::Problem::TooLong: return "name_too_long";
    case PlayerName::Problem::ControlCharacter: return "name_control_character";
    case PlayerName::Problem::BidiControl: return "name_bidi_control";
    case PlayerName::Problem::Invalid: return "name_invalid";
    }
    return "name_invalid";
}

} // namespace skerrow::hall
