/*
 * Runs a live-data applet around three things: the instrument's polling mode, the charts of the
 * running measurement application and the flags that mark charted data rows. A new application id
 * either becomes the remembered one or, if it matches, reloads the stored axis selection, which
 * the next configureGraph turns into charts. Both graph configurations read the finished charts
 * back and store their first selections. Changes of the workflow state switch the graph rows on or
 * off; a deferred step then reads the stored selections, computes the row flags and hands them to
 * the data provider. The stored selections are thus what links the charts to the rows.
 */
#include "SkarvethAppletController.h"

#include "SkarvethDataProvider.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationData.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationDataCollection.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"
#include "libraries/TamvorinUi/controller/ControllerSettingsGroup.h"

#include "core/connection/Connection.h"
#include "core/connection/Scheduler.h"
#include "core/device/DeviceM6150Extended.h"
#include "core/measurement/QorbsIdType.h"

#include <QLocale>
#include <QTime>

#include <algorithm>

namespace TamvorinUi {

using Tamvorin::WorkflowState;

namespace {
// Stands in the selection lists for an axis without a quantity. It is an int so that it fits
// between real group numbers; collectFirstSelections writes it and graphRowFlagsFor skips it.
constexpr int NoQuantityGroup = Tamvorin::DeviceDataTypeGroupNone;
const QString DefaultExportFormat = QStringLiteral("PDF");
} // namespace

SkarvethAppletController::SkarvethAppletController(QObject *parent)
    : AppletControllerM6150(false, parent)
{
    setObjectName(QLatin1String(ControllerName));

    // A format stored under another locale is not offered here; the stored
    // choice stays for when it is again.
    offerExportFormats(exportFormatNamesForLocale(QLocale::system().name()), DefaultExportFormat);

    // Must come before the connections below, whose handlers use the pointer in their deferred
    // steps. The logger takes its interval as a time of day, so 90 seconds become 00:01:30, and
    // addSecs wraps at midnight.
    m_dataProvider = adoptDataProvider(new SkarvethDataProvider(deviceProvider(), nullptr));
    // The base gave its interval to the provider it made; the charts log at it.
    m_dataProvider->dataLogger()->setLoggingInterval(QTime(0, 0).addSecs(graphMeasurementTimeInterval()));

    // Only handlers that override nothing are connected here. onDeviceChanged and
    // onConnectedStatusChanged are overrides and need no connection of their own.
    connect(this, &AppletControllerBase::isVisibleChanged, this, &SkarvethAppletController::onIsVisibleChanged);
    connect(this, &AppletControllerBase::workflowStateChanged, this,
            &SkarvethAppletController::onWorkflowStateChanged);
    connect(this, &AppletControllerM6150::currentQorbsIdChanged, this,
            &SkarvethAppletController::onCurrentQorbsIdChanged);

    setChartConfigurationType(new ChartConfigurationType(objectName(), nullptr));
}

SkarvethAppletController::~SkarvethAppletController() = default;

QStringList SkarvethAppletController::exportFormatNamesForLocale(const QString &localeName)
{
    // Only the ending counts, so the language plays no part: "en_DE" gets RIR just as "de_DE"
    // does, while "de_CH" falls through to the two common formats.
    if (localeName.endsWith(QLatin1String("_DE")))
        return {QStringLiteral("PDF"), QStringLiteral("CSV"), QStringLiteral("RIR")};
    if (localeName.endsWith(QLatin1String("_AT")))
        return {QStringLiteral("PDF"), QStringLiteral("CSV"), QStringLiteral("WinChim")};
    return {QStringLiteral("PDF"), QStringLiteral("CSV")};
}

int SkarvethAppletController::shareMeasurement(QString exportFormatName, QString measurementName,
                                               QString pdfFileName, bool standardReportTitle,
                                               QString currentCsvContent, bool extendedReport)
{
    // The base does the export and its result goes back to the caller unchanged. The flag is
    // cleared only in PostMeasurement: an export in the Measurement state leaves it set, as
    // recording may still go on.
    const int result = AppletControllerM6150::shareMeasurement(exportFormatName, measurementName, pdfFileName,
                                                               standardReportTitle, currentCsvContent,
                                                               extendedReport);
    // Exported, or nothing recorded to export: nothing is at risk any more.
    if ((result == ShareDone || result == ShareWithoutMeasurementData)
        && workflowState() == WorkflowState::PostMeasurement)
        setWillLooseData(false);
    return result;
}

Tamvorin::Scheduler *SkarvethAppletController::effectiveScheduler() const
{
    // Falls back to the system scheduler, so the deferred steps also run when no scheduler was set
    // on the controller.
    return scheduler() ? scheduler() : Tamvorin::Scheduler::system();
}

// --- instrument ---------------------------------------------------------------------

void SkarvethAppletController::onIsVisibleChanged(bool isVisible)
{
    // Hiding the applet restores nothing: the instrument keeps the mode that was set last.
    if (isVisible)
        applyPollingMode();
}

void SkarvethAppletController::onDeviceChanged()
{
    AppletControllerM6150::onDeviceChanged();
    // Only an analyser that is the current instrument, not the placeholder
    // that stands in while a sensor module is current.
    Tamvorin::Device *analyser = currentDeviceM6150();
    // A hidden applet leaves the instrument alone; onIsVisibleChanged makes up for it once the
    // applet is shown.
    if (isVisible() && analyser && analyser == currentDevice())
        applyPollingMode();
}

void SkarvethAppletController::onConnectedStatusChanged(bool isDeviceConnected)
{
    AppletControllerM6150::onConnectedStatusChanged(isDeviceConnected);
    if (isDeviceConnected && isVisible())
        applyPollingMode();
}

void SkarvethAppletController::applyPollingMode()
{
    // Null is a normal case here, since the applet can be shown with no such instrument chosen.
    // onDeviceChanged calls again when one arrives.
    Tamvorin::DeviceM6150Extended *instrument = currentDeviceM6150();
    if (!instrument)
        return;
    // The service tools switch raw replies on for their own exchanges.
    if (Tamvorin::Connection *connection = instrument->connection())
        connection->setRawReplyMode(false);
    instrument->setAutoUpdateMeasurementData(true);
    instrument->setAutoUpdateRemoteDisplayData(false);
}

// The parameter hides the getter of the same name, hence this-> below. Nothing is drawn here: a
// matching id only loads the stored selection and marks it pending, and configureGraph uses it up.
void SkarvethAppletController::onCurrentQorbsIdChanged(Tamvorin::QorbsIdType currentQorbsId)
{
    ChartConfigurationType *configuration = chartConfigurationType();
    if (Tamvorin::isMeasurementApplication(this->currentQorbsId()) && configuration) {
        if (currentQorbsId != configuration->graphConfigQorbId()) {
            configuration->setGraphConfigQorbId(currentQorbsId);
        } else {
            // The application the stored selection belongs to runs again.
            configuration->loadStoredGraphSelections();
            configuration->setGraphConfigQorbId(currentQorbsId);
            m_storedSelectionPending = true;
        }
    }
    if (!Tamvorin::isMeasurementApplication(currentQorbsId)) {
        // The views show the header values the instrument sends from now on.
        effectiveScheduler()->schedule(ApplicationLeftRepublishDelayMs, this, [this]() {
            // Read when the delay of 1000 ms is over, not when the application was left, so the
            // views get the rows the provider holds by then.
            emit m_dataProvider->dataChanged(m_dataProvider->displayData());
        });
    }
}

// PostMeasurement is in neither branch of the first check, so the flag set during Measurement
// survives the end of the recording until shareMeasurement clears it or the state goes to Settings
// or None.
void SkarvethAppletController::onWorkflowStateChanged(WorkflowState::WorkflowStateType workflowState,
                                                      WorkflowState::WorkflowStateType oldWorkflowState)
{
    // A recorded measurement that is neither exported nor reset would be lost
    // by leaving the applet: the applet asks then, and only then.
    if (workflowState == WorkflowState::PreMeasurement || workflowState == WorkflowState::Measurement)
        setWillLooseData(true);
    else if (workflowState == WorkflowState::Settings || workflowState == WorkflowState::None)
        setWillLooseData(false);

    if (!Tamvorin::isMeasurementApplication(currentQorbsId()))
        return;
    // Only these four transitions count. Measurement to PostMeasurement is not among them, so the
    // graph rows stay after the recording ends and go when the state returns to Settings.
    if (oldWorkflowState == WorkflowState::Settings && workflowState == WorkflowState::Measurement)
        setIsMeasurementMetaDataVisible(true);
    else if (oldWorkflowState == WorkflowState::PostMeasurement && workflowState == WorkflowState::Settings)
        setIsMeasurementMetaDataVisible(false);
    else if (oldWorkflowState == WorkflowState::Settings && workflowState == WorkflowState::None)
        setHasOnlyM6150HeaderData(true);
    else if (oldWorkflowState == WorkflowState::None && workflowState == WorkflowState::Settings)
        setHasOnlyM6150HeaderData(false);
}

// --- charts -------------------------------------------------------------------------

void SkarvethAppletController::collectFirstSelections(QList<int> &y1List, QList<int> &y2List) const
{
    y1List.clear();
    y2List.clear();
    // An axis without selection counts as "no quantity", so that every entry
    // stays at the position of its chart.
    for (const ChartConfigurationData *record : chartConfigurationDataCollection()->chartConfigurationDataList()) {
        // Only the first selection of an axis is taken: charts with the Y1 selections {4, 7}, {}
        // and {9} give 4, NoQuantityGroup, 9, and index 2 is still the third chart.
        const QList<int> y1 = record->axisY1().selections();
        const QList<int> y2 = record->axisY2().selections();
        y1List.append(y1.isEmpty() ? NoQuantityGroup : y1.first());
        y2List.append(y2.isEmpty() ? NoQuantityGroup : y2.first());
    }
}

void SkarvethAppletController::finishGraphConfiguration(const QList<int> &y1List, const QList<int> &y2List)
{
    const auto isNone = [](int selection) { return selection == NoQuantityGroup; };
    // all_of is true for empty lists, so having no charts at all also counts as "only none" and
    // does not overwrite the user's stored selection.
    const bool onlyNone = std::all_of(y1List.cbegin(), y1List.cend(), isNone)
        && std::all_of(y2List.cbegin(), y2List.cend(), isNone);
    // Needs a chart configuration; both callers return early without one.
    if (Tamvorin::isMeasurementApplication(currentQorbsId()) && !onlyNone)
        chartConfigurationType()->storeGraphSelections(y1List, y2List);

    if (workflowState() == WorkflowState::None || workflowState() == WorkflowState::Settings)
        setIsMeasurementMetaDataVisible(false);

    ChartConfigurationDataCollection *collection = chartConfigurationDataCollection();
    // Emitted last, when the charts are complete and their selections stored, so receivers do not
    // see a half-filled collection through this signal.
    emit collection->chartConfigurationDataCollectionChanged(collection);
}

void SkarvethAppletController::configureGraph()
{
    ChartConfigurationType *configuration = chartConfigurationType();
    if (!configuration)
        return;
    const Tamvorin::QorbsIdType id = currentQorbsId();
    const bool measuring = Tamvorin::isMeasurementApplication(id);

    // With an unchanged configuration and nothing pending, the stored selection is loaded here. If
    // one is already pending, it was loaded before and only an empty configuration ends the call.
    // Outside a measurement application the existing charts are left untouched.
    if (measuring && configuration->isAvailableConfigurationUnchanged() && !m_storedSelectionPending) {
        configuration->loadStoredGraphSelections();
        m_storedSelectionPending = true;
    } else if (!measuring || configuration->availableConfiguration().isEmpty()) {
        return;
    }

    const Tamvorin::UnitConverterDefault &converter = *dataProvider()->unitConverter();
    // Charts of an application run before must not outlive it.
    chartConfigurationDataCollection()->clear();
    configuration->configureDefaultChartsForApplication(chartConfigurationDataCollection(),
                                                        defaultChartConfigurationDataCollection(), converter, id);

    // The stored selection is applied only to the application it was made for. If the ids differ,
    // the default charts remain and the pending flag stays set for a later call.
    if (id == configuration->graphConfigQorbId() && m_storedSelectionPending) {
        configuration->buildChartConfigurationsFromStoredSelection(configuration->storedGraphY1Selections(),
                                                                   configuration->storedGraphY2Selections(),
                                                                   chartConfigurationDataCollection(), converter);
        m_storedSelectionPending = false;
    }

    QList<int> y1List;
    QList<int> y2List;
    // Read back from the charts instead of from the stored lists, so that what is stored next is
    // what was really built.
    collectFirstSelections(y1List, y2List);
    finishGraphConfiguration(y1List, y2List);
}

void SkarvethAppletController::configureGraphFromAxisSelection(QList<int> y1AxisSelections,
                                                               QList<int> y2AxisSelections)
{
    ChartConfigurationType *configuration = chartConfigurationType();
    // Two empty lists change nothing. With only Y2 selections given, the call goes on without
    // clearing, and the build works on the charts already there.
    if (!configuration || (y1AxisSelections.isEmpty() && y2AxisSelections.isEmpty()))
        return;
    // The selection lists every chart the user keeps.
    if (!y1AxisSelections.isEmpty())
        chartConfigurationDataCollection()->clear();
    configuration->buildChartConfigurationsFromAxisSelection(y1AxisSelections, y2AxisSelections,
                                                             defaultChartConfigurationDataCollection(),
                                                             chartConfigurationDataCollection());
    QList<int> y1List;
    QList<int> y2List;
    collectFirstSelections(y1List, y2List);

    // A selection that differs from the stored one is a new choice of the
    // user: the charts' scaling starts afresh.
    const QList<int> storedY1 = configuration->storedGraphY1Selections();
    // Both lists are fetched before finishGraphConfiguration stores the new ones; fetched after
    // it, they would no longer tell the previous choice.
    const QList<int> storedY2 = configuration->storedGraphY2Selections();
    if (!y1List.isEmpty() && !storedY1.isEmpty()) {
        // Bounds the index for both Y1 lists: new {4, 9, 2} against stored {4, 7} compares two
        // positions, and index 1 settles it.
        const int shared = int(std::min(y1List.size(), storedY1.size()));
        for (int i = 0; i < shared; ++i) {
            const bool y1Differs = y1List.at(i) != storedY1.at(i);
            // The Y2 lists may be shorter than the Y1 lists. A missing stored entry counts as no
            // quantity, so a Y2 quantity added where none was stored is a difference.
            const bool y2Differs = i < y2List.size() && y2List.at(i) != storedY2.value(i, NoQuantityGroup);
            if (y1Differs || y2Differs) {
                configuration->setGraphConfigQorbIdUnchanged(false);
                break;
            }
        }
    }
    finishGraphConfiguration(y1List, y2List);
}

// --- graph-data rows ------------------------------------------------------------------

QList<bool> SkarvethAppletController::graphRowFlagsFor(const QList<int> &y1Selections,
                                                       const QList<int> &y2Selections,
                                                       const Tamvorin::MeasurementEntityMultiMap &rows,
                                                       const Tamvorin::DeviceDataTypeGroupMap &groupMap)
{
    const int rowCount = int(rows.size());
    QList<bool> flags(rowCount, false);
    // Flags are only ever raised, so a row matched by both axes needs no special care and the
    // order of the selections does not matter.
    for (const QList<int> *selections : {&y1Selections, &y2Selections}) {
        for (int selection : *selections) {
            if (selection == NoQuantityGroup)
                continue;
            // One group can cover several data types. If a group holds the ids 3 and 8, rows with
            // the ids 8, 5, 3 get true, false, true.
            const QList<int> ids = groupMap.values(Tamvorin::toDeviceDataTypeGroup(selection));
            if (ids.isEmpty())
                continue;
            for (int row = 0; row < rowCount; ++row) {
                if (ids.contains(rows.value(row).description.id))
                    flags[row] = true;
            }
        }
    }
    return flags;
}

void SkarvethAppletController::updateGraphRowFlags(const QList<int> &y1Selections, const QList<int> &y2Selections,
                                                   const Tamvorin::MeasurementEntityMultiMap &rows)
{
    // The flags are positional: entry i speaks of the row with key i in these rows and fits no
    // other order.
    m_graphRowFlags = graphRowFlagsFor(y1Selections, y2Selections, rows,
                                       chartConfigurationType()->deviceDataTypeGroupMap());
}

void SkarvethAppletController::applyGraphRowFlags()
{
    // Outside a measurement an empty list goes out, which also makes the provider forget its
    // charted channels. m_graphRowFlags itself is kept.
    const QList<bool> flags = m_isMeasurementMetaDataVisible ? m_graphRowFlags : QList<bool>();
    setMinimumVisibleList(flags);
    setMaximumVisibleList(flags);
    setAverageVisibleList(flags);
    m_dataProvider->setGraphRowFlags(flags);
}

void SkarvethAppletController::onChangeMeasurementMetaDataVisibilityConfiguration(
    Tamvorin::MeasurementEntityMultiMap processedData)
{
    ChartConfigurationType *configuration = chartConfigurationType();
    updateGraphRowFlags(configuration->readStoredGraphY1Selections(), configuration->readStoredGraphY2Selections(),
                        processedData);
}

void SkarvethAppletController::setIsMeasurementMetaDataVisible(bool visible)
{
    // An earlier step is not cancelled. After true and then false within the delay, the first step
    // still resets the statistics, but applyGraphRowFlags goes by the member, now false, and hands
    // on empty lists.
    effectiveScheduler()->schedule(MetaDataVisibilityDelayMs, this,
                                   [this, visible]() { onMetaDataVisibilityDue(visible); });
    m_isMeasurementMetaDataVisible = visible;
    emit isMeasurementMetaDataVisibleChanged(visible);
}

void SkarvethAppletController::onMetaDataVisibilityDue(bool visible)
{
    if (visible) {
        // Statistics of a measurement start with the measurement.
        resetMinMax();
        resetAvg();
    }
    // The selections are read only now, after the delay, so charts stored in the meantime are
    // taken into account.
    ChartConfigurationType *configuration = chartConfigurationType();
    updateGraphRowFlags(configuration->readStoredGraphY1Selections(), configuration->readStoredGraphY2Selections(),
                        m_dataProvider->displayData());
    applyGraphRowFlags();
}

} // namespace TamvorinUi
