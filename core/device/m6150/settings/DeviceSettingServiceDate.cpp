/*
 * Keeps the service date and service place values and formats them as one instrument line. The
 * numbers are read from the two value objects at each call, so an edit made there shows in the
 * next line. A missing place reads as 0 and a missing interval as 9999, which keeps the line
 * complete.
 */
#include "DeviceSettingServiceDate.h"

#include "DeviceSettingsDataValue.h"
#include "DeviceSettingsValueConversion.h"

namespace Tamvorin {

DeviceSettingServiceDate::DeviceSettingServiceDate(QObject *parent, const QString &deviceSettingType)
    : DeviceSettingsData(parent, deviceSettingType)
{
}

void DeviceSettingServiceDate::setServiceDate(DeviceSettingsDataValue *serviceDate)
{
    if (m_serviceDate == serviceDate)
        return;
    m_serviceDate = serviceDate;
    emit serviceDateChanged();
}

void DeviceSettingServiceDate::setServicePlace(DeviceSettingsDataValue *servicePlace)
{
    if (m_servicePlace == servicePlace)
        return;
    m_servicePlace = servicePlace;
    emit servicePlaceChanged();
}

QString DeviceSettingServiceDate::servicePlaceText() const
{
    return m_servicePlace ? m_servicePlace->dataValue().toString() : QString();
}

int DeviceSettingServiceDate::servicePlaceNumber() const
{
    if (!m_servicePlace)
        return 0;
    return DeviceSettingsValueConversion::integerOr(m_servicePlace->dataValue(), 0);
}

int DeviceSettingServiceDate::serviceDaysLeft() const
{
    // The input flag decides, not the number: a stored 180 with the flag off is reported as 9999.
    if (!m_serviceDate || !m_serviceDate->inputValue().toBool())
        return NoServiceInterval;
    return DeviceSettingsValueConversion::integerOr(m_serviceDate->dataValue(), 0);
}

QString DeviceSettingServiceDate::transmissionText() const
{
    return transmissionText(QDate::currentDate());
}

QString DeviceSettingServiceDate::transmissionText(const QDate &today) const
{
    // 1 January 2000 is day 0 and 1 January 2001 is day 366, as 2000 was a leap year.
    const qint64 dayNumber = QDate(2000, 1, 1).daysTo(today);
    return command() + QString::number(servicePlaceNumber()) + QLatin1Char(';') + QString::number(dayNumber)
        + QLatin1Char(';') + QString::number(serviceDaysLeft()) + QLatin1String("\r\n");
}

} // namespace Tamvorin
