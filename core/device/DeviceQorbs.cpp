/*
 * Reads a sensor module over GATT and turns its answers into entities. There are three kinds of
 * round: device information, sensor ids and measured values. An update method sets how many
 * answers to expect and queues the reads; onReceivedGattDataChanged passes each answer by service
 * to a handler, which counts it and delivers the result once the count is full. The serial number
 * from the first kind of round selects the type description, which decides byte order, names and
 * units, so device information has to arrive before values are read. Control packets are written
 * here, while firmware traffic goes to a separate updater.
 */
#include "DeviceQorbs.h"

#include "QorbsFirmwareUpdater.h"

#include "core/connection/Connection.h"
#include "core/measurement/QorbsGattProfile.h"
#include "core/measurement/QorbsValueRecord.h"
#include "core/measurement/Units.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace Tamvorin {

namespace {

Q_LOGGING_CATEGORY(lcDeviceQorbs, "tamvorin.device.qorbs")

constexpr char DataTypeContext[] = "Tamvorin::DeviceDataType";
// Display positions: device type first, then Device Information, sensor ids, values.
constexpr int DeviceTypePosition = 0;
constexpr int DeviceInformationPosition = 10;
// The bases lie apart so that the running offsets added to them keep device information, sensor
// ids and values in separate blocks.
constexpr int SensorIdPosition = 50;
constexpr int ValuePosition = 110;
// Second value record of the water-quality modules (type ids "51x").
constexpr int WaterQualitySecondIndex = 5;
const QLatin1String WaterQualityTypePrefix("51");
const QLatin1String GasLeakTypeId("110");
const QByteArray PowerOnCommand("Z_HRV_POWERON");

// The text itself serves as the translation key and is returned as it is when no translation is
// installed.
QString translatedDataTypeName(const QString &text)
{
    return QCoreApplication::translate(DataTypeContext, text.toUtf8().constData());
}

// Each value index gets a block of ten positions: index 0 starts at 110, and index 5, sub-value 2
// gives 110 + 50 + 2 = 162. storeValueRecord finds the entities of a record by this range.
int valuePosition(int index, int sub)
{
    return ValuePosition + 10 * index + sub;
}

} // namespace

// m_currentDescription is copied from m_defaultDescription, so the default must stay declared
// before it in the class: members are initialised in declaration order.
DeviceQorbs::DeviceQorbs(const SearchResult &searchResult, QObject *parent)
    : Device(searchResult, parent)
    , m_currentDescription(m_defaultDescription)
    , m_firmwareUpdater(std::make_unique<QorbsFirmwareUpdater>(searchResult.connection))
{
}

// Defined where QorbsFirmwareUpdater is a complete type, which the unique_ptr needs to delete it.
DeviceQorbs::~DeviceQorbs() = default;

// Empty until the serial number has been received, and again after resetData.
QString DeviceQorbs::deviceTypeCode() const
{
    return m_sensorTypeId;
}

// Used before every value round as well as on reset, so that a read without data cannot leave the
// numbers of an earlier round behind.
void DeviceQorbs::clearValues()
{
    for (auto &index : m_values)
        index.fill(0.0);
    for (auto &index : m_statusBytes)
        index.fill(0);
}

void DeviceQorbs::resetData()
{
    m_currentDescription = m_defaultDescription;
    m_deviceInformationCount = RequestCount();
    m_sensorIdCount = RequestCount();
    m_valueCount = RequestCount();
    m_sensorTypeId.clear();
    clearValues();
    m_bcmStatus.clear();
    // Otherwise the first rounds after a reset could still be withheld because of an earlier
    // power-on.
    m_skipRounds = 0;
    m_deviceInformationEntities.clear();
    m_sensorIdEntities.clear();
    m_measurementEntities.clear();
    Device::resetData();
}

void DeviceQorbs::updateDeviceData()
{
    // Both sets are cleared, because deliverDeviceData joins them and would otherwise add old
    // sensor ids to the new information.
    m_deviceInformationEntities.clear();
    m_sensorIdEntities.clear();
    m_deviceInformationCount.start(0);
    Connection *link = connection();
    if (!link)
        return;
    // Counted before queuing: a transport may answer inside the queue call.
    m_deviceInformationCount.start(int(QorbsGatt::DeviceInformationReadOrder.size()));
    for (const QBluetoothUuid &characteristic : QorbsGatt::DeviceInformationReadOrder)
        link->queueReadGatt(address(), QorbsGatt::DeviceInformationService, characteristic);
}

// Leaves the device information in place: the sensor ids are delivered together with it, not
// instead of it.
void DeviceQorbs::updateExtendedDeviceData()
{
    m_sensorIdEntities.clear();
    m_sensorIdCount.start(0);
    Connection *link = connection();
    if (!link)
        return;
    m_sensorIdCount.start(QorbsGatt::SensorIdCharacteristicCount);
    for (int number = 0; number < QorbsGatt::SensorIdCharacteristicCount; ++number)
        link->queueReadGatt(address(), QorbsGatt::sensorIdService(), QorbsGatt::sensorIdCharacteristic(number));
}

void DeviceQorbs::updateMeasurementData()
{
    clearValues();
    m_measurementEntities.clear();
    m_valueCount.start(0);
    Connection *link = connection();
    if (!link)
        return;
    // Depends on the type id from the device information round. While that is still empty, only
    // record 0 is requested.
    const bool twoRecords = m_sensorTypeId.startsWith(WaterQualityTypePrefix);
    m_valueCount.start(twoRecords ? 2 : 1);
    link->queueReadGatt(address(), QorbsGatt::measurementService(), QorbsGatt::valueCharacteristic(0));
    if (twoRecords) {
        link->queueReadGatt(address(), QorbsGatt::measurementService(),
                            QorbsGatt::valueCharacteristic(WaterQualitySecondIndex));
    }
}

// The updater gets the same scheduler as the device, so the two must be set together here.
void DeviceQorbs::setScheduler(Scheduler *scheduler)
{
    Device::setScheduler(scheduler);
    m_firmwareUpdater->setScheduler(scheduler);
}

// Stays false when every sensor id characteristic reported that it has no sensor, since such
// answers are not stored.
bool DeviceQorbs::hasSensorInformation() const
{
    return !m_sensorIdEntities.isEmpty();
}

// Built anew from the serial number on each call, in a form such as "QORBs DR36 S/N: 333-00015".
// Before the serial number is known the name lacks its parts.
QString DeviceQorbs::deviceName() const
{
    const QString serial = serialNumber();
    const QString typeId = qorbsSensorTypeIdFromSerialNumber(serial);
    const QString description = qorbsSensorTypeDescription(typeId).description;
    // The flow sensors are told apart by the first part of their serial number.
    if (description.contains(QLatin1String("WG23")) || description.contains(QLatin1String("WG24")))
        return description + QLatin1String(" S/N: ") + serial.left(9);
    return description + QLatin1String(" S/N: ") + typeId + QLatin1Char('-')
            + qorbsModuleNumberFromSerialNumber(serial);
}

// Common form of the device type, device information and sensor id entities. The device name
// serves as both title and serial number, so a serial number received later does not change
// entities already built.
MeasurementEntity DeviceQorbs::headerEntity(DeviceDataType id, const QString &label, const QString &value,
                                            int position, const QDateTime &now) const
{
    MeasurementEntity entity;
    entity.description.id = id;
    entity.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Information;
    entity.description.title = deviceName();
    entity.description.deviceSerialNumber = entity.description.title;
    entity.description.name = translatedDataTypeName(label);
    entity.description.unit = UNIT_NONE;
    // The cast is needed because this method is const while the description takes a non-const
    // device.
    entity.description.device = const_cast<DeviceQorbs *>(this);
    entity.value = value;
    entity.dateTime = now;
    entity.position = position;
    return entity;
}

void DeviceQorbs::deliverDeviceData()
{
    // Works on a copy, so the device information is still there to be delivered again when the
    // sensor ids arrive.
    MeasurementEntityMultiHash header = m_deviceInformationEntities;
    header.unite(m_sensorIdEntities);
    setDeviceData(header);
}

void DeviceQorbs::onDeviceInformationValue(const QByteArray &data, Connection *connection, const QString &address,
                                           const QBluetoothUuid &characteristicUuid)
{
    Q_UNUSED(connection)
    Q_UNUSED(address)
    if (m_deviceInformationCount.expected == -1)
        return;
    const QDateTime now = currentDateTime();
    if (characteristicUuid == QorbsGatt::SerialNumberCharacteristic) {
        // Set first, because the type id below and the titles made by headerEntity are derived
        // from the stored serial number.
        setSerialNumber(QString::fromUtf8(data));
        m_sensorTypeId = qorbsSensorTypeIdFromSerialNumber(serialNumber());
        // The descriptions are read when the first module tells its type, not at start.
        const QorbsSensorTypeDescriptionHash types = readQorbsSensorTypeDescriptions();
        const auto type = types.constFind(m_sensorTypeId);
        // An unknown type falls back to the default description, so values are still decoded and
        // shown.
        m_currentDescription = type != types.constEnd() ? *type : m_defaultDescription;
        if (!m_currentDescription.isKnown()) {
            qCWarning(lcDeviceQorbs).noquote()
                    << QStringLiteral("Sensor module type \"%1\" (serial number \"%2\") is not in the description "
                                      "database; its values are shown as \"Unknown\".")
                               .arg(m_sensorTypeId, serialNumber());
        }
        // An additional entity made from the serial number's answer; it is not counted as an
        // answer of its own.
        m_deviceInformationEntities.insert(
                QorbsGatt::DeviceTypeDataType,
                headerEntity(QorbsGatt::DeviceTypeDataType, qorbsUuidLabel(QorbsGatt::DeviceNameCharacteristic),
                             m_currentDescription.description, DeviceTypePosition, now));
    }
    if (characteristicUuid == QorbsGatt::FirmwareRevisionCharacteristic)
        m_firmwareRevision = QString::fromUtf8(data);
    const DeviceDataType id = qorbsDeviceInformationDataType(characteristicUuid);
    // The count is raised only afterwards, so the first answer gets position 10 and the second 11:
    // the display follows the order of arrival.
    m_deviceInformationEntities.insert(
            id, headerEntity(id, qorbsUuidLabel(characteristicUuid), QString::fromUtf8(data),
                             DeviceInformationPosition + m_deviceInformationCount.received, now));
    if (++m_deviceInformationCount.received == m_deviceInformationCount.expected)
        deliverDeviceData();
}

void DeviceQorbs::onSensorIdValue(const QByteArray &data, Connection *connection, const QString &address,
                                  const QBluetoothUuid &characteristicUuid)
{
    Q_UNUSED(connection)
    Q_UNUSED(address)
    if (m_sensorIdCount.expected == -1)
        return;
    if (qorbsSensorIdNumber(characteristicUuid) >= 0) {
        const QString text = qorbsSensorIdText(data);
        // A characteristic without a sensor gives no entity but is still counted below; otherwise
        // the round would never fill up and nothing would be delivered.
        if (text != QLatin1String(QorbsGatt::NoSensorIdText)) {
            m_sensorIdEntities.insert(QorbsGatt::SensorIdDataType,
                                      headerEntity(QorbsGatt::SensorIdDataType, qorbsUuidLabel(characteristicUuid),
                                                   text, SensorIdPosition + m_sensorIdCount.received,
                                                   currentDateTime()));
        }
    }
    if (++m_sensorIdCount.received == m_sensorIdCount.expected)
        deliverDeviceData();
}

// The index must lie below ValueIndexCount, which onMeasurementValue checks before calling; it is
// used on the arrays without another test.
void DeviceQorbs::storeValueRecord(int index, const QByteArray &data)
{
    const QDateTime now = currentDateTime();
    // The byte order comes from the type description, so a record decoded before the serial number
    // is known uses the default's.
    const QorbsValueRecord record = decodeQorbsValueRecord(data, m_currentDescription.littleEndian);
    auto &values = m_values[std::size_t(index)];
    auto &statusBytes = m_statusBytes[std::size_t(index)];
    for (int j = 0; j < SubIndexCount; ++j) {
        values[std::size_t(j)] = record.values[std::size_t(j)];
        statusBytes[std::size_t(j)] = record.statusBytes[std::size_t(j)];
    }

    const BcmStatus received = record.bcmStatus;
    // Compared with the previous status, so this must stay ahead of the assignment below. The
    // first record with the button down emits the pressed signal, and following ones emit the
    // repeated signal until a record shows it released.
    if (received.isButtonPressed()) {
        if (m_bcmStatus.isButtonPressed())
            emit qorbsButtonPressedRepeated(received);
        else
            emit qorbsButtonPressed(received);
    }
    // Battery level and status signal follow changes only; an identical status in the next record
    // causes neither.
    if (received != m_bcmStatus) {
        m_bcmStatus = received;
        setBatteryLevel(m_bcmStatus.batteryPercent());
        emit bcmStatusChanged(m_bcmStatus);
    }

    // A record of an index that already arrived in this round (a notification
    // beside the read reply) replaces that index's values instead of doubling them.
    const int firstPosition = valuePosition(index, 0);
    // For index 5 this removes the positions from 160 up to, but not including, 160 +
    // SubIndexCount, and leaves the entities of index 0 alone.
    m_measurementEntities.removeIf([firstPosition](MeasurementEntityMultiHash::iterator it) {
        return it->position >= firstPosition && it->position < firstPosition + SubIndexCount;
    });

    // Fetched once for the whole record, because deviceName looks the type up again on every call.
    const QString title = deviceName();
    for (int j = 0; j < SubIndexCount; ++j) {
        const QorbsSensorValueDescription vd = m_currentDescription.valueDescription(index, j);
        const quint8 status = statusBytes[std::size_t(j)];
        MeasurementEntity entity;
        entity.description.id = vd.data1Id;
        entity.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
        entity.description.title = title;
        entity.description.deviceSerialNumber = title;
        entity.description.visible = vd.visible;
        entity.description.name = translatedDataTypeName(vd.name);
        entity.description.unit = vd.unit;
        // Has to precede the number formatting below, which reads the decimals back from the
        // precision.
        entity.description.precision.setDecimals(vd.decimals);
        entity.description.device = this;
        entity.dateTime = now;
        entity.position = valuePosition(index, j);
        entity.sensorStatus = status;
        entity.status = qorbsEntityStatus(status);
        if (qorbsStatusHasValue(status))
            entity.value = QString::number(values[std::size_t(j)], 'f', entity.description.precision.decimals());
        else
            entity.value = missingValueText();
        // Status 1 needs no explanation; any other gets the text that this sensor type assigns to
        // it.
        if (status != 1)
            entity.info = m_currentDescription.statusText(status);
        // The hash keeps several entities under one identifier, so sub-values that share a data1Id
        // do not displace each other.
        m_measurementEntities.insert(vd.data1Id, entity);
    }
}

void DeviceQorbs::onMeasurementValue(const QByteArray &data, Connection *connection, const QString &address,
                                     const QBluetoothUuid &characteristicUuid)
{
    Q_UNUSED(connection)
    Q_UNUSED(address)
    if (m_valueCount.expected == -1)
        return;
    const int index = qorbsValueIndex(characteristicUuid);
    if (index < 0 || index >= ValueIndexCount)
        return; // the control characteristic's write confirmations end here
    // An empty answer stores nothing but still counts, so a read without data cannot hold up the
    // round.
    if (!data.isEmpty())
        storeValueRecord(index, data);
    // The counts match once per round. A record that arrives later still updates the values,
    // battery level and button signals above, but triggers no delivery.
    if (++m_valueCount.received != m_valueCount.expected)
        return;
    // While the gas leak sensor starts up, its completed rounds are counted down here and not
    // delivered.
    if (m_skipRounds > 0) {
        --m_skipRounds;
        return;
    }
    setMeasurementData(m_measurementEntities);
    // The gas leak sensor reports this status while it is switched off: switch it
    // on (with a sound) and give it a few rounds to start.
    if (m_sensorTypeId == GasLeakTypeId && m_statusBytes[0][0] == PowerOnStatusByte) {
        // Changes a copy, so m_bcmStatus remains the status last received. The round that
        // triggered the switch-on has already been delivered; skipping begins with the next one.
        BcmStatus status = m_bcmStatus;
        status.setSound(1);
        writeBcmStatus(status, PowerOnCommand);
        m_skipRounds = PowerOnSkippedRounds;
    }
}

// Returns false only when the command is too long for a packet. True means that the packet could
// be built: without a connection nothing is queued, yet the status is still remembered as the last
// written.
bool DeviceQorbs::writeBcmStatus(const BcmStatus &status, const QByteArray &command)
{
    const QByteArray packet = qorbsControlPacket(status, command);
    if (packet.isEmpty()) {
        qCWarning(lcDeviceQorbs) << "Command of" << command.size() << "bytes is longer than the"
                                 << QorbsGatt::MaxCommandLength << "a sensor module accepts; nothing written";
        return false;
    }
    if (Connection *link = connection())
        link->queueWriteGatt(address(), QorbsGatt::measurementService(), QorbsGatt::controlCharacteristic(), packet);
    m_lastWrittenBcmStatus = status;
    return true;
}

// Sends a default status through the same path as any other write, so it is also remembered as the
// last written.
void DeviceQorbs::resetBcmStatus()
{
    writeBcmStatus(BcmStatus());
}

// Only starts the update; the module's answers reach the updater through
// onReceivedGattDataChanged.
void DeviceQorbs::startFirmwareUpdate(const QString &firmwareFilePath)
{
    m_firmwareUpdater->startUpdate(firmwareFilePath, address());
}

// Nothing in this class requests serial data, as a sensor module is read through GATT, so whatever
// arrives here is ignored.
void DeviceQorbs::onReceivedSerialDataChanged(QByteArray receivedData, Connection *connection, QString address,
                                              QByteArray writtenData)
{
    Q_UNUSED(receivedData)
    Q_UNUSED(connection)
    Q_UNUSED(address)
    Q_UNUSED(writtenData)
}

// Chooses the handler by service alone, and each handler then looks at the characteristic. Data of
// any other service is dropped.
void DeviceQorbs::onReceivedGattDataChanged(QByteArray receivedData, Connection *connection, QString address,
                                            QBluetoothUuid serviceUuid, QBluetoothUuid characteristicUuid,
                                            QByteArray writtenData)
{
    // The connection carries one connected module, so addresses are not compared.
    if (serviceUuid == QorbsGatt::measurementService())
        onMeasurementValue(receivedData, connection, address, characteristicUuid);
    else if (serviceUuid == QorbsGatt::DeviceInformationService)
        onDeviceInformationValue(receivedData, connection, address, characteristicUuid);
    else if (serviceUuid == QorbsGatt::sensorIdService())
        onSensorIdValue(receivedData, connection, address, characteristicUuid);
    else if (serviceUuid == QorbsGatt::firmwareUpdateService())
        m_firmwareUpdater->onReceivedGattDataChanged(receivedData, connection, address, serviceUuid,
                                                     characteristicUuid, writtenData);
}

} // namespace Tamvorin
