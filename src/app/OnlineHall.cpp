#include "app/OnlineHall.h"

#include "game/Program.h"

namespace skerrow {

OnlineHall::OnlineHall(Program &program, OnlineSettings settings, QString outbox, QObject *parent)
    : QObject(parent), program_(program), settings_(std::move(settings)), config_(settings_.load()),
      link_(network_, settings_, std::move(outbox))
{
}

OnlineHall::~OnlineHall() = default;

bool OnlineHall::apply(const OnlineConfig &config)
{
    if (!settings_.save(config))
        return false;
    config_ = config;
    link_.configure(config_);
    return true;
}

void OnlineHall::checkName(const QString &, const QString &, std::function<void(NameAnswer)> done)
{
    done(NameAnswer{NameAnswer::Kind::Unreachable, QString()});
}

void OnlineHall::start() {}
void OnlineHall::afterEvent() {}
void OnlineHall::roundKept(const QByteArray &, const QString &, qint64) {}

} // namespace skerrow
