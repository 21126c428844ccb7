/*
 * Translates between the JSON objects of a web channel and the text messages of a socket, one
 * object per message in both directions. Transport and socket end together: the socket's
 * disconnection or destruction schedules the deletion of the transport, whose destructor in turn
 * schedules that of the socket.
 */
#include "WebSocketTransport.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QWebSocket>

namespace Tamvorin {

WebSocketTransport::WebSocketTransport(QWebSocket *socket, QObject *parent)
    : QWebChannelAbstractTransport(parent)
    , m_socket(socket)
{
    connect(m_socket, &QWebSocket::textMessageReceived, this, &WebSocketTransport::textMessageReceived);
    connect(m_socket, &QWebSocket::disconnected, this, &QObject::deleteLater);
    // A socket destroyed together with its parent may not report a disconnection first. Should
    // both signals arrive, the second deleteLater() does no harm.
    connect(m_socket, &QObject::destroyed, this, &QObject::deleteLater);
}

WebSocketTransport::~WebSocketTransport()
{
    if (m_socket)
        m_socket->deleteLater();
}

void WebSocketTransport::sendMessage(const QJsonObject &message)
{
    if (!m_socket)
        return;
    const QJsonDocument document(message);
    m_socket->sendTextMessage(QString::fromUtf8(document.toJson(QJsonDocument::Compact)));
}

void WebSocketTransport::textMessageReceived(const QString &message)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "Failed to parse text message as JSON object:" << message << "Error is:"
                   << error.errorString();
        return;
    }
    if (!document.isObject()) {
        qWarning() << "Received JSON message that is not an object: " << message;
        return;
    }
    emit messageReceived(document.object(), this);
}

} // namespace Tamvorin
