#include "common/modSkerrow.h"

#include <QLocale>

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
