#pragma once

#include "core/applet/DataProvider.h"

namespace TamvorinUi {

// Data flow of the pressure applet: the live pressure of one sensor module in
// the unit the user chose; modules that also measure the barometric pressure
// (333, 335, 410) and the temperature (410) show those in hPa and °C.
//
// Rows by position: 0 the pressure (the module's first value), 1 the
// barometric pressure (its third value), 2 the temperature (its second value).
class PressureDataProvider : public Tamvorin::DataProvider
{
    Q_OBJECT
public:
    enum Position { PressurePosition = 0, BarometricPressurePosition = 1, TemperaturePosition = 2 };

    explicit PressureDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    int pressureUnit() const { return m_pressureUnit; }
    int barometricPressureUnit() const { return m_barometricPressureUnit; }
    int temperatureUnit() const { return m_temperatureUnit; }

    // The row a module value of that order (0 first, 1 second, …) takes for
    // a module of that type code; -1 when the module's value is not shown.
    static int positionFor(int sensorType, int valueIndex);

public slots:
    // Keeps the unit and announces it (the loggers restart in it), also when unchanged.
    void setPressureUnit(int unit);

protected:
    void processDeviceData(Tamvorin::MeasurementEntityMultiMap &data) override;
    void convertUnits(Tamvorin::MeasurementEntityMultiMap &data) override;

private:
    int m_pressureUnit = 11;           // hPa
    int m_barometricPressureUnit = 11; // hPa
    int m_temperatureUnit = 8;         // °C
};

} // namespace TamvorinUi
