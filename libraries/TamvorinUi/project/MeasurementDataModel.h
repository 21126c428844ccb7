#pragma once

#include "core/measurement/DataObjectModel.h"
#include "core/measurement/MeasurementType.h"

namespace TamvorinUi {

// The stored measurements of the collection pages, as a list model (QML type
// "MeasurementDataModel"). Besides the base roles it answers:
// - 260 "measurement": type and the date in ISO 8601 form (the date as the
//   short date-time format of the default locale writes it), the type alone
//   when the date cannot be read;
// - 357 "dataObjectKey": order key and inspection key as five digits each,
//   then type and date as stored, so that the key filter of a
//   FilterProxyModel finds the measurements of one measuring point.
class MeasurementDataModel : public Tamvorin::DataObjectModel
{
    Q_OBJECT

public:
    explicit MeasurementDataModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    // The measurement of row i; null for a row that does not exist or holds something else.
    Q_INVOKABLE Tamvorin::MeasurementType *get(int i) const override;

    static QString measurementText(const Tamvorin::MeasurementType &measurement);
    static QString keyText(const Tamvorin::MeasurementType &measurement);
};

} // namespace TamvorinUi
