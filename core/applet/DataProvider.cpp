#include "DataProvider.h"

#include "core/device/Clock.h"
#include "core/device/Device.h"
#include "core/device/DeviceProvider.h"
#include "core/measurement/TranslationGeneration.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <map>
#include <cmath>

namespace Tamvorin {

namespace {

const char *const DeviceDataTypeContext = "Tamvorin::DeviceDataType";

// Sensor modules whose pressure channel is a draft measurement.
constexpr std::array<int, 10> DraftQorbsIds = {10, 20, 29, 30, 31, 33, 41, 45, 46, 52};

// Ids 256 to 263 are the dataset entries: their value is the whole message,
// without a label of its own.
bool isDatasetEntry(int id)
{
    return id >= 256 && id <= 263;
}

QString twoDigits(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

DataProvider::DataProvider(QObject *parent)
    : QObject(parent)
    , m_valueLogger(DataLogger::Kind_EverySample)
    , m_minimumLogger(DataLogger::Kind_Minimum)
    , m_maximumLogger(DataLogger::Kind_Maximum)
    , m_averageLogger(DataLogger::Kind_Average)
    , m_clock(Clock::system())
{
    m_minimumLogger.setAutoAddConfigurations(true);
    m_maximumLogger.setAutoAddConfigurations(true);
    m_averageLogger.setAutoAddConfigurations(true);
}

DataProvider::DataProvider(DeviceProvider *deviceProvider, QObject *parent)
    : DataProvider(parent)
{
    m_deviceProvider = deviceProvider;
    if (deviceProvider) {
        connect(deviceProvider, &DeviceProvider::deviceChanged, this, &DataProvider::onDeviceChanged);
        // An instrument that is current already must reach the applet without
        // waiting for the next change of instrument.
        onDeviceChanged(deviceProvider->device());
    }
    connect(this, &DataProvider::unitChanged, this, &DataProvider::onUnitChanged);
}

DataProvider::~DataProvider() = default;

QString DataProvider::entityKey(int qorbsId, int id, int position)
{
    return twoDigits(qorbsId) + QLatin1Char('_') + twoDigits(id) + QLatin1Char('_') + twoDigits(position);
}

QString DataProvider::entityKey(const MeasurementEntity &entity)
{
    return entityKey(entity.description.qorbsId, entity.description.id, entity.position);
}

void DataProvider::setClock(const Clock *clock)
{
    m_clock = clock ? clock : Clock::system();
}

QDateTime DataProvider::now() const
{
    return m_clock->now();
}

// --- visibility of the statistics -----------------------------------------------

void DataProvider::setMinimumVisibleList(QList<bool> list)
{
    m_minimumVisible = list;
}

void DataProvider::setMaximumVisibleList(QList<bool> list)
{
    m_maximumVisible = list;
}

void DataProvider::setAverageVisibleList(QList<bool> list)
{
    m_averageVisible = list;
}

bool DataProvider::isMinimumVisible(int index) const
{
    return index >= 0 && index < m_minimumVisible.size() && m_minimumVisible.at(index);
}

bool DataProvider::isMaximumVisible(int index) const
{
    return index >= 0 && index < m_maximumVisible.size() && m_maximumVisible.at(index);
}

bool DataProvider::isAverageVisible(int index) const
{
    return index >= 0 && index < m_averageVisible.size() && m_averageVisible.at(index);
}

// --- device binding ---------------------------------------------------------------

Device *DataProvider::device() const
{
    return m_device;
}

DeviceProvider *DataProvider::deviceProvider() const
{
    return m_deviceProvider;
}

void DataProvider::disconnectDevice()
{
    for (const QMetaObject::Connection &link : std::as_const(m_deviceLinks))
        disconnect(link);
    m_deviceLinks.clear();
}

void DataProvider::onDeviceChanged(Tamvorin::Device *device)
{
    // The replaced device may still report until it is deleted; its data must
    // not reach this applet any more.
    disconnectDevice();
    m_device = device;
    if (device) {
        m_deviceLinks = {
            connect(device, &Device::connectedStatusChanged, this, &DataProvider::onConnectedStatusChanged),
            connect(device, &Device::deviceDataChanged, this, &DataProvider::onDeviceDataChanged),
            connect(device, &Device::measurementDataChanged, this, &DataProvider::onMeasurementDataChanged),
        };
    }
    m_deviceTypeCode.clear();
    m_spareMaps = {};
    m_currentData.clear();
    m_currentDataUnedited.clear();
    m_minimumLogger.reset();
    m_maximumLogger.reset();
    m_averageLogger.reset();
    m_lastEmission = QDateTime();
}

void DataProvider::onConnectedStatusChanged(bool isDeviceConnected)
{
    if (!isDeviceConnected) {
        m_valueLogger.stopLogging();
        return;
    }
    m_valueLogger.reset();
    m_minimumLogger.reset();
    m_maximumLogger.reset();
    m_averageLogger.reset();
    m_lastEmission = QDateTime();
}

void DataProvider::onDeviceDataChanged()
{
    if (m_device)
        m_deviceTypeCode = m_device->deviceTypeCode();
}

void DataProvider::onUnitChanged()
{
    m_valueLogger.reset();
    m_minimumLogger.reset();
    m_maximumLogger.reset();
    m_averageLogger.reset();
}

// --- passes -----------------------------------------------------------------------

void DataProvider::onMeasurementDataChanged()
{
    if (!m_device)
        return;
    m_incrementRequested = false;

    // The stages below change the map: taken, it is changed without copies.
    // A provider whose first stage selects the visible entries gets them
    // selected as the map is made, without copies of the others; the raw
    // table needs them all.
    MeasurementEntityMultiMap data;
    const std::optional<bool> selection = m_rawValueTableEnabled ? std::nullopt : deviceDataSelection();
    if (selection) {
        // The map of the pass before the last is usually held by nobody else
        // by now: its nodes take this pass's entries.
        MeasurementEntityMultiMap &spare = m_spareMaps[m_nextSpareMap];
        selectEntries(data, m_device->measurementData(), *selection, &spare);
        m_preselection = selection;
    } else {
        data = m_device->takeMeasurementDataSortedByPosition();
        // The raw table records what the instrument sent, before any stage.
        if (m_rawValueTableEnabled)
            appendRawValueRows(data);
    }

    runStages(data);
    if (selection) {
        m_preselection.reset();
        m_spareMaps[m_nextSpareMap] = data;
        m_nextSpareMap = 1 - m_nextSpareMap;
    }

    if (!m_hold) {
        // Four loggers take the same values: their texts are read as numbers
        // and their times converted once, as long as no slot of a logger's
        // signals has replaced the data.
        const MeasurementEntityMultiMap read = m_currentData;
        const QList<double> numbers = DataLogger::valueNumbers(read);
        const QList<qint64> times = DataLogger::epochTimes(read);
        // Handed on as they are, not as copies.
        const QList<double> noNumbers;
        const QList<qint64> noTimes;
        for (DataLogger *logger : {&m_valueLogger, &m_minimumLogger, &m_maximumLogger, &m_averageLogger}) {
            const bool unchanged = m_currentData.isSharedWith(read);
            logger->updateData(m_currentData, unchanged ? numbers : noNumbers, unchanged ? times : noTimes, false);
        }
        // The first entity's time is converted already.
        const bool unchanged = m_currentData.isSharedWith(read) && !times.isEmpty();
        emitDataChangedThrottled(unchanged ? std::optional<qint64>(times.first()) : std::nullopt);
    }
    emit currentDataChanged(m_currentData);

    if (m_incrementRequested)
        emit requestIncrementWorkflowState();
}

void DataProvider::onLocalMeasurementDataChanged(Tamvorin::MeasurementEntityMultiMap dataMap)
{
    MeasurementEntityMultiMap data = dataMap;
    runStages(data);
    emit dataChanged(m_currentData);
    emit currentDataChanged(m_currentData);
}

void DataProvider::runStages(MeasurementEntityMultiMap &data)
{
    processDeviceData(data);

    if (m_zeroPointMasking) {
        // A module that still zeroes keeps the mask at its full length, so the
        // values stay masked while it zeroes and for the usual passes after it.
        if (applyZeroPointMasking(data))
            m_maskingPasses = ZeroPointMaskingPasses;
        else
            --m_maskingPasses;
        if (m_maskingPasses <= 0) {
            m_maskingPasses = 0;
            m_zeroPointMasking = false;
        }
    }

    updateSensorState(data);
    addCalculatedValues(data);
    convertUnits(data);
    postProcessData(data);

    m_currentDataUnedited = data;
    if (!m_userEdits.isEmpty() && !m_applyingUserEdits) {
        m_applyingUserEdits = true;
        applyEditsTo(data, m_userEdits);
        m_applyingUserEdits = false;
    }
    m_currentData = data;
}

void DataProvider::emitDataChangedThrottled(std::optional<qint64> firstTimeMs)
{
    const QDateTime t = m_currentData.isEmpty() ? QDateTime() : m_currentData.cbegin()->dateTime;
    const QTime interval = m_valueLogger.loggingInterval();
    const int intervalMs = interval.isValid() ? QTime(0, 0).msecsTo(interval) : DefaultDataChangedIntervalMs;
    const qint64 threshold = qint64(intervalMs) - m_valueLogger.loggingIntervalTolerance();

    // The last emission's instant is kept: converting a local time asks the
    // system for its time zone.
    const qint64 tMs = t.isValid() ? (firstTimeMs ? *firstTimeMs : t.toMSecsSinceEpoch()) : 0;
    bool emitNow = m_lastEmission.isNull();
    if (!emitNow) {
        // As QDateTime::msecsTo: 0 when either time is invalid.
        const qint64 elapsed = t.isValid() && m_lastEmission.isValid() ? tMs - m_lastEmissionMs : 0;
        // Time stamps that went back (the computer's clock was set back) start
        // a new time line instead of freezing the views until it catches up.
        emitNow = elapsed >= threshold || elapsed < 0;
    }
    if (!emitNow)
        return;
    m_lastEmission = t;
    m_lastEmissionMs = tMs;
    emit dataChanged(m_currentData);
}

// --- stages -----------------------------------------------------------------------

void DataProvider::processDeviceData(MeasurementEntityMultiMap &data)
{
    selectVisibleEntries(data, false);
}

void DataProvider::updateSensorState(MeasurementEntityMultiMap &)
{
}

void DataProvider::addCalculatedValues(MeasurementEntityMultiMap &)
{
}

void DataProvider::convertUnits(MeasurementEntityMultiMap &)
{
}

void DataProvider::postProcessData(MeasurementEntityMultiMap &)
{
}

std::optional<bool> DataProvider::deviceDataSelection() const
{
    return std::nullopt;
}

void DataProvider::selectVisibleEntries(MeasurementEntityMultiMap &data, bool extended)
{
    // The map of a device pass may be selected already.
    if (m_preselection && *m_preselection == extended) {
        m_preselection.reset();
        return;
    }
    selectEntries(data, MeasurementEntityMultiHash(), extended, nullptr);
}

void DataProvider::selectEntries(MeasurementEntityMultiMap &data, const MeasurementEntityMultiHash &deviceData,
                                 bool extended, MeasurementEntityMultiMap *spare)
{
    // Only the extended selection of the product test renames entries.
    const bool productTest = extended && QCoreApplication::applicationName().contains(QLatin1String("Tamvorin link"));
    if (productTest) {
        // Translated once per language, not on every pass.
        const std::optional<quint64> generation = translationGeneration();
        if (!generation || m_pressureNameGeneration != generation) {
            m_pressureName = QCoreApplication::translate(DeviceDataTypeContext,
                                                         QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Pressure"));
            m_pressureNameGeneration = generation;
        }
    }
    const QString &pressureName = m_pressureName;

    auto keep = [extended](const MeasurementValueDescription &description) {
        const int category = description.measurementCategory;
        return description.visible
                && (category == MeasurementValueDescription::MeasurementCategory_Measured
                    || category == MeasurementValueDescription::MeasurementCategory_Setting
                    || (extended && category == MeasurementValueDescription::MeasurementCategory_Information));
    };
    auto adjust = [this, productTest, &pressureName](MeasurementEntity &entity) {
        MeasurementValueDescription &description = entity.description;
        if (isDatasetEntry(description.id)) {
            description.title.clear();
            description.name.clear();
        } else if (productTest) {
            if (description.name == pressureName
                && DeviceDataTypeGroupMap::lowestGroupById().value(description.id, -1) == PressureQuantityGroup
                && std::find(DraftQorbsIds.cbegin(), DraftQorbsIds.cend(), int(description.qorbsId))
                        != DraftQorbsIds.cend()) {
                description.name = QCoreApplication::translate(DeviceDataTypeContext,
                                                               QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Draft"));
            } else if (description.id == 78) {
                if (entity.value == QLatin1String("true"))
                    entity.value = QCoreApplication::translate(DeviceDataTypeContext,
                                                               QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Yes"));
                else if (entity.value == QLatin1String("false"))
                    entity.value = QCoreApplication::translate(DeviceDataTypeContext,
                                                               QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "No"));
            }
        }
    };

    if (!deviceData.isEmpty()) {
        const std::function<bool(const MeasurementEntity &)> keepEntity = [&keep](const MeasurementEntity &entity) {
            return keep(entity.description);
        };
        // The device may list its data's entities: the list is read instead
        // of the hash, whose walk passes every empty bucket.
        const QList<const MeasurementEntity *> *entities =
                m_device ? m_device->measurementEntitiesOf(deviceData) : nullptr;
        data = selectedEntityMapByPosition(deviceData, keepEntity, std::ref(adjust), spare, entities);
        return;
    }

    // Built as a standard map with the end as hint: the keys come in order.
    std::multimap<int, MeasurementEntity> result;
    int index = 0;
    if (data.isDetached()) {
        // A map nobody else holds gives its nodes away: no entity is copied
        // and no node allocated again.
        std::multimap<int, MeasurementEntity> source = std::move(data).toStdMultiMap();
        for (auto it = source.begin(); it != source.end();) {
            const auto current = it++;
            if (!keep(current->second.description))
                continue;
            auto node = source.extract(current);
            node.key() = index++;
            adjust(node.mapped());
            result.insert(result.cend(), std::move(node));
        }
    } else {
        for (auto it = data.cbegin(); it != data.cend(); ++it) {
            if (!keep(it->description))
                continue;
            adjust(result.emplace_hint(result.cend(), index++, *it)->second);
        }
    }
    data = MeasurementEntityMultiMap(std::move(result));
}

// --- zero-point masking -----------------------------------------------------------

void DataProvider::startZeroPointMasking()
{
    m_zeroPointMasking = true;
    m_maskingPasses = ZeroPointMaskingPasses;
}

bool DataProvider::applyZeroPointMasking(MeasurementEntityMultiMap &data) const
{
    // Only pressure modules and the type "410" report zeroing in their status.
    const bool reportsZeroing =
            m_deviceTypeCode.startsWith(QLatin1Char('3')) || m_deviceTypeCode == QLatin1String("410");
    bool zeroing = false;
    MeasurementEntityMultiMap result;
    int index = 0;
    for (auto it = data.cbegin(); it != data.cend(); ++it) {
        MeasurementEntity entity = *it;
        if (reportsZeroing
            && (entity.sensorStatus == ZeroingSensorStatusA || entity.sensorStatus == ZeroingSensorStatusB))
            zeroing = true;
        if (entity.description.measurementCategory == MeasurementValueDescription::MeasurementCategory_Measured)
            entity.value = QString::number(0.0, 'f', entity.description.precision.decimals());
        result.insert(index, entity);
        ++index;
    }
    data = result;
    return zeroing;
}

// --- user edits -------------------------------------------------------------------

void DataProvider::applyEditsTo(MeasurementEntityMultiMap &data, const UserEditHash &edits)
{
    for (auto edit = edits.cbegin(); edit != edits.cend(); ++edit) {
        const QString &newName = edit.value().first;
        const QString &newValue = edit.value().second;
        if (newName.isEmpty() && newValue.isEmpty())
            continue;
        const QStringList parts = edit.key().split(QLatin1Char('_'));
        if (parts.size() != 3)
            continue;
        bool okQorbsId = false;
        bool okId = false;
        bool okPosition = false;
        const int qorbsId = parts.at(0).toInt(&okQorbsId);
        const int id = parts.at(1).toInt(&okId);
        const int position = parts.at(2).toInt(&okPosition);
        if (!okQorbsId || !okId || !okPosition)
            continue;
        for (auto it = data.begin(); it != data.end(); ++it) {
            if (int(it->description.qorbsId) != qorbsId || it->description.id != id || it->position != position)
                continue;
            if (!newName.isEmpty())
                it->description.name = newName;
            if (!newValue.isEmpty())
                it->value = newValue;
            break;
        }
    }
}

void DataProvider::applyUserEdits(Tamvorin::UserEditHash edits)
{
    if (edits.isEmpty() || m_applyingUserEdits)
        return;
    m_applyingUserEdits = true;
    for (auto it = edits.cbegin(); it != edits.cend(); ++it)
        m_userEdits.insert(it.key(), it.value());
    applyEditsTo(m_currentData, edits);
    // A correction made on held values belongs to the held result too.
    if (m_hold)
        applyEditsTo(m_heldData, edits);
    m_applyingUserEdits = false;
    emit dataChanged(displayData());
    emit currentDataChanged(m_currentData);
}

void DataProvider::dropUserEdits()
{
    if (m_userEdits.isEmpty())
        return;
    m_userEdits.clear();
    // Show the instrument's own values again right away, not only from the next pass.
    m_currentData = m_currentDataUnedited;
    if (m_hold)
        m_heldData = m_heldDataUnedited;
    if (!m_currentData.isEmpty()) {
        emit dataChanged(displayData());
        emit currentDataChanged(m_currentData);
    }
}

void DataProvider::discardUserEdits()
{
    dropUserEdits();
}

// --- hold, statistics, logging ----------------------------------------------------

void DataProvider::setHold(bool hold)
{
    if (m_device)
        onMeasurementDataChanged();
    m_hold = hold;
    if (hold) {
        m_heldData = m_currentData;
        m_heldDataUnedited = m_currentDataUnedited;
        m_heldMinimum = heldStatistic(m_minimumLogger, DataLogger::Kind_Minimum);
        m_heldMaximum = heldStatistic(m_maximumLogger, DataLogger::Kind_Maximum);
        m_heldAverage = heldStatistic(m_averageLogger, DataLogger::Kind_Average);
    } else {
        m_heldData.clear();
        m_heldDataUnedited.clear();
        m_heldMinimum.clearValues();
        m_heldMaximum.clearValues();
        m_heldAverage.clearValues();
    }
}

QDateTime DataProvider::firstEntityDateTime() const
{
    const MeasurementEntityMultiMap &data = displayData();
    return data.isEmpty() ? QDateTime() : data.cbegin()->dateTime;
}

void DataProvider::setStatisticsLogging(bool statisticsLogging)
{
    m_statisticsLogging = statisticsLogging;
    for (DataLogger *logger : {&m_minimumLogger, &m_maximumLogger, &m_averageLogger}) {
        if (statisticsLogging)
            logger->startLogging();
        else
            logger->stopLogging();
    }
}

void DataProvider::resetMinMax()
{
    m_minimumLogger.reset();
    m_maximumLogger.reset();
}

void DataProvider::resetAverage()
{
    m_averageLogger.reset();
}

void DataProvider::clearLoggedData()
{
    m_valueLogger.reset();
    m_rawValueTable.clear();
    m_minimumLogger.reset();
    m_maximumLogger.reset();
    m_averageLogger.reset();
    dropUserEdits();
}

void DataProvider::logLastSample()
{
    m_valueLogger.updateWithLastData();
}

LoggedDataType DataProvider::heldStatistic(const DataLogger &logger, DataLogger::Kind kind) const
{
    // The statistic loggers take every pass, the series one row per interval:
    // a recording's minimum, maximum and average are those of its rows, as its
    // report and its CSV file show them.
    const LoggedDataType &series = m_valueLogger.loggedData();
    LoggedDataType table = logger.loggedData();
    if (series.rowCount() == 0)
        return table;
    const LoggedDataType summary = DataLogger::seriesSummary(series, kind);
    if (table.rowCount() == 0)
        table.appendValues(summary.lastDateTime(), QList<double>());
    for (int channel = 0; channel < summary.channelCount(); ++channel) {
        const MeasurementValueDescription &description = summary.description(channel);
        int held = int(table.descriptions().indexOf(description));
        if (held < 0) {
            table.addDescription(description);
            held = table.channelCount() - 1;
        }
        table.setValue(held, 0, summary.value(channel, 0));
        table.setPrecision(held, description.precision);
    }
    return table;
}

QString DataProvider::statisticText(Statistic statistic, const MeasurementEntity &entity,
                                    const QLocale &locale) const
{
    const LoggedDataType *table = nullptr;
    switch (statistic) {
    case Minimum:
        table = m_hold ? &m_heldMinimum : &m_minimumLogger.loggedData();
        break;
    case Maximum:
        table = m_hold ? &m_heldMaximum : &m_maximumLogger.loggedData();
        break;
    case Average:
        table = m_hold ? &m_heldAverage : &m_averageLogger.loggedData();
        break;
    }
    if (table->rowCount() < 1)
        return QString();
    for (int channel = 0; channel < table->channelCount(); ++channel) {
        const MeasurementValueDescription &description = table->description(channel);
        if (description != entity.description)
            continue;
        const double value = table->value(channel, 0);
        if (std::isnan(value))
            return missingValueText();
        return locale.toString(value, 'f', description.precision.decimals());
    }
    return QString();
}

QString DataProvider::minimumValueText(const MeasurementEntity &entity) const
{
    return statisticText(Minimum, entity, m_locale);
}

QString DataProvider::maximumValueText(const MeasurementEntity &entity) const
{
    return statisticText(Maximum, entity, m_locale);
}

QString DataProvider::averageValueText(const MeasurementEntity &entity) const
{
    return statisticText(Average, entity, m_locale);
}

// --- raw-value table ----------------------------------------------------------------

void DataProvider::setRawValueTableEnabled(bool enabled)
{
    m_rawValueTableEnabled = enabled;
    if (enabled)
        m_rawValueTable.clear();
}

void DataProvider::appendRawValueRows(const MeasurementEntityMultiMap &data)
{
    // A pass without values would leave the header without column names.
    if (data.isEmpty())
        return;
    if (m_rawValueTable.isEmpty()) {
        m_rawValueTable.append(QStringList{data.cbegin()->description.deviceSerialNumber});
        QStringList names;
        names.reserve(2 * data.size());
        for (const MeasurementEntity &entity : data) {
            names.append(entity.description.name);
            names.append(QCoreApplication::translate("Tamvorin::QorbsSensorStatusDescription",
                                                     "Status %1")
                                 .arg(entity.description.name));
        }
        m_rawValueTable.append(names);
    }
    QStringList values;
    values.reserve(2 * data.size());
    for (const MeasurementEntity &entity : data) {
        values.append(entity.value);
        values.append(QString::number(entity.sensorStatus));
    }
    m_rawValueTable.append(values);
}

// --- project information ------------------------------------------------------------

void DataProvider::setProjectInformationTexts(const QString &label1, const QString &value1, const QString &label2,
                                              const QString &value2, const QString &label3, const QString &value3,
                                              const QString &label4, const QString &value4, const QString &label5,
                                              const QString &value5)
{
    m_projectInformation = {label1, value1, label2, value2, label3, value3, label4, value4, label5, value5};
}

QList<QPair<QString, QString>> DataProvider::projectInformationTexts() const
{
    QList<QPair<QString, QString>> pairs;
    for (int i = 0; i < ProjectInformationPairs; ++i)
        pairs.append({m_projectInformation.at(2 * i), m_projectInformation.at(2 * i + 1)});
    return pairs;
}

MeasurementEntity DataProvider::createProjectInformationEntity(QString label, QString value)
{
    MeasurementEntity entity;
    entity.status = MeasurementEntity::EntityStatus_Valid;
    entity.dateTime = now();
    entity.description.id = -1;
    entity.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    entity.description.title = QCoreApplication::translate(
            "TamvorinUi::ProjectManagement", "Project information");
    entity.description.name = label;
    entity.description.unit = 0;
    entity.value = value;
    return entity;
}

MeasurementEntity DataProvider::createDurationEntity(const MeasurementValueDescription &description,
                                                   qint64 seconds) const
{
    const qint64 minutes = seconds / 60;
    const auto twoDigits = [](qint64 number) {
        QString text = QString::number(number);
        if (text.size() == 1)
            text.prepend(QLatin1Char('0'));
        return text;
    };
    MeasurementEntity entity;
    entity.value = twoDigits(minutes) + QLatin1Char(':') + twoDigits(seconds - 60 * minutes);
    entity.status = MeasurementEntity::EntityStatus_Valid;
    entity.dateTime = now();
    entity.description.id = 2;
    entity.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    entity.description.qorbsId = description.qorbsId;
    entity.description.title = description.title;
    entity.description.name = QCoreApplication::translate("Tamvorin::DeviceDataType",
                                                          "Time");
    entity.description.unit = UNIT_TIME_mmss;
    return entity;
}

} // namespace Tamvorin
