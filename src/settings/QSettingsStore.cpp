#include "settings/QSettingsStore.h"

#include "common/modSkerrow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStringList>

#include <algorithm>
#include <map>
#include <utility>

namespace skerrow {

namespace {

using Stamp = std::pair<qint64, QDateTime>;  // size and time of change, as QSettings sees them

// The files whose parse failed in this process, each with the stamp it had then.
struct DamagedFiles {
    QMutex mutex;
    std::map<QString, Stamp> files;
};

DamagedFiles &damagedFiles()
{
    static DamagedFiles damaged;
    return damaged;
}

// An escape such as "\xd83d" reads as half of a UTF-16 pair, which no file can hold:
// QSettings writes it back as U+FFFD. Read as that at once, a name shows, saves and loads
// again the same.
QString withoutLoneSurrogates(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

} // namespace

QSettingsStore::QSettingsStore() = default;

QSettingsStore::QSettingsStore(const QString &iniFile) : iniFile_(iniFile) {}

QSettingsStore::~QSettingsStore()
{
    flush();
}

std::unique_ptr<QSettings> QSettingsStore::open() const
{
    if (!iniFile_.isEmpty())
        return std::make_unique<QSettings>(iniFile_, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kSettingsName,
                                       kSettingsName);
}

QString QSettingsStore::fileName() const
{
    return open()->fileName();
}

// QSettings parses a file once per process while its size and time of change stay the
// same, and only the QSettings that parsed it reports a failure: every later one reports
// no error, and writing through it would replace the file with the part it understood.
// So the verdict on a damaged file is kept here until the file changes. Only the store
// reads the settings file in the game, so the first parse in a process is always seen here.
bool QSettingsStore::isReadable(QSettings &settings)
{
    settings.allKeys();  // sections are parsed lazily; this parses them all
    if (settings.status() == QSettings::AccessError)
        return false;
    const QFileInfo info(settings.fileName());
    const Stamp stamp{info.size(), info.lastModified()};
    DamagedFiles &damaged = damagedFiles();
    const QMutexLocker lock(&damaged.mutex);
    if (settings.status() == QSettings::FormatError) {
        damaged.files[info.absoluteFilePath()] = stamp;
        return false;
    }
    const auto known = damaged.files.find(info.absoluteFilePath());
    if (known == damaged.files.end())
        return true;
    if (known->second == stamp)
        return false;
    damaged.files.erase(known);  // changed since, and QSettings has parsed it again
    return true;
}

// A hand-edited file can hold names that read as keys with an empty part: a section
// "[\Options]" gives "/Options/x", a line "\x=1" gives "Options//x", an empty name gives
// "Options/". QSettings writes such keys back in forms it then reads into another section
// or cannot parse at all, and the whole file would be lost to the game at its next start.
// Such a file is read as it is but never written, like one that could not be parsed.
bool QSettingsStore::canWriteBack(QSettings &settings)
{
    const QStringList keys = settings.allKeys();
    return std::none_of(keys.cbegin(), keys.cend(), [](const QString &key) {
        return key.isEmpty() || key.startsWith(u'/') || key.endsWith(u'/')
            || key.contains(QLatin1String("//"));
    });
}

bool QSettingsStore::get(const QString &section, const QString &key, QString &value)
{
    value.clear();
    // Changes not yet written must read back as made.
    std::unique_ptr<QSettings> fresh;
    QSettings *settings = pending_.get();
    if (!settings) {
        fresh = open();
        if (!isReadable(*fresh))
            return false;
        settings = fresh.get();
    }
    const QVariant stored = settings->value(section + u'/' + key);
    // A hand-edited "a, b" comes back as a list; the player meant the text. QSettings
    // writes a list back in its own form: an item holding a NUL becomes "@String(...)",
    // and quoted (for a ";" or "=") it then reads back as a QVariantList instead of a
    // QStringList. Both must read as the same text.
    const int type = stored.typeId();
    value = type == QMetaType::QStringList || type == QMetaType::QVariantList
                ? stored.toStringList().join(QStringLiteral(", "))
                : stored.toString();
    if (!value.isValidUtf16())
        value = withoutLoneSurrogates(value);
    return true;
}

bool QSettingsStore::write(const std::function<void(QSettings &)> &change)
{
    if (!pending_) {
        auto settings = open();
        // Reading first tells a damaged or unreadable file from a good one: writing over a
        // file we could not parse would throw away whatever the player still had in it.
        if (!isReadable(*settings) || !canWriteBack(*settings) || !settings->isWritable())
            return false;
        pending_ = std::move(settings);
        if (QCoreApplication::instance())
            QMetaObject::invokeMethod(&flushContext_, [this] { flush(); }, Qt::QueuedConnection);
    }
    change(*pending_);
    if (!QCoreApplication::instance())
        return flush();
    return true;
}

bool QSettingsStore::flush()
{
    if (!pending_)
        return true;
    const std::unique_ptr<QSettings> settings = std::move(pending_);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

void QSettingsStore::beginTransaction()
{
    if (transactions_++ > 0)
        return;
    // What this event changed before is written first: the transaction's reads must see
    // the file as it is now, not a copy opened earlier.
    flush();
    const QFileInfo file(fileName());
    // The folder may not be there yet before the first save; QSettings would make it too.
    QDir().mkpath(file.absolutePath());
    lock_ = std::make_unique<QLockFile>(file.absoluteFilePath() + QStringLiteral(".update-lock"));
    // A copy holds the lock for a few milliseconds. One that died holding it is seen at
    // once (its process is gone); one that hangs is passed over after some seconds.
    lock_->setStaleLockTime(10000);
    // Without the lock (a read-only folder, a copy that hangs) the game goes on: saving
    // unguarded is still better than not saving at all.
    if (!lock_->tryLock(5000))
        lock_.reset();
}

bool QSettingsStore::endTransaction()
{
    if (transactions_ == 0 || --transactions_ > 0)
        return true;
    const bool written = flush();
    lock_.reset();  // unlocks
    return written;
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

// What the file holds once the changes this store still holds are in it.
std::vector<std::pair<QString, QString>> QSettingsStore::keys()
{
    flush();
    std::vector<std::pair<QString, QString>> all;
    QSettings settings(fileName(), QSettings::IniFormat);
    for (const QString &group : settings.childGroups()) {
        settings.beginGroup(group);
        for (const QString &key : settings.allKeys())
            all.emplace_back(group, key);
        settings.endGroup();
    }
    return all;
}

} // namespace skerrow
