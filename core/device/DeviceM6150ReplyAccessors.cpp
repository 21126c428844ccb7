/*
 * Picks entities out of one parsed reply and turns them into lists and typed values. A group
 * number becomes ids through the group map, and the entities of each id come from the reply hash;
 * header texts, dates, times, fuels and applications skip the map and look up one fixed id. The
 * object holds references to both sources, so they must outlive it.
 */
#include "DeviceM6150ReplyAccessors.h"
#include "DeviceM6150ReplyIds.h"

#include <QCoreApplication>
#include <QSet>

namespace Tamvorin {

namespace {

using namespace M6150ReplyIds;

// Gives a set, so an application seen on several lines counts once and the CO filters below test
// an entity with one hash lookup.
QSet<QorbsIdType> applicationsOf(const QList<MeasurementEntity> &entities)
{
    QSet<QorbsIdType> applications;
    for (const MeasurementEntity &entity : entities)
        applications.insert(entity.description.qorbsId);
    return applications;
}

} // namespace

const DeviceDataTypeGroupMap &sharedDeviceDataTypeGroupMap()
{
    // Lives until the program ends, so the map groupOf() consults never goes away.
    static const DeviceDataTypeGroupMap map;
    return map;
}

DeviceM6150ReplyAccessors::DeviceM6150ReplyAccessors(const MeasurementEntityMultiHash &reply,
                                                     const DeviceDataTypeGroupMap &groups)
    : m_reply(reply)
    , m_groups(groups)
{
}

QList<MeasurementEntity> DeviceM6150ReplyAccessors::entitiesOfQuantityGroup(int group) const
{
    QList<MeasurementEntity> entities;
    // The ids set the outer order: all entities of the first id come before those of the second,
    // even when a line of the second came later in the reply.
    for (int id : m_groups.values(group))
        entities += m_reply.values(id);
    return entities;
}

QString DeviceM6150ReplyAccessors::firstValue(int id) const
{
    const auto it = m_reply.constFind(id);
    return it == m_reply.cend() ? QString() : it.value().value;
}

QString DeviceM6150ReplyAccessors::manufacturer() const
{
    return firstValue(IdProducer);
}

QString DeviceM6150ReplyAccessors::deviceType() const
{
    return firstValue(IdDeviceType);
}

QString DeviceM6150ReplyAccessors::headerSerialNumber() const
{
    return firstValue(IdSerialNumber);
}

QList<MeasurementEntity> DeviceM6150ReplyAccessors::coReferencedMgPerKwhEntities() const
{
    const QSet<QorbsIdType> applications = applicationsOf(entitiesOfQuantityGroup(GroupCoReferencedAll));
    QList<MeasurementEntity> entities;
    for (const MeasurementEntity &entity : m_reply.values(IdCoReferencedMgPerKwh))
        if (applications.contains(entity.description.qorbsId))
            entities.append(entity);
    return entities;
}

QList<MeasurementEntity> DeviceM6150ReplyAccessors::coReferencedEntities() const
{
    QList<MeasurementEntity> entities = entitiesOfQuantityGroup(GroupCoReferenced);
    // Taken before any mg/kWh value is appended, so that such a value cannot shut out further ones
    // of its own application.
    const QSet<QorbsIdType> applications = applicationsOf(entities);
    for (const MeasurementEntity &entity : m_reply.values(IdCoReferencedMgPerKwh))
        if (!applications.contains(entity.description.qorbsId))
            entities.append(entity);
    return entities;
}

QList<MeasurementEntity> DeviceM6150ReplyAccessors::o2AnnularGapDifferenceEntities() const
{
    const QString suffix = QLatin1Char(' ') + QCoreApplication::translate("Tamvorin::DeviceDataType", "difference");
    QList<MeasurementEntity> entities = entitiesOfQuantityGroup(GroupO2AnnularGap);
    for (MeasurementEntity &entity : entities) {
        bool ok = false;
        const double o2 = entity.value.toDouble(&ok);
        if (!ok)
            return {};
        entity.description.id = -1;
        entity.description.name += suffix;
        // An O2 value of "4.5" becomes "16.5". The entities are copies, so the reply keeps its
        // "4.5".
        entity.value = QString::number(21.0 - o2, 'f', 1);
    }
    return entities;
}

QList<QorbsIdType> DeviceM6150ReplyAccessors::qorbsIds() const
{
    QList<QorbsIdType> ids;
    for (const MeasurementEntity &entity : m_reply.values(IdApplication))
        ids.append(qorbsIdTypeFromNumberString(entity.value));
    return ids;
}

QList<QDate> DeviceM6150ReplyAccessors::measurementDates() const
{
    QList<QDate> dates;
    // Qt reads a two-digit year as 19yy, so "05.03.24" is in 1924 until the added 100 years make
    // it 2024; an invalid date stays invalid.
    for (const MeasurementEntity &entity : m_reply.values(IdDate))
        dates.append(QDate::fromString(entity.value, QStringLiteral("dd.MM.yy")).addYears(100));
    return dates;
}

QStringList DeviceM6150ReplyAccessors::fuelNames() const
{
    QStringList names;
    for (const MeasurementEntity &entity : m_reply.values(IdFuel))
        names.append(entity.value);
    return names;
}

QList<QTime> DeviceM6150ReplyAccessors::measurementTimes() const
{
    QList<QTime> times;
    // An unreadable time is kept as an invalid QTime, not dropped, so the list has one entry for
    // each time line.
    for (const MeasurementEntity &entity : m_reply.values(IdTime))
        times.append(QTime::fromString(entity.value, QStringLiteral("hh:mm:ss")));
    return times;
}

} // namespace Tamvorin
