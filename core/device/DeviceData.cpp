#include "DeviceData.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

namespace Tamvorin {

DeviceData::DeviceData(QObject *parent)
    : QObject(parent)
{
}

QString DeviceData::firmwareDateText(const QString &sent)
{
    // "Mmm d yyyy", the month name in any case and the day padded by a blank.
    const QStringList parts = sent.simplified().split(QLatin1Char(' '));
    if (parts.size() != 3 || parts.at(0).size() != 3)
        return sent;
    const QString month = parts.at(0).left(1).toUpper() + parts.at(0).mid(1).toLower();
    const QLocale english = QLocale::c();
    const QDate date = english.toDate(month + QLatin1Char(' ') + parts.at(1) + QLatin1Char(' ') + parts.at(2),
                                      QStringLiteral("MMM d yyyy"));
    if (!date.isValid())
        return sent;
    //: The form of an instrument's firmware date in reports, a Qt date format (MMM is the English month name).
    return english.toString(date, QCoreApplication::translate("Tamvorin::DeviceData", "MMM d yyyy"));
}

void DeviceData::clear()
{
    for (QString *text : { &m_deviceManu, &m_deviceType, &m_deviceFwVs, &m_deviceFwDt, &m_deviceFactoryId,
                           &m_deviceNextService, &m_deviceSerial, &m_deviceSerialQorbs, &m_deviceHwVs,
                           &m_deviceBlVs, &m_measTime, &m_measDate })
        text->clear();
}

void DeviceData::assign(const DeviceData &other)
{
    m_deviceManu = other.m_deviceManu;
    m_deviceType = other.m_deviceType;
    m_deviceFwVs = other.m_deviceFwVs;
    m_deviceFwDt = other.m_deviceFwDt;
    m_deviceFactoryId = other.m_deviceFactoryId;
    m_deviceNextService = other.m_deviceNextService;
    m_deviceSerial = other.m_deviceSerial;
    m_deviceSerialQorbs = other.m_deviceSerialQorbs;
    m_deviceHwVs = other.m_deviceHwVs;
    m_deviceBlVs = other.m_deviceBlVs;
    m_measTime = other.m_measTime;
    m_measDate = other.m_measDate;
}

void DeviceData::update(const MeasurementEntityMultiMap &entities, const QDateTime &now)
{
    m_measDate.clear();
    m_measTime.clear();
    for (const MeasurementEntity &entity : entities) {
        const QString &value = entity.value;
        switch (entity.description.id) {
        case MeasDateId:
            if (m_measDate.isEmpty())
                m_measDate = value;
            break;
        case MeasTimeId:
            if (m_measTime.isEmpty())
                m_measTime = value;
            break;
        case ManufacturerId: m_deviceManu = value; break;
        case DeviceTypeId: m_deviceType = value; break;
        case FirmwareVersionId: m_deviceFwVs = value; break;
        case FirmwareDateId: m_deviceFwDt = value; break;
        case FactoryId: m_deviceFactoryId = value; break;
        case NextServiceId: m_deviceNextService = value; break;
        case SerialNumberId: {
            // Some instruments pad the serial number with NULs and stray bytes.
            const qsizetype nul = value.indexOf(QChar(0));
            m_deviceSerial = nul < 0 ? value : value.left(nul);
            break;
        }
        case QorbsSerialNumberId: m_deviceSerialQorbs = value; break;
        case BootloaderVersionId: m_deviceBlVs = value; break;
        case HardwareVersionId: m_deviceHwVs = value; break;
        default: break;
        }
    }
    // Date and time are formatted each on its own: cutting the short date-time
    // text at spaces would lose the AM/PM of 12-hour locales.
    const QLocale locale;
    if (m_measDate.isEmpty())
        m_measDate = locale.toString(now.date(), QLocale::ShortFormat);
    if (m_measTime.isEmpty())
        m_measTime = locale.toString(now.time(), QLocale::ShortFormat);
}

} // namespace Tamvorin
