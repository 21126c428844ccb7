// Web-channel messages over a WebSocket: the wrapper turns each accepted
// connection into a transport for a QWebChannel, a python3-websockets client
// initialises the channel, calls a published object and sets its property;
// the transport's answers to text that is no JSON object.
#include "TestEnvironment.h"
#include "WebSocketTestClients.h"

#include "core/reporting/messageserver/WebSocketClientWrapper.h"
#include "core/reporting/messageserver/WebSocketTransport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QWebChannel>
#include <QWebSocket>
#include <QWebSocketServer>

using namespace Tamvorin;

namespace {

// Used on both sides: the wrapper is told to accept it and the test client sends it as its Origin.
const QString AllowedOrigin = QStringLiteral("http://localhost:8080");

// Message types of the web-channel protocol.
enum ChannelMessage { Init = 3, InvokeMethod = 6, SetProperty = 9, Response = 10 };

// Gives the object as one line of JSON text, ready to be sent as a single text message.
QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

// The object published on the channel. Its property, change signal and invokable method are
// reached through Qt's meta-object, so a client can use them without the channel knowing this
// class.
class Thermometer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double temperature READ temperature WRITE setTemperature NOTIFY temperatureChanged)

public:
    double temperature() const { return m_temperature; }
    void setTemperature(double value)
    {
        // Setting an equal value emits nothing, so the change signal always stands for a real
        // change.
        if (qFuzzyCompare(value, m_temperature))
            return;
        m_temperature = value;
        emit temperatureChanged();
    }
    Q_INVOKABLE QString describe(const QString &place, int count) const
    {
        // Place, count and current temperature fill the markers in that order: "Heizraum", 3 and
        // 48.25 give "Heizraum: 3 x 48.25 °C".
        return QStringLiteral("%1: %2 x %3 °C").arg(place).arg(count).arg(m_temperature);
    }

signals:
    void temperatureChanged();

private:
    // The init reply is expected to carry this starting value.
    double m_temperature = 21.5;
};

class tst_WebChannelTransport : public QObject
{
    Q_OBJECT

private slots:
    // Follows one connection from handshake to close. The steps build on each other: the init
    // reply supplies the numbers by which the later messages address the property and the method,
    // and the method's answer shows the value set before it.
    void publishedObjectRoundTripsThroughTheChannel()
    {
        QWebSocketServer server(QStringLiteral("test"), QWebSocketServer::NonSecureMode);
        // No port is given, so the system picks a free one; the client's address is built from
        // serverPort().
        QVERIFY(server.listen(QHostAddress::LocalHost));
        WebSocketClientWrapper wrapper(&server);
        wrapper.setAllowedOrigins({ AllowedOrigin });
        QWebChannel channel;
        Thermometer thermometer;
        channel.registerObject(QStringLiteral("thermometer"), &thermometer);
        // Becomes null by itself when the transport is deleted, which the last check relies on.
        QPointer<WebSocketTransport> transport;
        connect(&wrapper, &WebSocketClientWrapper::clientConnected, &channel, [&](WebSocketTransport *client) {
            transport = client;
            channel.connectTo(client);
        });

        WebSocketTestClients clients;
        QVERIFY2(clients.start(), qPrintable(clients.errorString()));
        clients.open("page", QStringLiteral("ws://127.0.0.1:%1/channel").arg(server.serverPort()), AllowedOrigin);
        QVERIFY(clients.waitFor("page", "opened"));
        // The client may report the open connection before this side has handled clientConnected,
        // so the check is repeated while events are processed.
        QTRY_VERIFY(transport);
        // Without a parent, no QObject tree deletes the transport; its end has to come from the
        // closed connection.
        QVERIFY(!transport->parent());

        clients.send("page", compact({ { "type", Init }, { "id", 1 } }));
        WebSocketTestClients::Event reply;
        QVERIFY(clients.waitFor("page", "text", &reply));
        const QJsonObject init = QJsonDocument::fromJson(reply.data.value("text").toString().toUtf8()).object();
        QCOMPARE(init.value("type").toInt(), int(Response));
        QCOMPARE(init.value("id").toInt(), 1);
        const QJsonObject published = init.value("data").toObject().value("thermometer").toObject();
        int describe = -1;
        // Each entry is read as a name followed by its number. The prefix test also accepts a name
        // written with its parameter list.
        for (const QJsonValue &method : published.value("methods").toArray()) {
            if (method.toArray().at(0).toString().startsWith(QLatin1String("describe")))
                describe = method.toArray().at(1).toInt();
        }
        int temperature = -1;
        // Here the number comes first, then the name, with the current value at position 3.
        for (const QJsonValue &property : published.value("properties").toArray()) {
            if (property.toArray().at(1).toString() == QLatin1String("temperature")) {
                temperature = property.toArray().at(0).toInt();
                QCOMPARE(property.toArray().at(3).toDouble(), 21.5);
            }
        }
        // Still -1 if the reply did not list the member; sending that number on would only fail
        // later and less clearly.
        QVERIFY(describe >= 0);
        QVERIFY(temperature >= 0);

        // This message carries no id and no answer is awaited, so the effect is read from the
        // object itself. Waiting for 48.25 also makes sure that the method called next sees the
        // new value.
        clients.send("page", compact({ { "type", SetProperty }, { "object", "thermometer" },
                                       { "property", temperature }, { "value", 48.25 } }));
        QTRY_COMPARE(thermometer.temperature(), 48.25);

        // The arguments stand in the order of describe's parameters. The id 2 must come back in
        // the answer and tells it apart from the init reply with id 1.
        clients.send("page", compact({ { "type", InvokeMethod }, { "object", "thermometer" }, { "method", describe },
                                       { "args", QJsonArray{ "Heizraum", 3 } }, { "id", 2 } }));
        QVERIFY(clients.waitFor("page", "text", &reply));
        const QJsonObject answer = QJsonDocument::fromJson(reply.data.value("text").toString().toUtf8()).object();
        QCOMPARE(answer.value("id").toInt(), 2);
        QCOMPARE(answer.value("data").toString(), QStringLiteral("Heizraum: 3 x 48.25 °C"));

        // The transport goes with its connection.
        clients.close("page");
        QVERIFY(clients.waitFor("page", "closed"));
        QTRY_VERIFY(transport.isNull());
    }

    // An origin that is not on the list is refused during the handshake with status 403, and
    // clientConnected is not emitted, so a channel would never get a transport for it.
    void wrapperTurnsForeignOriginsAway()
    {
        QWebSocketServer server(QStringLiteral("test"), QWebSocketServer::NonSecureMode);
        QVERIFY(server.listen(QHostAddress::LocalHost));
        WebSocketClientWrapper wrapper(&server);
        wrapper.setAllowedOrigins({ AllowedOrigin });
        QSignalSpy connected(&wrapper, &WebSocketClientWrapper::clientConnected);

        WebSocketTestClients clients;
        QVERIFY2(clients.start(), qPrintable(clients.errorString()));
        clients.open("evil", QStringLiteral("ws://127.0.0.1:%1/").arg(server.serverPort()), "https://example.org");
        WebSocketTestClients::Event refused;
        QVERIFY(clients.waitFor("evil", "refused", &refused));
        QCOMPARE(refused.data.value("status").toInt(), 403);
        QCOMPARE(connected.size(), 0);
    }

    // Two cases with different warnings: valid JSON whose top level is an array, even an empty
    // one, and text that does not parse at all, including the empty text.
    void textThatIsNoObjectIsOnlyWarnedAbout_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("warning");

        QTest::newRow("array") << "[1,2,3]" << "Received JSON message that is not an object: ";
        QTest::newRow("empty array") << "[]" << "Received JSON message that is not an object: ";
        QTest::newRow("not JSON") << "hello" << "Failed to parse text message as JSON object:";
        QTest::newRow("cut off") << "{\"type\":3," << "Failed to parse text message as JSON object:";
        QTest::newRow("empty") << "" << "Failed to parse text message as JSON object:";
    }
    void textThatIsNoObjectIsOnlyWarnedAbout()
    {
        QFETCH(QString, text);
        QFETCH(QString, warning);

        // The socket is never connected; the text is handed straight to the transport's slot, so
        // no server or client is needed.
        auto *socket = new QWebSocket;
        WebSocketTransport transport(socket);
        QSignalSpy received(&transport, &WebSocketTransport::messageReceived);
        // Has to be set before the call. The test fails if the warning does not come. Escaping
        // makes the text match literally, and the pattern is open at the end because details may
        // follow.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + QRegularExpression::escape(warning)));
        transport.textMessageReceived(text);
        QCOMPARE(received.size(), 0);
    }

    void objectTextBecomesAMessage()
    {
        auto *socket = new QWebSocket;
        WebSocketTransport transport(socket);
        QSignalSpy received(&transport, &WebSocketTransport::messageReceived);
        // The umlaut and the ß show that text beyond ASCII survives the conversion to JSON and
        // back.
        transport.textMessageReceived(QStringLiteral("{\"type\":4,\"text\":\"Grüße\"}"));
        QCOMPARE(received.size(), 1);
        const QJsonObject message = received.at(0).at(0).toJsonObject();
        QCOMPARE(message.value("type").toInt(), 4);
        QCOMPARE(message.value("text").toString(), QStringLiteral("Grüße"));
        // The second argument names the transport the message came from, which is how a channel
        // knows where to send its answer.
        QCOMPARE(received.at(0).at(1).value<QWebChannelAbstractTransport *>(), &transport);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(tst_WebChannelTransport)
#include "tst_webchanneltransport.moc"
