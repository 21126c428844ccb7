// The measurement report: the instrument's header parameters and the table of
// measured values with their statistics (datasource MeasurementData).
#include "ReportXmlDataController.h"

#include "ReportDataDocument.h"

#include "core/applet/DataProvider.h"
#include "core/device/DeviceData.h"
#include "core/measurement/Units.h"

#include <QLocale>
#include <QRegularExpression>

namespace Tamvorin {

namespace {

const QString MeasurementDataId = QStringLiteral("MeasurementData");

// Description ids with a role of their own in the table.
constexpr int DateId = 1;
constexpr int TimeId = 2;
constexpr int FuelId = 67;
constexpr int DatasetFirstId = 256; // main entry; 257 to 263 are its sub entries
constexpr int DatasetLastId = 263;

// Where the walk stands with the date text.
enum DatePhase { NoDateYet = 0, AfterTime = 1, AfterTimeAndDate = 2, RowEmitted = 3 };

// Which statistic the main row of the current channel shows.
enum StatisticsShown { NoneShown = 0, AverageShown = 1, MinimumShown = 2, StatisticsDone = 3 };

// A value text as the report shows it: a plain decimal number ("163.4",
// "-0.14") of a measured value or a quantity with a unit in the report's
// locale with the decimals it came with, like every other number of the
// report; other texts (fuel names, versions, dates) as they came.
QString reportValueText(const MeasurementEntity &entity, const QLocale &locale)
{
    const MeasurementValueDescription &description = entity.description;
    const bool quantity = description.measurementCategory == MeasurementValueDescription::MeasurementCategory_Measured
        || !unitSymbol(description.unit).isEmpty();
    if (!quantity)
        return entity.value;
    static const QRegularExpression plainDecimal(QStringLiteral("^-?[0-9]+(?:\\.([0-9]+))?$"));
    const QRegularExpressionMatch match = plainDecimal.match(entity.value);
    if (!match.hasMatch())
        return entity.value;
    bool ok = false;
    const double number = QLocale::c().toDouble(entity.value, &ok);
    if (!ok)
        return entity.value;
    return locale.toString(number, 'f', int(match.capturedLength(1)));
}

QString withUnit(const QString &value, int unit)
{
    // A unit without symbol leaves the blank: the templates expect it.
    return value + QLatin1Char(' ') + unitSymbol(unit);
}

QString labelCell(const QString &label)
{
    return label.isEmpty() ? QString() : label + QLatin1Char(':');
}

// The type column: the report title when the value has no title of its own,
// title and value title for a channel of the module whose serial number part
// the title carries, the value title alone for others.
QString typeCell(const MeasurementEntity &entity, const QString &serial, const QString &title)
{
    const QString &entityTitle = entity.description.title;
    if (entityTitle.isEmpty())
        return title;
    const QStringList parts = serial.split(QLatin1Char('_'));
    if (serial.contains(QLatin1Char('_')) && parts.size() >= 2 && entityTitle.contains(parts.at(1)))
        return title + QLatin1Char(' ') + entityTitle;
    return entityTitle;
}

} // namespace

QList<QStringList> ReportXmlDataController::measurementTableRows(const DataProvider *dataProvider,
                                                                 const MeasurementEntityMultiMap &entities,
                                                                 const DeviceData *deviceData,
                                                                 const QString &title) const
{
    const DeviceData noDevice;
    const DeviceData &device = deviceData ? *deviceData : noDevice;
    const QString serial = device.deviceSerial();
    const bool headerHasDate = !device.measDate().isEmpty() && !device.measTime().isEmpty();
    // One locale for every number and date of the report: the program's.
    const QLocale locale;

    const MeasurementEntityMultiMap &walked = dataProvider ? dataProvider->displayData() : entities;
    const QList<MeasurementEntity> values = walked.values();

    QList<QStringList> rows;
    QString dateText;
    int phase = NoDateYet;
    QString previousTitle;
    QString previousName;
    int shown = NoneShown;
    int position = 0;

    const auto statisticPair = [&](const QString &name, const QString &abbreviation, const QString &text,
                                   int unit) {
        return QStringList{ labelCell(name + QLatin1Char(' ') + abbreviation), withUnit(text, unit) };
    };
    // Statistics in the report's locale too, whatever the provider's is.
    const auto statisticOf = [&](DataProvider::Statistic statistic, const MeasurementEntity &entity) {
        return dataProvider->statisticText(statistic, entity, locale);
    };
    const auto emitRow = [&](QStringList &row) {
        row[1] = dateText;
        rows.append(row);
        phase = RowEmitted;
    };

    for (int index = 0; index < values.size();) {
        const MeasurementEntity &entity = values.at(index);
        const MeasurementValueDescription &description = entity.description;
        bool consumed = true;

        QStringList row{ typeCell(entity, serial, title) };
        if (headerHasDate && description.id == FuelId) {
            dateText = device.measDate() + QLatin1Char(' ') + device.measTime();
            row.append(dateText);
        } else if (!entity.dateTime.isValid() || phase != NoDateYet) {
            row.append(QStringLiteral(" "));
        } else {
            dateText = locale.toString(entity.dateTime, QLocale::ShortFormat);
            row.append(dateText);
        }
        row.append(serial);

        if (description.id == DateId) {
            if (phase == AfterTime) {
                dateText = entity.value + QLatin1Char(' ') + dateText;
                phase = AfterTimeAndDate;
            }
        } else if (description.id == TimeId) {
            dateText = entity.value;
            phase = AfterTime;
        } else if (description.id >= DatasetFirstId && description.id <= DatasetLastId) {
            row << (entity.value.isEmpty() ? description.name : entity.value) << QString() << QString() << QString();
            emitRow(row);
        } else if (description.title != previousTitle || description.name != previousName) {
            // Main row: the value and the first statistic switched on for it.
            previousTitle = description.title;
            previousName = description.name;
            row << labelCell(description.name) << withUnit(reportValueText(entity, locale), description.unit);
            shown = NoneShown;
            QStringList statistic{ QString(), QString() };
            if (dataProvider) {
                if (dataProvider->isAverageVisible(position)) {
                    statistic = statisticPair(description.name, tr("avg."), statisticOf(DataProvider::Average, entity),
                                              description.unit);
                    shown = AverageShown;
                } else if (dataProvider->isMinimumVisible(position)) {
                    statistic = statisticPair(description.name, tr("min."), statisticOf(DataProvider::Minimum, entity),
                                              description.unit);
                    shown = MinimumShown;
                }
                if (shown == NoneShown && dataProvider->isMaximumVisible(position)) {
                    statistic = statisticPair(description.name, tr("max."), statisticOf(DataProvider::Maximum, entity),
                                              description.unit);
                    shown = StatisticsDone;
                }
            }
            row << statistic;
            emitRow(row);
            // The value is visited once more for the statistics left over.
            consumed = shown == StatisticsDone;
        } else {
            // Continuation row: minimum and maximum not shown yet.
            if (dataProvider) {
                if (shown < MinimumShown && dataProvider->isMinimumVisible(position)) {
                    row << statisticPair(description.name, tr("min."), statisticOf(DataProvider::Minimum, entity),
                                         description.unit);
                }
                if (dataProvider->isMaximumVisible(position)) {
                    row << statisticPair(description.name, tr("max."), statisticOf(DataProvider::Maximum, entity),
                                         description.unit);
                }
            }
            if (row.size() == 5) {
                row.insert(3, QString());
                row.insert(3, QString());
            }
            if (row.size() == 7)
                emitRow(row);
        }

        if (consumed) {
            ++index;
            ++position;
            shown = StatisticsDone;
        }
    }
    return rows;
}

void ReportXmlDataController::writeMeasurementReportData(const MeasurementEntityMultiMap &entities,
                                                         const DeviceData *deviceData, const QString &fileName,
                                                         const QString &title, const DataProvider *dataProvider)
{
    const DeviceData noDevice;
    const DeviceData *device = deviceData ? deviceData : &noDevice;
    // Held values (a stopped recording) are reported as of their moment: the
    // instrument's header goes on with its clock, the report does not.
    DeviceData heldHeader;
    if (dataProvider && dataProvider->isHold()) {
        heldHeader.assign(*device);
        const QDateTime heldMoment = dataProvider->firstEntityDateTime();
        if (heldMoment.isValid())
            heldHeader.update(dataProvider->displayData(), heldMoment);
        device = &heldHeader;
    }
    const QString extra = title.isEmpty() ? QString() : title + QLatin1Char(' ');
    {
        ReportDataDocument document(fileName);
        if (!document.isValid())
            return;
        bool written = false;
        for (QDomElement parameter : document.parameters()) {
            const QString value =
                fieldValue(parameter.attribute(QStringLiteral("id")), parameter.text(), device, DataKind_Device, extra);
            if (!value.isEmpty()) {
                ReportDataDocument::setElementText(parameter, value);
                written = true;
            }
        }
        if (written)
            document.save();
    }
    replaceDataSourceRows(fileName, MeasurementDataId, measurementTableRows(dataProvider, entities, device, title),
                          true);
}

void ReportXmlDataController::writeProviderMeasurementReportData(const DataProvider *dataProvider,
                                                                 const DeviceData *deviceData,
                                                                 const QString &fileName, const QString &title)
{
    writeMeasurementReportData(MeasurementEntityMultiMap(), deviceData, fileName, title, dataProvider);
}

} // namespace Tamvorin
