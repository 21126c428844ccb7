/*
 * Fills a table of rows and channels, either by adding rows or by folding each new sample into a
 * single row that holds a maximum, minimum, average or latest value. Times are stored as offsets
 * from one start instant, so adding a row is a subtraction rather than a date conversion. The
 * methods that add rows append one offset and one entry to each channel list, which keeps all
 * lists equally long. The folding methods append when the table is empty, rewrite the row in place
 * when there is exactly one, and otherwise merge the last row with the sample and rebuild the
 * table from it.
 */
#include "LoggedDataType.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tamvorin {

namespace {

// NaN compares unequal to everything, itself included, so tests for a missing value use std::isnan
// and not ==.
constexpr double missing = std::numeric_limits<double>::quiet_NaN();

// Lets a sample with fewer values than channels be read by channel index; an index past the end
// gives NaN.
double valueOrMissing(const QList<double> &values, int index)
{
    return index < values.size() ? values.at(index) : missing;
}

} // namespace

void LoggedDataType::addDescription(const MeasurementValueDescription &description)
{
    if (m_descriptions.contains(description))
        return;
    m_descriptions.append(description);
    // Description and value list are appended together, so one index serves both. The list is
    // filled to the current row count: a channel added to a table of 5 rows starts with 5 NaN
    // entries.
    m_channelLists.append(QList<double>(m_offsetsMs.size(), missing));
}

namespace {

// The 0 for an invalid time is only a placeholder. The time itself is passed along with it, and
// its validity decides whether the number is used.
qint64 epochMs(const QDateTime &time)
{
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

} // namespace

void LoggedDataType::appendValues(const QDateTime &time, const QList<double> &values,
                                  const QDateTime &start)
{
    // Done before the row is appended, so that its offset counts from start: with start at
    // 10:00:00.000 and time at 10:00:02.500 the first row gets 2500, not 0. Once the table has a
    // start, this argument is ignored.
    if (!m_startDateTime.isValid() && start.isValid()) {
        m_startDateTime = start;
        m_startMs = start.toMSecsSinceEpoch();
    }
    appendValues(time, epochMs(time), values);
}

void LoggedDataType::appendValues(const QDateTime &time, qint64 timeMs, const QList<double> &values)
{
    // The start's instant is kept: converting a local time costs a time-zone
    // lookup, and long logs append hundreds of thousands of rows.
    if (!m_startDateTime.isValid()) {
        m_startDateTime = time;
        m_startMs = time.isValid() ? timeMs : 0;
    }
    // Without two valid times there is no difference to take, and the row is placed at offset 0. A
    // row that has just set the start also gets 0, since timeMs equals m_startMs.
    const bool known = m_startDateTime.isValid() && time.isValid();
    m_offsetsMs.append(known ? timeMs - m_startMs : 0);
    appendChannelValues(values);
}

void LoggedDataType::appendValuesAtOffset(qint64 offsetMs, const QList<double> &values)
{
    // The offset is stored as given, without a look at the start or at the order of the rows.
    m_offsetsMs.append(offsetMs);
    appendChannelValues(values);
}

void LoggedDataType::appendChannelValues(const QList<double> &values)
{
    // With 3 channels and 2 values, the first two lists get the values and the third gets NaN;
    // with 4 values the last one is dropped.
    const qsizetype channels = m_channelLists.size();
    const qsizetype given = std::min(channels, values.size());
    // Taking the pointer once detaches the outer list a single time instead of checking for
    // sharing on each access in the loop.
    QList<double> *lists = m_channelLists.data();
    const double *value = values.constData();
    for (qsizetype channel = 0; channel < given; ++channel)
        lists[channel].append(value[channel]);
    for (qsizetype channel = given; channel < channels; ++channel)
        lists[channel].append(missing);
}

void LoggedDataType::reserveRows(qsizetype rows)
{
    if (rows <= 0)
        return;
    // QList::reserve takes a total capacity, so the present size is added: 100 rows held and 50
    // expected reserve 150.
    m_offsetsMs.reserve(m_offsetsMs.size() + rows);
    for (QList<double> &channel : m_channelLists)
        channel.reserve(channel.size() + rows);
}

void LoggedDataType::appendRow(qint64 timeMs, bool timeKnown, const double *values, qsizetype count)
{
    // The assertion is compiled out of release builds, so keeping this condition is up to the
    // caller.
    Q_ASSERT(m_startDateTime.isValid());
    m_offsetsMs.append(timeKnown ? timeMs - m_startMs : 0);
    QList<double> *lists = m_channelLists.data();
    const qsizetype channels = m_channelLists.size();
    // At most count entries are read from the array, even when the table has more channels.
    const qsizetype given = qMin(count, channels);
    for (qsizetype channel = 0; channel < given; ++channel)
        lists[channel].append(values[channel]);
    for (qsizetype channel = given; channel < channels; ++channel)
        lists[channel].append(missing);
}

void LoggedDataType::replaceValues(const QDateTime &time, const QList<double> &values)
{
    replaceValues(time, epochMs(time), values);
}

void LoggedDataType::replaceValues(const QDateTime &time, qint64 timeMs, const QList<double> &values)
{
    // Clearing also drops the start, so the row appended next becomes the new start at offset 0.
    clearValues();
    appendValues(time, timeMs, values);
}

void LoggedDataType::updateMaximum(const QDateTime &time, const QList<double> &values)
{
    updateExtreme(time, epochMs(time), values, Extreme::Maximum);
}

void LoggedDataType::updateMinimum(const QDateTime &time, const QList<double> &values)
{
    updateExtreme(time, epochMs(time), values, Extreme::Minimum);
}

void LoggedDataType::updateMaximum(const QDateTime &time, qint64 timeMs, const QList<double> &values)
{
    updateExtreme(time, timeMs, values, Extreme::Maximum);
}

void LoggedDataType::updateMinimum(const QDateTime &time, qint64 timeMs, const QList<double> &values)
{
    updateExtreme(time, timeMs, values, Extreme::Minimum);
}

void LoggedDataType::updateExtreme(const QDateTime &time, qint64 timeMs, const QList<double> &values,
                                   Extreme extreme)
{
    if (m_offsetsMs.isEmpty()) {
        appendValues(time, timeMs, values);
        return;
    }
    // Comparisons with NaN are false, hence the separate tests. For a maximum, 5 then 7 gives 7,
    // NaN then 3 gives 3, and 5 then NaN stays 5.
    auto extremeOf = [extreme](double previous, double next) {
        const bool reached = extreme == Extreme::Maximum ? next >= previous : next <= previous;
        const bool takeNext = !std::isnan(next) && (std::isnan(previous) || reached);
        return takeNext ? next : previous;
    };
    if (rowCount() == 1) {
        // The usual case: the one row is rewritten where it is (a channel
        // list shared with a copy of the table is detached first).
        restartSingleRow(time, timeMs);
        const qsizetype channels = m_channelLists.size();
        const qsizetype given = std::min(channels, values.size());
        QList<double> *lists = m_channelLists.data();
        const double *next = values.constData();
        for (qsizetype channel = 0; channel < given; ++channel) {
            // Skipped before data() is called, so a shared channel list is not copied for nothing.
            if (std::isnan(next[channel]))
                continue;
            double &value = lists[channel].data()[0];
            value = extremeOf(value, next[channel]);
        }
        return;
    }
    // The table has several rows here. Only the last one is merged with the sample; the earlier
    // rows are dropped.
    const int lastRow = rowCount() - 1;
    QList<double> row;
    row.reserve(channelCount());
    for (int channel = 0; channel < channelCount(); ++channel)
        row.append(extremeOf(m_channelLists.at(channel).at(lastRow), valueOrMissing(values, channel)));
    // The merged row has to be complete before this call, because it is read from the lists being
    // cleared.
    clearValues();
    appendValues(time, timeMs, row);
}

void LoggedDataType::restartSingleRow(const QDateTime &time, qint64 timeMs)
{
    // What clearValues and appendValues leave: the table starts at the row's time.
    m_startDateTime = time;
    m_startMs = time.isValid() ? timeMs : 0;
    // The row's time is now the start itself; an old offset left here would be added on top of it.
    // Requires that a row exists.
    m_offsetsMs[0] = 0;
}

void LoggedDataType::updateAverage(const QDateTime &time, const QList<double> &values,
                                   QList<double> &sums, QList<int> &counts)
{
    updateAverage(time, epochMs(time), values, sums, counts);
}

void LoggedDataType::updateAverage(const QDateTime &time, qint64 timeMs, const QList<double> &values,
                                   QList<double> &sums, QList<int> &counts)
{
    if (m_offsetsMs.isEmpty()) {
        // A run's first sample is a sample like every other: the mean of 161.0
        // and 163.4 is 162.2, not the later value.
        sums.fill(0.0, channelCount());
        // Whatever the lists held from an earlier run is discarded, and they are resized to one
        // entry per channel.
        counts.fill(0, channelCount());
        for (int channel = 0; channel < channelCount(); ++channel) {
            const double first = valueOrMissing(values, channel);
            if (!std::isnan(first)) {
                sums[channel] = first;
                counts[channel] = 1;
            }
        }
        appendValues(time, timeMs, values);
        return;
    }
    // One sum and one count per channel index from the start of the run, so a
    // channel without a value in one call never shifts the others' entries,
    // and channels added during a run start from zero.
    while (sums.size() < channelCount())
        sums.append(0.0);
    while (counts.size() < channelCount())
        counts.append(0);

    // The mean of a channel with this sample, which the caller's sum and count take in.
    auto averageWith = [&sums, &counts](int channel, double next) {
        // The count is raised before dividing. With 161.0 already counted, 163.4 makes the sum
        // 324.4 and the count 2, giving 162.2.
        sums[channel] += next;
        counts[channel] += 1;
        return sums.at(channel) / counts.at(channel);
    };
    if (rowCount() == 1) {
        // The usual case: the one row is rewritten where it is; a channel
        // without a value keeps its entry.
        restartSingleRow(time, timeMs);
        const qsizetype given = std::min(m_channelLists.size(), values.size());
        QList<double> *lists = m_channelLists.data();
        const double *next = values.constData();
        // Both lists were extended above to at least the channel count, so indexes below given
        // stay inside them.
        double *sum = sums.data();
        int *count = counts.data();
        for (qsizetype channel = 0; channel < given; ++channel) {
            if (std::isnan(next[channel]))
                continue;
            sum[channel] += next[channel];
            count[channel] += 1;
            lists[channel].data()[0] = sum[channel] / count[channel];
        }
        return;
    }
    const int lastRow = rowCount() - 1;
    QList<double> row;
    row.reserve(channelCount());
    for (int channel = 0; channel < channelCount(); ++channel) {
        const double next = valueOrMissing(values, channel);
        // A missing value copies the last mean and leaves sum and count alone, so it does not pull
        // the average down.
        row.append(std::isnan(next) ? m_channelLists.at(channel).at(lastRow) : averageWith(channel, next));
    }
    clearValues();
    appendValues(time, timeMs, row);
}

void LoggedDataType::clearValues()
{
    // An invalid start is what makes the next append take its own start.
    m_startDateTime = QDateTime();
    m_offsetsMs.clear();
    for (QList<double> &channel : m_channelLists)
        channel.clear();
}

void LoggedDataType::clear()
{
    m_startDateTime = QDateTime();
    m_offsetsMs.clear();
    m_descriptions.clear();
    m_channelLists.clear();
}

QDateTime LoggedDataType::lastDateTime() const
{
    if (m_offsetsMs.isEmpty())
        return QDateTime();
    // This is the row appended last, which need not be the latest in time. If the start is
    // invalid, the result is invalid too.
    return m_startDateTime.addMSecs(m_offsetsMs.last());
}

} // namespace Tamvorin
