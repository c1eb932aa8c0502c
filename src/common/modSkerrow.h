#pragma once

#include "common/GameKeySet.h"
#include "platform/Controls.h"

#include <QString>

#include <array>
#include <cmath>

namespace skerrow {

// The program's title, which message boxes show as theirs.
inline const QString kTitle = QStringLiteral("Skerrow");
// The settings file's organisation and application name (~/.config/Skerrow/Skerrow.conf).
// Every player's options and Hall of Fame live under it: it never changes with the title.
inline const QString kSettingsName = QStringLiteral("Skerrow");

// The maker's home page, shown in the Visit menu item and both link labels. A host under
// a reserved example name, so it can never send a player somewhere unexpected.
inline const QString kHomePageHost = QStringLiteral("www.skerrow.example");

// The rows of the Hall of Fame.
inline constexpr int kHighScoreRows = 5;

// The game's shared state: everything a round and the high-score table need, for one run.
struct ModSkerrow {
    qint16 intSuckerPos = 0;
    qint16 intLives = 0;
    qint32 lngScore = 0;
    qint16 intLevel = 0;
    qint16 intStartLevel = 0;
    qint16 intBossKey = 0;
    // The keys of Left, Right, Pause and New Game, as the player chose them.
    GameKeys intGameKey = kDefaultGameKeys;
    // The game's size as the player chose it, 1 to 4; 0 while nothing is chosen.
    qint16 intSize = 0;

    // Element 0 is unused so that rows keep their own numbers.
    std::array<QString, kHighScoreRows + 1> strHighName;
    std::array<qint32, kHighScoreRows + 1> lngHighScore{};
    qint16 intNewEntry = 0;

    // The table as this run last found it in the settings store or left there: what
    // another copy of the game changed since is told apart from what this one changed.
    std::array<QString, kHighScoreRows + 1> storedHighName;
    std::array<qint32, kHighScoreRows + 1> storedHighScore{};
};

// The lower bound wins first, so a lower bound above the upper one gives the upper bound.
inline double ClampValue(double value, double lowerBound, double upperBound)
{
    if (value < lowerBound)
        value = lowerBound;
    if (value > upperBound)
        value = upperBound;
    return value;
}

// Out-of-range indexes select the whole array, which is what every caller's -1 means.
template <typename T>
void SetArrayVisible(ControlArray<T> &array, bool visible, int first, int last)
{
    if (first < array.lBound() || first > array.uBound())
        first = array.lBound();
    if (last < array.lBound() || last > array.uBound() || last < first)
        last = array.uBound();
    for (int i = first; i <= last; ++i)
        array(i).visible = visible;
}

// Removes spaces (only spaces) at both ends.
QString TrimSpaces(const QString &text);

// At most limit UTF-16 units of text, cut back to the end of a whole character: an emoji
// (two units) or a letter with its accents is kept entire or left out entire.
QString CutToWholeCharacters(const QString &text, qsizetype limit);

// What a text box of at most limit units holds after an edit turned before into edited:
// the part that came in is cut to the room left, on whole characters, as the box's own
// length limit cuts a paste; the rest stays as it was. cursor gets the end of what came in.
QString FitEdit(const QString &before, const QString &edited, qsizetype limit, qsizetype *cursor = nullptr);

QString JoinPath(const QString &folder, const QString &file);

// Real to integer the way the game has always converted: halves go to the even neighbour.
inline long long RoundHalfEven(double value) { return std::llrint(value); }

// The numeric value of a tag the game wrote itself (always a whole decimal number).
int TagValue(const QString &tag);

// Digits grouped in threes by the user's thousands separator, at least one digit.
QString FormatScore(qint64 score);

} // namespace skerrow
