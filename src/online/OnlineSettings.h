#pragma once

#include <QString>

namespace skerrow {

// Taking part in the world Hall of Fame: where, whether, under which name, and the install
// token the server knows this install by.
struct OnlineConfig {
    QString server;  // the server's address ("https://hall.example"); empty: none chosen
    bool send = false;  // "Send my rounds"
    QString name;    // the name the player goes by online
    QString token;   // random, made when sending is first turned on; never shown
    bool operator==(const OnlineConfig &other) const = default;
};

// The taking-part settings in a file of their own, online.conf (mode 0600). Never in the
// game's settings store: each replay carries every key of that store, and the world's
// replays are published.
class OnlineSettings {
public:
    explicit OnlineSettings(QString path = defaultPath());
    // $XDG_CONFIG_HOME/Skerrow/online.conf
    static QString defaultPath();
    QString path() const { return path_; }

    // What the file says; the defaults (nothing sent) for a missing or unreadable file, and
    // for values no server could take.
    OnlineConfig load() const;
    // False when it could not be written.
    bool save(const OnlineConfig &config);

    // The rounds the server took and has not judged yet ("SERVER ID" each): they are asked
    // after until it has, across restarts.
    QStringList sentRounds() const;
    bool setSentRounds(const QStringList &rounds);

    // 32 random bytes from the system's generator, base64url.
    static QString newToken();
    // Why ADDRESS cannot be used, in the player's language; empty when it can.
    static QString addressProblem(const QString &address);
    // Why NAME cannot be a name online, in the player's language; empty when it can.
    static QString nameProblem(const QString &name);

private:
    QString path_;
};

} // namespace skerrow
