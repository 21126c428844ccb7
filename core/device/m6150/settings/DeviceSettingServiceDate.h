#pragma once

#include "DeviceSettingsData.h"
#include "DeviceSettingsDataValue.h"

#include <QDate>
#include <QPointer>

namespace Tamvorin {


// The service date record ("servicedate"): the service days left and the
// service place number.
class DeviceSettingServiceDate : public DeviceSettingsData
{
    Q_OBJECT
    Q_PROPERTY(Tamvorin::DeviceSettingsDataValue *serviceDate READ serviceDate WRITE setServiceDate NOTIFY
                   serviceDateChanged)
    Q_PROPERTY(Tamvorin::DeviceSettingsDataValue *servicePlace READ servicePlace WRITE setServicePlace NOTIFY
                   servicePlaceChanged)

public:
    explicit DeviceSettingServiceDate(QObject *parent = nullptr, const QString &deviceSettingType = QString());

    DeviceSettingsDataValue *serviceDate() const { return m_serviceDate; }
    void setServiceDate(DeviceSettingsDataValue *serviceDate);
    DeviceSettingsDataValue *servicePlace() const { return m_servicePlace; }
    void setServicePlace(DeviceSettingsDataValue *servicePlace);

    // The service place text ("00000" until set); empty without a value.
    QString servicePlaceText() const;
    // The service place as a number: 0 when empty or not a number.
    int servicePlaceNumber() const;
    // The days left when a service interval is set (0 when not a number), else 9999.
    int serviceDaysLeft() const;

    // "Service-Date;" place ";" days since 1 January 2000 ";" days left, CR LF.
    Q_INVOKABLE QString transmissionText() const;
    QString transmissionText(const QDate &today) const;

    static constexpr int NoServiceInterval = 9999;
    // The service place is a number of up to five digits ("00000" to "99999").
    static constexpr int MaxServicePlace = 99999;

signals:
    void serviceDateChanged();
    void servicePlaceChanged();

private:
    QPointer<DeviceSettingsDataValue> m_serviceDate;
    QPointer<DeviceSettingsDataValue> m_servicePlace;
};

} // namespace Tamvorin
