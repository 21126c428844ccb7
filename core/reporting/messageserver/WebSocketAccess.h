#pragma once

#include <QObject>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QWebSocket;
class QWebSocketCorsAuthenticator;
class QWebSocketServer;
QT_END_NAMESPACE

namespace Tamvorin {

// Who may talk to a listening WebSocket server of the program: only requests
// whose Origin is on the list (so that no web page the user happens to open
// can reach the program through the browser), and no message or frame larger
// than the limit (the socket is closed with "too much data" instead).
//
// An empty list lets no one in. A client that sends no Origin header (a
// non-browser client) needs an empty entry on the list.
class WebSocketAccess : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 DefaultMaxMessageSize = 1024 * 1024;

    // Watches the server's origin checks.
    explicit WebSocketAccess(QWebSocketServer *server, QObject *parent = nullptr);

    void setAllowedOrigins(const QStringList &origins) { m_allowedOrigins = origins; }
    QStringList allowedOrigins() const { return m_allowedOrigins; }
    // Origins compare case-insensitively and in full (scheme, host and port).
    bool isOriginAllowed(const QString &origin) const;

    // Largest incoming message and frame, in bytes.
    void setMaxMessageSize(qint64 bytes) { m_maxMessageSize = bytes; }
    qint64 maxMessageSize() const { return m_maxMessageSize; }
    // Gives a socket the limits; called as it is taken from the server,
    // before it reads its first frame.
    void applyLimits(QWebSocket *socket) const;

signals:
    void originRefused(const QString &origin);

private:
    void checkOrigin(QWebSocketCorsAuthenticator *authenticator);

    QStringList m_allowedOrigins;
    qint64 m_maxMessageSize = DefaultMaxMessageSize;
};

} // namespace Tamvorin
