/*
 * Turns the header of a parsed log into the rows shown as its meta data. processDeviceData drops
 * the instrument's own header rows, passes the sensor-module serial through qorbsSerialText and,
 * when both ends of a log process are set, appends its start, end, duration and interval.
 * setLogProcessFiles therefore has to run before the header is processed for those rows to appear.
 * The sensor type descriptions are either given to the constructor or read once, at the first
 * serial that needs them.
 */
#include "DataLoggerDataProvider.h"

#include "core/device/memory/LoggedFileType.h"
#include "core/measurement/Units.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace TamvorinUi {

namespace {
constexpr int MetaDataId = 0;
constexpr int MetaDataStatus = 1;

// The width is a minimum, so 7 gives "07" while 123 stays "123".
QString twoDigits(qint64 number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}
} // namespace

DataLoggerDataProvider::DataLoggerDataProvider(QObject *parent)
    : Tamvorin::DataProvider(parent)
{
}

// The type ids come from the member because the parameter has already been moved from; this relies
// on m_sensorTypeDescriptions being declared before m_sortedTypeIds.
DataLoggerDataProvider::DataLoggerDataProvider(Tamvorin::QorbsSensorTypeDescriptionHash sensorTypeDescriptions,
                                               QObject *parent)
    : Tamvorin::DataProvider(parent)
    , m_sensorTypeDescriptions(std::move(sensorTypeDescriptions))
    , m_sortedTypeIds(m_sensorTypeDescriptions.keys())
    , m_sensorTypeDescriptionsReady(true)
{
    std::sort(m_sortedTypeIds.begin(), m_sortedTypeIds.end());
}

void DataLoggerDataProvider::ensureSensorTypeDescriptions() const
{
    if (m_sensorTypeDescriptionsReady)
        return;
    m_sensorTypeDescriptions = Tamvorin::readQorbsSensorTypeDescriptions();
    m_sortedTypeIds = m_sensorTypeDescriptions.keys();
    std::sort(m_sortedTypeIds.begin(), m_sortedTypeIds.end());
    m_sensorTypeDescriptionsReady = true;
}

void DataLoggerDataProvider::setLogProcessFiles(Tamvorin::LoggedFileType *first, Tamvorin::LoggedFileType *last)
{
    m_firstLogFile = first;
    m_lastLogFile = last;
}

QString DataLoggerDataProvider::qorbsSerialText(const QString &serial) const
{
    const QString plain = QStringLiteral("S/N: ") + serial;
    // Serials under seven characters are returned before the descriptions are read.
    if (serial.size() < 7)
        return plain;
    const QStringList parts = serial.split(QLatin1Char('-'));
    const QString prefix = parts.value(0);
    // value() gives an empty string when the serial has no dash, so the list size needs no check.
    const QString suffix = parts.value(1);
    ensureSensorTypeDescriptions();
    for (const QString &typeId : m_sortedTypeIds) {
        const Tamvorin::QorbsSensorTypeDescription &type = m_sensorTypeDescriptions.constFind(typeId).value();
        // The match is case-sensitive and the first hit in id order wins. For "1234-56789", a
        // description containing "1234" is followed on the next line by its type id and "-56789".
        if (type.description.contains(prefix))
            return type.description + QStringLiteral("\nS/N: ") + type.typeId + QLatin1Char('-') + suffix;
    }
    return plain;
}

QString DataLoggerDataProvider::durationText(const QDateTime &start, const QDateTime &end)
{
    // For example, 12307 seconds are 3 hours, 1507 / 60 = 25 minutes and 7 seconds, shown as
    // "03:25:07".
    const qint64 seconds = end.toSecsSinceEpoch() - start.toSecsSinceEpoch();
    return twoDigits(seconds / 3600) + QLatin1Char(':') + twoDigits((seconds % 3600) / 60) + QLatin1Char(':')
        + twoDigits(seconds % 60);
}

QString DataLoggerDataProvider::intervalText(int seconds)
{
    if (seconds < 0)
        return QString(); // a damaged storage entry: no interval to show
    // 90 seconds give "01:30" and 6000 give "100:00", as minutes are not carried into hours.
    return twoDigits(seconds / 60) + QLatin1Char(':') + twoDigits(seconds % 60);
}

Tamvorin::MeasurementEntity DataLoggerDataProvider::metaDataEntity(const QString &name, const QString &value) const
{
    Tamvorin::MeasurementEntity entity;
    entity.description.id = MetaDataId;
    entity.description.measurementCategory = 1;
    entity.description.qorbsId = 0;
    entity.description.title = QCoreApplication::translate("Applet::DataLogger", "Log meta data");
    entity.description.name = name;
    entity.description.unit = Tamvorin::UNIT_NONE;
    entity.value = value;
    entity.status = MetaDataStatus;
    // Every meta data row carries the start of the log process; without a first file the entity's
    // initial time stays.
    if (m_firstLogFile)
        entity.dateTime = m_firstLogFile->fileDateTime();
    return entity;
}

Tamvorin::MeasurementEntity DataLoggerDataProvider::logDurationEntity() const
{
    const QString value = m_firstLogFile && m_lastLogFile
        ? durationText(m_firstLogFile->fileDateTime(), m_lastLogFile->endDateTime())
        : QString();
    return metaDataEntity(QCoreApplication::translate("Applet::DataLogger", "Log duration [hh:mm:ss]"), value);
}

Tamvorin::MeasurementEntity DataLoggerDataProvider::logIntervalEntity() const
{
    const QString value = m_firstLogFile ? intervalText(m_firstLogFile->interval()) : QString();
    return metaDataEntity(QCoreApplication::translate("Applet::DataLogger", "Log interval [mm:ss]"), value);
}

void DataLoggerDataProvider::processDeviceData(Tamvorin::MeasurementEntityMultiMap &data)
{
    Tamvorin::MeasurementEntityMultiMap rows;
    // Rows are renumbered from 0 in reading order, so dropped entries leave no gaps and the log
    // rows added below get the highest keys.
    int n = 0;
    for (auto it = data.cbegin(); it != data.cend(); ++it) {
        Tamvorin::MeasurementEntity entity = it.value();
        const int id = entity.description.id;
        if (id >= FirstDroppedHeaderId && id <= LastDroppedHeaderId)
            continue;
        if (id == QorbsSerialHeaderId)
            entity.value = qorbsSerialText(entity.value);
        rows.insert(n++, entity);
    }

    // The guarded pointers turn null once the file records are deleted; then only the header rows
    // remain.
    if (m_firstLogFile && m_lastLogFile) {
        const QLocale locale;
        rows.insert(n++, metaDataEntity(QCoreApplication::translate("Applet::DataLogger", "Log start time"),
                                        locale.toString(m_firstLogFile->fileDateTime(), QLocale::ShortFormat)));
        rows.insert(n++, metaDataEntity(QCoreApplication::translate("Applet::DataLogger", "Log end time"),
                                        locale.toString(m_lastLogFile->endDateTime(), QLocale::ShortFormat)));
        rows.insert(n++, logDurationEntity());
        rows.insert(n++, logIntervalEntity());
    }
    // The caller's map is replaced only here because the loop above still reads from it.
    data = rows;
}

} // namespace TamvorinUi
