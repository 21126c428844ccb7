/*
 * Finds a serial port by its USB vendor, makes sure an ESP-AT module answers there, and sets that
 * module up to advertise the calibration record. The process state tells which phase runs, the AT
 * state which command was sent last; a reply to that command selects the next one in
 * onReadFinished. Bytes pass from onReadyRead through the reply reader and the readFinished signal
 * into that chain, while the timers deal with silence. Detection stops at DongleUartDetected:
 * opening the port has to be requested from outside by setting DongleUartOpen.
 */
#include "DeviceSettingsServiceDongle.h"

#include "ServiceDongleProtocol.h"

#include <QMetaEnum>
#include <QSerialPortInfo>

namespace Tamvorin {

namespace protocol = ServiceDongleProtocol;

namespace {
// The record the module advertises until the first one is set.
const QByteArray InitialRecordHex =
    QByteArrayLiteral("4512007896aa000000009001e803ee02c80000000000" "0000004696001f06");
const QByteArray BeaconAddress = QByteArrayLiteral("62:34:45:78:66:88");

// The text goes in unescaped, so it must not contain a quotation mark, which would end the
// argument early.
QByteArray quoted(const QByteArray &text)
{
    return '"' + text + '"';
}
} // namespace

QList<ServiceDonglePortInfo> systemServiceDonglePorts()
{
    QList<ServiceDonglePortInfo> ports;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos)
        ports.append({info.portName(), info.hasVendorIdentifier(), info.vendorIdentifier()});
    return ports;
}

DeviceSettingsServiceDongle::DeviceSettingsServiceDongle(QObject *parent)
    : QObject(parent)
    , m_uartDetectTimer(this, [this]() { checkConnectionTimeout(); }, true)
    , m_processTimer(this, [this]() { processStateTimeout(); }, true)
    , m_identifyTimer(this, [this]() {
        // A timeout that comes after the port was closed or the module verified does nothing.
        if (m_serialPort.isOpen() && !m_portVerified)
            rejectPort(QStringLiteral("no answer to the identification"));
    })
    , m_portLister(systemServiceDonglePorts)
    , m_bleName(QByteArrayLiteral("QORBs VUD0_AF012345"))
    , m_advertisingData(QByteArrayLiteral("0608514F52427317FF4512007896aa000000009001e803ee02c80000000000"))
    , m_scanResponseData(QByteArrayLiteral("1409514F52427320534246305f4146303132333435092C0000004696001f06"))
    , m_beaconRecord(QByteArray::fromHex(InitialRecordHex))
{
}

DeviceSettingsServiceDongle::~DeviceSettingsServiceDongle()
{
    // The timer callbacks use the serial port, which is declared after the timers and therefore
    // destroyed before them, so the timers are stopped first.
    m_uartDetectTimer.stop();
    m_processTimer.stop();
    m_identifyTimer.stop();
    if (m_serialPort.isOpen())
        m_serialPort.close();
}

void DeviceSettingsServiceDongle::setScheduler(Scheduler *scheduler)
{
    // The three timers share one scheduler, so a clock moved by hand drives detection, supervision
    // and identification together.
    m_uartDetectTimer.setScheduler(scheduler);
    m_processTimer.setScheduler(scheduler);
    m_identifyTimer.setScheduler(scheduler);
}

void DeviceSettingsServiceDongle::setPortLister(ServiceDonglePortLister lister)
{
    // An empty function is replaced by the system list, because checkConnectionTimeout calls the
    // lister without testing it.
    m_portLister = lister ? std::move(lister) : ServiceDonglePortLister(systemServiceDonglePorts);
}

QString DeviceSettingsServiceDongle::atCmdStateName(DongleAtCmdState state)
{
    return QString::fromLatin1(QMetaEnum::fromType<DongleAtCmdState>().valueToKey(state));
}

// The name and the two data commands are built from the members at the time of sending, so they
// carry what setCalibrationBeaconData stored last.
QByteArray DeviceSettingsServiceDongle::commandFor(DongleAtCmdState state) const
{
    switch (state) {
    // Both send a plain "AT", but the reply to at_present moves the set-up chain on, while the
    // reply to at_check ends there.
    case at_present:
    case at_check:
        return QByteArrayLiteral("AT");
    case at_rst:
        return QByteArrayLiteral("AT+RST");
    case at_sys_store:
        return QByteArrayLiteral("AT+SYSSTORE=1");
    case at_ble_init:
        return QByteArrayLiteral("AT+BLEINIT=2");
    case at_wifi_off:
        return QByteArrayLiteral("AT+CWMODE=0");
    case at_ble_name:
        return "AT+BLENAME=" + quoted(m_bleName);
    case at_ble_advparams:
        return "AT+BLEADVPARAM=32,64,0,0,7,0,0," + quoted(BeaconAddress) + ",1,3";
    case at_sys_message:
        return QByteArrayLiteral("AT+SYSMSG=4");
    case at_ble_srv_create:
        return QByteArrayLiteral("AT+BLEGATTSSRVCRE");
    case at_ble_srv_start:
        return QByteArrayLiteral("AT+BLEGATTSSRVSTART=1");
    case at_ble_sec_params:
        return QByteArrayLiteral("AT+BLESECPARAM=0,3,16,1,1,0");
    case at_ble_adv_data_ex:
        return "AT+BLEADVDATAEX=" + quoted(m_bleName) + ',' + quoted("A002") + ',' + quoted("4546") + ",0";
    case at_ble_scan_rsp:
        return "AT+BLESCANRSPDATA=" + quoted(m_scanResponseData);
    case at_ble_adv_data:
        return "AT+BLEADVDATA=" + quoted(m_advertisingData);
    case at_adv_start:
        return QByteArrayLiteral("AT+BLEADVSTART");
    case at_adv_stop:
        return QByteArrayLiteral("AT+BLEADVSTOP");
    case at_identify:
        return QByteArrayLiteral("AT+GMR");
    case at_error:
    case at_none:
        break;
    }
    return QByteArray();
}

// The state is stored before its step runs, since the called methods read it. Setting the state
// already held runs its step again. Some cases call this method once more; the inner call then
// moves the state on and emits, and the outer one emits a second time with the state the inner
// call left.
void DeviceSettingsServiceDongle::setCurrentDongleProcessState(DongleProcessState state)
{
    m_previousProcessState = m_currentProcessState;
    m_currentProcessState = state;

    switch (state) {
    case DongleUartDetect:
        m_uartDetectTimer.start(TimerIntervalMs);
        break;
    case DongleUartDetected:
        // The port is known but still closed; it stays so until DongleUartOpen is set.
        break;
    case DongleUartOpen:
        m_uartDetectTimer.stop();
        if (openUart()) {
            // The first set-up is supervised like every later one: a module that
            // stops answering on the way must not leave it waiting for good.
            startSupervision();
            sendAtCommand(at_present);
        } else {
            // Even though the open failed, this is needed to drop the port name and the signal
            // connections made by openUart.
            closeUart();
            setCurrentDongleProcessState(DongleUartDetect);
        }
        break;
    case DongleForceReset:
        // Must come before the command: it clears the waiting flag that writeCommand sets.
        startSupervision();
        sendAtCommand(at_present);
        break;
    case DongleInitFactory:
        // The factory path stores settings, turns WiFi off and sets the name, the advertising
        // parameters and the message mode; it then joins the normal path at at_ble_srv_create.
        sendAtCommand(at_sys_store);
        break;
    case DongleInitNormal:
        sendAtCommand(at_ble_srv_create);
        break;
    case DongleDataTransmit:
        break;
    case DongleStopTransmit:
        // The heartbeat has to stop first: a command from it would take the place of at_adv_stop,
        // whose reply leads to DongleUartClose.
        m_processTimer.stop();
        sendAtCommand(at_adv_stop);
        break;
    case DongleCommError:
        m_processTimer.stop();
        // A module that stopped answering is let go, so that detection starts afresh.
        closeUart();
        // Writes nothing, but takes the last command out of the AT state, so no chain step is left
        // to continue.
        sendAtCommand(at_none);
        setCurrentDongleProcessState(DongleUartDetect);
        break;
    case DongleUartClose:
        closeUart();
        sendAtCommand(at_none);
        if (m_previousProcessState != DongleCommError)
            setCurrentDongleProcessState(DongleUartDetect);
        break;
    case DongleNone:
        break;
    }
    emit currentDongleProcessStateChanged();
}

// Setting DongleNone through the property changes the state alone; this method also stops the
// timers and closes the port.
void DeviceSettingsServiceDongle::stopDetection()
{
    m_uartDetectTimer.stop();
    m_processTimer.stop();
    m_identifyTimer.stop();
    if (m_serialPort.isOpen())
        closeUart();
    m_waitingForReply = false;
    m_previousProcessState = m_currentProcessState;
    m_currentProcessState = DongleNone;
    emit currentDongleProcessStateChanged();
}

// Sends nothing itself. The new data goes out when the chain next passes at_ble_scan_rsp and
// at_ble_adv_data, which the heartbeat brings about regularly while transmitting. Both texts
// derive from the same completed record and must be renewed together.
void DeviceSettingsServiceDongle::setCalibrationBeaconData(const QByteArray &record, quint8 step, quint8 stepCount)
{
    m_trace.append(QStringLiteral(" Setting current step:%1 of %2").arg(step).arg(stepCount));
    m_beaconRecord = protocol::completedBeaconRecord(record, step, stepCount);
    m_advertisingData = protocol::advertisingData(m_beaconRecord);
    m_scanResponseData = protocol::scanResponseData(m_beaconRecord);
}

void DeviceSettingsServiceDongle::sendAtCommand(DongleAtCmdState state)
{
    m_previousAtCmdState = m_currentAtCmdState;
    m_currentAtCmdState = state;
    m_trace.append(QStringLiteral(" Switching state to: ") + atCmdStateName(state) + QStringLiteral(" from ")
                   + atCmdStateName(m_previousAtCmdState));

    if (state == at_error) {
        // Refusals share this counter with the silent ticks of processStateTimeout. Starting at 0,
        // two refusals raise it to 1 and 2; a third reaches MaxRetries and gives the module up.
        if (++m_retryCount >= MaxRetries)
            setCurrentDongleProcessState(DongleCommError);
        return;
    }
    // The first "AT" on a port starts the clock for the module to name itself.
    if (state == at_present && !m_portVerified && m_serialPort.isOpen() && !m_identifyTimer.isActive())
        m_identifyTimer.start(IdentifyTimeoutMs);

    const QByteArray command = commandFor(state);
    if (!command.isEmpty())
        writeCommand(command);
}

void DeviceSettingsServiceDongle::writeCommand(const QByteArray &command)
{
    m_trace.append(QStringLiteral(" Write data to dongle: ") + QString::fromLatin1(command));
    // Set whether or not the port is open; processStateTimeout reads it as a command still without
    // an answer.
    m_waitingForReply = true;
    if (m_serialPort.isOpen())
        m_serialPort.write(command + "\r\n");
}

bool DeviceSettingsServiceDongle::openUart()
{
    m_serialPort.setBaudRate(QSerialPort::Baud115200, QSerialPort::AllDirections);
    m_serialPort.setDataBits(QSerialPort::Data8);
    m_serialPort.setParity(QSerialPort::NoParity);
    m_serialPort.setStopBits(QSerialPort::OneStop);
    m_serialPort.setFlowControl(QSerialPort::NoFlowControl);
    // The name comes from checkConnectionTimeout, and closeUart clears it, so a port must have
    // been detected before each opening.
    m_serialPort.setPortName(m_portName);
    m_trace.clear();
    // Remains of a reply from an earlier session must not be joined to the first one of this
    // session.
    m_replyReader.clear();
    // Opening twice must not connect twice: each reply would run the chain twice.
    disconnect(m_readyReadConnection);
    disconnect(m_readFinishedConnection);
    m_readyReadConnection =
        connect(&m_serialPort, &QSerialPort::readyRead, this, &DeviceSettingsServiceDongle::onReadyRead);
    m_readFinishedConnection =
        connect(this, &DeviceSettingsServiceDongle::readFinished, this, &DeviceSettingsServiceDongle::onReadFinished);
    // The module has to identify itself again after each opening, since another device may now sit
    // behind the same port name.
    m_portVerified = false;
    return m_serialPort.open(QIODevice::ReadWrite);
}

// Returns the session to its starting point: no port name, no counters, no connections. It may
// also be called when the port did not open.
void DeviceSettingsServiceDongle::closeUart()
{
    if (m_serialPort.isOpen()) {
        m_serialPort.clear();
        m_serialPort.close();
    }
    m_portName.clear();
    m_processTimer.stop();
    m_identifyTimer.stop();
    m_heartbeatCounter = m_retryCount = 0;
    m_waitingForReply = false;
    m_portVerified = false;
    m_replyReader.clear();
    // This can run inside onReadyRead, by way of a reply's handler; the loop there checks the port
    // before it takes the next reply.
    disconnect(m_readyReadConnection);
    disconnect(m_readFinishedConnection);
}

void DeviceSettingsServiceDongle::checkConnectionTimeout()
{
    const QList<ServiceDonglePortInfo> ports = m_portLister();
    // A rejected port that was unplugged is looked at again when it comes back.
    QSet<QString> listed;
    for (const ServiceDonglePortInfo &port : ports)
        listed.insert(port.portName);
    m_rejectedPorts.intersect(listed);

    for (const ServiceDonglePortInfo &port : ports) {
        // The first suitable port wins. Another one gets its turn only when this one has been
        // rejected or is no longer listed.
        if (port.hasVendorIdentifier && port.vendorIdentifier == UsbVendorIdentifier
            && !m_rejectedPorts.contains(port.portName)) {
            m_portName = port.portName;
            m_previousProcessState = m_currentProcessState;
            m_currentProcessState = DongleUartDetected;
            emit currentDongleProcessStateChanged();
            return;
        }
    }
    // Nothing suitable is plugged in, so the search is repeated after one second.
    m_uartDetectTimer.start(TimerIntervalMs);
    m_previousProcessState = m_currentProcessState;
    m_currentProcessState = DongleUartDetect;
    emit currentDongleProcessStateChanged();
}

bool DeviceSettingsServiceDongle::isInitialising() const
{
    // DongleUartOpen is left out on purpose: silence there closes the port, whereas in these
    // states it restarts the module.
    return m_currentProcessState == DongleForceReset || m_currentProcessState == DongleInitFactory
        || m_currentProcessState == DongleInitNormal;
}

void DeviceSettingsServiceDongle::startSupervision()
{
    m_processTimer.start(TimerIntervalMs);
    m_heartbeatCounter = m_retryCount = 0;
    m_waitingForReply = false;
}

void DeviceSettingsServiceDongle::processStateTimeout()
{
    if (m_waitingForReply) {
        // Until the module has named itself, the identification has a clock of its own.
        if (!m_portVerified)
            return;
        ++m_retryCount;
        // While transmitting, an unanswered command is sent again on the first and second silent
        // tick; the third tick gives the module up, about three seconds after the command.
        if (m_currentProcessState == DongleDataTransmit) {
            if (m_retryCount >= MaxRetries)
                setCurrentDongleProcessState(DongleCommError);
            else
                sendAtCommand(m_currentAtCmdState);
            return;
        }
        if (m_currentProcessState == DongleUartOpen) {
            // No answer (or a refusal and no answer since) during the first set-up.
            if (m_retryCount >= MaxRetries)
                setCurrentDongleProcessState(DongleCommError);
            return;
        }
        if (isInitialising()) {
            // During set-up the command is not repeated; the third silent tick restarts the
            // module. A reply resets the count, so the limit applies to a single wait and not to
            // the chain as a whole.
            if (m_retryCount >= MaxRetries)
                restartModule();
            return;
        }
    }
    // The heartbeat belongs to transmitting: during the set-up chain its commands
    // would take the place of the command whose reply the chain waits for.
    if (m_currentProcessState != DongleDataTransmit)
        return;
    // With prompt replies a round takes eleven ticks. Counts 0 to 4 send "AT", 5 starts
    // advertising, 6 to 9 send "AT" again, and 10 sends the name data and returns to 0.
    if (m_heartbeatCounter == 5) {
        m_heartbeatCounter = 6;
        sendAtCommand(at_adv_start);
    } else if (m_heartbeatCounter < 10) {
        ++m_heartbeatCounter;
        sendAtCommand(at_check);
    } else {
        // The reply leads on to the scan response and the advertising data, so a record changed in
        // the meantime reaches the module without a new set-up.
        sendAtCommand(at_ble_adv_data_ex);
        m_heartbeatCounter = 0;
    }
}

// The port stays open and verified, so the answer to "AT" leads straight to at_rst. After the
// restart, m_factoryInitPending decides whether the factory steps run again.
void DeviceSettingsServiceDongle::restartModule()
{
    m_trace.append(QStringLiteral(" RESET DONGLE DUE ERROR!! "));
    m_previousProcessState = m_currentProcessState;
    m_currentProcessState = DongleForceReset;
    m_processTimer.start(TimerIntervalMs);
    m_heartbeatCounter = m_retryCount = 0;
    m_waitingForReply = false;
    sendAtCommand(at_present);
    emit currentDongleProcessStateChanged();
}

void DeviceSettingsServiceDongle::onReadyRead()
{
    const QByteArray chunk = m_serialPort.readAll();
    // A chunk may hold a part of a reply or several replies at once, so the chain moves on by
    // replies and not by chunks.
    const QList<protocol::AtReplyReader::Reply> replies = m_replyReader.feed(chunk);
    if (replies.isEmpty()) {
        m_trace.append(QStringLiteral(" Read data from dongle: ") + QString::fromLatin1(chunk));
        return;
    }
    for (const protocol::AtReplyReader::Reply &reply : replies) {
        // A reply before may have closed the port (a stop, a rejected device).
        if (!m_serialPort.isOpen())
            return;
        if (reply.kind == protocol::AtReplyReader::Refused) {
            m_trace.append(QStringLiteral(" Read data from dongle: ") + QString::fromLatin1(reply.data));
            // Until the module has named itself, a refusal means it is something else.
            if (!m_portVerified && (m_currentAtCmdState == at_present || m_currentAtCmdState == at_identify)) {
                rejectPort(QStringLiteral("refused the identification"));
                return;
            }
            // The waiting flag stays set after a refusal, so the supervision timer goes on
            // counting if nothing else arrives.
            sendAtCommand(at_error);
            continue;
        }
        // Must be cleared before the signal: its handler usually sends the next command, which
        // sets the flag again, and clearing it later would hide that command from supervision.
        m_waitingForReply = false;
        m_retryCount = 0;
        emit readFinished(reply.data);
    }
}

void DeviceSettingsServiceDongle::onReadFinished(QByteArray data)
{
    m_trace.append(QStringLiteral(" Read data from dongle: ") + QString::fromLatin1(data));
    switch (m_currentAtCmdState) {
    case at_present:
        // On a port just opened the module must first name itself; after a forced reset of a
        // verified module this step is skipped.
        sendAtCommand(m_portVerified ? at_rst : at_identify);
        break;
    case at_identify:
        if (!protocol::identifiesServiceDongle(data)) {
            rejectPort(QStringLiteral("did not name an ESP-AT version"));
            break;
        }
        // From here on the module may be restarted and configured, and the supervision timer takes
        // over from the identification timer.
        m_portVerified = true;
        m_identifyTimer.stop();
        sendAtCommand(at_rst);
        break;
    case at_rst:
        // A restart can bring two replies, an acknowledgement and then "ready". Configuration has
        // to wait for the second, and as onReadyRead has just cleared the waiting flag, it is set
        // again for it.
        if (data.contains("ready"))
            sendAtCommand(at_ble_init);
        else
            m_waitingForReply = true; // the restart has been taken; its "ready" is still due
        break;
    case at_sys_store:
        sendAtCommand(at_wifi_off);
        break;
    case at_ble_init:
        setCurrentDongleProcessState(m_factoryInitPending ? DongleInitFactory : DongleInitNormal);
        break;
    case at_wifi_off:
        sendAtCommand(at_ble_name);
        break;
    case at_ble_name:
        sendAtCommand(at_ble_advparams);
        break;
    case at_ble_advparams:
        sendAtCommand(at_sys_message);
        break;
    case at_sys_message:
        // The stored factory settings are complete only now; a restart before
        // this point runs the factory steps again.
        m_factoryInitPending = false;
        sendAtCommand(at_ble_srv_create);
        break;
    case at_ble_srv_create:
        sendAtCommand(at_ble_srv_start);
        break;
    case at_ble_srv_start:
        sendAtCommand(at_ble_sec_params);
        break;
    case at_ble_sec_params:
        sendAtCommand(at_ble_adv_data_ex);
        break;
    case at_ble_adv_data_ex:
        sendAtCommand(at_ble_scan_rsp);
        break;
    case at_ble_scan_rsp:
        sendAtCommand(at_ble_adv_data);
        break;
    case at_ble_adv_data:
        // The set-up ends here, and so does each refresh from the heartbeat, which then finds the
        // state unchanged.
        setCurrentDongleProcessState(DongleDataTransmit);
        break;
    case at_adv_stop:
        setCurrentDongleProcessState(DongleUartClose);
        break;
    // These replies need no follow-up; the next command comes from the heartbeat or a new process
    // state.
    case at_check:
    case at_adv_start:
    case at_error:
    case at_none:
        break;
    }
}

void DeviceSettingsServiceDongle::rejectPort(const QString &reason)
{
    // Copied first, because closeUart clears m_portName while the name is still needed for the
    // signal.
    const QString port = m_portName;
    m_trace.append(QStringLiteral(" Port %1 %2; it is not the service dongle and is left alone").arg(port, reason));
    m_rejectedPorts.insert(port);
    closeUart();
    sendAtCommand(at_none);
    emit portRejected(port);
    // The port is already in m_rejectedPorts, so the new search passes over it for as long as it
    // stays listed.
    setCurrentDongleProcessState(DongleUartDetect);
}

} // namespace Tamvorin
