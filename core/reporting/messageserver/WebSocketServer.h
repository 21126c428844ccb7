#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QWebSocket;
class QWebSocketServer;
QT_END_NAMESPACE

namespace Tamvorin {

class MessageServer;
class WebSocketAccess;

// A small message service for web clients: broadcasts texts to at most two
// connected clients, hands the texts it receives to the message hub, echoes
// binary messages, and describes every event as one coloured rich-text status
// line. The program itself does not start it; a host creates it and listens.
//
// It listens on the loopback address unless the host names another, lets in
// only requests whose Origin is on the allowed list (empty by default: no
// one), and closes every connection beyond the second with the
// policy-violation close code.
//
// A client that lets the echoes and broadcasts pile up unread (more than the
// pending limit still waiting to be sent to it) is cut off, and so is a client
// that sent nothing within the idle time: its slot is free for another.
//
// Runs in the thread that owns it; the client list is touched only there.
class WebSocketServer : public QObject
{
    Q_OBJECT

public:
    // The type of a status line is an index into the colour list.
    enum StatusType {
        StatusWhite = 0,
        StatusBroadcastText = 1, // texts a broadcast addresses to Statusview.StatusAppend
        StatusRed = 2,
        StatusConnection = 3,    // connection events of the server
        StatusError = 4,         // messages that contain "error"
        StatusMessage = 5,       // other messages
    };
    static constexpr int MaxClients = 2;
    static constexpr qint64 DefaultMaxPendingBytes = 4 * 1024 * 1024;
    static constexpr int DefaultIdleTimeoutMs = 5 * 60 * 1000;

    explicit WebSocketServer(MessageServer *messageServer, QObject *parent = nullptr);
    ~WebSocketServer() override;

    // Port 0 takes a free one (see serverPort()). False with errorString()
    // when the address cannot be bound.
    bool listen(const QHostAddress &address = QHostAddress(QHostAddress::LocalHost), quint16 port = 0);
    void close();
    bool isListening() const;
    QHostAddress serverAddress() const;
    quint16 serverPort() const;
    QString errorString() const;

    void setAllowedOrigins(const QStringList &origins);
    QStringList allowedOrigins() const;
    // Largest incoming message and frame in bytes (1 MiB unless set).
    void setMaxMessageSize(qint64 bytes);
    qint64 maxMessageSize() const;
    // Bytes that may wait unsent for one client; a send beyond them closes it.
    void setMaxPendingBytes(qint64 bytes) { m_maxPendingBytes = bytes; }
    qint64 maxPendingBytes() const { return m_maxPendingBytes; }
    // Time without a message from a client after which it is closed; taken
    // by the clients that connect afterwards.
    void setIdleTimeout(int milliseconds) { m_idleTimeoutMs = milliseconds; }
    int idleTimeout() const { return m_idleTimeoutMs; }

    MessageServer *messageServer() const { return m_messageServer; }
    QWebSocketServer *server() const { return m_server; }
    QList<QWebSocket *> clients() const { return m_clients; }

    // "<font color=\"colour\">[source]\tmessage": the message is plain text
    // and is escaped; the markup has no closing tag.
    static QString statusLine(const QString &message, const QString &source, int type);
    // The value of the key Text in a broadcast naming Statusview and
    // StatusAppend, as it stands (quotes and blanks included); empty when the
    // message names neither or has no such key.
    static QString statusAppendText(const QString &message);

signals:
    void closed();
    void newStatusMessage(const QString &message, int type);

public slots:
    void onNewConnection();
    void processTextMessage(const QString &message);
    void processBinaryMessage(const QByteArray &message);
    // Sends the text to every client in order of connection; serverID is not used.
    void sendMessage(const QString &serverID, const QString &message);
    void socketDisconnected();

private:
    void report(const QString &source, const QString &message, int type);
    void refuse(QWebSocket *socket);
    // Whether the socket may take more bytes; if not, it is cut off.
    bool canSendTo(QWebSocket *socket);
    void startIdleTimer(QWebSocket *socket);
    void restartIdleTimer(QWebSocket *socket);
    void cutOff(QWebSocket *socket, const QString &statusText);

    MessageServer *m_messageServer;
    QWebSocketServer *m_server;
    WebSocketAccess *m_access;
    QList<QWebSocket *> m_clients;
    qint64 m_maxPendingBytes = DefaultMaxPendingBytes;
    int m_idleTimeoutMs = DefaultIdleTimeoutMs;
};

} // namespace Tamvorin
