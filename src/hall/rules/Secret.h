#pragma once

#include <QByteArray>
#include <QString>

namespace skerrow::hall {

// The server's secret: it signs the tickets and keys the hash of the players' tokens. Read
// from PATH, or made there on first start (32 random bytes as hex, the file readable by its
// owner alone). Empty with a message in `error` when neither works.
QByteArray LoadOrCreateSecret(const QString &path, QString &error);

// Both with the secret as key; each use has its own label so one can never stand in for
// the other.
QByteArray Mac(const QByteArray &secret, const QByteArray &label, const QByteArray &message);
// Compares in time that does not depend on where the texts differ.
bool SameBytes(const QByteArray &a, const QByteArray &b);

} // namespace skerrow::hall
