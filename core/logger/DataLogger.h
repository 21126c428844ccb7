#pragma once

#include "core/measurement/LoggedDataType.h"
#include "core/measurement/MeasurementEntity.h"
#include "core/measurement/MeasurementValueDescription.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QTime>

namespace Tamvorin {

// Turns the stream of measured-value snapshots of an applet into a table of
// logged values. Only measured values (category 1) are logged, one column per
// channel; a channel is identified by description equality. The kind decides
// what a row means: every sample, or a single row with the running maximum,
// minimum, average or the latest sample. A channel's precision is the finest
// its values have arrived with.
//
// Row times come from the time stamps of the entities, never the computer's
// clock, so the interval test follows the instrument's own time. A value
// series with an interval (of more than twice the tolerance) runs on the
// measurement clock: its rows stand at the start plus whole intervals, one per
// interval, whenever the snapshots arrived; an interval that passed without
// one gets a row of NaN, and a second snapshot in an interval makes no row.
// Lives in its owner's thread; no locking, no input or output.
class DataLogger : public QObject
{
    Q_OBJECT
public:
    enum Kind {
        Kind_EverySample = 0,
        Kind_Maximum = 1,
        Kind_Minimum = 2,
        Kind_Average = 3,
        Kind_Latest = 4,
    };
    Q_ENUM(Kind)

    // How much earlier than the interval a row is still accepted.
    static constexpr int DefaultLoggingIntervalToleranceMs = 250;
    // An entity further than this from the row's time contributes no value to the row.
    static constexpr int RowTimeSpreadMs = 50;
    // A series on a clock marks at most this many intervals without a snapshot
    // with rows of NaN; a longer gap stays a gap.
    static constexpr int MaxMissingRowsMarked = 3600;

    explicit DataLogger(int kind, QObject *parent = nullptr);

    const LoggedDataType &loggedData() const { return m_loggedData; }
    // Descriptions of the measured values of the snapshot that last rebuilt the list.
    const QList<MeasurementValueDescription> &availableConfigurations() const { return m_availableConfigurations; }
    const MeasurementEntityMultiMap &lastData() const { return m_lastData; }
    // The next snapshot rebuilds the list of available configurations (after
    // a reset, or while no snapshot with measured values has come).
    bool isRebuildingConfigurations() const { return m_configurationsDirty; }
    int kind() const { return m_kind; }

    // Adds a channel unless an equal one exists; earlier rows get NaN in it.
    void addLoggedConfiguration(const MeasurementValueDescription &description);
    // When on, every channel found while the configurations are rebuilt becomes a column.
    void setAutoAddConfigurations(bool autoAddConfigurations) { m_autoAddConfigurations = autoAddConfigurations; }
    bool autoAddConfigurations() const { return m_autoAddConfigurations; }

    // Minimum spacing of rows; a null time means no spacing.
    void setLoggingInterval(const QTime &loggingInterval) { m_loggingInterval = loggingInterval; }
    QTime loggingInterval() const { return m_loggingInterval; }
    int loggingIntervalTolerance() const { return m_loggingIntervalTolerance; }
    // Offset in ms of the last row from the table's start; 0 without rows.
    qulonglong loggingTime() const;

    void startLogging() { m_loggingActive = true; }
    void stopLogging() { m_loggingActive = false; }
    bool isLogging() const { return m_loggingActive; }

    // Drops the rows (channels stay), the last snapshot and the average state. Emits nothing.
    void clearLoggedValues();
    // Drops rows and channels and the average state; the channels are rebuilt
    // from the next snapshot. Logging state, kind, interval and auto-add stay. Emits nothing.
    void reset();
    // Logs the last snapshot, whatever the interval, unless it is in the
    // table already (a snapshot is one moment; logged twice it would repeat a row).
    void updateWithLastData();

    // The statistic (Kind_Minimum, Kind_Maximum or Kind_Average) of each
    // channel over the rows of a series, as one row at the series' last row
    // time, with the series' channels; NaN for a channel without a number.
    // No row for a series without rows.
    static LoggedDataType seriesSummary(const LoggedDataType &series, Kind kind);
    // The three statistics at once, with one pass over the rows (an export
    // of a long recording writes all three).
    struct SeriesSummaries
    {
        LoggedDataType minimum;
        LoggedDataType maximum;
        LoggedDataType average;
    };
    static SeriesSummaries seriesSummaries(const LoggedDataType &series);
    // The three tables of the series' channels with the given values as
    // their one row, at the series' last time (no row for a series without
    // rows): for statistics taken elsewhere.
    static SeriesSummaries seriesSummaries(const LoggedDataType &series, const QList<double> &minimum,
                                           const QList<double> &maximum, const QList<double> &average);

    // Each entity's value read as a number, in the map's order; NaN where the
    // text is no number. A provider that feeds several loggers reads once.
    static QList<double> valueNumbers(const MeasurementEntityMultiMap &data);
    // As updateData, with the numbers of valueNumbers(data).
    void updateData(const Tamvorin::MeasurementEntityMultiMap &data, const QList<double> &numbers,
                    bool ignoreLoggingInterval);
    // Each entity's time as milliseconds since the epoch, in the map's order; 0
    // where the time is invalid. Local times ask the system for their time
    // zone, so a provider that feeds several loggers converts once.
    static QList<qint64> epochTimes(const MeasurementEntityMultiMap &data);
    // As updateData, with the numbers of valueNumbers(data) and the times of epochTimes(data).
    void updateData(const Tamvorin::MeasurementEntityMultiMap &data, const QList<double> &numbers,
                    const QList<qint64> &times, bool ignoreLoggingInterval);

public slots:
    void updateData(Tamvorin::MeasurementEntityMultiMap data, bool ignoreLoggingInterval);
    void updateData(Tamvorin::MeasurementEntityMultiMap data);

signals:
    void availableConfigurationsChanged(QList<Tamvorin::MeasurementValueDescription> getAvailableConfigurations);
    void loggedDataChanged(Tamvorin::LoggedDataType loggedData);
    void loggingTimeChanged(qulonglong loggingTime);

private:
    // numbers and times: the values as numbers and the times as epoch
    // milliseconds in map order; when a count differs from the map's, they
    // are read here. When the available configurations are announced first,
    // the rest works on copies, so a slot that changes the caller's map
    // then changes nothing here; after that no slot runs before the end.
    void update(const MeasurementEntityMultiMap &data, const QList<double> &numbers, const QList<qint64> &times,
                bool ignoreLoggingInterval);
    void logSnapshot(const MeasurementEntityMultiMap &data, const QList<double> &numbers,
                     const QList<qint64> &times, bool ignoreLoggingInterval);
    void rebuildAvailableConfigurations(const MeasurementEntityMultiMap &data);
    void applyRow(const QDateTime &rowTime, qint64 rowTimeMs, const QList<double> &row);
    // The channel whose description equals this one; -1 when there is none.
    int channelOf(const MeasurementValueDescription &description);
    // As channelOf, for the entity at this index of a snapshot: the channel
    // found there in the last snapshot is tried first.
    int channelAt(qsizetype index, const MeasurementValueDescription &description);

    bool m_configurationsDirty = true;
    bool m_loggingActive = false;
    // The last snapshot has made its row (or entered the statistic) already.
    bool m_lastDataLogged = false;
    QList<MeasurementValueDescription> m_availableConfigurations;
    LoggedDataType m_loggedData;
    MeasurementEntityMultiMap m_lastData;
    int m_kind;
    bool m_autoAddConfigurations = false;
    QTime m_loggingInterval;
    int m_loggingIntervalTolerance = DefaultLoggingIntervalToleranceMs;
    QList<double> m_averageSums;
    QList<int> m_averageCounts;
    // Channels by data type id, so a snapshot finds its channels without
    // comparing every entity with every channel; rebuilt when channels change.
    QHash<int, QList<int>> m_channelsById;
    bool m_channelIndexValid = false;
    // The channel of each index of the last snapshot (-1: none), valid while
    // the channels stay as they were. Channels are unique by description
    // equality, so an equal description there is the one channelOf finds.
    QList<int> m_channelHints;
    // The row a snapshot makes, kept with its room between snapshots.
    QList<double> m_row;
};

} // namespace Tamvorin
