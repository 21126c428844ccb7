// The WebSocket message server with real clients of another process
// (python3-websockets) on the loopback interface: client texts reach the hub,
// binary comes back, broadcasts reach every client, the status lines with
// their colours and escaping, the limit of two clients, the Origin list, the
// size limit, and the listening address.
#include "TestEnvironment.h"
#include "WebSocketTestClients.h"

#include "core/reporting/messageserver/MessageServer.h"
#include "core/reporting/messageserver/WebSocketServer.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

#include <memory>

using namespace Tamvorin;

namespace {

// Only the text of the Origin header matters here; no test needs a site to answer on that port.
// The rows of onlyListedOriginsGetIn_data() vary this value, so a change here has to be made there
// too.
const QString AllowedOrigin = QStringLiteral("http://localhost:8080");

// Builds the status line a test expects. The message has to be passed already HTML-escaped, so
// that the expectations spell out the escaping and do not compute it with the code under test.
QString line(const QString &colour, const QString &source, const QString &message)
{
    // The arg() overload with three strings replaces the markers in one pass, so a "%1" inside the
    // message stays as it is. Chained arg() calls could fill it in.
    return QStringLiteral("<font color=\"%1\">[%2]\t%3").arg(colour, source, message);
}

} // namespace

// Qt Test runs init() and cleanup() around each data row too, so a row starts with a new hub, a
// new server and empty spies. Only the client process lives on from test to test.
class tst_MessageServer : public QObject
{
    Q_OBJECT

private:
    // The server is built on a raw pointer to this hub, so the hub is declared first: members are
    // destroyed in reverse order, and the hub then goes last.
    std::unique_ptr<MessageServer> m_hub;
    std::unique_ptr<WebSocketServer> m_server;
    std::unique_ptr<WebSocketTestClients> m_clients;
    // One entry per newStatusMessage signal: argument 0 is the finished HTML line, argument 1 its
    // type as a number.
    std::unique_ptr<QSignalSpy> m_status;
    // One entry per client text that reached the hub: argument 0 is the path of the client, for
    // instance "/panel", argument 1 the text.
    std::unique_ptr<QSignalSpy> m_received;

    // Asks the running server for its port, so it is of use only after listen() has succeeded in
    // init().
    QString url(const QString &path) const
    {
        return QStringLiteral("ws://127.0.0.1:%1%2").arg(m_server->serverPort()).arg(path);
    }
    QStringList statusLines() const
    {
        // Collects the text of the lines since the last m_status->clear(), in the order of their
        // signals. Tests clear the spy after connecting, to leave the connection lines out.
        QStringList lines;
        for (const QList<QVariant> &arguments : std::as_const(*m_status))
            lines << arguments.at(0).toString();
        return lines;
    }
    // The name is both the handle for later calls on m_clients and the path of the URL, so client
    // "a" shows up as "/a" in status lines and at the hub.
    bool openClient(const QString &name)
    {
        m_clients->open(name, url(QLatin1Char('/') + name), AllowedOrigin);
        // Returns after the handshake has succeeded. With the limit of two clients a third call
        // would not get there until a place is free.
        return m_clients->waitFor(name, QStringLiteral("opened"));
    }

private slots:
    // One client process for all tests: each test's clients end in cleanup().
    void initTestCase() { m_clients = std::make_unique<WebSocketTestClients>(); }
    void cleanupTestCase() { m_clients.reset(); }

    void init()
    {
        m_hub = std::make_unique<MessageServer>();
        m_server = std::make_unique<WebSocketServer>(m_hub.get());
        // The list is set before listen(), so there is no moment in which a client could meet a
        // server without it.
        m_server->setAllowedOrigins({ AllowedOrigin });
        QVERIFY2(m_server->listen(), qPrintable(m_server->errorString()));
        // The spies are attached after listen(), so a signal sent while starting would not be
        // counted in a test.
        m_status = std::make_unique<QSignalSpy>(m_server.get(), &WebSocketServer::newStatusMessage);
        m_received = std::make_unique<QSignalSpy>(m_hub.get(), &MessageServer::clientMessageReceived);
    }

    void cleanup()
    {
        // The clients end first, while the server still exists. After that the spies go before the
        // objects they watch, and the server goes before the hub it points to.
        m_clients->reset();
        m_status.reset();
        m_received.reset();
        m_server.reset();
        m_hub.reset();
    }

    void statusLineHasColourSourceAndEscapedText_data()
    {
        // The colour follows from the type alone: 0 is white, 1 and 3 are black, 2 and 4 red, 5
        // grey. The source is only printed between the brackets.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("expected");

        QTest::newRow("white") << "a" << "Server" << 0 << line("#FFFFFF", "Server", "a");
        QTest::newRow("status text black") << "a" << "Status" << 1 << line("#000000", "Status", "a");
        QTest::newRow("red") << "a" << "Server" << 2 << line("#FF0000", "Server", "a");
        QTest::newRow("connection black") << "a" << "Server" << 3 << line("#000000", "Server", "a");
        QTest::newRow("error red") << "a" << "Client" << 4 << line("#FF0000", "Client", "a");
        QTest::newRow("message grey") << "a" << "Client" << 5 << line("#888888", "Client", "a");
        // Guards against building the line with chained arg() calls, where a marker in the message
        // would be taken for one of the format.
        QTest::newRow("placeholder stays") << "50 %1 of %2" << "Client" << 5 << line("#888888", "Client", "50 %1 of %2");
        QTest::newRow("markup is text") << "<b>bold</b> & \"q\"" << "Client" << 5
                                        << line("#888888", "Client", "&lt;b&gt;bold&lt;/b&gt; &amp; &quot;q&quot;");
        // Without escaping, this message would end the font element of its own line and go on in a
        // colour of its choice.
        QTest::newRow("closing font tag is text") << "</font><font color=\"#FF0000\">x" << "Client" << 5
                                                  << line("#888888", "Client",
                                                          "&lt;/font&gt;&lt;font color=&quot;#FF0000&quot;&gt;x");
    }
    void statusLineHasColourSourceAndEscapedText()
    {
        QFETCH(QString, message);
        QFETCH(QString, source);
        QFETCH(int, type);
        QFETCH(QString, expected);
        // statusLine() is static and gets all it needs as arguments, so no client connects in this
        // test.
        QCOMPARE(WebSocketServer::statusLine(message, source, type), expected);
    }

    void statusAppendTextIsTheRawValueOfText_data()
    {
        // The value is the raw text behind "Text": up to the next comma or closing brace. It is
        // not parsed as JSON, so quotes and leading blanks belong to it.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");

        QTest::newRow("value with quotes") << "{\"object\":\"Statusview\",\"method\":\"StatusAppend\",\"Text\":\"Ready\"}"
                                           << "\"Ready\"";
        QTest::newRow("blank belongs to the value") << "{\"object\":\"Statusview\",\"method\":\"StatusAppend\",\"Text\": \"Ready\"}"
                                                    << " \"Ready\"";
        QTest::newRow("ends at the comma") << "{\"object\":\"Statusview\",\"method\":\"StatusAppend\",\"Text\":\"a\",\"b\":1}"
                                           << "\"a\"";
        QTest::newRow("no key Text") << "{\"object\":\"Statusview\",\"method\":\"StatusAppend\"}" << "";
        // Neither a comma nor a brace follows the value, so the result is empty and not the rest
        // of the message.
        QTest::newRow("no end") << "{\"object\":\"Statusview\",\"method\":\"StatusAppend\",\"Text\":\"open" << "";
        // Both names, Statusview and StatusAppend, have to occur. This row and the next one each
        // lack one of them and yield nothing, although a Text is there.
        QTest::newRow("other object") << "{\"object\":\"Console\",\"method\":\"StatusAppend\",\"Text\":\"a\"}" << "";
        QTest::newRow("other method") << "{\"object\":\"Statusview\",\"method\":\"Clear\",\"Text\":\"a\"}" << "";
    }
    void statusAppendTextIsTheRawValueOfText()
    {
        QFETCH(QString, message);
        QFETCH(QString, expected);
        QCOMPARE(WebSocketServer::statusAppendText(message), expected);
    }

    void broadcastReachesEveryClientWithItsStatusLine_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expectedLine");
        QTest::addColumn<int>("expectedType");

        QTest::newRow("plain") << "hello" << line("#888888", "Server", "Message: hello") << 5;
        QTest::newRow("error") << "an error occurred" << line("#FF0000", "Server", "Message: an error occurred") << 4;
        QTest::newRow("status text")
            << "{\"object\":\"Statusview.StatusAppend\",\"Text\":\"Ready\"}" << line("#000000", "Status", "&quot;Ready&quot;")
            << 1;
        // The two names alone make it a status text of type 1. With no Text to show, the line is
        // still sent, with nothing behind the tab.
        QTest::newRow("status text missing") << "{\"call\":\"Statusview.StatusAppend\"}" << line("#000000", "Status", "")
                                             << 1;
        // The word "error" is looked for in the whole message and is tested before the status
        // text. So the line shows the complete JSON with source "Server" and type 4, and not just
        // the value of Text.
        QTest::newRow("error wins over status text")
            << "{\"object\":\"Statusview.StatusAppend\",\"Text\":\"error 7\"}"
            << line("#FF0000", "Server",
                    "Message: {&quot;object&quot;:&quot;Statusview.StatusAppend&quot;,&quot;Text&quot;:&quot;error 7&quot;}")
            << 4;
        QTest::newRow("markup") << "<img src=x>" << line("#888888", "Server", "Message: &lt;img src=x&gt;") << 5;
    }
    void broadcastReachesEveryClientWithItsStatusLine()
    {
        QFETCH(QString, message);
        QFETCH(QString, expectedLine);
        QFETCH(int, expectedType);

        QVERIFY(openClient("a"));
        QVERIFY(openClient("b"));
        // Drops the lines about the two connections, so that the size below counts the broadcast
        // alone.
        m_status->clear();
        // The first argument must show up neither in the status line nor in what the clients
        // receive.
        m_server->sendMessage(QStringLiteral("ignored"), message);
        // One line per broadcast, not one per client: two clients are connected and the count is
        // 1. There is no wait before the check, so the signal has to be sent within sendMessage().
        QCOMPARE(m_status->size(), 1);
        QCOMPARE(m_status->at(0).at(0).toString(), expectedLine);
        QCOMPARE(m_status->at(0).at(1).toInt(), expectedType);
        for (const QString name : { "a", "b" }) {
            WebSocketTestClients::Event text;
            QVERIFY2(m_clients->waitFor(name, "text", &text), qPrintable(name));
            QCOMPARE(text.data.value("text").toString(), message);
        }
    }

    void clientTextReachesTheHubUnchanged_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expectedLine");
        QTest::addColumn<int>("expectedType");

        QTest::newRow("plain grey") << "hello" << line("#888888", "Client", "Message: hello") << 5;
        QTest::newRow("error red") << "sensor error 3" << line("#FF0000", "Client", "Message: sensor error 3") << 4;
        // The search for "error" heeds the case: "Error 3" stays grey with type 5, while "sensor
        // error 3" turns red with type 4.
        QTest::newRow("Error is not error") << "Error 3" << line("#888888", "Client", "Message: Error 3") << 5;
        // The status line carries the escaped text, but the hub must get the original one. The
        // "%1" at the end has to survive both ways.
        QTest::newRow("markup escaped")
            << "<a href=\"file:///\">x</a>%1" << line("#888888", "Client", "Message: &lt;a href=&quot;file:///&quot;&gt;x&lt;/a&gt;%1")
            << 5;
        QTest::newRow("umlauts") << "Prüfung bestanden: 5 °C" << line("#888888", "Client", "Message: Prüfung bestanden: 5 °C")
                                 << 5;
    }
    void clientTextReachesTheHubUnchanged()
    {
        QFETCH(QString, text);
        QFETCH(QString, expectedLine);
        QFETCH(int, expectedType);

        QVERIFY(openClient("panel"));
        m_status->clear();
        m_clients->send("panel", text);
        // The server lives in this thread, so the wait must keep the event loop running; a plain
        // sleep would stop the server from reading the text.
        QTRY_COMPARE_WITH_TIMEOUT(m_received->size(), 1, 20000);
        QCOMPARE(m_received->at(0).at(0).toString(), QStringLiteral("/panel"));
        QCOMPARE(m_received->at(0).at(1).toString(), text);
        // Exactly one line, compared without a further wait: it has to be out by the time the hub
        // has reported the text.
        QCOMPARE(statusLines(), QStringList{ expectedLine });
        QCOMPARE(m_status->at(0).at(1).toInt(), expectedType);
    }

    void binaryMessageComesBackToItsSenderOnly()
    {
        QVERIFY(openClient("a"));
        QVERIFY(openClient("b"));
        m_status->clear();
        // The length is given because the leading zero byte would otherwise end the string at
        // once. The 12 bytes are four raw values, the seven characters of " binary" and the
        // closing zero of the literal.
        QByteArray bytes("\x00\x01\xfe\xff binary", 12);
        bytes += QByteArray(60000, '\x7f');
        m_clients->sendBinary("a", bytes);
        WebSocketTestClients::Event echo;
        QVERIFY(m_clients->waitFor("a", "binary", &echo));
        // The client process reports binary data as hex digits, which are turned back into bytes
        // for the comparison.
        QCOMPARE(QByteArray::fromHex(echo.data.value("hex").toString().toLatin1()), bytes);
        QVERIFY(!m_clients->hasEvent("b", "binary"));
        // Binary data goes past the hub: it causes no status line and no clientMessageReceived.
        QVERIFY(statusLines().isEmpty());
        QCOMPARE(m_received->size(), 0);
    }

    void secondClientPausesUntilOneLeaves()
    {
        QVERIFY(openClient("a"));
        QCOMPARE(statusLines(), QStringList{ line("#000000", "Server", "New client connected: /a") });
        m_status->clear();
        QVERIFY(openClient("b"));
        // The second client fills the last place, so the line about the limit comes first and the
        // one about the client itself after it.
        QCOMPARE(statusLines(), (QStringList{ line("#000000", "Server", "Max. clients connected: 2"),
                                              line("#000000", "Server", "New client connected: /b") }));
        QCOMPARE(m_server->clients().size(), 2);

        // A third client waits in the handshake while accepting is paused.
        m_status->clear();
        m_clients->open("c", url("/c"), AllowedOrigin);
        // "requested" comes before "opened", so c is known to have asked while the server still
        // counts two clients.
        QVERIFY(m_clients->waitFor("c", "requested"));
        QCOMPARE(m_server->clients().size(), 2);

        // The place that a gives up lets c in without a new attempt of its own; c has been waiting
        // since its request.
        m_clients->close("a");
        QVERIFY(m_clients->waitFor("a", "closed"));
        QVERIFY(m_clients->waitFor("c", "opened"));
        // The number behind "Resume accepting clients" is the count of free places: two allowed,
        // one still connected, so 1. Further down, when the last client has left, it is 2.
        QCOMPARE(statusLines().mid(0, 2), (QStringList{ line("#000000", "Server", "Client disconnected: /a"),
                                                        line("#000000", "Server", "Resume accepting clients: 1") }));
        QCOMPARE(statusLines().mid(2), (QStringList{ line("#000000", "Server", "Max. clients connected: 2"),
                                                     line("#000000", "Server", "New client connected: /c") }));

        m_status->clear();
        // The two leave one after the other, with a wait for their lines in between. Closing both
        // at once would leave the order of the four lines open.
        m_clients->close("b");
        QVERIFY(m_clients->waitFor("b", "closed"));
        QTRY_COMPARE(m_status->size(), 2);
        m_clients->close("c");
        QVERIFY(m_clients->waitFor("c", "closed"));
        QTRY_COMPARE(m_status->size(), 4);
        QCOMPARE(statusLines(), (QStringList{ line("#000000", "Server", "Client disconnected: /b"),
                                              line("#000000", "Server", "Resume accepting clients: 1"),
                                              line("#000000", "Server", "Client disconnected: /c"),
                                              line("#000000", "Server", "Resume accepting clients: 2") }));
        QVERIFY(m_server->clients().isEmpty());
    }

    void clientBeyondTheLimitInTheHandshakeIsClosed()
    {
        QVERIFY(openClient("a"));
        // Both handshakes reach the server before it runs again, so the
        // second of them arrives after accepting was paused.
        m_clients->open("b", url("/b"), AllowedOrigin);
        m_clients->open("c", url("/c"), AllowedOrigin);
        // Waits without running the event loop of this thread, and so without letting the server
        // act. With waitFor() the server could finish b before c has asked.
        QVERIFY(m_clients->waitForBlocking("b", "requested"));
        QVERIFY(m_clients->waitForBlocking("c", "requested"));
        // Cleared before the server runs again, so that the line about the refusal cannot get
        // lost.
        m_status->clear();

        // Both handshakes succeed; the one that came second is closed at once.
        QVERIFY(m_clients->waitFor("b", "opened"));
        QVERIFY(m_clients->waitFor("c", "opened"));
        QTRY_VERIFY_WITH_TIMEOUT(m_clients->hasEvent("b", "closed") || m_clients->hasEvent("c", "closed"), 20000);
        // Which of the two comes second is not fixed, so the test finds out and works with the
        // outcome.
        const QString refused = m_clients->hasEvent("b", "closed") ? "b" : "c";
        const QString survivor = refused == "b" ? "c" : "b";
        QVERIFY(!m_clients->hasEvent(survivor, "closed"));
        WebSocketTestClients::Event closed;
        QVERIFY(m_clients->waitFor(refused, "closed", &closed));
        // 1008 is the WebSocket close code for a policy violation. The client has completed its
        // handshake, so it is turned away by a close frame and not by an HTTP status.
        QCOMPARE(closed.data.value("code").toInt(), 1008);
        QCOMPARE(closed.data.value("reason").toString(), QStringLiteral("Too many clients"));
        QCOMPARE(m_server->clients().size(), 2);
        QVERIFY(statusLines().contains(line("#000000", "Server", "Client refused, max. clients connected: 2")));

        // The refused one took no place: broadcasts go to the two clients.
        m_server->sendMessage(QString(), QStringLiteral("to all"));
        QVERIFY(m_clients->waitFor("a", "text"));
        QVERIFY(m_clients->waitFor(survivor, "text"));
    }

    void onlyListedOriginsGetIn_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("listed") << AllowedOrigin << true;
        // The comparison ignores the case, as scheme and host of an origin do not depend on it.
        QTest::newRow("listed, other case") << "HTTP://LOCALHOST:8080" << true;
        QTest::newRow("foreign site") << "https://example.org" << false;
        QTest::newRow("other port") << "http://localhost:8081" << false;
        // Starts with the allowed origin but names another host. It would pass a check that only
        // compares the beginning.
        QTest::newRow("listed as prefix") << "http://localhost:8080.example.org" << false;
        // A missing header is refused like a wrong one, and the status line then ends after the
        // colon.
        QTest::newRow("no origin header") << QString() << false;
    }
    void onlyListedOriginsGetIn()
    {
        QFETCH(QString, origin);
        QFETCH(bool, accepted);

        m_clients->open("x", url("/x"), origin);
        if (accepted) {
            QVERIFY(m_clients->waitFor("x", "opened"));
            QCOMPARE(m_server->clients().size(), 1);
            return;
        }
        WebSocketTestClients::Event refused;
        QVERIFY(m_clients->waitFor("x", "refused", &refused));
        // The refusal comes as the HTTP answer to the handshake, so the connection never becomes a
        // WebSocket and never enters clients().
        QCOMPARE(refused.data.value("status").toInt(), 403);
        QVERIFY(m_server->clients().isEmpty());
        QCOMPARE(statusLines(),
                 QStringList{ line("#000000", "Server", "Client refused, origin not allowed: " + origin.toHtmlEscaped()) });
    }

    void oversizedMessageClosesTheConnection_data()
    {
        QTest::addColumn<bool>("binary");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("accepted");

        // The limit itself is still allowed: 4096 passes and 4097 does not, for text as for
        // binary.
        QTest::newRow("text at the limit") << false << 4096 << true;
        QTest::newRow("text over the limit") << false << 4097 << false;
        QTest::newRow("binary at the limit") << true << 4096 << true;
        QTest::newRow("binary far over the limit") << true << 3 * 1024 * 1024 << false;
    }
    void oversizedMessageClosesTheConnection()
    {
        QFETCH(bool, binary);
        QFETCH(int, size);
        QFETCH(bool, accepted);

        // Set before the client connects, so that the limit already holds for its connection.
        m_server->setMaxMessageSize(4096);
        QVERIFY(openClient("big"));
        m_status->clear();
        if (binary)
            m_clients->sendBinary("big", QByteArray(size, 'b'));
        else
            m_clients->send("big", QString(size, QLatin1Char('t')));

        if (accepted) {
            if (binary) {
                WebSocketTestClients::Event echo;
                QVERIFY(m_clients->waitFor("big", "binary", &echo));
                // Two hex digits per byte: 4096 bytes come back as 8192 characters.
                QCOMPARE(echo.data.value("hex").toString().size(), 2 * size);
            } else {
                QTRY_COMPARE_WITH_TIMEOUT(m_received->size(), 1, 20000);
                QCOMPARE(m_received->at(0).at(1).toString().size(), size);
            }
            return;
        }
        WebSocketTestClients::Event closed;
        QVERIFY(m_clients->waitFor("big", "closed", &closed));
        // 1009 is the WebSocket close code for a message that is too big.
        QCOMPARE(closed.data.value("code").toInt(), 1009);
        // The client may report the close before the server has removed it from its list, so this
        // check waits.
        QTRY_VERIFY(m_server->clients().isEmpty());
        QCOMPARE(m_received->size(), 0);
        QVERIFY(!m_clients->hasEvent("big", "binary"));
        QVERIFY2(statusLines().contains(line("#000000", "Server", "Message too large, connection closed: /big")),
                 qPrintable(statusLines().join('\n')));
    }

    // A client that sends binary messages and never reads the echoes: the
    // server must not keep them all (they grew without bound).
    void clientThatNeverReadsIsCutOff()
    {
        m_server->setMaxPendingBytes(256 * 1024);
        // A plain TCP socket takes the place of a WebSocket client here, because a client library
        // would go on reading by itself.
        QTcpSocket raw;
        // Binding creates the system socket before connecting. The buffer size has to be set
        // before the connection is made to count for its window.
        QVERIFY(raw.bind(QHostAddress(QHostAddress::LocalHost), 0));
        // A small receive window: the echoes stop in the server sooner.
        raw.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
        raw.connectToHost(QHostAddress(QHostAddress::LocalHost), m_server->serverPort());
        QTRY_COMPARE_WITH_TIMEOUT(raw.state(), QAbstractSocket::ConnectedState, 5000);
        raw.write(QStringLiteral("GET /mute HTTP/1.1\r\nHost: 127.0.0.1:%1\r\nUpgrade: websocket\r\n"
                                 "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                                 "Sec-WebSocket-Version: 13\r\nOrigin: %2\r\n\r\n")
                      .arg(m_server->serverPort())
                      .arg(AllowedOrigin)
                      .toLatin1());
        // The server answers in this thread's event loop.
        QByteArray answer;
        // The answer may come in pieces, so the parts are added up until the blank line that ends
        // the HTTP header.
        QTRY_VERIFY_WITH_TIMEOUT((answer += raw.readAll()).contains("\r\n\r\n"), 5000);
        QVERIFY2(answer.startsWith("HTTP/1.1 101"), answer.constData());
        QTRY_COMPARE(m_server->clients().size(), 1);
        // Serves to recognise the client. Once clients() no longer contains the pointer, the
        // object may be gone, so the code below looks there before each use.
        QWebSocket *client = m_server->clients().first();
        // From here on the client reads nothing.
        raw.setReadBufferSize(1);

        // Masked binary frames of 64 KiB (a zero mask leaves the bytes as they are).
        QByteArray frame("\x82\xff", 2);
        // Writes the length with the highest byte first: 65536 becomes 00 00 00 00 00 01 00 00. It
        // is one more than the two-byte form of the length can hold.
        for (int shift = 56; shift >= 0; shift -= 8)
            frame += char((quint64(65536) >> shift) & 0xff);
        frame += QByteArray(4, '\0');
        frame += QByteArray(65536, 'e');
        qint64 mostPending = 0;
        // At most 640 frames of 64 KiB, 40 MiB in all and 160 times the limit. The loop ends as
        // soon as the server drops the client.
        for (int sent = 0; sent < 640 && m_server->clients().contains(client); ++sent) {
            raw.write(frame);
            // Client and server share this thread, so writing and event handling take turns:
            // without processEvents() the server would neither read nor echo. The 20 turns keep a
            // blocked write from holding up the loop for good.
            for (int turn = 0; turn < 20 && raw.bytesToWrite() > 0 && m_server->clients().contains(client); ++turn) {
                raw.waitForBytesWritten(10);
                QCoreApplication::processEvents();
            }
            if (m_server->clients().contains(client))
                mostPending = qMax(mostPending, client->bytesToWrite());
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_server->clients().isEmpty(), 5000);
        // The limit may be passed by one echo, the one that makes the server notice: 262144 +
        // 65536 bytes, plus 16 for its frame header, gives 327696.
        QVERIFY2(mostPending <= 256 * 1024 + 65536 + 16, qPrintable(QString::number(mostPending)));
        QVERIFY2(statusLines().contains(line("#000000", "Server", "Client does not read, connection closed: /mute")),
                 qPrintable(statusLines().join('\n')));
    }

    // A client that stays silent gives its slot back.
    void idleClientIsClosed()
    {
        // In milliseconds. Both clients connect at about 0; b writes at about 1000, which moves
        // its end to about 3000, while a is due at about 2000.
        m_server->setIdleTimeout(2000);
        QVERIFY(openClient("a"));
        QVERIFY(openClient("b"));
        m_status->clear();
        // A message keeps a client in.
        QTest::qWait(1000);
        m_clients->send("b", QStringLiteral("still here"));
        WebSocketTestClients::Event closed;
        QVERIFY(m_clients->waitFor("a", "closed", &closed));
        // 1001 is the WebSocket close code for "going away".
        QCOMPARE(closed.data.value("code").toInt(), 1001);
        QVERIFY(!m_clients->hasEvent("b", "closed"));
        QTRY_COMPARE(m_server->clients().size(), 1);
        // With b still connected, c can only open because the place of a has become free.
        QVERIFY(openClient("c"));
        QVERIFY2(statusLines().contains(line("#000000", "Server", "Client idle, connection closed: /a")),
                 qPrintable(statusLines().join('\n')));
    }

    void listensOnTheLoopbackAddressByDefault()
    {
        QCOMPARE(m_server->serverAddress(), QHostAddress(QHostAddress::LocalHost));
        // Another address of the loopback range reaches every socket bound
        // to all addresses, and none bound to 127.0.0.1 alone.
        QTcpSocket other;
        other.connectToHost(QHostAddress(QStringLiteral("127.0.0.2")), m_server->serverPort());
        QVERIFY(!other.waitForConnected(5000));
        // Refused, and not merely timed out: the system answered that nobody listens on this
        // address and port.
        QCOMPARE(other.error(), QAbstractSocket::ConnectionRefusedError);

        // The check itself tells the two apart: a host that names every
        // address is answered there.
        WebSocketServer everywhere(m_hub.get());
        QVERIFY(everywhere.listen(QHostAddress(QHostAddress::AnyIPv4)));
        QTcpSocket reached;
        reached.connectToHost(QHostAddress(QStringLiteral("127.0.0.2")), everywhere.serverPort());
        // The system completes the TCP connection for a listening socket, so this succeeds
        // although the event loop of the server does not run meanwhile.
        QVERIFY(reached.waitForConnected(5000));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(tst_MessageServer)
#include "tst_messageserver.moc"
