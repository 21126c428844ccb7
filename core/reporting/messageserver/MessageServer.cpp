/*
 * Relays each client's text unchanged by emitting clientMessageReceived, and stores nothing
 * itself.
 */
#include "MessageServer.h"

namespace Tamvorin {

MessageServer::MessageServer(QObject *parent)
    : QObject(parent)
{
}

void MessageServer::clientMessage(const QString &clientID, const QString &message)
{
    emit clientMessageReceived(clientID, message);
}

} // namespace Tamvorin
