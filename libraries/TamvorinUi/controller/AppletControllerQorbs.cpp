/*
 * Turns an applet's flags and workflow state into indicator and sound settings for the connected
 * sensor module, and brings the module's button presses back to the applet. State signals, a new
 * connection and expired delays lead to updateBcm, which picks one prepared status and writes it
 * to the module. Short signals such as the zero-point sound are written directly and later
 * replaced by another updateBcm. The same class decides which modules fit the applet and builds
 * chart 0, where the setModuleChart overloads pass their arguments on until the last one creates
 * the chart.
 */
#include "AppletControllerQorbs.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationData.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationDataCollection.h"

#include "core/applet/DataProvider.h"
#include "core/connection/Scheduler.h"
#include "core/device/DeviceQorbs.h"
#include "core/measurement/UnitConverterDefault.h"

#include <QPointer>

namespace TamvorinUi {

using Tamvorin::BcmStatus;
using Tamvorin::WorkflowState;

AppletControllerQorbs::AppletControllerQorbs(QObject *parent)
    : AppletControllerBase(false, parent)
    , m_sensorTypeDescriptions(Tamvorin::readQorbsSensorTypeDescriptions())
    // Indicator (upper field, lower field) and sound of each indication.
    , m_errorBcmStatus(4, 5, 10)
    , m_preErrorBcmStatus(4, 5, 0)
    , m_alarmBcmStatus(4, 5, 15)
    , m_notifyBcmStatus(5, 5, 15)
    , m_runningBcmStatus(5, 5, 0)
    , m_holdBcmStatus(2, 3, 0)
    , m_preMeasurementBcmStatus(6, 3, 0)
    , m_measurementBcmStatus(6, 5, 0)
    , m_postMeasurementBcmStatus(7, 5, 0)
    , m_errorStateBcmStatus(4, 2, 0)
{
    // Starts with the empty list, so a new controller takes every module until the applet sets its
    // own ids. The names built here need m_sensorTypeDescriptions, which the initialiser list has
    // filled by now.
    setCompatibleDeviceTypes({});
    setCompatibleSelectableDevice(Tamvorin::SelectableDevice::DeviceType_QorbsModule);

    // These signals share one slot because updateBcm reads the state anew and needs no argument
    // from them. The slot is virtual, so an override in a derived applet is what runs.
    connect(this, &AppletControllerBase::isErrorChanged, this, &AppletControllerQorbs::updateBcm);
    connect(this, &AppletControllerBase::isPreErrorChanged, this, &AppletControllerQorbs::updateBcm);
    connect(this, &AppletControllerBase::isAlarmChanged, this, &AppletControllerQorbs::updateBcm);
    connect(this, &AppletControllerBase::isNotifyChanged, this, &AppletControllerQorbs::updateBcm);
    connect(this, &AppletControllerBase::isRunningChanged, this, &AppletControllerQorbs::updateBcm);
    connect(this, &AppletControllerBase::isHoldChanged, this, &AppletControllerQorbs::updateBcm);
    connect(this, &AppletControllerBase::workflowStateChanged, this, &AppletControllerQorbs::updateBcm);
    // A module that is current already answers with its button as well.
    connectModuleButton();
}

// Builds the display names in one pass, comparing each id only with the family before it. {"310",
// "311", "420"} gives two entries, the first with two descriptions joined by a comma; {"310",
// "420", "311"} gives three, because the 31 ids are not neighbours. Callers should therefore pass
// ids grouped by family.
void AppletControllerQorbs::setCompatibleDeviceTypes(const QStringList &typeIds)
{
    m_compatibleDeviceTypes = typeIds;
    if (typeIds.isEmpty()) {
        setCompatibleDeviceNames({tr("QORBs measurement devices")});
        return;
    }

    const Tamvorin::QorbsSensorTypeDescription unknown;
    QStringList names;
    QString prefix;
    QString text;
    for (const QString &id : typeIds) {
        const QString family = id.left(2);
        if (family == prefix) {
            text += QStringLiteral(", ");
        } else {
            // At the first id there is no finished text yet, and without this test the list would
            // begin with an empty name.
            if (!text.isEmpty())
                names.append(text);
            prefix = family;
            text.clear();
        }
        // An id missing from the table still gets an entry, with the text of a default-constructed
        // description.
        const auto it = m_sensorTypeDescriptions.constFind(id);
        text += it != m_sensorTypeDescriptions.cend() ? it->description : unknown.description;
    }
    // The loop stores a family only when the next one begins, so the last family is still pending
    // here.
    names.append(text);
    setCompatibleDeviceNames(names);
}

bool AppletControllerQorbs::isCompatibleDevice()
{
    Tamvorin::DeviceQorbs *module = currentDeviceQorbs();
    if (!module || module->devicePlatform() != Tamvorin::SelectableDevice::DeviceType_QorbsModule)
        return false;
    // Type codes are compared as text, so an id must be spelled exactly as the module reports it.
    return m_compatibleDeviceTypes.isEmpty() || m_compatibleDeviceTypes.contains(module->deviceTypeCode());
}

int AppletControllerQorbs::currentSensorType() const
{
    const Tamvorin::DeviceQorbs *module = currentDeviceQorbs();
    if (!module)
        return 0;
    // A code that is not entirely a decimal number gives 0, which in a range table normally leads
    // to the last row.
    bool ok = false;
    const int type = module->deviceTypeCode().toInt(&ok, 10);
    return ok ? type : 0;
}

// Returns a reference into the table, so the table must outlive the result; do not pass a
// temporary and keep the row. When two rows list the same type, the earlier one wins.
const SensorTypeRange &AppletControllerQorbs::rangeForSensorType(int sensorType, const QList<SensorTypeRange> &table)
{
    Q_ASSERT(!table.isEmpty());
    for (const SensorTypeRange &row : table) {
        if (row.sensorTypes.contains(sensorType))
            return row;
    }
    return table.constLast();
}

void AppletControllerQorbs::sendZeroPoint(int restoreMs)
{
    if (Tamvorin::DataProvider *provider = dataProvider())
        provider->startZeroPointMasking();
    // Written to the module directly because the command has to travel with the status; the
    // private writeBcmStatus sends an empty command.
    Tamvorin::BcmStatus status;
    status.setIndicator(5, 0, true);
    status.setSound(1);
    if (Tamvorin::DeviceQorbs *module = currentDeviceQorbs())
        module->writeBcmStatus(status, QByteArrayLiteral("Z_ZERO"));
    // Runs without a module too. The delay leaves the zero-point indication in place for restoreMs
    // before updateBcm overwrites it.
    scheduleBcmUpdate(restoreMs);
}

void AppletControllerQorbs::setPressureChart(const QList<SensorTypeRange> &table, int shownUnit)
{
    // The unit comes from the matching row, so rows of one table may use different units while the
    // axis is still shown in shownUnit.
    const SensorTypeRange &range = rangeForSensorType(currentSensorType(), table);
    ModuleChartAxis pressure;
    pressure.selections = {0};
    pressure.minimum = range.minimum;
    pressure.maximum = range.maximum;
    pressure.fromUnit = range.unit;
    pressure.toUnit = shownUnit;
    setModuleChart(pressure);
}

void AppletControllerQorbs::setModuleChart(const ModuleChartAxis &y1, const ModuleChartAxis &y2)
{
    setModuleChart(y1, y2, Tamvorin::UnitConverterGainOffset());
}

void AppletControllerQorbs::setModuleChart(const ModuleChartAxis &y1, const ModuleChartAxis &y2,
                                           const Tamvorin::UnitConverterGainOffset &y2Converter)
{
    // Without a provider there is no converter to copy for Y1, so the chart stays as it is.
    if (!dataProvider())
        return;
    const Tamvorin::UnitConverterDefault y1Converter = *dataProvider()->unitConverter();
    setModuleChart(y1, y1Converter, y2, y2Converter);
}

void AppletControllerQorbs::setModuleChart(const ModuleChartAxis &y1,
                                           const Tamvorin::UnitConverterGainOffset &y1Converter,
                                           const ModuleChartAxis &y2,
                                           const Tamvorin::UnitConverterGainOffset &y2Converter)
{
    // Checked before the chart is allocated, since the collection is what takes the new object
    // over.
    ChartConfigurationDataCollection *collection = chartConfigurationDataCollection();
    if (!collection)
        return;
    auto *chart = new ChartConfigurationData;
    chart->setConfiguration(0, y1Converter, y1.selections, y1.minimum, y1.maximum, y1.fromUnit, y1.toUnit,
                            y2Converter, y2.selections, y2.minimum, y2.maximum, y2.fromUnit, y2.toUnit, false);
    collection->setChartConfigurationData(chart);
    // Emitted after the chart is in place, so that receivers reading the collection find the new
    // configuration.
    emit collection->chartConfigurationDataCollectionChanged(collection);
}

void AppletControllerQorbs::updateMinMaxVisibility()
{
    const QList<bool> fourValues(4, true);
    setMinimumVisibleList(fourValues);
    setMaximumVisibleList(fourValues);
}

void AppletControllerQorbs::updateAverageVisibility()
{
    setAverageVisibleList({});
}

void AppletControllerQorbs::writeBcmStatus(const BcmStatus &status)
{
    // A placeholder module (none connected) drops what it is given.
    if (Tamvorin::DeviceQorbs *module = currentDeviceQorbs())
        module->writeBcmStatus(status, QByteArray());
}

// The first matching branch wins, so the order is the priority. An error during Measurement writes
// (4, 5) with sound 10, not the measurement indication (6, 5). Running and hold come after the
// workflow steps and show only when none of those steps is active. Settings resets the module only
// when no flag above it is set.
void AppletControllerQorbs::updateBcm()
{
    const WorkflowStateType state = workflowState();
    if (isError())
        writeBcmStatus(m_errorBcmStatus);
    else if (isPreError())
        writeBcmStatus(m_preErrorBcmStatus);
    else if (isNotify())
        writeBcmStatus(m_notifyBcmStatus);
    else if (state == WorkflowState::PreMeasurement)
        writeBcmStatus(m_preMeasurementBcmStatus);
    else if (state == WorkflowState::Measurement)
        writeBcmStatus(m_measurementBcmStatus);
    else if (state == WorkflowState::PostMeasurement)
        writeBcmStatus(m_postMeasurementBcmStatus);
    else if (state == WorkflowState::Error)
        writeBcmStatus(m_errorStateBcmStatus);
    else if (isRunning())
        writeBcmStatus(m_runningBcmStatus);
    else if (isHold())
        writeBcmStatus(m_holdBcmStatus);
    else if (state == WorkflowState::Settings) {
        if (Tamvorin::DeviceQorbs *module = currentDeviceQorbs())
            module->resetBcmStatus();
    }
}

void AppletControllerQorbs::onConnectedStatusChanged(bool isDeviceConnected)
{
    // The base handles the change first, so updateBcm works on the state it leaves. The indication
    // is written again on connecting because state changes made earlier may not have reached this
    // module.
    AppletControllerBase::onConnectedStatusChanged(isDeviceConnected);
    if (isDeviceConnected)
        updateBcm();
}

void AppletControllerQorbs::onDeviceChanged()
{
    AppletControllerBase::onDeviceChanged();
    connectModuleButton();
}

// Called from the constructor and after each device change, possibly for the same module again.
// Qt::UniqueConnection keeps one press from being answered twice; it works with member functions
// but not with lambdas, so the handlers must stay member functions.
void AppletControllerQorbs::connectModuleButton()
{
    if (Tamvorin::DeviceQorbs *module = currentDeviceQorbs()) {
        connect(module, &Tamvorin::DeviceQorbs::qorbsButtonPressed, this, &AppletControllerQorbs::onQorbsButtonPressed,
                Qt::UniqueConnection);
        connect(module, &Tamvorin::DeviceQorbs::qorbsButtonPressedRepeated, this,
                &AppletControllerQorbs::onQorbsButtonPressedRepeated, Qt::UniqueConnection);
    }
}

void AppletControllerQorbs::onQorbsButtonPressed(BcmStatus bcmStatus)
{
    if (!isVisible())
        return;
    // bcmStatus is a copy, so the edits touch only the reply. It is written before the signal is
    // emitted, so an indication caused by the workflow step follows the acknowledgement instead of
    // being overwritten by it.
    bcmStatus.setButtonPressed(false);
    bcmStatus.setSound(1);
    writeBcmStatus(bcmStatus);
    emit incrementSubWorkflowStateRequested();
}

// Emits no request, so holding the button down does not step the workflow further.
void AppletControllerQorbs::onQorbsButtonPressedRepeated(BcmStatus bcmStatus)
{
    if (!isVisible())
        return;
    bcmStatus.setButtonPressed(false);
    writeBcmStatus(bcmStatus);
}

void AppletControllerQorbs::sendBcmSound()
{
    if (Tamvorin::DeviceQorbs *module = currentDeviceQorbs()) {
        // Starts from the module's present status so that its indicator stays the same while the
        // sound is added.
        BcmStatus status = module->bcmStatus();
        status.setSound(1);
        module->writeBcmStatus(status, QByteArray());
    }
    updateBcm();
}

void AppletControllerQorbs::scheduleBcmUpdate(int msec)
{
    // Falls back to the system scheduler when the controller has none of its own.
    Tamvorin::Scheduler *timers = scheduler() ? scheduler() : Tamvorin::Scheduler::system();
    QPointer<AppletControllerQorbs> self(this);
    // The state is read when the delay ends, not when it was requested, so overlapping delays just
    // write the then current indication again. The QPointer turns the call into nothing if the
    // controller has been destroyed meanwhile.
    timers->schedule(msec, this, [self]() {
        if (self)
            self->updateBcm();
    });
}

} // namespace TamvorinUi
