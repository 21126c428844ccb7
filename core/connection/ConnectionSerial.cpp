/*
 * Talks to an instrument on a serial port, one command at a time. A write sends the command with a
 * closing zero byte, starts the reply collector and the timer, and arriving bytes are fed to the
 * collector until it holds a reply that fits the command. Reply, overflow, time-out, refused write
 * and lost port all end in finishWrite(), where m_writePending lets just the first of them report.
 * The first fitting reply after a connect also fills in the model and serial number of the search
 * result.
 */
#include "ConnectionSerial.h"

#include "DeviceReplyFraming.h"
#include "core/measurement/SelectableDevice.h"

namespace Tamvorin {

namespace {
// A Windows driver names its Bluetooth serial ports with a misspelt German text.
const QString MisspeltBluetoothPortDescription = QStringLiteral("Standardm\u00e4\u00dfgige Seriell-\u00fcber-Bluetooth-Verbindung");
const QString BluetoothPortDescription = QStringLiteral("Standardm\u00e4\u00dfige Seriell-\u00fcber-Bluetooth-Verbindung");

// Line prefixes of the model name and the serial number, with the line end that closes their
// values.
struct IdentificationKeys
{
    const char *model;
    const char *serial;
    const char *lineEnd;
};

IdentificationKeys keysForFormat(int replyFormat)
{
    // The first two formats share the model key but differ in serial key and line end, so the
    // format must be known before any value is looked up.
    switch (replyFormat) {
    case DeviceReplyFormat_Generation1:
        return {"80;", "3;", "\n"};
    case DeviceReplyFormat_Generation2:
        return {"80;", "244;", "\r\n"};
    default:
        return {"241;", "248;", "\r\n"};
    }
}

// The value of the first line that starts with key, up to the line end; empty when
// no line starts with it or the line is not ended. Keys are matched at line starts
// only, so "3;" never matches inside "243;".
QString lineValue(const QByteArray &text, const QByteArray &key, const QByteArray &lineEnd)
{
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype at = text.indexOf(key, from);
        if (at < 0)
            return QString();
        // Testing for "\n" covers both line ends, as "\r\n" ends in it too. With key "3;" and text
        // "243;1\n3;77\n", the hit at 2 follows a "4" and is skipped; the next, at 6, follows the
        // line end, and the value runs from 8 up to 10: "77".
        if (at == 0 || text.at(at - 1) == '\n') {
            const qsizetype valueStart = at + key.size();
            const qsizetype end = text.indexOf(lineEnd, valueStart);
            if (end < 0)
                return QString();
            return QString::fromUtf8(text.mid(valueStart, end - valueStart));
        }
        from = at + 1;
    }
    return QString();
}
} // namespace

ConnectionSerial::ConnectionSerial(QObject *parent)
    : Connection(parent)
    , m_serialPort(this)
    , m_portLister(&systemSerialPorts)
    , m_readTimer(this, [this]() { onReadTimeOut(); })
{
    setConnectionType(ConnectionType_Serial);
    m_readTimer.setInterval(ReadTimeoutMs);
    m_readTimer.setScheduler(scheduler());
    connect(&m_serialPort, &QSerialPort::readyRead, this, &ConnectionSerial::onReadyRead);
    connect(&m_serialPort, &QSerialPort::errorOccurred, this, &ConnectionSerial::onPortError);
}

ConnectionSerial::~ConnectionSerial()
{
    if (isDeviceConnected())
        queueDisconnectFromDevice(connectedAddress());
    m_readTimer.stop();
}

void ConnectionSerial::setPortLister(SerialPortLister lister)
{
    // An empty lister restores the system one, so the search can call m_portLister without a
    // check.
    m_portLister = lister ? std::move(lister) : SerialPortLister(&systemSerialPorts);
}

void ConnectionSerial::schedulerChanged()
{
    m_readTimer.setScheduler(scheduler());
}

void ConnectionSerial::closePort()
{
    // clear() works only on an open port; it discards unsent and unread bytes before the close.
    if (m_serialPort.isOpen()) {
        m_serialPort.clear(QSerialPort::AllDirections);
        m_serialPort.close();
    }
}

void ConnectionSerial::resetImplementation()
{
    closePort();
    m_readTimer.stop();
    // A write under way is dropped without writeSerialFinished(); bytes arriving later find no
    // pending write and are discarded.
    m_writePending = false;
    m_reply.clear();
    resetFinished(ErrorType_NoError);
}

void ConnectionSerial::searchDevicesImplementation()
{
    SearchResultList results;
    const QList<SerialPortDescription> ports = m_portLister();
    for (const SerialPortDescription &port : ports) {
        SearchResult result;
        result.name = port.description == MisspeltBluetoothPortDescription ? BluetoothPortDescription
                                                                           : port.description;
        // The port name stands in for the serial number until the first reply supplies one. The
        // address keeps it, since connecting opens the port by that name.
        result.serialNumber = port.portName;
        result.address = port.portName;
        result.devicePlatform = SelectableDevice::DeviceType_Unspecified;
        results.append(result);
    }
    searchDevicesFinished(ErrorType_NoError, results);
}

void ConnectionSerial::connectToDeviceImplementation(const QString &address)
{
    // open() fails on a port that is already open, so one left from an earlier connect is closed
    // first.
    closePort();
    m_serialPort.setPortName(address);
    bool opened = m_serialPort.open(QIODevice::ReadWrite);
    if (opened) {
        // The settings are applied to the open port, and the first refused one stops the chain.
        // The port is then closed again, so a failed connect does not leave it open with half its
        // settings.
        opened = m_serialPort.setBaudRate(BaudRate, QSerialPort::AllDirections)
            && m_serialPort.setDataBits(QSerialPort::Data8) && m_serialPort.setParity(QSerialPort::NoParity)
            && m_serialPort.setStopBits(QSerialPort::OneStop)
            && m_serialPort.setFlowControl(QSerialPort::NoFlowControl);
        if (!opened)
            m_serialPort.close();
    }
    // Set before connectToDeviceFinished(), so a command sent in response to that call already
    // counts as the first one.
    if (opened)
        m_identifyPending = true;
    connectToDeviceFinished(opened ? ErrorType_NoError : ErrorType_DeviceAccess, address);
}

void ConnectionSerial::disconnectFromDeviceImplementation(const QString &address)
{
    m_readTimer.stop();
    m_writePending = false;
    m_reply.clear();
    closePort();
    disconnectFromDeviceFinished(ErrorType_NoError, address);
}

void ConnectionSerial::writeSerialImplementation(const QString &address, const QByteArray &data)
{
    // Whatever was still buffered belongs to no command.
    m_serialPort.readAll();
    m_serialPort.clear(QSerialPort::AllDirections);
    m_address = address;
    m_writtenData = data;
    // The reply state is set before the bytes go out, because a port error raised during write()
    // may already finish the command through onPortError(). The m_writePending test at the end
    // then keeps the timer from starting for a finished command.
    m_reply.start(data);
    m_writePending = true;
    // The zero byte counts too: "DATA1" goes out as 6 bytes, and a write that accepts fewer fails.
    const QByteArray command = data + QByteArray(1, '\0');
    if (m_serialPort.write(command) != command.size()) {
        // The port refused the bytes (cable pulled, port closed): no reply can come.
        finishWrite(ErrorType_DeviceAccess, QByteArray());
        return;
    }
    if (m_writePending)
        m_readTimer.start(ReadTimeoutMs);
}

void ConnectionSerial::finishWrite(ErrorType error, const QByteArray &payload)
{
    // A second end of the same command does nothing, for example a refused write after
    // onPortError() has already reported it.
    if (!m_writePending)
        return;
    // The state is cleared before writeSerialFinished(), so a command started from within that
    // call keeps its own flag, timer and collector.
    m_writePending = false;
    m_readTimer.stop();
    m_reply.clear();
    writeSerialFinished(error, m_address, m_writtenData, payload);
}

void ConnectionSerial::onReadyRead()
{
    if (currentAction() != ActionType_WritingSerialData || !m_writePending) {
        // Nobody asked: drop it, together with what the port still holds.
        m_serialPort.readAll();
        m_serialPort.clear(QSerialPort::AllDirections);
        return;
    }
    // A reply may arrive in pieces. While it is incomplete, neither branch below applies and the
    // next readyRead continues it. The timer is not restarted, so the time-out covers the whole
    // reply, not the gap between pieces.
    DeviceReplyCollector::Status status = m_reply.append(m_serialPort.readAll());
    // One read can bring a stale reply and the right one together; the loop drops the first and
    // goes on with what the collector still holds.
    while (status == DeviceReplyCollector::Complete) {
        const QByteArray payload = m_reply.payload();
        if (isReplyOfCommand(payload, m_writtenData)) {
            // Runs before finishWrite(), so the search result is up to date when the reply is
            // reported. Replies that do not fit the command leave the flag set for a later one.
            if (m_identifyPending) {
                updateSearchResultFromReply(payload, m_writtenData);
                m_identifyPending = false;
            }
            finishWrite(ErrorType_NoError, payload);
            return;
        }
        // The late reply of a command that timed out, or noise: not this command's
        // reply. Its own reply may still follow within the time-out.
        status = m_reply.dropReply();
    }
    if (status == DeviceReplyCollector::Overflow) {
        // More bytes than any reply has: the line carries something else.
        m_serialPort.readAll();
        m_serialPort.clear(QSerialPort::Input);
        finishWrite(ErrorType_InvalidData, QByteArray());
    }
}

void ConnectionSerial::onReadTimeOut()
{
    if (currentAction() == ActionType_WritingSerialData)
        finishWrite(ErrorType_InvalidData, QByteArray());
}

void ConnectionSerial::onPortError(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::UnknownError:
        break;
    default:
        return; // failures of opening and of settings are reported by their operation
    }
    // Once a loss has been handled, the port is closed and the address empty, so further errors
    // from the same loss end here.
    if (!m_serialPort.isOpen() || connectedAddress().isEmpty())
        return;
    // The instrument or its cable went away: the connection ends here instead of
    // failing every later command.
    const QString address = connectedAddress();
    // Address and error text are copied first, since the calls below replace both.
    const QString reason = m_serialPort.errorString();
    m_serialPort.clearError();
    m_readTimer.stop();
    m_serialPort.close();
    setConnectedAddress(QString());
    setConnected(false, address);
    setStatusMessage(tr("Connection to %1 lost: %2").arg(address, reason), address);
    // The waiting command fails last, when the connection already shows as disconnected.
    if (currentAction() == ActionType_WritingSerialData)
        finishWrite(ErrorType_DeviceAccess, QByteArray());
}

SerialReplyIdentification ConnectionSerial::identifyReply(const QByteArray &payload,
                                                          const QByteArray &writtenCommand)
{
    SerialReplyIdentification identification;
    identification.replyFormat = deviceReplyFormat(payload, writtenCommand);
    const IdentificationKeys keys = keysForFormat(identification.replyFormat);
    identification.modelName = lineValue(payload, keys.model, keys.lineEnd);
    identification.serialNumber = lineValue(payload, keys.serial, keys.lineEnd);
    return identification;
}

void ConnectionSerial::updateSearchResultFromReply(const QByteArray &payload, const QByteArray &writtenCommand)
{
    const SerialReplyIdentification identification = identifyReply(payload, writtenCommand);
    SearchResultList results = searchResultList();
    for (SearchResult &result : results) {
        if (result.address != connectedAddress())
            continue;
        // A value missing from the reply leaves the entry as the search filled it, with the port's
        // description or name.
        if (!identification.modelName.isEmpty())
            result.name = identification.modelName;
        if (!identification.serialNumber.isEmpty())
            result.serialNumber = identification.serialNumber;
        result.devicePlatform = identification.replyFormat;
    }
    setSearchResultList(results);
}

} // namespace Tamvorin
