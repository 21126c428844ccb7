#include "LoggedDataCsv.h"
#include "LocaleFixedNumber.h"

#include "core/measurement/Units.h"

#include <QCoreApplication>
#include <QDir>
#include <QIODevice>
#include <QFileInfo>
#include <QSaveFile>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstring>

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
    // Writes to the device through bytes, a buffer of a fixed size: an export
    // of a long recording never lies in memory whole (fresh memory of tens of
    // megabytes costs more to touch than the text costs to make).
    Utf8Sink(QByteArray &buffer, QChar separator, QIODevice *device)
        : Utf8Sink(buffer, separator)
    {
        m_device = device;
        m_size = 0;
        m_bytes.resize(ChunkBytes);
        m_data = m_bytes.data();
    }
    Utf8Sink(const Utf8Sink &) = delete;
    Utf8Sink &operator=(const Utf8Sink &) = delete;

    // The rest to the device, or the array cut to the bytes written; false
    // when the device refused a write.
    bool finish()
    {
        if (m_device)
            flush();
        m_bytes.resize(m_size);
        return !m_failed;
    }

    void reserve(qsizetype bytes)
    {
        if (!m_device)
            room(bytes);
    }
    void ascii(char c)
    {
        room(1);
        m_data[m_size++] = c;
    }
    void separator() { put(m_separator.constData(), m_separator.size()); }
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
    static constexpr qsizetype ChunkBytes = 1 << 20;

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
        if (m_device) {
            flush();
            if (length <= m_bytes.size())
                return;
        }
        m_bytes.resize(std::max<qsizetype>(2 * m_bytes.size(), m_size + length + 4096));
        m_data = m_bytes.data();
    }
    void flush()
    {
        if (m_size > 0 && !m_failed && m_device->write(m_data, m_size) != m_size)
            m_failed = true;
        m_size = 0;
    }

    QByteArray &m_bytes;
    const QByteArray m_separator;
    qsizetype m_size;
    char *m_data;
    QIODevice *m_device = nullptr;
    bool m_failed = false;
};

// Row times as wall-clock date and time. Converting every row through the
// time zone costs more than the rest of a line, so the zone's offset is asked
// once per quarter hour of UTC (zones change their offsets on such marks).
class RowClock
{
public:
    explicit RowClock(const LoggedDataType &table)
        : m_table(table)
        , m_startUtcMs(table.startDateTime().isValid() ? table.startDateTime().toMSecsSinceEpoch() : 0)
    {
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
        const qint64 utcMs = m_startUtcMs + m_table.offsetsMs().at(row);
        const qint64 bucket = floorDiv(utcMs, QuarterHourMs);
        if (!m_offsetKnown || bucket != m_bucket) {
            m_offsetMs = qint64(m_table.dateTimeAt(row).offsetFromUtc()) * 1000;
            m_bucket = bucket;
            m_offsetKnown = true;
        }
        const qint64 wallMs = utcMs + m_offsetMs;
        const qint64 days = floorDiv(wallMs, DayMs);
        const qint64 msOfDay = wallMs - days * DayMs;
        // Rows of a recording share their day: the calendar is asked once per day.
        if (!m_dayKnown || days != m_day) {
            m_date = QDate::fromJulianDay(EpochJulianDay + days);
            m_day = days;
            m_dayKnown = true;
        }
        appendNumber(text, m_date.year(), 4);
        text.ascii('-');
        appendNumber(text, m_date.month(), 2);
        text.ascii('-');
        appendNumber(text, m_date.day(), 2);
        text.separator();
        const int seconds = int(msOfDay / 1000);
        appendNumber(text, seconds / 3600, 2);
        text.ascii(':');
        appendNumber(text, seconds / 60 % 60, 2);
        text.ascii(':');
        appendNumber(text, seconds % 60, 2);
        text.separator();
    }

private:
    static constexpr qint64 QuarterHourMs = 15 * 60 * 1000;
    static constexpr qint64 DayMs = 24 * 3600 * 1000;
    static constexpr qint64 EpochJulianDay = 2440588; // 1970-01-01

    static qint64 floorDiv(qint64 a, qint64 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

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
    QDate m_date;
    bool m_dayKnown = false;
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
    text.text(label);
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
void writeCsv(Sink &text, const LoggedDataType &values, const LoggedDataType &minimum, const LoggedDataType &maximum,
              const LoggedDataType &average, bool useLocale, QChar separator)
{
    const int channels = values.channelCount();
    const int rows = values.rowCount();
    text.reserve(64 + qsizetype(rows) * (22 + qsizetype(channels) * 10));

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

    const NumberFormat format(useLocale, separator);
    QList<int> decimals;
    decimals.reserve(channels);
    for (int c = 0; c < channels; ++c)
        decimals.append(values.description(c).precision.decimals());

    RowClock clock(values);
    for (int row = 0; row < rows; ++row) {
        clock.appendDateAndTime(text, row);
        for (int c = 0; c < channels; ++c) {
            format.append(text, values.value(c, row), decimals.at(c));
            text.separator();
        }
        text.ascii('\n');
    }

    appendSummaryLine(text, QStringLiteral("min value"), values, minimum, format);
    appendSummaryLine(text, QStringLiteral("max value"), values, maximum, format);
    appendSummaryLine(text, QStringLiteral("avg value"), values, average, format);
}

} // namespace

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

bool writeLoggedDataCsvFile(const QString &filePath, const QString &leadingText, const LoggedDataType &values,
                            const LoggedDataType &minimum, const LoggedDataType &maximum,
                            const LoggedDataType &average, bool useLocale, QChar separator)
{
    if (!QFileInfo(filePath).absoluteDir().exists())
        return false;
    QSaveFile file(filePath);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray buffer;
    bool written = false;
    if (separator.isSurrogate() || !leadingText.isValidUtf16()) {
        // Half of a character pair is encoded with its neighbours in a whole
        // text: such a text is encoded whole, as QString::toUtf8 does it.
        const QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF")
            + (leadingText + loggedDataCsvContent(values, minimum, maximum, average, useLocale, separator)).toUtf8();
        written = file.write(bytes) == bytes.size();
    } else {
        Utf8Sink sink(buffer, separator, &file);
        sink.ascii('\xEF');
        sink.ascii('\xBB');
        sink.ascii('\xBF');
        sink.text(leadingText);
        writeCsv(sink, values, minimum, maximum, average, useLocale, separator);
        written = sink.finish();
    }
    if (!written) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace Tamvorin
