/*
 * Runs a send and reply cycle on the current instrument's connection and keeps its text as a log.
 * Connection and device changes decide which instrument the slots listen to, and visibility
 * decides whether it is in console mode. Manual and timed sends share sendSerialData, which marks
 * a reply as outstanding; onReceivedDataChanged logs the reply and clears the mark, and until then
 * further sends are dropped. The log is changed either by appendToLog, which also limits its
 * length, or as a whole by setSerialRxData.
 */
#include "DataConsoleAppletController.h"

#include "core/connection/Connection.h"
#include "core/device/Clock.h"
#include "core/device/DeviceM6150Extended.h"

#include <QClipboard>
#include <QGuiApplication>

namespace TamvorinUi {

using namespace Tamvorin;

DataConsoleAppletController::DataConsoleAppletController(QObject *parent)
    : AppletControllerM6150(false, parent)
    , m_serialTxTimer(this, [this]() { serialTxTimeout(); }, true)
{
    setObjectName(QLatin1String(ControllerName));
    // The clipboard belongs to QGuiApplication. Under a plain QCoreApplication the pointer stays
    // null and copying does nothing.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        m_clipboard = QGuiApplication::clipboard();
    m_serialTxCommandList = {QStringLiteral("DATA1"), QStringLiteral("DISP_000")};
    m_serialTxTimer.setInterval(m_serialTxTimeoutTime);

    connect(this, &AppletControllerBase::isConnectedChanged, this, &DataConsoleAppletController::onDataConsoleConnected);
    connect(this, &AppletControllerBase::isVisibleChanged, this, &DataConsoleAppletController::onIsVisibleChanged);
    // An instrument that is already connected will not raise isConnectedChanged again, so it is
    // wired here.
    if (isConnected())
        wireInstrument();
}

// QObject would drop the links only in its own destructor, after the members of this class are
// gone; a signal arriving in between would reach a half-destroyed controller.
DataConsoleAppletController::~DataConsoleAppletController()
{
    m_serialTxTimer.stop();
    unwireInstrument();
}

QString DataConsoleAppletController::sentEntry(const QString &sentText, const QDateTime &time)
{
    return sentText + QStringLiteral("\nSent: | ") + time.toString(QLatin1String(TimeStampFormat))
            + QStringLiteral(" |\n\n");
}

// The length counts the bytes received, not the decoded characters: a reply of one two-byte UTF-8
// character is logged as 2 bytes. The plain format ignores both time arguments.
QString DataConsoleAppletController::receivedEntry(const QByteArray &reply, const QDateTime &time,
                                                   qint64 replyTimeMs, bool detailed)
{
    const QString text = QString::fromUtf8(reply);
    if (!detailed)
        return text + QLatin1Char('\n');
    return text + QStringLiteral("Rcvd: | ") + time.toString(QLatin1String(TimeStampFormat))
            + QStringLiteral(" | Length: ") + QString::number(reply.size()) + QStringLiteral(" bytes | Time: ")
            + QString::number(replyTimeMs) + QStringLiteral(" ms\n\n");
}

qint64 DataConsoleAppletController::nowMs() const
{
    return now().toMSecsSinceEpoch();
}

void DataConsoleAppletController::setScheduler(Scheduler *scheduler)
{
    AppletControllerM6150::setScheduler(scheduler);
    m_serialTxTimer.setScheduler(scheduler);
    // Starts a running automatic send again after the timer has been given its new scheduler.
    if (m_serialTxTimeoutActive)
        m_serialTxTimer.start();
}

// --- properties ----------------------------------------------------------------------------

void DataConsoleAppletController::setSerialRxData(const QString &serialRxData)
{
    if (m_serialRxData == serialRxData)
        return;
    m_serialRxData = serialRxData;
    // Comes before serialRxDataChanged, so a view that only appends can start over first. Setting
    // equal text, such as emptying an empty log, signals nothing.
    emit serialRxDataReplaced();
    emit serialRxDataChanged();
}

void DataConsoleAppletController::setSerialTxData(const QString &serialTxData)
{
    if (m_serialTxData == serialTxData)
        return;
    m_serialTxData = serialTxData;
    emit serialTxDataChanged();
}

void DataConsoleAppletController::setSerialTxTimeoutTime(int serialTxTimeoutTime)
{
    if (m_serialTxTimeoutTime == serialTxTimeoutTime)
        return;
    m_serialTxTimeoutTime = serialTxTimeoutTime;
    emit serialTxTimeoutTimeChanged();
}

void DataConsoleAppletController::setSerialTxTimeoutActive(bool serialTxTimeoutActive)
{
    if (m_serialTxTimeoutActive == serialTxTimeoutActive)
        return;
    m_serialTxTimeoutActive = serialTxTimeoutActive;
    // Handing over the time here is what brings in a value set since the last start.
    if (serialTxTimeoutActive)
        m_serialTxTimer.start(m_serialTxTimeoutTime);
    else
        m_serialTxTimer.stop();
    emit serialTxTimeoutActiveChanged();
}

void DataConsoleAppletController::setShowDetailedInformation(bool showDetailedInformation)
{
    if (m_showDetailedInformation == showDetailedInformation)
        return;
    m_showDetailedInformation = showDetailedInformation;
    emit showDetailedInformationChanged();
}

void DataConsoleAppletController::setReplyReceived(bool replyReceived)
{
    if (m_replyReceived == replyReceived)
        return;
    m_replyReceived = replyReceived;
    emit replyReceivedChanged();
}

void DataConsoleAppletController::appendToLog(const QString &text)
{
    if (text.isEmpty())
        return;
    m_serialRxData.append(text);
    // With 400010 characters the cut starts at 100010. If the next line end is at 100050, the cut
    // moves to 100051 and 299959 characters stay.
    if (m_serialRxData.size() > MaxLogLength) {
        // Whole lines go: the kept tail starts after a line end.
        qsizetype cut = m_serialRxData.size() - KeptLogLength;
        const qsizetype lineEnd = m_serialRxData.indexOf(QLatin1Char('\n'), cut);
        // Without a later line end, or with one only as the very last character, the cut stays
        // where it is: the kept text may then begin inside a line, but the log is not emptied.
        if (lineEnd >= 0 && lineEnd < m_serialRxData.size() - 1)
            cut = lineEnd + 1;
        m_serialRxData.remove(0, cut);
    }
    emit serialRxDataAppended(text);
    emit serialRxDataChanged();
}

// --- console mode --------------------------------------------------------------------------

void DataConsoleAppletController::onIsVisibleChanged(bool isVisible)
{
    if (isVisible) {
        enterConsoleMode();
        return;
    }
    // The timer stops first, so no automatic command goes out once the connection has left raw
    // reply mode.
    setSerialTxTimeoutActive(false);
    leaveConsoleMode();
}

void DataConsoleAppletController::enterConsoleMode()
{
    DeviceM6150Extended *instrument = currentDeviceM6150();
    if (!instrument)
        return;
    instrument->setAutoUpdateMeasurementData(false);
    instrument->setAutoUpdateRemoteDisplayData(false);
    if (Connection *connection = instrument->connection())
        connection->setRawReplyMode(true);
}

void DataConsoleAppletController::leaveConsoleMode()
{
    DeviceM6150Extended *instrument = currentDeviceM6150();
    if (!instrument)
        return;
    // Raw mode ends before polling resumes, because onReceivedDataChanged logs whatever arrives
    // while it is on.
    if (Connection *connection = instrument->connection())
        connection->setRawReplyMode(false);
    instrument->setAutoUpdateRemoteDisplayData(false);
    // This needs isVisible() to be false already; otherwise the link made in wireInstrument would
    // switch the polling off again.
    instrument->setAutoUpdateMeasurementData(true);
    instrument->updateMeasurementData();
}

void DataConsoleAppletController::onDataConsoleConnected()
{
    if (isConnected()) {
        wireInstrument();
        // Whatever was outstanding belonged to the previous connection.
        setReplyReceived(true);
        if (isVisible())
            enterConsoleMode();
        return;
    }
    // An outstanding reply stays marked here; the next connection clears it.
    unwireInstrument();
    setSerialTxTimeoutActive(false);
}

void DataConsoleAppletController::onDeviceChanged()
{
    AppletControllerM6150::onDeviceChanged();
    if (isConnected() && m_wiredDevice != currentDeviceM6150()) {
        // Done here as well as in wireInstrument, which returns early when there is no instrument
        // and would then leave the old links in place.
        unwireInstrument();
        wireInstrument();
    }
}

// Called from the constructor, on connecting and on a device change. The check for the same
// instrument keeps the signals from being connected twice, which would log each reply twice.
// m_wiredDevice becomes null when the device is destroyed, so a new device at the same address is
// not taken for the old one.
void DataConsoleAppletController::wireInstrument()
{
    DeviceM6150Extended *instrument = currentDeviceM6150();
    if (!instrument || m_wiredDevice == instrument)
        return;
    unwireInstrument();
    m_wiredDevice = instrument;
    if (Connection *connection = instrument->connection()) {
        m_links << connect(connection, &Connection::receivedSerialDataChanged, this,
                           &DataConsoleAppletController::onReceivedDataChanged);
        m_links << connect(connection, &Connection::errorChanged, this, &DataConsoleAppletController::onErrorChanged);
    }
    // Polling that the connection or another part switches on while the
    // console is shown would mix its replies into the log.
    m_links << connect(instrument, &Device::autoUpdateMeasurementDataChanged, this, [this, instrument](bool on) {
        // Switching off may raise this signal again, but with on false, so it does not loop.
        if (on && isVisible())
            instrument->setAutoUpdateMeasurementData(false);
    });
    m_links << connect(instrument, &Device::autoUpdateRemoteDisplayDataChanged, this, [this, instrument](bool on) {
        if (on && isVisible())
            instrument->setAutoUpdateRemoteDisplayData(false);
    });
}

void DataConsoleAppletController::unwireInstrument()
{
    // as_const keeps the loop from detaching the list, which would copy it if it were shared.
    // Calling this with no links is harmless.
    for (const QMetaObject::Connection &link : std::as_const(m_links))
        disconnect(link);
    m_links.clear();
    m_wiredDevice = nullptr;
}

// --- sending and receiving -----------------------------------------------------------------

void DataConsoleAppletController::sendSerialData()
{
    if (m_serialTxData.isEmpty() || !m_replyReceived || !isConnected())
        return;
    DeviceM6150Extended *instrument = currentDeviceM6150();
    if (!instrument)
        return;
    // Logged and marked outstanding first: a transport may answer before
    // sendCommand returns, and its reply must follow the send in the log and
    // free the next send.
    if (m_showDetailedInformation) {
        m_lastSendTime = nowMs();
        appendToLog(sentEntry(m_serialTxData, now()));
    }
    setReplyReceived(false);
    instrument->sendCommand(m_serialTxData.toLatin1());
}

// A tick during an outstanding reply is dropped, not queued. At 500 ms, with a reply that takes
// 700 ms, the first tick after a send does nothing and the second sends at 1000 ms. The command
// text is read at each tick, so an edit takes effect with the next send.
void DataConsoleAppletController::serialTxTimeout()
{
    sendSerialData();
}

void DataConsoleAppletController::onReceivedDataChanged(QByteArray receivedData, Connection *connection,
                                                       QString address, QByteArray writtenData)
{
    Q_UNUSED(address)
    Q_UNUSED(writtenData)
    if (!connection || !connection->rawReplyMode())
        return;
    // Read once, so that the time stamp and the reply time come from the same moment.
    const QDateTime time = now();
    if (m_showDetailedInformation)
        m_replyTime = time.toMSecsSinceEpoch() - m_lastSendTime;
    appendToLog(receivedEntry(receivedData, time, m_replyTime, m_showDetailedInformation));
    // Cleared only after logging: a handler of replyReceivedChanged may send at once, and that
    // send must follow this reply in the log.
    setReplyReceived(true);
}

void DataConsoleAppletController::onErrorChanged(ErrorType subError, ActionType subErrorAction,
                                                Connection *connection, QString address)
{
    Q_UNUSED(subError)
    Q_UNUSED(subErrorAction)
    Q_UNUSED(connection)
    Q_UNUSED(address)
}

// Despite its name this copies the log, not the command text.
void DataConsoleAppletController::copySerialTxDataToClipboard()
{
    if (m_clipboard)
        m_clipboard->setText(m_serialRxData, QClipboard::Clipboard);
}

} // namespace TamvorinUi
