/*
 * Keeps the state behind a set of charts: the available channels, one settings object per chart,
 * and the channel drawn on each chart's Y1 and Y2 axis. Channels arrive through
 * setAvailableConfiguration, whose signal lets default charts be built.
 * setChartConfigurationDataCollection then resolves records into channel positions, names, units
 * and ranges. A changed chart count passes a debouncer before the selection lists are resized.
 * Count, application id and name go to the settings group as they are set, selections only through
 * storeGraphSelections.
 */
#include "ChartConfigurationType.h"

#include "ChartConfigurationData.h"
#include "ChartConfigurationDataCollection.h"

#include "libraries/TamvorinUi/controller/ControllerSettingsGroup.h"
#include "libraries/TamvorinUi/controller/SignalDebouncer.h"

#include "core/measurement/Units.h"

#include <QCoreApplication>

namespace TamvorinUi {

namespace {

// The unit symbol itself is the source text of the translation. A unit without a symbol gives an
// empty text and skips the lookup.
QString unitText(int unit)
{
    const QString symbol = Tamvorin::unitSymbol(unit);
    if (symbol.isEmpty())
        return symbol;
    return QCoreApplication::translate("Tamvorin::DeviceDataType", symbol.toUtf8().constData());
}

// Puts value at position of the list, padding with -1 up to it.
void setAt(QList<int> &list, int position, int value)
{
    if (position < 0)
        return;
    // With the list {3}, position 2 and value 5 the result is {3, -1, 5}.
    while (list.size() <= position)
        list.append(ChartConfigurationType::NoChannel);
    list[position] = value;
}

// A stored QList<int>, also when the store hands back a list of variants or texts.
QList<int> toIntList(const QVariant &value)
{
    if (!value.isValid())
        return {};
    if (value.metaType() == QMetaType::fromType<QList<int>>())
        return value.value<QList<int>>();
    QList<int> result;
    // The settings file gives a list of one entry back as a plain text.
    if (value.typeId() == QMetaType::QString) {
        // "47, 50" becomes {47, 50} and an empty text an empty list. A part that is not a number
        // becomes 0, as toInt does on failure.
        const QStringList parts = value.toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &part : parts)
            result.append(part.trimmed().toInt());
        return result;
    }
    const QVariantList items = value.toList();
    result.reserve(items.size());
    for (const QVariant &item : items)
        result.append(item.toInt());
    return result;
}

} // namespace

// Restores the application id from the settings group but starts with an empty name, and writes
// both back so that the stored pair agrees with the members.
ChartConfigurationType::ChartConfigurationType(const QString &settingsGroup, QObject *parent)
    : QObject(parent)
    , m_chartCountDebouncer(new SignalDebouncer(ChartCountDebounceMs, this))
    , m_settingsGroup(settingsGroup)
{
    buildGroupIndex();
    // setChartCount reaches onChartCountUpdated only through the debouncer, so the selection lists
    // are resized later than m_chartCount changes.
    connect(this, &ChartConfigurationType::chartCountUpdated, m_chartCountDebouncer, &SignalDebouncer::trigger);
    connect(m_chartCountDebouncer, &SignalDebouncer::triggered, this, &ChartConfigurationType::onChartCountUpdated);

    const ControllerSettingsGroup settings(m_settingsGroup);
    const int storedId = settings.value(QLatin1String(KeyGraphConfigQorbId), Tamvorin::QorbsIdInvalid).toInt();
    settings.setValues({{QLatin1String(KeyGraphConfigQorbId), storedId},
                        {QLatin1String(KeyGraphConfigQorbName), QString()}});
    m_graphConfigQorbId = storedId;
    m_isGraphConfigQorbNameUnchanged = true;
    m_graphConfigQorbName.clear();
}

// Without a settings group name nothing is read or written here; the id and name members keep
// their initial values.
ChartConfigurationType::ChartConfigurationType(QObject *parent)
    : QObject(parent)
    , m_chartCountDebouncer(new SignalDebouncer(ChartCountDebounceMs, this))
{
    buildGroupIndex();
    connect(this, &ChartConfigurationType::chartCountUpdated, m_chartCountDebouncer, &SignalDebouncer::trigger);
    connect(m_chartCountDebouncer, &SignalDebouncer::triggered, this, &ChartConfigurationType::onChartCountUpdated);
}

ChartConfigurationType::~ChartConfigurationType() = default;

void ChartConfigurationType::buildGroupIndex()
{
    // Every group map holds the same fixed pairs, so the index is built once
    // and every configuration (one per applet controller) shares it.
    static const QHash<int, QSet<int>> groupMembers = [groups = m_deviceDataTypeGroupMap.map()]() {
        QHash<int, QSet<int>> built;
        for (auto it = groups.cbegin(); it != groups.cend(); ++it)
            built[it.key()].insert(it.value());
        return built;
    }();
    m_groupMembers = groupMembers;
}

// A data type can belong to several groups; this picks the lowest one. Types without a group give
// DeviceDataTypeGroupNone, which isInQuantityGroup never matches.
int ChartConfigurationType::quantityGroupOf(int dataTypeId) const
{
    return Tamvorin::DeviceDataTypeGroupMap::lowestGroupById().value(dataTypeId, Tamvorin::DeviceDataTypeGroupNone);
}

bool ChartConfigurationType::isInQuantityGroup(int dataTypeId, int group) const
{
    if (group == Tamvorin::DeviceDataTypeGroupNone)
        return false;
    const auto it = m_groupMembers.constFind(group);
    return it != m_groupMembers.cend() && it->contains(dataTypeId);
}

void ChartConfigurationType::setScheduler(Tamvorin::Scheduler *scheduler)
{
    m_scheduler = scheduler;
    m_chartCountDebouncer->setScheduler(scheduler);
    for (ChartSettingsType *settings : std::as_const(m_chartSettingsList))
        settings->setScheduler(scheduler);
    // Spare objects need the scheduler as well, because insertChartSettingsInCollection sets it
    // only on newly created ones and reuses a spare without doing so.
    for (ChartSettingsType *settings : std::as_const(m_spareChartSettings))
        settings->setScheduler(scheduler);
}

// Returns null outside the list. Callers use this both as a bounds check and to find out whether a
// chart still needs a settings object.
ChartSettingsType *ChartConfigurationType::chartSettingsAt(int position) const
{
    if (position < 0 || position >= m_chartSettingsList.size())
        return nullptr;
    return m_chartSettingsList.at(position);
}

// --- chart count ------------------------------------------------------------------

void ChartConfigurationType::setChartCount(int chartCount)
{
    // Stores and signals even an unchanged count, so reloading an existing chart can also lead to
    // another pass through onChartCountUpdated.
    ControllerSettingsGroup(m_settingsGroup).setValue(QLatin1String(KeyGraphCount), chartCount);
    m_chartCount = chartCount;
    emit chartCountUpdated(QVariant());
}

// Cuts or pads both selection lists to the chart count. With the selections {0, 2}, a count of 3
// gives {0, 2, -1} and a count of 1 gives {0}.
void ChartConfigurationType::onChartCountUpdated()
{
    QList<int> y1;
    QList<int> y2;
    const int count = qMax(0, m_chartCount);
    y1.reserve(count);
    y2.reserve(count);
    for (int i = 0; i < count; ++i) {
        y1.append(i < m_graphY1Selections.size() ? m_graphY1Selections.at(i) : NoChannel);
        y2.append(i < m_graphY2Selections.size() ? m_graphY2Selections.at(i) : NoChannel);
    }
    setGraphY1Selections(y1);
    setGraphY2Selections(y2);
    // Sent last, so that receivers already find selection lists of the new length.
    emit chartCountChanged(m_chartCount);
}

// --- available channels -----------------------------------------------------------

void ChartConfigurationType::setAvailableConfiguration(QList<Tamvorin::MeasurementValueDescription> availableConfiguration)
{
    if (availableConfiguration == m_availableConfiguration) {
        m_isAvailableConfigurationUnchanged = true;
        // With an unchanged list the signal is repeated only if the application id is unchanged
        // too. After an id change the flag stays false until a collection is applied or the same
        // id is set again.
        if (m_isGraphConfigQorbIdUnchanged)
            emit availableConfigurationChanged(m_availableConfiguration);
        return;
    }

    // Selections are positions in the channel list. They are cleared while the old list is still
    // in place, so that no old position is applied to the new channels.
    const QList<int> none(qMax(0, m_chartCount), NoChannel);
    setGraphY1Selections(none);
    setGraphY2Selections(none);
    m_isAvailableConfigurationUnchanged = false;
    m_availableConfiguration = std::move(availableConfiguration);
    // The controller builds its default charts on this signal, before names and units follow.
    emit availableConfigurationChanged(m_availableConfiguration);

    QStringList names;
    QStringList units;
    names.reserve(m_availableConfiguration.size());
    units.reserve(m_availableConfiguration.size());
    for (const Tamvorin::MeasurementValueDescription &description : std::as_const(m_availableConfiguration)) {
        names.append(description.name);
        units.append(unitText(description.unit));
    }
    setAvailableConfigurationNames(names);
    setAvailableConfigurationUnits(units);
}

void ChartConfigurationType::setAvailableConfigurationNames(QStringList availableConfigurationNames)
{
    if (availableConfigurationNames == m_availableConfigurationNames)
        return;
    m_availableConfigurationNames = std::move(availableConfigurationNames);
    emit availableConfigurationNamesChanged(m_availableConfigurationNames);
}

void ChartConfigurationType::setAvailableConfigurationUnits(QStringList availableConfigurationUnits)
{
    if (availableConfigurationUnits == m_availableConfigurationUnits)
        return;
    m_availableConfigurationUnits = std::move(availableConfigurationUnits);
    emit availableConfigurationUnitsChanged(m_availableConfigurationUnits);
}

// Does nothing for an equal list, which stops repeated signals. If both axes change,
// graphSelectionsChanged is sent once for each, and at the first one the other list still holds
// its old value.
void ChartConfigurationType::setGraphY1Selections(QList<int> graphY1Selections)
{
    if (graphY1Selections == m_graphY1Selections)
        return;
    m_graphY1Selections = std::move(graphY1Selections);
    emit graphY1SelectionsChanged(m_graphY1Selections);
    emit graphSelectionsChanged();
}

void ChartConfigurationType::setGraphY2Selections(QList<int> graphY2Selections)
{
    if (graphY2Selections == m_graphY2Selections)
        return;
    m_graphY2Selections = std::move(graphY2Selections);
    emit graphY2SelectionsChanged(m_graphY2Selections);
    emit graphSelectionsChanged();
}

// One channel on either axis of one chart is enough. The Y1 list sets how many charts are looked
// at, and two empty lists count as invalid.
bool ChartConfigurationType::isCurrentGraphSelectionValid() const
{
    for (int i = 0; i < m_graphY1Selections.size(); ++i) {
        const int y2 = i < m_graphY2Selections.size() ? m_graphY2Selections.at(i) : NoChannel;
        if (m_graphY1Selections.at(i) != NoChannel || y2 != NoChannel)
            return true;
    }
    return false;
}

// --- applying a collection --------------------------------------------------------

void ChartConfigurationType::applyAxis(const AxisConfigurationData &axis, int assignedValue, int graphIndex,
                                       QList<int> &selections, QList<int> &assigned, QStringList &names,
                                       QStringList &units) const
{
    const int channelCount = m_availableConfiguration.size();
    // Two kinds of index meet here: selections is indexed by chart, while assigned, names and
    // units are indexed by channel.
    auto assign = [&](int channel) {
        setAt(selections, graphIndex, channel);
        assigned[channel] = assignedValue;
        const Tamvorin::MeasurementValueDescription &description = m_availableConfiguration.at(channel);
        names[channel] = description.name;
        units[channel] = unitText(description.unit);
    };

    const QList<int> axisSelections = axis.selections();
    if (axis.isQuantityGroupSelection()) {
        if (axisSelections.isEmpty())
            return;
        // A group covering none of the available channels assigns nothing, and the chart's entry
        // in selections keeps the value it came in with.
        const int group = Tamvorin::toDeviceDataTypeGroup(axisSelections.first());
        // Only the first channel of the quantity is drawn.
        for (int i = 0; i < channelCount; ++i) {
            if (isInQuantityGroup(m_availableConfiguration.at(i).id, group)) {
                assign(i);
                return;
            }
        }
        return;
    }
    // Several channels may share the axis, but selections has one entry per chart. Positions 0 and
    // 3 are both marked in assigned, and the chart's selection ends as 3. Positions outside the
    // channel list are skipped.
    for (int channel : axisSelections) {
        if (channel >= 0 && channel < channelCount)
            assign(channel);
    }
}

void ChartConfigurationType::setChartConfigurationDataCollection(ChartConfigurationDataCollection *collection)
{
    // Remembered because removeChartSettingsFromCollection later takes the matching record out of
    // this collection.
    m_appliedCollection = collection;
    QList<int> y1 = m_graphY1Selections;
    QList<int> y2 = m_graphY2Selections;
    const int channelCount = m_availableConfiguration.size();
    // True for the first collection applied after the application id changed. It is passed with
    // both range lists below and read before the flag is set back at the end.
    const bool defaultRange = !m_isGraphConfigQorbIdUnchanged;

    const QList<ChartConfigurationData *> records = collection ? collection->chartConfigurationDataList()
                                                               : QList<ChartConfigurationData *>();
    // Records without a settings object, or the other way round, are left alone. A null collection
    // gives no pairs, but the flag and the selections are still updated.
    const int pairs = qMin(records.size(), m_chartSettingsList.size());
    for (int k = 0; k < pairs; ++k) {
        // Copies: the chart settings' signals may reach code that changes the collection.
        const AxisConfigurationData axisY1 = records.at(k)->axisY1();
        const AxisConfigurationData axisY2 = records.at(k)->axisY2();
        ChartSettingsType *settings = m_chartSettingsList.at(k);
        const int graphIndex = settings->graphIndex();

        QList<int> assigned(channelCount, 0);
        QStringList namesY1(channelCount);
        QStringList unitsY1(channelCount);
        QStringList namesY2(channelCount);
        QStringList unitsY2(channelCount);
        if (channelCount > 0) {
            applyAxis(axisY1, 1, graphIndex, y1, assigned, namesY1, unitsY1);
            // Runs after Y1 on the same assigned list, so a channel on both axes ends with 2
            // there, while its name and unit stand in the lists of both axes.
            applyAxis(axisY2, 2, graphIndex, y2, assigned, namesY2, unitsY2);
        }

        settings->setAssignedAxisConfigurations(assigned);
        settings->setSelectedConfigurationNamesY1(namesY1);
        settings->setSelectedConfigurationUnitsY1(unitsY1);
        settings->setSelectedConfigurationNamesY2(namesY2);
        settings->setSelectedConfigurationUnitsY2(unitsY2);
        settings->applyRangesFromChartAxisRangeMinimumList({axisY1.minimum(), axisY2.minimum()}, defaultRange);
        settings->applyRangesFromChartAxisRangeMaximumList({axisY1.maximum(), axisY2.maximum()}, defaultRange);
    }

    // The selections are collected in local copies and published after the loop, so receivers see
    // the result for all charts and not one step of it.
    m_isGraphConfigQorbIdUnchanged = true;
    setGraphY1Selections(y1);
    setGraphY2Selections(y2);
}

void ChartConfigurationType::resetChartAxisSelection()
{
    emit chartAxisSelectionReset();
}

void ChartConfigurationType::reloadChartAxisSelection()
{
    emit chartAxisSelectionReload();
}

// --- chart settings list ----------------------------------------------------------

void ChartConfigurationType::setChartSettings(ChartSettingsType *chartSettings)
{
    if (chartSettings == m_chartSettings)
        return;
    m_chartSettings = chartSettings;
    emit chartSettingsChanged(m_chartSettings);
}

// Reloads the settings if a chart exists at index, otherwise appends one. The object always goes
// to the end of the list, so a new index has to equal the current list size.
void ChartConfigurationType::insertChartSettingsInCollection(int index)
{
    if (index < 0)
        return;
    if (ChartSettingsType *existing = chartSettingsAt(index)) {
        // Same chart, settings loaded afresh; bindings to the object stay valid.
        existing->setGraphIndex(index);
    } else {
        ChartSettingsType *settings = nullptr;
        if (!m_spareChartSettings.isEmpty()) {
            // Spares are children of this object from their creation, so taking one back needs no
            // new parent.
            settings = m_spareChartSettings.takeLast();
            // A reused object starts like a new one.
            settings->setGraphTitle(QString());
            settings->setAssignedAxisConfigurations({});
            settings->setSelectedConfigurationNamesY1({});
            settings->setSelectedConfigurationUnitsY1({});
            settings->setSelectedConfigurationNamesY2({});
            settings->setSelectedConfigurationUnitsY2({});
            settings->setIsY2AxisActive(false);
        } else {
            settings = new ChartSettingsType(m_settingsGroup, this);
            settings->setScheduler(m_scheduler);
        }
        settings->setGraphIndex(index);
        m_chartSettingsList.append(settings);
    }
    emit chartSettingsListChanged(m_chartSettingsList);
    // The count may be ahead of the list while charts are rebuilt. With a count of 3, the second
    // insert leaves it alone and the third sets it again, so it does not shrink on the way.
    if (m_chartSettingsList.size() >= m_chartCount)
        setChartCount(m_chartSettingsList.size());
    emit chartSettingsInserted(index);
}

void ChartConfigurationType::removeChartSettingsFromCollection(int index)
{
    if (index < 0 || index >= m_chartSettingsList.size())
        return;
    // Kept for reuse instead of deleted, so pointers still held to the object stay valid. The
    // entries behind it keep their graphIndex, which is why the loops in this class remove from
    // the end.
    m_spareChartSettings.append(m_chartSettingsList.takeAt(index));
    if (m_appliedCollection)
        m_appliedCollection->removeChartConfigurationData(index);
    emit chartSettingsListChanged(m_chartSettingsList);
    setChartCount(m_chartSettingsList.size());
    emit chartSettingsRemoved(index);
}

// Chart 0 stays in spite of the name. Unlike removeChartsBeyondFirst, this looks at the list alone
// and not at m_chartCount.
void ChartConfigurationType::clearChartSettingsCollection()
{
    for (int i = m_chartSettingsList.size() - 1; i >= 1; --i)
        removeChartSettingsFromCollection(i);
}

// --- value marker and visibility --------------------------------------------------

void ChartConfigurationType::setIsItemLineValueDisplayVisible(bool visible)
{
    // Unlike the selection setters, this one and the two setters below signal on each call, even
    // if the value is the same.
    m_isItemLineValueDisplayVisible = visible;
    emit isItemLineValueDisplayVisibleChanged(visible);
}

void ChartConfigurationType::setIsItemLineValueDisplayInteractive(bool interactive)
{
    m_isItemLineValueDisplayInteractive = interactive;
    emit isItemLineValueDisplayInteractiveChanged(interactive);
}

void ChartConfigurationType::setCurrentXAxisSelectionKey(double currentXAxisSelectionKey, bool selected, bool offset)
{
    m_currentXAxisSelectionKey = currentXAxisSelectionKey;
    // Only the key is kept; selected and offset are passed on with the signal and cannot be read
    // back later.
    emit currentXAxisSelectionKeyChanged(currentXAxisSelectionKey, selected, offset);
}

// A line is hidden by blanking its entry in the axis' name list and shown by restoring the
// channel's name. axisSelection uses the numbers written by applyAxis, 1 for Y1 and 2 for Y2, so
// an unassigned channel with 0 is skipped.
void ChartConfigurationType::modifyChartVisibility(int chartIndex, int lineIndex, int axisSelection, bool visible)
{
    ChartSettingsType *settings = chartSettingsAt(chartIndex);
    if (!settings || (axisSelection != 1 && axisSelection != 2))
        return;
    QStringList names = axisSelection == 1 ? settings->selectedConfigurationNamesY1()
                                           : settings->selectedConfigurationNamesY2();
    if (names.isEmpty() || lineIndex < 0 || lineIndex >= names.size())
        return;
    // Showing needs the channel's name from the available list; hiding does not, so it also works
    // while that list is shorter.
    if (visible && lineIndex >= m_availableConfigurationNames.size())
        return;
    names[lineIndex] = visible ? m_availableConfigurationNames.at(lineIndex) : QString();
    if (axisSelection == 1)
        settings->setSelectedConfigurationNamesY1(names);
    else
        settings->setSelectedConfigurationNamesY2(names);
}

void ChartConfigurationType::showAllCharts(bool visible)
{
    const int channelCount = m_availableConfiguration.size();
    for (int i = 0; i < m_chartSettingsList.size(); ++i) {
        const QList<int> assigned = m_chartSettingsList.at(i)->assignedAxisConfigurations();
        // A different length means the chart was not yet filled for the current channels, so its
        // entries cannot be matched to them.
        if (assigned.size() != channelCount)
            continue;
        // With {1, 0, 2}, channel 0 is switched on Y1, channel 1 is skipped and channel 2 is
        // switched on Y2.
        for (int j = 0; j < channelCount; ++j)
            modifyChartVisibility(i, j, assigned.at(j), visible);
    }
}

// --- application id, name and stored selections -----------------------------------

void ChartConfigurationType::setGraphConfigQorbId(int graphConfigQorbId)
{
    ControllerSettingsGroup(m_settingsGroup).setValue(QLatin1String(KeyGraphConfigQorbId), graphConfigQorbId);
    // Compared before the member is overwritten; the other way round the flag would always be
    // true. It decides whether the next collection is applied with default ranges.
    m_isGraphConfigQorbIdUnchanged = graphConfigQorbId == m_graphConfigQorbId;
    m_graphConfigQorbId = graphConfigQorbId;
}

void ChartConfigurationType::setGraphConfigQorbName(const QString &graphConfigQorbName)
{
    ControllerSettingsGroup(m_settingsGroup).setValue(QLatin1String(KeyGraphConfigQorbName), graphConfigQorbName);
    m_isGraphConfigQorbNameUnchanged = graphConfigQorbName == m_graphConfigQorbName;
    m_graphConfigQorbName = graphConfigQorbName;
}

QList<int> ChartConfigurationType::readStoredGraphY1Selections() const
{
    return toIntList(ControllerSettingsGroup(m_settingsGroup).value(QLatin1String(KeyGraphY1Selections)));
}

QList<int> ChartConfigurationType::readStoredGraphY2Selections() const
{
    return toIntList(ControllerSettingsGroup(m_settingsGroup).value(QLatin1String(KeyGraphY2Selections)));
}

// Takes a snapshot into the members. The two read methods go to the settings group on each call
// and leave the members alone.
void ChartConfigurationType::loadStoredGraphSelections()
{
    m_storedGraphY1Selections = readStoredGraphY1Selections();
    m_storedGraphY2Selections = readStoredGraphY2Selections();
}

void ChartConfigurationType::storeGraphSelections(const QList<int> &y1List, const QList<int> &y2List)
{
    // Plain lists of numbers: a QList<int> would be stored under its type
    // name, which a new start of the program cannot read back before that
    // type is known.
    const auto plain = [](const QList<int> &list) {
        QVariantList values;
        values.reserve(list.size());
        for (int value : list)
            values.append(value);
        return values;
    };
    // Both lists go out in one call, so they are stored as a pair. This writes the settings only;
    // the snapshot members change with loadStoredGraphSelections.
    ControllerSettingsGroup(m_settingsGroup)
        .setValues({{QLatin1String(KeyGraphY1Selections), plain(y1List)},
                    {QLatin1String(KeyGraphY2Selections), plain(y2List)}});
}

} // namespace TamvorinUi
