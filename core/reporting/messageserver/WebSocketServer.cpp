#include "WebSocketServer.h"

#include "MessageServer.h"
#include "WebSocketAccess.h"

#include <QTimer>
#include <QWebSocket>
#include <QWebSocketProtocol>
#include <QWebSocketServer>

#include <iterator>
#include <utility>

namespace Tamvorin {

namespace {

// Indexed by the status type.
const char *const StatusColours[] = { "#FFFFFF", "#000000", "#FF0000", "#000000", "#FF0000", "#888888" };

const QString ErrorWord = QStringLiteral("error");

// Sent with the policy-violation close code to a client beyond the limit.
const QString TooManyClientsReason = QStringLiteral("Too many clients");

// Sent with the close code "going away" to a client that stayed silent.
const QString IdleReason = QStringLiteral("Idle time-out");

// The idle timer a socket carries as its child.
const char IdleTimerName[] = "tamvorinIdleTimer";

// How long a closed client may take to answer the closing handshake before its
// connection is dropped: a client that reads nothing never answers it.
constexpr int CloseGraceMs = 2000;

// The resource name of a client: the path of its WebSocket request. (The
// socket's own resourceName() is the whole request URL on the server side.)
QString resourceName(const QWebSocket *socket)
{
    const QString path = socket->requestUrl().path();
    return path.isEmpty() ? QStringLiteral("/") : path;
}

} // namespace

WebSocketServer::WebSocketServer(MessageServer *messageServer, QObject *parent)
    : QObject(parent)
    , m_messageServer(messageServer)
    , m_server(new QWebSocketServer(QStringLiteral("Tamvorin link"), QWebSocketServer::NonSecureMode, this))
    , m_access(new WebSocketAccess(m_server, this))
{
    connect(m_server, &QWebSocketServer::newConnection, this, &WebSocketServer::onNewConnection);
    connect(m_access, &WebSocketAccess::originRefused, this, [this](const QString &origin) {
        report(tr("Server"), tr("Client refused, origin not allowed: %1").arg(origin), StatusConnection);
    });
}

WebSocketServer::~WebSocketServer()
{
    // The sockets are children of the listening server and go with it; no
    // disconnection of theirs may reach this half-destroyed object.
    for (QWebSocket *socket : std::as_const(m_clients))
        socket->disconnect(this);
    m_clients.clear();
}

bool WebSocketServer::listen(const QHostAddress &address, quint16 port)
{
    return m_server->listen(address, port);
}

void WebSocketServer::close()
{
    m_server->close();
}

bool WebSocketServer::isListening() const
{
    return m_server->isListening();
}

QHostAddress WebSocketServer::serverAddress() const
{
    return m_server->serverAddress();
}

quint16 WebSocketServer::serverPort() const
{
    return m_server->serverPort();
}

QString WebSocketServer::errorString() const
{
    return m_server->errorString();
}

void WebSocketServer::setAllowedOrigins(const QStringList &origins)
{
    m_access->setAllowedOrigins(origins);
}

QStringList WebSocketServer::allowedOrigins() const
{
    return m_access->allowedOrigins();
}

void WebSocketServer::setMaxMessageSize(qint64 bytes)
{
    m_access->setMaxMessageSize(bytes);
}

qint64 WebSocketServer::maxMessageSize() const
{
    return m_access->maxMessageSize();
}

QString WebSocketServer::statusLine(const QString &message, const QString &source, int type)
{
    const bool known = type >= 0 && type < int(std::size(StatusColours));
    const QString colour = QLatin1String(StatusColours[known ? type : StatusMessage]);
    // One pass, so that a "%1" in the message stays as it is; the message is
    // plain text from a client and must not turn into markup.
    return QStringLiteral("<font color=\"%1\">[%2]\t%3")
        .arg(colour, source.toHtmlEscaped(), message.toHtmlEscaped());
}

QString WebSocketServer::statusAppendText(const QString &message)
{
    if (!message.contains(QLatin1String("Statusview")) || !message.contains(QLatin1String("StatusAppend")))
        return QString();
    const QString key = QStringLiteral("\"%1\"").arg(QLatin1String("Text"));
    const int keyStart = message.indexOf(key);
    if (keyStart < 0)
        return QString();
    // The one character after the key (normally the colon) is skipped,
    // nothing else: blanks and quotes belong to the value.
    const int start = keyStart + int(key.size()) + 1;
    int end = message.indexOf(QLatin1Char(','), start);
    if (end < 0)
        end = message.indexOf(QLatin1Char('}'), start);
    if (end < 0)
        return QString();
    return message.mid(start, end - start);
}

void WebSocketServer::report(const QString &source, const QString &message, int type)
{
    emit newStatusMessage(statusLine(message, source, type), type);
}

void WebSocketServer::refuse(QWebSocket *socket)
{
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    socket->close(QWebSocketProtocol::CloseCodePolicyViolated, TooManyClientsReason);
    report(tr("Server"), tr("Client refused, max. clients connected: %1").arg(MaxClients), StatusConnection);
}

void WebSocketServer::cutOff(QWebSocket *socket, const QString &statusText)
{
    if (!m_clients.contains(socket))
        return;
    report(tr("Server"), statusText, StatusConnection);
    // Its disconnection frees the slot (socketDisconnected). A client that reads
    // nothing leaves the close frame unsent: its connection is dropped.
    socket->close(QWebSocketProtocol::CloseCodeGoingAway, IdleReason);
    QTimer::singleShot(CloseGraceMs, socket, [socket] { socket->abort(); });
}

bool WebSocketServer::canSendTo(QWebSocket *socket)
{
    if (socket->bytesToWrite() <= m_maxPendingBytes)
        return true;
    if (m_clients.contains(socket)) {
        report(tr("Server"), tr("Client does not read, connection closed: %1").arg(resourceName(socket)),
               StatusConnection);
        // Not even a close frame would get through: the connection is dropped.
        socket->abort();
    }
    return false;
}

void WebSocketServer::startIdleTimer(QWebSocket *socket)
{
    if (m_idleTimeoutMs <= 0)
        return;
    auto *timer = new QTimer(socket);
    timer->setObjectName(QLatin1String(IdleTimerName));
    timer->setSingleShot(true);
    timer->setInterval(m_idleTimeoutMs);
    connect(timer, &QTimer::timeout, this, [this, socket] {
        cutOff(socket, tr("Client idle, connection closed: %1").arg(resourceName(socket)));
    });
    timer->start();
}

void WebSocketServer::restartIdleTimer(QWebSocket *socket)
{
    if (auto *timer = socket->findChild<QTimer *>(QLatin1String(IdleTimerName), Qt::FindDirectChildrenOnly))
        timer->start();
}

void WebSocketServer::onNewConnection()
{
    // Pausing keeps further clients waiting, but connections whose handshake
    // was already under way still arrive here: those are refused.
    while (m_server->hasPendingConnections()) {
        QWebSocket *socket = m_server->nextPendingConnection();
        if (!socket)
            break;
        m_access->applyLimits(socket);
        if (m_clients.size() >= MaxClients) {
            refuse(socket);
            continue;
        }
        connect(socket, &QWebSocket::textMessageReceived, this, &WebSocketServer::processTextMessage);
        connect(socket, &QWebSocket::binaryMessageReceived, this, &WebSocketServer::processBinaryMessage);
        connect(socket, &QWebSocket::disconnected, this, &WebSocketServer::socketDisconnected);
        m_clients.append(socket);
        startIdleTimer(socket);
        if (m_clients.size() >= MaxClients) {
            m_server->pauseAccepting();
            report(tr("Server"), tr("Max. clients connected: %1").arg(MaxClients), StatusConnection);
        }
        report(tr("Server"), tr("New client connected: %1").arg(resourceName(socket)), StatusConnection);
    }
}

void WebSocketServer::processTextMessage(const QString &message)
{
    auto *socket = qobject_cast<QWebSocket *>(sender());
    if (!socket)
        return;
    restartIdleTimer(socket);
    if (m_messageServer)
        m_messageServer->clientMessage(resourceName(socket), message);
    report(tr("Client"), tr("Message: %1").arg(message),
           message.contains(ErrorWord) ? StatusError : StatusMessage);
}

void WebSocketServer::processBinaryMessage(const QByteArray &message)
{
    auto *socket = qobject_cast<QWebSocket *>(sender());
    // The socket's own limit keeps larger messages out; the check keeps the
    // echo within it should the limit be lowered while a message is under way.
    if (!socket || !m_clients.contains(socket) || message.size() > maxMessageSize())
        return;
    restartIdleTimer(socket);
    // A client that sends without reading the echoes would make them pile up
    // here without bound.
    if (canSendTo(socket))
        socket->sendBinaryMessage(message);
}

void WebSocketServer::sendMessage(const QString &serverID, const QString &message)
{
    Q_UNUSED(serverID)
    // A copy: a client that is cut off leaves the list.
    const QList<QWebSocket *> clients = m_clients;
    for (QWebSocket *socket : clients) {
        if (canSendTo(socket))
            socket->sendTextMessage(message);
    }
    if (message.contains(ErrorWord))
        report(tr("Server"), tr("Message: %1").arg(message), StatusError);
    else if (message.contains(QLatin1String("Statusview.StatusAppend")))
        report(tr("Status"), statusAppendText(message), StatusBroadcastText);
    else
        report(tr("Server"), tr("Message: %1").arg(message), StatusMessage);
}

void WebSocketServer::socketDisconnected()
{
    auto *socket = qobject_cast<QWebSocket *>(sender());
    if (!socket)
        return;
    m_clients.removeAll(socket);
    socket->deleteLater();
    if (socket->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData)
        report(tr("Server"), tr("Message too large, connection closed: %1").arg(resourceName(socket)),
               StatusConnection);
    // A socket that the server accepted has no peer name; its resource name
    // is the one the connection line showed.
    const QString name = socket->peerName().isEmpty() ? resourceName(socket) : socket->peerName();
    report(tr("Server"), tr("Client disconnected: %1").arg(name), StatusConnection);
    if (m_clients.size() < MaxClients) {
        m_server->resumeAccepting();
        report(tr("Server"), tr("Resume accepting clients: %1").arg(MaxClients - m_clients.size()),
               StatusConnection);
    }
}

} // namespace Tamvorin
