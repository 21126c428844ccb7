#pragma once

#include "WebSocketTransport.h"

#include <QObject>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QWebSocketServer;
QT_END_NAMESPACE

namespace Tamvorin {

class WebSocketAccess;

// Turns every connection of a listening WebSocket server into a web-channel
// transport; the receiver of clientConnected hands it to a QWebChannel.
// The same access rules as the message server: only Origins on the list
// (none unless set), messages and frames up to the size limit.
class WebSocketClientWrapper : public QObject
{
    Q_OBJECT

public:
    explicit WebSocketClientWrapper(QWebSocketServer *server, QObject *parent = nullptr);

    void setAllowedOrigins(const QStringList &origins);
    QStringList allowedOrigins() const;
    void setMaxMessageSize(qint64 bytes);
    qint64 maxMessageSize() const;

    QWebSocketServer *server() const { return m_server; }

signals:
    // A new transport without parent; it deletes itself when its socket disconnects.
    void clientConnected(Tamvorin::WebSocketTransport *client);

public slots:
    void handleNewConnection();

private:
    QWebSocketServer *m_server;
    WebSocketAccess *m_access;
};

} // namespace Tamvorin
