/*
 * Answers HTTP/1.1 on loopback for the tests. Each accepted socket gets a buffer in buffers_.
 * read() cuts complete requests out of that buffer, records each in requests, and writes whatever
 * handler returns, or a JSON 404 when no handler is set. An answer can also hang, drop the
 * connection, or announce more body than it sends. buffers_ doubles as the set of open
 * connections: stop() and the Close and Truncated answers remove a socket before cutting it. That
 * way the disconnected handler counts only the connections the client closed itself. start()
 * records the actual port, so restarting after stop() listens on the same address again.
 */
#include "FakeHall.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace skerrow::test {

FakeHall::FakeHall(quint16 port) : port_(port)
{
    // Takes every pending connection in one go, since one newConnection signal may stand for
    // several.
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            // operator[] inserts an empty buffer, which marks the socket as open.
            buffers_[socket];
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                // remove returns the number of entries removed. Sockets already dropped by the
                // server side count 0 here and are not counted as closed by the client.
                if (buffers_.remove(socket))
                    ++connectionsClosedByClient;
                // deleteLater, because this runs inside the socket's own signal.
                socket->deleteLater();
            });
        }
    });
    start();
}

FakeHall::~FakeHall()
{
    // stop() aborts the registered sockets. Sockets that are still children of server_ are then
    // cut off from this object, so their handlers cannot touch buffers_ after it is destroyed.
    // buffers_ goes before server_, which is declared earlier.
    stop();
    // The sockets go with the server, after this object's own members.
    for (QTcpSocket *socket : server_.findChildren<QTcpSocket *>())
        socket->disconnect(this);
}

bool FakeHall::start()
{
    // With port_ 0, the system picks a free port.
    if (!server_.listen(QHostAddress::LocalHost, port_))
        return false;
    // Keeps the port actually bound. A later start() after stop() binds it again, so clients can
    // reach the same address once the server is back.
    port_ = server_.serverPort();
    return true;
}

void FakeHall::stop()
{
    // Stops listening first, then copies the sockets and clears the map before aborting them. An
    // abort that signals disconnected at once then finds nothing to remove and does not count as
    // closed by the client.
    server_.close();
    const QList<QTcpSocket *> sockets = buffers_.keys();
    buffers_.clear();
    for (QTcpSocket *socket : sockets)
        socket->abort();
}

int FakeHall::count(const QByteArray &method, const QByteArray &pathStart) const
{
    int n = 0;
    // The bool adds 1 or 0. Paths match by prefix, so "/api/v1/rounds" also matches verdict paths
    // such as "/api/v1/rounds/4" when the method agrees.
    for (const Request &request : requests)
        n += request.method == method && request.path.startsWith(pathStart);
    return n;
}

FakeHall::Answer FakeHall::error(int status, const QString &code, const QString &message)
{
    // Builds the body {"error":{"code":...,"message":...}} in compact form.
    const QJsonObject inner{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}};
    return json(status, QJsonDocument(QJsonObject{{QStringLiteral("error"), inner}}).toJson(QJsonDocument::Compact));
}

void FakeHall::read(QTcpSocket *socket)
{
    // A socket cut by stop() or by a Close answer may still deliver data; that data is ignored.
    if (!buffers_.contains(socket))
        return;
    QByteArray &buffer = buffers_[socket];
    buffer += socket->readAll();
    // Loops because one read may hold several requests sent back to back.
    for (;;) {
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        Request request;
        // Splits on \n alone; the \r left at each line end is removed by trimmed().
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            // A colon at position 0, or no colon at all, means the line has no header name, and it
            // is skipped.
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        // With no Content-Length the body is empty. Otherwise parsing waits until the whole
        // announced body has arrived.
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        if (buffer.size() < end + 4 + length)
            return;
        request.body = buffer.mid(end + 4, length);
        request.raw = buffer.left(end + 4 + length);
        buffer.remove(0, end + 4 + length);
        // The request is recorded before the handler runs, so even a Hang answer leaves it in
        // requests.
        requests.append(request);
        const Answer answer = handler ? handler(request) : error(404, QStringLiteral("not_found"), QStringLiteral("No such address."));
        // Hang writes nothing and leaves any later bytes unparsed; the connection stays open until
        // the client gives up.
        if (answer.way == Answer::Way::Hang)
            return;
        if (answer.way == Answer::Way::Close) {
            buffers_.remove(socket);
            socket->abort();
            return;
        }
        // The reason phrase is always "Answer"; clients go by the status. Content-Length is added
        // after the handler's own headers.
        QByteArray out = "HTTP/1.1 " + QByteArray::number(answer.status) + " Answer\r\n";
        for (const auto &[name, value] : answer.headers)
            out += name + ": " + value + "\r\n";
        // Truncated announces 100 bytes more than it sends and then closes the connection, so the
        // client sees the body end early.
        const qsizetype announced = answer.body.size() + (answer.way == Answer::Way::Truncated ? 100 : 0);
        out += "Content-Length: " + QByteArray::number(announced) + "\r\n\r\n" + answer.body;
        socket->write(out);
        if (answer.way == Answer::Way::Truncated) {
            socket->flush();
            buffers_.remove(socket);
            socket->disconnectFromHost();
            return;
        }
    }
}

} // namespace skerrow::test
