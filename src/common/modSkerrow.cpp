#include "common/modSkerrow.h"

#include <QLocale>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace skerrow {

QString JoinPath(const QString &folder, const QString &file)
{
    if (file.isEmpty())
        return {};
    if (folder.isEmpty())
        return file;
    if (folder.endsWith(u'\\') || folder.endsWith(u'/'))
        return folder + file;
    // A backslash would be part of the file name on this desktop, so the separator we add
    // is the slash; a folder that already ends in either keeps what it has.
    return folder + u'/' + file;
}

QString TrimSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

QString CutToWholeCharacters(const QString &text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(limit);
    const qsizetype end = characters.isAtBoundary() ? limit : characters.toPreviousBoundary();
    return text.left(std::max<qsizetype>(end, 0));
}

QString FitEdit(const QString &before, const QString &edited, qsizetype limit, qsizetype *cursor)
{
    if (cursor)
        *cursor = edited.size();
    if (edited.size() <= limit)
        return edited;
    // edited = kept start + what came in + kept end, the kept parts as long as they go.
    qsizetype start = 0;
    while (start < before.size() && start < edited.size() && before[start] == edited[start])
        ++start;
    qsizetype tail = 0;
    while (tail < before.size() - start && tail < edited.size() - start
           && before[before.size() - 1 - tail] == edited[edited.size() - 1 - tail])
        ++tail;
    qsizetype end = edited.size() - tail;
    const qsizetype changeStart = start;
    const qsizetype changeEnd = end;
    // A change inside one character (one emoji for another with the same first unit, an
    // accent added to a letter) takes in the whole character.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, edited);
    characters.setPosition(start);
    if (!characters.isAtBoundary())
        start = std::max<qsizetype>(characters.toPreviousBoundary(), 0);
    characters.setPosition(end);
    if (!characters.isAtBoundary()) {
        const qsizetype next = characters.toNextBoundary();
        end = next < 0 ? edited.size() : next;
    }
    const qsizetype room = limit - (start + edited.size() - end);
    if (room < 0) {  // the box already held too much: nothing more comes in
        const QString kept = CutToWholeCharacters(edited.left(start) + edited.mid(end), limit);
        if (cursor)
            *cursor = std::min(start, kept.size());
        return kept;
    }
    const QString incoming = CutToWholeCharacters(edited.mid(start, end - start), room);
    // The character taken in whole does not fit: the edit is refused rather than losing
    // the part of it that was already typed (the letter under an accent that does not fit).
    if ((start < changeStart && incoming.size() < changeStart - start)
        || (end > changeEnd && incoming.size() < end - start)) {
        if (cursor)
            *cursor = changeStart;
        return before;
    }
    if (cursor)
        *cursor = start + incoming.size();
    return edited.left(start) + incoming + edited.mid(end);
}

int TagValue(const QString &tag)
{
    return tag.trimmed().toInt();
}

QString FormatScore(qint64 score)
{
    // Grouped in threes by the locale's separator, as the score pattern asks, whatever the
    // locale's own rule: Qt's Spanish leaves 1234 ungrouped and writes 2000000000 as
    // "2000.000.000"; the C locale has no grouping at all and gets the comma.
    const QLocale locale;
    const QString separator = locale.language() == QLocale::C ? QStringLiteral(",")
                                                                : locale.groupSeparator();
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = plain.toString(score);
    const qsizetype firstDigit = score < 0 ? plain.negativeSign().size() : 0;
    for (qsizetype at = text.size() - 3; at > firstDigit; at -= 3)
        text.insert(at, separator);
    return text;
}

} // namespace skerrow
