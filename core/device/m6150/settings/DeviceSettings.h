#pragma once

#include "DeviceSettingAddressData.h"
#include "DeviceSettingCalibrationData.h"
#include "DeviceSettingServiceDate.h"
#include "DeviceSettingUserFuels.h"
#include "DeviceSettingsServiceDongle.h"
#include "DeviceSettingsValidationValues.h"

#include <QHash>
#include <QJsonDocument>
#include <QObject>
#include <QPointer>

#include <memory>

namespace Tamvorin {

// The settings store of the desktop program for the analysers of the device
// line: the printer address, user fuels, service address, service date and
// calibration records and the validation table. They are filled from the
// shipped "devicesettings.json" and "devicevalidationvalues.csv" or from the
// local copies in the database folder, written back by the exports (which
// also write the instrument's setup text) and fed to the service dongle.
//
// When a program update ships a settings file of another version, the user's
// entries of the local copy (addresses, user fuels, service date, calibration
// values) are carried over by id into the new file, and the old copy is kept
// as "devicesettings.previous.json". Local copies are written atomically;
// a failed write, and a local copy that had to be set aside, is reported
// through localStorageProblem.
class DeviceSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Tamvorin::DeviceSettingAddressData *deviceSettingsPrintAddress READ deviceSettingsPrintAddress WRITE
                   setDeviceSettingsPrintAddress NOTIFY deviceSettingsPrintAddressChanged)
    Q_PROPERTY(Tamvorin::DeviceSettingUserFuels *deviceSettingsUserFuels READ deviceSettingsUserFuels WRITE
                   setDeviceSettingsUserFuels NOTIFY deviceSettingsUserFuelsChanged)
    Q_PROPERTY(Tamvorin::DeviceSettingAddressData *deviceSettingsServiceAddress READ deviceSettingsServiceAddress
                   WRITE setDeviceSettingsServiceAddress NOTIFY deviceSettingsServiceAddressChanged)
    Q_PROPERTY(Tamvorin::DeviceSettingServiceDate *deviceSettingsServiceDate READ deviceSettingsServiceDate WRITE
                   setDeviceSettingsServiceDate NOTIFY deviceSettingsServiceDateChanged)
    Q_PROPERTY(Tamvorin::DeviceSettingCalibrationData *deviceSettingsCalibrationData READ
                   deviceSettingsCalibrationData WRITE setDeviceSettingsCalibrationData NOTIFY
                       deviceSettingsCalibrationDataChanged)
    Q_PROPERTY(Tamvorin::DeviceSettingsValidationValues *deviceValidationValues READ deviceValidationValues WRITE
                   setDeviceValidationValues NOTIFY deviceValidationValuesChanged)
    // The calibration-settings applet steps the beacon through its states.
    Q_PROPERTY(Tamvorin::DeviceSettingsServiceDongle *serviceDongle READ serviceDongle CONSTANT)

public:
    static const QString ResourceSettingsPath;
    static const QString ResourceValidationPath;

    explicit DeviceSettings(QObject *parent = nullptr);
    ~DeviceSettings() override;

    DeviceSettingAddressData *deviceSettingsPrintAddress() const { return m_printAddress; }
    void setDeviceSettingsPrintAddress(DeviceSettingAddressData *record);
    DeviceSettingUserFuels *deviceSettingsUserFuels() const { return m_userFuels; }
    void setDeviceSettingsUserFuels(DeviceSettingUserFuels *record);
    DeviceSettingAddressData *deviceSettingsServiceAddress() const { return m_serviceAddress; }
    void setDeviceSettingsServiceAddress(DeviceSettingAddressData *record);
    DeviceSettingServiceDate *deviceSettingsServiceDate() const { return m_serviceDate; }
    void setDeviceSettingsServiceDate(DeviceSettingServiceDate *record);
    DeviceSettingCalibrationData *deviceSettingsCalibrationData() const { return m_calibrationData; }
    void setDeviceSettingsCalibrationData(DeviceSettingCalibrationData *record);
    DeviceSettingsValidationValues *deviceValidationValues() const { return m_validationValues; }
    void setDeviceValidationValues(DeviceSettingsValidationValues *table);
    DeviceSettingsServiceDongle *serviceDongle() const { return m_serviceDongle.get(); }

    QString localSettingsPath() const { return m_localSettingsPath; }
    QString localValidationPath() const { return m_localValidationPath; }
    QJsonDocument settingsDocument() const { return m_document; }

    // Run once by the owner, right after construction.
    void loadDeviceSettings();
    void loadDeviceValidationValues();

    // Both return false (and report) when the local copy could not be written.
    Q_INVOKABLE bool storeLocalDeviceSettings();
    Q_INVOKABLE bool storeLocalDeviceValidationValues();

    // Each writes its record into the settings document and the local copy and,
    // with a path, the record's text for the instrument to that file (in the
    // instrument's code page). True only when that text file was written.
    Q_INVOKABLE bool exportPrintAddress(const QString &filePath);
    Q_INVOKABLE bool exportUserFuels(const QString &filePath);
    Q_INVOKABLE bool exportServiceAddress(const QString &filePath);
    Q_INVOKABLE bool exportServiceDate(const QString &filePath);
    Q_INVOKABLE bool exportCalibrationData(const QString &filePath, const QString &selectedDevice);
    Q_INVOKABLE bool exportDeviceValidationData(const QString &filePath);

    // Builds the calibration record (row -1) or the validation record of a table
    // row and hands it to the service dongle with the step and the step count.
    Q_INVOKABLE void changeCalibrationBeaconData(const QString &selectedDevice, const QString &userId = QString(),
                                                 int currentStep = 0, int maxSteps = 0,
                                                 int validationTableRow = -1);

signals:
    void deviceSettingsPrintAddressChanged();
    void deviceSettingsUserFuelsChanged();
    void deviceSettingsServiceAddressChanged();
    void deviceSettingsServiceDateChanged();
    void deviceSettingsCalibrationDataChanged();
    void deviceValidationValuesChanged();
    // A local copy could not be written, or could not be used and was set aside.
    void localStorageProblem(const QString &message);

public slots:
    void onValidationValuesChanged();

private:
    void applyEntry(const QJsonObject &entry);
    void fillAddress(DeviceSettingAddressData *record, const QJsonObject &entry, const QString &addressKey);
    void fillUserFuels(const QJsonObject &entry);
    void fillServiceDate(const QJsonObject &entry);
    void fillCalibrationData(const QJsonObject &entry);
    DeviceSettingsDataValue *newValue(const QJsonObject &item);

    // Changes the entry the record was loaded from, then stores the local copy;
    // false (reported) when the document holds none.
    bool updateEntry(const QString &settingType, const std::function<void(QJsonObject &)> &change);
    bool writeInstrumentText(const QString &filePath, const QString &text);
    bool writeLocalCopy(const QString &path, const QByteArray &bytes);
    void keepPreviousCopy(const QString &path);
    int gasCalibrationTime() const;

    std::unique_ptr<DeviceSettingsServiceDongle> m_serviceDongle;
    QString m_localSettingsPath;
    QString m_localValidationPath;
    QJsonDocument m_document;
    QHash<QString, qsizetype> m_entryIndex; // setting type -> the entry its record was loaded from

    QPointer<DeviceSettingAddressData> m_printAddress;
    QPointer<DeviceSettingUserFuels> m_userFuels;
    QPointer<DeviceSettingAddressData> m_serviceAddress;
    QPointer<DeviceSettingServiceDate> m_serviceDate;
    QPointer<DeviceSettingCalibrationData> m_calibrationData;
    QPointer<DeviceSettingsValidationValues> m_validationValues;
};

} // namespace Tamvorin
