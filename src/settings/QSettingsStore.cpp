#include "settings/QSettingsStore.h"

#include "common/modSkerrow.h"

#include <QFileInfo>
#include <QStringList>

namespace skerrow {

QSettingsStore::QSettingsStore() = default;

QSettingsStore::QSettingsStore(const QString &iniFile) : iniFile_(iniFile) {}

std::unique_ptr<QSettings> QSettingsStore::open() const
{
    if (!iniFile_.isEmpty())
        return std::make_unique<QSettings>(iniFile_, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kTitle, kTitle);
}

QString QSettingsStore::fileName() const
{
    return open()->fileName();
}

bool QSettingsStore::get(const QString &section, const QString &key, QString &value)
{
    value.clear();
    auto settings = open();
    const QVariant stored = settings->value(section + u'/' + key);
    if (settings->status() != QSettings::NoError)
        return false;
    // A hand-edited "a, b" comes back as a list; the player meant the text.
    value = stored.typeId() == QMetaType::QStringList ? stored.toStringList().join(QStringLiteral(", "))
                                                      : stored.toString();
    return true;
}

bool QSettingsStore::write(const std::function<void(QSettings &)> &change)
{
    auto settings = open();
    // Reading first tells a damaged or unreadable file from a good one: writing over a
    // file we could not parse would throw away whatever the player still had in it.
    settings->allKeys();
    if (settings->status() != QSettings::NoError || !settings->isWritable())
        return false;
    change(*settings);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

bool QSettingsStore::save(const QString &section, const QString &key, const QString &value)
{
    return write([&](QSettings &s) { s.setValue(section + u'/' + key, value); });
}

bool QSettingsStore::deleteKey(const QString &section, const QString &key)
{
    return write([&](QSettings &s) { s.remove(section + u'/' + key); });
}

bool QSettingsStore::deleteSection(const QString &section)
{
    return write([&](QSettings &s) { s.remove(section); });
}

} // namespace skerrow
