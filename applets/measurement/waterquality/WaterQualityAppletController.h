#pragma once

#include "WaterQualityStates.h"

#include "libraries/TamvorinUi/controller/AppletControllerQorbs.h"
#include "libraries/TamvorinUi/controller/UnitChoice.h"

#include "core/connection/Scheduler.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

namespace TamvorinUi {

class WaterQualityDataProvider;

// The water-quality applet's controller, for the modules "510" (conductivity,
// pH and temperature) and "511" (conductivity and temperature). It switches
// the module between conductivity (EC) and pH with text commands, follows the
// status bytes the module sends with both values (hold countdown, "on hold",
// "not calibrated", calibration reports), runs single automatic measurements
// in 60-second phases (EC and pH in turn, or one of them), and runs the EC
// calibration (12880 or 1413 µS/cm) and the pH calibration (buffers 7.00,
// 4.01, 10.01) from the chosen point to the module's result and back to
// Settings. Keeps the hardness unit, the measurement mode, the TDS factor,
// the reference temperature, the temperature coefficient and the pH 10
// option in the settings group "WaterQualityAppletController".
//
// The phase timer runs on the controller's scheduler; the provider's "now"
// is the controller's clock.
class WaterQualityAppletController : public AppletControllerQorbs
{
    Q_OBJECT
    Q_PROPERTY(QStringList allowedWaterQualityUnitDescriptionList READ allowedWaterQualityUnitDescriptionList NOTIFY
                   allowedUnitListChanged)
    Q_PROPERTY(int currentUnitWaterQualityIndex READ currentUnitWaterQualityIndex NOTIFY currentUnitChanged)
    Q_PROPERTY(int currentMeasurementMode READ currentMeasurementMode WRITE setCurrentMeasurementMode NOTIFY
                   currentMeasurementModeChanged)
    Q_PROPERTY(int currentCalibrationMode READ currentCalibrationMode WRITE setCurrentCalibrationMode NOTIFY
                   currentCalibrationModeChanged)
    Q_PROPERTY(TamvorinUi::WqMeasurementStates::MeasurementStateType currentMeasurementState READ
                   currentMeasurementState WRITE setCurrentMeasurementState NOTIFY currentMeasurementStateChanged)
    Q_PROPERTY(TamvorinUi::WqCalibrationStates::CalibrationStateType currentCalibrationState READ
                   currentCalibrationState WRITE setCurrentCalibrationState NOTIFY currentCalibrationStateChanged)
    Q_PROPERTY(bool phModePossible READ phModePossible WRITE setPhModePossible NOTIFY phModePossibleChanged)
    Q_PROPERTY(bool newFirmwareVersionDetected READ newFirmwareVersionDetected WRITE setNewFirmwareVersionDetected
                   NOTIFY newFirmwareVersionDetectedChanged)
    Q_PROPERTY(bool ph10CalibrationAllowed READ ph10CalibrationAllowed WRITE setPh10CalibrationAllowed NOTIFY
                   ph10CalibrationAllowedChanged)
    Q_PROPERTY(bool singleAutoMeasurement READ singleAutoMeasurement NOTIFY singleAutoMeasurementChanged)
    Q_PROPERTY(bool showHardness READ showHardness WRITE setShowHardness NOTIFY showHardnessChanged)
    Q_PROPERTY(QString waterTreatment READ waterTreatment WRITE setWaterTreatment NOTIFY waterTreatmentChanged)
    Q_PROPERTY(QString manualHardness READ manualHardness WRITE setManualHardness NOTIFY manualHardnessChanged)
    Q_PROPERTY(double tdsFactor READ tdsFactor WRITE setTdsFactor NOTIFY tdsFactorChanged)
    Q_PROPERTY(double refTemp READ refTemp WRITE setRefTemp NOTIFY refTempChanged)
    Q_PROPERTY(double tempCoeff READ tempCoeff WRITE setTempCoeff NOTIFY tempCoeffChanged)
    Q_PROPERTY(double pts READ pts NOTIFY ptsChanged)
    Q_PROPERTY(double kFactorLow READ kFactorLow NOTIFY kFactorLowChanged)
    Q_PROPERTY(double kFactorHigh READ kFactorHigh NOTIFY kFactorHighChanged)

public:
    using MeasurementStateType = WqMeasurementStates::MeasurementStateType;
    using CalibrationStateType = WqCalibrationStates::CalibrationStateType;

    static constexpr char ControllerName[] = "WaterQualityAppletController";
    static constexpr char KeyUnit[] = "WaterQualityUnit";
    static constexpr char KeyMeasurementMode[] = "WaterQualityMeasurementMode";
    static constexpr char KeyPh10CalibrationAllowed[] = "Ph10CalibrationAllowed";
    static constexpr char KeyTdsFactor[] = "TdsFactor";
    static constexpr char KeyReferenceTemperature[] = "ReferenceTemperature";
    static constexpr char KeyTemperatureCoefficient[] = "TemperatureCoefficient";
    static constexpr char KeyExpertMode[] = "ExpertMode";

    static constexpr int PhaseTickMs = 1000;
    static constexpr int PhaseMs = 60000;
    // A module that keeps reporting "on hold" for the parameter it should
    // measure gets its command again at every sixth such report.
    static constexpr int HoldReportsBeforeResend = 6;
    // Ideal slope of a pH electrode, mV per pH.
    static constexpr double IdealPhSlope = 59.16;
    // pH 10.01 buffer by temperature, 0 °C to 95 °C in steps of 5 °C: kept
    // for a temperature-corrected pH 10 point; the calibration sends the
    // buffer's nominal 10.01.
    static constexpr double Ph10TemperatureRiseLimit = 5.0;
    static constexpr std::array<double, 20> Ph10BufferTableA = {10.26, 10.17, 10.11, 10.05, 10.0,  9.94,  9.89,
                                                                 9.84,  9.82,  9.78,  9.74,  9.705, 9.67,  9.645,
                                                                 9.62,  9.585, 9.55,  9.52,  9.49,  9.46};
    static constexpr std::array<double, 20> Ph10BufferTableB = {10.32, 10.25, 10.18, 10.12, 10.06, 10.0, 9.96,
                                                                 9.92,  9.88,  9.85,  9.82,  9.79,  9.77, 9.76,
                                                                 9.75,  9.74,  9.74,  9.74,  9.75,  9.76};

    explicit WaterQualityAppletController(QObject *parent = nullptr);
    ~WaterQualityAppletController() override;

    QStringList allowedWaterQualityUnitDescriptionList() const { return m_hardnessUnit.symbols(); }
    int currentUnitWaterQualityIndex() const { return m_hardnessUnit.index(); }
    int currentHardnessUnit() const { return m_hardnessUnit.unit(); }
    int currentMeasurementMode() const { return m_measurementMode; }
    int currentCalibrationMode() const { return m_calibrationMode; }
    MeasurementStateType currentMeasurementState() const { return m_measurementState; }
    CalibrationStateType currentCalibrationState() const { return m_calibrationState; }
    bool phModePossible() const { return m_phModePossible; }
    bool newFirmwareVersionDetected() const { return m_newFirmwareVersionDetected; }
    bool ph10CalibrationAllowed() const { return m_ph10CalibrationAllowed; }
    bool singleAutoMeasurement() const { return m_singleAutoMeasurement; }
    bool showHardness() const { return m_showHardness; }
    QString waterTreatment() const { return m_waterTreatment; }
    QString manualHardness() const { return m_manualHardness; }
    double tdsFactor() const { return m_tdsFactor; }
    double refTemp() const { return m_refTemp; }
    double tempCoeff() const { return m_tempCoeff; }
    double pts() const { return m_pts; }
    double kFactorLow() const { return m_kFactorLow; }
    double kFactorHigh() const { return m_kFactorHigh; }
    double sensorTemperature() const { return m_sensorTemperature; }

    // The parameter the module is asked to measure: 0 none, 2 EC, 4 pH.
    int measuredChannel() const { return m_measuredChannel; }
    int phaseCountdownMs() const { return m_phaseCountdownMs; }
    int phaseCount() const { return m_phaseCount; }
    int calibrationStep() const { return m_calibrationStep; }
    bool isPhaseTimerActive() const { return m_measurementTimer.isActive(); }
    WaterQualityDataProvider *waterQualityDataProvider() const { return m_waterQualityDataProvider; }

    void setWorkflowState(WorkflowStateType state) override;
    // A CSV export starts with the shown result rows (name, value, unit): the
    // applet records no series of its own.
    Q_INVOKABLE int shareMeasurement(QString exportFormatName, QString measurementName = tr("Measurement"),
                                     QString pdfFileName = tr("report"), bool standardReportTitle = true,
                                     QString currentCsvContent = QString(), bool extendedReport = false) override;
    QString resultCsvContent() const;
    void setScheduler(Tamvorin::Scheduler *scheduler) override;

    // The hardness unit at that position of the list (°dH outside it),
    // stored and announced at every call.
    Q_INVOKABLE void setCurrentUnitWaterQualityIndex(int index);

public slots:
    // 0 pH and EC, 1 pH only, 2 EC only: applies the mode's measurement
    // state (and so sends its command) and stores the mode, also unchanged.
    void setCurrentMeasurementMode(int currentMeasurementMode);
    void onStopCurrentProgress();
    void startSingleAutoMeasurement();
    void stopSingleAutoMeasurement();
    void resetMeasurementState();
    // Factory calibration of the module: the K factors (or the pH slope) read 0 until it reports new ones.
    void sendEcCalibrationFactoryReset();
    void sendPhCalibrationFactoryReset();
    void setCurrentMeasurementState(TamvorinUi::WqMeasurementStates::MeasurementStateType currentMeasurementState);
    // Sends the command of the chosen calibration point; the workflow goes to PreMeasurement.
    void startCalibration();
    // Closes a finished calibration (state ec_finished or ph_finished) and returns to Settings.
    void stopCalibration();
    // 0 none, 1 or 2 an EC point, 12 to 14 a pH point.
    void setCurrentCalibrationMode(int currentCalibrationMode);
    void setCurrentCalibrationState(TamvorinUi::WqCalibrationStates::CalibrationStateType currentCalibrationState);
    void setShowHardness(bool showHardness);
    void setPhModePossible(bool phModePossible);
    void setNewFirmwareVersionDetected(bool newFirmwareVersionDetected);
    void setPh10CalibrationAllowed(bool ph10CalibrationAllowed);
    void setWaterTreatment(QString waterTreatment);
    void setManualHardness(QString manualHardness);
    // Stored and announced when the value changes; a value that is no
    // finite number is ignored.
    void setTdsFactor(double tdsFactor);
    void setRefTemp(double refTemp);
    void setTempCoeff(double tempCoeff);
    // The module's pH slope in mV, as a percentage of the ideal slope, one decimal.
    void setPts(double phSlope);
    void setKFactorLow(double kFactorLow);
    void setKFactorHigh(double kFactorHigh);
    void setSensTemp(double sensTemp);

signals:
    void currentMeasurementModeChanged(int currentMeasurementMode);
    void currentMeasurementStateChanged(TamvorinUi::WqMeasurementStates::MeasurementStateType currentMeasurementState);
    void currentCalibrationModeChanged(int currentCalibrationMode);
    void currentCalibrationStateChanged(TamvorinUi::WqCalibrationStates::CalibrationStateType currentCalibrationState);
    void calibrationStateChanged(uchar calibrationState);
    void showHardnessChanged(bool showHardness);
    void waterTreatmentChanged(QString waterTreatment);
    void manualHardnessChanged(QString manualHardness);
    void tdsFactorChanged(double tdsFactor);
    void refTempChanged(double refTemp);
    void tempCoeffChanged(double tempCoeff);
    void singleAutoMeasurementChanged(bool singleAutoMeasurement);
    void currentProgressStopped();
    void ptsChanged(double pts);
    void kFactorLowChanged(double kFactorLow);
    void kFactorHighChanged(double kFactorHigh);
    void phModePossibleChanged();
    void newFirmwareVersionDetectedChanged();
    void ph10CalibrationAllowedChanged();

protected slots:
    void onIsCompatibleChanged(bool compatible);
    void onEcSensorStatusChanged(uchar ecSensorState);
    void onPhSensorStatusChanged(uchar phSensorState);
    void onMeasurementTimerTimeout();

private:
    QString moduleIdentity() const;
    void applyMeasurementMode(int mode);
    ControllerSettingsGroup settingsGroup() const { return ControllerSettingsGroup(objectName()); }
    void applyHardnessUnit(int unit);
    void sendModuleCommand(const QByteArray &command);
    void applyMeasurementState(MeasurementStateType state);
    void applyTimerRule();
    void resetPhase();
    void handleSensorStatus(int byte, int channel);
    bool storeDouble(double &member, double value, const char *key);

    // Calibration flow.
    void sendCalibrationCommand(int step);
    void handleEcCalibrationStatus(int byte);
    void handlePhCalibrationStatus(int byte);
    // Sets the state and emits both state signals, without the step logic.
    void assignCalibrationState(CalibrationStateType state);
    // State 0, no command, workflow Settings.
    void closeCalibration();
    bool isClosingState() const;
    void finishEcCalibration(int byte);

    WaterQualityDataProvider *m_waterQualityDataProvider = nullptr;
    UnitChoice m_hardnessUnit;
    int m_measurementMode = 0;
    MeasurementStateType m_measurementState = WqMeasurementStates::MEASUREMENT_STATE_none;
    int m_measuredChannel = 0;
    int m_calibrationMode = 0;
    CalibrationStateType m_calibrationState = WqCalibrationStates::CALIBRATION_STATE_none;
    int m_calibrationStep = 0;
    Tamvorin::ScheduledTimer m_measurementTimer;
    int m_phaseCountdownMs = PhaseMs;
    int m_phaseCount = 0;
    int m_holdReportCount = 0;
    bool m_singleAutoMeasurement = false;
    double m_tdsFactor = 0.0;
    double m_refTemp = 0.0;
    double m_tempCoeff = 0.0;
    double m_pts = 100.0;
    double m_kFactorLow = 0.0;
    double m_kFactorHigh = 0.0;
    double m_sensorTemperature = 0.0;
    bool m_showHardness = true;
    QString m_waterTreatment;
    QString m_manualHardness;
    bool m_phModePossible = true;
    // Type and firmware of the module the flags above were taken from.
    QString m_identifiedModule;
    bool m_newFirmwareVersionDetected = false;
    bool m_ph10CalibrationAllowed = false;
    // Sensor temperature at the start of a pH 10 point (0: none remembered).
    double m_ph10StartTemperature = 0.0;
};

} // namespace TamvorinUi
