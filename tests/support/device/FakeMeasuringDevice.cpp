/*
 * Feeds test data into the device base class and leaves the reporting to it. deliver() and
 * deliverHeader() turn a list of entities into a hash keyed by id and pass it to the measurement
 * or header setter; setDeviceTypeCode() goes through the header setter too. Requests for extended
 * data are counted and handed to an optional callback.
 */
#include "FakeMeasuringDevice.h"

#include "core/connection/SearchResult.h"

namespace TamvorinTest {

namespace {

Tamvorin::SearchResult resultFor(int platform, Tamvorin::Connection *connection)
{
    Tamvorin::SearchResult result;
    // Assigned only when given, so a null pointer does not overwrite the connection a SearchResult
    // starts with.
    if (connection)
        result.connection = connection;
    result.address = QStringLiteral("FA:KE");
    result.devicePlatform = platform;
    return result;
}

Tamvorin::MeasurementEntityMultiHash hashOf(const QList<Tamvorin::MeasurementEntity> &entities)
{
    Tamvorin::MeasurementEntityMultiHash hash;
    // A multi hash keeps entities that share an id side by side instead of replacing the earlier
    // one.
    for (const Tamvorin::MeasurementEntity &entity : entities)
        hash.insert(entity.description.id, entity);
    return hash;
}

} // namespace

FakeMeasuringDevice::FakeMeasuringDevice(int platform, Tamvorin::Connection *connection, QObject *parent)
    : Tamvorin::Device(resultFor(platform, connection), parent)
{
}

void FakeMeasuringDevice::updateExtendedDeviceData()
{
    // Counted before the callback runs, so the callback already sees this request in the count.
    ++extendedDeviceDataRequests;
    if (onExtendedDeviceDataRequested)
        onExtendedDeviceDataRequested();
}

void FakeMeasuringDevice::setDeviceTypeCode(const QString &typeCode)
{
    // Stored before the unchanged header data is passed in again, so listeners told of that report
    // read the new code.
    m_deviceTypeCode = typeCode;
    setDeviceData(deviceData());
}

void FakeMeasuringDevice::deliver(const QList<Tamvorin::MeasurementEntity> &entities)
{
    setMeasurementData(hashOf(entities));
}

void FakeMeasuringDevice::deliverHeader(const QList<Tamvorin::MeasurementEntity> &entities)
{
    setDeviceData(hashOf(entities));
}

Tamvorin::MeasurementEntity measuredEntity(int id, int position, const QString &value, const QDateTime &time)
{
    Tamvorin::MeasurementEntity entity;
    entity.description.id = id;
    entity.description.qorbsId = 5;
    entity.description.measurementCategory = Tamvorin::MeasurementValueDescription::MeasurementCategory_Measured;
    entity.description.name = QStringLiteral("Value %1").arg(position);
    entity.description.title = QStringLiteral("Module");
    entity.description.unit = 3;
    entity.description.precision.setDecimals(2);
    entity.position = position;
    entity.value = value;
    entity.dateTime = time;
    return entity;
}

} // namespace TamvorinTest
