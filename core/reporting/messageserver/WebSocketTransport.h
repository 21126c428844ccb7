#pragma once

#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QWebChannelAbstractTransport>
#include <QWebSocket>

namespace Tamvorin {

// Carries web-channel messages (JSON objects) over one WebSocket connection.
// Deletes itself when its socket disconnects (and the socket with it), or
// when the socket goes with its server.
class WebSocketTransport : public QWebChannelAbstractTransport
{
    Q_OBJECT

public:
    WebSocketTransport(QWebSocket *socket, QObject *parent = nullptr);
    ~WebSocketTransport() override;

    // One compact JSON text message.
    void sendMessage(const QJsonObject &message) override;

    QWebSocket *socket() const { return m_socket.data(); }

public slots:
    // Emits messageReceived for a JSON object; anything else is only warned
    // about in the debug output, and nothing is sent back.
    void textMessageReceived(const QString &message);

private:
    QPointer<QWebSocket> m_socket;
};

} // namespace Tamvorin
