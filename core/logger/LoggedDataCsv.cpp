#include "LoggedDataCsv.h"
#include "LocaleFixedNumber.h"

#include "core/measurement/Units.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace Tamvorin {

namespace {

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
    void appendDateAndTime(QString &text, int row, QChar separator)
    {
        if (!m_table.startDateTime().isValid()) {
            text += separator;
            text += separator;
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
        const QDate date = QDate::fromJulianDay(EpochJulianDay + days);
        appendNumber(text, date.year(), 4);
        text += QLatin1Char('-');
        appendNumber(text, date.month(), 2);
        text += QLatin1Char('-');
        appendNumber(text, date.day(), 2);
        text += separator;
        const int seconds = int(msOfDay / 1000);
        appendNumber(text, seconds / 3600, 2);
        text += QLatin1Char(':');
        appendNumber(text, seconds / 60 % 60, 2);
        text += QLatin1Char(':');
        appendNumber(text, seconds % 60, 2);
        text += separator;
    }

private:
    static constexpr qint64 QuarterHourMs = 15 * 60 * 1000;
    static constexpr qint64 DayMs = 24 * 3600 * 1000;
    static constexpr qint64 EpochJulianDay = 2440588; // 1970-01-01

    static qint64 floorDiv(qint64 a, qint64 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

    static void appendNumber(QString &text, int number, int width)
    {
        if (number < 0) {
            text += QString::number(number);
            return;
        }
        char digits[12];
        int count = 0;
        do {
            digits[count++] = char('0' + number % 10);
            number /= 10;
        } while (number > 0);
        for (int pad = count; pad < width; ++pad)
            text += QLatin1Char('0');
        while (count > 0)
            text += QLatin1Char(digits[--count]);
    }

    const LoggedDataType &m_table;
    const qint64 m_startUtcMs;
    qint64 m_bucket = 0;
    qint64 m_offsetMs = 0;
    bool m_offsetKnown = false;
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

    void append(QString &text, double value, int decimals) const
    {
        if (std::isnan(value)) {
            text += QLatin1String("nan");
            return;
        }
        if (!m_useLocale) {
            text += QString::number(value, 'f', decimals);
            return;
        }
        if (!m_mayHoldSeparator) {
            m_number.append(text, value, decimals);
            return;
        }
        const QString number = m_number.toString(value, decimals);
        if (number.contains(m_separator) || number.contains(QLatin1Char('"')))
            text += QLatin1Char('"') + QString(number).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
        else
            text += number;
    }

private:
    const QLocale m_locale;
    // The locale's texts of the numbers, made fast for the millions of an export.
    const LocaleFixedNumber m_number{m_locale};
    const bool m_useLocale;
    const QChar m_separator;
    bool m_mayHoldSeparator = false;
};

void appendSummaryLine(QString &text, const QString &label, const LoggedDataType &values,
                       const LoggedDataType &summary, const NumberFormat &format, QChar separator)
{
    if (summary.rowCount() != 1)
        return;
    text += separator;
    text += label;
    text += separator;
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
        text += separator;
    }
    text += QLatin1Char('\n');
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

QString loggedDataCsvContent(const LoggedDataType &values, const LoggedDataType &minimum,
                             const LoggedDataType &maximum, const LoggedDataType &average, bool useLocale,
                             QChar separator)
{
    const int channels = values.channelCount();
    const int rows = values.rowCount();
    QString text;
    text.reserve(64 + qsizetype(rows) * (22 + qsizetype(channels) * 10));

    text += csvTextField(QCoreApplication::translate("Tamvorin::DeviceDataType", "Date"), separator) + separator;
    text += csvTextField(QCoreApplication::translate("Tamvorin::DeviceDataType", "Time"), separator) + separator;
    for (const MeasurementValueDescription &channel : values.descriptions()) {
        QString name = channel.name;
        if (channel.unit != UNIT_NONE && channel.unit != UNIT_UNKNOWN)
            name += QStringLiteral(" [%1]").arg(unitSymbol(channel.unit));
        text += csvTextField(name, separator);
        text += separator;
    }
    text += QLatin1Char('\n');

    const NumberFormat format(useLocale, separator);
    QList<int> decimals;
    decimals.reserve(channels);
    for (int c = 0; c < channels; ++c)
        decimals.append(values.description(c).precision.decimals());

    RowClock clock(values);
    for (int row = 0; row < rows; ++row) {
        clock.appendDateAndTime(text, row, separator);
        for (int c = 0; c < channels; ++c) {
            format.append(text, values.value(c, row), decimals.at(c));
            text += separator;
        }
        text += QLatin1Char('\n');
    }

    appendSummaryLine(text, QStringLiteral("min value"), values, minimum, format, separator);
    appendSummaryLine(text, QStringLiteral("max value"), values, maximum, format, separator);
    appendSummaryLine(text, QStringLiteral("avg value"), values, average, format, separator);
    return text;
}

} // namespace Tamvorin
