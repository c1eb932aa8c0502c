#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

namespace skerrow::test {

// A stand-in for the world Hall of Fame on loopback: it reads each HTTP/1.1 request and
// answers what the test's handler says, including answers no real server should give.
class FakeHall : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers;  // names in lower case
        QByteArray body;
        QByteArray raw;  // the request line, the headers and the body, as they came
    };
    struct Answer {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        enum class Way { Whole, Truncated, Close, Hang } way = Way::Whole;
    };

    explicit FakeHall(quint16 port = 0);
    ~FakeHall() override;
    quint16 port() const { return port_; }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
    // Stops listening and cuts every connection: the server is down.
    void stop();
    bool start();

    std::function<Answer(const Request &)> handler;
    QList<Request> requests;
    int connectionsClosedByClient = 0;
    int count(const QByteArray &method, const QByteArray &pathStart) const;

    // The API's JSON error.
    static Answer error(int status, const QString &code, const QString &message);
    static Answer json(int status, const QByteArray &body) { return {status, body, {{"Content-Type", "application/json"}}}; }

private:
    void read(QTcpSocket *socket);

    QTcpServer server_;
    quint16 port_ = 0;
    QMap<QTcpSocket *, QByteArray> buffers_;
};

} // namespace skerrow::test
