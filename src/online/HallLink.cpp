#include "online/HallLink.h"

#include <QDir>
#include <QStandardPaths>

namespace skerrow {

HallLink::HallLink(QNetworkAccessManager &network, OnlineSettings &settings, QString outboxFolder, QObject *parent)
    : QObject(parent), settings_(settings), client_(network), outbox_(std::move(outboxFolder))
{
}

HallLink::~HallLink() = default;

QString HallLink::defaultOutboxFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Skerrow/outbox"));
}

void HallLink::configure(const OnlineConfig &config) { config_ = config; }
void HallLink::ticketTaken() {}
bool HallLink::post(const QByteArray &) { return false; }
QStringList HallLink::waiting() const { return {}; }

} // namespace skerrow
