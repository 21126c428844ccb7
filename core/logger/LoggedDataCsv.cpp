#include "LoggedDataCsv.h"

#include "core/measurement/Units.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace Tamvorin {

namespace {

QString number(double value, int decimals, bool useLocale)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    return useLocale ? QLocale().toString(value, 'f', decimals) : QString::number(value, 'f', decimals);
}

void appendSummaryLine(QString &text, const QString &label, const LoggedDataType &values,
                       const LoggedDataType &summary, bool useLocale, QChar separator)
{
    if (summary.rowCount() != 1)
        return;
    text += separator;
    text += label;
    text += separator;
    for (const MeasurementValueDescription &channel : values.descriptions()) {
        for (int s = 0; s < summary.channelCount(); ++s) {
            const MeasurementValueDescription &description = summary.description(s);
            if (description == channel) {
                text += number(summary.value(s, 0), description.precision.decimals(), useLocale);
                text += separator;
            }
        }
    }
    text += QLatin1Char('\n');
}

} // namespace

QString loggedDataCsvContent(const LoggedDataType &values, const LoggedDataType &minimum,
                             const LoggedDataType &maximum, const LoggedDataType &average, bool useLocale,
                             QChar separator)
{
    QString text;
    text += QCoreApplication::translate("Tamvorin::DeviceDataType", "Date") + separator;
    text += QCoreApplication::translate("Tamvorin::DeviceDataType", "Time") + separator;
    for (const MeasurementValueDescription &channel : values.descriptions()) {
        text += channel.name;
        if (channel.unit != UNIT_NONE && channel.unit != UNIT_UNKNOWN)
            text += QStringLiteral(" [%1]").arg(unitSymbol(channel.unit));
        text += separator;
    }
    text += QLatin1Char('\n');

    const int channels = values.channelCount();
    for (int row = 0; row < values.rowCount(); ++row) {
        const QDateTime time = values.dateTimeAt(row);
        text += time.toString(QStringLiteral("yyyy-MM-dd")) + separator;
        text += time.toString(QStringLiteral("HH:mm:ss")) + separator;
        for (int c = 0; c < channels; ++c) {
            text += number(values.value(c, row), values.description(c).precision.decimals(), useLocale);
            text += separator;
        }
        text += QLatin1Char('\n');
    }

    appendSummaryLine(text, QStringLiteral("min value"), values, minimum, useLocale, separator);
    appendSummaryLine(text, QStringLiteral("max value"), values, maximum, useLocale, separator);
    appendSummaryLine(text, QStringLiteral("avg value"), values, average, useLocale, separator);
    return text;
}

} // namespace Tamvorin
