#pragma once

#include "GasLeakageSensorState.h"

#include "core/applet/DataProvider.h"

namespace TamvorinUi {

// Data flow of the gas-leakage applet: the gas concentration of the module's
// raw sensor value, against a baseline that restarts with each connection.
//
// So far only the surface its controller uses is here (baseline restart,
// raw-value display, the signals of sensor state and processed samples); the
// measuring chain of the applet is not part of it yet.
class GasLeakageDataProvider : public Tamvorin::DataProvider
{
    Q_OBJECT
public:
    static constexpr double StartBaseline = 255.0;

    explicit GasLeakageDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    // Sets the baseline back to its start value; without a connection the
    // held results are forgotten too. Announced by baselineReset.
    void resetBaseline(bool connected);
    double baseline() const { return m_baseline; }
    bool showRawValue() const { return m_showRawValue; }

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

private:
    double m_baseline = StartBaseline;
    bool m_showRawValue = false;
};

} // namespace TamvorinUi
