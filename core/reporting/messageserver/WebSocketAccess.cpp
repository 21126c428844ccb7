/*
 * Answers a WebSocket server's origin checks from a list of allowed origins and, separately, caps
 * what a socket may receive.
 */
#include "WebSocketAccess.h"

#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>
#include <QWebSocketServer>

namespace Tamvorin {

WebSocketAccess::WebSocketAccess(QWebSocketServer *server, QObject *parent)
    : QObject(parent)
{
    connect(server, &QWebSocketServer::originAuthenticationRequired, this, &WebSocketAccess::checkOrigin);
}

bool WebSocketAccess::isOriginAllowed(const QString &origin) const
{
    return m_allowedOrigins.contains(origin, Qt::CaseInsensitive);
}

void WebSocketAccess::applyLimits(QWebSocket *socket) const
{
    socket->setMaxAllowedIncomingMessageSize(quint64(m_maxMessageSize));
    socket->setMaxAllowedIncomingFrameSize(quint64(m_maxMessageSize));
}

void WebSocketAccess::checkOrigin(QWebSocketCorsAuthenticator *authenticator)
{
    const bool allowed = isOriginAllowed(authenticator->origin());
    // The server reads this verdict as soon as its signal returns, so the slot must run as a
    // direct call in the server's thread.
    authenticator->setAllowed(allowed);
    if (!allowed)
        emit originRefused(authenticator->origin());
}

} // namespace Tamvorin
