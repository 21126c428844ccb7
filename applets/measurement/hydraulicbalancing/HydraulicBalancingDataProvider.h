#pragma once

#include "core/applet/DataProvider.h"
#include "core/applet/WorkflowState.h"

#include <QList>
#include <QString>

namespace TamvorinUi {

// Data flow of the hydraulic-balancing applet on a differential-pressure
// module (385 reports hPa, 386 bar): the smoothed pressure across the valve,
// the volume flow through it from the valve's Kvs value, the flow-direction
// check, whether the valve still needs adjusting, and after the measurement
// the rows of the report.
//
// Rows by key:
//   0  differential pressure (mean of the last ten samples), every state
//   1  volume flow, Measurement and PostMeasurement, valves with a Kvs value
//   2  manual flow value (m³/h), PostMeasurement, valves measured by hand
//   3  manufacturer, 4 valve type, 5 design            PostMeasurement
//   6  Kvs value (valves with one), 7 minimum differential pressure (others)
//   8  adjustment                                       PostMeasurement
// Numbers of the report rows are written in fixed notation ("15500").
class HydraulicBalancingDataProvider : public Tamvorin::DataProvider
{
    Q_OBJECT
public:
    using WorkflowStateType = Tamvorin::WorkflowState::WorkflowStateType;

    enum Key {
        PressureKey = 0,
        FlowKey = 1,
        ManualFlowKey = 2,
        ManufacturerKey = 3,
        TypeKey = 4,
        DesignKey = 5,
        KvsKey = 6,
        MinDiffPressureKey = 7,
        AdjustmentKey = 8,
    };

    static constexpr char TranslationContext[] = "Applet::HydraulicBalancing";
    static constexpr int AveragingWindow = 10;
    // Samples that enter the mean as 0 after a zero point.
    static constexpr int ZeroingSamples = 6;
    // A pressure below this (in kPa, whatever the module's unit) means the
    // hoses or the valve are the wrong way round.
    static constexpr double ReverseFlowKilopascal = -1.0;
    static constexpr int DefaultPressureUnit = 12; // kPa
    static constexpr int DefaultFlowUnit = 32;     // l/h
    static constexpr int FlowUnit = 30;            // l/s, the unit the flow is computed in
    static constexpr int ManualFlowUnit = 35;      // m³/h, the unit the page asks for

    explicit HydraulicBalancingDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    // Plain setters of the controller.
    void setMinDiffPressure(double kilopascal) { m_minDiffPressure = kilopascal; }
    void setKvsValueNeeded(bool needed) { m_kvsValueNeeded = needed; }
    void setDiffPCorrFactor(double factor) { m_diffPCorrFactor = factor; }
    void setManualFlowValue(const QString &value) { m_manualFlowValue = value; }
    void setManualFlowValueNeeded(bool needed) { m_manualFlowValueNeeded = needed; }
    // Keep the unit and announce it (the loggers restart in it).
    void setPressureUnit(int unit);
    void setFlowUnit(int unit);
    // An unchanged state is ignored. Entering Settings forgets the last
    // pressure and flow and clears a reversed flow; the current data are
    // run again at once in the new state.
    void setWorkflowState(WorkflowStateType state);

    double minDiffPressure() const { return m_minDiffPressure; }
    bool kvsValueNeeded() const { return m_kvsValueNeeded; }
    double kvsFactor() const { return m_kvsFactor; }
    double diffPCorrFactor() const { return m_diffPCorrFactor; }
    QString manualFlowValue() const { return m_manualFlowValue; }
    bool manualFlowValueNeeded() const { return m_manualFlowValueNeeded; }
    int pressureUnit() const { return m_pressureUnit; }
    int flowUnit() const { return m_flowUnit; }
    WorkflowStateType workflowState() const { return m_workflowState; }
    QString currentManufacturer() const { return m_currentManufacturer; }
    QString currentValveType() const { return m_currentValveType; }
    QString currentValveDesign() const { return m_currentValveDesign; }
    QString currentValveAdjustment() const { return m_currentValveAdjustment; }
    bool correctFlowDirection() const { return m_correctFlowDirection; }
    bool isZeroing() const { return m_zeroing; }
    const QList<double> &averagingBuffer() const { return m_buffer; }

    // The zero point of this applet: the next samples enter the mean as 0
    // (instead of the base's masking of whole passes).
    void startZeroPointMasking() override;

    // A pressure in the module's unit as kPa (385: hPa, 386: bar; any other
    // module's value is taken as kPa).
    static double toKilopascal(double value, int sensorType);
    // Volume flow in l/s through a valve of the Kvs value (m³/h at 1 bar).
    static double flowLitresPerSecond(double kvs, double correctionFactor, double kilopascal);
    // A number of the report in fixed notation: the whole digits as they are
    // and decimals up to the significant digits, trailing zeros dropped.
    static QString reportNumber(double value, int significantDigits, int *decimals = nullptr);

public slots:
    void setKvsFactor(double kvs) { m_kvsFactor = kvs; }
    void setCurrentManufacturer(const QString &manufacturer) { m_currentManufacturer = manufacturer; }
    void setCurrentValveType(const QString &type) { m_currentValveType = type; }
    void setCurrentValveDesign(const QString &design) { m_currentValveDesign = design; }
    void setCurrentValveAdjustment(const QString &adjustment) { m_currentValveAdjustment = adjustment; }

signals:
    // The smoothed pressure in the module's unit.
    void pressureValueChanged(double pressure);
    void valveAdjustmentNeeded(bool needed);
    void correctFlowDirectionChanged(bool correct);

protected:
    // Keeps the module's first value only, as key 0; nothing after the measurement.
    void processDeviceData(Tamvorin::MeasurementEntityMultiMap &data) override;
    void addCalculatedValues(Tamvorin::MeasurementEntityMultiMap &data) override;
    void convertUnits(Tamvorin::MeasurementEntityMultiMap &data) override;

private:
    void average(Tamvorin::MeasurementEntity &pressure);
    Tamvorin::MeasurementEntity flowEntity(const Tamvorin::MeasurementEntity &pressure) const;
    void addResultRows(Tamvorin::MeasurementEntityMultiMap &data) const;
    Tamvorin::MeasurementEntity resultRow(const QString &title, const QString &name, const QString &value,
                                          int unit) const;

    int m_pressureUnit = DefaultPressureUnit;
    int m_flowUnit = DefaultFlowUnit;
    WorkflowStateType m_workflowState = Tamvorin::WorkflowState::None;
    double m_minDiffPressure = 0.0;
    bool m_kvsValueNeeded = true;
    double m_kvsFactor = 0.0;
    double m_diffPCorrFactor = 1.0;
    QString m_currentManufacturer;
    QString m_currentValveType;
    QString m_currentValveDesign;
    QString m_currentValveAdjustment;
    bool m_manualFlowValueNeeded = false;
    QString m_manualFlowValue;
    bool m_correctFlowDirection = true;
    bool m_zeroing = false;
    QList<double> m_buffer;
    Tamvorin::MeasurementEntity m_lastPressure;
    Tamvorin::MeasurementEntity m_lastFlow;
};

} // namespace TamvorinUi
