#pragma once

#include "GasLeakageSensorState.h"

#include "core/applet/DataProvider.h"

#include <array>

namespace TamvorinUi {

// Data flow of the gas-leakage applet (methane module, type 110): the gas
// concentration in ppm, derived from the module's raw sensor signal against
// a clean-air baseline through a table, and the sensor state read from the
// status byte of the module's concentration value.
//
// Rows: 0 the raw sensor signal (only while showRawValue is on), 1 the
// concentration. Any other module gives no rows and the state None.
//
// The baseline starts at 255 with each connect and disconnect and after an
// acknowledged overload; between those it follows the raw signal downwards,
// or upwards within 6 of it once a concentration above 0 was found.
class GasLeakageDataProvider : public Tamvorin::DataProvider
{
    Q_OBJECT
public:
    static constexpr double StartBaseline = 255.0;
    static constexpr int TableSize = 20;
    // The concentration of a raw rise beyond the table's last point.
    static constexpr double OverRangePpm = 3000.0;
    // Above a found concentration the baseline may still rise by less than this.
    static constexpr int RearmedBaselineBand = 6;
    static constexpr int RawPosition = 0;
    static constexpr int ConcentrationPosition = 1;

    // Concentration points (ppm) and the rise of the raw signal above the
    // baseline that belongs to each.
    static constexpr std::array<double, TableSize> PpmTable = {
        0, 100, 400, 435, 580, 725, 870, 1015, 1160, 1305, 1450, 1595, 1740, 1900, 2030, 2100, 2200, 2300, 2400, 2500};
    static constexpr std::array<double, TableSize> RawDeltaTable = {
        6, 30, 75, 80, 100, 115, 130, 142, 156, 166, 175, 183, 191, 202, 215, 225, 230, 233, 236, 240};

    explicit GasLeakageDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    // Sets the baseline back to its start value and clears the re-arm flag;
    // without a connection the held concentration and raw values are
    // forgotten too. Announced by baselineReset.
    void resetBaseline(bool connected);
    double baseline() const { return m_baseline; }
    bool isBaselineRearmed() const { return m_baselineRearmed; }
    bool showRawValue() const { return m_showRawValue; }
    const Tamvorin::MeasurementEntity &ppmEntity() const { return m_ppmEntity; }
    const Tamvorin::MeasurementEntity &rawEntity() const { return m_rawEntity; }

    // The concentration (ppm) of a rise of the raw signal above the baseline:
    // 0 below the table's first point, linear between its points, 3000 from
    // its last point on.
    static double concentrationOfRise(double rise);
    // The sensor state of a status byte of the concentration value.
    static GasLeakageSensorState::SensorStateType sensorStateOfStatus(int sensorStatus);

public slots:
    // With true the raw sensor value is shown beside the concentration.
    void setShowRawValue(bool show);

signals:
    // The sensor state of each processed pass (None for a pass without data).
    void deviceSensorStateChanged(TamvorinUi::GasLeakageSensorState::SensorStateType state);
    // Each processed sample: the module's raw value and the concentration in ppm.
    void inputDataProcessed(double rawValue, double ppmValue);
    // The baseline started again (connected: the connection state it was given).
    void baselineReset(bool connected);

protected:
    void processDeviceData(Tamvorin::MeasurementEntityMultiMap &data) override;
    void updateSensorState(Tamvorin::MeasurementEntityMultiMap &data) override;

private:
    // Moves the baseline, writes the concentration into the held concentration
    // row and announces the sample; nothing when the concentration carries no
    // usable value or the raw text is no number.
    void processRawValue(const Tamvorin::MeasurementEntity &raw);

    Tamvorin::MeasurementEntity m_ppmEntity;
    int m_baseline = int(StartBaseline);
    bool m_baselineRearmed = false;
    Tamvorin::MeasurementEntity m_rawEntity;
    bool m_showRawValue = false;
};

} // namespace TamvorinUi
