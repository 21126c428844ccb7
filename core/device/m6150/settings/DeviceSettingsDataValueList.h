#pragma once

#include "core/measurement/DataObjectModel.h"

namespace Tamvorin {

class DeviceSettingsDataValue;

// A list of settings values (the user fuels, the fuel types and factors, the
// calibration settings) as a QML list model; rows are DeviceSettingsDataValue
// objects that the list does not own.
class DeviceSettingsDataValueList : public DataObjectModel
{
    Q_OBJECT
    Q_PROPERTY(QString dataValueListName READ dataValueListName WRITE setDataValueListName NOTIFY
                   dataValueListNameChanged)

public:
    explicit DeviceSettingsDataValueList(QObject *parent = nullptr, const QString &name = QString());

    QString dataValueListName() const { return m_name; }
    void setDataValueListName(const QString &name);

    // The row as a value object; null for a missing row, a deleted object or
    // a row of another type.
    DeviceSettingsDataValue *valueAt(int row) const;

signals:
    void dataValueListNameChanged();

private:
    QString m_name;
};

} // namespace Tamvorin
