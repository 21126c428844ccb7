#pragma once

#include "core/measurement/MeasurementEntity.h"

#include <QDateTime>
#include <QObject>
#include <QString>

namespace Tamvorin {

// The header of the current instrument as twelve plain texts, for views,
// reports, exports and forms. DeviceDataProvider keeps it up to date and
// announces every rebuild with headerDataChanged, which is why the properties
// carry no change signal of their own.
class DeviceData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString deviceManu READ deviceManu)
    Q_PROPERTY(QString deviceType READ deviceType)
    Q_PROPERTY(QString deviceFwVs READ deviceFwVs)
    Q_PROPERTY(QString deviceFwDt READ deviceFwDt)
    Q_PROPERTY(QString deviceFactoryId READ deviceFactoryId)
    Q_PROPERTY(QString deviceNextService READ deviceNextService)
    Q_PROPERTY(QString deviceSerial READ deviceSerial)
    Q_PROPERTY(QString deviceSerialQorbs READ deviceSerialQorbs)
    Q_PROPERTY(QString deviceHwVs READ deviceHwVs)
    Q_PROPERTY(QString deviceBlVs READ deviceBlVs)
    Q_PROPERTY(QString measTime READ measTime)
    Q_PROPERTY(QString measDate READ measDate)

public:
    // Data type ids the header is filled from.
    enum HeaderId {
        MeasDateId = 1,
        MeasTimeId = 2,
        ManufacturerId = 240,
        DeviceTypeId = 241,
        FirmwareVersionId = 242,
        FirmwareDateId = 243,
        FactoryId = 244,
        NextServiceId = 246,
        SerialNumberId = 248,
        QorbsSerialNumberId = 250,
        BootloaderVersionId = 251,
        HardwareVersionId = 252,
    };

    explicit DeviceData(QObject *parent = nullptr);

    QString deviceManu() const { return m_deviceManu; }
    QString deviceType() const { return m_deviceType; }
    QString deviceFwVs() const { return m_deviceFwVs; }
    QString deviceFwDt() const { return m_deviceFwDt; }
    QString deviceFactoryId() const { return m_deviceFactoryId; }
    QString deviceNextService() const { return m_deviceNextService; }
    QString deviceSerial() const { return m_deviceSerial; }
    QString deviceSerialQorbs() const { return m_deviceSerialQorbs; }
    QString deviceHwVs() const { return m_deviceHwVs; }
    QString deviceBlVs() const { return m_deviceBlVs; }
    QString measTime() const { return m_measTime; }
    QString measDate() const { return m_measDate; }

    // The firmware date for reports: the instruments send the date their
    // firmware was built in English ("Oct 18 2016", "APR 9 2014"); the user's
    // language gives the date's form. A text that is no such date is kept.
    QString deviceFwDtText() const { return firmwareDateText(m_deviceFwDt); }
    static QString firmwareDateText(const QString &sent);

    // Empties all twelve texts.
    void clear();
    // Takes all twelve texts of other.
    void assign(const DeviceData &other);

    // Takes the header values from `entities` (walked in map order): each
    // device text present there is replaced, also by an empty value; the
    // others keep theirs. The first non-empty id-1 and id-2 values give date
    // and time of the measurement, else `now` in the default locale's short
    // date and time formats.
    void update(const MeasurementEntityMultiMap &entities, const QDateTime &now);

private:
    QString m_deviceManu;
    QString m_deviceType;
    QString m_deviceFwVs;
    QString m_deviceFwDt;
    QString m_deviceFactoryId;
    QString m_deviceNextService;
    QString m_deviceSerial;
    QString m_deviceSerialQorbs;
    QString m_deviceHwVs;
    QString m_deviceBlVs;
    QString m_measTime;
    QString m_measDate;
};

} // namespace Tamvorin
