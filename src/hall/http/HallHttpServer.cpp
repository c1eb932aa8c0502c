/*
 * Routes each parsed request to a handler registered with route(), matching path segments against
 * patterns whose {…} segments match anything, and turns the handler's HttpReply into a response
 * with a few fixed headers. listenOn puts a GuardedTcpServer in front, which puts an idle timer, a
 * per-request timer and a byte count on every socket before the HTTP server reads from it. Routes
 * are tried in the order they were added, and the first one whose path and method both match
 * answers.
 */
#include "hall/http/HallHttpServer.h"

#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace skerrow::hall {

namespace {

// Hands each connection to the HTTP server with two timers and a byte count on it: Qt HTTP
// Server 6.4 has no timeouts and reads any body whole, so a slow or endless sender would
// hold a connection, or memory, for ever.
class GuardedTcpServer : public QTcpServer {
public:
    GuardedTcpServer(const HttpLimits &limits, QObject *parent) : QTcpServer(parent), limits_(limits) {}

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // The socket is a child of the TCP server, so it is deleted with it if it is never taken.
        auto *socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // The idle timer restarts on every chunk and aborts the connection after idleTimeoutMs of
        // silence; both timers are children of the socket and die with it.
        auto *idle = new QTimer(socket);
        idle->setSingleShot(true);
        idle->setInterval(limits_.idleTimeoutMs);
        // The request timer starts on the first chunk after a reply and stops when the next reply
        // is written, so it runs from the start of a request to its answer.
        auto *request = new QTimer(socket);
        request->setSingleShot(true);
        request->setInterval(limits_.requestTimeoutMs);
        // Bytes read since the last reply, shared by the lambdas below; it lives on the heap and
        // is freed when the socket is destroyed.
        auto *unanswered = new qint64(0);
        // The cut checks that the socket still exists before aborting it.
        QPointer<QTcpSocket> guarded(socket);
        auto cut = [guarded] {
            if (guarded)
                guarded->abort();
        };
        connect(idle, &QTimer::timeout, socket, cut);
        connect(request, &QTimer::timeout, socket, cut);
        // Connected before the HTTP server's own handler: it sees each chunk before it is
        // read.
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, idle, request, unanswered] {
            idle->start();
            if (!request->isActive())
                request->start();
            *unanswered += socket->bytesAvailable();
            // With the default limit, 2 × 4194304 + 65536 = 8454144 unanswered bytes cut the
            // connection; bodies between the limit and this size still get their 413.
            if (*unanswered > 2 * limits_.maxBodyBytes + 64 * 1024)
                socket->abort();
        });
        // Writing any reply ends the request: the timer stops and the count starts again for the
        // next request on the same connection.
        connect(socket, &QTcpSocket::bytesWritten, socket, [request, unanswered](qint64) {
            request->stop();
            *unanswered = 0;
        });
        connect(socket, &QObject::destroyed, socket, [unanswered] { delete unanswered; });
        // Started at once, so a connection that never sends a byte is closed after idleTimeoutMs.
        idle->start();
        addPendingConnection(socket);
    }

private:
    HttpLimits limits_;
};

// Empty parts are dropped: "/api//v1/" gives ["api", "v1"] and "/" gives none, so doubled and
// trailing slashes match the same route.
QStringList segmentsOf(const QString &path)
{
    return path.split(u'/', Qt::SkipEmptyParts);
}

// A request's path, split before it is decoded: a name may hold "/" (%2F), and bytes that
// are not UTF-8 become U+FFFD, which no name may hold.
QStringList decodedSegmentsOf(const QUrl &url)
{
    // FullyEncoded keeps %2F encoded, so only real separators split; the path is ASCII here, so
    // toLatin1 loses nothing before each segment is decoded on its own.
    QStringList segments = segmentsOf(url.path(QUrl::FullyEncoded));
    for (QString &segment : segments)
        segment = QUrl::fromPercentEncoding(segment.toLatin1());
    return segments;
}

// Used only for the Allow header; methods other than these four show as "OTHER".
QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    default: return "OTHER";
    }
}

} // namespace

HallHttpServer::HallHttpServer(HttpLimits limits, QObject *parent) : QAbstractHttpServer(parent), limits_(limits) {}

void HallHttpServer::route(QHttpServerRequest::Method method, const QString &pattern, HttpHandler handler)
{
    // The pattern is split the same way as request paths, so segment counts compare directly.
    routes_.append(Route{method, segmentsOf(pattern), std::move(handler)});
}

bool HallHttpServer::listenOn(const QHostAddress &address, quint16 port)
{
    auto *server = new GuardedTcpServer(limits_, this);
    if (!server->listen(address, port)) {
        qCritical("cannot listen on %s:%u: %s", qPrintable(address.toString()), port,
                  qPrintable(server->errorString()));
        delete server;
        return false;
    }
    // The bound port, which differs from the one asked for when 0 asked for any free port.
    port_ = server->serverPort();
    bind(server);
    return true;
}

HttpReply HallHttpServer::error(int status, const QString &code, const QString &message)
{
    HttpReply reply;
    reply.status = status;
    // The body reads {"error":{"code":…,"message":…}}.
    reply.body = QJsonDocument(QJsonObject{{QStringLiteral("error"),
                                            QJsonObject{{QStringLiteral("code"), code},
                                                        {QStringLiteral("message"), message}}}})
                     .toJson(QJsonDocument::Compact);
    return reply;
}

QString HallHttpServer::clientOf(const QHttpServerRequest &request) const
{
    const QHostAddress peer = request.remoteAddress();
    // X-Real-IP is believed only with trustProxy and a loopback peer; a missing or unparsable
    // value falls back to the peer, and parsing it rewrites the address in QHostAddress's own text
    // form.
    if (limits_.trustProxy && peer.isLoopback()) {
        const QByteArray forwarded = request.value("X-Real-IP").trimmed();
        QHostAddress address;
        if (!forwarded.isEmpty() && address.setAddress(QString::fromLatin1(forwarded)))
            return address.toString();
    }
    return peer.toString();
}

bool HallHttpServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const QStringList path = decodedSegmentsOf(request.url());
    // The body is whole in memory by now; one over the limit gets 413 before any route is looked
    // at, whatever the path.
    if (request.body().size() > limits_.maxBodyBytes) {
        send(request, socket,
             error(413, QStringLiteral("body_too_large"),
                   QStringLiteral("The request body is larger than the %1 bytes this server takes.").arg(limits_.maxBodyBytes)));
        return true;
    }
    QList<QByteArray> allowed;
    for (const Route &route : routes_) {
        if (route.segments.size() != path.size())
            continue;
        QStringList captures;
        bool match = true;
        for (qsizetype i = 0; i < path.size() && match; ++i) {
            const QString &want = route.segments[i];
            // A {…} segment matches any single segment and captures its decoded text; any other
            // segment must match exactly, case included.
            if (want.startsWith(u'{') && want.endsWith(u'}'))
                captures.append(path[i]);
            else
                match = want == path[i];
        }
        if (!match)
            continue;
        // The path fits but the method does not: its method is noted for Allow and the search goes
        // on, since a later route may have the same pattern with this method.
        if (route.method != request.method()) {
            allowed.append(methodName(route.method));
            continue;
        }
        send(request, socket, route.handler(HttpRequest{request, captures, clientOf(request)}));
        return true;
    }
    // With GET and POST routes on one pattern, a DELETE there gets 405 with "Allow: GET, POST".
    if (!allowed.isEmpty()) {
        HttpReply reply = error(405, QStringLiteral("method_not_allowed"),
                                QStringLiteral("This address does not take that method."));
        reply.header("Allow", allowed.join(", "));
        send(request, socket, reply);
        return true;
    }
    send(request, socket, error(404, QStringLiteral("not_found"), QStringLiteral("There is nothing at this address.")));
    // Every request is answered here, so each one counts as handled.
    return true;
}

void HallHttpServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    send(request, socket, error(404, QStringLiteral("not_found"), QStringLiteral("There is nothing at this address.")));
}

void HallHttpServer::send(const QHttpServerRequest &request, QTcpSocket *socket, HttpReply reply)
{
    QHttpServerResponse response(reply.contentType, reply.body,
                                 static_cast<QHttpServerResponse::StatusCode>(reply.status));
    response.addHeader("X-Content-Type-Options", "nosniff");
    // no-store is added unless the handler set its own Cache-Control, whatever its letter case.
    bool cacheSet = false;
    for (const auto &[name, value] : reply.headers) {
        response.addHeader(name, value);
        cacheSet = cacheSet || name.compare("Cache-Control", Qt::CaseInsensitive) == 0;
    }
    if (!cacheSet)
        response.addHeader("Cache-Control", "no-store");
    response.write(makeResponder(request, socket));
}

} // namespace skerrow::hall
