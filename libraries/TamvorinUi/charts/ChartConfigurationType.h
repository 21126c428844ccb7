#pragma once

#include "ChartConfigurationDataCollection.h"
#include "ChartSettingsType.h"

#include "core/measurement/DeviceDataTypeGroupMap.h"
#include "core/measurement/MeasurementValueDescription.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

namespace Tamvorin {
class Scheduler;
class UnitConverterGainOffset;
} // namespace Tamvorin

namespace TamvorinUi {

class AxisConfigurationData;
class ChartConfigurationData;
class SignalDebouncer;

// The chart configuration of one applet: the channels it can chart, per chart
// the channel on each axis (graphY1Selections/graphY2Selections: an index into
// availableConfiguration or -1), one ChartSettingsType per chart, the chart
// count and the value-marker state. Applying a ChartConfigurationDataCollection
// hands names, units, axis assignments and ranges to the charts' settings.
//
// Built under the owning controller's settings group; the keys
// "GraphConfigQorbId", "GraphConfigQorbName", "GraphY1Selections",
// "GraphY2Selections" and "GraphCount" live there and are never written while
// the group contains "DefaultAppletController".
//
// The chart settings are children of the configuration. A chart removed from
// the list is kept aside and reused by the next insertion, and inserting at a
// position that has settings reloads those settings in place, so repeated
// rebuilds of the default charts do not pile up objects.
class ChartConfigurationType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int chartCount READ chartCount WRITE setChartCount NOTIFY chartCountChanged)
    Q_PROPERTY(QList<Tamvorin::MeasurementValueDescription> availableConfiguration READ availableConfiguration WRITE
                   setAvailableConfiguration NOTIFY availableConfigurationChanged)
    Q_PROPERTY(QStringList availableConfigurationNames READ availableConfigurationNames WRITE
                   setAvailableConfigurationNames NOTIFY availableConfigurationNamesChanged)
    Q_PROPERTY(QStringList availableConfigurationUnits READ availableConfigurationUnits WRITE
                   setAvailableConfigurationUnits NOTIFY availableConfigurationUnitsChanged)
    Q_PROPERTY(QList<int> graphY1Selections READ graphY1Selections WRITE setGraphY1Selections NOTIFY
                   graphY1SelectionsChanged)
    Q_PROPERTY(QList<int> graphY2Selections READ graphY2Selections WRITE setGraphY2Selections NOTIFY
                   graphY2SelectionsChanged)
    Q_PROPERTY(TamvorinUi::ChartSettingsType *chartSettings READ chartSettings WRITE setChartSettings NOTIFY
                   chartSettingsChanged)
    Q_PROPERTY(QList<TamvorinUi::ChartSettingsType *> chartSettingsList READ chartSettingsList NOTIFY
                   chartSettingsListChanged)
    Q_PROPERTY(bool isItemLineValueDisplayVisible READ isItemLineValueDisplayVisible WRITE
                   setIsItemLineValueDisplayVisible NOTIFY isItemLineValueDisplayVisibleChanged)
    Q_PROPERTY(bool isItemLineValueDisplayInteractive READ isItemLineValueDisplayInteractive WRITE
                   setIsItemLineValueDisplayInteractive NOTIFY isItemLineValueDisplayInteractiveChanged)
    Q_PROPERTY(double currentXAxisSelectionKey READ currentXAxisSelectionKey WRITE setCurrentXAxisSelectionKey NOTIFY
                   currentXAxisSelectionKeyChanged)

public:
    // One axis and one chart of the default-chart tables.
    struct AxisDefault
    {
        int selection;
        double minimum;
        double maximum;
    };
    struct ChartDefault
    {
        AxisDefault y1;
        AxisDefault y2;
    };

    static constexpr int ChartCountDebounceMs = 125;
    static constexpr int NoChannel = -1;

    static constexpr char KeyGraphConfigQorbId[] = "GraphConfigQorbId";
    static constexpr char KeyGraphConfigQorbName[] = "GraphConfigQorbName";
    static constexpr char KeyGraphY1Selections[] = "GraphY1Selections";
    static constexpr char KeyGraphY2Selections[] = "GraphY2Selections";
    static constexpr char KeyGraphCount[] = "GraphCount";

    // Reads the stored application id (writing it back) and resets the stored
    // name. Creates no chart settings: the controller inserts chart 0.
    ChartConfigurationType(const QString &settingsGroup, QObject *parent);
    // For QML: start values only, no settings access.
    explicit ChartConfigurationType(QObject *parent = nullptr);
    ~ChartConfigurationType() override;

    QString settingsGroup() const { return m_settingsGroup; }
    // The scheduler of the chart-count debounce and of every chart's
    // settings, present and future (null: the program's).
    void setScheduler(Tamvorin::Scheduler *scheduler);

    int chartCount() const { return m_chartCount; }
    QList<Tamvorin::MeasurementValueDescription> availableConfiguration() const { return m_availableConfiguration; }
    QStringList availableConfigurationNames() const { return m_availableConfigurationNames; }
    QStringList availableConfigurationUnits() const { return m_availableConfigurationUnits; }
    QList<int> graphY1Selections() const { return m_graphY1Selections; }
    QList<int> graphY2Selections() const { return m_graphY2Selections; }
    ChartSettingsType *chartSettings() const { return m_chartSettings; }
    QList<ChartSettingsType *> chartSettingsList() const { return m_chartSettingsList; }
    // Settings of chart position i; null outside the list.
    ChartSettingsType *chartSettingsAt(int position) const;
    bool isItemLineValueDisplayVisible() const { return m_isItemLineValueDisplayVisible; }
    bool isItemLineValueDisplayInteractive() const { return m_isItemLineValueDisplayInteractive; }
    double currentXAxisSelectionKey() const { return m_currentXAxisSelectionKey; }
    bool isAvailableConfigurationUnchanged() const { return m_isAvailableConfigurationUnchanged; }
    // The collection applied last (not owned); null before and once it is gone.
    ChartConfigurationDataCollection *appliedCollection() const { return m_appliedCollection; }

    // Writes "GraphCount", sets the count and restarts the count debounce:
    // ChartCountDebounceMs after the last change the selections are cut or
    // padded with -1 to the count and chartCountChanged follows.
    void setChartCount(int chartCount);

    int graphConfigQorbId() const { return m_graphConfigQorbId; }
    // Stores the id; the "unchanged" flag tells whether it equals the previous one.
    void setGraphConfigQorbId(int graphConfigQorbId);
    QString graphConfigQorbName() const { return m_graphConfigQorbName; }
    void setGraphConfigQorbName(const QString &graphConfigQorbName);
    bool isGraphConfigQorbIdUnchanged() const { return m_isGraphConfigQorbIdUnchanged; }
    void setGraphConfigQorbIdUnchanged(bool unchanged) { m_isGraphConfigQorbIdUnchanged = unchanged; }
    bool isGraphConfigQorbNameUnchanged() const { return m_isGraphConfigQorbNameUnchanged; }

    // Stored quantity-group selections of the charts' first axes.
    void loadStoredGraphSelections();
    QList<int> readStoredGraphY1Selections() const;
    QList<int> readStoredGraphY2Selections() const;
    void storeGraphSelections(const QList<int> &y1List, const QList<int> &y2List);
    QList<int> storedGraphY1Selections() const { return m_storedGraphY1Selections; }
    QList<int> storedGraphY2Selections() const { return m_storedGraphY2Selections; }

    // A shared copy of this configuration's quantity-group map.
    Tamvorin::DeviceDataTypeGroupMap deviceDataTypeGroupMap() const { return m_deviceDataTypeGroupMap; }
    // The lowest quantity group that lists the data type id; 62 when none does.
    int quantityGroupOf(int dataTypeId) const;
    // Whether the data type id belongs to the group (62 and unknown groups have no members).
    bool isInQuantityGroup(int dataTypeId, int group) const;

    // --- default charts and axis selection -------------------------------------
    // None of them emits the collections' change signal: the calling controller does.

    // Default charts of a measurement application running on an instrument.
    void configureDefaultChartsForApplication(ChartConfigurationDataCollection *mainCollection,
                                              ChartConfigurationDataCollection *defaultCollection,
                                              const Tamvorin::UnitConverterGainOffset &converter, int applicationId);
    // Default charts of logged data; sensorTypeId is the logging sensor's three-digit type id.
    void configureDefaultChartsForLoggedApplication(ChartConfigurationDataCollection *mainCollection,
                                                    ChartConfigurationDataCollection *defaultCollection,
                                                    const Tamvorin::UnitConverterGainOffset &converter,
                                                    int applicationId, const QString &sensorTypeId);
    // Index-mode defaults from the available channels (up to four on two charts).
    void configureDefaultChartsFromAvailableConfiguration(ChartConfigurationDataCollection *mainCollection,
                                                          ChartConfigurationDataCollection *defaultCollection,
                                                          const Tamvorin::UnitConverterGainOffset &converter);
    // Charts from stored quantity-group lists; a shorter list counts as 62 there.
    void buildChartConfigurationsFromStoredSelection(const QList<int> &y1List, const QList<int> &y2List,
                                                     ChartConfigurationDataCollection *mainCollection,
                                                     const Tamvorin::UnitConverterGainOffset &converter);
    // Charts from the user's channel indices, taking over the default axes of
    // the same quantity. A missing Y2 entry and an index outside the channels count as -1.
    void buildChartConfigurationsFromAxisSelection(const QList<int> &y1Selections, const QList<int> &y2Selections,
                                                   ChartConfigurationDataCollection *defaultCollection,
                                                   ChartConfigurationDataCollection *mainCollection);

    Q_INVOKABLE bool isCurrentGraphSelectionValid() const;

public slots:
    void onChartCountUpdated();
    // An equal list (same length, equal descriptions) only re-announces itself
    // while the application id is unchanged; a new one resets every chart's
    // selections to -1 and is announced before names and units follow.
    void setAvailableConfiguration(QList<Tamvorin::MeasurementValueDescription> availableConfiguration);
    void setAvailableConfigurationNames(QStringList availableConfigurationNames);
    void setAvailableConfigurationUnits(QStringList availableConfigurationUnits);
    void setGraphY1Selections(QList<int> graphY1Selections);
    void setGraphY2Selections(QList<int> graphY2Selections);
    // Applies the collection's records to the charts, paired by position.
    void setChartConfigurationDataCollection(TamvorinUi::ChartConfigurationDataCollection *chartConfigurationDataCollection);
    void resetChartAxisSelection();
    void reloadChartAxisSelection();
    void setChartSettings(TamvorinUi::ChartSettingsType *chartSettings);
    // Settings for chart index, loaded from the store: reloaded in place when
    // the position exists, else appended.
    void insertChartSettingsInCollection(int index);
    // Positions outside the list are ignored.
    void removeChartSettingsFromCollection(int index);
    // Removes every chart but the first.
    void clearChartSettingsCollection();
    void setIsItemLineValueDisplayVisible(bool visible);
    void setIsItemLineValueDisplayInteractive(bool interactive);
    void setCurrentXAxisSelectionKey(double currentXAxisSelectionKey, bool selected = false, bool offset = false);
    // Shows or hides one channel of one axis of a chart; positions outside the
    // lists are ignored.
    void modifyChartVisibility(int chartIndex, int lineIndex, int axisSelection, bool visible);
    void showAllCharts(bool visible);

signals:
    void chartCountUpdated(QVariant arg);
    void chartCountChanged(int chartCount);
    void availableConfigurationChanged(QList<Tamvorin::MeasurementValueDescription> availableConfiguration);
    void availableConfigurationNamesChanged(QStringList availableConfigurationNames);
    void availableConfigurationUnitsChanged(QStringList availableConfigurationUnits);
    void graphY1SelectionsChanged(QList<int> graphY1Selections);
    void graphY2SelectionsChanged(QList<int> graphY2Selections);
    void graphSelectionsChanged();
    void chartAxisSelectionReset();
    void chartAxisSelectionReload();
    void chartSettingsChanged(TamvorinUi::ChartSettingsType *chartSettings);
    void chartSettingsListChanged(QList<TamvorinUi::ChartSettingsType *> chartSettingsList);
    void isItemLineValueDisplayVisibleChanged(bool newIsItemLineValueDisplayVisible);
    void isItemLineValueDisplayInteractiveChanged(bool newIsItemLineValueDisplayInteractive);
    void currentXAxisSelectionKeyChanged(double currentXAxisSelectionKey, bool selected = false, bool offset = false);
    void chartSettingsInserted(int index);
    void chartSettingsRemoved(int index);

private:
    void buildGroupIndex();
    // The default rows both application builders share: stores the charts
    // (inserting settings for charts 1 and 2), or, for an empty list, the
    // "every other id" chart with the given selection and mode.
    void storeDefaultCharts(ChartConfigurationDataCollection *mainCollection,
                            const Tamvorin::UnitConverterGainOffset &converter, const QList<ChartDefault> &charts,
                            bool groupMode);
    void removeChartsBeyondFirst();
    // Y2 active on every chart and the default collection mirrors the main one.
    void finishDefaultCharts(ChartConfigurationDataCollection *mainCollection,
                             ChartConfigurationDataCollection *defaultCollection);
    void setAllY2AxesActive();
    // The axis a user's selection s maps to, from the default charts.
    AxisConfigurationData axisForSelection(int selection, int chartPosition,
                                           const ChartConfigurationDataCollection *defaultCollection) const;
    // One axis of a record applied to the lists of one chart.
    void applyAxis(const AxisConfigurationData &axis, int assignedValue, int graphIndex, QList<int> &selections,
                   QList<int> &assigned, QStringList &names, QStringList &units) const;

    int m_chartCount = 1;
    QList<Tamvorin::MeasurementValueDescription> m_availableConfiguration;
    QStringList m_availableConfigurationNames;
    QStringList m_availableConfigurationUnits;
    bool m_isAvailableConfigurationUnchanged = false;
    int m_graphConfigQorbId = 254;
    // Settled true: a restart with the same application keeps the scaling the
    // user left; setGraphConfigQorbId recomputes it.
    bool m_isGraphConfigQorbIdUnchanged = true;
    QString m_graphConfigQorbName;
    bool m_isGraphConfigQorbNameUnchanged = true;
    QList<int> m_graphY1Selections;
    QList<int> m_graphY2Selections;
    QList<int> m_storedGraphY1Selections;
    QList<int> m_storedGraphY2Selections;
    QPointer<ChartConfigurationDataCollection> m_appliedCollection;
    Tamvorin::DeviceDataTypeGroupMap m_deviceDataTypeGroupMap;
    // Group -> its data type ids (an id's lowest group comes from the map).
    QHash<int, QSet<int>> m_groupMembers;
    ChartSettingsType *m_chartSettings = nullptr;
    QList<ChartSettingsType *> m_chartSettingsList;
    // Settings of removed charts, reused by the next insertions.
    QList<ChartSettingsType *> m_spareChartSettings;
    SignalDebouncer *m_chartCountDebouncer = nullptr;
    Tamvorin::Scheduler *m_scheduler = nullptr;
    double m_currentXAxisSelectionKey = 0.0;
    bool m_isItemLineValueDisplayVisible = false;
    bool m_isItemLineValueDisplayInteractive = false;
    QString m_settingsGroup;
};

} // namespace TamvorinUi
