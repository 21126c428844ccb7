// Default charts and the rebuilds from stored and user selections of
// ChartConfigurationType.

#include "ChartConfigurationType.h"

#include "ChartConfigurationData.h"
#include "ChartConfigurationDataCollection.h"

#include "core/measurement/QorbsIdType.h"
#include "core/measurement/UnitConverterGainOffset.h"

#include <optional>

namespace TamvorinUi {

namespace {

// Marks an axis without a quantity. isInQuantityGroup rejects this value before any lookup, so
// such an axis never matches a channel.
constexpr int NoGroup = Tamvorin::DeviceDataTypeGroupNone;
constexpr int EmptyGroup = 0; // a group without data types: nothing is drawn
// Full range for axes that have no limits of their own: charts outside the tables, plain channel
// selections, and channels without a matching default axis.
constexpr double FullMinimum = -20000.0;
constexpr double FullMaximum = 20000.0;

} // namespace

// Quantity groups used below: 1 methane, 2 CO, 3 CO annular gap, 4 CO cross-section,
// 9 CO2, 10 dew point, 13 dust, 15 efficiency, 17 conductivity, 29 O2, 30 O2 annular
// gap, 36 pH, 37 pressure, 40 relative humidity, 46 speed, 47 temperature 1,
// 50 temperature 2, 53 temperature difference, 55 air temperature annular gap,
// 57 TVOC, 58 TVOC CO2, 60 volume flow, 62 nothing.

// The default charts of a running application; nullopt for every other id.
static std::optional<QList<ChartConfigurationType::ChartDefault>> applicationCharts(int id)
{
    using C = ChartConfigurationType::ChartDefault;
    // Each inner pair is one chart, Y1 axis first, and each axis is given as group, minimum and
    // maximum. The position in the list becomes the chart index. An axis with NoGroup repeats the
    // limits of its partner, so both sides of the chart show the same scale.
    switch (id) {
    case 5: case 7: case 9: case 12: case 13: case 14: case 22: case 25: case 28: case 35:
        return QList<C>{{{37, -1000, 20000}, {NoGroup, -1000, 20000}}};
    case 6:
        return QList<C>{{{46, -150, 150}, {60, 0, 10000}}};
    case 10: case 20: case 29: case 30: case 31: case 33: case 41: case 45: case 46: case 52: {
        // The ten ids differ only in the second axis of the last chart: 30 and 33 get dust from 0
        // to 1000, the other eight get efficiency from 0 to 100.
        const bool dust = id == 30 || id == 33;
        return QList<C>{{{29, 0, 25}, {2, 0, 40000}},
                        {{47, -50, 1100}, {50, -50, 1100}},
                        dust ? C{{9, 0, 25}, {13, 0, 1000}} : C{{9, 0, 25}, {15, 0, 100}}};
    }
    case 16: case 24: case 37:
        return QList<C>{{{47, -50, 1100}, {50, -50, 1100}}, {{53, -50, 1100}, {NoGroup, -50, 1100}}};
    case 19:
        return QList<C>{{{2, 0, 200}, {NoGroup, 0, 200}}};
    case 23:
        return QList<C>{{{30, 0, 25}, {3, 0, 200}}, {{55, -50, 1100}, {NoGroup, -50, 1100}}};
    case 32:
        return QList<C>{{{29, 0, 25}, {4, 0, 200}}};
    default:
        return std::nullopt;
    }
}

// The default charts of logged data; nullopt for every other id, an empty
// list where the row adds no record at all.
static std::optional<QList<ChartConfigurationType::ChartDefault>> loggedApplicationCharts(int id,
                                                                                        const QString &sensorTypeId)
{
    using C = ChartConfigurationType::ChartDefault;
    // Ranges may differ from applicationCharts for the same id: 19 runs to 2000 here and to 200
    // there. Some ids are in one table only, such as 39 here and 10 there, and take the fallback
    // chart on the other path.
    switch (id) {
    case 5: case 7: case 9: case 12: case 13: case 28:
        return QList<C>{{{37, -1000, 20000}, {NoGroup, -1000, 20000}}};
    case 6:
        return QList<C>{{{46, -150, 150}, {60, 0, 10000}}};
    case 16:
        // The sensor type refines id 16: 211 has two temperature axes up to 1150, 210 has one, and
        // any other text, including an empty one, gets a single axis up to 400.
        if (sensorTypeId == QLatin1String("211"))
            return QList<C>{{{47, -50, 1150}, {50, -50, 1150}}};
        if (sensorTypeId == QLatin1String("210"))
            return QList<C>{{{47, -50, 1150}, {NoGroup, -50, 1150}}};
        return QList<C>{{{47, -50, 400}, {NoGroup, -50, 400}}};
    case 19:
        return QList<C>{{{2, 0, 2000}, {NoGroup, 0, 2000}}};
    case 21:
        return QList<C>{{{1, 0, 2000}, {NoGroup, 0, 2000}}};
    case 39:
        return QList<C>{{{58, 0, 2000}, {57, 0, 600}}};
    case 40:
        return QList<C>{{{40, 0, 100}, {47, -40, 125}}, {{10, -40, 125}, {NoGroup, -40, 125}}};
    case 43:
        if (sensorTypeId == QLatin1String("135"))
            return QList<C>{{{9, 0, 10000}, {NoGroup, 0, 10000}}};
        if (sensorTypeId == QLatin1String("136"))
            return QList<C>{{{9, 0, 10000}, {40, 0, 100}}, {{47, -40, 125}, {NoGroup, -40, 125}}};
        // An empty list is still a value, so the caller does not take its fallback branch: no
        // record is stored and no chart is trimmed.
        return QList<C>{};
    case 44:
        return QList<C>{{{17, 0, 20000}, {36, 0, 14}}, {{47, -40, 125}, {NoGroup, -40, 125}}};
    default:
        return std::nullopt;
    }
}

// Turns each entry into a record whose index is its position in the list. groupMode states how the
// selections are to be read: true for quantity groups, false for positions in the channel list.
// The settings object of chart 0 is not touched here.
void ChartConfigurationType::storeDefaultCharts(ChartConfigurationDataCollection *mainCollection,
                                                const Tamvorin::UnitConverterGainOffset &converter,
                                                const QList<ChartDefault> &charts, bool groupMode)
{
    for (int c = 0; c < charts.size(); ++c) {
        // Charts 1 and 2 get their settings (re)loaded before their record is stored.
        if (c >= 1)
            insertChartSettingsInCollection(c);
        const ChartDefault &chart = charts.at(c);
        auto *record = new ChartConfigurationData;
        record->setConfiguration(c, converter, {chart.y1.selection}, chart.y1.minimum, chart.y1.maximum, 0, 0,
                                 converter, {chart.y2.selection}, chart.y2.minimum, chart.y2.maximum, 0, 0,
                                 groupMode);
        mainCollection->setChartConfigurationData(record);
    }
}

void ChartConfigurationType::removeChartsBeyondFirst()
{
    // Tested once before the loop, because each removal rewrites m_chartCount through
    // setChartCount.
    if (m_chartCount > 1) {
        // Runs from the end, since taking an entry out shifts those behind it. With three charts,
        // positions 2 and 1 go and 0 stays.
        for (int i = m_chartSettingsList.size() - 1; i >= 1; --i)
            removeChartSettingsFromCollection(i);
    }
}

// Needed after charts were inserted, because insertChartSettingsInCollection switches the Y2 axis
// off on a reused settings object.
void ChartConfigurationType::setAllY2AxesActive()
{
    for (ChartSettingsType *settings : std::as_const(m_chartSettingsList))
        settings->setIsY2AxisActive(true);
}

void ChartConfigurationType::finishDefaultCharts(ChartConfigurationDataCollection *mainCollection,
                                                 ChartConfigurationDataCollection *defaultCollection)
{
    setAllY2AxesActive();
    // Must come before clear(): with one collection in both roles, clearing it would empty the
    // very list that is copied below.
    if (!defaultCollection || defaultCollection == mainCollection)
        return;
    defaultCollection->clear();
    for (const ChartConfigurationData *entry : mainCollection->chartConfigurationDataList()) {
        // The defaults get records of their own, so replacing or editing a record in the main
        // collection leaves them unchanged for later lookups by axisForSelection.
        auto *copy = new ChartConfigurationData;
        copy->setIndex(entry->index());
        copy->setAxisY1(entry->axisY1());
        copy->setAxisY2(entry->axisY2());
        defaultCollection->setChartConfigurationData(copy);
    }
}

// Takes the charts from the table, or else reduces the display to one chart with two empty axes.
// Both ways end in finishDefaultCharts, which refreshes the default collection from the main one.
void ChartConfigurationType::configureDefaultChartsForApplication(ChartConfigurationDataCollection *mainCollection,
                                                                  ChartConfigurationDataCollection *defaultCollection,
                                                                  const Tamvorin::UnitConverterGainOffset &converter,
                                                                  int applicationId)
{
    if (!mainCollection)
        return;
    // Tests whether the id has an entry, not whether the list in it holds charts.
    if (const auto charts = applicationCharts(applicationId)) {
        storeDefaultCharts(mainCollection, converter, *charts, true);
    } else {
        removeChartsBeyondFirst();
        const bool measurement = Tamvorin::isMeasurementApplication(applicationId);
        // The placeholder has to fit the mode passed below: NoGroup is read as a quantity group,
        // NoChannel as a channel position. Neither leads applyAxis to a channel.
        const int v = measurement ? NoGroup : NoChannel;
        storeDefaultCharts(mainCollection, converter, {{{v, FullMinimum, FullMaximum}, {v, FullMinimum, FullMaximum}}},
                           measurement);
    }
    finishDefaultCharts(mainCollection, defaultCollection);
}

// Same flow as configureDefaultChartsForApplication, with the sensor type as a second key into the
// table.
void ChartConfigurationType::configureDefaultChartsForLoggedApplication(
    ChartConfigurationDataCollection *mainCollection, ChartConfigurationDataCollection *defaultCollection,
    const Tamvorin::UnitConverterGainOffset &converter, int applicationId, const QString &sensorTypeId)
{
    if (!mainCollection)
        return;
    if (const auto charts = loggedApplicationCharts(applicationId, sensorTypeId)) {
        storeDefaultCharts(mainCollection, converter, *charts, true);
    } else {
        removeChartsBeyondFirst();
        const bool measurement = Tamvorin::isMeasurementApplication(applicationId);
        // EmptyGroup instead of NoGroup makes a difference later: axisForSelection takes over a
        // default axis only if its group is NoGroup, so it passes over this one.
        const int v = measurement ? EmptyGroup : NoChannel;
        storeDefaultCharts(mainCollection, converter, {{{v, FullMinimum, FullMaximum}, {v, FullMinimum, FullMaximum}}},
                           measurement);
    }
    finishDefaultCharts(mainCollection, defaultCollection);
}

// Spreads the first four channels over at most two charts, by position and with the full range.
// Three channels give chart 0 the positions 0 and 1, and chart 1 the position 2 and NoChannel.
// Without channels, chart 0 is still stored, with two empty axes.
void ChartConfigurationType::configureDefaultChartsFromAvailableConfiguration(
    ChartConfigurationDataCollection *mainCollection, ChartConfigurationDataCollection *defaultCollection,
    const Tamvorin::UnitConverterGainOffset &converter)
{
    if (!mainCollection)
        return;
    const int n = m_availableConfiguration.size();
    // Channel i of the first four, or nothing.
    auto channel = [n](int i) { return i < n ? i : NoChannel; };
    auto store = [&](int index, int y1, int y2) {
        auto *record = new ChartConfigurationData;
        record->setConfiguration(index, converter, {y1}, FullMinimum, FullMaximum, 0, 0, converter, {y2}, FullMinimum,
                                 FullMaximum, 0, 0, false);
        mainCollection->setChartConfigurationData(record);
        if (ChartSettingsType *settings = chartSettingsAt(index))
            settings->setIsY2AxisActive(true);
    };

    store(0, channel(0), channel(1));
    // The settings object is inserted first, so that store finds one at position 1 to switch its
    // Y2 axis on.
    if (n > 2) {
        insertChartSettingsInCollection(1);
        store(1, channel(2), channel(3));
    }
    finishDefaultCharts(mainCollection, defaultCollection);
}

// The lists hold quantity groups, one per chart, and the shorter one is filled up with NoGroup.
// For example, {29, 47} and {2} give chart 0 the groups 29 and 2, and chart 1 the groups 47 and
// NoGroup.
void ChartConfigurationType::buildChartConfigurationsFromStoredSelection(const QList<int> &y1List,
                                                                         const QList<int> &y2List,
                                                                         ChartConfigurationDataCollection *mainCollection,
                                                                         const Tamvorin::UnitConverterGainOffset &converter)
{
    if (!mainCollection)
        return;
    const int count = qMax(y1List.size(), y2List.size());
    for (int i = 0; i < count; ++i) {
        // Inserting appends at the end. As i rises from 0, the list already holds at least i
        // entries, so a missing object lands exactly at position i.
        if (!chartSettingsAt(i))
            insertChartSettingsInCollection(i);
        const int y1 = i < y1List.size() ? y1List.at(i) : NoGroup;
        const int y2 = i < y2List.size() ? y2List.at(i) : NoGroup;
        const ChartSettingsType *settings = chartSettingsAt(i);
        // Ranges come from the chart's own settings object, not from the default tables, so limits
        // held there carry over into the new record.
        auto limit = [settings](double (ChartSettingsType::*get)() const, double fallback) {
            return settings ? (settings->*get)() : fallback;
        };
        auto *record = new ChartConfigurationData;
        record->setConfiguration(i, converter, {y1}, limit(&ChartSettingsType::rangeMinY1, FullMinimum),
                                 limit(&ChartSettingsType::rangeMaxY1, FullMaximum), 0, 0, converter, {y2},
                                 limit(&ChartSettingsType::rangeMinY2, FullMinimum),
                                 limit(&ChartSettingsType::rangeMaxY2, FullMaximum), 0, 0, true);
        mainCollection->setChartConfigurationData(record);
    }
    setAllY2AxesActive();
}

// Turns a channel position into an axis in three steps: an empty default axis if no channel is
// chosen, then a default axis that covers the channel's data type, and finally a new axis on the
// channel's lowest group.
AxisConfigurationData ChartConfigurationType::axisForSelection(int selection, int chartPosition,
                                                                const ChartConfigurationDataCollection *defaultCollection) const
{
    // Rejects NoChannel as well as positions left from a longer channel list, which keeps the at()
    // call below in bounds.
    const bool validChannel = selection >= 0 && selection < m_availableConfiguration.size();
    if (!validChannel) {
        // Nothing chosen: take over the default chart's empty axis, if it has one.
        if (const ChartConfigurationData *entry = defaultCollection ? defaultCollection->at(chartPosition) : nullptr) {
            const AxisConfigurationData y1 = entry->axisY1();
            if (y1.group() == NoGroup)
                return y1;
            const AxisConfigurationData y2 = entry->axisY2();
            if (y2.group() == NoGroup)
                return y2;
        }
        // Reached without a default collection, without a default chart at this position, or when
        // both of its axes have a group.
        return AxisConfigurationData();
    }

    const int id = m_availableConfiguration.at(selection).id;
    std::optional<AxisConfigurationData> match;
    if (defaultCollection) {
        // The last default axis of the channel's quantity wins.
        for (const ChartConfigurationData *entry : defaultCollection->chartConfigurationDataList()) {
            const AxisConfigurationData y1 = entry->axisY1();
            const AxisConfigurationData y2 = entry->axisY2();
            // Within one record Y1 is tried before Y2; between records the later one overwrites.
            // With the defaults of id 10, a type in group 29 gets 0 to 25 unless a later chart
            // covers it too.
            if (isInQuantityGroup(id, y1.group()))
                match = y1;
            else if (isInQuantityGroup(id, y2.group()))
                match = y2;
        }
    }
    if (match)
        return *match;
    // No default axis fits, so the full range applies. A data type without a group ends up with
    // NoGroup here.
    return AxisConfigurationData({quantityGroupOf(id)}, FullMinimum, FullMaximum, 0, true);
}

// The length of y1Selections sets the number of charts; missing y2 entries count as NoChannel and
// surplus ones are ignored. The default collection comes before the main one, the reverse of the
// configureDefault methods. Both have the same type, so a swapped call still compiles.
void ChartConfigurationType::buildChartConfigurationsFromAxisSelection(const QList<int> &y1Selections,
                                                                       const QList<int> &y2Selections,
                                                                       ChartConfigurationDataCollection *defaultCollection,
                                                                       ChartConfigurationDataCollection *mainCollection)
{
    if (!mainCollection)
        return;
    for (int w = 0; w < y1Selections.size(); ++w) {
        auto *record = new ChartConfigurationData;
        record->setAxisY1(axisForSelection(y1Selections.at(w), w, defaultCollection));
        const int y2 = w < y2Selections.size() ? y2Selections.at(w) : NoChannel;
        record->setAxisY2(axisForSelection(y2, w, defaultCollection));
        if (!chartSettingsAt(w))
            insertChartSettingsInCollection(w);
        // The record is filled axis by axis without setConfiguration, so its index has to be set
        // separately before it is handed over.
        record->setIndex(w);
        mainCollection->setChartConfigurationData(record);
    }
    setAllY2AxesActive();
}

} // namespace TamvorinUi
