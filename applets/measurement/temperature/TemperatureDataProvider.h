#pragma once

#include "core/applet/DataProvider.h"

namespace TamvorinUi {

// Data flow of the temperature applet: the temperature channel of whichever
// module is connected (position 0 of the probes, 1 of the humidity and
// pressure modules, 2 of the flow sensors), both probes of the two-channel
// probe with their difference, all in the unit the user chose.
//
// Keys of the published map: 0 the temperature (T1 of the two-channel
// probe); with the two-channel probe also 1 T2 and 2 the difference T2 - T1.
class TemperatureDataProvider : public Tamvorin::DataProvider
{
    Q_OBJECT
public:
    // The sensor type of the two-channel probe.
    static constexpr int TwoChannelProbeType = 211;

    explicit TemperatureDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    int temperatureUnit() const { return m_temperatureUnit; }
    // The position of the temperature among a module's values, by sensor type.
    static int temperaturePosition(int sensorType);

    // Keeps the module's temperature channels only, keyed 0 (and 1).
    void processDeviceData(Tamvorin::MeasurementEntityMultiMap &data) override;
    // The two-channel probe's difference T2 - T1 under key 2, in the units
    // the probe delivered.
    void addCalculatedValues(Tamvorin::MeasurementEntityMultiMap &data) override;
    // Temperatures into the chosen unit; the difference by the gain alone.
    void convertUnits(Tamvorin::MeasurementEntityMultiMap &data) override;

public slots:
    // Keeps the unit and announces it (the loggers restart in it), also when unchanged.
    void setTemperatureUnit(int unit);

private:
    int sensorType() const;

    int m_temperatureUnit = 8; // °C
};

} // namespace TamvorinUi
