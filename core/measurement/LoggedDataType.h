#pragma once

#include "MeasurementValueDescription.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>

namespace Tamvorin {

// A table of logged values: a start time, one millisecond offset per row and,
// per channel, a description and one value per row (NaN where nothing was
// logged). The data logger fills it in one of five modes (every sample,
// maximum, minimum, average, latest); file readers fill it from instrument
// memory; charts, table views, reports and exports read it.
class LoggedDataType
{
public:
    // Adds a channel unless an equal description is present; the new channel
    // gets NaN for every existing row.
    void addDescription(const MeasurementValueDescription &description);

    // Appends a row at time. An empty table starts at start when that is
    // valid, else at time. Missing values become NaN, surplus ones are ignored.
    void appendValues(const QDateTime &time, const QList<double> &values,
                      const QDateTime &start = QDateTime());
    // Latest-value mode: the table keeps only this row.
    void replaceValues(const QDateTime &time, const QList<double> &values);
    // Maximum and minimum modes: one row holding the extreme of each channel
    // so far, at the latest call's time; NaN inputs keep the previous extreme.
    void updateMaximum(const QDateTime &time, const QList<double> &values);
    void updateMinimum(const QDateTime &time, const QList<double> &values);
    // Average mode: one row holding the mean of every sample of the run. The
    // caller passes the same lists to every call of the run; they hold one
    // running sum and sample count per channel index, and the first call of a
    // run (an empty table) starts them anew.
    void updateAverage(const QDateTime &time, const QList<double> &values, QList<double> &sums,
                       QList<int> &counts);

    // The same five with the time's milliseconds since the epoch already known
    // (timeMs is time.toMSecsSinceEpoch() while time is valid): converting a
    // local time asks the system for its time zone, and a logger has the
    // milliseconds of its row at hand.
    void appendValues(const QDateTime &time, qint64 timeMs, const QList<double> &values);
    // Appends a row at this offset from the start, in a table that has its
    // start already: a series on a clock knows its rows' offsets, and the
    // row's local time would cost a time-zone lookup it does not need.
    void appendValuesAtOffset(qint64 offsetMs, const QList<double> &values);
    void replaceValues(const QDateTime &time, qint64 timeMs, const QList<double> &values);
    void updateMaximum(const QDateTime &time, qint64 timeMs, const QList<double> &values);
    void updateMinimum(const QDateTime &time, qint64 timeMs, const QList<double> &values);
    void updateAverage(const QDateTime &time, qint64 timeMs, const QList<double> &values, QList<double> &sums,
                       QList<int> &counts);

    // Bulk filling by a file reader: room for `rows` more rows (on Linux
    // given its memory at once, see the source), then rows
    // appended from a plain array of values (one per channel, in channel
    // order; count may be less than channelCount(), the rest become NaN).
    // appendRow needs a table that has its start (startDateTime() valid): a
    // row with timeKnown lies timeMs - startMsSinceEpoch() after it, one
    // without at the start, as appendValues does with an invalid time.
    void reserveRows(qsizetype rows);
    void appendRow(qint64 timeMs, bool timeKnown, const double *values, qsizetype count);

    // Removes all rows; the channels stay.
    void clearValues();
    // Removes rows and channels.
    void clear();

    int rowCount() const { return int(m_offsetsMs.size()); }
    int channelCount() const { return int(m_descriptions.size()); }

    QDateTime startDateTime() const { return m_startDateTime; }
    // The start as milliseconds since the epoch; 0 while the table has no start.
    qint64 startMsSinceEpoch() const { return m_startMs; }
    QDateTime dateTimeAt(int row) const { return m_startDateTime.addMSecs(m_offsetsMs.at(row)); }
    // Time of the last row; invalid when there are no rows.
    QDateTime lastDateTime() const;
    const QList<qint64> &offsetsMs() const { return m_offsetsMs; }

    // No bounds checks: the caller passes valid indices.
    const double &value(int channel, int row) const { return m_channelLists.at(channel).at(row); }
    const QList<double> &channelValues(int channel) const { return m_channelLists.at(channel); }
    const MeasurementValueDescription &description(int channel) const { return m_descriptions.at(channel); }
    // Replaces one value; no bounds check.
    void setValue(int channel, int row, double value) { m_channelLists[channel][row] = value; }
    // Replaces the channel's precision (not part of its identity); no bounds check.
    void setPrecision(int channel, const ValuePrecision &precision) { m_descriptions[channel].precision = precision; }
    const QList<MeasurementValueDescription> &descriptions() const { return m_descriptions; }

private:
    enum class Extreme { Maximum, Minimum };
    void updateExtreme(const QDateTime &time, qint64 timeMs, const QList<double> &values, Extreme extreme);
    void appendChannelValues(const QList<double> &values);
    // A table of one row: that row's time becomes the start, as after
    // clearValues and appendValues; the values stay.
    void restartSingleRow(const QDateTime &time, qint64 timeMs);

    QDateTime m_startDateTime;
    qint64 m_startMs = 0; // m_startDateTime as milliseconds since the epoch, while it is valid
    QList<qint64> m_offsetsMs;
    QList<MeasurementValueDescription> m_descriptions;
    QList<QList<double>> m_channelLists;
};

} // namespace Tamvorin

Q_DECLARE_METATYPE(Tamvorin::LoggedDataType)
