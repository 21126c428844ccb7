/*
 * Keeps the logger configurations, the sensor types they can use and the values of the selected
 * type, each in a source list seen through a sorted proxy. Rows passed in by callers are proxy
 * rows and are mapped to source rows before a source list is touched. One configuration is
 * current: either an entry of the list or a single unlisted one owned here. Import fills the list
 * from the plugged logger, while saving and removing go through the export object, whose error
 * text is handed on in m_lastError. The two init methods create the lists; until then the
 * selecting methods find null lists and do little or nothing.
 */
#include "LoggerConfig.h"

#include "AvailableQorbsSensType.h"
#include "AvailableQorbsSensorDataType.h"
#include "LoggerConfigDataType.h"
#include "LoggerConfigEnums.h"
#include "LoggerConfigLists.h"
#include "LoggerConfigTriggerTypes.h"

#include "core/measurement/DataObjectModel.h"
#include "core/measurement/FilterProxyModel.h"

#include <QFileInfo>

#include <algorithm>

namespace Tamvorin {

namespace {

constexpr int SensorRole = DataObjectModel::QorbsSensorDataTypeRole;
constexpr int ConfigurationRole = DataObjectModel::LoggerConfigDataRole;

// The placeholder name doubles as the mark of a configuration that was never saved;
// writeCurrentLoggerConfiguration refuses to save under it.
QString unnamed()
{
    return QString::fromLatin1(LoggerConfigDataType::UnnamedProfileName);
}

// Empty when there is no configuration or it has no sensor type. Callers treat empty as matching
// no sensor, so two configurations without a type never count as belonging together.
QString sensorNameOf(const LoggerConfigDataType *configuration)
{
    return configuration && configuration->selectedQorbsSens() ? configuration->selectedQorbsSens()->qorbsSensName()
                                                               : QString();
}

// The object of a row of a sorted list. FilterProxyModel::get would also make
// the row the list's current one.
QObject *objectAtRow(const FilterProxyModel *proxy, int row)
{
    if (!proxy || row < 0 || row >= proxy->rowCount())
        return nullptr;
    return proxy->index(row, 0).data(DataObjectModel::DataObjectRole).value<QObject *>();
}

// Filtering and sorting use the same role, so a list is ordered by the very data it is filtered
// on.
void setProxySource(FilterProxyModel *proxy, QAbstractItemModel *source, int role)
{
    proxy->setSourceModel(source);
    proxy->setFilterRole(role);
    proxy->setSortRole(role);
}

} // namespace

LoggerConfig::LoggerConfig(const QorbsSensorTypeDescriptionHash *qorbsSensorTypeDescriptions, QObject *parent)
    : QObject(parent)
    , m_descriptions(qorbsSensorTypeDescriptions)
    , m_export(&m_storageDetection)
    , m_import(&m_storageDetection)
    , m_startTriggerTexts(translatedStartTriggerTexts())
    , m_stopTriggerTexts(translatedStopTriggerTexts())
    , m_alertTriggerTexts(translatedAlertTriggerTexts())
    , m_storageModeTexts(translatedStorageModeTexts())
    , m_powerModeTexts(translatedPowerModeTexts())
    , m_notificationTexts(translatedNotificationTexts())
{
    // Set here so that the kind is in place before startStorageDetection can be called.
    m_storageDetection.setStorageKind(StorageKind_LoggerConfiguration);
    connect(&m_storageDetection, &DeviceStorageDetection::storagePathChanged, this, &LoggerConfig::storagePathChanged);
}

LoggerConfig::LoggerConfig(QObject *parent)
    : LoggerConfig(nullptr, parent)
{
}

LoggerConfig::~LoggerConfig()
{
    // The configurations refer to the sensor types: let them go first.
    delete m_configurations;
    // Deleted by hand for the same reason: QObject would delete its children in the order they
    // were added, and the sensor types may come before this configuration.
    delete m_unlisted;
}

void LoggerConfig::initLoggerConfigDataModels()
{
    m_configurations = new LoggerConfigData(this);
    m_sortedConfigurations = new FilterProxyModel(this);
    setProxySource(m_sortedConfigurations, m_configurations, ConfigurationRole);
    emit loggerConfigDataChanged(m_configurations);
    emit loggerConfigSortedLoggerConfigDataChanged(m_sortedConfigurations);
}

// The value proxy is created without a source; selectLoggerConfigQorbsSens gives it a fresh value
// list at each selection, and skips that step while the proxy does not exist.
void LoggerConfig::initAvailableQorbsSensModels()
{
    m_sortedSensors = new FilterProxyModel(this);
    m_sortedValues = new FilterProxyModel(this);
    m_sensors = new LoggerConfigAvailableQorbsSens(m_descriptions, this);
    setProxySource(m_sortedSensors, m_sensors, SensorRole);
    m_sensors->loadAvailableQorbsSens();
    emit loggerConfigAvailableQorbsSensChanged(m_sensors);
    emit loggerConfigSortedAvailableQorbsSensChanged(m_sortedSensors);
}

void LoggerConfig::startStorageDetection()
{
    m_storageDetection.startDetection();
}

void LoggerConfig::stopStorageDetection()
{
    m_storageDetection.stopDetection();
}

AvailableQorbsSensType *LoggerConfig::sensorTypeAtSortedRow(int row) const
{
    return qobject_cast<AvailableQorbsSensType *>(objectAtRow(m_sortedSensors, row));
}

LoggerConfigDataType *LoggerConfig::configurationAtSortedRow(int row) const
{
    return qobject_cast<LoggerConfigDataType *>(objectAtRow(m_sortedConfigurations, row));
}

// Signals real changes only. Passing null before a configuration is deleted makes listeners drop
// it while it is still valid.
void LoggerConfig::setCurrent(LoggerConfigDataType *configuration)
{
    if (m_current == configuration)
        return;
    m_current = configuration;
    emit currentLoggerConfigDataTypeChanged(configuration);
}

// Makes a configuration current that is in no list, and takes ownership of it through the parent.
// At most one such configuration is held, in m_unlisted; the pointer must not be null.
void LoggerConfig::setUnlistedCurrent(LoggerConfigDataType *configuration)
{
    LoggerConfigDataType *previous = m_unlisted;
    configuration->setParent(this);
    m_unlisted = configuration;
    setCurrent(configuration);
    // Deleted only once the pages have moved on to the new one.
    if (previous && previous != configuration && previous->parent() == this)
        previous->deleteLater();
}

void LoggerConfig::importLoggerConfiguration()
{
    // Comes first because the import below works with the sensor list, and the configuration made
    // for an empty logger takes the sensor type selected here.
    selectPluggedQorbsSens();
    if (!m_configurations)
        return;
    // The list shows the plugged logger only: profiles of a logger plugged
    // before, or entries no longer on this one, must not be saved onto it.
    // The current configuration is moved on before its row is let go.
    setCurrent(nullptr);
    // Removes from the end, so no remaining row shifts during the loop.
    while (m_configurations->count() > 0)
        m_configurations->remove(m_configurations->count() - 1);
    m_import.importConfigurations(m_configurations, m_descriptions, m_sensors);
    emit loggerConfigDataChanged(m_configurations);
    if (m_configurations->count() > 0)
        selectCurrentLoggerConfigData(0);
    else
        setUnlistedCurrent(createLoggerConfigDataType());
}

// Selects the sensor type whose id occurs anywhere in the plugged logger's serial number; the
// first match in sorted order wins. With no serial number, or one containing "510" or "610", the
// first row is selected instead.
void LoggerConfig::selectPluggedQorbsSens()
{
    const QString serial = m_import.readSerialNumber();
    if (!serial.isEmpty() && !serial.contains(QLatin1String("510")) && !serial.contains(QLatin1String("610"))) {
        const int rows = m_sortedSensors ? m_sortedSensors->rowCount() : 0;
        for (int row = 0; row < rows; ++row) {
            AvailableQorbsSensType *type = sensorTypeAtSortedRow(row);
            // An empty id has to be ruled out, since contains() is true for an empty string and
            // such a type would match any serial number.
            if (type && !type->typeId().isEmpty() && serial.contains(type->typeId())) {
                selectLoggerConfigQorbsSens(row);
                return;
            }
        }
        // A serial number that matches no listed type leaves the earlier selection as it was.
        return;
    }
    selectLoggerConfigQorbsSens(0);
}

// Moves the current row in both the proxy and the source list, then replaces the value list by one
// for the new type. A row without a type makes the current type null and loads the values for an
// empty type id.
void LoggerConfig::selectLoggerConfigQorbsSens(int row)
{
    AvailableQorbsSensType *type = nullptr;
    if (m_sortedSensors && m_sensors) {
        m_sortedSensors->setCurrentIndex(row);
        const int sourceRow = m_sortedSensors->getSourceModelIndex(row);
        m_sensors->setCurrentIndex(sourceRow);
        type = sensorTypeAtSortedRow(row);
    }
    m_currentSensorType = type;
    emit currentSelectedQorbsSensTypeChanged(type);

    if (!m_sortedValues)
        return;
    // The proxy is moved to the new list before the old one is let go, so it never shows a list
    // about to be deleted.
    LoggerConfigAvailableQorbsSensorData *previous = m_values;
    m_values = new LoggerConfigAvailableQorbsSensorData(m_descriptions, this);
    setProxySource(m_sortedValues, m_values, SensorRole);
    m_values->loadAvailableQorbsSensorData(type ? type->typeId() : QString());
    // The views let go of the old list with the signals below.
    if (previous)
        previous->deleteLater();
    emit loggerConfigAvailableQorbsSensorDataChanged(m_values);
    emit loggerConfigSortedAvailableQorbsSensorDataChanged(m_sortedValues);
    m_sortedValues->setCurrentIndex(0);
    m_values->setCurrentIndex(0);
}

// Returns a new configuration without a parent; the caller must hand it to the list or to
// setUnlistedCurrent. It starts unnamed with profile number 1 and takes the sensor type of the
// current sorted row. Before the sensor lists exist it comes back without type and values.
LoggerConfigDataType *LoggerConfig::createLoggerConfigDataType()
{
    auto *configuration = new LoggerConfigDataType;
    configuration->setCurrentLoggerConfigProfileName(unnamed());
    configuration->setCurrentLoggerConfigProfile(1);
    if (!m_sortedSensors || !m_sensors)
        return configuration;
    AvailableQorbsSensType *type = sensorTypeAtSortedRow(m_sortedSensors->currentIndex());
    configuration->setSelectedQorbsSens(type);
    // A list of its own, not the shared m_values: m_values is replaced at each sensor selection,
    // while the triggers of this configuration keep pointing at its values.
    auto *values = new LoggerConfigAvailableQorbsSensorData(m_descriptions);
    values->loadAvailableQorbsSensorData(type ? type->typeId() : QString());
    configuration->setAvailableQorbsSensorData(values);
    return configuration;
}

LoggerConfigDataType *LoggerConfig::addLoggerConfigData()
{
    LoggerConfigDataType *configuration = createLoggerConfigDataType();
    // Without a list the new configuration can still be edited as the unlisted one.
    if (!m_configurations) {
        setUnlistedCurrent(configuration);
        return configuration;
    }
    m_configurations->append(configuration);
    emit loggerConfigDataChanged(m_configurations);
    selectCurrentLoggerConfigData(m_configurations->count() - 1);
    return configuration;
}

// The number for the next profile of the selected sensor type: one more than its named
// configurations. Two named and one unnamed give 3. This is a free number as long as the named
// ones count from 1 without gaps, which renumberProfilesOf restores after a removal.
int LoggerConfig::getAvailableLoggerConfigProfileNumbers() const
{
    int number = 1;
    const AvailableQorbsSensType *reference =
            m_sortedSensors ? sensorTypeAtSortedRow(m_sortedSensors->currentIndex()) : nullptr;
    const QString referenceName = reference ? reference->qorbsSensName() : QString();
    if (referenceName.isEmpty() || !m_sortedConfigurations)
        return number;
    for (int row = 0; row < m_sortedConfigurations->rowCount(); ++row) {
        const LoggerConfigDataType *configuration = configurationAtSortedRow(row);
        if (configuration && sensorNameOf(configuration) == referenceName
            && configuration->currentLoggerConfigProfileName() != unnamed())
            ++number;
    }
    return number;
}

// A row outside the list makes no configuration current. Otherwise, each trigger is pointed at the
// matching value object of the configuration's own list, also when the configuration was already
// current.
void LoggerConfig::selectCurrentLoggerConfigData(int row)
{
    LoggerConfigDataType *configuration = nullptr;
    if (m_sortedConfigurations && m_configurations && row >= 0 && row < m_sortedConfigurations->rowCount()) {
        m_sortedConfigurations->setCurrentIndex(row);
        m_configurations->setCurrentIndex(m_sortedConfigurations->getSourceModelIndex(row));
        configuration = configurationAtSortedRow(row);
    }
    setCurrent(configuration);

    FilterProxyModel *values = m_current ? m_current->sortedAvailableQorbsSensorData() : nullptr;
    if (!values)
        return;
    // The triggers watch values of this configuration's own list.
    auto *source = qobject_cast<DataObjectModel *>(values->sourceModel());
    for (int valueRow = 0; valueRow < values->rowCount(); ++valueRow) {
        auto *value = qobject_cast<AvailableQorbsSensorDataType *>(objectAtRow(values, valueRow));
        if (!value)
            continue;
        // Compared by name and base unit, not by pointer, because the watched object may belong to
        // another list.
        auto sameValue = [value](const AvailableQorbsSensorDataType *watched) {
            return watched && watched->sensorValueDescription().name == value->sensorValueDescription().name
                    && watched->baseUnit() == value->baseUnit();
        };
        // The value list has a single current row, so if the start trigger watches row 1 and the
        // alert trigger row 4, it ends on row 4.
        auto select = [&] {
            values->setCurrentIndex(valueRow);
            if (source)
                source->setCurrentIndex(values->getSourceModelIndex(valueRow));
        };
        if (LoggerConfigStartTriggerType *start = m_current->currentLoggerConfigStartTrigger();
            start && sameValue(start->selectedTriggerQorbsSensorData())) {
            select();
            start->setSelectedTriggerQorbsSensorData(value);
        }
        if (LoggerConfigStopTriggerType *stop = m_current->currentLoggerConfigStopTrigger();
            stop && sameValue(stop->selectedTriggerQorbsSensorData())) {
            select();
            stop->setSelectedTriggerQorbsSensorData(value);
        }
        if (LoggerConfigAlertTriggerType *alert = m_current->currentLoggerConfigAlertTrigger();
            alert && sameValue(alert->selectedAlertTriggerQobrsSensorData())) {
            select();
            alert->setSelectedAlertTriggerQobrsSensorData(value);
        }
    }
}

// Selects the first configuration in sorted order with this number that either has the current
// one's sensor type or is still unnamed. The current selection stays when none fits.
void LoggerConfig::selectCurrentLoggerConfigDataFromProfileNumber(int profileNumber)
{
    if (!m_sortedConfigurations)
        return;
    const QString currentName = sensorNameOf(m_current);
    for (int row = 0; row < m_sortedConfigurations->rowCount(); ++row) {
        const LoggerConfigDataType *configuration = configurationAtSortedRow(row);
        if (!configuration || configuration->currentLoggerConfigProfile() != profileNumber)
            continue;
        const QString name = sensorNameOf(configuration);
        if ((!name.isEmpty() && name == currentName) || configuration->currentLoggerConfigProfileName() == unnamed()) {
            selectCurrentLoggerConfigData(row);
            return;
        }
    }
}

void LoggerConfig::renumberProfilesOf(const QString &qorbsSensName)
{
    if (qorbsSensName.isEmpty() || !m_configurations)
        return;
    // As the logger's folders are renumbered: the saved profiles keep their
    // order by number and count from 1; unsaved ones follow them.
    QList<LoggerConfigDataType *> named;
    QList<LoggerConfigDataType *> unsaved;
    for (int row = 0; row < m_configurations->count(); ++row) {
        LoggerConfigDataType *configuration = m_configurations->get(row);
        if (!configuration || sensorNameOf(configuration) != qorbsSensName)
            continue;
        (configuration->currentLoggerConfigProfileName() == unnamed() ? unsaved : named).append(configuration);
    }
    // A stable sort keeps list order among equal numbers.
    std::stable_sort(named.begin(), named.end(), [](const LoggerConfigDataType *a, const LoggerConfigDataType *b) {
        return a->currentLoggerConfigProfile() < b->currentLoggerConfigProfile();
    });
    // Counting runs on from the named into the unsaved ones: named profiles 1 and 3 with one
    // unsaved become 1, 2 and 3.
    int number = 0;
    for (LoggerConfigDataType *configuration : std::as_const(named))
        configuration->setCurrentLoggerConfigProfile(++number);
    for (LoggerConfigDataType *configuration : std::as_const(unsaved))
        configuration->setCurrentLoggerConfigProfile(++number);
}

// Looks for the configuration file itself, so a profile folder without it does not count as
// stored. The const_cast is there only because profileFolder takes a non-const pointer.
bool LoggerConfig::hasStoredProfile(const LoggerConfigDataType *configuration) const
{
    const QString folder = LoggerConfigExport::profileFolder(const_cast<LoggerConfigDataType *>(configuration));
    // With an empty folder name the path below would point at a file directly in the storage root,
    // which is no profile of this configuration.
    if (folder.isEmpty() || !m_storageDetection.hasStoragePath())
        return false;
    return QFileInfo::exists(m_storageDetection.storagePath() + QLatin1Char('/') + folder + QLatin1Char('/')
                             + m_export.configFileName);
}

bool LoggerConfig::isCurrentLoggerConfigurationStored() const
{
    return m_current && hasStoredProfile(m_current);
}

// Deletes the profile on the logger first, then the list entry, then renumbers the sensor's
// remaining profiles and picks a new current configuration. On failure it returns false with the
// reason in m_lastError and leaves the list unchanged.
bool LoggerConfig::removeLoggerConfigDataFromIndex(int row)
{
    m_lastError.clear();
    LoggerConfigDataType *configuration = configurationAtSortedRow(row);
    if (!configuration) {
        m_lastError = tr("No configuration is chosen.");
        return false;
    }
    // Taken now because the configuration no longer exists when the renumbering needs the name.
    const QString sensorName = sensorNameOf(configuration);
    // A configuration never saved has no profile on the logger to delete
    // (and the folder of its number may be another profile's). Without the
    // logger only an unnamed one can be told apart as never saved.
    const bool saved = m_storageDetection.hasStoragePath()
            ? hasStoredProfile(configuration)
            : configuration->currentLoggerConfigProfileName() != unnamed();
    if (saved && !m_export.removeConfiguration(configuration)) {
        m_lastError = m_export.lastError();
        return false;
    }

    const bool wasCurrent = configuration == m_current;
    const int sourceRow = m_sortedConfigurations->getSourceModelIndex(row);
    // The list deletes the configuration once it has left: nothing may
    // still hold it as current by then.
    if (wasCurrent)
        setCurrent(nullptr);
    m_configurations->remove(sourceRow);
    // Only a deleted stored profile leaves a gap in the numbers; dropping an unsaved entry leaves
    // them alone.
    if (saved)
        renumberProfilesOf(sensorName);

    emit loggerConfigDataChanged(m_configurations);
    emit loggerConfigSortedLoggerConfigDataChanged(m_sortedConfigurations);

    // Removing row 2 selects row 1. Removing row 0 selects the new first row only if the removed
    // one was current, otherwise the current one stays. When the last entry goes and was current,
    // a new unlisted one takes its place.
    const int rows = m_sortedConfigurations->rowCount();
    if (row >= 1 && rows > 0)
        selectCurrentLoggerConfigData(row - 1);
    else if (wasCurrent && rows > 0)
        selectCurrentLoggerConfigData(0);
    else if (wasCurrent)
        setUnlistedCurrent(createLoggerConfigDataType());
    return true;
}

void LoggerConfig::restoreCurrentLoggerConfigurationData()
{
    if (!m_current)
        return;
    // An unnamed configuration was never saved, so there is nothing to restore it from.
    const QString name = m_current->currentLoggerConfigProfileName();
    if (name.isEmpty() || name == unnamed())
        return;
    m_import.restoreConfiguration(m_current);
    // Emitted directly, since setCurrent would stay silent for the same pointer although its
    // contents were read again.
    emit currentLoggerConfigDataTypeChanged(m_current);
}

bool LoggerConfig::writeCurrentLoggerConfiguration()
{
    m_lastError.clear();
    if (!m_current) {
        m_lastError = tr("No configuration is chosen.");
        return false;
    }
    // An unnamed profile would not count among the saved ones, and the next
    // new profile would be written over it.
    const QString name = m_current->currentLoggerConfigProfileName().trimmed();
    if (name.isEmpty() || name == unnamed()) {
        m_lastError = tr("Give the configuration a name before saving it.");
        return false;
    }
    if (!m_export.writeConfiguration(m_current)) {
        m_lastError = m_export.lastError();
        return false;
    }
    return true;
}

// Start and stop trigger values begin one above the list index, so index 0 sets 1; the alert
// trigger takes the index as it is.
void LoggerConfig::selectLoggerConfigStartTrigger(int index)
{
    if (m_current && m_current->currentLoggerConfigStartTrigger())
        m_current->currentLoggerConfigStartTrigger()->setStartTriggerName(index + 1);
}

void LoggerConfig::selectLoggerConfigStopTrigger(int index)
{
    if (m_current && m_current->currentLoggerConfigStopTrigger())
        m_current->currentLoggerConfigStopTrigger()->setStopTriggerName(index + 1);
}

void LoggerConfig::selectLoggerConfigAlertTrigger(int index)
{
    if (m_current && m_current->currentLoggerConfigAlertTrigger())
        m_current->currentLoggerConfigAlertTrigger()->setAlertTriggerName(index);
}

// Shared by the three methods below: makes the row current in the configuration's value proxy and
// its source, and returns the value object. A row outside the list changes nothing and returns
// null.
AvailableQorbsSensorDataType *LoggerConfig::selectTriggerValue(int row)
{
    FilterProxyModel *values = m_current ? m_current->sortedAvailableQorbsSensorData() : nullptr;
    if (!values || row < 0 || row >= values->rowCount())
        return nullptr;
    values->setCurrentIndex(row);
    if (auto *source = qobject_cast<DataObjectModel *>(values->sourceModel()))
        source->setCurrentIndex(values->getSourceModelIndex(row));
    return qobject_cast<AvailableQorbsSensorDataType *>(objectAtRow(values, row));
}

void LoggerConfig::selectLoggerConfigStartQorbsSensorData(int row)
{
    if (!m_current)
        return;
    AvailableQorbsSensorDataType *value = selectTriggerValue(row);
    // Null is passed on too, so a row outside the list hands the trigger no value instead of
    // keeping the earlier choice.
    if (LoggerConfigStartTriggerType *trigger = m_current->currentLoggerConfigStartTrigger())
        trigger->setSelectedTriggerQorbsSensorData(value);
}

void LoggerConfig::selectLoggerConfigStopQorbsSensorData(int row)
{
    if (!m_current)
        return;
    AvailableQorbsSensorDataType *value = selectTriggerValue(row);
    if (LoggerConfigStopTriggerType *trigger = m_current->currentLoggerConfigStopTrigger())
        trigger->setSelectedTriggerQorbsSensorData(value);
}

void LoggerConfig::selectLoggerConfigAlertQorbsSensorData(int row)
{
    if (!m_current)
        return;
    AvailableQorbsSensorDataType *value = selectTriggerValue(row);
    if (LoggerConfigAlertTriggerType *trigger = m_current->currentLoggerConfigAlertTrigger())
        trigger->setSelectedAlertTriggerQobrsSensorData(value);
}

} // namespace Tamvorin
