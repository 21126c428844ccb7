/*
 * Gives list views the texts and objects of stored measurements, on top of the generic object
 * model. data() answers three roles itself, building the display text and the filter key from the
 * record on each request, and hands everything else to the base class. Nothing is cached here, so
 * a changed record shows its new text at the next read.
 */
#include "MeasurementDataModel.h"

#include <QDateTime>
#include <QLocale>
#include <QLoggingCategory>

#include <exception>

namespace TamvorinUi {

namespace {
Q_LOGGING_CATEGORY(lcMeasurementModel, "tamvorin.masterdata.measurements")
}

MeasurementDataModel::MeasurementDataModel(QObject *parent)
    : Tamvorin::DataObjectModel(parent)
{
}

// The date must match the short format of the current default locale, otherwise the type stands
// alone. With the format "M/d/yy h:mm AP", "3/5/24 2:07 PM" is read as 1924, moved to 2024 and
// appended as 2024-03-05T14:07:00.
QString MeasurementDataModel::measurementText(const Tamvorin::MeasurementType &measurement)
{
    const QLocale locale;
    const QString format = locale.dateTimeFormat(QLocale::ShortFormat);
    QDateTime date = locale.toDateTime(measurement.measDate(), format);
    if (!date.isValid())
        return measurement.measType();
    // A two-digit year reads as 19xx; measurements are younger than that.
    if (!format.contains(QLatin1String("yyyy")) && date.date().year() < 1970)
        date = date.addYears(100);
    return measurement.measType() + date.toString(Qt::ISODate);
}

QString MeasurementDataModel::keyText(const Tamvorin::MeasurementType &measurement)
{
    // Order 12 and inspection 7 give "0001200007" before the type and date. The zero padding keeps
    // both keys at fixed positions for values from 0 to 99999.
    return QString::asprintf("%05d%05d", measurement.orderKey(), measurement.inspectionKey()) + measurement.measType()
           + measurement.measDate();
}

QVariant MeasurementDataModel::data(const QModelIndex &index, int role) const
{
    if (index.isValid() && index.model() == this
        && (role == MeasurementRole || role == DataObjectKeyRole || role == DataObjectRole)) {
        bool inRange = false;
        QObject *object = objectAt(index.row(), &inRange);
        const auto *measurement = qobject_cast<const Tamvorin::MeasurementType *>(object);
        if (inRange && measurement) {
            if (role == DataObjectRole)
                return QVariant::fromValue(object);
            if (role == MeasurementRole)
                return measurementText(*measurement);
            return keyText(*measurement);
        }
    }
    return Tamvorin::DataObjectModel::data(index, role);
}

// Null when the object is no measurement or the base class throws a standard exception, so callers
// must check the result.
Tamvorin::MeasurementType *MeasurementDataModel::get(int i) const
{
    try {
        return qobject_cast<Tamvorin::MeasurementType *>(Tamvorin::DataObjectModel::get(i));
    } catch (const std::exception &error) {
        qCWarning(lcMeasurementModel) << "MeasurementDataModel::get: " << error.what();
    }
    return nullptr;
}

} // namespace TamvorinUi
