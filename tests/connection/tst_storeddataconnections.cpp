/*
 * Checks the two transports that answer from stored data instead of a device: ConnectionFile from
 * a file on disk and ConnectionStaticData from a buffer that the caller sets. The tests queue a
 * request and look at the outcome right after the call, with no event loop in between, so they
 * hold only while the transports finish a queued request inside that call. Outcomes come either
 * from the connection's last error and last action, through lastErrorOf, or from its signals,
 * through writeSerial and ConnectionSignalLog. Connections and temporary directories are local to
 * a test, so no state passes from one test to the next.
 */
#include "TestEnvironment.h"

#include "connection/ConnectionSignalLog.h"

#include "core/connection/ConnectionFile.h"
#include "core/connection/ConnectionStaticData.h"
#include "core/measurement/SelectableDevice.h"

#include <QDir>
#include <QTemporaryDir>

using namespace Tamvorin;
using TamvorinTest::ConnectionSignalLog;

namespace {

// Only storedDataTransportsHaveNoGatt uses these two, as arguments of requests that it expects to
// be refused.
const QBluetoothUuid Service(QUuid::fromString(QLatin1String("0000aaaa-0000-1000-8000-00805f9b34fb")));
const QBluetoothUuid Characteristic(QUuid::fromString(QLatin1String("0000bbbb-0000-1000-8000-00805f9b34fb")));

// What writeSerial collected from the signals of one write. The defaults describe a connection
// that stayed silent.
struct Reply
{
    // Also stays at no error when no signal came at all, so an expected empty answer needs a check
    // of reported as well.
    ErrorType error = ErrorType_NoError;
    QByteArray data;
    // Tells an empty answer (true, data empty) from no answer (false, data empty), which data
    // alone cannot do.
    bool reported = false;
};

// The reply the connection reports for one serial write (the transports answer at once).
Reply writeSerial(Connection &connection, const QString &address, const QByteArray &command)
{
    Reply reply;
    // Both handlers must be connected before the request is queued, because the signals are sent
    // during queueWriteSerial.
    auto received = QObject::connect(&connection, &Connection::receivedSerialDataChanged, &connection,
                                     [&reply](QByteArray data, Connection *, QString, QByteArray) {
                                         reply.data = data;
                                         reply.reported = true;
                                     });
    auto error = QObject::connect(&connection, &Connection::errorChanged, &connection,
                                  [&reply](ErrorType e, ActionType action, Connection *, QString) {
                                      // Errors of other actions are ignored. If several arrive for
                                      // the write, the last one stays.
                                      if (action == ActionType_WritingSerialData)
                                          reply.error = e;
                                  });
    connection.queueWriteSerial(address, command);
    // Both lambdas refer to the local reply. Left connected, they would run again on the next
    // write of the same connection and write into a reply that has already been returned.
    QObject::disconnect(received);
    QObject::disconnect(error);
    return reply;
}

// Ties the last error to the action it belongs to. If another action was the last to report, the
// result is ErrorType(-1), so that an error left by an earlier step is not taken for the outcome
// of this one.
ErrorType lastErrorOf(Connection &connection, ActionType action)
{
    return connection.lastErrorAction() == action ? connection.lastError() : ErrorType(-1);
}

// Returns the full path of the new file, or an empty string when it cannot be opened for writing.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // Without QIODevice::Text the bytes go out unchanged, so the \r\n line ends can be compared
    // exactly on every platform.
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // The QFile destructor flushes and closes the file on return, so a connection that opens it
    // afterwards sees the whole content.
    file.write(content);
    return path;
}

} // namespace

// A slot ending in _data supplies the rows for the slot of the same name without that ending.
// There is no init or cleanup slot, so a test has to build everything it uses.
class TestStoredDataConnections : public QObject
{
    Q_OBJECT
private slots:
    void fileAnswersData1OnceWithWholeFile();
    void fileThatCannotBeOpenedIsNotConnected_data();
    void fileThatCannotBeOpenedIsNotConnected();
    void fileAnswersOnlyTheExactCommand_data();
    void fileAnswersOnlyTheExactCommand();
    void fileDisconnectNeedsTheOpenPath();
    void fileResetClosesTheFile();
    void fileSearchFindsOneEntry();
    void staticDataAnswersEveryData1WithBuffer();
    void staticDataAnswersOnlyTheExactCommand();
    void staticDataResetEmptiesBuffer();
    void staticDataConnectsToAnyAddress();
    void staticDataAnswersItsEmptySearchAddress();
    void storedDataTransportsHaveNoGatt();
    void destroyingConnectedTransportDisconnectsDevice();
    void transportsReportTheirType();
};

void TestStoredDataConnections::fileAnswersData1OnceWithWholeFile()
{
    QTemporaryDir dir;
    const QByteArray content("241;M4175 R2\r\n248;465099\r\n12;150.5\r\n");
    const QString path = writeFile(dir, QStringLiteral("reply.txt"), content);
    ConnectionFile connection;
    connection.queueConnectToDevice(path);
    QCOMPARE(lastErrorOf(connection, ActionType_ConnectingDevice), ErrorType_NoError);
    QVERIFY(connection.isDeviceConnected());

    Reply first = writeSerial(connection, path, "DATA1");
    QCOMPARE(first.error, ErrorType_NoError);
    QCOMPARE(first.data, content); // unframed, as the device parses it
    Reply second = writeSerial(connection, path, "DATA1");
    QCOMPARE(second.error, ErrorType_NoError);
    // A file that has been read to its end gives an empty answer, not an error and not silence.
    QVERIFY(second.reported);
    QVERIFY(second.data.isEmpty());
}

void TestStoredDataConnections::fileThatCannotBeOpenedIsNotConnected_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::newRow("missing file") << QStringLiteral("missing.txt");
    // This path exists but is the temporary directory itself, so a transport that only checked for
    // existence would fail this row.
    QTest::newRow("folder") << QStringLiteral(".");
}

void TestStoredDataConnections::fileThatCannotBeOpenedIsNotConnected()
{
    QFETCH(QString, relativePath);
    QTemporaryDir dir;
    // QDir::filePath only joins the names and does not touch the disk, so the missing file stays
    // missing.
    const QString path = QDir(dir.path()).filePath(relativePath);
    ConnectionFile connection;
    // The log has to be attached before the connect, since the status message is sent during that
    // call.
    ConnectionSignalLog log(&connection);
    connection.queueConnectToDevice(path);
    QCOMPARE(lastErrorOf(connection, ActionType_ConnectingDevice), ErrorType_DeviceAccess);
    QVERIFY(!connection.isDeviceConnected());
    QVERIFY(log.lines(QStringLiteral("connected")).isEmpty());
    // The user learns which file failed.
    QCOMPARE(log.lines(QStringLiteral("status")).size(), 1);
    QVERIFY(log.lines(QStringLiteral("status")).first().contains(path));
}

void TestStoredDataConnections::fileAnswersOnlyTheExactCommand_data()
{
    QTest::addColumn<QByteArray>("command");
    // The explicit length keeps the trailing zero. Built from the literal alone, the array would
    // end before it and hold DATA1, the very command that is accepted.
    QTest::newRow("trailing zero") << QByteArray("DATA1\0", 6);
    QTest::newRow("line end") << QByteArray("DATA1\r\n");
    QTest::newRow("other command") << QByteArray("DISP_000");
    QTest::newRow("lower case") << QByteArray("data1");
}

void TestStoredDataConnections::fileAnswersOnlyTheExactCommand()
{
    QFETCH(QByteArray, command);
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("reply.txt"), "26;4.1\r\n");
    ConnectionFile connection;
    connection.queueConnectToDevice(path);
    const Reply reply = writeSerial(connection, path, command);
    QCOMPARE(reply.error, ErrorType_NotImplemented);
    QVERIFY(reply.data.isEmpty());
    // Nothing was read: the real request still gets everything.
    QCOMPARE(writeSerial(connection, path, "DATA1").data, QByteArray("26;4.1\r\n"));
}

void TestStoredDataConnections::fileDisconnectNeedsTheOpenPath()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("reply.txt"), "26;4.1\r\n");
    ConnectionFile connection;
    connection.queueConnectToDevice(path);
    // This path differs from the open one, so the request is refused and the file stays open. Only
    // the path given to the connect closes it.
    connection.queueDisconnectFromDevice(dir.filePath(QStringLiteral("other.txt")));
    QCOMPARE(lastErrorOf(connection, ActionType_DisconnectingDevice), ErrorType_NotConnected);
    QVERIFY(connection.isFileOpen());

    connection.queueDisconnectFromDevice(path);
    QCOMPARE(lastErrorOf(connection, ActionType_DisconnectingDevice), ErrorType_NoError);
    QVERIFY(!connection.isFileOpen());
    QVERIFY(!connection.isDeviceConnected());
}

void TestStoredDataConnections::fileResetClosesTheFile()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("reply.txt"), "26;4.1\r\n");
    ConnectionFile connection;
    connection.queueConnectToDevice(path);
    // No disconnect comes first, so closing the file and dropping the connected state are the work
    // of the reset itself.
    connection.queueReset();
    QCOMPARE(lastErrorOf(connection, ActionType_Resetting), ErrorType_NoError);
    QVERIFY(!connection.isFileOpen());
    QVERIFY(!connection.isDeviceConnected());
    // Not connected any more: the request does not reach the file.
    const Reply reply = writeSerial(connection, path, "DATA1");
    QCOMPARE(reply.error, ErrorType_NotConnected);
    QVERIFY(reply.data.isEmpty());
}

void TestStoredDataConnections::fileSearchFindsOneEntry()
{
    ConnectionFile connection;
    connection.queueSearchDevices();
    QCOMPARE(lastErrorOf(connection, ActionType_SearchingDevices), ErrorType_NoError);
    const SearchResultList results = connection.searchResultList();
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().name, QStringLiteral("File"));
    // The entry names no file, so whoever connects has to supply the path.
    QVERIFY(results.first().address.isEmpty());
    QCOMPARE(results.first().devicePlatform, int(SelectableDevice::DeviceType_Unspecified));
    QCOMPARE(results.first().connection, &connection);
}

// Unlike a file, the buffer is not used up by reading: two requests give the same bytes. New data
// set while connected is served by the next request without a reconnect.
void TestStoredDataConnections::staticDataAnswersEveryData1WithBuffer()
{
    ConnectionStaticData connection;
    connection.setStaticData("248;77\r\n");
    connection.queueConnectToDevice(QStringLiteral("qr"));
    QCOMPARE(writeSerial(connection, QStringLiteral("qr"), "DATA1").data, QByteArray("248;77\r\n"));
    QCOMPARE(writeSerial(connection, QStringLiteral("qr"), "DATA1").data, QByteArray("248;77\r\n"));
    connection.setStaticData("248;78\r\n");
    QCOMPARE(writeSerial(connection, QStringLiteral("qr"), "DATA1").data, QByteArray("248;78\r\n"));
}

void TestStoredDataConnections::staticDataAnswersOnlyTheExactCommand()
{
    ConnectionStaticData connection;
    connection.setStaticData("248;77\r\n");
    connection.queueConnectToDevice(QStringLiteral("qr"));
    // Length 6 includes the zero byte, which makes this a different command from DATA1, as with
    // the file transport.
    const Reply reply = writeSerial(connection, QStringLiteral("qr"), QByteArray("DATA1\0", 6));
    QCOMPARE(reply.error, ErrorType_NotImplemented);
    QVERIFY(reply.data.isEmpty());
}

void TestStoredDataConnections::staticDataResetEmptiesBuffer()
{
    ConnectionStaticData connection;
    connection.setStaticData("248;77\r\n");
    // The reset drops the data and not just a connection. A later connect still works, and DATA1
    // then reports an empty answer without an error.
    connection.queueReset();
    QVERIFY(connection.staticData().isEmpty());
    connection.queueConnectToDevice(QStringLiteral("qr"));
    const Reply reply = writeSerial(connection, QStringLiteral("qr"), "DATA1");
    QCOMPARE(reply.error, ErrorType_NoError);
    QVERIFY(reply.reported);
    QVERIFY(reply.data.isEmpty());
}

void TestStoredDataConnections::staticDataConnectsToAnyAddress()
{
    ConnectionStaticData connection;
    connection.queueConnectToDevice(QStringLiteral("any text at all"));
    QCOMPARE(lastErrorOf(connection, ActionType_ConnectingDevice), ErrorType_NoError);
    QVERIFY(connection.isDeviceConnected());
    connection.queueSearchDevices(); // disconnects first, then lists itself
    QCOMPARE(connection.searchResultList().size(), 1);
    QCOMPARE(connection.searchResultList().first().name, QStringLiteral("Static Data"));
    QVERIFY(!connection.isDeviceConnected());
}

void TestStoredDataConnections::staticDataAnswersItsEmptySearchAddress()
{
    // The listed entry has an empty address. A connect to it ends as "already
    // connected" (the empty address is the connected one of an idle
    // connection), and the buffer is read all the same.
    ConnectionStaticData connection;
    connection.setStaticData("248;77\r\n");
    connection.queueConnectToDevice(QString());
    QCOMPARE(lastErrorOf(connection, ActionType_ConnectingDevice), ErrorType_AlreadyConnected);
    const Reply reply = writeSerial(connection, QString(), "DATA1");
    QCOMPARE(reply.error, ErrorType_NoError);
    QCOMPARE(reply.data, QByteArray("248;77\r\n"));
}

void TestStoredDataConnections::storedDataTransportsHaveNoGatt()
{
    ConnectionStaticData staticData;
    ConnectionFile file;
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("reply.txt"), "26;4.1\r\n");
    // The casts give the braced list a single element type, which the loop cannot deduce from two
    // different pointer types.
    for (Connection *connection : {static_cast<Connection *>(&staticData), static_cast<Connection *>(&file)}) {
        // Static data takes any text as its address, so the file path serves both transports.
        // Connecting first rules out a refusal merely for not being connected.
        connection->queueConnectToDevice(path);
        connection->queueReadGatt(path, Service, Characteristic);
        QCOMPARE(lastErrorOf(*connection, ActionType_ReadingGattData), ErrorType_NotImplemented);
        connection->queueWriteGatt(path, Service, Characteristic, "x");
        QCOMPARE(lastErrorOf(*connection, ActionType_WritingGattData), ErrorType_NotImplemented);
        // A refused request must not leave the connection busy.
        QCOMPARE(connection->currentAction(), ActionType_Idle);
    }
}

void TestStoredDataConnections::destroyingConnectedTransportDisconnectsDevice()
{
    // Declared outside the block because the lambda still appends to it while the connection is
    // being deleted.
    QStringList reports;
    {
        auto *connection = new ConnectionStaticData;
        connection->queueConnectToDevice(QStringLiteral("qr"));
        // Attached after the connect, so that only the disconnect is recorded. The transport has
        // to send it before ~QObject runs, which removes the signal connections.
        QObject::connect(connection, &Connection::connectedStatusChanged, connection,
                         [&reports](bool connected, Connection *, QString address) {
                             reports << QStringLiteral("%1 %2").arg(int(connected)).arg(address);
                         });
        delete connection;
    }
    // Exactly one report is expected, with connected false (0) and the address still known.
    QCOMPARE(reports, QStringList{QStringLiteral("0 qr")});
}

void TestStoredDataConnections::transportsReportTheirType()
{
    QCOMPARE(ConnectionFile().connectionType(), ConnectionType_File);
    QCOMPARE(ConnectionStaticData().connectionType(), ConnectionType_StaticData);
    QObject parent;
    // Not deleted here: the parent on the stack destroys it at the end of the test.
    auto *owned = new ConnectionFile(&parent);
    QCOMPARE(owned->parent(), &parent);
}

TAMVORIN_TEST_GUILESS_MAIN(TestStoredDataConnections)
#include "tst_storeddataconnections.moc"
