#pragma once

#include "core/logger/DataLogger.h"
#include "core/measurement/DeviceDataTypeGroupMap.h"
#include "core/measurement/LoggedDataType.h"
#include "core/measurement/MeasurementEntity.h"
#include "core/measurement/UnitConverterDefault.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QMetaObject>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace Tamvorin {

class Clock;
class Device;
class DeviceProvider;

// Correction of one entity: entity key -> (new name, new value text); an empty
// text leaves that part as the instrument delivered it.
using UserEditHash = QHash<QString, QPair<QString, QString>>;

// The data flow of one applet, between the current instrument and everything
// that shows or stores its values. Each measurement report of the device runs
// one pass on a copy of the device's data through the stages that applet
// providers override (select, sensor state, calculated values, units,
// post-processing), then masks values after a zeroing, applies the user's
// corrections, feeds the four loggers and publishes the result:
//   - currentDataChanged after every pass (also while held);
//   - dataChanged, which rebuilds the data views, at most once per value-logger
//     interval less its tolerance of device time (750 ms without interval).
// Hold freezes what the views and statistics show while passes go on.
//
// Time comes from the entities' time stamps; only the project information
// entity asks the clock (setClock) for "now". Everything runs in the GUI thread.
class DataProvider : public QObject
{
    Q_OBJECT
public:
    // Passes that show zero for measured values after the user zeroed a module.
    static constexpr int ZeroPointMaskingPasses = 6;
    // Throttle interval of dataChanged when the value logger has no interval.
    static constexpr int DefaultDataChangedIntervalMs = 1000;
    // Quantity group of pressure in all its units.
    static constexpr int PressureQuantityGroup = 37;
    // Sensor status bytes by which a module reports that it is zeroing.
    static constexpr int ZeroingSensorStatusA = 130;
    static constexpr int ZeroingSensorStatusB = 131;
    static constexpr int ProjectInformationPairs = 5;

    // Without device: the applet hands its data in through onLocalMeasurementDataChanged,
    // or a device is made current with onDeviceChanged.
    explicit DataProvider(QObject *parent = nullptr);
    // Follows the provider's current device from now on, the one current now included.
    explicit DataProvider(DeviceProvider *deviceProvider, QObject *parent = nullptr);
    ~DataProvider() override;

    // Entity key: qorbsId, id and position, each at least two digits, joined by "_" (05_11_00).
    static QString entityKey(const MeasurementEntity &entity);
    static QString entityKey(int qorbsId, int id, int position);

    virtual void setMinimumVisibleList(QList<bool> list);
    virtual void setMaximumVisibleList(QList<bool> list);
    virtual void setAverageVisibleList(QList<bool> list);
    virtual bool isMinimumVisible(int index) const;
    virtual bool isMaximumVisible(int index) const;
    virtual bool isAverageVisible(int index) const;
    // Masks measured values for the next passes; called right before the
    // zeroing command goes to the module.
    virtual void startZeroPointMasking();
    // Merges the corrections into the stored ones, applies them to the shown
    // data and emits dataChanged and currentDataChanged. Empty: nothing happens.
    virtual void applyUserEdits(Tamvorin::UserEditHash edits);

public slots:
    // Local pass: the stages on a copy of the given data, then both signals,
    // unthrottled and also while held. Loggers and raw table stay untouched.
    virtual void onLocalMeasurementDataChanged(Tamvorin::MeasurementEntityMultiMap dataMap);

public:
    // Keeps visible entities of category 1 and 3 (and 4 when extended) and
    // re-keys them 0..n-1 in key order.
    virtual void selectVisibleEntries(MeasurementEntityMultiMap &data, bool extended);
    // The extended argument of the selectVisibleEntries call processDeviceData
    // begins with, when it begins so: a device pass then makes the map of only
    // those entries, and that first call leaves it as it is. nullopt (the
    // default): the pass hands over all entries. A class that overrides
    // processDeviceData or selectVisibleEntries answers for its own.
    virtual std::optional<bool> deviceDataSelection() const;
    // The stages of a pass, in this order; the base selects without extension
    // in the first and does nothing in the others.
    virtual void processDeviceData(MeasurementEntityMultiMap &data);
    virtual void updateSensorState(MeasurementEntityMultiMap &data);
    virtual void addCalculatedValues(MeasurementEntityMultiMap &data);
    virtual void convertUnits(MeasurementEntityMultiMap &data);
    virtual void postProcessData(MeasurementEntityMultiMap &data);
    // A measured-category entity titled "Project information" named label.
    virtual MeasurementEntity createProjectInformationEntity(QString label, QString value);
    // An elapsed-time row of the described channel (its qorbsId and title):
    // "Time" in mm:ss, minutes and seconds each of at least two digits
    // (59 s "00:59", 6000 s "100:00"), valid, stamped now, id 2.
    MeasurementEntity createDurationEntity(const MeasurementValueDescription &description, qint64 seconds) const;

    const MeasurementEntityMultiMap &currentData() const { return m_currentData; }
    // The held snapshot while hold is on, else the current data.
    const MeasurementEntityMultiMap &displayData() const { return m_hold ? m_heldData : m_currentData; }
    // Time stamp of the first displayed entity; null when there is none.
    QDateTime firstEntityDateTime() const;

    DataLogger *dataLogger() { return &m_valueLogger; }
    DataLogger *minimumDataLogger() { return &m_minimumLogger; }
    DataLogger *maximumDataLogger() { return &m_maximumLogger; }
    DataLogger *averageDataLogger() { return &m_averageLogger; }
    UnitConverterDefault *unitConverter() { return &m_unitConverter; }
    const DeviceDataTypeGroupMap &quantityGroupMap() const { return m_quantityGroupMap; }

    enum Statistic { Minimum, Maximum, Average };

    // Statistic texts of the entity's channel in the provider's locale with the
    // channel's decimals: "----" for a value that is no number, empty without
    // a logged row or channel. Held tables while hold is on; a channel of the
    // value series holds there the statistic of the series' rows, so that
    // what is shown after a recording is what its rows give.
    QString minimumValueText(const MeasurementEntity &entity) const;
    QString maximumValueText(const MeasurementEntity &entity) const;
    QString averageValueText(const MeasurementEntity &entity) const;
    // The same in the given locale (a report's).
    QString statisticText(Statistic statistic, const MeasurementEntity &entity, const QLocale &locale) const;

    // Runs a pass first, then freezes (on) or releases (off) the shown data and statistics.
    void setHold(bool hold);
    bool isHold() const { return m_hold; }
    void setStatisticsLogging(bool statisticsLogging);
    bool isStatisticsLogging() const { return m_statisticsLogging; }
    void resetMinMax();
    void resetAverage();
    // Resets every logger, empties the raw table and drops the user's corrections.
    void clearLoggedData();
    // Drops the stored corrections and shows the data without them.
    void discardUserEdits();
    const UserEditHash &userEdits() const { return m_userEdits; }

    void setRawValueTableEnabled(bool enabled);
    bool isRawValueTableEnabled() const { return m_rawValueTableEnabled; }
    const QList<QStringList> &rawValueTable() const { return m_rawValueTable; }
    // Logs the value logger's last snapshot once more, whatever its interval.
    void logLastSample();

    void setProjectInformationTexts(const QString &label1, const QString &value1, const QString &label2,
                                    const QString &value2, const QString &label3, const QString &value3,
                                    const QString &label4, const QString &value4, const QString &label5,
                                    const QString &value5);
    // The five (label, value) pairs.
    QList<QPair<QString, QString>> projectInformationTexts() const;

    void setIncrementWorkflowStateRequested(bool requested) { m_incrementRequested = requested; }
    bool isIncrementWorkflowStateRequested() const { return m_incrementRequested; }

    bool isZeroPointMasking() const { return m_zeroPointMasking; }
    int maskingPassesLeft() const { return m_maskingPasses; }

    Device *device() const;
    DeviceProvider *deviceProvider() const;
    QString deviceTypeCode() const { return m_deviceTypeCode; }
    QLocale locale() const { return m_locale; }

    // Where "now" comes from; null restores the system clock.
    void setClock(const Clock *clock);

public slots:
    // Makes the device current: follows its connection, header and measurement
    // signals, forgets the shown data, the statistics and the throttle.
    void onDeviceChanged(Tamvorin::Device *device);
    // Disconnected: the series stops. Connected: every logger restarts and the
    // next pass updates the views at once.
    void onConnectedStatusChanged(bool isDeviceConnected);
    void onDeviceDataChanged();
    // Selected units changed: the loggers' channels carry units, so they restart.
    void onUnitChanged();
    // Device pass.
    void onMeasurementDataChanged();

signals:
    void dataChanged(Tamvorin::MeasurementEntityMultiMap data);
    void currentDataChanged(Tamvorin::MeasurementEntityMultiMap data);
    void unitChanged();
    void requestIncrementWorkflowState();

protected:
    QDateTime now() const;

private:

    // Steps shared by device and local passes: stages, masking, user edits.
    void runStages(MeasurementEntityMultiMap &data);
    // Returns whether a module reported that it is still zeroing.
    bool applyZeroPointMasking(MeasurementEntityMultiMap &data) const;
    static void applyEditsTo(MeasurementEntityMultiMap &data, const UserEditHash &edits);
    // firstTimeMs: the first entity's time as epoch milliseconds, when the caller has it.
    void emitDataChangedThrottled(std::optional<qint64> firstTimeMs = std::nullopt);
    void appendRawValueRows(const MeasurementEntityMultiMap &data);
    // selectVisibleEntries; with device data, the selection is made of it
    // (sorted by position) instead of data's entries, in the nodes of the
    // spare map when they fit (see selectedEntityMapByPosition).
    void selectEntries(MeasurementEntityMultiMap &data, const MeasurementEntityMultiHash &deviceData, bool extended,
                       MeasurementEntityMultiMap *spare);
    // The logger's table, with the statistic of the value series' rows in the
    // series' channels while that has rows.
    LoggedDataType heldStatistic(const DataLogger &logger, DataLogger::Kind kind) const;
    void dropUserEdits();
    void disconnectDevice();

    QLocale m_locale;
    std::array<QString, 2 * ProjectInformationPairs> m_projectInformation;
    QPointer<DeviceProvider> m_deviceProvider;
    QPointer<Device> m_device;
    QList<QMetaObject::Connection> m_deviceLinks;
    UnitConverterDefault m_unitConverter;
    bool m_statisticsLogging = false;
    QString m_deviceTypeCode;
    MeasurementEntityMultiMap m_currentData;
    // The current data before the user's corrections, so that dropping them
    // shows the instrument's values again at once.
    MeasurementEntityMultiMap m_currentDataUnedited;
    DataLogger m_valueLogger;
    DataLogger m_minimumLogger;
    DataLogger m_maximumLogger;
    DataLogger m_averageLogger;
    QList<bool> m_minimumVisible;
    QList<bool> m_maximumVisible;
    QList<bool> m_averageVisible;
    bool m_hold = false;
    MeasurementEntityMultiMap m_heldData;
    MeasurementEntityMultiMap m_heldDataUnedited;
    LoggedDataType m_heldMinimum;
    LoggedDataType m_heldMaximum;
    LoggedDataType m_heldAverage;
    QDateTime m_lastEmission;
    qint64 m_lastEmissionMs = 0; // m_lastEmission as milliseconds since the epoch, while it is valid
    // The translated name of the pressure channel and the translations it was made under.
    QString m_pressureName;
    std::optional<quint64> m_pressureNameGeneration;
    // Set while the stages of a device pass run on a map selected already:
    // the extended argument it was selected with.
    std::optional<bool> m_preselection;
    // The maps of the last two device passes made that way, taken in turn:
    // see onMeasurementDataChanged.
    std::array<MeasurementEntityMultiMap, 2> m_spareMaps;
    int m_nextSpareMap = 0;
    bool m_zeroPointMasking = false;
    int m_maskingPasses = ZeroPointMaskingPasses;
    bool m_incrementRequested = false;
    DeviceDataTypeGroupMap m_quantityGroupMap;
    bool m_rawValueTableEnabled = false;
    QList<QStringList> m_rawValueTable;
    UserEditHash m_userEdits;
    bool m_applyingUserEdits = false;
    const Clock *m_clock;
};

} // namespace Tamvorin
