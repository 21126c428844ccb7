/*
 * Turns the parsed values of a stored measurement into the rows of the data view. A pass enters
 * through processDeviceData, which narrows the map in place, builds the rows from it with
 * memoryRows, emits the narrowed map and only then hands the rows back through the same argument.
 */
#include "DeviceMemorySkarvethDataProvider.h"

#include "core/measurement/MeasurementValueDescription.h"

#include <QCoreApplication>

namespace TamvorinUi {

using Tamvorin::MeasurementValueDescription;

DeviceMemorySkarvethDataProvider::DeviceMemorySkarvethDataProvider(Tamvorin::DeviceProvider *deviceProvider,
                                                                   QObject *parent)
    : Tamvorin::DataProvider(deviceProvider, parent)
{
}

Tamvorin::MeasurementEntityMultiMap
DeviceMemorySkarvethDataProvider::memoryRows(const Tamvorin::MeasurementEntityMultiMap &selected)
{
    Tamvorin::MeasurementEntityMultiMap rows;
    int key = 0;
    // The rows get new keys counted from 0 in map order; the keys of the input are not kept.
    for (auto it = selected.cbegin(); it != selected.cend(); ++it) {
        const Tamvorin::MeasurementEntity &entity = it.value();
        const int category = entity.description.measurementCategory;
        if ((category != MeasurementValueDescription::MeasurementCategory_Measured
             && category != MeasurementValueDescription::MeasurementCategory_Setting)
            || !entity.description.visible)
            continue;
        // The key advances also for a skipped empty database entry.
        const int rowKey = key++;
        const int id = entity.description.id;
        // Three accepted entries whose second is a database entry without text give the row keys 0
        // and 2.
        if (id >= FirstDatabaseEntryId && id <= LastDatabaseEntryId) {
            if (entity.value.isEmpty())
                continue;
            // Changed in a copy, because the selected entries themselves still go out with the
            // signal.
            Tamvorin::MeasurementEntity row = entity;
            row.description.title =
                QCoreApplication::translate("Applet::DeviceMemorySkarvethApplet", "Device memory content");
            row.description.name.clear();
            rows.insert(rowKey, row);
        } else if (id == HeatingTimeId || id == SwitchOffTimeId) {
            Tamvorin::MeasurementEntity row = entity;
            row.description.unit = SecondsUnit;
            rows.insert(rowKey, row);
        } else {
            rows.insert(rowKey, entity);
        }
    }
    return rows;
}

void DeviceMemorySkarvethDataProvider::processDeviceData(Tamvorin::MeasurementEntityMultiMap &data)
{
    selectVisibleEntries(data, true);
    const Tamvorin::MeasurementEntityMultiMap rows = memoryRows(data);
    // Must come before the assignment below, or receivers would get the rows instead of the
    // entries.
    emit memoryMeasurementDataChanged(data);
    data = rows;
}

} // namespace TamvorinUi
