#pragma once

#include "core/applet/DataProvider.h"

namespace TamvorinUi {

// Data flow of the device-memory applet: the values of a stored measurement,
// parsed from its data block by the memory device, become the rows of the
// data view. The instrument's database entries show only when they hold a
// text, and the two timer values take their unit.
class DeviceMemorySkarvethDataProvider : public Tamvorin::DataProvider
{
    Q_OBJECT
public:
    static constexpr int FirstDatabaseEntryId = 256;
    static constexpr int LastDatabaseEntryId = 263;
    static constexpr int HeatingTimeId = 296;
    static constexpr int SwitchOffTimeId = 297;
    static constexpr int SecondsUnit = 53;

    explicit DeviceMemorySkarvethDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    // The rows the data view shows, from the selected entries (see the class comment).
    static Tamvorin::MeasurementEntityMultiMap memoryRows(const Tamvorin::MeasurementEntityMultiMap &selected);

signals:
    // The selected entries of a pass, before they become rows: the chart channels come from them.
    void memoryMeasurementDataChanged(Tamvorin::MeasurementEntityMultiMap data);

protected:
    void processDeviceData(Tamvorin::MeasurementEntityMultiMap &data) override;
};

} // namespace TamvorinUi
