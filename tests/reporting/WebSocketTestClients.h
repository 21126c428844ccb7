#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>

// WebSocket clients of another process (python3-websockets, see
// websocket_client.py), so that the server under test meets a real client
// implementation. Each client has a name; everything a client sees comes
// back as an event.
class WebSocketTestClients : public QObject
{
    Q_OBJECT

public:
    struct Event
    {
        QString kind; // requested, opened, refused, text, binary, closed, failed
        QString name;
        QJsonObject data;
    };

    explicit WebSocketTestClients(QObject *parent = nullptr);
    ~WebSocketTestClients() override;

    // Starts the client process (open() does it when it has not run yet);
    // false with errorString() when it cannot run.
    bool start();
    QString errorString() const { return m_error; }

    // Ends every client at once, without closing handshakes, and forgets
    // their events, without running this thread's event loop: the process
    // (about half a processor-second to start) then serves the next test.
    void reset();

    // A null origin sends no Origin header.
    void open(const QString &name, const QString &url, const QString &origin = QString());
    void send(const QString &name, const QString &text);
    void sendBinary(const QString &name, const QByteArray &bytes);
    void close(const QString &name);

    // Waits for the next event of that kind from that client, running the
    // event loop meanwhile; false when none comes in time.
    bool waitFor(const QString &name, const QString &kind, Event *event = nullptr, int timeoutMs = 20000);
    // The same without running this thread's event loop: a server in this
    // thread answers nothing meanwhile.
    bool waitForBlocking(const QString &name, const QString &kind, int timeoutMs = 20000);
    // Whether such an event came and was not yet waited for.
    bool hasEvent(const QString &name, const QString &kind) const;

private:
    void command(const QJsonObject &command);
    void readEvents();
    bool take(const QString &name, const QString &kind, Event *event);

    QProcess m_process;
    QByteArray m_buffer;
    QList<Event> m_events;
    QString m_error;
};
