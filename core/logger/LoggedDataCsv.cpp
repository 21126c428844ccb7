#include "LoggedDataCsv.h"
#include "DataLogger.h"
#include "LocaleFixedNumber.h"

#include "core/database/SaveFileCommit.h"
#include "core/measurement/Units.h"

#include <QCoreApplication>
#include <QDir>
#include <QIODevice>
#include <QFileInfo>
#include <QSaveFile>
#include <QLocale>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <time.h>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#endif

namespace Tamvorin {

namespace {

// Where the CSV text goes: a QString, or UTF-8 bytes made directly (an export
// of a long recording is tens of megabytes; making a QString of twice that
// size and encoding it afterwards took most of its time). Both take the same
// calls, so their texts are the same.
class TextSink
{
public:
    TextSink(QString &text, QChar separator)
        : m_text(text)
        , m_separator(separator)
    {
    }
    void reserve(qsizetype bytes) { m_text.reserve(bytes); }
    void ascii(char c) { m_text += QLatin1Char(c); }
    void separator() { m_text += m_separator; }
    void text(const QString &text) { m_text += text; }
    void number(const LocaleFixedNumber &format, double value, int decimals) { format.append(m_text, value, decimals); }

private:
    QString &m_text;
    const QChar m_separator;
};

class Utf8Sink
{
public:
    // Appends to bytes.
    Utf8Sink(QByteArray &bytes, QChar separator)
        : m_bytes(bytes)
        , m_separator(QString(separator).toUtf8())
        , m_size(bytes.size())
        , m_data(bytes.data())
    {
    }
    // Writes from the start of buffer, whose memory is kept from one part of
    // a long export to the next (fresh memory of megabytes costs more to
    // touch than the text costs to make); size() tells how much of it holds
    // the text.
    enum FromStart { Reused };
    Utf8Sink(QByteArray &buffer, QChar separator, FromStart)
        : Utf8Sink(buffer, separator)
    {
        m_size = 0;
        m_bytes.resize(m_bytes.capacity());
        m_data = m_bytes.data();
    }
    Utf8Sink(const Utf8Sink &) = delete;
    Utf8Sink &operator=(const Utf8Sink &) = delete;

    qsizetype size() const { return m_size; }
    const QByteArray &separatorBytes() const { return m_separator; }
    // Room for `bytes` more bytes, written straight through the pointer
    // returned; setEnd then tells where they end.
    char *end(qsizetype bytes)
    {
        room(bytes);
        return m_data + m_size;
    }
    void setEnd(const char *end) { m_size = end - m_data; }
    // Cuts the array to the bytes written.
    void finish() { m_bytes.resize(m_size); }

    void reserve(qsizetype bytes) { room(bytes); }
    void ascii(char c)
    {
        room(1);
        m_data[m_size++] = c;
    }
    void separator()
    {
        if (m_separator.size() == 1)
            ascii(m_separator.at(0));
        else
            put(m_separator.constData(), m_separator.size());
    }
    void text(const QString &text)
    {
        const QByteArray bytes = text.toUtf8();
        put(bytes.constData(), bytes.size());
    }
    void number(const LocaleFixedNumber &format, double value, int decimals)
    {
        room(LocaleFixedNumber::MaxUtf8Length);
        const int length = format.fastUtf8(value, decimals, m_data + m_size);
        if (length >= 0)
            m_size += length;
        else
            text(format.toString(value, decimals));
    }

private:
    void put(const char *bytes, qsizetype length)
    {
        room(length);
        std::memcpy(m_data + m_size, bytes, size_t(length));
        m_size += length;
    }
    // The array is kept at its full length while bytes are written (finish
    // cuts it), so every write goes straight to its memory.
    void room(qsizetype length)
    {
        if (m_size + length <= m_bytes.size())
            return;
        m_bytes.resize(std::max<qsizetype>(2 * m_bytes.size(), m_size + length + 4096));
        m_data = m_bytes.data();
    }

    QByteArray &m_bytes;
    const QByteArray m_separator;
    qsizetype m_size;
    char *m_data;
};

// Row times as wall-clock date and time. Converting every row through the
// time zone costs more than the rest of a line, so the zone's offset is asked
// once per quarter hour of UTC (zones change their offsets on such marks).
class RowClock
{
public:
    // libraryLocalTime: libraryAnswers(table), asked once for all parts of a text.
    RowClock(const LoggedDataType &table, bool libraryLocalTime)
        : m_table(table)
        , m_startUtcMs(table.startDateTime().isValid() ? table.startMsSinceEpoch() : 0)
        , m_libraryLocalTime(libraryLocalTime)
    {
    }
    explicit RowClock(const LoggedDataType &table)
        : RowClock(table, libraryAnswers(table))
    {
    }

    // Whether the table's offsets may be asked straight from the C library:
    // the system's local time, where QDateTime asks it the same way (from
    // 1970 to 2037; outside it Qt has rules of its own). QDateTime reads the
    // zone's file anew on each conversion, which cost more than a quarter
    // hour of rows. The first row tells whether both agree here. Reads the
    // zone (tzset): on the thread that starts a text.
    static bool libraryAnswers(const LoggedDataType &table)
    {
        if (!table.startDateTime().isValid() || table.startDateTime().timeSpec() != Qt::LocalTime
            || table.rowCount() == 0)
            return false;
        tzset();
        qint64 offsetMs = 0;
        return libraryOffsetMs(table.startMsSinceEpoch() + table.offsetsMs().at(0), offsetMs)
            && offsetMs == qint64(table.dateTimeAt(0).offsetFromUtc()) * 1000;
    }

    // Makes the clock stand as after the rows before `row`, for a part of
    // the rows made on its own: the offset in use within a quarter hour is
    // the one asked at the first of its run of rows.
    void startAt(int row)
    {
        if (row <= 0 || !m_table.startDateTime().isValid())
            return;
        const QList<qint64> &offsets = m_table.offsetsMs();
        const qint64 bucket = floorDiv(m_startUtcMs + offsets.at(row), QuarterHourMs);
        if (floorDiv(m_startUtcMs + offsets.at(row - 1), QuarterHourMs) != bucket)
            return; // the row asks the zone itself
        // Without a change of offset in the quarter hour (zones change theirs
        // months apart), every row of it has the offset of its start; else
        // the run's first row is looked for.
        const qint64 startMs = bucket * QuarterHourMs;
        m_offsetMs = offsetAt(startMs);
        if (offsetAt(startMs + QuarterHourMs - 1) != m_offsetMs) {
            int first = row - 1;
            while (first > 0 && floorDiv(m_startUtcMs + offsets.at(first - 1), QuarterHourMs) == bucket)
                --first;
            m_offsetMs = offsetAt(m_startUtcMs + offsets.at(first));
        }
        m_bucket = bucket;
        m_offsetKnown = true;
    }

    // Appends "yyyy-MM-dd<separator>HH:mm:ss<separator>" of the row.
    template<typename Sink>
    void appendDateAndTime(Sink &text, int row)
    {
        if (!m_table.startDateTime().isValid()) {
            text.separator();
            text.separator();
            return;
        }
        const int seconds = secondOfDay(row);
        appendNumber(text, m_year, 4);
        text.ascii('-');
        appendNumber(text, m_month, 2);
        text.ascii('-');
        appendNumber(text, m_dayOfMonth, 2);
        text.separator();
        appendNumber(text, seconds / 3600, 2);
        text.ascii(':');
        appendNumber(text, seconds / 60 % 60, 2);
        text.ascii(':');
        appendNumber(text, seconds % 60, 2);
        text.separator();
    }

    // The same bytes written straight to out (room for 19 bytes and two
    // separators); returns their end, or nullptr for a table without time
    // and a year outside 0 to 9999, which appendDateAndTime writes.
    char *writeDateAndTime(char *out, int row, const char *separator, int separatorLength)
    {
        if (!m_table.startDateTime().isValid())
            return nullptr;
        const int seconds = secondOfDay(row);
        if (!m_dayTextKnown)
            return nullptr;
        std::memcpy(out, m_dayText, 10);
        out = putSeparator(out + 10, separator, separatorLength);
        // "HH:mm:" is kept for the minute: rows of a recording share it.
        const int minute = seconds / 60;
        if (minute != m_textMinute) {
            m_textMinute = minute;
            putTwoDigits(m_minuteText, minute / 60);
            m_minuteText[2] = ':';
            putTwoDigits(m_minuteText + 3, minute % 60);
            m_minuteText[5] = ':';
        }
        std::memcpy(out, m_minuteText, 6);
        putTwoDigits(out + 6, seconds - minute * 60);
        return putSeparator(out + 8, separator, separatorLength);
    }

    static char *putSeparator(char *out, const char *separator, int separatorLength)
    {
        if (separatorLength == 1) {
            *out = *separator;
            return out + 1;
        }
        std::memcpy(out, separator, size_t(separatorLength));
        return out + separatorLength;
    }

private:
    static char *putTwoDigits(char *out, int number)
    {
        out[0] = char('0' + number / 10);
        out[1] = char('0' + number % 10);
        return out + 2;
    }

    // The second of the day of the row's wall-clock time; its date is in
    // m_year, m_month and m_dayOfMonth (and m_dayText) afterwards. A row in
    // the quarter hour and day of the row before takes the offset and day
    // that row found.
    int secondOfDay(int row)
    {
        const qint64 utcMs = m_startUtcMs + m_table.offsetsMs().at(row);
        if (utcMs >= m_spanStartMs && utcMs < m_spanEndMs)
            return int((utcMs - m_spanDayStartMs) / 1000);
        const qint64 bucket = floorDiv(utcMs, QuarterHourMs);
        if (!m_offsetKnown || bucket != m_bucket) {
            m_offsetMs = offsetAt(utcMs);
            m_bucket = bucket;
            m_offsetKnown = true;
        }
        const qint64 wallMs = utcMs + m_offsetMs;
        const qint64 days = floorDiv(wallMs, DayMs);
        const qint64 msOfDay = wallMs - days * DayMs;
        // Rows of a recording share their day: the calendar is asked once per day.
        if (!m_dayKnown || days != m_day) {
            const QDate date = QDate::fromJulianDay(EpochJulianDay + days);
            m_year = date.year();
            m_month = date.month();
            m_dayOfMonth = date.day();
            m_day = days;
            m_dayKnown = true;
            m_dayTextKnown = m_year >= 0 && m_year <= 9999;
            if (m_dayTextKnown) {
                const int digits[] = {m_year / 1000, m_year / 100 % 10, m_year / 10 % 10, m_year % 10,
                                      -1, m_month / 10, m_month % 10, -1, m_dayOfMonth / 10, m_dayOfMonth % 10};
                for (int i = 0; i < 10; ++i)
                    m_dayText[i] = digits[i] < 0 ? '-' : char('0' + digits[i]);
            }
        }
        // The moments of this quarter hour that fall on this day.
        m_spanDayStartMs = days * DayMs - m_offsetMs;
        m_spanStartMs = std::max(bucket * QuarterHourMs, m_spanDayStartMs);
        m_spanEndMs = std::min((bucket + 1) * QuarterHourMs, m_spanDayStartMs + DayMs);
        return int(msOfDay / 1000);
    }

    static constexpr qint64 QuarterHourMs = 15 * 60 * 1000;
    static constexpr qint64 DayMs = 24 * 3600 * 1000;
    static constexpr qint64 EpochJulianDay = 2440588; // 1970-01-01

    static qint64 floorDiv(qint64 a, qint64 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

    // The offset of the table's time zone at a moment, as dateTimeAt's time has it.
    qint64 offsetAt(qint64 utcMs) const
    {
        qint64 offsetMs = 0;
        if (m_libraryLocalTime && libraryOffsetMs(utcMs, offsetMs))
            return offsetMs;
        return qint64(m_table.startDateTime().addMSecs(utcMs - m_startUtcMs).offsetFromUtc()) * 1000;
    }

    // The local time's offset from the C library, as QDateTime takes it
    // between 1970 and 2037; false outside.
    static bool libraryOffsetMs(qint64 utcMs, qint64 &offsetMs)
    {
        constexpr qint64 LastSecond = 2145916799; // 2037-12-31 23:59:59 UTC
        if (utcMs < 0 || utcMs / 1000 > LastSecond)
            return false;
        const time_t seconds = time_t(utcMs / 1000);
        tm local{};
        if (!localtime_r(&seconds, &local))
            return false;
        offsetMs = qint64(local.tm_gmtoff) * 1000;
        return true;
    }

    template<typename Sink>
    static void appendNumber(Sink &text, int number, int width)
    {
        if (number < 0) {
            text.text(QString::number(number));
            return;
        }
        char digits[12];
        int count = 0;
        do {
            digits[count++] = char('0' + number % 10);
            number /= 10;
        } while (number > 0);
        for (int pad = count; pad < width; ++pad)
            text.ascii('0');
        while (count > 0)
            text.ascii(digits[--count]);
    }

    const LoggedDataType &m_table;
    const qint64 m_startUtcMs;
    qint64 m_bucket = 0;
    qint64 m_offsetMs = 0;
    bool m_offsetKnown = false;
    qint64 m_day = 0;
    int m_year = 0; // m_day split once: QDate works out each of the three anew
    int m_month = 0;
    int m_dayOfMonth = 0;
    bool m_dayKnown = false;
    char m_dayText[10] = {}; // "yyyy-MM-dd" of m_day
    bool m_dayTextKnown = false;
    // UTC moments [m_spanStartMs, m_spanEndMs) share m_bucket and m_day; the
    // day starts at m_spanDayStartMs there. Empty until a row was placed.
    qint64 m_spanStartMs = 0;
    qint64 m_spanEndMs = 0;
    qint64 m_spanDayStartMs = 0;
    int m_textMinute = -1; // the minute of the day in m_minuteText ("HH:mm:")
    char m_minuteText[6] = {};
    const bool m_libraryLocalTime;
};

class NumberFormat
{
public:
    NumberFormat(bool useLocale, QChar separator)
        : m_useLocale(useLocale)
        , m_separator(separator)
    {
        // A locale whose number characters include the separator (a decimal
        // comma with "," as separator) needs its numbers quoted.
        if (useLocale) {
            const QString sample = m_locale.toString(-12345.5, 'f', 1);
            m_mayHoldSeparator = sample.contains(separator) || sample.contains(QLatin1Char('"'));
        }
    }

    template<typename Sink>
    void append(Sink &text, double value, int decimals) const
    {
        if (std::isnan(value)) {
            text.ascii('n');
            text.ascii('a');
            text.ascii('n');
            return;
        }
        if (!m_useLocale) {
            text.text(QString::number(value, 'f', decimals));
            return;
        }
        if (!m_mayHoldSeparator) {
            text.number(m_number, value, decimals);
            return;
        }
        const QString number = m_number.toString(value, decimals);
        if (number.contains(m_separator) || number.contains(QLatin1Char('"')))
            text.text(QLatin1Char('"') + QString(number).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"'));
        else
            text.text(number);
    }

    // The number's bytes straight to out (room for
    // LocaleFixedNumber::MaxUtf8Length bytes); returns their end, or nullptr
    // when append has to make them.
    char *write(char *out, double value, int decimals) const
    {
        if (std::isnan(value)) {
            std::memcpy(out, "nan", 3);
            return out + 3;
        }
        if (!m_useLocale || m_mayHoldSeparator)
            return nullptr;
        return m_number.writeUtf8(value, decimals, out);
    }

    QChar separator() const { return m_separator; }
    // The writer of a number's bytes, or nullptr when append makes every number.
    const LocaleFixedNumber *bytesWriter() const { return m_useLocale && !m_mayHoldSeparator ? &m_number : nullptr; }

private:
    const QLocale m_locale;
    // The locale's texts of the numbers, made fast for the millions of an export.
    const LocaleFixedNumber m_number{m_locale};
    const bool m_useLocale;
    const QChar m_separator;
    bool m_mayHoldSeparator = false;
};

template<typename Sink>
void appendSummaryLine(Sink &text, const QString &label, const LoggedDataType &values,
                       const LoggedDataType &summary, const NumberFormat &format)
{
    if (summary.rowCount() != 1)
        return;
    text.separator();
    text.text(csvTextField(label, format.separator()));
    text.separator();
    for (const MeasurementValueDescription &channel : values.descriptions()) {
        // A channel the summary lacks keeps its column as an empty field;
        // summary channels are unique by description, so one match at most.
        for (int s = 0; s < summary.channelCount(); ++s) {
            const MeasurementValueDescription &description = summary.description(s);
            if (description == channel) {
                // The column's decimals: a summary logger may have seen fewer of them.
                format.append(text, summary.value(s, 0), channel.precision.decimals());
                break;
            }
        }
        text.separator();
    }
    text.ascii('\n');
}

} // namespace

QString csvTextField(const QString &text, QChar separator)
{
    QString field = text;
    if (!field.isEmpty()) {
        const QChar first = field.at(0);
        if (first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-')
            || first == QLatin1Char('@'))
            field.prepend(QLatin1Char('\''));
    }
    if (field.contains(separator) || field.contains(QLatin1Char('"')) || field.contains(QLatin1Char('\r'))
        || field.contains(QLatin1Char('\n'))) {
        field.replace(QLatin1Char('"'), QLatin1String("\"\""));
        field.prepend(QLatin1Char('"'));
        field.append(QLatin1Char('"'));
    }
    return field;
}

namespace {

template<typename Sink>
void writeHeaderLine(Sink &text, const LoggedDataType &values, QChar separator)
{
    text.text(csvTextField(QCoreApplication::translate("Tamvorin::DeviceDataType", "Date"), separator));
    text.separator();
    text.text(csvTextField(QCoreApplication::translate("Tamvorin::DeviceDataType", "Time"), separator));
    text.separator();
    for (const MeasurementValueDescription &channel : values.descriptions()) {
        QString name = channel.name;
        if (channel.unit != UNIT_NONE && channel.unit != UNIT_UNKNOWN)
            name += QStringLiteral(" [%1]").arg(unitSymbol(channel.unit));
        text.text(csvTextField(name, separator));
        text.separator();
    }
    text.ascii('\n');
}

QList<int> columnDecimals(const LoggedDataType &values)
{
    QList<int> decimals;
    decimals.reserve(values.channelCount());
    for (int c = 0; c < values.channelCount(); ++c)
        decimals.append(values.description(c).precision.decimals());
    return decimals;
}

// Minimum, maximum and average of each channel's values, taken as the rows
// are written and the same to the last bit as DataLogger::seriesSummaries:
// the sum in row order, missing values left out.
class RowStatistics
{
public:
    explicit RowStatistics(int channels)
        : m_channels(size_t(std::max(channels, 0)))
    {
    }

    // The channels [first, end) of the rows [from, to), two channels at a
    // time with their sums and extremes held in registers; threads may take
    // channels of their own at once. Each channel's sum takes its values in
    // row order, so it is the same to the last bit. A missing value adds +0:
    // a sum that starts at +0 is never -0, so that leaves it as it is; and
    // the extremes take a value only where it compares below or above them,
    // which a missing value never does. They start from infinities: the
    // first value replaces them, as it starts seriesSummaries' comparisons.
    void addChannels(const LoggedDataType &values, int first, int end, int from, int to)
    {
        end = std::min(end, channelCount());
        for (; first + 2 <= end; first += 2)
            addColumns<2>(values, first, from, to);
        for (; first < end; ++first)
            addColumns<1>(values, first, from, to);
    }

    int channelCount() const { return int(m_channels.size()); }

    // The three tables seriesSummaries makes of the same rows.
    DataLogger::SeriesSummaries summaries(const LoggedDataType &values) const
    {
        constexpr double missing = std::numeric_limits<double>::quiet_NaN();
        QList<double> minimum;
        QList<double> maximum;
        QList<double> average;
        for (const Channel &c : m_channels) {
            minimum.append(c.count > 0 ? c.lowest : missing);
            maximum.append(c.count > 0 ? c.highest : missing);
            average.append(c.count > 0 ? c.sum / double(c.count) : missing);
        }
        return DataLogger::seriesSummaries(values, minimum, maximum, average);
    }

private:
    template<int Count>
    void addColumns(const LoggedDataType &values, int first, int from, int to)
    {
        const double *columns[Count];
        double sum[Count];
        double lowest[Count];
        double highest[Count];
        qsizetype count[Count];
        for (int k = 0; k < Count; ++k) {
            const Channel &c = m_channels[size_t(first + k)];
            columns[k] = values.channelValues(first + k).constData();
            sum[k] = c.sum;
            lowest[k] = c.lowest;
            highest[k] = c.highest;
            count[k] = c.count;
        }
        for (int row = from; row < to; ++row) {
            for (int k = 0; k < Count; ++k) {
                const double value = columns[k][row];
                const bool present = value == value;
                sum[k] += present ? value : 0.0;
                count[k] += present ? 1 : 0;
                lowest[k] = value < lowest[k] ? value : lowest[k];
                highest[k] = value > highest[k] ? value : highest[k];
            }
        }
        for (int k = 0; k < Count; ++k) {
            Channel &c = m_channels[size_t(first + k)];
            c.sum = sum[k];
            c.lowest = lowest[k];
            c.highest = highest[k];
            c.count = count[k];
        }
    }

    struct Channel
    {
        double sum = 0;
        qsizetype count = 0;
        double lowest = std::numeric_limits<double>::infinity();
        double highest = -std::numeric_limits<double>::infinity();
    };
    std::vector<Channel> m_channels;
};

// The lines of rows [from, to).
template<typename Sink>
void writeRows(Sink &text, const LoggedDataType &values, const NumberFormat &format, const QList<int> &decimals,
               int from, int to)
{
    const int channels = values.channelCount();
    RowClock clock(values);
    clock.startAt(from);
    for (int row = from; row < to; ++row) {
        clock.appendDateAndTime(text, row);
        for (int c = 0; c < channels; ++c) {
            format.append(text, values.value(c, row), decimals.at(c));
            text.separator();
        }
        text.ascii('\n');
    }
}

// The same lines as UTF-8 bytes, written straight to the sink's memory (the
// rows are most of an export's time): what the fast writers cannot make goes
// through the calls above, so the bytes stay the same.
void writeRows(Utf8Sink &text, const LoggedDataType &values, const NumberFormat &format, const QList<int> &decimals,
               int from, int to, bool libraryLocalTime)
{
    const int channels = values.channelCount();
    const QByteArray separatorBytes = text.separatorBytes();
    const char *const separator = separatorBytes.constData();
    const int separatorLength = int(separatorBytes.size());
    const char oneSeparator = separatorLength == 1 ? separator[0] : '\0';
    const LocaleFixedNumber *const number = format.bytesWriter();
    // A copy of its own, kept in registers.
    const LocaleFixedNumber::QuickBytes quick = number ? number->quickBytes() : LocaleFixedNumber::QuickBytes();
    struct Column
    {
        const double *values;
        int decimals;
    };
    std::vector<Column> columns(static_cast<size_t>(channels));
    for (int c = 0; c < channels; ++c)
        columns[size_t(c)] = Column{values.channelValues(c).constData(), decimals.at(c)};
    const qsizetype rowBytes = 24 + 2 * separatorLength
        + qsizetype(channels) * (LocaleFixedNumber::MaxUtf8Length + separatorLength) + 1;
    RowClock clock(values, libraryLocalTime);
    clock.startAt(from);
    for (int row = from; row < to; ++row) {
        char *out = text.end(rowBytes);
        if (char *written = clock.writeDateAndTime(out, row, separator, separatorLength)) {
            out = written;
        } else {
            clock.appendDateAndTime(text, row);
            out = text.end(rowBytes);
        }
        for (int c = 0; c < channels; ++c) {
            const Column &column = columns[size_t(c)];
            const double value = column.values[row];
            if (std::isnan(value)) {
                std::memcpy(out, "nan", 3);
                out += 3;
            } else {
                char *written = quick.write(value, column.decimals, out);
                if (!written && number)
                    written = number->writeUtf8(value, column.decimals, out);
                if (written) {
                    out = written;
                } else {
                    text.setEnd(out);
                    format.append(text, value, column.decimals);
                    out = text.end(rowBytes);
                }
            }
            if (separatorLength == 1)
                *out++ = oneSeparator;
            else
                out = RowClock::putSeparator(out, separator, separatorLength);
        }
        *out++ = '\n';
        text.setEnd(out);
    }
}

void writeRows(Utf8Sink &text, const LoggedDataType &values, const NumberFormat &format, const QList<int> &decimals,
               int from, int to)
{
    writeRows(text, values, format, decimals, from, to, RowClock::libraryAnswers(values));
}

template<typename Sink>
void writeSummaryLines(Sink &text, const LoggedDataType &values, const LoggedDataType &minimum,
                       const LoggedDataType &maximum, const LoggedDataType &average, const NumberFormat &format)
{
    // In the user's language, as the header line; nothing reads these labels back.
    appendSummaryLine(text, QCoreApplication::translate("Tamvorin::DeviceDataType", "min value"), values, minimum,
                      format);
    appendSummaryLine(text, QCoreApplication::translate("Tamvorin::DeviceDataType", "max value"), values, maximum,
                      format);
    appendSummaryLine(text, QCoreApplication::translate("Tamvorin::DeviceDataType", "avg value"), values, average,
                      format);
}

template<typename Sink>
void writeCsv(Sink &text, const LoggedDataType &values, const LoggedDataType &minimum, const LoggedDataType &maximum,
              const LoggedDataType &average, bool useLocale, QChar separator)
{
    const int channels = values.channelCount();
    const int rows = values.rowCount();
    text.reserve(64 + qsizetype(rows) * (22 + qsizetype(channels) * 10));

    writeHeaderLine(text, values, separator);
    const NumberFormat format(useLocale, separator);
    writeRows(text, values, format, columnDecimals(values), 0, rows);
    writeSummaryLines(text, values, minimum, maximum, average, format);
}

// Memory for the parts' text, kept from one export to the next: fresh memory
// of a few hundred kilobytes cost more to map, touch and give back (while
// other threads run, every CPU is told) than the text cost to make. At most
// PartBuffers::Kept buffers are kept; an export running beside another
// takes fresh ones.
class PartBuffers
{
public:
    static constexpr size_t Kept = LoggedDataCsvPartBuffers + 1; // and FileOutput's block

    static std::vector<QByteArray> take(size_t count, qsizetype bytes)
    {
        std::vector<QByteArray> buffers;
        {
            std::lock_guard<std::mutex> lock(mutex());
            std::vector<QByteArray> &kept = store();
            while (buffers.size() < count && !kept.empty()) {
                buffers.push_back(std::move(kept.back()));
                kept.pop_back();
            }
        }
        buffers.resize(count);
        for (QByteArray &buffer : buffers)
            buffer.reserve(bytes);
        return buffers;
    }

    static void give(std::vector<QByteArray> &buffers)
    {
        std::lock_guard<std::mutex> lock(mutex());
        std::vector<QByteArray> &kept = store();
        for (QByteArray &buffer : buffers) {
            if (kept.size() >= Kept)
                break;
            kept.push_back(std::move(buffer));
        }
        buffers.clear();
    }

private:
    static std::mutex &mutex()
    {
        static std::mutex m;
        return m;
    }
    static std::vector<QByteArray> &store()
    {
        static std::vector<QByteArray> s;
        return s;
    }
};

// Bytes to the file in blocks of BlockBytes at offsets that are whole
// blocks: the page cache then keeps the file in large pieces. After the
// parts' writes of uneven sizes the sync before the file replaces the old
// one took 0.2-0.3 ms longer than after one write of the whole, and asking
// the kernel to start writing early, which made up for it, cost as much on
// the writing thread. Bytes wait in a block of their own until it is full;
// a long write goes out in whole blocks straight from the caller's memory.
// From WritebackStart bytes on, the kernel is asked (on Linux) to start
// putting the blocks on the disk every WritebackBytes, so that the sync of
// a long export finds little left to do; a short one is synced whole.
class FileOutput
{
public:
    static constexpr qsizetype BlockBytes = 256 * 1024;

    explicit FileOutput(QFileDevice &file)
        : m_file(file)
        , m_handle(file.handle())
        , m_block(PartBuffers::take(1, BlockBytes))
    {
        m_block.front().resize(BlockBytes);
    }
    ~FileOutput() { PartBuffers::give(m_block); }
    FileOutput(const FileOutput &) = delete;
    FileOutput &operator=(const FileOutput &) = delete;

    // False when the file refused bytes.
    bool write(const char *data, qsizetype size)
    {
        char *const block = m_block.front().data();
        while (size > 0) {
            if (m_waiting == 0 && size >= BlockBytes) {
                const qsizetype blocks = size - size % BlockBytes;
                if (!put(data, blocks))
                    return false;
                data += blocks;
                size -= blocks;
                continue;
            }
            const qsizetype taken = std::min(size, BlockBytes - m_waiting);
            std::memcpy(block + m_waiting, data, size_t(taken));
            m_waiting += taken;
            data += taken;
            size -= taken;
            if (m_waiting == BlockBytes) {
                m_waiting = 0;
                if (!put(block, BlockBytes))
                    return false;
            }
        }
        return true;
    }

    // Writes the bytes still waiting; false when the file refused them.
    bool finish()
    {
        const qsizetype waiting = std::exchange(m_waiting, 0);
        return put(m_block.front().constData(), waiting);
    }

private:
    static constexpr qint64 WritebackStart = 4 << 20;
    static constexpr qint64 WritebackBytes = 1 << 20;

    bool put(const char *data, qsizetype size)
    {
        if (size == 0)
            return true;
        if (m_file.write(data, size) != size)
            return false;
        m_written += size;
        if (m_written >= WritebackStart && m_written - m_started >= WritebackBytes) {
            if (!m_file.flush())
                return false;
            startWriteback();
        }
        return true;
    }

    void startWriteback()
    {
#ifdef Q_OS_LINUX
        // Only a hint: where the file system cannot, the sync does it all.
        if (m_handle >= 0)
            ::sync_file_range(m_handle, m_started, m_written - m_started, SYNC_FILE_RANGE_WRITE);
#endif
        m_started = m_written;
    }

    QFileDevice &m_file;
    const int m_handle;
    std::vector<QByteArray> m_block; // bytes waiting for the rest of their block
    qsizetype m_waiting = 0;
    qint64 m_written = 0;
    qint64 m_started = 0;
};

// The threads that help make the parts, started with the first export and
// kept for the next ones: starting and ending three threads took about a
// third of a millisecond of every export. They sleep while no export runs.
// One export at a time has them; an export beside it starts threads of its
// own.
class KeptPartMakers
{
public:
    using Job = void (*)(void *);

    static KeptPartMakers &instance()
    {
        static KeptPartMakers makers;
        return makers;
    }

    // Has up to count of the threads call job(context), once each; false
    // when another export has them (or no thread could be started).
    bool lend(int count, Job job, void *context)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_lent || m_stopping)
            return false;
        while (int(m_threads.size()) < count) {
            try {
                m_threads.emplace_back([this] { serve(); });
            } catch (const std::system_error &) {
                break;
            }
        }
        if (m_threads.empty())
            return false;
        keepOffCallersProcessor();
        m_lent = true;
        m_job = job;
        m_context = context;
        m_tickets = std::min(count, int(m_threads.size()));
        lock.unlock();
        m_wake.notify_all();
        return true;
    }

    // Threads that have not yet taken the job do not take it any more; waits
    // for those that did.
    void takeBack()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_tickets = 0;
        m_idle.wait(lock, [this] { return m_running == 0; });
        m_job = nullptr;
        m_context = nullptr;
        m_lent = false;
    }

    ~KeptPartMakers()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (std::thread &thread : m_threads)
            thread.join();
    }

private:
    KeptPartMakers() = default;

    // The threads may run on every processor of the calling thread but the
    // one it runs on. Woken there, a thread was often put on that processor
    // and took it from the caller for a quarter of a millisecond while
    // others were idle; the caller then opened the file and wrote late.
    // Set again only when the caller runs elsewhere or threads were added.
    void keepOffCallersProcessor()
    {
#ifdef Q_OS_LINUX
        const int processor = sched_getcpu();
        if (processor < 0 || processor >= CPU_SETSIZE
            || (processor == m_keptOff && m_threads.size() == m_threadsKeptOff))
            return;
        cpu_set_t others;
        CPU_ZERO(&others);
        if (sched_getaffinity(0, sizeof others, &others) != 0)
            return;
        CPU_CLR(processor, &others);
        if (CPU_COUNT(&others) == 0)
            return; // one processor: nowhere else to go
        for (std::thread &thread : m_threads)
            pthread_setaffinity_np(thread.native_handle(), sizeof others, &others);
        m_keptOff = processor;
        m_threadsKeptOff = m_threads.size();
#endif
    }

    void serve()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stopping || m_tickets > 0; });
            if (m_stopping)
                return;
            --m_tickets;
            ++m_running;
            const Job job = m_job;
            void *const context = m_context;
            lock.unlock();
            job(context);
            lock.lock();
            if (--m_running == 0)
                m_idle.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake; // a job lent, or the end
    std::condition_variable m_idle; // no thread in the job
    std::vector<std::thread> m_threads;
    Job m_job = nullptr;
    void *m_context = nullptr;
    int m_tickets = 0; // threads still to take the job
    int m_running = 0; // threads in the job
    bool m_lent = false;
    bool m_stopping = false;
    int m_keptOff = -1; // the processor the threads are kept off
    size_t m_threadsKeptOff = 0;
};

// The rows' lines made in parts on a few threads at once: part k goes into
// buffer k % buffers, which is free again once part k - buffers is written.
// Whichever thread finishes a part the writing waits for writes it, and the
// parts after it that are made, in their order, so the bytes are those of
// the whole text made in one go. The other threads start before the file
// is opened (opening it takes about as long as making the first parts);
// nothing is written until the calling thread hands the file over. It then
// makes parts itself. When no part is left to take, the threads take the
// rows' statistics, a few channels each. No thread waits for another but
// for a free buffer and for the end: a thread held up (the scheduler once
// kept the calling thread off the processor for most of a millisecond) does
// not hold up the others.
class RowParts
{
public:
    RowParts(const LoggedDataType &values, const NumberFormat &format, QChar separator,
             RowStatistics *statistics = nullptr)
        : m_values(values)
        , m_statistics(statistics)
        , m_libraryLocalTime(RowClock::libraryAnswers(values))
        , m_format(format)
        , m_decimals(columnDecimals(values))
        , m_separator(separator)
        , m_rowsPerPart(loggedDataCsvRowsPerPart(values.channelCount()))
        , m_starts(loggedDataCsvPartStarts(int(values.rowCount()), values.channelCount()))
        , m_parts(int(m_starts.size()) - 1)
    {
    }

    ~RowParts()
    {
        if (m_started)
            finish(nullptr);
    }

    // The other threads start making parts.
    void start()
    {
        m_started = true;
        const int helpers = m_parts >= LoggedDataCsvThreadedParts
            ? std::clamp(QThread::idealThreadCount() - 1, 1, LoggedDataCsvPartMakers)
            : 0;
        m_bufferCount = helpers > 0 ? LoggedDataCsvPartBuffers : 1;
        const qsizetype partBytes = qsizetype(m_rowsPerPart) * (22 + qsizetype(m_values.channelCount()) * 10) + 4096;
        m_buffers = PartBuffers::take(size_t(m_bufferCount), partBytes);
        m_sizes.assign(size_t(m_bufferCount), 0);
        m_made.assign(size_t(m_bufferCount), -1);

        const auto job = [](void *parts) { static_cast<RowParts *>(parts)->makeAndWrite(); };
        m_kept = helpers > 0 && KeptPartMakers::instance().lend(helpers, job, this);
        for (int h = 0; !m_kept && h < helpers; ++h) {
            try {
                m_makers.emplace_back([this] { makeAndWrite(); });
            } catch (const std::system_error &) {
                break; // the threads there are make what the others do not
            }
        }
    }

    // Writes the rows' lines to output, in order, and takes the statistics;
    // false when a write failed (the parts after it are not made). Without
    // an output the parts are given up.
    bool finish(FileOutput *output)
    {
        m_started = false;
        bool write = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!output)
                m_failed = true;
            m_output = output;
            write = output && !m_writing;
            m_writing = m_writing || write;
        }
        if (!output)
            m_changed.notify_all();
        if (write)
            writeReadyParts();
        makeAndWrite();
        // The last parts and statistics may be other threads' to finish.
        // Looked for a while before sleeping, as a thread put to sleep took
        // long to wake.
        const auto ended = [this] {
            return m_failed || (m_written == m_parts && m_channelsDone == m_statisticsChannels);
        };
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
        for (int look = 0;; ++look) {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (ended())
                break;
            if (look >= 64 && std::chrono::steady_clock::now() > until) {
                m_changed.wait(lock, ended);
                break;
            }
            lock.unlock();
            std::this_thread::yield();
        }
        if (m_kept)
            KeptPartMakers::instance().takeBack();
        for (std::thread &maker : m_makers)
            maker.join();
        m_makers.clear();
        PartBuffers::give(m_buffers);
        return !m_failed;
    }

private:
    // Takes the next part while there is one and its buffer is free, makes
    // it, and writes what is ready to be written unless another thread
    // already does.
    void makeAndWrite()
    {
        for (;;) {
            int part = 0;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_changed.wait(lock, [this] {
                    return m_failed || m_next >= m_parts || m_next < m_written + m_bufferCount;
                });
                if (m_failed)
                    return;
                if (m_next >= m_parts)
                    break;
                part = m_next++;
            }
            const int slot = part % m_bufferCount;
            make(part, slot);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_made[size_t(slot)] = part;
                if (m_writing || !m_output)
                    continue; // the writing thread, or the file once it is open, finds it
                m_writing = true;
            }
            writeReadyParts();
        }
        addStatistics();
    }

    // Takes the statistics of the next channels while there are some left.
    void addStatistics()
    {
        for (;;) {
            int first = 0;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_failed || m_nextChannel >= m_statisticsChannels)
                    return;
                first = m_nextChannel;
                m_nextChannel += StatisticsChannels;
            }
            m_statistics->addChannels(m_values, first, first + StatisticsChannels, 0, m_starts.back());
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_channelsDone = std::min(m_channelsDone + StatisticsChannels, m_statisticsChannels);
            }
            m_changed.notify_all();
        }
    }

    // Writes the parts made, in order, from the first not yet written; the
    // caller holds the right to write (m_writing) and gives it up here.
    void writeReadyParts()
    {
        for (;;) {
            int part = 0;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                part = m_written;
                if (m_failed || part >= m_parts || m_made[size_t(part % m_bufferCount)] != part) {
                    m_writing = false;
                    return;
                }
            }
            const int slot = part % m_bufferCount;
            const bool written = m_output->write(m_buffers[size_t(slot)].constData(), m_sizes[size_t(slot)]);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_written = part + 1;
                m_failed = !written;
                if (!written)
                    m_writing = false;
            }
            m_changed.notify_all();
            if (!written)
                return;
        }
    }

    int rowsBegin(int part) const { return m_starts[part]; }
    int rowsEnd(int part) const { return m_starts[part + 1]; }

    void make(int part, int slot)
    {
        Utf8Sink sink(m_buffers[size_t(slot)], m_separator, Utf8Sink::Reused);
        // A copy of the formats of its own (QLocale's objects are reentrant,
        // not thread-safe); the copies share their data implicitly.
        const NumberFormat format = m_format;
        writeRows(sink, m_values, format, m_decimals, rowsBegin(part), rowsEnd(part), m_libraryLocalTime);
        m_sizes[size_t(slot)] = sink.size();
    }

    const LoggedDataType &m_values;
    RowStatistics *const m_statistics;
    const bool m_libraryLocalTime;
    const NumberFormat &m_format;
    const QList<int> m_decimals;
    const QChar m_separator;
    const int m_rowsPerPart;
    const QList<int> m_starts; // the first row of each part, and the row count
    const int m_parts;
    FileOutput *m_output = nullptr; // none until the file is open
    bool m_started = false;
    bool m_kept = false; // the kept threads help, else those of m_makers
    std::vector<std::thread> m_makers;
    int m_bufferCount = 1;
    std::vector<QByteArray> m_buffers;
    std::vector<qsizetype> m_sizes; // the bytes of each buffer's part
    std::vector<int> m_made;        // the part each buffer holds, once made

    std::mutex m_mutex;
    // A part written, or a write failed: buffers free, or the end.
    std::condition_variable m_changed;
    // Channels whose statistics a thread takes at once, once all parts are taken.
    static constexpr int StatisticsChannels = 2;
    const int m_statisticsChannels = m_statistics ? m_statistics->channelCount() : 0;
    int m_nextChannel = 0;  // the first channel nobody has taken
    int m_channelsDone = 0; // channels whose statistics are taken
    int m_next = 0;    // the first part nobody has taken
    int m_written = 0; // parts written
    bool m_writing = false;
    bool m_failed = false;
};

} // namespace

int loggedDataCsvRowsPerPart(int channelCount)
{
    constexpr qsizetype PartBytes = 512 * 1024;
    return int(std::max<qsizetype>(1, PartBytes / (22 + qsizetype(std::max(channelCount, 0)) * 10)));
}

QList<int> loggedDataCsvPartStarts(int rowCount, int channelCount)
{
    // Short first parts: the writing starts early, and the parts after them
    // are made by the time it gets to them.
    const int whole = loggedDataCsvRowsPerPart(channelCount);
    QList<int> starts;
    int rows = std::max(1, whole / 8);
    for (qint64 start = 0; start < rowCount; start += rows, rows = std::min(2 * rows, whole))
        starts.append(int(start));
    starts.append(std::max(rowCount, 0));
    return starts;
}

QString loggedDataCsvContent(const LoggedDataType &values, const LoggedDataType &minimum,
                             const LoggedDataType &maximum, const LoggedDataType &average, bool useLocale,
                             QChar separator)
{
    QString text;
    TextSink sink(text, separator);
    writeCsv(sink, values, minimum, maximum, average, useLocale, separator);
    return text;
}

void appendLoggedDataCsvUtf8(QByteArray &bytes, const LoggedDataType &values, const LoggedDataType &minimum,
                             const LoggedDataType &maximum, const LoggedDataType &average, bool useLocale,
                             QChar separator)
{
    // A separator that is half of a character pair would be encoded on its
    // own here but as part of its neighbours in the whole text.
    if (separator.isSurrogate()) {
        bytes += loggedDataCsvContent(values, minimum, maximum, average, useLocale, separator).toUtf8();
        return;
    }
    Utf8Sink sink(bytes, separator);
    writeCsv(sink, values, minimum, maximum, average, useLocale, separator);
    sink.finish();
}

namespace {

struct SummaryTables
{
    const LoggedDataType &minimum;
    const LoggedDataType &maximum;
    const LoggedDataType &average;
};

// writeLoggedDataCsvFile, with the statistic lines given or (without them)
// those of the rows, taken while the rows are written.
bool writeCsvFile(const QString &filePath, const QString &leadingText, const LoggedDataType &values,
                  const SummaryTables *given, bool useLocale, QChar separator, QString *failure)
{
    if (!QFileInfo(filePath).absoluteDir().exists())
        return false;
    // Half of a character pair is encoded with its neighbours in a whole
    // text: such a text is encoded whole, as QString::toUtf8 does it.
    const bool whole = separator.isSurrogate() || !leadingText.isValidUtf16();
    const NumberFormat format(useLocale, separator);
    RowStatistics statistics(values.channelCount());
    // The rows' text is begun while the file is opened.
    std::optional<RowParts> parts;
    if (!whole) {
        parts.emplace(values, format, separator, given ? nullptr : &statistics);
        parts->start();
    }
    QSaveFile file(filePath);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        if (failure)
            *failure = fileWriteFailure(file);
        return false;
    }
    bool written = false;
    if (whole) {
        const DataLogger::SeriesSummaries summaries = given ? DataLogger::SeriesSummaries{}
                                                            : DataLogger::seriesSummaries(values);
        const SummaryTables lines = given ? *given
                                          : SummaryTables{summaries.minimum, summaries.maximum, summaries.average};
        const QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF")
            + (leadingText
               + loggedDataCsvContent(values, lines.minimum, lines.maximum, lines.average, useLocale, separator))
                  .toUtf8();
        written = file.write(bytes) == bytes.size();
    } else {
        FileOutput output(file);
        QByteArray head;
        Utf8Sink headSink(head, separator);
        headSink.ascii('\xEF');
        headSink.ascii('\xBB');
        headSink.ascii('\xBF');
        headSink.text(leadingText);
        writeHeaderLine(headSink, values, separator);
        headSink.finish();
        written = output.write(head.constData(), head.size()) && parts->finish(&output);
        if (written) {
            const DataLogger::SeriesSummaries summaries = given ? DataLogger::SeriesSummaries{}
                                                                : statistics.summaries(values);
            const SummaryTables lines = given
                ? *given
                : SummaryTables{summaries.minimum, summaries.maximum, summaries.average};
            QByteArray tail;
            Utf8Sink tailSink(tail, separator);
            writeSummaryLines(tailSink, values, lines.minimum, lines.maximum, lines.average, format);
            tailSink.finish();
            written = output.write(tail.constData(), tail.size()) && output.finish();
        }
    }
    if (!written) {
        if (failure)
            *failure = fileWriteFailure(file);
        file.cancelWriting();
        return false;
    }
    return commitSaveFile(file, failure);
}

} // namespace

bool writeLoggedDataCsvFile(const QString &filePath, const QString &leadingText, const LoggedDataType &values,
                            const LoggedDataType &minimum, const LoggedDataType &maximum,
                            const LoggedDataType &average, bool useLocale, QChar separator, QString *failure)
{
    const SummaryTables given{minimum, maximum, average};
    return writeCsvFile(filePath, leadingText, values, &given, useLocale, separator, failure);
}

bool writeLoggedDataCsvFileOfRows(const QString &filePath, const QString &leadingText, const LoggedDataType &values,
                                  bool useLocale, QChar separator, QString *failure)
{
    return writeCsvFile(filePath, leadingText, values, nullptr, useLocale, separator, failure);
}

} // namespace Tamvorin
