/*
 * Binds an applet's controller, chart settings and data logger to one chart that QML can place and
 * steer. A controller comes first: setAppletController connects its signals, picks the source of
 * the channel list and hands over the chart settings, whose selected names decide which graphs are
 * shown. From then on m_chartState gates the work, since live samples count only after a start and
 * a stored log is taken only in the START state. Both data paths feed the graphs of m_plot and
 * their GraphTrack entries, and then rescale the value axes.
 */
#pragma once

#include "ChartSettingsType.h"
#include "ChartState.h"
#include "SeriesValueRange.h"

#include "core/measurement/LoggedDataType.h"
#include "core/measurement/MeasurementValueDescription.h"
#include "core/applet/WorkflowState.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>
#include <QStringList>
#include <QVariant>

class QCPAbstractItem;
class QCPAbstractPlottable;
class QCPAxis;
class QCPGraph;
class QCPRange;
class QMouseEvent;

namespace Tamvorin {
class DataLogger;
}

namespace TamvorinUi {

class AppletControllerBase;
class ChartConfigurationType;
class CustomPlotDerived;

// One chart of an applet as a painted Qt Quick item: up to two value axes
// (Y1 left, Y2 right) over a time axis, one graph per selected channel, two
// legends, range labels and a value marker. It owns a plot that is never shown
// and renders it into the scene when the scene graph asks it to paint.
//
// Kinds: a logger chart (the controller uses an external logger) and a local
// chart (the controller has a local device provider) draw a stored log once
// over wall-clock time; a live chart draws the controller's value logger
// sample by sample over elapsed time.
//
// Redraws are coalesced: every change only requests an update of the item,
// and the scene graph paints at most once per frame, however many samples
// arrived in between.
class ChartViewItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(TamvorinUi::ChartState::ChartStateType chartState READ chartState WRITE setChartState NOTIFY chartStateChanged)
    Q_PROPERTY(bool enableStateHandling READ enableStateHandling WRITE setEnableStateHandling NOTIFY enableStateHandlingChanged)
    Q_PROPERTY(int maxVisibleValues READ maxVisibleValues WRITE setMaxVisibleValues NOTIFY maxVisibleValuesChanged)
    Q_PROPERTY(int valuesInterval READ valuesInterval WRITE setValuesInterval NOTIFY valuesIntervalChanged)
    Q_PROPERTY(QString axisLabelX READ axisLabelX WRITE setAxisLabelX NOTIFY axisLabelXChanged)
    Q_PROPERTY(double currentMinRangeX READ currentMinRangeX WRITE setCurrentMinRangeX NOTIFY currentMinRangeXChanged)
    Q_PROPERTY(double currentMaxRangeX READ currentMaxRangeX WRITE setCurrentMaxRangeX NOTIFY currentMaxRangeXChanged)
    Q_PROPERTY(TamvorinUi::ChartSettingsType *chartSettings READ chartSettings NOTIFY chartSettingsChanged)
    Q_PROPERTY(bool autoScaleY1 READ autoScaleY1 WRITE setAutoScaleY1 NOTIFY autoScaleY1Changed)
    Q_PROPERTY(double rangeMinY1 READ rangeMinY1 WRITE setRangeMinY1 NOTIFY rangeMinY1Changed)
    Q_PROPERTY(double rangeMaxY1 READ rangeMaxY1 WRITE setRangeMaxY1 NOTIFY rangeMaxY1Changed)
    Q_PROPERTY(double currentMinY1 READ currentMinY1 WRITE setCurrentMinY1 NOTIFY currentMinY1Changed)
    Q_PROPERTY(double currentMaxY1 READ currentMaxY1 WRITE setCurrentMaxY1 NOTIFY currentMaxY1Changed)
    Q_PROPERTY(QString axisLabelY1 READ axisLabelY1 WRITE setAxisLabelY1 NOTIFY axisLabelY1Changed)
    Q_PROPERTY(QStringList selectedConfigurationNamesY1 READ selectedConfigurationNamesY1 WRITE
                   setSelectedConfigurationNamesY1 NOTIFY selectedConfigurationNamesY1Changed)
    Q_PROPERTY(QStringList selectedConfigurationUnitsY1 READ selectedConfigurationUnitsY1 WRITE
                   setSelectedConfigurationUnitsY1 NOTIFY selectedConfigurationUnitsY1Changed)
    Q_PROPERTY(bool y2AxisActive READ y2AxisActive WRITE setY2AxisActive NOTIFY y2AxisActiveChanged)
    Q_PROPERTY(bool autoScaleY2 READ autoScaleY2 WRITE setAutoScaleY2 NOTIFY autoScaleY2Changed)
    Q_PROPERTY(double rangeMinY2 READ rangeMinY2 WRITE setRangeMinY2 NOTIFY rangeMinY2Changed)
    Q_PROPERTY(double rangeMaxY2 READ rangeMaxY2 WRITE setRangeMaxY2 NOTIFY rangeMaxY2Changed)
    Q_PROPERTY(double currentMinY2 READ currentMinY2 WRITE setCurrentMinY2 NOTIFY currentMinY2Changed)
    Q_PROPERTY(double currentMaxY2 READ currentMaxY2 WRITE setCurrentMaxY2 NOTIFY currentMaxY2Changed)
    Q_PROPERTY(QString axisLabelY2 READ axisLabelY2 WRITE setAxisLabelY2 NOTIFY axisLabelY2Changed)
    Q_PROPERTY(QStringList selectedConfigurationNamesY2 READ selectedConfigurationNamesY2 WRITE
                   setSelectedConfigurationNamesY2 NOTIFY selectedConfigurationNamesY2Changed)
    Q_PROPERTY(QStringList selectedConfigurationUnitsY2 READ selectedConfigurationUnitsY2 WRITE
                   setSelectedConfigurationUnitsY2 NOTIFY selectedConfigurationUnitsY2Changed)
    Q_PROPERTY(QList<Tamvorin::MeasurementValueDescription> availableConfigurations READ availableConfigurations
                   WRITE setAvailableConfigurations NOTIFY availableConfigurationsChanged)
    Q_PROPERTY(bool isItemLineValueDisplayVisible READ isItemLineValueDisplayVisible WRITE
                   setIsItemLineValueDisplayVisible NOTIFY isItemLineValueDisplayVisibleChanged)
    Q_PROPERTY(bool isItemLineValueDisplayInteractive READ isItemLineValueDisplayInteractive WRITE
                   setIsItemLineValueDisplayInteractive NOTIFY isItemLineValueDisplayInteractiveChanged)
    Q_PROPERTY(bool interactiveFlick READ interactiveFlick WRITE setInteractiveFlick NOTIFY interactiveFlickChanged)

public:
    using ChartStateType = ChartState::ChartStateType;

    // Points a live graph keeps (eight hours at one value per second).
    static constexpr int MaxLivePoints = 28800;
    // Equal to MaxLivePoints, so with distinct keys a live graph never holds more points than may
    // be visible, and appendLiveSample only extends the time axis. A smaller setting makes the
    // axis scroll with the newest values.
    static constexpr int DefaultMaxVisibleValues = 28800;
    static constexpr int BaseFontPixelSize = 11;
    static constexpr int ExportFontPixelSize = 18;
    static constexpr int ExportWidth = 1280;
    static constexpr int ExportHeight = 720;
    static constexpr int ExportResolutionDpi = 300;

    explicit ChartViewItem(QQuickItem *parent = nullptr);
    ~ChartViewItem() override;

    ChartStateType chartState() const { return m_chartState; }
    bool enableStateHandling() const { return m_enableStateHandling; }
    int maxVisibleValues() const { return m_maxVisibleValues; }
    int valuesInterval() const { return m_valuesInterval; }
    QString axisLabelX() const { return m_axisLabelX; }
    double currentMinRangeX() const { return m_currentMinRangeX; }
    double currentMaxRangeX() const { return m_currentMaxRangeX; }
    // Null before any settings are bound and again once the settings object is destroyed, because
    // the member is a guarded pointer.
    ChartSettingsType *chartSettings() const { return m_chartSettings.data(); }
    bool autoScaleY1() const { return m_autoScaleY1; }
    double rangeMinY1() const { return m_rangeMinY1; }
    double rangeMaxY1() const { return m_rangeMaxY1; }
    double currentMinY1() const { return m_currentMinY1; }
    double currentMaxY1() const { return m_currentMaxY1; }
    QString axisLabelY1() const { return m_axisLabelY1; }
    QStringList selectedConfigurationNamesY1() const { return m_selectedConfigurationNamesY1; }
    QStringList selectedConfigurationUnitsY1() const { return m_selectedConfigurationUnitsY1; }
    bool y2AxisActive() const { return m_y2AxisActive; }
    bool autoScaleY2() const { return m_autoScaleY2; }
    double rangeMinY2() const { return m_rangeMinY2; }
    double rangeMaxY2() const { return m_rangeMaxY2; }
    double currentMinY2() const { return m_currentMinY2; }
    double currentMaxY2() const { return m_currentMaxY2; }
    QString axisLabelY2() const { return m_axisLabelY2; }
    QStringList selectedConfigurationNamesY2() const { return m_selectedConfigurationNamesY2; }
    QStringList selectedConfigurationUnitsY2() const { return m_selectedConfigurationUnitsY2; }
    QList<Tamvorin::MeasurementValueDescription> availableConfigurations() const { return m_availableConfigurations; }
    bool isItemLineValueDisplayVisible() const { return m_isItemLineValueDisplayVisible; }
    bool isItemLineValueDisplayInteractive() const { return m_isItemLineValueDisplayInteractive; }
    bool interactiveFlick() const { return m_interactiveFlick; }

    void setEnableStateHandling(bool enable);
    void setValuesInterval(int interval);
    void setAxisLabelX(const QString &label);
    void setRangeMinY1(double value);
    void setRangeMaxY1(double value);
    void setAxisLabelY1(const QString &label);
    void setY2AxisActive(bool active);
    void setRangeMinY2(double value);
    void setRangeMaxY2(double value);
    void setAxisLabelY2(const QString &label);

    // The plot (null between a delete and the next set-up); for tests and tools.
    CustomPlotDerived *plot() const { return m_plot; }
    AppletControllerBase *appletController() const;
    // Null for a chart of stored data: setAppletController takes a logger only for live charts,
    // and callers have to check for that.
    Tamvorin::DataLogger *dataLogger() const;
    double itemLineValueDisplayCurrentKey() const { return m_itemLineValueDisplayCurrentKey; }
    double itemLineValueDisplayKeyOffset() const { return m_itemLineValueDisplayKeyOffset; }
    // Graph of the given name, or null.
    QCPGraph *graphNamed(const QString &name) const;
    // Whether a graph named `graphName` draws the channel `name` with unit symbol
    // `unitSymbol`: "name [symbol]", or the bare name when the symbol is empty.
    static bool graphShowsChannel(const QString &graphName, const QString &name, const QString &unitSymbol);
    // Base name of a saved chart image: the plain file name with ".png" forced.
    static QString imageFileName(const QString &requested);

    // Qt Quick may call this on the render thread, so it should not create QObjects or start
    // timers, which would then belong to that thread.
    void paint(QPainter *painter) override;

    // --- set-up and painting ---------------------------------------------------
    Q_INVOKABLE void initChartView(bool useDateTimeXAxis = false);
    // Writes the chart as a 1280x720 PNG into the images folder; the full path, or empty.
    Q_INVOKABLE QString saveChartToPng(QString filename);

    // --- state and data -------------------------------------------------------
    Q_INVOKABLE void start();
    // Has an effect only in START or RUNNING; in other states the call does nothing and emits
    // nothing.
    Q_INVOKABLE void stop();
    // Leads to RESTART from a user stop and to NONE after a lost device, and is ignored while the
    // chart is running.
    Q_INVOKABLE void reset();
    // The variant has to hold a QObject pointer to an applet controller; anything else counts as
    // null and releases the present controller. The index picks the entry of the controller's
    // chart settings list, and an index outside the list binds no new settings.
    Q_INVOKABLE void setAppletController(QVariant controller, int chartSettingsIndex = 0);
    // Replaces the connections to the previous settings and copies the present names and units at
    // once, so the caller need not trigger a change signal afterwards.
    Q_INVOKABLE void setChartSettings(TamvorinUi::ChartSettingsType *settings);
    Q_INVOKABLE void unsetChartSettings();
    // Registers channels with the value logger by name. Without a logger, as in a stored-data
    // chart, the call does nothing; empty names and names that match no available channel are
    // skipped.
    Q_INVOKABLE void configureMeasurementLogger(QStringList currentConfigNames);

    // --- ranges, marker and input ----------------------------------------------
    Q_INVOKABLE void setChartRangeSettings();
    Q_INVOKABLE void setChartConfigurationChanges();
    Q_INVOKABLE void zoomX(double scale);
    Q_INVOKABLE void setInteractiveFlickAfterTimeout(long ms, bool pressed);

public slots:
    void reInitPlot();
    void clearChart();
    void prepareChart();
    void changeFontSize(int fontSize);
    void updateCustomPlotSize();
    void onCustomReplot();
    void onChartViewClicked();
    void onGraphClicked(QCPAbstractPlottable *plottable);
    void onY1RangeChanged(const QCPRange &range);
    void onY2RangeChanged(const QCPRange &range);
    void onXRangeChanged(const QCPRange &range);

    // The state reached can differ from the one requested: RESET and LOGGERRESET end in NONE,
    // SOFTRESET ends in RESTART. The signal is emitted even when the state stays the same.
    void setChartState(TamvorinUi::ChartState::ChartStateType state);
    void onWorkflowStateChanged(Tamvorin::WorkflowState::WorkflowStateType workflowState);
    void onConnectedStatusChanged(bool connected);
    void onVisibleChanged(bool visible);
    // A new channel list normally sends the chart back through NONE to AVAILABLE, and from there
    // to READY if names are already selected. A running live chart is stopped on the way unless
    // the list is unchanged.
    void setAvailableConfigurations(QList<Tamvorin::MeasurementValueDescription> configurations);
    // While chart settings are bound, their list wins over the argument. To change the selection
    // lastingly, change it in the settings.
    void setSelectedConfigurationNamesY1(QStringList names);
    void setSelectedConfigurationUnitsY1(QStringList units);
    void setSelectedConfigurationNamesY2(QStringList names);
    void setSelectedConfigurationUnitsY2(QStringList units);
    // Receives the logger's table for a live chart and adds the rows the graphs do not have yet.
    // It also completes a start, because the first call in START switches to RUNNING.
    void onLoggedDataChanged(Tamvorin::LoggedDataType loggedData);
    // Loads the whole log from the controller's parser in one go. It is accepted only in START and
    // ends in RUNNING, so a second call has no effect until the chart is started again.
    void setLoggedData();

    void setAutoScaleY1(bool autoScale);
    void setAutoScaleY2(bool autoScale);
    void setCurrentMinY1(double value);
    void setCurrentMaxY1(double value);
    void setCurrentMinY2(double value);
    void setCurrentMaxY2(double value);
    void setCurrentMinRangeX(double value);
    void setCurrentMaxRangeX(double value);
    void setMaxVisibleValues(int values);
    void setIsItemLineValueDisplayVisible(bool visible);
    void setIsItemLineValueDisplayInteractive(bool interactive);
    void setInteractiveFlick(bool interactive);
    void setItemLineValueDisplayCurrentKey(double key, bool selected, bool offset = false);
    void onItemClicked(QCPAbstractItem *item, QMouseEvent *event);
    void interactiveFlickTimeout();

signals:
    void initPlotFinished();
    // Carries the state that was finally reached. Receivers must tolerate repeats of the same
    // state, because several paths emit it without a change.
    void chartStateChanged(TamvorinUi::ChartState::ChartStateType chartState);
    void enableStateHandlingChanged(bool enableStateHandling);
    void maxVisibleValuesChanged(int maxVisibleValues);
    void valuesIntervalChanged(int valuesInterval);
    void axisLabelXChanged(QString axisLabelX);
    void currentMinRangeXChanged(double currentMinRangeX);
    void currentMaxRangeXChanged(double currentMaxRangeX);
    void chartSettingsChanged(TamvorinUi::ChartSettingsType *chartSettings);
    void autoScaleY1Changed(bool autoScaleY1);
    void rangeMinY1Changed(double rangeMinY1);
    void rangeMaxY1Changed(double rangeMaxY1);
    void currentMinY1Changed(double currentMinY1);
    void currentMaxY1Changed(double currentMaxY1);
    void axisLabelY1Changed(QString axisLabelY1);
    void selectedConfigurationNamesY1Changed(QStringList selectedConfigurationNamesY1);
    void selectedConfigurationUnitsY1Changed(QStringList selectedConfigurationUnitsY1);
    void y2AxisActiveChanged(bool y2AxisActive);
    void autoScaleY2Changed(bool autoScaleY2);
    void rangeMinY2Changed(double rangeMinY2);
    void rangeMaxY2Changed(double rangeMaxY2);
    void currentMinY2Changed(double currentMinY2);
    void currentMaxY2Changed(double currentMaxY2);
    void axisLabelY2Changed(QString axisLabelY2);
    void selectedConfigurationNamesY2Changed(QStringList selectedConfigurationNamesY2);
    void selectedConfigurationUnitsY2Changed(QStringList selectedConfigurationUnitsY2);
    void availableConfigurationsChanged(QList<Tamvorin::MeasurementValueDescription> availableConfigurations);
    void wheelAngleChanged(int yAngleDelta);
    void interactiveFlickChanged(bool interactiveFlick);
    void isItemLineValueDisplayInteractiveChanged();
    void isItemLineValueDisplayVisibleChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;

private:
    // Per live graph: the running value range and whether its first point is
    // a stand-in for a missing first value rather than a measurement.
    struct GraphTrack
    {
        // Has to follow every change to the graph's points: added values go in, trimmed ones come
        // out, and a value overwritten in place makes it stale.
        SeriesValueRange range;
        // Cleared when the first real value overwrites the point, when the point is trimmed away,
        // or when a stored log replaces the data.
        bool placeholderFirst = false;
    };

    bool isStoredDataChart() const;
    bool isRunningState() const;
    ChartConfigurationType *chartConfiguration() const;
    QFont baseFont(int pixelSize) const;
    void applyFont(const QFont &font);
    void setRangeLabelPadding(int fontSize);
    void deletePlot();
    void addGraphForConfiguration(const QString &name, int axis);
    QString graphNameFor(const Tamvorin::MeasurementValueDescription &description) const;
    void prepareAxisGraphs(const QStringList &names, int axis);
    void requestRepaint();

    // Restyles the graphs, ends logging and settles the shown time range. It does not set the
    // state or emit the signal; the callers do both.
    void runStopProcessing();
    // Clears the chart while `transientState` is set, then settles in `endState` and announces
    // that one. Code called during the clearing can recognise the reset by the transient state.
    void runReset(ChartStateType transientState, ChartStateType endState);
    void disconnectLoggingTime();
    // Lets the logger's running time drive the controller's measurement time. It may be called
    // repeatedly, since an existing link is dropped first.
    void connectLoggingTime();
    // Axis 1 means Y1 and any other value means Y2. The method may move the chart to READY, so it
    // can emit chartStateChanged.
    void applySelectedNames(int axis);
    // Needs an existing plot, since it moves the time axis as well. The key is in seconds, and a
    // NaN value stands for a gap in the line.
    void appendLiveSample(QCPGraph *graph, double key, double value);
    // Creates an empty entry when the graph has none. The reference is valid only until the next
    // insertion into the hash.
    GraphTrack &trackOf(QCPGraph *graph);

    bool dataRangeOf(QCPAxis *valueAxis, double &lower, double &upper);
    bool rescaleToData(QCPAxis *valueAxis);
    void autoScaleYAxes();
    void autoScaleAxis(QCPAxis *axis, bool isY1);
    int graphCountOnY2() const;
    // Whether a shown graph on the axis has values (what automatic scaling scales to).
    bool hasShownDataOn(const QCPAxis *valueAxis) const;
    void showIndexRange(double min, double max);
    void updateItemLineValueDisplay(double key);
    void forwardMouseEvent(QMouseEvent *event);

    // A plain pointer that can be null while the item lives, so slots reachable by signals check
    // it before use.
    CustomPlotDerived *m_plot = nullptr;
    // The item does not own the controller, the settings or the logger. Guarded pointers turn null
    // when one of them is destroyed, which the checks in the methods rely on.
    QPointer<AppletControllerBase> m_appletController;
    QPointer<ChartSettingsType> m_chartSettings;
    QPointer<Tamvorin::DataLogger> m_dataLogger;
    // Connections are grouped by sender so that one binding can be replaced without touching the
    // others: new chart settings, for instance, leave the logger connections in place.
    QList<QMetaObject::Connection> m_controllerConnections;
    QList<QMetaObject::Connection> m_loggerConnections;
    QList<QMetaObject::Connection> m_configurationConnections;
    QList<QMetaObject::Connection> m_settingsConnections;
    // Kept apart from the lists because it lives only from start to stop, not as long as the
    // binding, and because its receiver is the controller instead of this item.
    QMetaObject::Connection m_loggingTimeConnection;
    // Keyed by graph address, so a new graph could meet the entry of a deleted one. The first live
    // point and the loading of a stored log therefore both rewrite the whole entry instead of
    // relying on a fresh one.
    QHash<const QCPGraph *, GraphTrack> m_tracks;
    QImage m_paintBuffer;
    // Remembered so that setAvailableConfigurations can fetch the same entry again from the
    // controller's list after the channels have changed.
    int m_chartSettingsIndex = 0;

    // Some methods assign this directly to avoid the side effects of setChartState, for example
    // the step from START to RUNNING. Such code has to emit chartStateChanged itself.
    ChartStateType m_chartState = ChartState::CHART_STATE_NONE;
    bool m_enableStateHandling = false;
    // A number of points, not a time span: how many seconds are visible depends on the spacing of
    // the samples.
    int m_maxVisibleValues = DefaultMaxVisibleValues;
    int m_valuesInterval = 1;
    QString m_axisLabelX;
    // For stored data these two limits come from the controller's graphMinX and graphMaxX and are
    // handed to showIndexRange.
    double m_currentMinRangeX = 0.0;
    double m_currentMaxRangeX = 0.0;
    bool m_autoScaleY1 = true;
    // The limits also filter stored data: setLoggedData turns values outside them into gaps. With
    // 0 and 100, a stored 100 is drawn and a stored 100.5 is not.
    double m_rangeMinY1 = 0.0;
    double m_rangeMaxY1 = 100.0;
    double m_currentMinY1 = 0.0;
    double m_currentMaxY1 = 100.0;
    QString m_axisLabelY1;
    // Has two forms. A list as long as the available channels is read by position, with an empty
    // string for a channel that is not selected; a list of another length is read as a set of
    // names.
    QStringList m_selectedConfigurationNamesY1;
    QStringList m_selectedConfigurationUnitsY1;
    // Decides whether the Y2 legend appears before the start when Y2 channels are selected; the Y1
    // legend does not depend on it.
    bool m_y2AxisActive = true;
    bool m_autoScaleY2 = true;
    double m_rangeMinY2 = 0.0;
    double m_rangeMaxY2 = 100.0;
    double m_currentMinY2 = 0.0;
    double m_currentMaxY2 = 100.0;
    QString m_axisLabelY2;
    QStringList m_selectedConfigurationNamesY2;
    QStringList m_selectedConfigurationUnitsY2;
    // The order matters, because a selection list of the same length refers to these entries by
    // index.
    QList<Tamvorin::MeasurementValueDescription> m_availableConfigurations;
    bool m_isItemLineValueDisplayVisible = false;
    bool m_isItemLineValueDisplayInteractive = false;
    bool m_interactiveFlick = true;
    double m_itemLineValueDisplayCurrentKey = 0.0;
    double m_itemLineValueDisplayKeyOffset = 0.0;
    bool m_flickPressed = false;
};

} // namespace TamvorinUi
