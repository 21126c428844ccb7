#pragma once

#include "core/applet/DataProvider.h"
#include "core/applet/WorkflowState.h"

#include <QString>

#include <optional>

namespace TamvorinUi {

// Data flow of the air-flow applet: a differential-pressure module at a pitot
// tube ("310", "320", "410"). Derives the air velocity from the differential
// pressure and the air density, the volume flow from the velocity and the
// duct's cross-section, averages both over the measurement and shows the
// result rows afterwards. A "410" module also reports temperature, absolute
// pressure and its own pitot factor, which then replace 20 °C, 1013.0 hPa
// and the user's factor.
//
// Keys of the published map: 0 air velocity (its mean after the measurement),
// 1 volume flow (its mean), 2 differential pressure, 3 absolute pressure and
// 4 temperature ("410"), 5 pitot factor, 6 test shape, 7 cross-section.
//
// The means divide the sums by the number of valid values that went into
// them. A velocity outside the formula's range (temperature outside -50 to
// 1100 °C, differential pressure beyond ±200 hPa) shows "----" with
// "Value invalid" and status 3, and so does the volume flow derived from it.
class AirFlowDataProvider : public Tamvorin::DataProvider
{
    Q_OBJECT
public:
    // Test-object shapes by index.
    enum TestObjectShape { Shape_NotDefined = 0, Shape_Circular = 1, Shape_Rectangular = 2 };
    enum Key {
        Key_AirVelocity = 0,
        Key_VolumeFlow = 1,
        Key_DifferentialPressure = 2,
        Key_AbsolutePressure = 3,
        Key_Temperature = 4,
        Key_PitotFactor = 5,
        Key_TestShape = 6,
        Key_CrossSection = 7,
    };
    // The module type that brings its own pitot factor (and temperature and
    // absolute pressure).
    static constexpr char InternalPitotFactorModuleType[] = "410";
    // The assumptions for modules that measure neither.
    static constexpr double StandardTemperature = 20.0;     // °C
    static constexpr double StandardAbsolutePressure = 1013.0; // hPa
    // Where the velocity formula holds (ends included).
    static constexpr double MinimumTemperature = -50.0;
    static constexpr double MaximumTemperature = 1100.0;
    static constexpr double MaximumDifferentialPressure = 200.0; // ± hPa
    // Absolute pressures strictly between these are taken; others give way to
    // the standard atmosphere.
    static constexpr double MinimumAbsolutePressure = 600.0;
    static constexpr double MaximumAbsolutePressure = 1500.0;
    // 101325 Pa / 287 J/(kg K).
    static constexpr double StandardAtmosphereDensityFactor = 353.0488;

    explicit AirFlowDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    // Each stores the unit that quantity is converted to and emits unitChanged.
    void setPressureUnit(int unit);
    void setTemperatureUnit(int unit);
    void setVolumeFlowUnit(int unit);
    void setAirFlowUnit(int unit);
    int pressureUnit() const { return m_pressureUnit; }
    int temperatureUnit() const { return m_temperatureUnit; }
    int volumeFlowUnit() const { return m_volumeFlowUnit; }
    int airFlowUnit() const { return m_airFlowUnit; }

    // The factor for modules without one of their own.
    void setPitotFactor(double factor) { m_pitotFactor = factor; }
    double pitotFactor() const { return m_pitotFactor; }
    // The factor the "410" module reported last.
    double internalPitotFactor() const { return m_internalPitotFactor; }
    // In m²; a volume flow needs a defined shape and a cross-section above 0.
    void setShapeCrossSection(double crossSection) { m_shapeCrossSection = crossSection; }
    double shapeCrossSection() const { return m_shapeCrossSection; }
    // Changing between "not defined" and a defined shape starts the logged
    // series again (the charted quantity changes with it).
    void setCurrentTestObjectShape(int shape);
    int currentTestObjectShape() const { return m_currentTestObjectShape; }
    // The shape's name as the result rows show it.
    void setTestObjectShapeName(const QString &name) { m_testObjectShapeName = name; }
    QString testObjectShapeName() const { return m_testObjectShapeName; }

    // An unchanged state is ignored; otherwise the state is taken (Settings
    // forgets the values and sums, Measurement restarts the count) and the
    // device's current data are processed again.
    void setWorkflowState(Tamvorin::WorkflowState::WorkflowStateType state);
    Tamvorin::WorkflowState::WorkflowStateType workflowState() const { return m_workflowState; }

    // Evaluations of the measurement, with and without a valid velocity.
    qint64 measurementCount() const { return m_measurementCount; }

    // The translated texts of the rows.
    struct Texts
    {
        QString airFlow;
        QString volumeFlow;
        QString meanAirFlow;
        QString meanVolumeFlow;
        QString valueMissing;
        QString valueInvalid;
    };
    static Texts translatedTexts();

    // The velocity row (m/s) from a differential pressure (hPa), a
    // temperature (°C), an absolute pressure (hPa) and a pitot factor. valid
    // tells whether a number was computed. texts: translated already (else
    // translated here).
    static Tamvorin::MeasurementEntity computeAirVelocityEntity(const Tamvorin::MeasurementEntity &differentialPressure,
                                                                double temperature, double absolutePressure,
                                                                double pitotFactor, bool *valid = nullptr,
                                                                const Texts *texts = nullptr);
    // The volume-flow row (m³/h, never negative) from a velocity row and a
    // cross-section (m²); a velocity without a value gives none.
    static Tamvorin::MeasurementEntity computeVolumeFlowEntity(const Tamvorin::MeasurementEntity &airVelocity,
                                                               double crossSection, bool *valid = nullptr,
                                                               const Texts *texts = nullptr);

    void processDeviceData(Tamvorin::MeasurementEntityMultiMap &data) override;
    // In Settings, each pass tells whether the module applies its own pitot factor.
    void updateSensorState(Tamvorin::MeasurementEntityMultiMap &data) override;
    void addCalculatedValues(Tamvorin::MeasurementEntityMultiMap &data) override;
    void convertUnits(Tamvorin::MeasurementEntityMultiMap &data) override;

signals:
    void useInternalPitotFactorChanged(bool useInternal);

private:
    bool isInternalPitotFactorModule() const;
    bool hasCrossSection() const;
    // The mean row (named name) of a source row from a sum of count valid values.
    static Tamvorin::MeasurementEntity averageEntity(const Tamvorin::MeasurementEntity &source, double sum,
                                                     qint64 count, const QString &name, const QString &missing);
    // The texts in the program's language, translated once per language.
    const Texts &texts() const;
    Tamvorin::MeasurementEntity additionalInformationEntity(const QString &name, const QString &value,
                                                            int decimals) const;
    void evaluateMeasurementPass(Tamvorin::MeasurementEntityMultiMap &data);
    void addResultRows(Tamvorin::MeasurementEntityMultiMap &data);

    int m_pressureUnit = 11;     // hPa
    int m_temperatureUnit = 8;   // °C
    int m_volumeFlowUnit = 35;   // m³/h
    int m_airFlowUnit = 28;      // m/s
    Tamvorin::WorkflowState::WorkflowStateType m_workflowState = Tamvorin::WorkflowState::None;
    double m_pitotFactor = 1.0;
    double m_internalPitotFactor = 0.0;
    int m_currentTestObjectShape = Shape_NotDefined;
    QString m_testObjectShapeName;
    double m_shapeCrossSection = 0.0;
    qint64 m_measurementCount = 0;
    double m_airVelocitySum = 0.0;
    qint64 m_airVelocityCount = 0;
    double m_volumeFlowSum = 0.0;
    qint64 m_volumeFlowCount = 0;
    Tamvorin::MeasurementEntity m_differentialPressureEntity;
    Tamvorin::MeasurementEntity m_absolutePressureEntity;
    Tamvorin::MeasurementEntity m_temperatureEntity;
    Tamvorin::MeasurementEntity m_airVelocityEntity;
    Tamvorin::MeasurementEntity m_averageAirVelocityEntity;
    Tamvorin::MeasurementEntity m_volumeFlowEntity;
    Tamvorin::MeasurementEntity m_averageVolumeFlowEntity;
    mutable Texts m_texts;
    mutable std::optional<quint64> m_textsGeneration;
    mutable bool m_textsMade = false;
};

} // namespace TamvorinUi
