/*
 * Drains the queue of pending connections of a listening server: each socket first gets its size
 * limits from the access object and then leaves in a new transport through clientConnected. The
 * origin list and the size limit are kept by the access object, so the setters and getters here
 * only forward to it.
 */
#include "WebSocketClientWrapper.h"

#include "WebSocketAccess.h"
#include "WebSocketTransport.h"

#include <QWebSocket>
#include <QWebSocketServer>

namespace Tamvorin {

WebSocketClientWrapper::WebSocketClientWrapper(QWebSocketServer *server, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_access(new WebSocketAccess(server, this))
{
    connect(m_server, &QWebSocketServer::newConnection, this, &WebSocketClientWrapper::handleNewConnection);
}

void WebSocketClientWrapper::setAllowedOrigins(const QStringList &origins)
{
    m_access->setAllowedOrigins(origins);
}

QStringList WebSocketClientWrapper::allowedOrigins() const
{
    return m_access->allowedOrigins();
}

void WebSocketClientWrapper::setMaxMessageSize(qint64 bytes)
{
    m_access->setMaxMessageSize(bytes);
}

qint64 WebSocketClientWrapper::maxMessageSize() const
{
    return m_access->maxMessageSize();
}

void WebSocketClientWrapper::handleNewConnection()
{
    while (m_server->hasPendingConnections()) {
        QWebSocket *socket = m_server->nextPendingConnection();
        if (!socket)
            break;
        // The limits go on before the signal, so no receiver gets a socket without them.
        m_access->applyLimits(socket);
        emit clientConnected(new WebSocketTransport(socket));
    }
}

} // namespace Tamvorin
