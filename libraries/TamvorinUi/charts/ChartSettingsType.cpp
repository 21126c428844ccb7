/*
 * Keeps one chart's axis state in memory and mirrors its ten scaling values in the settings store.
 * Loading passes each value through its ordinary setter, so a load also signals and, outside the
 * default group, writes; meanwhile the setters share one store object through m_loadSettings.
 * Range lists are split into per-axis limits that go through the same setters. Channel names and
 * units are not stored: they start a debounce that ends in one joint announcement. The chart index
 * is part of each key, so setGraphIndex has to run before a stored setter is used for that chart.
 */
#include "ChartSettingsType.h"

#include "libraries/TamvorinUi/controller/ControllerSettingsGroup.h"
#include "libraries/TamvorinUi/controller/SignalDebouncer.h"

#include "core/settings/SettingsReadScope.h"
#include "core/settings/SettingsValue.h"

#include <QSettings>

#include <optional>
#include "core/settings/Settings.h"

namespace TamvorinUi {

namespace {
// Index 2 with "GraphAutoScaleY1" gives "Graph2/GraphAutoScaleY1".
QString keyPath(int graphIndex, const char *key)
{
    const QLatin1String name(key);
    QString path;
    // 16 covers "Graph" (5), the up to ten digits of a non-negative int and the slash, so the
    // appends need no second allocation.
    path.reserve(16 + name.size());
    path += QLatin1String("Graph");
    path += QString::number(graphIndex);
    path += QLatin1Char('/');
    path += name;
    return path;
}

// Entry by entry with ==, so a NaN entry never counts as equal (QList may
// compare plain numbers bytewise).
bool sameRanges(const QList<double> &a, const QList<double> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Written as a negated == because NaN == NaN is false: {NaN, 5} differs even from itself,
        // so setting it again signals again.
        if (!(a.at(i) == b.at(i)))
            return false;
    }
    return true;
}
} // namespace

ChartSettingsType::ChartSettingsType(const QString &settingsGroup, QObject *parent)
    : QObject(parent)
    , m_settingsGroup(settingsGroup)
    , m_axisConfigurationSync(new SignalDebouncer(AxisConfigurationSyncDelayMs, this))
{
    // The list setters reach the debouncer through this signal; its end comes back to
    // onAxisConfigurationSync, which reads the members then in force and needs no argument.
    connect(this, &ChartSettingsType::axisConfigurationSyncRequested, m_axisConfigurationSync,
            &SignalDebouncer::trigger);
    connect(m_axisConfigurationSync, &SignalDebouncer::triggered, this, &ChartSettingsType::onAxisConfigurationSync);
}

ChartSettingsType::ChartSettingsType(QObject *parent)
    : ChartSettingsType(QString(), parent)
{
}

ChartSettingsType::~ChartSettingsType() = default;

void ChartSettingsType::setScheduler(Tamvorin::Scheduler *scheduler)
{
    m_axisConfigurationSync->setScheduler(scheduler);
}

// The key is built from the current m_graphIndex. Before the first setGraphIndex that is 0, so an
// early setter call writes below "Graph0/".
void ChartSettingsType::store(const char *key, const QVariant &value) const
{
    // Must come before the m_loadSettings test: a default group loaded outside a read scope also
    // sets that pointer, and would otherwise be written.
    if (ControllerSettingsGroup::isDefaultGroup(m_settingsGroup))
        return;
    if (m_loadSettings) {
        Tamvorin::setSettingsValue(*m_loadSettings, keyPath(m_graphIndex, key), value);
        return;
    }
    ControllerSettingsGroup(m_settingsGroup).setValue(keyPath(m_graphIndex, key), value);
}

// Checks only the upper end, so i must not be negative.
double ChartSettingsType::entryOr(const QList<double> &list, int i, double fallback)
{
    return i < list.size() ? list.at(i) : fallback;
}

// --- load -------------------------------------------------------------------------

void ChartSettingsType::setGraphIndex(int graphIndex)
{
    // Set first, since both the reads below and the write-backs in store() build their keys from
    // it.
    m_graphIndex = graphIndex;

    // The lists hold the defaults of both axes until a configuration is applied;
    // a reload must not let them grow.
    m_chartAxisRangeMinimumList = {DefaultRangeMinimum, DefaultRangeMinimum};
    // Both lists are assigned directly, so their change signals stay silent. Applying {-20000,
    // -20000} right after a load therefore sets the limits but does not announce the minimum list.
    m_chartAxisRangeMaximumList = {DefaultRangeMaximum, DefaultRangeMaximum};

    // The values read are written back through the same store object: one
    // write of the settings file per load instead of one per value. The
    // default group is never written: inside a read scope it is read through
    // the scope's settings, by full key (the setters below may lead to other
    // reads through them).
    QSettings *shared = ControllerSettingsGroup::isDefaultGroup(m_settingsGroup)
                                ? Tamvorin::SettingsReadScope::settings()
                                : nullptr;
    std::optional<Tamvorin::Settings> own;
    QString prefix;
    if (shared) {
        // No group is opened on the shared object, so the prefix carries it: group G and chart 1
        // give "G/Graph1/GraphY1MinRange". With an own object beginGroup does this and the prefix
        // stays empty.
        prefix = m_settingsGroup + QLatin1Char('/');
    } else {
        own.emplace();
        own->beginGroup(m_settingsGroup);
        // From here store() writes into this object, whose open group already supplies the first
        // part of the key.
        m_loadSettings = &*own;
    }
    QSettings &settings = shared ? *shared : *own;
    auto read = [&](const char *key, const QVariant &defaultValue) {
        return settings.value(prefix + keyPath(m_graphIndex, key), defaultValue);
    };
    setAutoScaleY1(read(KeyAutoScaleY1, true).toBool());
    setrangeMinY1(read(KeyRangeMinY1, DefaultRangeMinimum).toDouble());
    setrangeMaxY1(read(KeyRangeMaxY1, DefaultRangeMaximum).toDouble());
    setCurrentMinY1(read(KeyCurrentMinY1, DefaultRangeMinimum).toDouble());
    setCurrentMaxY1(read(KeyCurrentMaxY1, DefaultRangeMaximum).toDouble());
    setAutoScaleY2(read(KeyAutoScaleY2, true).toBool());
    setrangeMinY2(read(KeyRangeMinY2, DefaultRangeMinimum).toDouble());
    setrangeMaxY2(read(KeyRangeMaxY2, DefaultRangeMaximum).toDouble());
    setCurrentMinY2(read(KeyCurrentMinY2, DefaultRangeMinimum).toDouble());
    setCurrentMaxY2(read(KeyCurrentMaxY2, DefaultRangeMaximum).toDouble());
    // Cleared before the local store object goes out of scope; a later setter would otherwise
    // write through a dangling pointer.
    m_loadSettings = nullptr;
    if (own)
        own->endGroup();

    emit graphIndexChanged(m_graphIndex);
}

// --- plain members ----------------------------------------------------------------

void ChartSettingsType::setGraphTitle(QString graphTitle)
{
    m_graphTitle = std::move(graphTitle);
    emit graphTitleChanged(m_graphTitle);
}

void ChartSettingsType::setAssignedAxisConfigurations(QList<int> assignedAxisConfigurations)
{
    m_assignedAxisConfigurations = std::move(assignedAxisConfigurations);
    emit assignedAxisConfigurationsChanged(m_assignedAxisConfigurations);
}

void ChartSettingsType::setSelectedConfigurationNamesY1(QStringList names)
{
    // The getter returns the new list at once, while its change signal waits for the debounce. An
    // equal list restarts the announcement too.
    m_selectedConfigurationNamesY1 = std::move(names);
    emit axisConfigurationSyncRequested(QVariant());
}

void ChartSettingsType::setSelectedConfigurationUnitsY1(QStringList units)
{
    m_selectedConfigurationUnitsY1 = std::move(units);
    emit axisConfigurationSyncRequested(QVariant());
}

void ChartSettingsType::setSelectedConfigurationNamesY2(QStringList names)
{
    m_selectedConfigurationNamesY2 = std::move(names);
    emit axisConfigurationSyncRequested(QVariant());
}

void ChartSettingsType::setSelectedConfigurationUnitsY2(QStringList units)
{
    m_selectedConfigurationUnitsY2 = std::move(units);
    emit axisConfigurationSyncRequested(QVariant());
}

void ChartSettingsType::onAxisConfigurationSync()
{
    // All four lists are announced even if only one was set, so a listener to any of them may be
    // called without a change in its list.
    emit selectedConfigurationNamesY1Changed(m_selectedConfigurationNamesY1);
    emit selectedConfigurationUnitsY1Changed(m_selectedConfigurationUnitsY1);
    emit selectedConfigurationNamesY2Changed(m_selectedConfigurationNamesY2);
    emit selectedConfigurationUnitsY2Changed(m_selectedConfigurationUnitsY2);
}

void ChartSettingsType::setIsY2AxisActive(bool active)
{
    // A load leaves this flag alone, so settings reloaded for another index keep the previous
    // state until it is set again.
    m_isY2AxisActive = active;
    emit isY2AxisActiveChanged(m_isY2AxisActive);
}

// --- range lists ------------------------------------------------------------------

void ChartSettingsType::setChartAxisRangeMinimumList(QList<double> list)
{
    if (sameRanges(list, m_chartAxisRangeMinimumList))
        return;
    m_chartAxisRangeMinimumList = std::move(list);
    emit chartAxisRangeMinimumListChanged(m_chartAxisRangeMinimumList);
}

void ChartSettingsType::setChartAxisRangeMaximumList(QList<double> list)
{
    if (sameRanges(list, m_chartAxisRangeMaximumList))
        return;
    m_chartAxisRangeMaximumList = std::move(list);
    emit chartAxisRangeMaximumListChanged(m_chartAxisRangeMaximumList);
}

void ChartSettingsType::applyRangesFromChartAxisRangeMinimumList(QList<double> list, bool defaultRange)
{
    // The limits are stored and signalled on each call, even for a list equal to the current one;
    // the comparison at the end only holds back the list's own signal.
    if (!list.isEmpty())
        setrangeMinY1(list.at(0));
    if (defaultRange) {
        // Takes the limit in force rather than entry 0, so an empty list also works: the shown
        // minimum then returns to the existing limit.
        setCurrentMinY1(m_rangeMinY1);
        setAutoScaleY1(true);
        if (list.size() > 1)
            setrangeMinY2(list.at(1));
        setAutoScaleY2(true);
        // Has to follow the Y2 limit above, or the shown minimum would take the old one.
        setCurrentMinY2(m_rangeMinY2);
    } else if (list.size() > 1) {
        setrangeMinY2(list.at(1));
    }
    // A short list is completed with the limits in force, so readers always find both axes.
    if (list.size() < 2)
        list = {entryOr(list, 0, m_rangeMinY1), m_rangeMinY2};
    // With a Y2 limit of -20000, a list of {-10} arrives here as {-10, -20000}; an empty one holds
    // both current limits.
    setChartAxisRangeMinimumList(std::move(list));
}

void ChartSettingsType::applyRangesFromChartAxisRangeMinimumList(QList<double> list)
{
    applyRangesFromChartAxisRangeMinimumList(std::move(list), true);
}

void ChartSettingsType::applyRangesFromChartAxisRangeMaximumList(QList<double> list, bool defaultRange)
{
    if (!list.isEmpty())
        setrangeMaxY1(list.at(0));
    if (defaultRange) {
        // Automatic scaling is left untouched here, so a caller that wants it back on must also
        // apply the minimum list with defaultRange.
        setCurrentMaxY1(m_rangeMaxY1);
        if (list.size() > 1)
            setrangeMaxY2(list.at(1));
        setCurrentMaxY2(m_rangeMaxY2);
    } else if (list.size() > 1) {
        setrangeMaxY2(list.at(1));
    }
    if (list.size() < 2)
        list = {entryOr(list, 0, m_rangeMaxY1), m_rangeMaxY2};
    // The list was completed after the setters ran, so a filled-in entry is the limit just put in
    // force.
    setChartAxisRangeMaximumList(std::move(list));
}

void ChartSettingsType::applyRangesFromChartAxisRangeMaximumList(QList<double> list)
{
    applyRangesFromChartAxisRangeMaximumList(std::move(list), true);
}

// --- stored setters ---------------------------------------------------------------

void ChartSettingsType::setAutoScaleY1(bool autoScale)
{
    // Store, member, signal is the order in all ten stored setters, so a directly connected slot
    // finds the new value in both places.
    store(KeyAutoScaleY1, autoScale);
    m_autoScaleY1 = autoScale;
    emit autoScaleY1Changed(m_autoScaleY1);
}

void ChartSettingsType::setrangeMinY1(double value)
{
    // The limit is taken as given: it is not compared with the maximum, and the shown range does
    // not follow.
    store(KeyRangeMinY1, value);
    m_rangeMinY1 = value;
    emit rangeMinY1Changed(m_rangeMinY1);
}

void ChartSettingsType::setrangeMaxY1(double value)
{
    store(KeyRangeMaxY1, value);
    m_rangeMaxY1 = value;
    emit rangeMaxY1Changed(m_rangeMaxY1);
}

void ChartSettingsType::setCurrentMinY1(double value)
{
    store(KeyCurrentMinY1, value);
    m_currentMinY1 = value;
    emit currentMinY1Changed(m_currentMinY1);
}

void ChartSettingsType::setCurrentMaxY1(double value)
{
    store(KeyCurrentMaxY1, value);
    m_currentMaxY1 = value;
    emit currentMaxY1Changed(m_currentMaxY1);
}

void ChartSettingsType::setAutoScaleY2(bool autoScale)
{
    // The Y2 values are stored whether or not the Y2 axis is active.
    store(KeyAutoScaleY2, autoScale);
    m_autoScaleY2 = autoScale;
    emit autoScaleY2Changed(m_autoScaleY2);
}

void ChartSettingsType::setrangeMinY2(double value)
{
    store(KeyRangeMinY2, value);
    m_rangeMinY2 = value;
    emit rangeMinY2Changed(m_rangeMinY2);
}

void ChartSettingsType::setrangeMaxY2(double value)
{
    store(KeyRangeMaxY2, value);
    m_rangeMaxY2 = value;
    emit rangeMaxY2Changed(m_rangeMaxY2);
}

void ChartSettingsType::setCurrentMinY2(double value)
{
    store(KeyCurrentMinY2, value);
    m_currentMinY2 = value;
    emit currentMinY2Changed(m_currentMinY2);
}

void ChartSettingsType::setCurrentMaxY2(double value)
{
    store(KeyCurrentMaxY2, value);
    m_currentMaxY2 = value;
    emit currentMaxY2Changed(m_currentMaxY2);
}

} // namespace TamvorinUi
