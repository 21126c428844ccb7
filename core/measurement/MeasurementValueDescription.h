#pragma once

#include "DeviceDataType.h"
#include "QorbsIdType.h"
#include "Units.h"
#include "ValuePrecision.h"

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace Tamvorin {

class Device;

// What one measured channel or header value is: its data type, where it came
// from, how it is named, its unit, decimals, display and alarm limits. Stored
// and exchanged as a JSON object.
class MeasurementValueDescription
{
    Q_GADGET
public:
    // Kind of value; the one-letter codes are those of the Data1 description table.
    enum MeasurementCategory {
        MeasurementCategory_None = 0,
        MeasurementCategory_Measured = 1,    // "m"
        MeasurementCategory_Array = 2,       // "a"
        MeasurementCategory_Setting = 3,     // "s"
        MeasurementCategory_Information = 4, // "i"
        MeasurementCategory_Parameter = 5,   // "p"
    };
    Q_ENUM(MeasurementCategory)

    MeasurementValueDescription();

    DeviceDataType id = -1;
    int measurementCategory = MeasurementCategory_None;
    QorbsIdType qorbsId = QorbsIdInvalid;
    QString title;
    bool visible = true;
    QString name; // already translated; "Unknown" by default
    int unit = UNIT_UNKNOWN;
    int extendedData1UnitId = -1;
    int average = 0; // averaging setting of the channel, carried but not interpreted here
    ValuePrecision precision;
    double boundaryMin = 0.0;
    double boundaryMax = 100.0;
    double alarmMin = 0.0;
    double alarmMax = 100.0;
    bool hold = false;
    Device *device = nullptr; // the device that built the value; not owned, not stored
    QString deviceSerialNumber;

    // Channel identity: id, qorbsId, name, unit and deviceSerialNumber. The
    // loggers compare every value of every pass with their channels: inline.
    bool operator==(const MeasurementValueDescription &other) const
    {
        return id == other.id && qorbsId == other.qorbsId && unit == other.unit && sameText(name, other.name)
                && sameText(deviceSerialNumber, other.deviceSerialNumber);
    }
    bool operator!=(const MeasurementValueDescription &other) const { return !(*this == other); }

    // Takes each key only when present with the expected JSON type; others keep their value.
    void readJson(const QJsonObject &json);
    // Writes all sixteen keys.
    void writeJson(QJsonObject &json) const;

private:
    // Descriptions compared on the live road are mostly copies of one another,
    // whose texts share their characters: those are equal without a comparison.
    static bool sameText(const QString &a, const QString &b)
    {
        return (a.size() == b.size() && a.constData() == b.constData()) || a == b;
    }
};

// "m" 1, "a" 2, "s" 3, "i" 4, "p" 5, anything else (upper case too) 0.
int measurementCategoryFromCode(const QString &code);

} // namespace Tamvorin

Q_DECLARE_METATYPE(Tamvorin::MeasurementValueDescription)
