/*
 * Drives a dongle with text commands. An operation sends a command line, starts the response timer
 * and returns; the reply arrives in pieces, collects in m_receivedData and is searched by the
 * handler of the current action until the awaited text is there. m_commandMode tells whether the
 * module takes commands or passes bytes through to the instrument, and m_subState which
 * intermediate step a reply belongs to. Operations that find the wrong mode switch it first and
 * then start again with the stored arguments. If the awaited text does not come, the time-out ends
 * the action with an error.
 */
#include "ConnectionDongle.h"

#include "BlueRadioSerialProfile.h"
#include "DeviceModels.h"
#include "DeviceReplyFraming.h"
#include "Dongle.h"
#include "core/measurement/QorbsGattProfile.h"
#include "core/measurement/SelectableDevice.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace Tamvorin {

namespace {
// Advertising data carries 128-bit service UUIDs least significant byte first.
QByteArray advertisingForm(const QBluetoothUuid &uuid)
{
    // toRfc4122() gives 16 bytes, most significant first. A UUID that begins with 96964059
    // therefore ends up as text ending in 59409696. Upper case matters, because the discovery
    // lines are compared case-sensitively.
    const QByteArray bytes = uuid.toRfc4122();
    QByteArray reversed(bytes.size(), '\0');
    std::reverse_copy(bytes.cbegin(), bytes.cend(), reversed.begin());
    return reversed.toHex().toUpper();
}

const QString &analyserServiceFilter()
{
    // Built on the first call and kept, since it is needed for each device of a discovery reply.
    static const QString filter = QString::fromLatin1(advertisingForm(BlueRadioSerialProfile::serviceUuid()));
    return filter;
}

const QString &sensorModuleServiceFilter()
{
    static const QString filter = QString::fromLatin1(advertisingForm(QorbsGatt::sensorIdService()));
    return filter;
}

// One row of the handle table. attributeUuid() takes the short form whenever it is not 0, so a row
// fills in either the text or the short UUID, not both.
struct AttributeHandle
{
    const char *uuid; // 128-bit text, or empty for a 16-bit standard characteristic
    quint16 shortUuid;
    // Sent to the module as a decimal number.
    int handle;
};

// The attribute layout of the sensor modules as the dongle addresses it.
constexpr AttributeHandle AttributeHandles[] = {
    {"96964059-2f52-47b1-844f-0c1002b36ba5", 0, 770},
    {"3e7565d4-cdec-7193-ac49-fb324308dbe8", 0, 774},
    {"3690c62a-b445-7990-524a-ed433e78cf5b", 0, 778},
    {"dbbe13e2-56a9-64b7-c04c-8d34a07e305c", 0, 782},
    {"e19caa40-ca66-0084-204a-0eef8f5e356d", 0, 786},
    {"456717f3-8792-c680-be4d-77370801e610", 0, 790},
    {"de42490e-de9a-06a8-8242-886cfeb8679d", 0, 794},
    {"f1f4b08b-5400-08a7-6645-3eb05159a4de", 0, 798},
    {"ec0e4dcd-f900-9b9a-9e4c-382db30b2a86", 0, 802},
    {"65aef0f8-9789-e6a4-a641-28009bfe6ac8", 0, 806},
    {"3b51eada-ce60-568b-f740-ac1687145622", 0, 810},
    {"b1f5b3d7-28b5-2796-0e4c-fbd46fa0e97f", 0, 813},
    {"48b313ad-62cc-0cb9-0941-b364047d93a8", 0, 817},
    {"", 0x2A00, 3},
    {"", 0x2A01, 5},
    {"", 0x2A02, 7},
    {"", 0x2A03, 9},
    {"", 0x2A04, 11},
    {"", 0x2A05, 14},
    {"f5dd9ac7-2216-5e93-fb40-ed686a3b8f00", 0, 258},
    {"afe11a57-cb70-719d-e640-4688e1009e69", 0, 261},
    {"76a09b64-ad39-f799-fe4f-2f026c098c16", 0, 264},
    {"5d228795-fa41-67b9-bd45-1290356b07d8", 0, 267},
    {"71457d41-40bf-6cbb-e04c-74e62294dee0", 0, 270},
    {"82f2d296-75ca-af96-d043-1b96b2baa92d", 0, 273},
    {"c29d121d-5f3e-fba1-a54e-4117d2153f67", 0, 276},
    {"", 0x2A29, 514},
    {"", 0x2A24, 516},
    {"", 0x2A25, 519},
    {"", 0x2A27, 522},
    {"", 0x2A26, 525},
    {"", 0x2A28, 528},
    {"", 0x2A23, 531},
    {"", 0x2A2A, 533},
    {"", 0x2A50, 535},
    {"", 0x2A19, 1026},
    {"1BD19C14-B78A-4E0F-AEB5-8E0352BAC382", 0, 65282},
    {"279F9DAB-79BE-4663-AF1D-24407347AF13", 0, 65285},
    {"6AA5711B-0376-44F1-BCA1-8647B48BDB55", 0, 65287},
};

// Both forms become full 128-bit UUIDs and can be compared directly: 0x2A29 turns into
// 00002a29-0000-1000-8000-00805f9b34fb. Upper or lower case in the table text makes no difference.
QBluetoothUuid attributeUuid(const AttributeHandle &entry)
{
    if (entry.shortUuid != 0)
        return QBluetoothUuid(quint16(entry.shortUuid));
    return QBluetoothUuid(QUuid::fromString(QLatin1String(entry.uuid)));
}

// Pairs of hexadecimal digits from the start; a last single digit is a pair of its own.
QString decodeHexName(const QString &hex)
{
    // The bytes are collected first and decoded as UTF-8 at the end, so a character of several
    // bytes is not torn apart. Example: "413330" gives the bytes 41, 33, 30 and the name "A30". A
    // pair that cannot be parsed becomes a zero byte.
    QByteArray bytes;
    for (qsizetype i = 0; i < hex.size(); i += 2)
        bytes.append(char(hex.mid(i, 2).toUInt(nullptr, 16)));
    return QString::fromUtf8(bytes);
}

// QT_TRANSLATE_NOOP just marks the texts for the translation tools; the translation itself happens
// where they are shown, in the language set at that time.
const char *const SwitchingFailedText = QT_TRANSLATE_NOOP("Tamvorin::ConnectionDongle", "Switching to command mode failed");
const char *const TerminatingFailedText = QT_TRANSLATE_NOOP("Tamvorin::ConnectionDongle", "Terminating connections failed");
const char *const InvalidAddressText = QT_TRANSLATE_NOOP("Tamvorin::ConnectionDongle", "Invalid device address %1");
} // namespace

// Takes ownership of the dongle, which must not be null: it is used at once here and deleted in
// the destructor.
ConnectionDongle::ConnectionDongle(Dongle *dongle, QObject *parent)
    : Connection(parent)
    , m_dongle(dongle)
    , m_responseTimer(this, [this]() { onDongleDataTimeOut(); })
{
    // The response timer and the dongle run on the connection's scheduler, so a test that replaces
    // it controls their timing too; schedulerChanged() repeats this for a new one.
    m_responseTimer.setScheduler(scheduler());
    m_dongle->setScheduler(scheduler());
    connect(m_dongle, &Dongle::dongleReceivedData, this, &ConnectionDongle::onDongleReceivedData);
    connect(m_dongle, &Dongle::dongleStatusMessageChanged, this, &ConnectionDongle::onDongleStatusMessageChanged);
}

ConnectionDongle::~ConnectionDongle()
{
    if (isDeviceConnected())
        queueDisconnectFromDevice(connectedAddress());
    // Comes after the disconnect above, which may itself have planned a step or started the timer.
    cancelDelayedStep();
    m_responseTimer.stop();
    // The signals are cut before the dongle is closed, so that nothing it reports while closing
    // reaches a half-destroyed object.
    disconnect(m_dongle, nullptr, this, nullptr);
    if (m_dongle->isConnected())
        m_dongle->disconnectDongle();
    delete m_dongle;
}

void ConnectionDongle::schedulerChanged()
{
    cancelDelayedStep();
    m_responseTimer.setScheduler(scheduler());
    m_dongle->setScheduler(scheduler());
}

// --- static helpers ---------------------------------------------------------------------

int ConnectionDongle::qorbsAttributeHandle(const QBluetoothUuid &characteristic)
{
    // A linear search that returns -1 for an unknown characteristic; the GATT operations turn that
    // into ErrorType_NotImplemented.
    for (const AttributeHandle &entry : AttributeHandles) {
        if (attributeUuid(entry) == characteristic)
            return entry.handle;
    }
    return -1;
}

bool ConnectionDongle::isValidDeviceAddress(const QString &address)
{
    // Accepts twelve hexadecimal digits in a row, or six pairs joined by colons or by hyphens,
    // such as 0A1B2C3D4E5F or 0A:1B:2C:3D:4E:5F. A mix of both separators does not match.
    static const QRegularExpression form(QStringLiteral(
        "^(?:[0-9A-Fa-f]{12}|[0-9A-Fa-f]{2}(?::[0-9A-Fa-f]{2}){5}|[0-9A-Fa-f]{2}(?:-[0-9A-Fa-f]{2}){5})$"));
    return form.match(address).hasMatch();
}

SearchResultList ConnectionDongle::parseDiscoveryReply(const QByteArray &reply)
{
    QStringList lines = QString::fromUtf8(reply).split(QStringLiteral("\r\n"));
    // A line repeated word for word counts once; lines that differ in a single field, such as the
    // signal strength, stay apart.
    lines.removeDuplicates();
    // The list compares whole lines, so this text inside a longer line does not switch on the
    // decoding of names.
    const bool hexNames = lines.contains(QStringLiteral("65535,0,1"));
    QStringList advertisingLines;
    QStringList nameLines;
    for (const QString &line : std::as_const(lines)) {
        if (line.contains(QLatin1String("DISCOVERY,2")))
            advertisingLines.append(line);
        if (line.contains(QLatin1String("DISCOVERY,6")))
            nameLines.append(line);
    }

    SearchResultList results;
    for (const QString &nameLine : std::as_const(nameLines)) {
        const QStringList fields = nameLine.split(QLatin1Char(','));
        // Field 6 is the last one read, hence at least seven. An empty address has to go as well,
        // because it would be found in every advertising line below.
        if (fields.size() < 7 || fields.at(2).isEmpty())
            continue; // a broken line names no device
        SearchResult result;
        result.address = fields.at(2);
        result.rssi = fields.at(4);
        // The first four characters of the field are not part of the name and are cut off before
        // any hexadecimal decoding; a shorter field gives an empty name.
        QString nameText = fields.at(6).mid(4);
        if (hexNames)
            nameText = decodeHexName(nameText);
        const bool hasSerial = nameText.contains(QLatin1Char('_'));
        if (hasSerial) {
            // "A30_123456" becomes the name "A30" and the serial number "123456"; anything after a
            // second underscore is dropped.
            const QStringList parts = nameText.split(QLatin1Char('_'));
            result.name = parts.at(0);
            result.serialNumber = parts.at(1);
        } else {
            result.name = nameText;
            result.serialNumber = QStringLiteral("-----");
        }

        QString advertising;
        for (const QString &line : std::as_const(advertisingLines)) {
            // The name line and the advertising line of a device are joined through the address.
            // The first match is taken; without one the text stays empty and the device is skipped
            // below.
            if (line.contains(result.address)) {
                advertising = line;
                break;
            }
        }
        if (advertising.contains(analyserServiceFilter())) {
            // Changes the name in place, and the check that follows needs the normalized form.
            normalizeDeviceModelName(result.name);
            if (!isSupportedDeviceModel(result.name))
                continue;
            result.devicePlatform = SelectableDevice::DeviceType_QorbsDevice_BT;
        } else if (advertising.contains(sensorModuleServiceFilter())
                   || (advertising.contains(QLatin1String("020106-03031118"))
                       && nameText.mid(11, 3) == QLatin1String("A30"))) {
            // Reached by the service UUID, or by the fixed advertising text together with "A30" at
            // positions 11 to 13 of the full name, counted from 0. That test uses nameText because
            // result.name has already lost the part after the underscore.
            result.devicePlatform = SelectableDevice::DeviceType_QorbsModule;
            // "123456" becomes "123-456". The placeholder for a missing serial number is left
            // alone, and so are numbers under three characters, where position 3 would lie beyond
            // the end.
            if (hasSerial && result.serialNumber.size() >= 3)
                result.serialNumber.insert(3, QLatin1Char('-'));
        } else {
            continue;
        }
        results.append(result);
    }
    return results;
}

// --- steps ------------------------------------------------------------------------------

bool ConnectionDongle::ensureDongleOpen()
{
    if (!m_dongle->isConnected()) {
        m_dongle->disconnectDongle();
        m_dongle->connectDongle();
    }
    // Asked again after the attempt, so a failed opening gives false. A dongle that is already
    // open is not touched.
    return m_dongle->isConnected();
}

void ConnectionDongle::stopWaiting()
{
    // The dongle's receiving flag and the timer are switched together. The GATT handlers also read
    // the timer as the sign that a reply is still awaited.
    m_dongle->setReceiving(false);
    m_responseTimer.stop();
}

void ConnectionDongle::startWaiting(int timeoutMs)
{
    m_dongle->setReceiving(true);
    m_responseTimer.start(timeoutMs);
}

// False means that the step has already been ended and its error reported. A caller must then send
// nothing more, since another action may be running by now.
bool ConnectionDongle::send(const QByteArray &bytes)
{
    if (m_dongle->write(bytes))
        return true;
    // Nothing can answer a command that never left: end the step now, as its time-out would.
    m_responseTimer.stop();
    // Runs within the caller's own call, which is why the callers set m_subState and start the
    // timer before they send, not after.
    onDongleDataTimeOut();
    return false;
}

void ConnectionDongle::enterCommandMode()
{
    // Without this an "OK" left from an earlier command would pass for the answer to this one.
    m_receivedData.clear();
    m_subState = SubState_EnteringCommandMode;
    startWaiting(CommandModeTimeoutMs);
    if (send("+++\r"))
        send("AT\r");
}

void ConnectionDongle::terminateLink()
{
    // Drops the "OK" of the mode switch and any older "ERROR", which would otherwise count as the
    // end of the link.
    m_receivedData.clear();
    m_subState = SubState_TerminatingLink;
    startWaiting(TerminateTimeoutMs);
    send("ATDH\r");
}

void ConnectionDongle::scheduleStep(int delayMs, Scheduler::Task step)
{
    // One delayed step exists at a time; planning a new one replaces the old.
    cancelDelayedStep();
    m_delayedStep = scheduler()->schedule(delayMs, this, [this, step = std::move(step)]() {
        // Cleared before the step runs, so the step can plan a successor without cancelling an id
        // that has already been used up.
        m_delayedStep = 0;
        step();
    });
}

void ConnectionDongle::cancelDelayedStep()
{
    if (m_delayedStep != 0)
        scheduler()->cancel(m_delayedStep);
    m_delayedStep = 0;
}

// --- operations -------------------------------------------------------------------------

void ConnectionDongle::resetImplementation()
{
    // An earlier step or time-out still pending would otherwise end this reset with a result that
    // is not its own.
    cancelDelayedStep();
    m_responseTimer.stop();
    m_subState = SubState_None;
    m_dongle->disconnectDongle();
    m_dongle->connectDongle();
    if (!m_dongle->isConnected()) {
        resetFinished(ErrorType_LocalAdapterAccess);
        return;
    }
    // The module needs a moment after the dongle was opened.
    scheduleStep(ResetSettleDelayMs, [this]() {
        // The action may have ended during the pause; the mode switch must not then disturb
        // whatever runs now.
        if (currentAction() == ActionType_Resetting)
            enterCommandMode();
    });
}

void ConnectionDongle::searchDevicesImplementation()
{
    m_receivedData.clear();
    if (!ensureDongleOpen()) {
        searchDevicesFinished(ErrorType_LocalAdapterAccess, SearchResultList());
        return;
    }
    startWaiting(SearchTimeoutMs);
    // The replies to both commands collect in the same buffer, which is not cleared in between,
    // and are parsed together. An "ERROR" from either one ends the search.
    if (send("ATSDIF?\r"))
        send("ATDILE\r");
}

void ConnectionDongle::connectToDeviceImplementation(const QString &address)
{
    m_receivedData.clear();
    m_address = address;
    // The address ends up inside a command line: anything else than an address
    // could end the line and start a command of its own.
    if (!isValidDeviceAddress(address)) {
        setStatusMessage(QCoreApplication::translate("Tamvorin::ConnectionDongle", InvalidAddressText).arg(address),
                         address);
        connectToDeviceFinished(ErrorType_DeviceAccess, address);
        return;
    }
    if (!ensureDongleOpen()) {
        connectToDeviceFinished(ErrorType_LocalAdapterAccess, address);
        return;
    }
    startWaiting(ConnectTimeoutMs);
    // For 0A1B2C3D4E5F the line is "ATDMLE,0A1B2C3D4E5F,1" and a carriage return.
    send("ATDMLE," + address.toLatin1() + ",1\r");
}

void ConnectionDongle::disconnectFromDeviceImplementation(const QString &address)
{
    m_address = address;
    // The link can be ended in command mode only. From data mode the switch comes first, and
    // handleDisconnect() calls terminateLink() once the module has answered "OK".
    if (m_commandMode)
        terminateLink();
    else
        enterCommandMode();
}

void ConnectionDongle::writeSerialImplementation(const QString &address, const QByteArray &data)
{
    m_address = address;
    m_writtenData = data;
    m_receivedData.clear();
    // In command mode the module would read the data as a command of its own. The data waits in
    // m_writtenData until handleSerialWrite() sees the "OK" and calls this function again, which
    // then takes the other branch.
    if (m_commandMode) {
        m_subState = SubState_EnteringDataMode;
        startWaiting(CommandModeTimeoutMs);
        send("ATMD\r");
    } else {
        startWaiting(SerialReplyTimeoutMs);
        // The closing zero byte is added just for sending; m_writtenData stays without it, for
        // matching the reply and for the report.
        send(data + QByteArray(1, '\0'));
    }
}

void ConnectionDongle::readGattImplementation(const QString &address, const QBluetoothUuid &serviceUuid,
                                              const QBluetoothUuid &characteristicUuid)
{
    m_address = address;
    m_serviceUuid = serviceUuid;
    m_characteristicUuid = characteristicUuid;
    m_attributeHandle = qorbsAttributeHandle(characteristicUuid);
    // The mode is checked before the handle, so an unknown characteristic is refused only after
    // the switch, when resumeAfterCommandMode() starts the read again.
    if (!m_commandMode) {
        enterCommandMode();
        return;
    }
    if (m_attributeHandle < 0) {
        readGattFinished(ErrorType_NotImplemented, address, serviceUuid, characteristicUuid, QByteArray());
        return;
    }
    m_receivedData.clear();
    startWaiting(GattTimeoutMs);
    // For the characteristic with handle 770 this sends "ATGR,0,770,5" and a carriage return.
    send("ATGR,0," + QByteArray::number(m_attributeHandle) + ",5\r");
}

void ConnectionDongle::writeGattImplementation(const QString &address, const QBluetoothUuid &serviceUuid,
                                               const QBluetoothUuid &characteristicUuid, const QByteArray &data)
{
    m_address = address;
    m_serviceUuid = serviceUuid;
    m_characteristicUuid = characteristicUuid;
    m_writtenData = data;
    m_attributeHandle = qorbsAttributeHandle(characteristicUuid);
    if (!m_commandMode) {
        enterCommandMode();
        return;
    }
    if (m_attributeHandle < 0) {
        writeGattFinished(ErrorType_NotImplemented, address, serviceUuid, characteristicUuid, data, QByteArray());
        return;
    }
    m_receivedData.clear();
    startWaiting(GattTimeoutMs);
    // The data goes out as hexadecimal text: the bytes 01 02 for handle 770 give
    // "ATGW,0,770,0,0102" and a carriage return.
    send("ATGW,0," + QByteArray::number(m_attributeHandle) + ",0," + data.toHex() + "\r");
}

// --- replies ----------------------------------------------------------------------------

void ConnectionDongle::onDongleReceivedData(QByteArray newDataFromDongle)
{
    // A reply can be split at any byte, so the handlers search the whole collected text again on
    // each arrival, not just the new piece.
    m_receivedData.append(newDataFromDongle);
    switch (currentAction()) {
    case ActionType_Resetting:
        handleReset();
        break;
    case ActionType_SearchingDevices:
        handleSearch();
        break;
    case ActionType_ConnectingDevice:
        handleConnect();
        break;
    case ActionType_DisconnectingDevice:
        handleDisconnect();
        break;
    case ActionType_WritingSerialData:
        handleSerialWrite();
        break;
    case ActionType_ReadingGattData:
        handleGattRead();
        break;
    case ActionType_WritingGattData:
        handleGattWrite();
        break;
    default:
        break; // kept until the next operation clears it
    }
}

void ConnectionDongle::handleReset()
{
    // First stage: the module accepts commands and is told to restart. The buffer is cleared in
    // between, so the second stage sees only what arrives after the restart command.
    if (m_subState == SubState_EnteringCommandMode && m_receivedData.contains("OK")) {
        stopWaiting();
        m_subState = SubState_None;
        m_commandMode = true;
        m_receivedData.clear();
        m_subState = SubState_ResettingModule;
        startWaiting(ModuleResetTimeoutMs);
        send("ATRST\r");
    } else if (m_subState == SubState_ResettingModule && m_receivedData.contains("PAN1720")) {
        stopWaiting();
        m_subState = SubState_None;
        resetFinished(ErrorType_NoError);
    }
}

void ConnectionDongle::handleSearch()
{
    // Checked before "ERROR", so a reply that holds both counts as a finished search.
    if (m_receivedData.contains("DONE")) {
        stopWaiting();
        searchDevicesFinished(ErrorType_NoError, parseDiscoveryReply(m_receivedData));
    } else if (m_receivedData.contains("ERROR")) {
        stopWaiting();
        searchDevicesFinished(ErrorType_LocalAdapterAccess, SearchResultList());
    }
}

void ConnectionDongle::handleConnect()
{
    // Both words are needed, in either order and possibly from different pieces, and at least one
    // byte must precede "CONNECT". No reply text makes the connect fail; that is left to the
    // time-out.
    if (m_receivedData.indexOf("CONNECT") > 0 && m_receivedData.contains("BRSP")) {
        stopWaiting();
        m_commandMode = false; // the link is a transparent stream now
        connectToDeviceFinished(ErrorType_NoError, m_address);
    }
}

void ConnectionDongle::handleDisconnect()
{
    if (m_subState == SubState_EnteringCommandMode && m_receivedData.contains("OK")) {
        stopWaiting();
        m_subState = SubState_None;
        m_commandMode = true;
        // Clears the buffer, sets the next sub-state and starts the timer anew, so the second
        // stage has its full time.
        terminateLink();
    } else if (m_subState == SubState_TerminatingLink
               && (m_receivedData.contains("DISCONNECT") || m_receivedData.contains("ERROR"))) {
        // The module wants a moment before the next command; wait without blocking.
        m_responseTimer.stop();
        // With no sub-state set, further text during the pause matches neither branch and cannot
        // plan the step twice. An "ERROR" is accepted like "DISCONNECT", so the disconnect
        // succeeds in both cases.
        m_subState = SubState_None;
        scheduleStep(DisconnectSettleDelayMs, [this]() {
            if (currentAction() != ActionType_DisconnectingDevice)
                return;
            // The timer is already stopped; this call is needed to switch off receiving, which
            // stayed on during the pause.
            stopWaiting();
            disconnectFromDeviceFinished(ErrorType_NoError, m_address);
        });
    }
}

void ConnectionDongle::handleSerialWrite()
{
    if (m_subState == SubState_EnteringDataMode) {
        if (!m_receivedData.contains("OK"))
            return; // the command has not been sent yet, so nothing else can be its reply
        stopWaiting();
        m_subState = SubState_None;
        m_commandMode = false;
        // Data mode is recorded just above, so this second call sends the command itself instead
        // of switching again.
        writeSerialImplementation(m_address, m_writtenData);
        return;
    }
    quint16 length = 0;
    // The check compares the reply with the command it belongs to and fills in the length used to
    // cut out the payload. An incomplete reply changes nothing, and the timer keeps running.
    if (m_subState == SubState_None && isDeviceReplyComplete(m_receivedData, m_writtenData, length)) {
        stopWaiting();
        writeSerialFinished(ErrorType_NoError, m_address, m_writtenData, deviceReplyPayload(m_receivedData, length));
    }
}

// Returns true while the mode switch is what the bytes belong to, whether or not "OK" has come
// yet; the caller then leaves them alone. On "OK" it starts the waiting operation again from the
// stored arguments.
bool ConnectionDongle::resumeAfterCommandMode()
{
    if (m_subState != SubState_EnteringCommandMode)
        return false;
    if (m_receivedData.contains("OK")) {
        stopWaiting();
        m_subState = SubState_None;
        m_commandMode = true;
        if (currentAction() == ActionType_ReadingGattData)
            readGattImplementation(m_address, m_serviceUuid, m_characteristicUuid);
        else
            writeGattImplementation(m_address, m_serviceUuid, m_characteristicUuid, m_writtenData);
    }
    return true;
}

void ConnectionDongle::handleGattRead()
{
    // An inactive timer means that no reply is awaited, so late bytes are not taken for a value.
    if (resumeAfterCommandMode() || !m_responseTimer.isActive())
        return;
    if (!m_receivedData.contains("\r\n\r\nGATT_DONE,0,4,00"))
        return;
    const QByteArray part = m_receivedData.left(m_receivedData.indexOf("\r\n\r\nGATT_DONE"));
    if (!part.contains("GATT_VAL,0"))
        return; // the time-out ends the read
    // In "GATT_VAL,0,770,0,4,ABCD" field 2 is the handle, field 4 the length and field 5 the
    // value; field 3 is not looked at.
    const QList<QByteArray> fields = part.mid(part.indexOf("GATT_VAL")).split(',');
    if (fields.size() < 6)
        return;
    bool handleOk = false;
    bool lengthOk = false;
    const int handle = fields.at(2).toInt(&handleOk);
    const int length = fields.at(4).toInt(&lengthOk);
    // The handle must be the one asked for, and the length must equal the number of characters in
    // the value field: 4 for "ABCD". Otherwise the timer runs on and ends the read as a device
    // access error.
    if (!handleOk || !lengthOk || handle != m_attributeHandle || length != fields.at(5).size())
        return;
    stopWaiting();
    readGattFinished(ErrorType_NoError, m_address, m_serviceUuid, m_characteristicUuid, fields.at(5));
}

void ConnectionDongle::handleGattWrite()
{
    if (resumeAfterCommandMode() || !m_responseTimer.isActive())
        return;
    // Either of these two endings counts as a successful write; with any other text the time-out
    // decides.
    if (m_receivedData.contains("GATT_DONE,0,5,00") || m_receivedData.contains("GATT_DONE,0,5,128")) {
        stopWaiting();
        writeGattFinished(ErrorType_NoError, m_address, m_serviceUuid, m_characteristicUuid, m_writtenData,
                          QByteArray());
    }
}

void ConnectionDongle::onDongleStatusMessageChanged(QString statusMessage)
{
    // The empty address marks the message as one about the dongle, not about a device.
    setStatusMessage(statusMessage, QString());
}

void ConnectionDongle::onDongleDataTimeOut()
{
    if (m_subState == SubState_EnteringCommandMode)
        setStatusMessage(QCoreApplication::translate("Tamvorin::ConnectionDongle", SwitchingFailedText), QString());
    else if (m_subState == SubState_TerminatingLink)
        setStatusMessage(QCoreApplication::translate("Tamvorin::ConnectionDongle", TerminatingFailedText), QString());
    // Cleared after the text was chosen but before the action is ended below, since ending it may
    // start the next one, which sets its own sub-state.
    m_subState = SubState_None;

    switch (currentAction()) {
    case ActionType_Resetting:
        resetFinished(ErrorType_LocalAdapterAccess);
        break;
    case ActionType_SearchingDevices:
        searchDevicesFinished(ErrorType_LocalAdapterAccess, SearchResultList());
        break;
    case ActionType_ConnectingDevice:
        // Drop a connection the module may still be making, before the queue sends more.
        m_dongle->write("ATDC,1,2\r");
        connectToDeviceFinished(ErrorType_DeviceAccess, m_address);
        break;
    case ActionType_DisconnectingDevice:
        disconnectFromDeviceFinished(ErrorType_LocalAdapterAccess, m_address);
        break;
    case ActionType_WritingSerialData:
        // A missing serial reply is reported as invalid data, while a GATT time-out counts as a
        // device access error.
        writeSerialFinished(ErrorType_InvalidData, m_address, m_writtenData, QByteArray());
        break;
    case ActionType_ReadingGattData:
        readGattFinished(ErrorType_DeviceAccess, m_address, m_serviceUuid, m_characteristicUuid, QByteArray());
        break;
    case ActionType_WritingGattData:
        writeGattFinished(ErrorType_DeviceAccess, m_address, m_serviceUuid, m_characteristicUuid, m_writtenData,
                          QByteArray());
        break;
    default:
        break;
    }
}

} // namespace Tamvorin
