#pragma once

#include <QObject>
#include <QString>

namespace Tamvorin {

// The hub that the texts of the WebSocket clients are handed to; receivers
// connect to clientMessageReceived.
class MessageServer : public QObject
{
    Q_OBJECT

public:
    explicit MessageServer(QObject *parent = nullptr);

    // Passes a client's text on: clientMessageReceived(clientID, message).
    Q_INVOKABLE void clientMessage(const QString &clientID, const QString &message);

signals:
    void serverMessage(const QString &sender, const QString &msg);
    // sender: the client's resource name (the path of its WebSocket request).
    void clientMessageReceived(const QString &sender, const QString &msg);
};

} // namespace Tamvorin
