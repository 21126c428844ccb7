#pragma once

#include "core/applet/DataProvider.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace TamvorinUi {

// The data of the water-quality applet: conductivity, pH and temperature of
// the water-quality module, the conductivity compensated to the reference
// temperature, salinity, TDS and hardness derived from it, the countdown of
// the 60-second measuring phase and, after a single measurement, the report
// rows with the additional information. Forwards the status bytes of the
// conductivity and pH values and the module's calibration values to the
// controller, which feeds back its workflow, measurement and calibration
// state.
//
// Rows by position: 0 measurement time, 1 conductivity, 3 salinity, 4 TDS,
// 5 hardness, 6 manual hardness (report only), 7 pH, 9 temperature, 10 to 13
// water treatment, TDS factor, temperature coefficient and reference
// temperature (report only).
class WaterQualityDataProvider : public Tamvorin::DataProvider
{
    Q_OBJECT
public:
    enum Position {
        TimePosition = 0,
        ConductivityPosition = 1,
        SalinityPosition = 3,
        TdsPosition = 4,
        HardnessPosition = 5,
        ManualHardnessPosition = 6,
        PhPosition = 7,
        TemperaturePosition = 9,
        WaterTreatmentPosition = 10,
        TdsFactorPosition = 11,
        TemperatureCoefficientPosition = 12,
        ReferenceTemperaturePosition = 13,
    };
    // Data types of the computed rows.
    static constexpr int ConductivityDataType = 223;
    static constexpr int SalinityDataType = 226;
    static constexpr int TdsDataType = 228;
    static constexpr int MeasurementTimeDataType = 210;
    // The water-quality measurement application of the report's rows.
    static constexpr int WaterQualityApplicationId = 44;
    static constexpr double SalinityFactor = 0.5;
    // °dH per µS/cm.
    static constexpr double HardnessFactor = 0.027995520716685332;
    static constexpr int PhaseMs = 60000;
    // A longer gap in the phase countdown during a measurement ends it.
    static constexpr int MaximumGapSeconds = 30;
    static constexpr double ConductivityRangeLimit = 2000.0; // µS/cm, from here on mS/cm
    static constexpr double ConcentrationRangeLimit = 1000.0; // ppm and mg/l, above it ppt and g/l

    explicit WaterQualityDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);
    ~WaterQualityDataProvider() override;

    void processDeviceData(Tamvorin::MeasurementEntityMultiMap &data) override;
    void addCalculatedValues(Tamvorin::MeasurementEntityMultiMap &data) override;
    void convertUnits(Tamvorin::MeasurementEntityMultiMap &data) override;

    // The unit of the hardness rows; emits unitChanged.
    void setHardnessUnit(int unit);
    // 0 none, 2 conductivity, 4 pH: a switch between the two (or the first
    // channel after none) starts the 60-second countdown again.
    void setMeasuringChannel(int channel);
    void setMeasurementState(int state);
    void setCalibrationPhase(int phase);
    // Entering Settings empties the stored rows; every change shows the rows
    // of the new state at once.
    void setWorkflowState(int state);

    // Where "now" comes from (the controller's clock); unset, the provider's own.
    void setTimeSource(std::function<QDateTime()> now) { m_timeSource = std::move(now); }
    // The system locale's name, as the manual hardness row reads it
    // ("it_IT" gives °fH); empty: the system's.
    void setSystemLocaleName(const QString &name) { m_systemLocaleName = name; }

    int hardnessUnit() const { return m_hardnessUnit; }
    int workflowState() const { return m_workflowState; }
    int measuringChannel() const { return m_measuringChannel; }
    int measurementState() const { return m_measurementState; }
    int lastActiveMeasurementState() const { return m_lastActiveMeasurementState; }
    int calibrationPhase() const { return m_calibrationPhase; }
    bool isHoldMode() const { return m_holdMode; }
    bool showHardness() const { return m_showHardness; }
    bool isSingleAutoMeasurement() const { return m_singleAutoMeasurement; }
    QString waterTreatment() const { return m_waterTreatment; }
    QString manualHardness() const { return m_manualHardness; }
    double tdsFactor() const { return m_tdsFactor; }
    double refTemp() const { return m_refTemp; }
    double tempCoeff() const { return m_tempCoeff; }
    QDateTime phaseEndTime() const { return m_phaseEnd; }

    // The conductivity compensated to the reference temperature, from a
    // measured conductivity and the temperature row.
    Tamvorin::MeasurementEntity compensatedConductivity(const Tamvorin::MeasurementEntity &conductivity,
                                                        const Tamvorin::MeasurementEntity &temperature) const;

public slots:
    void setHoldMode(bool holdMode) { m_holdMode = holdMode; }
    void setShowHardness(bool showHardness) { m_showHardness = showHardness; }
    void setSingleAutoMeasurement(bool singleAutoMeasurement) { m_singleAutoMeasurement = singleAutoMeasurement; }
    void setWaterTreatment(QString waterTreatment) { m_waterTreatment = waterTreatment; }
    void setManualHardness(QString manualHardness);
    void setTdsFactor(double tdsFactor) { m_tdsFactor = tdsFactor; }
    void setRefTemp(double refTemp) { m_refTemp = refTemp; }
    void setTempCoeff(double tempCoeff) { m_tempCoeff = tempCoeff; }

signals:
    void ecSensorStatusChanged(uchar ecSensorState);
    void phSensorStatusChanged(uchar phSensorState);
    // The module's pH slope in mV.
    void phPtsValueChanged(double slope);
    void ecKFactorLowChanged(double kFactorLow);
    void ecKFactorHighChanged(double kFactorHigh);
    void sensTempChanged(double sensTemp);
    // The countdown jumped by more than 30 s during a measurement.
    void stopCurrentProgress();

private:
    QDateTime currentTime() const;
    void restartPhaseClock();
    void resetStoredEntities();
    // Hold flag and status of a conductivity or pH row from its status byte;
    // okByte is the calibration success of its parameter.
    static void applyHoldStatus(Tamvorin::MeasurementEntity &entity, int okByte);
    Tamvorin::MeasurementEntity derivedRow(int dataType, const QString &name, int unit, double factor,
                                           int decimals) const;
    Tamvorin::MeasurementEntity manualHardnessRow() const;
    Tamvorin::MeasurementEntity informationRow(const QString &name, const QString &value, int unit) const;
    void updateMeasurementTime();
    void addReportRows(Tamvorin::MeasurementEntityMultiMap &data);
    static bool hasEntity(const Tamvorin::MeasurementEntity &entity) { return entity.position >= 0; }

    int m_hardnessUnit;
    int m_workflowState = 0;
    bool m_holdMode = false;
    bool m_showHardness = true;
    bool m_singleAutoMeasurement = false;
    int m_measuringChannel = 0;
    int m_measurementState = 0;
    int m_lastActiveMeasurementState = 0;
    int m_calibrationPhase = 0;

    Tamvorin::MeasurementEntity m_time;
    Tamvorin::MeasurementEntity m_rawConductivity; // as measured
    Tamvorin::MeasurementEntity m_conductivity;    // compensated
    Tamvorin::MeasurementEntity m_salinity;
    Tamvorin::MeasurementEntity m_tds;
    Tamvorin::MeasurementEntity m_hardness;
    Tamvorin::MeasurementEntity m_manualHardnessEntity;
    Tamvorin::MeasurementEntity m_ph;
    Tamvorin::MeasurementEntity m_temperature;

    QDateTime m_phaseEnd;
    qint64 m_lastRemainingSeconds = 0;

    QString m_waterTreatment;
    QString m_manualHardness;
    double m_tdsFactor = 0.65;
    double m_refTemp = 25.0;
    double m_tempCoeff = 1.88;

    std::function<QDateTime()> m_timeSource;
    QString m_systemLocaleName;
    // Set while a status signal is out: a workflow change made by its
    // receiver is taken by the pass that runs, not by a pass of its own.
    bool m_signalling = false;
};

} // namespace TamvorinUi
