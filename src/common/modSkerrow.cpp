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
    // The C locale omits grouping by default; a player without locale settings still gets
    // the separator the score pattern asks for.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(score);
}

} // namespace skerrow
