#pragma once

#include "online/HallLink.h"
#include "online/OnlineSettings.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QLabel;
class QWidget;

namespace skerrow {

class Program;

// What the server said of a name the player chose.
struct NameAnswer {
    enum class Kind {
        Yours,        // free and now this install's, or already its
        Taken,        // another player's
        Refused,      // not a name the server takes (message says why)
        Unreachable,  // no answer (message says why)
    } kind = Kind::Unreachable;
    QString message;  // plain text, in the player's language where the game has it
};

// The world Hall of Fame in the desktop game: owned by DesktopGame, reached by the dialogs.
// While the player sends rounds, the ticket kept ready goes to the game as its next round's
// ticket, and each finished round on it goes to the outbox; what the server says of a round
// shows in the window's status strip, never in a box that stops play.
class OnlineHall : public QObject {
    Q_OBJECT
public:
    OnlineHall(Program &program, OnlineSettings settings = OnlineSettings(),
               QString outbox = HallLink::defaultOutboxFolder(), QObject *parent = nullptr);
    ~OnlineHall() override;

    OnlineConfig config() const { return config_; }
    // Saves CONFIG and acts on it at once: sending on starts the ticket and the outbox,
    // off stops every request and timer. Creates the token when sending is first turned on
    // (an empty token in CONFIG keeps the one there is). Nothing is sent without a usable
    // address and a name. False, and nothing changes, when the file could not be written.
    bool apply(const OnlineConfig &config);
    // Asks SERVER whether NAME can be this install's (claims it when free). Makes the token
    // first if there is none yet (saved with the settings). DONE runs once, from the event
    // loop or at once for a name or address refused here; a new check, or sending turned
    // off, drops the one under way, whose DONE then never runs.
    void checkName(const QString &server, const QString &name, std::function<void(NameAnswer)> done);
    QNetworkAccessManager &network() { return network_; }
    HallLink &link() { return link_; }

    // At start: acts on the settings as saved.
    void start();
    // After each event the player caused: a ticket the round took is replaced.
    void afterEvent();
    // The recorder kept a round: played on our ticket with a score, it goes to the outbox.
    void roundKept(const QByteArray &replay, const QString &ticket, qint64 score);

    // The last thing the server said of a round, as the status strip shows it; empty for none.
    QString news() const { return news_; }
    // Shows the news in a strip along the bottom of FIELD, between rounds only, for a few
    // seconds: the window keeps its size and play is never interrupted.
    void showNewsOver(QWidget *field);

signals:
    // news() has changed.
    void newsChanged(const QString &text);

private:
    void offerTicket();
    void setNews(const QString &text);
    bool roundUnderWay() const;
    void updateStrip();

    Program &program_;
    OnlineSettings settings_;
    OnlineConfig config_;
    QNetworkAccessManager network_;
    HallLink link_;
    // The ticket handed to the program for its next round, if any.
    QString offered_;
    QString news_;
    bool newsShown_ = true;
    QPointer<QWidget> field_;
    QPointer<QLabel> strip_;
    QTimer stripTimer_;
    HallClient nameClient_;
};

} // namespace skerrow
