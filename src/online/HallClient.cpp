#include "online/HallClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace skerrow {

HallClient::HallClient(QNetworkAccessManager &network, QObject *parent) : QObject(parent), network_(network) {}

HallClient::~HallClient() { abortAll(); }

void HallClient::fetchTicket(std::function<void(HallResult<HallTicket>)>) {}
void HallClient::sendRound(const QByteArray &, std::function<void(HallResult<qint64>)>) {}
void HallClient::askVerdict(qint64, std::function<void(HallResult<RoundVerdict>)>) {}
void HallClient::claimName(const QString &, std::function<void(HallResult<QString>)>) {}

void HallClient::abortAll() {}

int HallClient::requestsInFlight() const { return 0; }

std::optional<QUrl> HallClient::serverUrl(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    const QString host = url.host().toLower();
    const bool local = host == QLatin1String("localhost") || host == QLatin1String("127.0.0.1") || host == QLatin1String("::1");
    if (scheme == QLatin1String("https") || (scheme == QLatin1String("http") && local))
        return url;
    return std::nullopt;
}

} // namespace skerrow
