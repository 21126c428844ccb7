/*
 * Connects the air-flow page with its data provider and with the stored settings. The constructor
 * creates the provider first and then loads units, shape and dimensions, so that each value has a
 * receiver. Later changes come through the setters, which drop an unchanged number or shape, keep
 * the new value and signal it. Units, pitot factor, shape and cross-section go on to the provider,
 * while the three dimensions are only stored and signalled. The chart reads the current shape and
 * units when configureGraph is called.
 */
#include "AirFlowAppletController.h"

#include "AirFlowDataProvider.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"

#include "core/device/DeviceQorbs.h"
#include "core/measurement/BcmStatus.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cmath>

namespace TamvorinUi {

namespace {

// The position in this array is the shape number that is stored and given to the provider, so
// reordering the entries would change the meaning of stored settings. The macro only marks the
// texts for translation; testObjectShapeNames translates them.
const char *const ShapeNames[] = {
    QT_TRANSLATE_NOOP("Applet::AirFlow", "not defined"),
    QT_TRANSLATE_NOOP("Applet::AirFlow", "circular"),
    QT_TRANSLATE_NOOP("Applet::AirFlow", "rectangular"),
};
constexpr int ShapeCount = int(sizeof(ShapeNames) / sizeof(ShapeNames[0]));

constexpr int UnitMetresPerSecond = 28;
constexpr int UnitCubicMetresPerHour = 35;
constexpr double DefaultPitotFactor = 1.0;

// Equal as Qt's relative comparison has it: 0.0 equals only 0.0.
bool sameNumber(double a, double b)
{
    // The tolerance is about one part in 10^12. Near 100, a difference of 1e-11 counts as equal
    // and one of 1e-9 as a change.
    return qFuzzyCompare(a, b);
}

// With three names, 0 to 2 pass unchanged, while -1 and 3 become Shape_NotDefined.
int validShape(int shape)
{
    return shape >= 0 && shape < ShapeCount ? shape : AirFlowDataProvider::Shape_NotDefined;
}

} // namespace

AirFlowAppletController::AirFlowAppletController(QObject *parent)
    : AppletControllerQorbs(parent)
    , m_pressure(QStringLiteral("PressureUnit"), pressureUnitChoices(), DefaultPressureUnit)
    , m_temperature(QStringLiteral("TemperatureUnit"), {8, 9}, 8)
    , m_airFlow(QStringLiteral("AirFlowUnit"), {UnitMetresPerSecond, 27}, UnitMetresPerSecond)
    , m_volumeFlow(QStringLiteral("VolumeFlowUnit"), {30, 31, 34, UnitCubicMetresPerHour}, UnitCubicMetresPerHour)
{
    // The name comes first because settings() uses it as the group name, and the chart
    // configuration below takes it too.
    setObjectName(QLatin1String(ControllerName));
    const ControllerSettingsGroup group = settings();

    setCompatibleDeviceTypes({QStringLiteral("310"), QStringLiteral("320"), QStringLiteral("410")});
    offerExportFormats({QStringLiteral("PDF"), QStringLiteral("CSV")});

    m_airFlowDataProvider = adoptDataProvider(new AirFlowDataProvider(deviceProvider(), nullptr));
    connect(m_airFlowDataProvider, &AirFlowDataProvider::useInternalPitotFactorChanged, this,
            &AirFlowAppletController::setUseInternalPitotFactor);

    AirFlowDataProvider *provider = m_airFlowDataProvider;
    // The two signals are shared by all four units, so each one makes the page read all four lists
    // or indexes again. The lambda holds the group by reference and must not outlive the
    // constructor.
    const auto load = [this, &group](UnitChoice &choice, const UnitChoice::ApplyUnit &apply) {
        emit allowedUnitListChanged();
        choice.load(group, apply);
        emit currentUnitChanged();
    };
    load(m_pressure, [provider](int unit) { provider->setPressureUnit(unit); });
    load(m_temperature, [provider](int unit) { provider->setTemperatureUnit(unit); });
    load(m_volumeFlow, [provider](int unit) { provider->setVolumeFlowUnit(unit); });
    load(m_airFlow, [provider](int unit) { provider->setAirFlowUnit(unit); });

    setChartConfigurationType(new ChartConfigurationType(objectName(), nullptr));

    // Set directly, because setPitotFactor would find the member already at 1.0 and return before
    // the provider received it. The factor is not stored, so each controller starts with 1.0.
    m_pitotFactor = DefaultPitotFactor;
    emit pitotFactorChanged(m_pitotFactor);
    m_airFlowDataProvider->setPitotFactor(m_pitotFactor);

    // Must be filled before the shape is applied, which takes the shape's name from this list.
    m_testObjectShape = testObjectShapeNames();

    setExpertMode(group.value(QLatin1String(KeyExpertMode), false).toBool());

    // A stored shape that is no position of the list is "not defined", and
    // is stored so.
    applyTestObjectShape(validShape(group.value(QLatin1String(KeyCurrentTestObjectShape), 0).toInt()));

    // A missing or zero dimension equals the initial 0.0, so the setter returns at once. A stored
    // 250.0 differs, is taken over and signalled.
    setShapeDiameter(group.value(QLatin1String(KeyShapeDiameter), 0.0).toDouble());
    setShapeLength(group.value(QLatin1String(KeyShapeLength), 0.0).toDouble());
    setShapeWidth(group.value(QLatin1String(KeyShapeWidth), 0.0).toDouble());
}

AirFlowAppletController::~AirFlowAppletController() = default;

QStringList AirFlowAppletController::testObjectShapeNames()
{
    QStringList names;
    for (const char *name : ShapeNames)
        names << QCoreApplication::translate(TranslationContext, name);
    return names;
}

void AirFlowAppletController::setCurrentUnitPressureIndex(int index)
{
    m_pressure.select(index, settings(), [this](int unit) { m_airFlowDataProvider->setPressureUnit(unit); });
    // Sent whatever select makes of the index, so the page always reads the current choice back.
    emit currentUnitChanged();
}

void AirFlowAppletController::setCurrentUnitTemperatureIndex(int index)
{
    m_temperature.select(index, settings(), [this](int unit) { m_airFlowDataProvider->setTemperatureUnit(unit); });
    emit currentUnitChanged();
}

void AirFlowAppletController::setCurrentUnitVolumeFlowIndex(int index)
{
    m_volumeFlow.select(index, settings(), [this](int unit) { m_airFlowDataProvider->setVolumeFlowUnit(unit); });
    emit currentUnitChanged();
}

void AirFlowAppletController::setCurrentUnitAirFlowIndex(int index)
{
    m_airFlow.select(index, settings(), [this](int unit) { m_airFlowDataProvider->setAirFlowUnit(unit); });
    emit currentUnitChanged();
}

// The replacement comes before the comparison: with 1.0 in force, -2.0 becomes 1.0 and nothing is
// signalled.
void AirFlowAppletController::setPitotFactor(double pitotFactor)
{
    // A factor of 0, below 0 or no number would make every velocity 0 or
    // no number: the plain tube's factor stands in.
    const double factor = std::isfinite(pitotFactor) && pitotFactor > 0.0 ? pitotFactor : DefaultPitotFactor;
    if (sameNumber(m_pitotFactor, factor))
        return;
    m_pitotFactor = factor;
    emit pitotFactorChanged(factor);
    m_airFlowDataProvider->setPitotFactor(factor);
}

void AirFlowAppletController::setUseInternalPitotFactor(bool useInternalPitotFactor)
{
    if (m_useInternalPitotFactor == useInternalPitotFactor)
        return;
    m_useInternalPitotFactor = useInternalPitotFactor;
    emit useInternalPitotFactorChanged(useInternalPitotFactor);
}

void AirFlowAppletController::setCurrentTestObjectShape(int shape)
{
    shape = validShape(shape);
    if (shape == m_currentTestObjectShape)
        return;
    applyTestObjectShape(shape);
}

// Does not compare with the current shape, because at construction a stored 0 equals the initial
// value and must still reach the provider. Callers pass a number checked by validShape.
void AirFlowAppletController::applyTestObjectShape(int shape)
{
    // Set before the signal, so that a slot which calls configureGraph at once gets the axis for
    // the new shape.
    m_currentTestObjectShape = shape;
    emit currentTestObjectShapeChanged(shape);
    settings().setValue(QLatin1String(KeyCurrentTestObjectShape), shape);
    m_airFlowDataProvider->setCurrentTestObjectShape(shape);
    m_airFlowDataProvider->setTestObjectShapeName(m_testObjectShape.value(shape));
}

void AirFlowAppletController::setShapeDiameter(double diameter)
{
    if (sameNumber(m_shapeDiameter, diameter))
        return;
    m_shapeDiameter = diameter;
    settings().setValue(QLatin1String(KeyShapeDiameter), diameter);
    emit shapeDiameterChanged(diameter);
}

void AirFlowAppletController::setShapeLength(double length)
{
    if (sameNumber(m_shapeLength, length))
        return;
    m_shapeLength = length;
    emit shapeLengthChanged(length);
    settings().setValue(QLatin1String(KeyShapeLength), length);
}

void AirFlowAppletController::setShapeWidth(double width)
{
    if (sameNumber(m_shapeWidth, width))
        return;
    m_shapeWidth = width;
    emit shapeWidthChanged(width);
    settings().setValue(QLatin1String(KeyShapeWidth), width);
}

// Not stored, unlike the dimensions: it stays 0.0 until the page sets it.
void AirFlowAppletController::setShapeCrossSection(double crossSection)
{
    if (sameNumber(m_shapeCrossSection, crossSection))
        return;
    m_shapeCrossSection = crossSection;
    emit shapeCrossSectionChanged(crossSection);
    m_airFlowDataProvider->setShapeCrossSection(crossSection);
}

void AirFlowAppletController::configureGraph()
{
    ModuleChartAxis y1;
    // Relies on Shape_NotDefined being lower than the numbers of the real shapes. The limits below
    // are given in fromUnit, and toUnit is the unit on display.
    if (m_currentTestObjectShape > AirFlowDataProvider::Shape_NotDefined) {
        y1.selections = {1}; // the volume flow
        y1.minimum = 0.0;
        y1.maximum = 1500.0;
        y1.fromUnit = UnitCubicMetresPerHour;
        y1.toUnit = m_volumeFlow.unit();
    } else {
        y1.selections = {0}; // the air velocity
        y1.minimum = -50.0;
        y1.maximum = 50.0;
        y1.fromUnit = UnitMetresPerSecond;
        y1.toUnit = m_airFlow.unit();
    }
    setModuleChart(y1);
}

void AirFlowAppletController::setZeroPoint()
{
    sendZeroPoint();
}

void AirFlowAppletController::updateMinMaxVisibility()
{
}

void AirFlowAppletController::setWorkflowState(WorkflowStateType state)
{
    AppletControllerQorbs::setWorkflowState(state);
    // The pointer is null until the constructor has created the provider; a state set before that
    // reaches the base only.
    if (m_airFlowDataProvider)
        m_airFlowDataProvider->setWorkflowState(state);
}

} // namespace TamvorinUi
