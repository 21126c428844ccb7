/*
 * Drives named WebSocket clients in a Python child process: commands go to its standard input and
 * events come back on its standard output, one JSON object per line. readEvents() splits that
 * output into m_events, from which waitFor() removes the first match, while hasEvent() and
 * waitForBlocking() only look. waitFor() runs the event loop, so a server in this thread can
 * answer meanwhile. open() starts the process when needed and so comes before send(), sendBinary()
 * and close().
 */
#include "WebSocketTestClients.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QTimer>

WebSocketTestClients::WebSocketTestClients(QObject *parent)
    : QObject(parent)
{
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &WebSocketTestClients::readEvents);
    // Python's error output goes straight to the test's own, so a traceback is seen there and does
    // not mix with the JSON lines.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

WebSocketTestClients::~WebSocketTestClients()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    command(QJsonObject{ { "cmd", "quit" } });
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool WebSocketTestClients::start()
{
    m_process.start(QStringLiteral(TAMVORIN_TEST_PYTHON), { QStringLiteral("-I"), QStringLiteral(TAMVORIN_WEBSOCKET_CLIENT) });
    if (!m_process.waitForStarted(10000)) {
        m_error = QStringLiteral("%1 does not start: %2").arg(QStringLiteral(TAMVORIN_TEST_PYTHON), m_process.errorString());
        return false;
    }
    return true;
}

void WebSocketTestClients::reset()
{
    if (m_process.state() != QProcess::NotRunning) {
        command(QJsonObject{ { "cmd", "reset" } });
        // The answer belongs to no client: a missing "name" is read as a null string, which
        // QString treats as equal to an empty one. Events that came before the answer are in
        // m_events by then and are cleared with it.
        if (!waitForBlocking(QString(), QStringLiteral("reset"), 10000)) {
            qWarning("The WebSocket clients did not end: their process is started again.");
            m_process.kill();
            m_process.waitForFinished(5000);
            // Half a line left by the killed process would otherwise be joined to the first line
            // of the next one.
            m_buffer.clear();
        }
    }
    m_events.clear();
}

void WebSocketTestClients::command(const QJsonObject &command)
{
    // Compact JSON contains no line breaks, so the newline marks the end of the command.
    m_process.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
    m_process.waitForBytesWritten(5000);
}

void WebSocketTestClients::open(const QString &name, const QString &url, const QString &origin)
{
    if (m_process.state() == QProcess::NotRunning && !start())
        qWarning("%s", qPrintable(m_error));
    QJsonObject open{ { "cmd", "open" }, { "name", name }, { "url", url } };
    // Only a null origin is left out; an empty one is still passed on.
    if (!origin.isNull())
        open.insert(QStringLiteral("origin"), origin);
    command(open);
}

void WebSocketTestClients::send(const QString &name, const QString &text)
{
    command(QJsonObject{ { "cmd", "send" }, { "name", name }, { "text", text } });
}

void WebSocketTestClients::sendBinary(const QString &name, const QByteArray &bytes)
{
    command(QJsonObject{ { "cmd", "sendbin" }, { "name", name }, { "hex", QString::fromLatin1(bytes.toHex()) } });
}

void WebSocketTestClients::close(const QString &name)
{
    command(QJsonObject{ { "cmd", "close" }, { "name", name } });
}

void WebSocketTestClients::readEvents()
{
    m_buffer += m_process.readAllStandardOutput();
    int end;
    // A read may end inside a line or bring several: after "{..}\n{.." one event is added and the
    // rest waits in m_buffer.
    while ((end = m_buffer.indexOf('\n')) >= 0) {
        const QJsonObject object = QJsonDocument::fromJson(m_buffer.left(end)).object();
        m_buffer.remove(0, end + 1);
        m_events.append(Event{ object.value(QStringLiteral("event")).toString(),
                               object.value(QStringLiteral("name")).toString(), object });
    }
}

bool WebSocketTestClients::hasEvent(const QString &name, const QString &kind) const
{
    for (const Event &event : m_events)
        if (event.name == name && event.kind == kind)
            return true;
    return false;
}

bool WebSocketTestClients::take(const QString &name, const QString &kind, Event *event)
{
    for (int i = 0; i < m_events.size(); ++i) {
        if (m_events.at(i).name == name && m_events.at(i).kind == kind) {
            if (event)
                *event = m_events.at(i);
            // Each event satisfies one wait, so two waits for "text" return two messages in order
            // of arrival.
            m_events.removeAt(i);
            return true;
        }
    }
    return false;
}

bool WebSocketTestClients::waitFor(const QString &name, const QString &kind, Event *event, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // Sleeps until something happens: an event of the clients, the server's
    // sockets or this timer, which bounds each wait. (processEvents() with a
    // time limit drops WaitForMoreEvents and returned at once, so the loop
    // spun on a processor for as long as the clients took.)
    QTimer wakeUp;
    wakeUp.start(100);
    // Looks before it sleeps, so an event that came earlier is returned at once.
    while (!take(name, kind, event)) {
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

bool WebSocketTestClients::waitForBlocking(const QString &name, const QString &kind, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!hasEvent(name, kind)) {
        if (deadline.hasExpired() || !m_process.waitForReadyRead(int(deadline.remainingTime())))
            return false;
        readEvents();
    }
    return true;
}
