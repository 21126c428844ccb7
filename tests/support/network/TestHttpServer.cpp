/*
 * Serves one preset text over HTTP on the loopback address and closes the connection after each
 * full answer. A request is recorded first, then dropped, answered in full or answered by half,
 * depending on the settings at that moment. Half-sent answers wait in m_heldBack until release()
 * sends the rest.
 */
#include "TestHttpServer.h"

#include <QTcpSocket>

#include <utility>

TestHttpServer::TestHttpServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &TestHttpServer::onNewConnection);
    // Port 0 lets the system choose a free port, so port() and baseUrl() are known only from here
    // on.
    m_server.listen(QHostAddress::LocalHost, 0);
}

int TestHttpServer::port() const
{
    return m_server.serverPort();
}

QString TestHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void TestHttpServer::setBody(const QString &body)
{
    m_body = body.toUtf8();
    emit bodyChanged();
}

void TestHttpServer::onNewConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket]() {
            // Peeking leaves the bytes in the socket, so a header that arrives in pieces is seen
            // whole at a later readyRead.
            const QByteArray request = socket->peek(socket->bytesAvailable());
            if (!request.contains("\r\n\r\n"))
                return;
            socket->readAll();
            const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
            // For the request line GET /a HTTP/1.1 this is /a; a line without a second part gives
            // an empty path.
            m_lastPath = QString::fromLatin1(requestLine.value(1));
            ++m_requestCount;
            emit requestCountChanged();
            // Status 0 stands for a broken connection: the request is counted, but no reply is
            // sent.
            if (m_statusCode == 0) {
                socket->abort();
                return;
            }
            const QByteArray reason = m_statusCode == 200 ? "OK" : "Error";
            QByteArray reply = "HTTP/1.1 " + QByteArray::number(m_statusCode) + ' ' + reason + "\r\n"
                               "Content-Type: text/plain; charset=utf-8\r\n"
                               "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n"
                               "Connection: close\r\n\r\n";
            if (m_holdBack) {
                // A body of 5 bytes sends 2 now and keeps 3. The header already announces all 5,
                // so the client keeps waiting.
                const qsizetype half = m_body.size() / 2;
                socket->write(reply + m_body.left(half));
                socket->flush();
                m_heldBack.append({ socket, m_body.mid(half) });
                emit heldBackCountChanged();
                return;
            }
            socket->write(reply + m_body);
            // Closes only after the pending bytes are written, unlike abort() above.
            socket->disconnectFromHost();
        });
    }
}

void TestHttpServer::release()
{
    // The list is emptied before any socket is touched, so an answer held back during the loop
    // stays for the next release().
    const QList<HeldBack> heldBack = std::exchange(m_heldBack, {});
    for (const HeldBack &answer : heldBack) {
        if (!answer.socket)
            continue;
        answer.socket->write(answer.rest);
        answer.socket->disconnectFromHost();
    }
    if (!heldBack.isEmpty())
        emit heldBackCountChanged();
}
