#include "app/OnlineHall.h"

#include "common/modSkerrow.h"
#include "game/Program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QNetworkProxyFactory>

namespace skerrow {

namespace {

constexpr int kNewsShownMs = 10000;

} // namespace

OnlineHall::OnlineHall(Program &program, OnlineSettings settings, QString outbox, QObject *parent)
    : QObject(parent), program_(program), settings_(std::move(settings)), config_(settings_.load()),
      link_(network_, settings_, std::move(outbox)), nameClient_(network_)
{
    // The desktop's proxy, as the player's browser uses it.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    stripTimer_.setSingleShot(true);
    connect(&stripTimer_, &QTimer::timeout, this, [this] {
        if (strip_)
            strip_->hide();
    });
    connect(&link_, &HallLink::ticketChanged, this, &OnlineHall::offerTicket);
    connect(&link_, &HallLink::roundVerified, this, [this](std::optional<int> rank, const QString &board, qint64 score) {
        const bool granny = board == QLatin1String("granny");
        if (rank && granny)
            //: Status strip along the bottom of the play field when the world Hall of Fame verified a round of Granny Mode; %1 is the round's place; one line at most: the play field's width, 320 px at 1× (10 pt)
            setNews(QCoreApplication::translate("OnlineHall", "World rank %1 in Granny Mode").arg(*rank));
        else if (rank)
            //: Status strip along the bottom of the play field when the world Hall of Fame verified a round; %1 is the round's place; one line at most: the play field's width, 320 px at 1× (10 pt)
            setNews(QCoreApplication::translate("OnlineHall", "World rank %1").arg(*rank));
        else
            //: Status strip along the bottom of the play field when the world Hall of Fame verified a round that is not the player's best; %1 is its score; one line at most: the play field's width, 320 px at 1× (10 pt)
            setNews(QCoreApplication::translate("OnlineHall", "The world Hall of Fame verified your round of %1 points.").arg(FormatScore(score)));
    });
    connect(&link_, &HallLink::roundRefused, this, [this](const QString &reason) {
        //: Status strip along the bottom of the play field when the world Hall of Fame refused a round; %1 is the server's own sentence (in English); wraps, the play field's width, 320 px at 1× (10 pt)
        setNews(QCoreApplication::translate("OnlineHall", "The world Hall of Fame refused your round: %1").arg(reason));
    });
}

OnlineHall::~OnlineHall()
{
    link_.disconnect(this);
    nameClient_.abortAll();
}

void OnlineHall::start()
{
    link_.configure(config_);
}

bool OnlineHall::apply(const OnlineConfig &config)
{
    OnlineConfig next = config;
    if (next.token.isEmpty())
        next.token = config_.token;
    if (next.send && next.token.isEmpty())
        next.token = OnlineSettings::newToken();
    if (!next.send)
        nameClient_.abortAll();
    if (next != config_ && !settings_.save(next))
        return false;
    config_ = next;
    link_.configure(config_);
    return true;
}

void OnlineHall::checkName(const QString &server, const QString &name, std::function<void(NameAnswer)> done)
{
    const auto answer = [done](NameAnswer::Kind kind, const QString &message) {
        done(NameAnswer{kind, message});
    };
    if (name.isEmpty())
        //: Under the name in the Online Hall of Fame dialog when it is empty; wraps
        return answer(NameAnswer::Kind::Refused, QCoreApplication::translate("OnlineHall", "Choose a name."));
    if (const QString problem = OnlineSettings::nameProblem(name); !problem.isEmpty())
        return answer(NameAnswer::Kind::Refused, problem);
    const std::optional<QUrl> url = HallClient::serverUrl(server);
    if (!url)
        return answer(NameAnswer::Kind::Refused, OnlineSettings::addressProblem(server));
    // Claiming a name needs the token it will belong to.
    if (config_.token.isEmpty()) {
        OnlineConfig withToken = config_;
        withToken.token = OnlineSettings::newToken();
        if (!settings_.save(withToken))
            //: Under the name in the Online Hall of Fame dialog when online.conf could not be written; wraps
            return answer(NameAnswer::Kind::Unreachable, QCoreApplication::translate("OnlineHall", "The settings file could not be written."));
        config_ = withToken;
    }
    nameClient_.abortAll();
    nameClient_.setServer(*url);
    nameClient_.setToken(config_.token);
    nameClient_.claimName(name, [answer](HallResult<QString> result) {
        if (result.ok())
            return answer(NameAnswer::Kind::Yours, QString());
        if (result.error.code == QLatin1String("name_taken"))
            //: Under the name in the Online Hall of Fame dialog when the server says the name belongs to someone else; wraps
            return answer(NameAnswer::Kind::Taken, QCoreApplication::translate("OnlineHall", "This name is taken by another player; choose another."));
        if (result.error.kind == HallError::Kind::Refused)
            return answer(NameAnswer::Kind::Refused, result.error.message);
        return answer(NameAnswer::Kind::Unreachable, result.error.message);
    });
}

void OnlineHall::offerTicket()
{
    const std::optional<HallTicket> &ticket = link_.readyTicket();
    if (ticket) {
        if (program_.setNextRoundTicket(RoundTicket{ticket->id, ticket->seed, config_.name}))
            offered_ = ticket->id;
        return;
    }
    // Withdrawn (sending off, or replaced): the next round is played as any other.
    const std::optional<RoundTicket> &next = program_.nextRoundTicket();
    if (next && next->id == offered_)
        program_.withdrawNextRoundTicket();
    offered_.clear();
}

void OnlineHall::afterEvent()
{
    if (!offered_.isEmpty()) {
        const std::optional<RoundTicket> &next = program_.nextRoundTicket();
        if (!next || next->id != offered_) {
            offered_.clear();
            link_.ticketTaken();
        }
    }
    link_.refreshIfStale();
    link_.setRoundUnderWay(roundUnderWay());
    updateStrip();
}

void OnlineHall::roundKept(const QByteArray &replay, const QString &ticket, qint64 score)
{
    if (score > 0 && !ticket.isEmpty())
        link_.post(replay);
}

void OnlineHall::setNews(const QString &text)
{
    news_ = text;
    newsShown_ = false;
    emit newsChanged(text);
    updateStrip();
}

bool OnlineHall::roundUnderWay() const
{
    return program_.frmMain.isRoundInProgress();
}

void OnlineHall::showNewsOver(QWidget *field)
{
    field_ = field;
    updateStrip();
}

void OnlineHall::updateStrip()
{
    if (!field_)
        return;
    if (roundUnderWay()) {
        if (strip_ && strip_->isVisible()) {
            stripTimer_.stop();
            strip_->hide();
        }
        return;
    }
    if (newsShown_ || news_.isEmpty())
        return;
    if (!strip_) {
        strip_ = new QLabel(field_);
        strip_->setObjectName(QStringLiteral("onlineNews"));
        strip_->setWordWrap(true);
        strip_->setAutoFillBackground(true);
        strip_->setTextFormat(Qt::PlainText);
        strip_->setMargin(4);
        strip_->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The colours of the level and score bar it covers for a while, set one by one: the
        // field's own are the black around the game in full screen.
        const QPalette desktop = QApplication::palette();
        QPalette colours = strip_->palette();
        colours.setColor(QPalette::Window, desktop.color(QPalette::Button));
        colours.setColor(QPalette::WindowText, desktop.color(QPalette::ButtonText));
        strip_->setPalette(colours);
        strip_->setFont(QApplication::font(strip_));
    }
    newsShown_ = true;
    strip_->setText(news_);
    strip_->setAccessibleName(news_);
    const int height = qMin(strip_->heightForWidth(field_->width()), field_->height());
    strip_->setGeometry(0, field_->height() - height, field_->width(), height);
    strip_->raise();
    strip_->show();
    stripTimer_.start(kNewsShownMs);
}

} // namespace skerrow
