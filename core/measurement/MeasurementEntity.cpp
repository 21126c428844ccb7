#include "MeasurementEntity.h"

#include <QJsonValue>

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

MeasurementEntityMultiMap entityMapById(const MeasurementEntityMultiHash &hash)
{
    MeasurementEntityMultiMap map;
    for (auto it = hash.cbegin(); it != hash.cend(); ++it)
        map.insert(it.value().description.id, it.value());
    return map;
}

MeasurementEntityMultiMap entityMapByPosition(const MeasurementEntityMultiHash &hash)
{
    MeasurementEntityMultiMap map;
    for (auto it = hash.cbegin(); it != hash.cend(); ++it)
        map.insert(it.value().position, it.value());
    return map;
}

} // namespace Tamvorin
