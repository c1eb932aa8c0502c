/*
 * Keeps the server's secret in a file. It reads one that exists; otherwise it creates the file for
 * the owner alone and writes 32 random bytes as 64 hex characters and a newline. Mac is
 * HMAC-SHA256 over the label, a newline and the message, and SameBytes compares equal-length
 * values without stopping early.
 */
#include "hall/rules/Secret.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace skerrow::hall {

namespace {
constexpr qsizetype kSecretBytes = 32;
}

QByteArray LoadOrCreateSecret(const QString &path, QString &error)
{
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("the secret file %1 cannot be read: %2").arg(path, file.errorString());
            return {};
        }
        // Trimmed so the newline is not part of the key; a file written here holds 64 characters,
        // and one made by hand needs at least 32 after trimming.
        const QByteArray secret = file.readAll().trimmed();
        if (secret.size() < 32) {
            error = QStringLiteral("the secret file %1 holds fewer than 32 characters").arg(path);
            return {};
        }
        // A file readable by group or others only draws a warning and is still used.
        if (file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther))
            qWarning("the secret file %s can be read by others than its owner", qPrintable(path));
        return secret;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Made with the owner's rights alone before a byte is written; NewOnly: two servers
    // starting at once never both write one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        // Another process made the file between the check and the open, so that file is read
        // instead.
        if (QFile::exists(path))
            return LoadOrCreateSecret(path, error);
        error = QStringLiteral("the secret file %1 cannot be made: %2").arg(path, file.errorString());
        return {};
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QByteArray raw(kSecretBytes, Qt::Uninitialized);
    // Eight 32-bit words from the system generator fill the 32 bytes.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(raw.data()), kSecretBytes / 4);
    const QByteArray secret = raw.toHex();
    // A short write removes the file, so the next start makes a new secret rather than reading a
    // partial one.
    if (file.write(secret + '\n') != secret.size() + 1 || !file.flush()) {
        error = QStringLiteral("the secret file %1 cannot be written: %2").arg(path, file.errorString());
        file.close();
        file.remove();
        return {};
    }
    return secret;
}

QByteArray Mac(const QByteArray &secret, const QByteArray &label, const QByteArray &message)
{
    return QMessageAuthenticationCode::hash(label + '\n' + message, secret, QCryptographicHash::Sha256);
}

bool SameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    // The loop always runs the whole length and ORs every difference in; only a size mismatch
    // returns early.
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace skerrow::hall
