#pragma once

#include "libraries/TamvorinUi/controller/AppletControllerQorbs.h"
#include "libraries/TamvorinUi/controller/UnitChoice.h"

#include <QStringList>

namespace TamvorinUi {

class AirFlowDataProvider;

// Controller of the air-flow applet: a pitot tube on a differential-pressure
// module. Keeps the display units of pressure, temperature, air velocity and
// volume flow, the pitot factor, the test object's shape and dimensions and
// its cross-section (computed by the page), hands each to the data provider,
// scales the chart for velocity or volume flow and zeroes the module.
//
// Settings group "AirFlowAppletController": "PressureUnit", "TemperatureUnit",
// "AirFlowUnit", "VolumeFlowUnit", "CurrentTestObjectShape", "ShapeDiameter",
// "ShapeLength", "ShapeWidth" (mm), besides the base's keys.
class AirFlowAppletController : public AppletControllerQorbs
{
    Q_OBJECT
    Q_PROPERTY(QStringList allowedPressureUnitDescriptionList READ allowedPressureUnitDescriptionList
                       NOTIFY allowedUnitListChanged)
    Q_PROPERTY(int currentUnitPressureIndex READ currentUnitPressureIndex NOTIFY currentUnitChanged)
    Q_PROPERTY(QStringList allowedTemperatureUnitDescriptionList READ allowedTemperatureUnitDescriptionList
                       NOTIFY allowedUnitListChanged)
    Q_PROPERTY(int currentUnitTemperatureIndex READ currentUnitTemperatureIndex NOTIFY currentUnitChanged)
    Q_PROPERTY(QStringList allowedAirFlowUnitDescriptionList READ allowedAirFlowUnitDescriptionList
                       NOTIFY allowedUnitListChanged)
    Q_PROPERTY(int currentUnitAirFlowIndex READ currentUnitAirFlowIndex NOTIFY currentUnitChanged)
    Q_PROPERTY(QStringList allowedVolumeFlowUnitDescriptionList READ allowedVolumeFlowUnitDescriptionList
                       NOTIFY allowedUnitListChanged)
    Q_PROPERTY(int currentUnitVolumeFlowIndex READ currentUnitVolumeFlowIndex NOTIFY currentUnitChanged)
    Q_PROPERTY(double pitotFactor READ pitotFactor WRITE setPitotFactor NOTIFY pitotFactorChanged)
    Q_PROPERTY(bool useInternalPitotFactor READ useInternalPitotFactor WRITE setUseInternalPitotFactor
                       NOTIFY useInternalPitotFactorChanged)
    Q_PROPERTY(QStringList testObjectShape READ testObjectShape NOTIFY testObjectShapeChanged)
    Q_PROPERTY(int currentTestObjectShape READ currentTestObjectShape WRITE setCurrentTestObjectShape
                       NOTIFY currentTestObjectShapeChanged)
    Q_PROPERTY(double shapeDiameter READ shapeDiameter WRITE setShapeDiameter NOTIFY shapeDiameterChanged)
    Q_PROPERTY(double shapeLength READ shapeLength WRITE setShapeLength NOTIFY shapeLengthChanged)
    Q_PROPERTY(double shapeWidth READ shapeWidth WRITE setShapeWidth NOTIFY shapeWidthChanged)
    Q_PROPERTY(double shapeCrossSection READ shapeCrossSection WRITE setShapeCrossSection
                       NOTIFY shapeCrossSectionChanged)
public:
    static constexpr char ControllerName[] = "AirFlowAppletController";
    static constexpr char TranslationContext[] = "Applet::AirFlow";
    static constexpr char KeyCurrentTestObjectShape[] = "CurrentTestObjectShape";
    static constexpr char KeyShapeDiameter[] = "ShapeDiameter";
    static constexpr char KeyShapeLength[] = "ShapeLength";
    static constexpr char KeyShapeWidth[] = "ShapeWidth";

    explicit AirFlowAppletController(QObject *parent = nullptr);
    ~AirFlowAppletController() override;

    QStringList allowedPressureUnitDescriptionList() const { return m_pressure.symbols(); }
    int currentUnitPressureIndex() const { return m_pressure.index(); }
    QStringList allowedTemperatureUnitDescriptionList() const { return m_temperature.symbols(); }
    int currentUnitTemperatureIndex() const { return m_temperature.index(); }
    QStringList allowedAirFlowUnitDescriptionList() const { return m_airFlow.symbols(); }
    int currentUnitAirFlowIndex() const { return m_airFlow.index(); }
    QStringList allowedVolumeFlowUnitDescriptionList() const { return m_volumeFlow.symbols(); }
    int currentUnitVolumeFlowIndex() const { return m_volumeFlow.index(); }
    int currentPressureUnit() const { return m_pressure.unit(); }
    int currentTemperatureUnit() const { return m_temperature.unit(); }
    int currentAirFlowUnit() const { return m_airFlow.unit(); }
    int currentVolumeFlowUnit() const { return m_volumeFlow.unit(); }

    double pitotFactor() const { return m_pitotFactor; }
    bool useInternalPitotFactor() const { return m_useInternalPitotFactor; }
    QStringList testObjectShape() const { return m_testObjectShape; }
    int currentTestObjectShape() const { return m_currentTestObjectShape; }
    double shapeDiameter() const { return m_shapeDiameter; }
    double shapeLength() const { return m_shapeLength; }
    double shapeWidth() const { return m_shapeWidth; }
    double shapeCrossSection() const { return m_shapeCrossSection; }

    AirFlowDataProvider *airFlowDataProvider() const { return m_airFlowDataProvider; }

    // The shape names: "not defined", "circular", "rectangular", translated.
    static QStringList testObjectShapeNames();

    // Chart 0: the volume flow (0 … 1500 m³/h) with a defined shape, else
    // the air velocity (-50 … 50 m/s), in the displayed unit.
    Q_INVOKABLE void configureGraph() override;
    Q_INVOKABLE void setCurrentUnitPressureIndex(int index);
    Q_INVOKABLE void setCurrentUnitTemperatureIndex(int index);
    Q_INVOKABLE void setCurrentUnitVolumeFlowIndex(int index);
    Q_INVOKABLE void setCurrentUnitAirFlowIndex(int index);
    // Masks the values while the module zeroes and sends it "Z_ZERO".
    Q_INVOKABLE void setZeroPoint();

    // This applet sets no minimum or maximum flags.
    void updateMinMaxVisibility() override;
    // The base's step, then the provider's.
    void setWorkflowState(WorkflowStateType state) override;

public slots:
    // Only a finite factor above 0 is taken; anything else counts as 1.0.
    // The setters of numbers ignore a value that equals the current one
    // (qFuzzyCompare: no value but 0.0 equals 0.0).
    void setPitotFactor(double pitotFactor);
    void setUseInternalPitotFactor(bool useInternalPitotFactor);
    // A shape outside the list counts as "not defined".
    void setCurrentTestObjectShape(int shape);
    void setShapeDiameter(double diameter);
    void setShapeLength(double length);
    void setShapeWidth(double width);
    void setShapeCrossSection(double crossSection);

signals:
    void pitotFactorChanged(double pitotFactor);
    void useInternalPitotFactorChanged(bool useInternalPitotFactor);
    // Declared for the property; the list is fixed at construction.
    void testObjectShapeChanged(QStringList testObjectShape);
    void currentTestObjectShapeChanged(int currentTestObjectShape);
    void shapeDiameterChanged(double shapeDiameter);
    void shapeLengthChanged(double shapeLength);
    void shapeWidthChanged(double shapeWidth);
    void shapeCrossSectionChanged(double shapeCrossSection);

private:
    void applyTestObjectShape(int shape);
    ControllerSettingsGroup settings() const { return ControllerSettingsGroup(objectName()); }

    AirFlowDataProvider *m_airFlowDataProvider = nullptr;
    UnitChoice m_pressure;
    UnitChoice m_temperature;
    UnitChoice m_airFlow;
    UnitChoice m_volumeFlow;
    double m_pitotFactor = 1.0;
    bool m_useInternalPitotFactor = false;
    QStringList m_testObjectShape;
    int m_currentTestObjectShape = 0;
    double m_shapeDiameter = 0.0;
    double m_shapeLength = 0.0;
    double m_shapeWidth = 0.0;
    double m_shapeCrossSection = 0.0;
};

} // namespace TamvorinUi
