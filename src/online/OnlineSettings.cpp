/*
 * Reads and writes the online settings as an INI file through QSettings: the "Online" group holds
 * the server, the send flag, the name and the token, and the "Sent" group holds the list of rounds
 * awaiting a verdict. Every write first makes the file with owner-only permissions if it is
 * missing, then sets them again after syncing. load also narrows the permissions whenever group or
 * other bits are set. Each loaded value is checked on its own and left at its default when it
 * fails. The static helpers make tokens and return translated reasons why an address or name
 * cannot be used.
 */
#include "online/OnlineSettings.h"

#include "online/HallClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>

#include <array>

namespace skerrow {

namespace {

const QString kGroup = QStringLiteral("Online");
const QString kSentGroup = QStringLiteral("Sent");
// Reading and writing both keep only the newest entries up to this count, dropping the oldest from
// the front of the list.
constexpr int kMaxSentRounds = 200;
constexpr int kMaxNameLength = 20;
constexpr int kMaxAddressLength = 2000;

// Takes 16 to 128 characters, each printable ASCII: anything at or below space (0x20), or at DEL
// (0x7f) and above, is refused, so a token holds no whitespace.
bool plainToken(const QString &token)
{
    if (token.size() < 16 || token.size() > 128)
        return false;
    for (const QChar c : token) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f)
            return false;
    }
    return true;
}

// The file exists, the owner's alone, before the first key is written to it: never for a
// moment readable by others.
void makeOwnersFile(const QString &path)
{
    if (QFileInfo::exists(path))
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // NewOnly makes the open fail instead of touching a file created in between; the empty file
    // closes when it leaves scope, and QSettings then writes into it.
    file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

OnlineSettings::OnlineSettings(QString path) : path_(std::move(path)) {}

QString OnlineSettings::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Skerrow/online.conf"));
}

OnlineConfig OnlineSettings::load() const
{
    OnlineConfig config;
    const QFileInfo info(path_);
    if (!info.isFile())
        return config;
    // A file written by hand or copied may be readable by others: the token is not.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    if (info.permissions() & others)
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
    QSettings file(path_, QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        return config;
    file.beginGroup(kGroup);
    const QString server = file.value(QStringLiteral("server")).toString().trimmed();
    // Trimmed first, and its length bounded before it is parsed; an empty address passes and means
    // no server.
    if (server.size() <= kMaxAddressLength && addressProblem(server).isEmpty())
        config.server = server;
    const QString name = file.value(QStringLiteral("name")).toString();
    if (nameProblem(name).isEmpty())
        config.name = name;
    const QString token = file.value(QStringLiteral("token")).toString();
    if (plainToken(token))
        config.token = token;
    // On only for the exact string save writes, and only with a token that passed plainToken.
    config.send = file.value(QStringLiteral("send")).toString() == QLatin1String("true") && !config.token.isEmpty();
    return config;
}

bool OnlineSettings::save(const OnlineConfig &config)
{
    makeOwnersFile(path_);
    QSettings file(path_, QSettings::IniFormat);
    file.beginGroup(kGroup);
    file.setValue(QStringLiteral("server"), config.server);
    file.setValue(QStringLiteral("send"), config.send ? QStringLiteral("true") : QStringLiteral("false"));
    file.setValue(QStringLiteral("name"), config.name);
    file.setValue(QStringLiteral("token"), config.token);
    file.endGroup();
    file.sync();
    // The token is this install's key to its names: for the player's eyes only.
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
    // Read after sync, so a failure to write the file shows up here.
    return file.status() == QSettings::NoError;
}

QStringList OnlineSettings::sentRounds() const
{
    if (!QFileInfo(path_).isFile())
        return {};
    QSettings file(path_, QSettings::IniFormat);
    QStringList rounds = file.value(kSentGroup + QStringLiteral("/rounds")).toStringList();
    // For example, 250 stored entries become entries 50 to 249.
    if (rounds.size() > kMaxSentRounds)
        rounds = rounds.mid(rounds.size() - kMaxSentRounds);
    return rounds;
}

bool OnlineSettings::setSentRounds(const QStringList &rounds)
{
    makeOwnersFile(path_);
    QSettings file(path_, QSettings::IniFormat);
    // An empty list removes the whole group instead of storing an empty value.
    if (rounds.isEmpty())
        file.remove(kSentGroup);
    else
        file.setValue(kSentGroup + QStringLiteral("/rounds"),
                      rounds.size() > kMaxSentRounds ? rounds.mid(rounds.size() - kMaxSentRounds) : rounds);
    file.sync();
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
    return file.status() == QSettings::NoError;
}

QString OnlineSettings::newToken()
{
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QByteArray bytes(reinterpret_cast<const char *>(words.data()), qsizetype(words.size() * sizeof(quint32)));
    // 8 words of 4 bytes give 32 bytes; unpadded base64url makes them 43 characters of letters,
    // digits, '-' and '_', inside plainToken's 16 to 128.
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString OnlineSettings::addressProblem(const QString &address)
{
    // No server chosen is a valid setting.
    if (address.isEmpty())
        return {};
    if (HallClient::serverUrl(address))
        return {};
    //: Under the server's address in the Online Hall of Fame dialog when it cannot be used; wraps
    return QCoreApplication::translate("OnlineSettings",
                                       "The address must begin with https:// (http:// only for this computer, localhost).");
}

QString OnlineSettings::nameProblem(const QString &name)
{
    int characters = 0;
    // Counts code points: a well-formed surrogate pair is one character, so 20 emoji of 40 UTF-16
    // units still pass, while a lone surrogate has category Other_Surrogate and is refused.
    for (qsizetype i = 0; i < name.size(); ++i, ++characters) {
        char32_t c = name[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name[i], name[i + 1]);
            ++i;
        }
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Other_Surrogate
            || category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            //: Under the name in the Online Hall of Fame dialog; wraps
            return QCoreApplication::translate("OnlineSettings", "A name online cannot hold control characters.");
    }
    // Checked after the loop, so a control character is reported before an overlong name.
    if (characters > kMaxNameLength)
        //: Under the name in the Online Hall of Fame dialog; wraps
        return QCoreApplication::translate("OnlineSettings", "A name online has at most 20 characters.");
    return {};
}

} // namespace skerrow
