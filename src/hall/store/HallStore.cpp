#include "hall/store/HallStore.h"

#include <QUrl>
#include <QUrlQuery>

namespace skerrow::hall {

std::optional<StoreAddress> StoreAddress::parse(const QString &text, QString &error)
{
    StoreAddress address;
    if (text.startsWith(QLatin1String("postgresql://")) || text.startsWith(QLatin1String("postgres://"))) {
        const QUrl url(text, QUrl::StrictMode);
        if (!url.isValid() || url.path().size() < 2) {
            error = QStringLiteral("a PostgreSQL address reads postgresql://USER:PASSWORD@HOST:PORT/DATABASE");
            return std::nullopt;
        }
        address.kind = Kind::Postgresql;
        address.host = url.host(QUrl::FullyDecoded);
        // A unix socket's folder, as libpq takes it, in the query: ?host=/run/postgresql
        const QString socketHost = QUrlQuery(url).queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
        if (!socketHost.isEmpty())
            address.host = socketHost;
        address.port = url.port(5432);
        address.user = url.userName(QUrl::FullyDecoded);
        address.password = url.password(QUrl::FullyDecoded);
        address.database = url.path(QUrl::FullyDecoded).mid(1);
        return address;
    }
    address.kind = Kind::Sqlite;
    address.path = text.startsWith(QLatin1String("sqlite:")) ? text.mid(7) : text;
    if (address.path.isEmpty()) {
        error = QStringLiteral("the SQLite database needs a file name");
        return std::nullopt;
    }
    return address;
}

QString StoreAddress::describe() const
{
    if (kind == Kind::Sqlite)
        return QStringLiteral("SQLite %1").arg(path);
    return QStringLiteral("PostgreSQL %1@%2:%3/%4").arg(user, host).arg(port).arg(database);
}

} // namespace skerrow::hall
