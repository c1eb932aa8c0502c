#pragma once

#include <QAbstractHttpServer>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QList>
#include <QPair>
#include <QStringList>

#include <functional>

namespace skerrow::hall {

struct HttpReply {
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    void header(const QByteArray &name, const QByteArray &value) { headers.append(qMakePair(name, value)); }
};

struct HttpRequest {
    const QHttpServerRequest &request;
    // The parts of the path that stood for the pattern's {…} segments, in order.
    QStringList captures;
    // The client's address: the peer's, or the proxy's word for it when the peer is a
    // proxy this server trusts.
    QString client;
};

using HttpHandler = std::function<HttpReply(const HttpRequest &)>;

struct HttpLimits {
    // Larger bodies are answered 413; the connection is cut once twice as much arrived.
    qint64 maxBodyBytes = 4 * 1024 * 1024;
    // A connection that sends nothing for this long is closed, and so is one whose request
    // is not complete this long after it began.
    int idleTimeoutMs = 30 * 1000;
    int requestTimeoutMs = 60 * 1000;
    // Take X-Real-IP from a peer on the loopback (nginx on the same machine).
    bool trustProxy = false;
};

// Routes requests by method and path pattern ("/api/v1/rounds/{id}") to handlers; answers
// unknown paths with 404, known paths with another method with 405, in the API's JSON
// error form. Pages are more routes: `route(Get, "/", page)`.
class HallHttpServer : public QAbstractHttpServer {
public:
    explicit HallHttpServer(HttpLimits limits, QObject *parent = nullptr);

    void route(QHttpServerRequest::Method method, const QString &pattern, HttpHandler handler);
    // Listens through a socket guard that enforces the limits above.
    bool listenOn(const QHostAddress &address, quint16 port);
    quint16 port() const { return port_; }

    static HttpReply error(int status, const QString &code, const QString &message);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct Route {
        QHttpServerRequest::Method method;
        QStringList segments;
        HttpHandler handler;
    };
    void send(const QHttpServerRequest &request, QTcpSocket *socket, HttpReply reply);
    QString clientOf(const QHttpServerRequest &request) const;

    HttpLimits limits_;
    QList<Route> routes_;
    quint16 port_ = 0;
};

} // namespace skerrow::hall
