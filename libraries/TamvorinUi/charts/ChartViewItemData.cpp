// Chart states, the bindings to controller, chart settings and data logger,
// and the two data paths: live samples and a stored log.
#include "ChartViewItem.h"

#include "ChartConfigurationType.h"
#include "ChartSettingsType.h"
#include "CustomPlotDerived.h"
#include "VerticalQCPItemLine.h"

#include "libraries/TamvorinUi/controller/AppletControllerBase.h"

#include "core/applet/DataProvider.h"
#include "core/logger/DataLogger.h"
#include "core/measurement/Units.h"

#include <cmath>
#include <limits>

namespace TamvorinUi {

namespace {
constexpr int LivePenWidthStopped = 3;
constexpr int StoredPenWidthStopped = 2;
// Points a graph may have beyond the visible maximum and still be shown whole after a stop. With a
// maximum of 100, a graph of 110 points is shown whole, while 111 points leave the scrolled window
// as it is.
constexpr int StopRescaleSlack = 10;

// START counts as started although no sample has arrived yet, so a stop or a change of channels
// during that wait is handled like one during recording.
bool isStartedState(ChartState::ChartStateType state)
{
    return state == ChartState::CHART_STATE_START || state == ChartState::CHART_STATE_RUNNING;
}

// The list is emptied as well, so a later call cannot work on handles of an earlier binding.
void disconnectAll(QList<QMetaObject::Connection> &connections)
{
    for (const QMetaObject::Connection &connection : std::as_const(connections))
        QObject::disconnect(connection);
    connections.clear();
}
} // namespace

// --- states ---------------------------------------------------------------------

void ChartViewItem::setChartState(ChartState::ChartStateType state)
{
    if (state != m_chartState) {
        // Set before the work below, so that everything called from the switch already sees the
        // new state.
        m_chartState = state;
        switch (state) {
        case ChartState::CHART_STATE_STOP:
        case ChartState::CHART_STATE_DEVICE_STOP:
            // Both stops share this work. They differ in what reset() makes of them later: RESTART
            // after STOP, NONE after DEVICE_STOP.
            runStopProcessing();
            break;
        case ChartState::CHART_STATE_START:
            // The chart is prepared before logging starts, so the plot is ready when the first
            // sample arrives.
            prepareChart();
            // Charts of one applet can share the controller's logger. Only the chart with graph
            // index 0 starts it, which keeps a second chart from starting it again; stopping
            // follows the same rule.
            if (!isStoredDataChart() && m_dataLogger && m_chartSettings && m_chartSettings->graphIndex() == 0)
                m_dataLogger->startLogging();
            break;
        case ChartState::CHART_STATE_RESET:
        case ChartState::CHART_STATE_LOGGERRESET:
            clearChart();
            if (m_appletController)
                m_appletController->setCurrentMeasurementTime(0);
            // A reset is only a passing state. It is replaced before the signal below, so
            // receivers are told NONE.
            m_chartState = ChartState::CHART_STATE_NONE;
            break;
        case ChartState::CHART_STATE_SOFTRESET:
            clearChart();
            if (m_appletController)
                m_appletController->setCurrentMeasurementTime(0);
            // Unlike the full reset, this one ends in a state that start() accepts, so the same
            // channels can be recorded again at once.
            m_chartState = ChartState::CHART_STATE_RESTART;
            break;
        default:
            break;
        }
    }
    // Emitted for a repeated state too, and with the member instead of the argument, because a
    // reset has changed the member by now.
    emit chartStateChanged(m_chartState);
}

// Does the same clearing as the reset cases of setChartState, but lets the caller choose the end
// state and runs even if the chart is already in the transient state.
void ChartViewItem::runReset(ChartStateType transientState, ChartStateType endState)
{
    m_chartState = transientState;
    clearChart();
    if (m_appletController)
        m_appletController->setCurrentMeasurementTime(0);
    m_chartState = endState;
    emit chartStateChanged(m_chartState);
}

void ChartViewItem::runStopProcessing()
{
    if (!m_plot)
        return;
    const bool stored = isStoredDataChart();
    for (int i = 0; i < m_plot->graphCount(); ++i) {
        QCPGraph *graph = m_plot->graph(i);
        // Only the colour is taken from the old pen; width, line style and cap are set anew for
        // the stopped view.
        QPen pen(QBrush(graph->pen().color()), stored ? StoredPenWidthStopped : LivePenWidthStopped, Qt::SolidLine,
                 Qt::FlatCap);
        // A cosmetic pen keeps its width in pixels when the painter is scaled.
        pen.setCosmetic(true);
        graph->setPen(pen);
        // The style ssNone takes away the point markers, leaving the line alone.
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 6));
    }
    if (!stored && m_dataLogger && m_chartSettings && m_chartSettings->graphIndex() == 0)
        m_dataLogger->stopLogging();
    m_plot->rangeStartLabel->setVisible(true);
    m_plot->rangeEndLabel->setVisible(true);
    // A stored chart goes back to the index range chosen by the controller. A live chart has no
    // such range and is judged by its number of points instead.
    if (stored) {
        showIndexRange(m_currentMinRangeX, m_currentMaxRangeX);
    } else {
        for (int i = 0; i < m_plot->graphCount(); ++i) {
            // One graph that is short enough decides for the whole chart, because the graphs share
            // the time axis. Rescaling then covers all of them, and the start label is hidden
            // since nothing lies before the visible range.
            if (m_plot->graph(i)->dataCount() <= m_maxVisibleValues + StopRescaleSlack) {
                m_plot->xAxis->rescale();
                m_plot->rangeStartLabel->setVisible(false);
                break;
            }
        }
    }
    requestRepaint();
}

void ChartViewItem::connectLoggingTime()
{
    // Dropping the old link first keeps a second call from delivering each time update twice. It
    // also means that no link remains if the logger or the controller is missing.
    disconnectLoggingTime();
    if (!m_dataLogger || !m_appletController)
        return;
    m_loggingTimeConnection = connect(m_dataLogger.data(), &Tamvorin::DataLogger::loggingTimeChanged,
                                      m_appletController.data(), &AppletControllerBase::setCurrentMeasurementTime);
}

void ChartViewItem::disconnectLoggingTime()
{
    if (m_loggingTimeConnection)
        disconnect(m_loggingTimeConnection);
    m_loggingTimeConnection = {};
}

// Needs two steps to reach RUNNING: the first call enters START, and then either a second call or
// the first data completes it. In NONE, STOP and the other states not listed the call is ignored,
// so a stopped chart needs a reset first.
void ChartViewItem::start()
{
    switch (m_chartState) {
    case ChartState::CHART_STATE_AVAILABLE:
    case ChartState::CHART_STATE_READY:
    case ChartState::CHART_STATE_RESTART:
        setChartState(ChartState::CHART_STATE_START);
        // With an external logger the measurement time does not come from m_dataLogger, so the
        // link is made only for the other charts.
        if (!(m_appletController && m_appletController->isExternalLoggerUsed()) && m_dataLogger)
            connectLoggingTime();
        break;
    case ChartState::CHART_STATE_START:
        // Assigned directly because the preparation and the start of logging were already done on
        // entering START.
        m_chartState = ChartState::CHART_STATE_RUNNING;
        emit chartStateChanged(m_chartState);
        break;
    default:
        break;
    }
}

void ChartViewItem::stop()
{
    if (!isStartedState(m_chartState))
        return;
    // The stop work runs while the logging time is still linked; the link is cut afterwards under
    // the same condition that start() used to make it.
    setChartState(ChartState::CHART_STATE_STOP);
    if (!(m_appletController && m_appletController->isExternalLoggerUsed()) && m_dataLogger)
        disconnectLoggingTime();
}

void ChartViewItem::reset()
{
    // A stored chart can be reset from READY as well, whereas a live chart in READY is left alone.
    // After a user stop the chart may start again directly, so it ends in RESTART.
    if ((m_chartState == ChartState::CHART_STATE_READY && isStoredDataChart())
        || m_chartState == ChartState::CHART_STATE_STOP) {
        runReset(ChartState::CHART_STATE_SOFTRESET, ChartState::CHART_STATE_RESTART);
    } else if (m_chartState == ChartState::CHART_STATE_DEVICE_STOP) {
        // After a lost device the channels have to be announced again, so the chart falls back to
        // NONE, which start() does not accept.
        runReset(ChartState::CHART_STATE_RESET, ChartState::CHART_STATE_NONE);
    }
}

void ChartViewItem::onWorkflowStateChanged(Tamvorin::WorkflowState::WorkflowStateType workflowState)
{
    // Entering the settings step resets in every case that reset() accepts. Leaving the workflow
    // does so only without a connection, so a connected applet keeps its stopped chart.
    if (workflowState == Tamvorin::WorkflowState::Settings)
        reset();
    else if (workflowState == Tamvorin::WorkflowState::None && m_appletController && !m_appletController->isConnected())
        reset();
}

void ChartViewItem::onConnectedStatusChanged(bool connected)
{
    if (connected) {
        // A new connection clears the chart from any state, even a running one, because what it
        // shows belongs to the previous connection.
        if (m_chartState != ChartState::CHART_STATE_RESET)
            runReset(ChartState::CHART_STATE_RESET, ChartState::CHART_STATE_NONE);
        else
            emit chartStateChanged(m_chartState);
        return;
    }
    // Losing the device stops the chart whatever it was doing. The check keeps a repeated report
    // from running the stop work twice, while the signal is still emitted.
    if (m_chartState != ChartState::CHART_STATE_DEVICE_STOP) {
        m_chartState = ChartState::CHART_STATE_DEVICE_STOP;
        runStopProcessing();
    }
    emit chartStateChanged(m_chartState);
}

// Reads the channels anew whenever the applet is shown. During a running recording this is
// harmless as long as the list is the same, since setAvailableConfigurations then returns at once.
void ChartViewItem::onVisibleChanged(bool visible)
{
    if (m_dataLogger && visible)
        setAvailableConfigurations(m_dataLogger->availableConfigurations());
}

// --- bindings ---------------------------------------------------------------------

void ChartViewItem::setAppletController(QVariant controller, int chartSettingsIndex)
{
    auto *object = controller.value<QObject *>();
    auto *applet = qobject_cast<AppletControllerBase *>(object);
    // Yields null for an index outside the list, which setChartSettings accepts.
    const auto settingsAt = [](AppletControllerBase *c, int index) -> ChartSettingsType * {
        const QList<ChartSettingsType *> list = c->chartSettingsList();
        return index >= 0 && index < list.size() ? list.at(index) : nullptr;
    };

    // The same controller with another index only switches the settings. Connecting again would
    // make each controller signal call its slot twice.
    if (applet && applet == m_appletController) {
        m_chartSettingsIndex = chartSettingsIndex;
        setChartSettings(settingsAt(applet, chartSettingsIndex));
        return;
    }

    // The old connections are cut before the pointers change, so no signal of the previous
    // controller or logger can reach an item that is already bound to the next one.
    disconnectAll(m_controllerConnections);
    disconnectAll(m_loggerConnections);
    disconnectAll(m_configurationConnections);
    disconnectLoggingTime();
    // Cleared here because the stored-data branch below sets no logger; the item would otherwise
    // keep the one of the previous controller.
    m_dataLogger = nullptr;
    m_appletController = applet;
    if (!applet)
        return;

    m_controllerConnections << connect(applet, &AppletControllerBase::isVisibleChanged, this,
                                       &ChartViewItem::onVisibleChanged);
    m_controllerConnections << connect(applet, &AppletControllerBase::isConnectedChanged, this,
                                       &ChartViewItem::onConnectedStatusChanged);
    m_controllerConnections << connect(applet, &AppletControllerBase::workflowStateChanged, this,
                                       [this](Tamvorin::WorkflowState::WorkflowStateType state) {
                                           onWorkflowStateChanged(state);
                                       });

    // The kind of chart depends on the controller, so this question has to come after
    // m_appletController is set. A live chart learns its channels from the logger, a stored one
    // from the chart configuration.
    if (!isStoredDataChart()) {
        if (Tamvorin::DataProvider *provider = applet->dataProvider()) {
            m_dataLogger = provider->dataLogger();
            m_loggerConnections << connect(m_dataLogger.data(), &Tamvorin::DataLogger::availableConfigurationsChanged,
                                           this, &ChartViewItem::setAvailableConfigurations);
            m_loggerConnections << connect(m_dataLogger.data(), &Tamvorin::DataLogger::loggedDataChanged, this,
                                           &ChartViewItem::onLoggedDataChanged);
        }
    } else if (ChartConfigurationType *configuration = applet->chartConfigurationType()) {
        m_configurationConnections << connect(configuration, &ChartConfigurationType::availableConfigurationChanged,
                                              this, &ChartViewItem::setAvailableConfigurations);
        // In a stored chart the marker is driven from outside through the configuration: its
        // position, its visibility and whether it can be dragged.
        m_configurationConnections << connect(configuration, &ChartConfigurationType::currentXAxisSelectionKeyChanged,
                                              this, &ChartViewItem::setItemLineValueDisplayCurrentKey);
        m_configurationConnections << connect(configuration,
                                              &ChartConfigurationType::isItemLineValueDisplayVisibleChanged, this,
                                              &ChartViewItem::setIsItemLineValueDisplayVisible);
        m_configurationConnections << connect(configuration,
                                              &ChartConfigurationType::isItemLineValueDisplayInteractiveChanged, this,
                                              &ChartViewItem::setIsItemLineValueDisplayInteractive);
    }

    // The settings come last because applying them may move the chart to READY, which depends on
    // the controller and logger bound above.
    m_chartSettingsIndex = chartSettingsIndex;
    setChartSettings(settingsAt(applet, chartSettingsIndex));
}

void ChartViewItem::setChartSettings(ChartSettingsType *settings)
{
    // The previous connections are released first, so binding the same settings again does not
    // double them.
    unsetChartSettings();
    if (!settings)
        return;
    m_chartSettings = settings;
    // A direct connection runs the slot inside the emitting call, so the chart is up to date when
    // the setter of the settings returns.
    m_settingsConnections << connect(settings, &ChartSettingsType::selectedConfigurationNamesY1Changed, this,
                                     &ChartViewItem::setSelectedConfigurationNamesY1, Qt::DirectConnection);
    m_settingsConnections << connect(settings, &ChartSettingsType::selectedConfigurationUnitsY1Changed, this,
                                     &ChartViewItem::setSelectedConfigurationUnitsY1, Qt::DirectConnection);
    m_settingsConnections << connect(settings, &ChartSettingsType::selectedConfigurationNamesY2Changed, this,
                                     &ChartViewItem::setSelectedConfigurationNamesY2, Qt::DirectConnection);
    m_settingsConnections << connect(settings, &ChartSettingsType::selectedConfigurationUnitsY2Changed, this,
                                     &ChartViewItem::setSelectedConfigurationUnitsY2, Qt::DirectConnection);
    // The signals report only later changes, so the present values are copied by hand.
    // m_chartSettings must already be set here, because the name setters read from it.
    setSelectedConfigurationNamesY1(settings->selectedConfigurationNamesY1());
    setSelectedConfigurationUnitsY1(settings->selectedConfigurationUnitsY1());
    setSelectedConfigurationNamesY2(settings->selectedConfigurationNamesY2());
    setSelectedConfigurationUnitsY2(settings->selectedConfigurationUnitsY2());
    emit chartSettingsChanged(settings);
}

void ChartViewItem::unsetChartSettings()
{
    disconnectAll(m_settingsConnections);
}

void ChartViewItem::setAvailableConfigurations(QList<Tamvorin::MeasurementValueDescription> configurations)
{
    const bool stored = isStoredDataChart();
    // The value logger announces its channels again after each reset; the
    // same channels are no reason to stop a chart that is drawing them.
    if (!stored && isStartedState(m_chartState) && configurations == m_availableConfigurations)
        return;
    m_availableConfigurations = configurations;
    // A live chart that is already AVAILABLE just moves on to READY. The method ends here, before
    // the reset, the matching of names and the signal further down.
    if (!stored && m_chartState == ChartState::CHART_STATE_AVAILABLE) {
        m_chartState = ChartState::CHART_STATE_READY;
        emit chartStateChanged(m_chartState);
        return;
    }
    if (m_chartState != ChartState::CHART_STATE_NONE) {
        // A recording is stopped properly before the chart is cleared, so that the logger is
        // stopped too and its time no longer reaches the controller.
        if (!stored && isStartedState(m_chartState)) {
            setChartState(ChartState::CHART_STATE_STOP);
            if (m_dataLogger)
                disconnectLoggingTime();
        }
        // The clearing can make the logger announce its channels again and re-enter this method.
        // The state is LOGGERRESET during that time, so the inner call skips the reset and the
        // recursion ends.
        if (m_chartState != ChartState::CHART_STATE_LOGGERRESET)
            runReset(ChartState::CHART_STATE_LOGGERRESET, ChartState::CHART_STATE_NONE);
    }
    if (m_chartState == ChartState::CHART_STATE_NONE)
        setChartState(ChartState::CHART_STATE_AVAILABLE);
    // The settings are fetched again from the list instead of reusing the old pointer. Binding
    // them may already lead to READY, in which case the matching below is skipped.
    if (m_chartState == ChartState::CHART_STATE_AVAILABLE && m_appletController) {
        const QList<ChartSettingsType *> list = m_appletController->chartSettingsList();
        if (m_chartSettingsIndex >= 0 && m_chartSettingsIndex < list.size())
            setChartSettings(list.at(m_chartSettingsIndex));
    }
    // Axes chosen before the channels changed stay chosen: match them against
    // the new channels, so the chart is ready again without choosing anew.
    if (m_chartState == ChartState::CHART_STATE_AVAILABLE) {
        applySelectedNames(1);
        applySelectedNames(2);
    }
    emit availableConfigurationsChanged(m_availableConfigurations);
}

void ChartViewItem::setSelectedConfigurationNamesY1(QStringList names)
{
    if (m_chartSettings)
        names = m_chartSettings->selectedConfigurationNamesY1();
    // Compared before the member is overwritten, otherwise the two lists would always be equal.
    const bool equal = names == m_selectedConfigurationNamesY1;
    m_selectedConfigurationNamesY1 = names;
    // An unchanged selection needs no work in a chart that is already set up. It is still applied
    // in state NONE, and with an external logger.
    if (equal && !(m_appletController && m_appletController->isExternalLoggerUsed())
        && m_chartState != ChartState::CHART_STATE_NONE) {
        return;
    }
    applySelectedNames(1);
    emit selectedConfigurationNamesY1Changed(m_selectedConfigurationNamesY1);
}

// Follows the same rules as the Y1 setter: bound settings win over the argument, and an unchanged
// list is usually dropped.
void ChartViewItem::setSelectedConfigurationNamesY2(QStringList names)
{
    if (m_chartSettings)
        names = m_chartSettings->selectedConfigurationNamesY2();
    const bool equal = names == m_selectedConfigurationNamesY2;
    m_selectedConfigurationNamesY2 = names;
    if (equal && !(m_appletController && m_appletController->isExternalLoggerUsed())
        && m_chartState != ChartState::CHART_STATE_NONE) {
        return;
    }
    applySelectedNames(2);
    emit selectedConfigurationNamesY2Changed(m_selectedConfigurationNamesY2);
}

// Works in three steps: show or hide the existing graphs, add the graphs for a chart not yet
// started, then move to READY. A running chart goes through the first step only, so its recorded
// data stays.
void ChartViewItem::applySelectedNames(int axis)
{
    const QStringList &names = axis == 1 ? m_selectedConfigurationNamesY1 : m_selectedConfigurationNamesY2;
    // A list by position can consist of empty strings alone, so its length does not tell whether
    // anything is selected.
    bool anyName = false;
    for (const QString &name : names)
        anyName = anyName || !name.isEmpty();

    if (m_plot) {
        bool changed = false;
        QCPAxis *valueAxis = axis == 1 ? m_plot->yAxis : m_plot->yAxis2;
        for (int g = 0; g < m_plot->graphCount(); ++g) {
            QCPGraph *graph = m_plot->graph(g);
            // Each axis has its own selection, so graphs on the other axis are left as they are.
            if (graph->valueAxis() != valueAxis)
                continue;
            // The channel a graph draws is identified by its whole name and unit.
            int index = -1;
            for (int i = 0; i < m_availableConfigurations.size(); ++i) {
                const Tamvorin::MeasurementValueDescription &d = m_availableConfigurations.at(i);
                if (graphShowsChannel(graph->name(), d.name, Tamvorin::unitSymbol(d.unit))) {
                    index = i;
                    break;
                }
            }
            // A graph that matches no available channel keeps its visibility, as there is nothing
            // to compare it with.
            if (index < 0)
                continue;
            const QString &channelName = m_availableConfigurations.at(index).name;
            // Comparing by position tells channels of the same name apart. With T in two units
            // available, the list "T", "" shows only the first, while a search by name would show
            // both. A list of another length has no positions to compare, so there the name alone
            // decides.
            const bool visible = (names.size() == m_availableConfigurations.size())
                                     ? (index < names.size() && names.at(index) == channelName)
                                     : names.contains(channelName);
            if (graph->visible() != visible) {
                graph->setVisible(visible);
                changed = true;
            }
        }
        QCPLegend *legend = axis == 1 ? m_plot->legend : m_plot->secondLegend;
        // Without a selection the axis loses its numbers and its legend. Comparing first avoids a
        // repaint when nothing changes.
        if (valueAxis->tickLabels() != anyName || legend->visible() != anyName) {
            valueAxis->setTickLabels(anyName);
            legend->setVisible(anyName);
            changed = true;
        }
        if (changed)
            requestRepaint();
    }
    // Before the start the chart already names its channels in the legend
    // and on the axis, so the user sees what Start will record.
    if (anyName && m_plot && !isStoredDataChart() && !isStartedState(m_chartState)) {
        prepareAxisGraphs(names, axis);
        QCPLegend *legend = axis == 1 ? m_plot->legend : m_plot->secondLegend;
        // Replaces the visibility set above: the Y2 legend also needs an active second axis.
        legend->setVisible(axis == 1 || m_y2AxisActive);
        requestRepaint();
    }
    // A live chart gets READY only from AVAILABLE or READY, so a selection made in RESTART or
    // while running does not disturb that state. A stored chart becomes READY from any state,
    // since it can be drawn anew with the new selection.
    if (anyName
        && (m_chartState == ChartState::CHART_STATE_AVAILABLE || m_chartState == ChartState::CHART_STATE_READY
            || isStoredDataChart())) {
        setChartState(ChartState::CHART_STATE_READY);
    }
}

void ChartViewItem::configureMeasurementLogger(QStringList currentConfigNames)
{
    if (!m_dataLogger)
        return;
    for (const QString &name : std::as_const(currentConfigNames)) {
        if (name.isEmpty())
            continue;
        // The logger needs the full description, so each name is looked up first; the first
        // channel with that name is taken.
        for (const Tamvorin::MeasurementValueDescription &description : std::as_const(m_availableConfigurations)) {
            if (description.name == name) {
                m_dataLogger->addLoggedConfiguration(description);
                break;
            }
        }
    }
}

// --- live data ----------------------------------------------------------------------

ChartViewItem::GraphTrack &ChartViewItem::trackOf(QCPGraph *graph)
{
    return m_tracks[graph];
}

void ChartViewItem::onLoggedDataChanged(Tamvorin::LoggedDataType loggedData)
{
    // The first delivery after a start makes the chart RUNNING, even if its table is empty. The
    // state changes before the plot is checked, so it is right without a plot as well.
    if (m_chartState == ChartState::CHART_STATE_START) {
        m_chartState = ChartState::CHART_STATE_RUNNING;
        emit chartStateChanged(m_chartState);
        // Gives the first samples five seconds of room. The upper end stays there until a key
        // reaches 5.0 and appendLiveSample begins to push it.
        if (m_plot)
            m_plot->xAxis->setRange(0.0, 5.0);
    } else if (m_chartState != ChartState::CHART_STATE_RUNNING) {
        // Late deliveries after a stop or a reset are dropped here, so they cannot add to a
        // finished chart.
        return;
    }
    if (!m_plot)
        return;
    // The logger's own time is preferred, with the last row's offset in its place if there is no
    // logger. Milliseconds become seconds, so 12500 gives the key 12.5.
    const qint64 loggingMs = m_dataLogger ? qint64(m_dataLogger->loggingTime())
                                          : (loggedData.rowCount() > 0 ? loggedData.offsetsMs().last() : 0);
    const double key = double(loggingMs) / 1000.0;

    if (loggedData.rowCount() > 0 && loggedData.channelCount() > 0) {
        for (int g = 0; g < m_plot->graphCount(); ++g) {
            QCPGraph *graph = m_plot->graph(g);
            for (int c = 0; c < loggedData.channelCount(); ++c) {
                const Tamvorin::MeasurementValueDescription &d = loggedData.description(c);
                if (graphShowsChannel(graph->name(), d.name, Tamvorin::unitSymbol(d.unit))) {
                    const QList<double> &values = loggedData.channelValues(c);
                    // An interval without a sample reaches the table as a row
                    // of NaN together with the next row, so every row newer
                    // than the graph's newest point is drawn: the NaN breaks
                    // the line there instead of joining its neighbours.
                    const QSharedPointer<QCPGraphDataContainer> data = graph->data();
                    // An empty graph gets just the newest row below; older rows in the table are
                    // not filled in.
                    if (!data->isEmpty()) {
                        const double newest = (data->constEnd() - 1)->key;
                        const QList<qint64> &offsets = loggedData.offsetsMs();
                        // Walks back from the last row. With a newest point at 2.0 and offsets
                        // 1000, 2000, 3000 and 4000, it goes from index 3 to 2 and stops, because
                        // 2.0 is not newer. The limit keeps a long table from adding more rows
                        // than a graph may hold.
                        int first = int(offsets.size()) - 1;
                        while (first > 0 && int(offsets.size()) - first < MaxLivePoints
                               && double(offsets.at(first - 1)) / 1000.0 > newest)
                            --first;
                        // The last row is left out because it follows below with the logger's time
                        // as its key.
                        for (int row = first; row < offsets.size() - 1; ++row)
                            appendLiveSample(graph, double(offsets.at(row)) / 1000.0, values.at(row));
                    }
                    appendLiveSample(graph, key, values.last());
                    // One graph draws one channel, so the search ends at the first match.
                    break;
                }
            }
        }
    }
    // Done once per delivery, after all graphs have their points, instead of once per sample.
    autoScaleYAxes();
}

void ChartViewItem::appendLiveSample(QCPGraph *graph, double key, double value)
{
    QSharedPointer<QCPGraphDataContainer> data = graph->data();
    // Samples that arrive out of order are dropped.
    if (!data->isEmpty() && key < (data->constEnd() - 1)->key)
        return;
    GraphTrack &track = trackOf(graph);
    if (data->isEmpty()) {
        // A graph never starts with a gap: a missing first value gets a
        // stand-in that the first real value of this graph replaces.
        const bool missing = std::isnan(value);
        // Zero is used so that the graph has a drawable first point. The track records that it is
        // not a measurement.
        graph->addData(key, missing ? 0.0 : value);
        track.placeholderFirst = missing;
        // The graph may have been cleared since its last point, so a range left from earlier data
        // must not carry over.
        track.range.reset();
        track.range.add(missing ? 0.0 : value);
    } else {
        if (track.placeholderFirst && !std::isnan(value)) {
            // Only the value is overwritten. The key stays, so the points remain in order and the
            // line begins at the time of the first delivery.
            data->begin()->value = value;
            track.placeholderFirst = false;
            track.range.markStale();
        }
        graph->addData(key, value);
        track.range.add(value);
    }

    const int count = data->size();
    // At exactly 28800 points the cutoff is the first key and nothing goes. With 28801 the cutoff
    // is the second key, so one point is removed and 28800 remain.
    if (count >= MaxLivePoints) {
        const double cutoff = data->at(count - MaxLivePoints)->key;
        for (auto it = data->constBegin(); it != data->constEnd() && it->key < cutoff; ++it) {
            // The values have to leave the range while they can still be read, so this loop runs
            // before the removal and uses the same limit, keys below the cutoff.
            track.range.remove(it->value);
            if (it == data->constBegin())
                track.placeholderFirst = false;
        }
        data->removeBefore(cutoff);
    }

    // Counted again, because the trimming may have shortened the graph.
    const int kept = data->size();
    if (kept > m_maxVisibleValues) {
        // With 100 visible values and 101 points kept, the axis runs from index 1 to the newest
        // key, which covers exactly 100 points.
        m_plot->xAxis->setRange(data->at(kept - m_maxVisibleValues)->key, key);
    } else if (key >= m_plot->xAxis->range().upper) {
        // With fewer points the lower end stays put and the axis only grows to the right.
        m_plot->xAxis->setRangeUpper(key);
    }
}

// --- stored data ----------------------------------------------------------------------

void ChartViewItem::setLoggedData()
{
    if (!m_appletController || !m_plot)
        return;
    // The stored log comes from the controller's logged-data parser, which
    // offers it as the property "loggedData".
    QObject *parser = m_appletController->loggedDataParser<QObject>();
    if (!parser)
        return;
    const Tamvorin::LoggedDataType table = parser->property("loggedData").value<Tamvorin::LoggedDataType>();
    // Outside START the call is ignored, so the chart has to be started before the log is handed
    // over. A table with channels but no rows passes and still leads to RUNNING.
    if ((table.rowCount() == 0 && table.channelCount() == 0) || m_chartState != ChartState::CHART_STATE_START)
        return;

    const bool stored = isStoredDataChart();
    // Seconds since the epoch, with the milliseconds kept as a fraction.
    const double start = double(table.startDateTime().toMSecsSinceEpoch()) / 1000.0;
    // Only the whole seconds are handed over; the keys below keep the full start time, including
    // its fraction.
    if (stored)
        m_plot->setTimeOffset(std::floor(start));
    QVector<double> keys;
    keys.reserve(table.rowCount());
    // Stored keys are wall-clock seconds, other keys are elapsed ones. An offset of 1500 ms gives
    // 1.5 for a local chart, and 1001.75 for a stored one that started at 1000.25.
    for (qint64 offset : table.offsetsMs())
        keys.append(double(offset) / 1000.0 + (stored ? start : 0.0));

    if (table.rowCount() > 0 && table.channelCount() > 0) {
        for (int g = 0; g < m_plot->graphCount(); ++g) {
            QCPGraph *graph = m_plot->graph(g);
            for (int c = 0; c < table.channelCount(); ++c) {
                const Tamvorin::MeasurementValueDescription &d = table.description(c);
                if (!graphShowsChannel(graph->name(), d.name, Tamvorin::unitSymbol(d.unit)))
                    continue;
                const bool onY1 = graph->valueAxis() == m_plot->yAxis;
                const double low = onY1 ? m_rangeMinY1 : m_rangeMinY2;
                const double high = onY1 ? m_rangeMaxY1 : m_rangeMaxY2;
                QVector<double> values(table.channelValues(c).cbegin(), table.channelValues(c).cend());
                // Values beyond the axis limits become NaN and break the line there. The limits
                // themselves pass, and a value that is already NaN stays so because both
                // comparisons are false.
                for (double &v : values) {
                    if (v < low || v > high)
                        v = std::numeric_limits<double>::quiet_NaN();
                }
                // Replaces whatever the graph held before. One key vector serves all graphs, as
                // the channels of a table share their rows.
                graph->setData(keys, values);
                GraphTrack &track = trackOf(graph);
                track.placeholderFirst = false;
                // The range is built from the filtered points, so values cut off above do not
                // influence it.
                track.range.rebuild(graph->data()->constBegin(), graph->data()->constEnd(),
                                    [](const QCPGraphData &point) { return point.value; });
                if (m_plot->itemLineValueDisplay)
                    m_plot->itemLineValueDisplay->addTracer(graph, graph->pen().color());
                // The upper end is only ever raised, so the graph that reaches furthest sets it.
                if (!keys.isEmpty() && m_plot->xAxis->range().upper <= keys.last())
                    m_plot->xAxis->setRangeUpper(keys.last());
                break;
            }
        }
    }
    autoScaleYAxes();

    const double minX = m_appletController->graphMinX();
    // The change is stored and announced right here. The range is shown at once, still with the
    // previous maximum.
    if (!qFuzzyCompare(minX, m_currentMinRangeX)) {
        m_currentMinRangeX = minX;
        showIndexRange(m_currentMinRangeX, m_currentMaxRangeX);
        emit currentMinRangeXChanged(m_currentMinRangeX);
    }
    setCurrentMaxRangeX(m_appletController->graphMaxX());
    // Shown again because both limits are now final; the earlier call could only know the new
    // minimum.
    showIndexRange(m_currentMinRangeX, m_currentMaxRangeX);

    // The state is checked again because the signals emitted above may have changed it. RUNNING
    // brings no further work in setChartState, just the announcement that the log is drawn.
    if (m_chartState == ChartState::CHART_STATE_START)
        setChartState(ChartState::CHART_STATE_RUNNING);
}

} // namespace TamvorinUi
