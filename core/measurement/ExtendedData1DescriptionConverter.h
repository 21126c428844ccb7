#pragma once

#include "Data1Description.h"
#include "DeviceDataType.h"
#include "QorbsIdType.h"

#include <QMap>
#include <QMultiMap>
#include <QString>

namespace Tamvorin {

class MeasurementValueDescription;

// Describes the extended analyser values (ids 10000 and above). What such an
// id means depends on the measurement application that produced it, and its
// unit comes as the instrument's own unit number, so each application has its
// own entries. The tables are built once per process; every converter and
// every copy shares them.
class ExtendedData1DescriptionConverter
{
public:
    ExtendedData1DescriptionConverter();
    ExtendedData1DescriptionConverter(const ExtendedData1DescriptionConverter &other) = default;
    ExtendedData1DescriptionConverter &operator=(const ExtendedData1DescriptionConverter &other) = default;
    virtual ~ExtendedData1DescriptionConverter();

    // Finds the entry of the description's qorbsId (application) and id and,
    // when there is one, sets category, translated name, unit (from
    // extendedData1UnitId), the four limits, and for pressure ids 1 decimal.
    // Returns whether an entry was found; without one the description is unchanged.
    virtual bool updateDescription(MeasurementValueDescription &description) const;

    // The entry of an application and extended id; the default record (id -1) when none.
    Data1Description description(QorbsIdType application, DeviceDataType id) const;

    // Entries by application id.
    const QMultiMap<QorbsIdType, Data1Description> &descriptions() const { return m_descriptions; }
    // The instrument's unit numbers and their unit symbol texts.
    const QMap<int, QString> &pressureUnits() const { return m_pressureUnits; }
    const QMap<int, QString> &temperatureUnits() const { return m_temperatureUnits; }
    const QMap<int, QString> &concentrationUnits() const { return m_concentrationUnits; }

private:
    QMultiMap<QorbsIdType, Data1Description> m_descriptions;
    QMap<int, QString> m_pressureUnits;
    QMap<int, QString> m_temperatureUnits;
    QMap<int, QString> m_concentrationUnits;
};

} // namespace Tamvorin
