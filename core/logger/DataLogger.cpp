#include "DataLogger.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace Tamvorin {

namespace {

constexpr double missing = std::numeric_limits<double>::quiet_NaN();

// Up to this many channels, a channel is found by walking them.
constexpr int DirectSearchChannels = 8;

// Equal times, as QDateTime's comparison tells. The entities of a snapshot
// mostly hold copies of one time: the same bits are the same time, without
// the library's comparison.
bool sameDateTime(const QDateTime &a, const QDateTime &b)
{
    static_assert(sizeof(QDateTime) == sizeof(quintptr), "a date and time is one word");
    return std::memcmp(static_cast<const void *>(&a), static_cast<const void *>(&b), sizeof(QDateTime)) == 0 || a == b;
}

// The same channel by the descriptions' identity, with texts that share
// their characters (copies of one description): equal descriptions
// otherwise are told by operator==.
inline bool sameDescription(const MeasurementValueDescription &a, const MeasurementValueDescription &b)
{
    return a.id == b.id && a.qorbsId == b.qorbsId && a.unit == b.unit && a.name.size() == b.name.size()
            && a.name.constData() == b.name.constData() && a.deviceSerialNumber.size() == b.deviceSerialNumber.size()
            && a.deviceSerialNumber.constData() == b.deviceSerialNumber.constData();
}

bool isMeasured(const MeasurementEntity &entity)
{
    return entity.description.measurementCategory == MeasurementValueDescription::MeasurementCategory_Measured;
}

// Powers of ten that are exact doubles.
constexpr double exactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The usual value text of an instrument ("-12.35", "987"): at most 15
// digits, which fit a double exactly, so one division by an exact power of
// ten rounds as QString::toDouble rounds. Everything else (signs other than a
// leading minus, leading zeros, exponents, spaces, words) is left to toDouble.
bool readPlainDecimal(const QString &text, double &number)
{
    const QChar *c = text.constData();
    const QChar *end = c + text.size();
    const bool negative = c != end && *c == u'-';
    if (negative)
        ++c;
    const QChar *digitsStart = c;
    quint64 mantissa = 0;
    int digits = 0;
    int decimals = 0;
    bool point = false;
    for (; c != end; ++c) {
        const char16_t ch = c->unicode();
        if (ch >= u'0' && ch <= u'9') {
            mantissa = mantissa * 10 + (ch - u'0');
            ++digits;
            if (point)
                ++decimals;
        } else if (ch == u'.' && !point && c != digitsStart) {
            point = true;
        } else {
            return false;
        }
    }
    if (digits == 0 || digits > 15 || (point && decimals == 0))
        return false;
    // "007" and "-0012.5": left to toDouble.
    const qsizetype integerDigits = digits - decimals;
    if (integerDigits > 1 && *digitsStart == u'0')
        return false;
    const double magnitude = decimals == 0 ? double(mantissa) : double(mantissa) / exactPowersOfTen[decimals];
    number = negative ? -magnitude : magnitude;
    return true;
}

double valueNumber(const MeasurementEntity &entity)
{
    double number = 0;
    if (readPlainDecimal(entity.value, number))
        return number;
    bool ok = false;
    number = entity.value.toDouble(&ok);
    return ok ? number : missing;
}

// The interval of a series on a clock that a time belongs to: offsetMs from
// the series' start, counted from `earlyMs` before each interval's time.
qint64 clockTick(qint64 offsetMs, int earlyMs, int intervalMs)
{
    const qint64 shifted = offsetMs + earlyMs;
    const qint64 tick = shifted / intervalMs;
    return shifted < 0 && shifted % intervalMs != 0 ? tick - 1 : tick;
}

} // namespace

DataLogger::DataLogger(int kind, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
{
}

qulonglong DataLogger::loggingTime() const
{
    const QList<qint64> &offsets = m_loggedData.offsetsMs();
    return offsets.isEmpty() ? 0 : qulonglong(offsets.last());
}

void DataLogger::addLoggedConfiguration(const MeasurementValueDescription &description)
{
    m_loggedData.addDescription(description);
    m_channelIndexValid = false;
    m_channelHints.clear();
}

int DataLogger::channelOf(const MeasurementValueDescription &description)
{
    // A table of a few channels (the usual chart) is searched directly,
    // lowest channel first as the index below does.
    const int channelCount = m_loggedData.channelCount();
    if (channelCount <= DirectSearchChannels) {
        for (int channel = 0; channel < channelCount; ++channel) {
            const MeasurementValueDescription &candidate = m_loggedData.description(channel);
            if (candidate.id == description.id && candidate == description)
                return channel;
        }
        return -1;
    }
    if (!m_channelIndexValid) {
        m_channelsById.clear();
        for (int channel = 0; channel < m_loggedData.channelCount(); ++channel)
            m_channelsById[m_loggedData.description(channel).id].append(channel);
        m_channelIndexValid = true;
    }
    const auto candidates = m_channelsById.constFind(description.id);
    if (candidates == m_channelsById.cend())
        return -1;
    // Channels are unique by description equality, so the first match is the only one.
    for (int channel : *candidates) {
        if (m_loggedData.description(channel) == description)
            return channel;
    }
    return -1;
}

int DataLogger::channelAt(qsizetype index, const MeasurementValueDescription &description)
{
    if (index < m_channelHints.size()) {
        const int hint = m_channelHints.at(index);
        if (hint >= 0 && hint < m_loggedData.channelCount() && m_loggedData.description(hint) == description)
            return hint;
    } else {
        m_channelHints.resize(index + 1, -1);
    }
    const int channel = channelOf(description);
    m_channelHints[index] = channel;
    return channel;
}

void DataLogger::clearLoggedValues()
{
    m_loggedData.clearValues();
    m_lastData.clear();
    m_lastDataLogged = false;
    m_averageSums.clear();
    m_averageCounts.clear();
}

void DataLogger::reset()
{
    m_loggedData.clear();
    m_lastDataLogged = false;
    m_channelIndexValid = false;
    m_channelHints.clear();
    m_averageSums.clear();
    m_averageCounts.clear();
    m_configurationsDirty = true;
}

void DataLogger::updateWithLastData()
{
    if (m_lastDataLogged)
        return;
    updateData(m_lastData, true);
}

void DataLogger::updateData(Tamvorin::MeasurementEntityMultiMap data)
{
    updateData(data, false);
}

void DataLogger::rebuildAvailableConfigurations(const MeasurementEntityMultiMap &data)
{
    m_availableConfigurations.clear();
    for (const MeasurementEntity &entity : data) {
        if (isMeasured(entity))
            m_availableConfigurations.append(entity.description);
    }
    // A snapshot without measured values leaves the list to be rebuilt by the next one.
    if (!m_availableConfigurations.isEmpty())
        m_configurationsDirty = false;
    if (m_autoAddConfigurations) {
        for (const MeasurementValueDescription &description : std::as_const(m_availableConfigurations))
            addLoggedConfiguration(description);
    }
    emit availableConfigurationsChanged(m_availableConfigurations);
}

LoggedDataType DataLogger::seriesSummary(const LoggedDataType &series, Kind kind)
{
    SeriesSummaries summaries = seriesSummaries(series);
    if (kind == Kind_Minimum)
        return std::move(summaries.minimum);
    return std::move(kind == Kind_Average ? summaries.average : summaries.maximum);
}

DataLogger::SeriesSummaries DataLogger::seriesSummaries(const LoggedDataType &series, const QList<double> &minimum,
                                                        const QList<double> &maximum, const QList<double> &average)
{
    SeriesSummaries summaries;
    for (const MeasurementValueDescription &description : series.descriptions()) {
        summaries.minimum.addDescription(description);
        summaries.maximum.addDescription(description);
        summaries.average.addDescription(description);
    }
    if (series.rowCount() == 0)
        return summaries;
    const QDateTime last = series.lastDateTime();
    summaries.minimum.appendValues(last, minimum);
    summaries.maximum.appendValues(last, maximum);
    summaries.average.appendValues(last, average);
    return summaries;
}

DataLogger::SeriesSummaries DataLogger::seriesSummaries(const LoggedDataType &series)
{
    if (series.rowCount() == 0)
        return seriesSummaries(series, {}, {}, {});
    QList<double> minimum;
    QList<double> maximum;
    QList<double> average;
    minimum.reserve(series.channelCount());
    maximum.reserve(series.channelCount());
    average.reserve(series.channelCount());
    for (int channel = 0; channel < series.channelCount(); ++channel) {
        // The sum in row order, so the average is the same as ever to the last bit.
        double sum = 0;
        qsizetype count = 0;
        double lowest = missing;
        double highest = missing;
        for (double value : series.channelValues(channel)) {
            if (std::isnan(value))
                continue;
            sum += value;
            ++count;
            if (count == 1) {
                lowest = value;
                highest = value;
            } else {
                lowest = value < lowest ? value : lowest;
                highest = value > highest ? value : highest;
            }
        }
        minimum.append(lowest);
        maximum.append(highest);
        average.append(count > 0 ? sum / double(count) : missing);
    }
    return seriesSummaries(series, minimum, maximum, average);
}

QList<double> DataLogger::valueNumbers(const MeasurementEntityMultiMap &data)
{
    // Written in place: an append per entity costs more than most readings.
    QList<double> numbers(data.size());
    double *number = numbers.data();
    for (const MeasurementEntity &entity : data)
        *number++ = isMeasured(entity) ? valueNumber(entity) : missing;
    return numbers;
}

QList<qint64> DataLogger::epochTimes(const MeasurementEntityMultiMap &data)
{
    QList<qint64> times(data.size());
    qint64 *time = times.data();
    QDateTime cachedTime;
    qint64 cachedMs = 0; // 0 while the time is invalid
    for (const MeasurementEntity &entity : data) {
        if (!sameDateTime(entity.dateTime, cachedTime)) {
            cachedTime = entity.dateTime;
            cachedMs = cachedTime.isValid() ? cachedTime.toMSecsSinceEpoch() : 0;
        }
        *time++ = cachedMs;
    }
    return times;
}

void DataLogger::updateData(Tamvorin::MeasurementEntityMultiMap data, bool ignoreLoggingInterval)
{
    update(data, QList<double>(), QList<qint64>(), ignoreLoggingInterval);
}

void DataLogger::updateData(const MeasurementEntityMultiMap &data, const QList<double> &numbers,
                            bool ignoreLoggingInterval)
{
    update(data, numbers, QList<qint64>(), ignoreLoggingInterval);
}

void DataLogger::updateData(const MeasurementEntityMultiMap &data, const QList<double> &numbers,
                            const QList<qint64> &times, bool ignoreLoggingInterval)
{
    update(data, numbers, times, ignoreLoggingInterval);
}

void DataLogger::update(const MeasurementEntityMultiMap &data, const QList<double> &numbers,
                        const QList<qint64> &times, bool ignoreLoggingInterval)
{
    if (m_configurationsDirty) {
        // The announcement reaches slots that may change what the references
        // show: the snapshot is logged from copies.
        const MeasurementEntityMultiMap heldData = data;
        const QList<double> heldNumbers = numbers;
        const QList<qint64> heldTimes = times;
        rebuildAvailableConfigurations(heldData);
        logSnapshot(heldData, heldNumbers, heldTimes, ignoreLoggingInterval);
        return;
    }
    logSnapshot(data, numbers, times, ignoreLoggingInterval);
}

void DataLogger::logSnapshot(const MeasurementEntityMultiMap &data, const QList<double> &numbers,
                             const QList<qint64> &times, bool ignoreLoggingInterval)
{
    const bool numbersGiven = numbers.size() == data.size() && !data.isEmpty();
    m_lastData = data;
    m_lastDataLogged = false;

    if (!m_loggingActive)
        return;

    const int channelCount = m_loggedData.channelCount();
    QList<double> &row = m_row;
    row.fill(missing, channelCount);
    QDateTime rowTime;
    bool matched = false;
    bool passed = false;
    bool valued = false;

    const bool intervalValid = m_loggingInterval.isValid();
    const int intervalMs = intervalValid ? m_loggingInterval.msecsSinceStartOfDay() : 0;
    // A series on a clock: row k stands at the start plus k intervals, and a
    // snapshot belongs to the row of the interval it falls in (from the
    // tolerance before its time on). A late snapshot still makes its own row,
    // an interval already in the table is not logged again (the interval
    // ignored or not), and an interval without a snapshot gets a row of NaN.
    const bool onClock = m_kind == Kind_EverySample && intervalMs > 2 * m_loggingIntervalTolerance
        && m_loggedData.rowCount() > 0 && m_loggedData.startDateTime().isValid();
    const qint64 clockStartMs = onClock ? m_loggedData.startMsSinceEpoch() : 0;
    const qint64 lastTick = onClock ? clockTick(m_loggedData.offsetsMs().last(), 0, intervalMs) : 0;
    const bool intervalApplies =
        !onClock && intervalValid && m_loggedData.rowCount() > 0 && !ignoreLoggingInterval;
    const QDateTime lastRowTime = intervalApplies ? m_loggedData.lastDateTime() : QDateTime();

    // Local times are compared through epoch milliseconds; the entities of a
    // snapshot share few time stamps, and each local-time conversion asks the
    // system for its time zone, so consecutive equal stamps convert once.
    QDateTime cachedTime;
    qint64 cachedMs = 0;
    auto epochMs = [&cachedTime, &cachedMs](const QDateTime &time) {
        if (!sameDateTime(time, cachedTime)) {
            cachedTime = time;
            cachedMs = time.toMSecsSinceEpoch();
        }
        return cachedMs;
    };
    // The time of the entity at this index in the map; the caller may have converted them.
    const bool timesGiven = times.size() == data.size() && !data.isEmpty();
    auto entityMs = [&epochMs, &times, timesGiven](qsizetype at, const QDateTime &time) {
        return timesGiven ? times.at(at) : epochMs(time);
    };
    // Milliseconds from one time to the entity's; 0 when either is invalid (as
    // QDateTime::msecsTo). The caller knows whether its time is valid.
    auto msecsBetween = [&entityMs](bool fromValid, qint64 fromMs, qsizetype at, const QDateTime &to) -> qint64 {
        if (!fromValid || !to.isValid())
            return 0;
        return entityMs(at, to) - fromMs;
    };
    const bool lastRowTimeValid = lastRowTime.isValid();
    const qint64 lastRowMs = lastRowTimeValid ? lastRowTime.toMSecsSinceEpoch() : 0;
    qint64 rowTimeMs = 0;
    bool rowTimeValid = false;

    qsizetype index = -1;
    // Read through a const view: the map is shared with the caller and the
    // other loggers, and a non-const walk would copy every entity of it.
    for (const MeasurementEntity &entity : std::as_const(data)) {
        ++index;
        if (!isMeasured(entity))
            continue;
        // The channel found at this index in the last snapshot, when the
        // entity's description is the very one it was (its texts shared):
        // no comparison of texts, no call.
        const int hint = index < m_channelHints.size() ? m_channelHints.at(index) : -1;
        const MeasurementValueDescription *hinted =
                hint >= 0 && hint < channelCount ? &m_loggedData.description(hint) : nullptr;
        const int channel =
                hinted && sameDescription(*hinted, entity.description) ? hint : channelAt(index, entity.description);
        if (channel < 0)
            continue;
        matched = true;
        // Instruments send "19" and "18.8" for one channel: the channel keeps
        // the most decimals it has seen, so no later value is cut when shown.
        if (entity.description.precision.decimals() > m_loggedData.description(channel).precision.decimals())
            m_loggedData.setPrecision(channel, entity.description.precision);
        // The first entity of a channel in map order wins.
        if (!std::isnan(row.at(channel)))
            continue;
        if (intervalApplies
            && msecsBetween(lastRowTimeValid, lastRowMs, index, entity.dateTime)
                    < intervalMs - m_loggingIntervalTolerance)
            continue;
        if (onClock
            && (!entity.dateTime.isValid()
                || clockTick(entityMs(index, entity.dateTime) - clockStartMs, m_loggingIntervalTolerance, intervalMs)
                        <= lastTick))
            continue;
        passed = true;
        double candidate = missing;
        if (!rowTimeValid || std::abs(msecsBetween(true, rowTimeMs, index, entity.dateTime)) <= RowTimeSpreadMs)
            candidate = numbersGiven ? numbers.at(index) : valueNumber(entity);
        if (!std::isnan(candidate)) {
            row[channel] = candidate;
            valued = true;
            if (!rowTimeValid) {
                rowTime = entity.dateTime;
                rowTimeValid = rowTime.isValid();
                rowTimeMs = rowTimeValid ? entityMs(index, rowTime) : 0;
            }
        }
    }

    if (passed && !valued) {
        // Matched values that are no numbers still mark the moment with a row of NaN.
        rowTime = data.cbegin()->dateTime;
        rowTimeMs = rowTime.isValid() ? entityMs(0, rowTime) : 0;
    } else if (matched) {
        if (!valued)
            return;
    } else {
        // Nothing of the table's channels in this snapshot: a row of NaN keeps the time line.
        if (data.isEmpty())
            return;
        rowTime = data.cbegin()->dateTime;
        rowTimeMs = rowTime.isValid() ? entityMs(0, rowTime) : 0;
    }

    if (onClock) {
        if (!rowTime.isValid())
            return;
        const qint64 tick = clockTick(rowTimeMs - clockStartMs, m_loggingIntervalTolerance, intervalMs);
        if (tick <= lastTick)
            return;
        // Intervals that passed without a snapshot say so; a gap longer than
        // the limit (the computer's clock jumped) is left as a gap.
        // The rows go in at their offsets from the start: their local times
        // are not needed, and each would cost a time-zone lookup.
        if (tick - lastTick - 1 <= MaxMissingRowsMarked) {
            const QList<double> missingRow(m_loggedData.channelCount(), missing);
            for (qint64 gap = lastTick + 1; gap < tick; ++gap)
                m_loggedData.appendValuesAtOffset(gap * intervalMs, missingRow);
        }
        m_loggedData.appendValuesAtOffset(tick * intervalMs, row);
    } else {
        applyRow(rowTime, rowTimeMs, row);
    }
    m_lastDataLogged = true;
    emit loggedDataChanged(m_loggedData);
    emit loggingTimeChanged(loggingTime());
}

void DataLogger::applyRow(const QDateTime &rowTime, qint64 rowTimeMs, const QList<double> &row)
{
    // The row's milliseconds go along: the table need not convert the local time again.
    switch (m_kind) {
    case Kind_EverySample:
        m_loggedData.appendValues(rowTime, rowTimeMs, row);
        break;
    case Kind_Maximum:
        m_loggedData.updateMaximum(rowTime, rowTimeMs, row);
        break;
    case Kind_Minimum:
        m_loggedData.updateMinimum(rowTime, rowTimeMs, row);
        break;
    case Kind_Average:
        // Every counted sample enters the sum, also one that follows a missing
        // value, so the mean never mixes a count with a sum that lacks samples.
        m_loggedData.updateAverage(rowTime, rowTimeMs, row, m_averageSums, m_averageCounts);
        break;
    case Kind_Latest:
        m_loggedData.replaceValues(rowTime, rowTimeMs, row);
        break;
    default:
        break;
    }
}

} // namespace Tamvorin
