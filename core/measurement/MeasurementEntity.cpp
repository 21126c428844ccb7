#include "MeasurementEntity.h"

#include <QJsonValue>
#include <QVarLengthArray>

#include <algorithm>
#include <map>

namespace Tamvorin {

namespace {

constexpr QLatin1String keyDescription("description");
constexpr QLatin1String keyValue("value");
constexpr QLatin1String keyStatus("status");
constexpr QLatin1String keySensorStatus("sensorStatus");
constexpr QLatin1String keyInfo("info");
constexpr QLatin1String keyDateTime("dateTime");
constexpr QLatin1String keyPosition("position");

} // namespace

MeasurementEntity::MeasurementEntity() = default;

namespace {

// Whether the text holds exactly the other's state: the same shared block
// (or none), the same characters in it and the same length. Assigning it
// would change nothing.
bool holdsSameText(const QString &text, const QString &other)
{
    QString::DataPointer &a = const_cast<QString &>(text).data_ptr();
    QString::DataPointer &b = const_cast<QString &>(other).data_ptr();
    return a.d_ptr() == b.d_ptr() && a.data() == b.data() && a.size == b.size;
}

void assignText(QString &text, const QString &other)
{
    if (!holdsSameText(text, other))
        text = other;
}

} // namespace

// A member added to the entity or its description must be copied below too.
static_assert(sizeof(void *) != 8
                      || (sizeof(MeasurementValueDescription) == 176 && sizeof(MeasurementEntity) == 248),
              "MeasurementEntity::assignFrom copies every member: add the new one there");

void MeasurementEntity::assignFrom(const MeasurementEntity &other)
{
    MeasurementValueDescription &d = description;
    const MeasurementValueDescription &o = other.description;
    d.id = o.id;
    d.measurementCategory = o.measurementCategory;
    d.qorbsId = o.qorbsId;
    assignText(d.title, o.title);
    d.visible = o.visible;
    assignText(d.name, o.name);
    d.unit = o.unit;
    d.extendedData1UnitId = o.extendedData1UnitId;
    d.average = o.average;
    d.precision = o.precision;
    d.boundaryMin = o.boundaryMin;
    d.boundaryMax = o.boundaryMax;
    d.alarmMin = o.alarmMin;
    d.alarmMax = o.alarmMax;
    d.hold = o.hold;
    d.device = o.device;
    assignText(d.deviceSerialNumber, o.deviceSerialNumber);
    assignText(value, other.value);
    status = other.status;
    sensorStatus = other.sensorStatus;
    assignText(info, other.info);
    dateTime = other.dateTime;
    position = other.position;
}

void MeasurementEntity::readJson(const QJsonObject &json)
{
    QJsonValue field = json.value(keyDescription);
    if (field.isObject())
        description.readJson(field.toObject());
    field = json.value(keyValue);
    if (field.isString())
        value = field.toString();
    field = json.value(keyStatus);
    if (field.isDouble())
        status = field.toInt(0);
    field = json.value(keySensorStatus);
    if (field.isDouble())
        sensorStatus = quint8(field.toInt(0) & 0xff);
    field = json.value(keyInfo);
    if (field.isString())
        info = field.toString();
    field = json.value(keyDateTime);
    if (field.isString())
        dateTime = QDateTime::fromString(field.toString(), Qt::ISODate);
    field = json.value(keyPosition);
    if (field.isDouble())
        position = field.toInt(0);
}

void MeasurementEntity::writeJson(QJsonObject &json) const
{
    QJsonObject descriptionObject;
    description.writeJson(descriptionObject);
    json.insert(keyDescription, descriptionObject);
    json.insert(keyValue, value);
    json.insert(keyStatus, status);
    json.insert(keySensorStatus, int(sensorStatus));
    json.insert(keyInfo, info);
    json.insert(keyDateTime, dateTime.toString(Qt::ISODate));
    json.insert(keyPosition, position);
}

bool MeasurementEntity::applyPrecision()
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        return false;
    value = QString::number(number, 'f', description.precision.decimals());
    return true;
}

int combineEntityStatus(int a, int b)
{
    if (a == MeasurementEntity::EntityStatus_Missing || b == MeasurementEntity::EntityStatus_Missing)
        return MeasurementEntity::EntityStatus_Missing;
    if (a == MeasurementEntity::EntityStatus_Warning || b == MeasurementEntity::EntityStatus_Warning)
        return MeasurementEntity::EntityStatus_Warning;
    if (a == MeasurementEntity::EntityStatus_None || b == MeasurementEntity::EntityStatus_None)
        return MeasurementEntity::EntityStatus_None;
    if (a == MeasurementEntity::EntityStatus_Notice && b == MeasurementEntity::EntityStatus_Notice)
        return MeasurementEntity::EntityStatus_Notice;
    return MeasurementEntity::EntityStatus_Valid;
}

namespace {

// What selectedEntityMapByPosition takes.
struct Selection
{
    const std::function<bool(const MeasurementEntity &)> &keep;
    const std::function<void(MeasurementEntity &)> &adjust;
    MeasurementEntityMultiMap *spare;
    // The hash's entities in its order, when the caller has them.
    const QList<const MeasurementEntity *> *entities;
};

// The map the hash's entities make when inserted one by one in its order,
// made by one sort and appends at the end instead of a search per entity.
// QMultiMap::insert puts an entity before those of an equal key, so within a
// key the entity inserted last comes first.
// With a selection, only the entities it accepts are taken (the order of
// the others does not matter for theirs), keyed 0..n-1 in map order, in the
// nodes of its spare map when they fit (see selectedEntityMapByPosition).
template<typename KeyOf>
MeasurementEntityMultiMap entityMapBy(const MeasurementEntityMultiHash &hash, KeyOf keyOf,
                                      const Selection *selection = nullptr)
{
    if (hash.isEmpty())
        return MeasurementEntityMultiMap();
    struct Item
    {
        int key;
        qsizetype order;
        const MeasurementEntity *entity;
    };
    QVarLengthArray<Item, 64> items;
    items.reserve(hash.size());
    qsizetype order = 0;
    if (selection && selection->entities && selection->entities->size() == hash.size()) {
        for (const MeasurementEntity *entity : *selection->entities) {
            if (selection->keep(*entity))
                items.append({keyOf(*entity), order, entity});
            ++order;
        }
    } else {
        for (auto it = hash.cbegin(); it != hash.cend(); ++it, ++order) {
            if (!selection || selection->keep(it.value()))
                items.append({keyOf(it.value()), order, &it.value()});
        }
    }
    std::sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
        return a.key != b.key ? a.key < b.key : a.order > b.order;
    });
    if (selection && selection->spare) {
        MeasurementEntityMultiMap spare = std::move(*selection->spare);
        *selection->spare = MeasurementEntityMultiMap();
        if (spare.isDetached() && spare.size() == items.size()) {
            int index = 0;
            bool numbered = true;
            for (auto it = spare.cbegin(), end = spare.cend(); it != end; ++it, ++index)
                numbered = numbered && it.key() == index;
            if (numbered) {
                index = 0;
                // Nobody else holds the map: the ends are taken once, not
                // through a detach test per step.
                for (auto it = spare.begin(), end = spare.end(); it != end; ++it, ++index) {
                    it->assignFrom(*items[index].entity);
                    selection->adjust(*it);
                }
                return spare;
            }
        }
    }
    std::multimap<int, MeasurementEntity> map;
    if (selection) {
        int index = 0;
        for (const Item &item : std::as_const(items))
            selection->adjust(map.emplace_hint(map.cend(), index++, *item.entity)->second);
    } else {
        for (const Item &item : std::as_const(items))
            map.emplace_hint(map.cend(), item.key, *item.entity);
    }
    return MeasurementEntityMultiMap(std::move(map));
}

} // namespace

MeasurementEntityMultiMap entityMapById(const MeasurementEntityMultiHash &hash)
{
    return entityMapBy(hash, [](const MeasurementEntity &entity) { return int(entity.description.id); });
}

MeasurementEntityMultiMap entityMapByPosition(const MeasurementEntityMultiHash &hash)
{
    return entityMapBy(hash, [](const MeasurementEntity &entity) { return entity.position; });
}

MeasurementEntityMultiMap selectedEntityMapByPosition(const MeasurementEntityMultiHash &hash,
                                                      const std::function<bool(const MeasurementEntity &)> &keep,
                                                      const std::function<void(MeasurementEntity &)> &adjust,
                                                      MeasurementEntityMultiMap *spare,
                                                      const QList<const MeasurementEntity *> *entities)
{
    const Selection selection{keep, adjust, spare, entities};
    return entityMapBy(hash, [](const MeasurementEntity &entity) { return entity.position; }, &selection);
}

} // namespace Tamvorin
