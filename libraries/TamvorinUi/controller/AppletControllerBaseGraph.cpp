// Graph settings and chart configuration of AppletControllerBase.

#include "AppletControllerBase.h"

#include "ControllerSettingsGroup.h"
#include "SignalDebouncer.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationData.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationDataCollection.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"

#include "core/applet/DataProvider.h"
#include "core/logger/DataLogger.h"
#include "core/measurement/UnitConverterDefault.h"

#include <QTime>

namespace TamvorinUi {

namespace {

// A stored value read back as the property's type; what does not convert reads as zero.
bool toBoolOrFalse(const QVariant &value)
{
    // Settings kept as text return a bool as "true" or "false", so anything but a real bool is
    // judged by its text. " TRUE " and "2" read as true; "0", "yes" and an empty text read as
    // false.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true"))
        return true;
    bool ok = false;
    const int number = text.toInt(&ok);
    // The conversion has to succeed as well, so text that is no number cannot count as true.
    return ok && number != 0;
}

// Text converts too: "15" gives 15, while "abc" and an invalid variant give 0.
int toIntOrZero(const QVariant &value)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : 0;
}

// The same rule for decimals: "2.5" gives 2.5, and text that is no number gives 0.0.
double toDoubleOrZero(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : 0.0;
}

// Declared without a general body, so readGraphValue with a type other than the three below does
// not build instead of converting in some unplanned way.
template <class T>
T convertStored(const QVariant &value);
template <>
bool convertStored<bool>(const QVariant &value)
{
    return toBoolOrFalse(value);
}
template <>
int convertStored<int>(const QVariant &value)
{
    return toIntOrZero(value);
}
template <>
double convertStored<double>(const QVariant &value)
{
    return toDoubleOrZero(value);
}

} // namespace

// The member passed as cache is both the default for a missing entry and the place of the result,
// which is why a const getter changes it. Its type selects the conversion. The settings are read
// again at each call, so a value stored elsewhere in the group shows at the next read. An entry
// that does not convert puts zero into the cache instead of keeping the last value.
template <class T>
T AppletControllerBase::readGraphValue(const char *key, T &cache) const
{
    const ControllerSettingsGroup group(settingsGroupName());
    // The default controller keeps its graph settings in memory only.
    if (group.isWritable())
        cache = convertStored<T>(group.value(QLatin1String(key), QVariant::fromValue(cache)));
    // For a group that is not writable this is the value last set on this object, or its initial
    // one.
    return cache;
}

// The setters call this before they emit their signal. The getters prefer the stored value, so a
// slot that reads the property back would otherwise get the old value and also put it into the
// member.
void AppletControllerBase::writeGraphValue(const char *key, const QVariant &value)
{
    ControllerSettingsGroup(settingsGroupName()).setValue(QLatin1String(key), value);
}

// This getter and those below differ only in key and member. The two must belong to the same
// property, since the member supplies the default for the key.
bool AppletControllerBase::isGraphAdvancedModeActive() const
{
    return readGraphValue(KeyGraphAdvancedModeActive, m_isGraphAdvancedModeActive);
}

int AppletControllerBase::graphMaxMeasurementValues() const
{
    return readGraphValue(KeyGraphMaxMeasurementValues, m_graphMaxMeasurementValues);
}

int AppletControllerBase::graphMeasurementTimeInterval() const
{
    return readGraphValue(KeyGraphMeasurementTimeInterval, m_graphMeasurementTimeInterval);
}

double AppletControllerBase::graphMinRangeX() const
{
    return readGraphValue(KeyGraphMinRangeX, m_graphMinRangeX);
}

double AppletControllerBase::graphMaxRangeX() const
{
    return readGraphValue(KeyGraphMaxRangeX, m_graphMaxRangeX);
}

double AppletControllerBase::graphMinX() const
{
    return readGraphValue(KeyGraphMinX, m_graphMinX);
}

double AppletControllerBase::graphMaxX() const
{
    return readGraphValue(KeyGraphMaxX, m_graphMaxX);
}

bool AppletControllerBase::isCustomerSignatureRequested() const
{
    return readGraphValue(KeyIsCustomerSignatureRequested, m_isCustomerSignatureRequested);
}

// Like the graph setters below, this one does not compare with the old value: setting the same
// value stores and signals it again. A slot that writes the property back on its own signal would
// therefore loop.
void AppletControllerBase::setIsGraphAdvancedModeActive(bool active)
{
    writeGraphValue(KeyGraphAdvancedModeActive, active);
    m_isGraphAdvancedModeActive = active;
    emit isGraphAdvancedModeActiveChanged(active);
}

void AppletControllerBase::setGraphMaxMeasurementValues(int values)
{
    writeGraphValue(KeyGraphMaxMeasurementValues, values);
    m_graphMaxMeasurementValues = values;
    emit graphMaxMeasurementValuesChanged(values);
}

// The interval is also handed to the logger here. The getter only reads the setting and does not
// pass it on.
void AppletControllerBase::setGraphMeasurementTimeInterval(int seconds)
{
    writeGraphValue(KeyGraphMeasurementTimeInterval, seconds);
    m_graphMeasurementTimeInterval = seconds;
    // Without a data provider only the setting is kept. QTime holds a time of day, so 90 seconds
    // become 00:01:30, while 86400 wrap round to 00:00:00; distinct values end at 86399.
    if (m_dataProvider)
        m_dataProvider->dataLogger()->setLoggingInterval(QTime(0, 0).addSecs(seconds));
    emit graphMeasurementTimeIntervalChanged(seconds);
}

void AppletControllerBase::setGraphMinRangeX(double value)
{
    writeGraphValue(KeyGraphMinRangeX, value);
    m_graphMinRangeX = value;
    emit graphMinRangeXChanged(value);
}

void AppletControllerBase::setGraphMaxRangeX(double value)
{
    writeGraphValue(KeyGraphMaxRangeX, value);
    m_graphMaxRangeX = value;
    emit graphMaxRangeXChanged(value);
}

void AppletControllerBase::setGraphMinX(double value)
{
    writeGraphValue(KeyGraphMinX, value);
    m_graphMinX = value;
    emit graphMinXChanged(value);
}

void AppletControllerBase::setGraphMaxX(double value)
{
    writeGraphValue(KeyGraphMaxX, value);
    m_graphMaxX = value;
    emit graphMaxXChanged(value);
}

void AppletControllerBase::setIsCustomerSignatureRequested(bool requested)
{
    writeGraphValue(KeyIsCustomerSignatureRequested, requested);
    m_isCustomerSignatureRequested = requested;
    emit isCustomerSignatureRequestedChanged(requested);
}

// --- chart configuration ------------------------------------------------------------

QVariant AppletControllerBase::chartConfigurationVariant() const
{
    return QVariant::fromValue(m_chartConfiguration);
}

QVariant AppletControllerBase::chartSettingsVariant() const
{
    return QVariant::fromValue(m_chartSettings);
}

// Empty until a configuration has been set, so callers need no null check of their own.
QList<ChartSettingsType *> AppletControllerBase::chartSettingsList() const
{
    return m_chartConfiguration ? m_chartConfiguration->chartSettingsList() : QList<ChartSettingsType *>();
}

// An index outside the list, negative ones included, gives a variant that holds a null pointer
// instead of an invalid access.
QVariant AppletControllerBase::getChartSettingsFromList(int index) const
{
    const QList<ChartSettingsType *> list = chartSettingsList();
    ChartSettingsType *settings = index >= 0 && index < list.size() ? list.at(index) : nullptr;
    return QVariant::fromValue(settings);
}

// Takes over the configuration and deletes it when the next one is set, so it must be created with
// new and must not be deleted elsewhere while it is set.
void AppletControllerBase::setChartConfigurationType(ChartConfigurationType *configuration)
{
    // Passing the current configuration again has to stop here, as the code below would delete it
    // and then use it.
    if (!configuration || configuration == m_chartConfiguration)
        return;
    // Noted now because the member is overwritten before the signals at the end need to know.
    const bool replacing = m_chartConfiguration != nullptr;
    // Deleting the old configuration cuts its three links.
    delete m_chartConfiguration;

    m_chartConfiguration = configuration;
    configuration->setScheduler(m_scheduler);
    // The entry at index 0 is inserted first because chartSettingsAt(0) below reads it.
    configuration->insertChartSettingsInCollection(0);
    // Sent before the signal is connected to this controller, so it is not passed on from here. On
    // a replacement the controller sends its own signals at the end, when m_chartSettings is up to
    // date.
    emit configuration->chartSettingsListChanged(configuration->chartSettingsList());
    configuration->setChartSettings(configuration->chartSettingsAt(0));
    m_chartSettings = configuration->chartSettings();

    connect(configuration, &ChartConfigurationType::chartSettingsListChanged, this,
            &AppletControllerBase::chartSettingsListChanged);
    connect(configuration, &ChartConfigurationType::availableConfigurationChanged, this,
            &AppletControllerBase::configureGraph);
    // The configuration is the receiver, so this link ends with it when it is deleted, although
    // the collection lives on.
    connect(m_chartConfigurationDataCollection, &ChartConfigurationDataCollection::chartConfigurationDataCollectionChanged,
            configuration, &ChartConfigurationType::setChartConfigurationDataCollection);

    // Pages bound to the old configuration must not keep a deleted one.
    if (replacing) {
        emit chartConfigurationChanged(chartConfigurationVariant());
        emit chartSettingsChanged(chartSettingsVariant());
        emit chartSettingsListChanged(configuration->chartSettingsList());
    }
}

// Has no effect here, but setChartConfigurationType connects availableConfigurationChanged to it,
// so it has to exist.
void AppletControllerBase::configureGraph()
{
}

// Makes one record for each Y1 channel and pairs it with the Y2 channel at the same index. Y1 {3,
// 5} with Y2 {7} gives record 0 with 3 and 7, and record 1 with 5 and NoChannel. Surplus Y2
// channels are ignored.
void AppletControllerBase::configureGraphFromAxisSelection(QList<int> y1AxisSelections, QList<int> y2AxisSelections)
{
    // Without a Y1 channel the collection keeps its records and nothing is announced.
    if (y1AxisSelections.isEmpty())
        return;
    // A copy, so all records of this call get the same units on both axes.
    const Tamvorin::UnitConverterDefault converter = *m_dataProvider->unitConverter();
    const ChartSettingsType *settings = m_chartSettings;
    const double minY1 = settings ? settings->rangeMinY1() : ChartSettingsType::DefaultRangeMinimum;
    const double maxY1 = settings ? settings->rangeMaxY1() : ChartSettingsType::DefaultRangeMaximum;
    const double minY2 = settings ? settings->rangeMinY2() : ChartSettingsType::DefaultRangeMinimum;
    const double maxY2 = settings ? settings->rangeMaxY2() : ChartSettingsType::DefaultRangeMaximum;

    for (int i = 0; i < y1AxisSelections.size(); ++i) {
        const int y2 = i < y2AxisSelections.size() ? y2AxisSelections.at(i) : ChartConfigurationType::NoChannel;
        auto *record = new ChartConfigurationData;
        record->setConfiguration(i, converter, {y1AxisSelections.at(i)}, minY1, maxY1, 0, 0, converter, {y2}, minY2,
                                 maxY2, 0, 0, false);
        m_chartConfigurationDataCollection->setChartConfigurationData(record);
    }
    // Sent after the loop, when all records are in place. It reaches the chart through the link
    // made in setChartConfigurationType.
    emit m_chartConfigurationDataCollection->chartConfigurationDataCollectionChanged(
        m_chartConfigurationDataCollection);
}

// --- delivery of the available channels ---------------------------------------------

void AppletControllerBase::connectAvailableConfigurationRoute()
{
    // Removes an earlier link first, so a repeated call does not deliver each change twice.
    disconnectAvailableConfigurationRoute();
    // The debouncer is the context object, so the link also ends when it is destroyed.
    m_availableConfigurationRoute = connect(
        m_dataProvider->dataLogger(), &Tamvorin::DataLogger::availableConfigurationsChanged, m_debouncer,
        [this](const QList<Tamvorin::MeasurementValueDescription> &configurations) {
            // The list travels as a variant, and onAvailableConfigurationDebounced unpacks exactly
            // this type. If the two types differed, it would get an empty list.
            m_debouncer->trigger(QVariant::fromValue(configurations));
        });
}

void AppletControllerBase::disconnectAvailableConfigurationRoute()
{
    if (m_availableConfigurationRoute)
        disconnect(m_availableConfigurationRoute);
    m_availableConfigurationRoute = QMetaObject::Connection();
}

// Runs after the debouncer's delay, when there may be no configuration. The list is then dropped
// and not kept for a later one.
void AppletControllerBase::onAvailableConfigurationDebounced(const QVariant &configurations)
{
    if (m_chartConfiguration)
        m_chartConfiguration->setAvailableConfiguration(
            configurations.value<QList<Tamvorin::MeasurementValueDescription>>());
}

} // namespace TamvorinUi
