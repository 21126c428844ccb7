/*
 * Converts a value description to and from a flat JSON object and maps one-letter category codes
 * to numbers. Both directions share one set of key constants. Writing inserts a value for each
 * key, while reading treats each as optional, so a partial object updates just the fields it
 * names. Unit, origin and decimals travel as plain numbers and pass through a converter or setter
 * on the way back in; the device pointer is left out in both directions.
 */
#include "MeasurementValueDescription.h"

#include "MeasurementMetaTypes.h"

#include <QCoreApplication>

namespace Tamvorin {

namespace {

// These spellings are the stored format: after renaming one, readJson would skip that field in
// objects written earlier, without any error.
constexpr QLatin1String keyId("id");
constexpr QLatin1String keyMeasurementCategory("measurementCategory");
constexpr QLatin1String keyQorbsId("qorbsId");
constexpr QLatin1String keyTitle("title");
constexpr QLatin1String keyVisible("visible");
constexpr QLatin1String keyName("name");
constexpr QLatin1String keyUnit("unit");
constexpr QLatin1String keyExtendedData1UnitId("extendedData1UnitId");
constexpr QLatin1String keyAverage("average");
constexpr QLatin1String keyPrecision("precision");
constexpr QLatin1String keyBoundaryMin("boundaryMin");
constexpr QLatin1String keyBoundaryMax("boundaryMax");
constexpr QLatin1String keyAlarmMin("alarmMin");
constexpr QLatin1String keyAlarmMax("alarmMax");
constexpr QLatin1String keyHold("hold");
constexpr QLatin1String keyDeviceSerialNumber("deviceSerialNumber");

// Each reader takes the key only when it holds the expected JSON type and
// reports whether it did; otherwise the target keeps its value.
bool readInt(const QJsonObject &json, QLatin1String key, int &target)
{
    // A missing key yields an undefined value, which fails the type test just as a wrong type
    // does.
    const QJsonValue value = json.value(key);
    if (!value.isDouble())
        return false;
    target = value.toInt(0); // 0 for a number that is not whole
    return true;
}

void readDouble(const QJsonObject &json, QLatin1String key, double &target)
{
    const QJsonValue value = json.value(key);
    if (value.isDouble())
        target = value.toDouble(0.0);
}

void readBool(const QJsonObject &json, QLatin1String key, bool &target)
{
    const QJsonValue value = json.value(key);
    if (value.isBool())
        target = value.toBool(false);
}

void readString(const QJsonObject &json, QLatin1String key, QString &target)
{
    const QJsonValue value = json.value(key);
    if (value.isString())
        target = value.toString();
}

} // namespace

// The default name is translated at construction, so it stays in the language active at that
// moment even if the translator changes later.
MeasurementValueDescription::MeasurementValueDescription()
    : name(QCoreApplication::translate("Tamvorin::DeviceDataType", "Unknown"))
{
    // Runs for each default-constructed description, so this call has to stay cheap when repeated.
    ensureMeasurementMetaTypesRegistered();
}

void MeasurementValueDescription::readJson(const QJsonObject &json)
{
    readInt(json, keyId, id);
    readInt(json, keyMeasurementCategory, measurementCategory);

    // Shared by the three fields that need a conversion. Each use depends on readInt returning
    // true, so a number left over from an earlier key is not applied to a later field.
    int number = 0;
    if (readInt(json, keyQorbsId, number))
        qorbsId = qorbsIdTypeFromInt(number);
    readString(json, keyTitle, title);
    readBool(json, keyVisible, visible);
    readString(json, keyName, name);
    if (readInt(json, keyUnit, number))
        unit = unitFromInt(number);
    readInt(json, keyExtendedData1UnitId, extendedData1UnitId);
    readInt(json, keyAverage, average);
    if (readInt(json, keyPrecision, number))
        precision.setDecimals(number);
    readDouble(json, keyBoundaryMin, boundaryMin);
    readDouble(json, keyBoundaryMax, boundaryMax);
    readDouble(json, keyAlarmMin, alarmMin);
    readDouble(json, keyAlarmMax, alarmMax);
    readBool(json, keyHold, hold);
    readString(json, keyDeviceSerialNumber, deviceSerialNumber);
}

// Inserts into the caller's object: keys of the same name are replaced and unrelated ones stay.
void MeasurementValueDescription::writeJson(QJsonObject &json) const
{
    json.insert(keyId, id);
    json.insert(keyMeasurementCategory, measurementCategory);
    json.insert(keyQorbsId, qorbsId);
    json.insert(keyTitle, title);
    json.insert(keyVisible, visible);
    json.insert(keyName, name);
    json.insert(keyUnit, unit);
    json.insert(keyExtendedData1UnitId, extendedData1UnitId);
    json.insert(keyAverage, average);
    json.insert(keyPrecision, precision.decimals());
    // JSON text has no infinity or NaN; Qt writes such a limit as null, which readDouble skips, so
    // the reader keeps the limit it had.
    json.insert(keyBoundaryMin, boundaryMin);
    json.insert(keyBoundaryMax, boundaryMax);
    json.insert(keyAlarmMin, alarmMin);
    json.insert(keyAlarmMax, alarmMax);
    json.insert(keyHold, hold);
    json.insert(keyDeviceSerialNumber, deviceSerialNumber);
}

// The whole text is compared and nothing is trimmed, so "ms" or "m" with a trailing space also
// gives MeasurementCategory_None.
int measurementCategoryFromCode(const QString &code)
{
    if (code == QLatin1String("m"))
        return MeasurementValueDescription::MeasurementCategory_Measured;
    if (code == QLatin1String("a"))
        return MeasurementValueDescription::MeasurementCategory_Array;
    if (code == QLatin1String("s"))
        return MeasurementValueDescription::MeasurementCategory_Setting;
    if (code == QLatin1String("i"))
        return MeasurementValueDescription::MeasurementCategory_Information;
    if (code == QLatin1String("p"))
        return MeasurementValueDescription::MeasurementCategory_Parameter;
    return MeasurementValueDescription::MeasurementCategory_None;
}

} // namespace Tamvorin
