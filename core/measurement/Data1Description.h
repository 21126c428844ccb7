#pragma once

#include "DeviceDataType.h"

#include <QHash>
#include <QString>

namespace Tamvorin {

// What an analyser value id means: one row of the Data1 description table, or
// one entry of the extended Data1 descriptions. A default record (id -1,
// limits 0 to 100) stands for an id the table does not know.
struct Data1Description
{
    DeviceDataType id = -1;
    int category = 0;  // MeasurementValueDescription::MeasurementCategory
    QString name;      // untranslated; translate in the context "Tamvorin::DeviceDataType"
    QString unit;      // unit symbol text, see unitFromSymbol()
    double boundaryMin = 0.0;
    double boundaryMax = 100.0;
    double alarmMin = 0.0;
    double alarmMax = 100.0;

    bool operator==(const Data1Description &other) const;
    bool operator!=(const Data1Description &other) const { return !(*this == other); }
};

// Records by id. table.value(id) gives the default record for an unknown id.
using Data1DescriptionTable = QHash<DeviceDataType, Data1Description>;

// The resource the program reads its table from.
inline constexpr char Data1DescriptionResource[] = ":/core/measurement/supporting/Data1Description.csv";

// The table of the program's resource. The file is parsed on the first call
// only; every later call, from any thread, returns a copy that shares the same
// data. Empty when the resource is missing.
Data1DescriptionTable readData1Descriptions();

// Parses a table file, on every call. Lines of 13 comma-separated fields
// (11 and 12 are accepted too): id, type code, name, unit, category code,
// display name, display unit, upper and lower display boundary, upper and
// lower alarm limit, then two unused fields. An empty id reads as 0, empty or
// non-numeric limits as 0, and a later line replaces an earlier one of the
// same id. Lines with a different field count or an id that is not a number
// are skipped with a warning. A file that cannot be opened gives an empty table.
Data1DescriptionTable readData1DescriptionFile(const QString &fileName);

// The same parse on text already in memory; source names it in warnings.
Data1DescriptionTable parseData1Descriptions(const QByteArray &content, const QString &source = QString());

} // namespace Tamvorin
