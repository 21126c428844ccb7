#pragma once

#include "libraries/TamvorinUi/controller/AppletControllerM6150.h"

#include "core/connection/ConnectionTypes.h"
#include "core/connection/Scheduler.h"
#include "core/device/m6150/settings/DeviceSettings.h"
#include "core/device/servicepassword/ServicePassword.h"
#include "core/storage/DeviceStorageDetection.h"

#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace Tamvorin {
class Connection;
class Device;
} // namespace Tamvorin

namespace TamvorinUi {

// Controller of the two service applets of the analyser line: device settings
// (printer address, user fuels) and calibration settings (service address,
// service place and date, calibration values, calibration beacon).
//
// It owns the analyser's settings, turns one record at a time into the text
// the analyser takes, sends it as packages over the current serial line and
// waits for an "ACK" after each one ("success", "timeout" or "conn_error" at
// the end). While shown the line stays in raw reply mode with polling off and
// a "DATA1" every ten idle seconds keeps the instrument awake.
//
// The service password is checked against the site's key configuration and
// is never stored; refused checks make the next one wait longer.
class DeviceSettingsSkarvethAppletController : public AppletControllerM6150
{
    Q_OBJECT
    Q_PROPERTY(Tamvorin::DeviceSettings *deviceSettings READ deviceSettings NOTIFY deviceSettingsChanged)
    Q_PROPERTY(Tamvorin::DeviceSettingAddressData *deviceSettingsPrintAddress READ deviceSettingsPrintAddress NOTIFY
                   deviceSettingsPrintAddressChanged)
    Q_PROPERTY(Tamvorin::DeviceSettingUserFuels *deviceSettingsUserFuels READ deviceSettingsUserFuels NOTIFY
                   deviceSettingsUserFuelsChanged)
    Q_PROPERTY(Tamvorin::DeviceSettingAddressData *deviceSettingsServiceAddress READ deviceSettingsServiceAddress
                   NOTIFY deviceSettingsServiceAddressChanged)
    Q_PROPERTY(Tamvorin::DeviceSettingServiceDate *deviceSettingsServiceDate READ deviceSettingsServiceDate NOTIFY
                   deviceSettingsServiceDateChanged)
    Q_PROPERTY(Tamvorin::DeviceSettingsValidationValues *deviceValidationValues READ deviceValidationValues NOTIFY
                   deviceValidationValuesChanged)
    Q_PROPERTY(Tamvorin::DeviceSettingCalibrationData *deviceSettingsCalibrationData READ
                   deviceSettingsCalibrationData NOTIFY deviceSettingsCalibrationDataChanged)
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY userIdChanged)
    Q_PROPERTY(QString userPw READ userPw WRITE setUserPw NOTIFY userPwChanged)
    Q_PROPERTY(bool readyToSend READ readyToSend WRITE setReadyToSend NOTIFY readyToSendChanged)
    Q_PROPERTY(QString sendData READ sendData WRITE setSendData NOTIFY sendDataChanged)
    // The calibration beacon's state; detection runs while dongleDetection is
    // on (the calibration applet sets it) and the applet is shown.
    Q_PROPERTY(Tamvorin::DeviceSettingsServiceDongle::DongleProcessState currentDongleProcessState READ
                   currentDongleProcessState WRITE setCurrentDongleProcessState NOTIFY
                       currentDongleProcessStateChanged)
    Q_PROPERTY(bool dongleDetection READ dongleDetection WRITE setDongleDetection NOTIFY dongleDetectionChanged)
    Q_PROPERTY(bool servicePasswordConfigured READ servicePasswordConfigured NOTIFY servicePasswordConfiguredChanged)
    // Seconds until the next password check is taken; 0 when one may be made now.
    Q_PROPERTY(int passwordWaitSeconds READ passwordWaitSeconds NOTIFY passwordWaitSecondsChanged)

public:
    static constexpr char ControllerName[] = "DeviceSettingsSkarvethAppletController";
    static constexpr int AcknowledgeTimeoutMs = 2500;
    static constexpr int KeepAliveTickMs = 1000;
    static constexpr int KeepAliveTicks = 10;
    // The first refused password costs this wait; each further one doubles it up to the cap.
    static constexpr int FirstPasswordWaitSeconds = 2;
    static constexpr int MaxPasswordWaitSeconds = 300;

    // What exportRecord did.
    enum ExportResult { ExportSucceeded = 0, ExportFailed = 1, ExportRefusedFolder = 2 };
    Q_ENUM(ExportResult)

    explicit DeviceSettingsSkarvethAppletController(QObject *parent = nullptr);
    ~DeviceSettingsSkarvethAppletController() override;

    Tamvorin::DeviceSettings *deviceSettings() { return &loadedSettings(); }
    Tamvorin::DeviceSettingAddressData *deviceSettingsPrintAddress() const;
    Tamvorin::DeviceSettingUserFuels *deviceSettingsUserFuels() const;
    Tamvorin::DeviceSettingAddressData *deviceSettingsServiceAddress() const;
    Tamvorin::DeviceSettingServiceDate *deviceSettingsServiceDate() const;
    Tamvorin::DeviceSettingsValidationValues *deviceValidationValues() const;
    Tamvorin::DeviceSettingCalibrationData *deviceSettingsCalibrationData() const;

    QString userId() const { return m_userId; }
    void setUserId(const QString &userId);
    // Kept in memory for this session only.
    QString userPw() const { return m_userPw; }
    void setUserPw(const QString &userPw);
    bool readyToSend() const { return m_readyToSend; }
    void setReadyToSend(bool readyToSend);
    QString sendData() const { return m_sendData; }
    void setSendData(const QString &sendData);
    Tamvorin::DeviceSettingsServiceDongle::DongleProcessState currentDongleProcessState() const;
    void setCurrentDongleProcessState(Tamvorin::DeviceSettingsServiceDongle::DongleProcessState state);
    bool dongleDetection() const { return m_dongleDetection; }
    void setDongleDetection(bool dongleDetection);
    bool servicePasswordConfigured() const { return m_passwordConfig.isValid(); }
    int passwordWaitSeconds() const { return m_passwordWaitSeconds; }

    void setScheduler(Tamvorin::Scheduler *scheduler) override;
    // Seams: the site configuration of the password check, and the storage detection.
    void setServicePasswordConfig(const Tamvorin::ServicePasswordConfig &config);
    Tamvorin::DeviceStorageDetection &storageDetection() { return m_storageDetection; }
    QStringList packageList() const { return m_packageList; }
    int packageIndex() const { return m_packageIndex; }

    // True when an ACK stands in the reply that is not part of "NACK".
    static bool containsAcknowledgement(const QByteArray &reply);
    // ";" and "$" separate fields and packages on the line; a line break ends a fuel line.
    static bool hasForbiddenAddressCharacters(const QString &address);
    static bool hasForbiddenFuelNameCharacters(const QString &name);

    // Reads the settings files again (they are first read when the settings
    // are first asked for).
    Q_INVOKABLE void initDeviceSettings();
    Q_INVOKABLE QString createPrintAddressForTransmission();
    Q_INVOKABLE QString createUserFuelsForTransmission();
    Q_INVOKABLE QString createServiceAddressForTransmission();
    Q_INVOKABLE QString createServiceDateTransmission();
    Q_INVOKABLE QString createCalibrationDataTransmission(const QString &selectedDevice);
    Q_INVOKABLE void checkSettingsExportPath();
    Q_INVOKABLE void sendSerialData();
    Q_INVOKABLE bool checkUserPassword(const QString &userId, const QString &servicePlace,
                                       const QString &userPassword);

    // The pages' checks before Export and Send: true when the text may go out.
    Q_INVOKABLE bool isAddressTransmittable(const QString &address) const;
    // Whether some user fuel name would add fields or packages.
    Q_INVOKABLE bool userFuelNamesTransmittable() const;
    // The export of one record ("printAddress", "userFuels", "serviceAddress",
    // "serviceDate", "calibrationSettings", "validationValues") into the folder
    // of a folder dialog's URL. The program's own folder is refused.
    Q_INVOKABLE int exportRecord(const QString &purpose, const QUrl &folderUrl,
                                 const QString &selectedDevice = QString());
    // The service-place dialog keeps its service-date file in the application data folder.
    Q_INVOKABLE bool storeServiceSetup();
    // Whether a folder is the program's own folder or inside it.
    static bool isInsideProgramFolder(const QString &folder);

public slots:
    void onStoragePathChanged(const QString &path);
    void onReceivedDataChanged(QByteArray receivedData, Tamvorin::Connection *connection, QString address,
                               QByteArray writtenData);
    void onErrorChanged(Tamvorin::ErrorType subError, Tamvorin::ActionType subErrorAction,
                        Tamvorin::Connection *connection, QString address);
    void onSkarvethDeviceConnected();
    void onIsVisibleChanged(bool isVisible);
    void sendDataPackages(bool receivedAck);
    void onCheckConnectionTimeout();
    void onKeepAliveTimerTimeout();

signals:
    void deviceSettingsChanged();
    void deviceSettingsPrintAddressChanged();
    void deviceSettingsUserFuelsChanged();
    void deviceSettingsServiceAddressChanged();
    void deviceSettingsServiceDateChanged();
    void deviceValidationValuesChanged();
    void deviceSettingsCalibrationDataChanged();
    void deviceSettingsPathChanged(QUrl deviceSettingsPath);
    void readyToSendChanged();
    void deviceSettingsTransmitted(QString transmitState);
    void sendDataChanged();
    void userIdChanged();
    void userPwChanged();
    void currentDongleProcessStateChanged();
    void dongleDetectionChanged();
    void servicePasswordConfiguredChanged();
    void passwordWaitSecondsChanged();

private:
    // The settings, read from their files on the first call.
    Tamvorin::DeviceSettings &loadedSettings() const;
    Tamvorin::Connection *currentConnection() const;
    void attachConnection();
    void detachConnection();
    void endTransmission();
    void updateDongleDetection();
    void setPasswordWaitSeconds(int seconds);
    void onPasswordWaitTick();

    Tamvorin::DeviceSettings m_deviceSettings;
    mutable bool m_deviceSettingsLoaded = false;
    Tamvorin::DeviceStorageDetection m_storageDetection;
    bool m_readyToSend = true;
    QString m_sendData;
    QStringList m_packageList;
    int m_packageIndex = 0;
    bool m_acknowledgementFlag = false;
    Tamvorin::ScheduledTimer m_checkTimer;
    Tamvorin::ScheduledTimer m_keepAliveTimer;
    int m_keepAliveCounter = 0;
    QString m_userId;
    QString m_userPw;
    bool m_dongleDetection = false;

    Tamvorin::ServicePasswordConfig m_passwordConfig;
    int m_refusedChecks = 0;
    QDateTime m_nextCheckAllowed;
    int m_passwordWaitSeconds = 0;
    Tamvorin::ScheduledTimer m_passwordWaitTimer;

    QPointer<Tamvorin::Connection> m_attachedConnection;
    QList<QMetaObject::Connection> m_links;
};

} // namespace TamvorinUi
