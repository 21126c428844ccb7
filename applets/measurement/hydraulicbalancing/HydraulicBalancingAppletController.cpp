/*
 * Links the valve selection, Kvs value and flow settings with the data provider that reports the
 * pressure. The manufacturer, and for one manufacturer also the type, decides whether a Kvs value
 * is needed; choosing a type schedules a look-up in the valve catalogue for either the Kvs value
 * and table lists or the minimum differential pressure. Results reach the provider by direct calls
 * or through the signals connected in the constructor. The provider reports back pressure, flow
 * direction and the need for a valve adjustment, and its data logger is started and stopped with
 * the workflow.
 */
#include "HydraulicBalancingAppletController.h"

#include "HydraulicBalancingDataProvider.h"

#include "core/connection/Scheduler.h"
#include "core/measurement/Units.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>

namespace TamvorinUi {

// Supplies the catalogue's ResourceDirectory and the system locale; the other constructor does the
// work and lets its caller choose both.
HydraulicBalancingAppletController::HydraulicBalancingAppletController(QObject *parent)
    : HydraulicBalancingAppletController(QLatin1String(ValveCatalogue::ResourceDirectory), QLocale::system().name(),
                                         parent)
{
}

HydraulicBalancingAppletController::HydraulicBalancingAppletController(const QString &catalogueDirectory,
                                                                       const QString &localeName, QObject *parent)
    : AppletControllerQorbs(parent)
    , m_pressureUnit(QLatin1String(KeyPressureUnit), pressureUnitChoices(), DefaultPressureUnit)
    , m_flowUnit(QLatin1String(KeyFlowUnit), flowUnitChoices(), DefaultFlowUnit)
{
    setObjectName(QLatin1String(ControllerName));
    setCompatibleDeviceTypes(compatibleSensorTypes());
    offerExportFormats({QStringLiteral("PDF"), QStringLiteral("CSV")});

    m_provider = adoptDataProvider(new HydraulicBalancingDataProvider(deviceProvider(), nullptr));
    connect(m_provider, &HydraulicBalancingDataProvider::pressureValueChanged, this,
            &HydraulicBalancingAppletController::setCurrentPressure);
    connect(m_provider, &HydraulicBalancingDataProvider::valveAdjustmentNeeded, this,
            &HydraulicBalancingAppletController::setValveAdjustmentNeeded);
    connect(m_provider, &HydraulicBalancingDataProvider::correctFlowDirectionChanged, this,
            &HydraulicBalancingAppletController::setCorrectFlowDirection);
    // setKvsValue below reaches the provider through this signal alone, so connecting later would
    // leave the provider without that start value.
    connect(this, &HydraulicBalancingAppletController::kvsValueChanged, m_provider,
            &HydraulicBalancingDataProvider::setKvsFactor);
    connect(this, &HydraulicBalancingAppletController::valveAdjustmentChanged, m_provider,
            &HydraulicBalancingDataProvider::setCurrentValveAdjustment);
    connect(this, &HydraulicBalancingAppletController::currentManufacturerChanged, m_provider,
            &HydraulicBalancingDataProvider::setCurrentManufacturer);
    connect(this, &HydraulicBalancingAppletController::currentValveTypeChanged, m_provider,
            &HydraulicBalancingDataProvider::setCurrentValveType);
    connect(this, &HydraulicBalancingAppletController::currentValveDesignChanged, m_provider,
            &HydraulicBalancingDataProvider::setCurrentValveDesign);

    // Without a chart choosing them, every row of the measurement is a column of the series.
    m_provider->dataLogger()->setAutoAddConfigurations(true);

    loadCatalogue(catalogueDirectory, localeName);
    setKvsValue(QStringLiteral("0.0"));

    const ControllerSettingsGroup group = settingsGroup();
    emit allowedUnitListChanged();
    m_pressureUnit.load(group, [this](int unit) { m_provider->setPressureUnit(unit); });
    emit currentUnitChanged();
    m_flowUnit.load(group, [this](int unit) { m_provider->setFlowUnit(unit); });
    emit currentUnitChanged();
    setExpertMode(group.value(QLatin1String(KeyExpertMode), false).toBool());
}

HydraulicBalancingAppletController::~HydraulicBalancingAppletController() = default;

QStringList HydraulicBalancingAppletController::compatibleSensorTypes()
{
    return {QStringLiteral("385"), QStringLiteral("386")};
}

QList<int> HydraulicBalancingAppletController::flowUnitChoices()
{
    // The order gives the index its meaning in setCurrentUnitFlowIndex: 0 is litres per second, 1
    // per minute, 2 per hour.
    return {Tamvorin::UNIT_FLOW_litre_per_s, Tamvorin::UNIT_FLOW_litre_per_min, Tamvorin::UNIT_FLOW_litre_per_h};
}

void HydraulicBalancingAppletController::loadCatalogue(const QString &directory, const QString &localeName)
{
    m_catalogue.load(directory, localeName);
    if (!m_catalogue.isComplete()) {
        m_valveCatalogueProblem = QCoreApplication::translate(
                "Applet::HydraulicBalancing",
                "The valve catalogue could not be read: no valve can be chosen. Enter the Kvs value of the valve "
                "by hand.");
    }
    // The lists build on each other: the types of the first manufacturer, then the designs of its
    // first type. constFirst() needs a non-empty list, so manufacturers() and types() must return
    // at least one entry even for an incomplete catalogue.
    setValveManufacturerList();
    setValveTypeList(m_valveManufacturerList.constFirst());
    setValveDesignList(m_valveManufacturerList.constFirst(), m_valveTypeList.constFirst());
}

bool HydraulicBalancingAppletController::isNoSelection(const QString &text) const
{
    // Compares with the translation in force at the call, so the text handed in must come from the
    // same language.
    return text == QCoreApplication::translate("Applet::HydraulicBalancing", "No selection");
}

void HydraulicBalancingAppletController::setValveManufacturerList()
{
    m_valveManufacturerList = m_catalogue.manufacturers();
    emit valveManufacturerListChanged(m_valveManufacturerList);
}

void HydraulicBalancingAppletController::setValveTypeList(const QString &currentManufacturer)
{
    m_valveTypeList = m_catalogue.types(currentManufacturer);
    emit valveTypeListChanged(m_valveTypeList);
}

void HydraulicBalancingAppletController::setValveDesignList(const QString &currentManufacturer,
                                                            const QString &currentType)
{
    m_valveDesignList = m_catalogue.designs(currentManufacturer, currentType);
    emit valveDesignListChanged(m_valveDesignList);
}

void HydraulicBalancingAppletController::setCurrentUnitPressureIndex(int index)
{
    m_pressureUnit.select(index, settingsGroup(), [this](int unit) { m_provider->setPressureUnit(unit); });
    emit currentUnitChanged();
}

void HydraulicBalancingAppletController::setCurrentUnitFlowIndex(int index)
{
    m_flowUnit.select(index, settingsGroup(), [this](int unit) { m_provider->setFlowUnit(unit); });
    emit currentUnitChanged();
}

// An open selection or a valve that is not found leaves the previous Kvs value and lists as they
// are. A row without a table gives a fixed Kvs value and drops the table lists; a row with a table
// gives the lists, and its Kvs value too if it has one.
void HydraulicBalancingAppletController::searchKvsFactorFromValveSelection(const QString &manu, const QString &type,
                                                                           const QString &design)
{
    if (isNoSelection(manu) || isNoSelection(type))
        return;
    const int found = m_catalogue.findValve(manu, type, design);
    if (found < 0)
        return;
    const QStringList &row = m_catalogue.valveRows().at(found);
    const QString kvs = ValveCatalogue::field(row, ValveCatalogue::KvsColumn);
    const QString tableId = ValveCatalogue::tableId(row);
    if (tableId == QLatin1String(ValveCatalogue::Missing)) {
        setDynamicValveSettingsNeeded(false);
        m_currentValveTableId = tableId;
        setKvsValue(kvs);
        return;
    }
    if (kvs != QLatin1String(ValveCatalogue::Missing))
        setKvsValue(kvs);
    // Stored before the lists are announced, so a slot on their signals already finds the matching
    // id.
    m_currentValveTableId = tableId;
    searchDynamicValueListsFromValveSelection(tableId);
}

void HydraulicBalancingAppletController::searchKvsFactorFromValveSelection(const QString &manu, const QString &type)
{
    searchKvsFactorFromValveSelection(manu, type, QString());
}

void HydraulicBalancingAppletController::searchDynamicValueListsFromValveSelection(const QString &currentValveKvId)
{
    if (currentValveKvId == QLatin1String(ValveCatalogue::Missing))
        return;
    const ValveCatalogue::KvTable table = m_catalogue.table(currentValveKvId);
    // Set ahead of the lists because switching the flag off clears them; in the other order, lists
    // just filled could be emptied again.
    setDynamicValveSettingsNeeded(!table.settings.isEmpty() && !table.kvValues.isEmpty());
    if (m_dynamicValveSettingList != table.settings) {
        m_dynamicValveSettingList = table.settings;
        emit dynamicValveSettingListChanged();
    }
    if (m_dynamicKvValueList != table.kvValues) {
        m_dynamicKvValueList = table.kvValues;
        emit dynamicKvValueListChanged();
    }
    if (m_dynamicDiffPList != table.correctionFactors) {
        m_dynamicDiffPList = table.correctionFactors;
        emit dynamicDiffPListChanged();
    }
}

void HydraulicBalancingAppletController::searchMinDiffPressureFromValveSelection(const QString &manu,
                                                                                 const QString &type)
{
    if (isNoSelection(manu) || isNoSelection(type))
        return;
    const int found = m_catalogue.findValve(manu, type);
    if (found < 0)
        return;
    const QStringList &row = m_catalogue.valveRows().at(found);
    setMinDiffPressure(ValveCatalogue::number(ValveCatalogue::field(row, ValveCatalogue::MinDiffPressureColumn)));
    // Only the exact text "false" asks for a manual flow value; any other content of the field
    // switches it off.
    setManualFlowValueNeeded(ValveCatalogue::field(row, ValveCatalogue::SettingFlagColumn) == QLatin1String("false"));
}

void HydraulicBalancingAppletController::setZeroPoint()
{
    // The provider's mean restarts with zeros (its zero-point masking), the
    // module gets "Z_ZERO" with its indication, which returns to normal later.
    sendZeroPoint(SoundIndicationMs);
}

// Must run before setCurrentValveType, which compares against the manufacturer stored here. An
// unchanged manufacturer is not skipped: choosing it again resets the inputs that
// setKvsValueNeeded clears.
void HydraulicBalancingAppletController::setCurrentManufacturer(const QString &manufacturer)
{
    m_currentManufacturer = manufacturer;
    setKvsValueNeeded(manufacturer != QLatin1String(PressureIndependentManufacturer));
    emit currentManufacturerChanged(manufacturer);
}

void HydraulicBalancingAppletController::setCurrentValveType(const QString &type)
{
    m_currentValveType = type;
    // One type of this manufacturer still works with a Kvs value, so the type corrects the mode
    // set by setCurrentManufacturer. For other manufacturers that mode stays. The else branch
    // takes the same steps as setKvsValueNeeded(false).
    if (m_currentManufacturer == QLatin1String(PressureIndependentManufacturer)) {
        if (type == QLatin1String(KvsTypeOfPressureIndependent)) {
            setKvsValueNeeded(true);
        } else {
            m_kvsValueNeeded = false;
            setDynamicValveSettingsNeeded(false);
            m_provider->setKvsValueNeeded(false);
            emit kvsValueNeededChanged();
        }
    }
    // The look-up waits for the rest of the selection (the page sets the
    // lists first); it takes the selection of the moment it runs.
    const bool kvsNeeded = m_kvsValueNeeded;
    Tamvorin::Scheduler *timers = scheduler() ? scheduler() : Tamvorin::Scheduler::system();
    // The controller may be gone before the delay ends; the guarded pointer is null then and the
    // look-up does nothing.
    QPointer<HydraulicBalancingAppletController> self(this);
    timers->schedule(LookUpDelayMs, this, [self, kvsNeeded]() {
        if (!self)
            return;
        // The kind of look-up was fixed when it was scheduled, while manufacturer and type are
        // read now. The empty design makes the search go by manufacturer and type.
        if (kvsNeeded)
            self->searchKvsFactorFromValveSelection(self->m_currentManufacturer, self->m_currentValveType, QString());
        else
            self->searchMinDiffPressureFromValveSelection(self->m_currentManufacturer, self->m_currentValveType);
    });
    emit currentValveTypeChanged(type);
}

void HydraulicBalancingAppletController::setCurrentValveDesign(const QString &design)
{
    m_currentValveDesign = design;
    emit currentValveDesignChanged(design);
}

void HydraulicBalancingAppletController::setWorkflowState(WorkflowStateType state)
{
    // The base goes first; the code after it asks workflowState() instead of using the argument,
    // so it follows the step the base has actually taken.
    AppletControllerQorbs::setWorkflowState(state);
    // The applet has no chart that would record: the measurement itself is
    // the series of the CSV export, from Start to Stop.
    Tamvorin::DataLogger *series = m_provider->dataLogger();
    if (workflowState() == Tamvorin::WorkflowState::Settings) {
        series->stopLogging();
        series->reset();
    } else if (workflowState() == Tamvorin::WorkflowState::Measurement) {
        // Its columns are taken again from the rows of the measurement (the flow joins).
        series->reset();
        // Each call that ends in Measurement begins an empty series, also when the step was
        // Measurement before.
        series->startLogging();
    } else {
        // Stopped without a reset, so the recorded rows stay available for the export.
        series->stopLogging();
    }
    m_provider->setWorkflowState(workflowState());
}

void HydraulicBalancingAppletController::setKvsValue(const QString &kvsValue)
{
    QString copy = kvsValue;
    // A single comma is read as the decimal sign: "1,6" becomes "1.6". With two or more, as in
    // "1,234,5", the text stays as typed.
    if (copy.count(QLatin1Char(',')) == 1)
        copy.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = ValveCatalogue::number(copy, &ok);
    if (ok)
        m_kvsValue = value;
    // The text is kept even when it is no number; m_kvsValue then holds its old value and the
    // signal repeats that.
    m_kvsValueString = copy;
    emit kvsValueChanged(m_kvsValue);
}

void HydraulicBalancingAppletController::setKvsValue(double kvsValue)
{
    m_kvsValue = kvsValue;
    emit kvsValueChanged(kvsValue);
}

// Missing leaves the provider's factor as it is, whereas a text that cannot be read sets it to
// 1.0.
void HydraulicBalancingAppletController::setDiffPCorrFactor(const QString &factor)
{
    if (factor == QLatin1String(ValveCatalogue::Missing))
        return;
    bool ok = false;
    const double value = ValveCatalogue::number(factor, &ok);
    m_provider->setDiffPCorrFactor(ok ? value : 1.0);
}

void HydraulicBalancingAppletController::setMinDiffPressure(double kilopascal)
{
    m_minDiffPressure = kilopascal;
    m_provider->setMinDiffPressure(kilopascal);
    emit minDiffPressureChanged();
}

void HydraulicBalancingAppletController::setKvsValueNeeded(bool needed)
{
    m_kvsValueNeeded = needed;
    // Entering one mode clears the inputs of the other: needing Kvs sets the minimum pressure to 0
    // and empties the manual flow, not needing it drops the table lists. The provider gets the
    // cleared values before the new mode.
    if (needed) {
        setMinDiffPressure(0.0);
        setManualFlowValueNeeded(false);
        setManualFlowValue(QString());
    } else {
        setDynamicValveSettingsNeeded(false);
    }
    m_provider->setKvsValueNeeded(needed);
    emit kvsValueNeededChanged();
}

void HydraulicBalancingAppletController::setValveAdjustmentNeeded(bool needed)
{
    m_valveAdjustmentNeeded = needed;
    // The emptied text travels back to the provider through valveAdjustmentChanged, so an old
    // adjustment does not outlive the need for it.
    if (!needed) {
        m_valveAdjustment.clear();
        emit valveAdjustmentChanged(m_valveAdjustment);
    }
    emit valveAdjustmentNeededChanged();
}

void HydraulicBalancingAppletController::setValveAdjustment(const QString &adjustment)
{
    m_valveAdjustment = adjustment;
    emit valveAdjustmentChanged(adjustment);
}

void HydraulicBalancingAppletController::setManualFlowValue(const QString &value)
{
    m_manualFlowValue = value;
    m_provider->setManualFlowValue(value);
    emit manualFlowValueChanged();
}

// Announces each value received, also an unchanged one, unlike setCorrectFlowDirection.
void HydraulicBalancingAppletController::setCurrentPressure(double pressure)
{
    m_currentPressure = pressure;
    emit currentPressureChanged(pressure);
}

void HydraulicBalancingAppletController::setCorrectFlowDirection(bool correct)
{
    if (m_correctFlowDirection == correct)
        return;
    m_correctFlowDirection = correct;
    emit correctFlowDirectionChanged(correct);
}

void HydraulicBalancingAppletController::setInitialMeasurementDone(bool done)
{
    if (m_initialMeasurementDone == done)
        return;
    m_initialMeasurementDone = done;
    emit initialMeasurementDoneChanged();
}

void HydraulicBalancingAppletController::setManualFlowValueNeeded(bool needed)
{
    m_manualFlowValueNeeded = needed;
    m_provider->setManualFlowValueNeeded(needed);
    emit manualFlowValueNeededChanged();
}

void HydraulicBalancingAppletController::setDynamicValveSettingsNeeded(bool needed)
{
    // Because of this return, the lists are cleared only on the change from needed to not needed.
    // While the flag stays on, searchDynamicValueListsFromValveSelection replaces them.
    if (needed == m_dynamicValveSettingsNeeded)
        return;
    m_dynamicValveSettingsNeeded = needed;
    if (!needed) {
        if (!m_dynamicValveSettingList.isEmpty()) {
            m_dynamicValveSettingList.clear();
            emit dynamicValveSettingListChanged();
        }
        if (!m_dynamicKvValueList.isEmpty()) {
            m_dynamicKvValueList.clear();
            emit dynamicKvValueListChanged();
        }
        if (!m_dynamicDiffPList.isEmpty()) {
            m_dynamicDiffPList.clear();
            emit dynamicDiffPListChanged();
        }
        // A factor taken from the dropped table would otherwise keep acting on the next valve.
        setDiffPCorrFactor(QStringLiteral("1.0"));
    }
    // Emitted after the clearing, so a receiver that sees the flag off also finds the lists empty.
    emit dynamicValveSettingsNeededChanged();
}

} // namespace TamvorinUi
