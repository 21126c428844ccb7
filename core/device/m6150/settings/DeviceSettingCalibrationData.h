#pragma once

#include "DeviceSettingsData.h"
#include "DeviceSettingsDataValue.h"
#include "DeviceSettingsDataValueList.h"

#include <QByteArray>
#include <QPointer>
#include <QStringList>

namespace Tamvorin {

class DeviceSettingServiceDate;

// The calibration settings ("calibrationsettings"): the instrument models that
// have them and the 21 settings, addressed by position (CalibrationPosition).
class DeviceSettingCalibrationData : public DeviceSettingsData
{
    Q_OBJECT
    Q_PROPERTY(QStringList deviceTypes READ deviceTypes WRITE setDeviceTypes NOTIFY deviceTypesChanged)
    Q_PROPERTY(Tamvorin::DeviceSettingsDataValueList *calibrationSettings READ calibrationSettings WRITE
                   setCalibrationSettings NOTIFY calibrationSettingsChanged)

public:
    // Where each setting sits in the list, as the settings file orders them.
    enum CalibrationPosition {
        GasCalTime = 0,
        COCalSelect = 1,
        CORef1 = 2,
        COSensorDate = 3,
        O2Ref1 = 4,
        O2SensorDate = 5,
        CORef2 = 6,
        H2Ref = 7,
        NORef = 8,
        NOSensorDate = 9,
        COHRef = 10,
        COHSensorDate = 11,
        SO2Ref = 12,
        SO2SensorDate = 13,
        XSENSRef = 14,
        XSENSSensorDate = 15,
        PressureCalTime = 16,
        Pressure1Ref = 17,
        Pressure2Ref = 18,
        TempCalTime = 19,
        Temp1Ref = 20,
    };

    explicit DeviceSettingCalibrationData(QObject *parent = nullptr, const QString &deviceSettingType = QString());

    QStringList deviceTypes() const { return m_deviceTypes; }
    void setDeviceTypes(const QStringList &deviceTypes);
    DeviceSettingsDataValueList *calibrationSettings() const { return m_calibrationSettings; }
    void setCalibrationSettings(DeviceSettingsDataValueList *calibrationSettings);

    // The setting at `position` when it carries the id expected there, else null.
    DeviceSettingsDataValue *setting(CalibrationPosition position) const;
    // The id the settings file has at `position`.
    static QString settingId(CalibrationPosition position);

    // The calibration sections for `selectedDevice` (one of deviceTypes), up to
    // six CR LF lines.
    Q_INVOKABLE QString transmissionText(Tamvorin::DeviceSettingServiceDate *serviceDate,
                                         const QString &selectedDevice) const;

    // The 30-byte calibration record the service dongle advertises; bytes 0, 28
    // and 29 are left 0 for the dongle to fill.
    QByteArray calibrationBeaconRecord(const DeviceSettingServiceDate *serviceDate, const QString &selectedDevice,
                                       const QString &userId) const;

signals:
    void deviceTypesChanged();
    void calibrationSettingsChanged();

private:
    QStringList m_deviceTypes;
    QPointer<DeviceSettingsDataValueList> m_calibrationSettings;
};

} // namespace Tamvorin
