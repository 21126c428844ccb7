#pragma once

#include "ServiceDongleProtocol.h"
#include "ServiceDongleTrace.h"

#include "core/connection/Scheduler.h"

#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QSerialPort>
#include <QSet>
#include <QString>

#include <functional>

namespace Tamvorin {

// A serial port with the USB vendor of its bridge, as far as the system knows it.
struct ServiceDonglePortInfo
{
    QString portName;
    bool hasVendorIdentifier = false;
    quint16 vendorIdentifier = 0;
};

// Lists the serial ports to look at; tests give pseudo-terminals.
using ServiceDonglePortLister = std::function<QList<ServiceDonglePortInfo>()>;
QList<ServiceDonglePortInfo> systemServiceDonglePorts();

// Drives the calibration beacon: a Bluetooth LE module with ESP-AT firmware
// behind a USB-serial bridge. It is configured as an advertiser and puts the
// 30-byte calibration record into its advertising data and scan response, so
// that analysers in service mode take the record without a connection.
//
// The calibration-settings applet steps it through DongleProcessState; every
// step is written to the trace file. Two one-second timers run detection and
// supervision; they sit on a Scheduler so tests can move time by hand.
//
// Before the module is restarted or configured, it must name its ESP-AT
// version ("AT+GMR"): another device on a bridge of the same maker is probed
// with "AT" and "AT+GMR" only, then closed and skipped until it is unplugged.
class DeviceSettingsServiceDongle : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DongleProcessState currentDongleProcessState READ currentDongleProcessState WRITE
                   setCurrentDongleProcessState NOTIFY currentDongleProcessStateChanged)

public:
    enum DongleProcessState {
        DongleUartDetect = 0,
        DongleUartDetected = 1,
        DongleUartOpen = 2,
        DongleForceReset = 3,
        DongleInitFactory = 4,
        DongleInitNormal = 5,
        DongleDataTransmit = 6,
        DongleStopTransmit = 7,
        DongleCommError = 8,
        DongleUartClose = 9,
        DongleNone = 10,
    };
    Q_ENUM(DongleProcessState)

    // The AT command last sent; the names appear in the trace.
    enum DongleAtCmdState {
        at_present = 0,
        at_rst = 1,
        at_sys_store = 2,
        at_ble_init = 3,
        at_wifi_off = 4,
        at_ble_name = 5,
        at_ble_advparams = 6,
        at_sys_message = 7,
        at_ble_srv_create = 8,
        at_ble_srv_start = 9,
        at_ble_sec_params = 10,
        at_ble_adv_data_ex = 11,
        at_ble_scan_rsp = 12,
        at_ble_adv_data = 13,
        at_check = 14,
        at_adv_start = 15,
        at_adv_stop = 16,
        at_error = 17, // no command: counts a refusal
        at_none = 18,  // no command
        at_identify = 19, // "AT+GMR": the module names its firmware before anything is changed
    };
    Q_ENUM(DongleAtCmdState)

    static constexpr quint16 UsbVendorIdentifier = 0x0403;
    static constexpr int TimerIntervalMs = 1000;
    static constexpr int MaxRetries = 3;
    // A module that has not named itself this long after "AT" is left alone.
    static constexpr int IdentifyTimeoutMs = 3000;

    explicit DeviceSettingsServiceDongle(QObject *parent = nullptr);
    ~DeviceSettingsServiceDongle() override;

    void setScheduler(Scheduler *scheduler);
    void setPortLister(ServiceDonglePortLister lister);
    ServiceDongleTrace &trace() { return m_trace; }
    const ServiceDongleTrace &trace() const { return m_trace; }

    DongleProcessState currentDongleProcessState() const { return m_currentProcessState; }
    DongleProcessState previousDongleProcessState() const { return m_previousProcessState; }
    DongleAtCmdState currentAtCmdState() const { return m_currentAtCmdState; }
    DongleAtCmdState previousAtCmdState() const { return m_previousAtCmdState; }
    QString portName() const { return m_portName; }
    bool isUartOpen() const { return m_serialPort.isOpen(); }
    bool isWaitingForReply() const { return m_waitingForReply; }
    int retryCount() const { return m_retryCount; }
    int heartbeatCounter() const { return m_heartbeatCounter; }
    bool isFactoryInitPending() const { return m_factoryInitPending; }
    // Ports that did not answer as the dongle; skipped while they stay plugged in.
    QStringList rejectedPorts() const { return QStringList(m_rejectedPorts.cbegin(), m_rejectedPorts.cend()); }

    QByteArray bleName() const { return m_bleName; }
    QByteArray beaconRecord() const { return m_beaconRecord; }
    QByteArray advertisingData() const { return m_advertisingData; }
    QByteArray scanResponseData() const { return m_scanResponseData; }

    // The state machine's entry; the property's write.
    void setCurrentDongleProcessState(DongleProcessState state);
    // Ends detection and any work with the module: timers stop, the port is
    // closed and the state becomes DongleNone (until detection starts again).
    void stopDetection();
    // Takes the 30-byte record to advertise with the step being sent and the
    // number of steps (both 0 for a single record).
    void setCalibrationBeaconData(const QByteArray &record, quint8 step, quint8 stepCount);
    void sendAtCommand(DongleAtCmdState state);
    void writeCommand(const QByteArray &command);
    bool openUart();
    void closeUart();

    // The command a state sends, without "\r\n"; empty for at_error and at_none.
    QByteArray commandFor(DongleAtCmdState state) const;
    static QString atCmdStateName(DongleAtCmdState state);

signals:
    void readFinished(QByteArray data);
    void currentDongleProcessStateChanged();
    // The module on this port did not answer as the service dongle; it was closed untouched.
    void portRejected(const QString &portName);

public slots:
    void checkConnectionTimeout();
    void processStateTimeout();
    void onReadyRead();
    void onReadFinished(QByteArray data);

private:
    void rejectPort(const QString &reason);
    void restartModule();
    void startSupervision();
    bool isInitialising() const;

    ScheduledTimer m_uartDetectTimer;
    ScheduledTimer m_processTimer;
    ScheduledTimer m_identifyTimer;
    ServiceDonglePortLister m_portLister;
    ServiceDongleTrace m_trace;

    int m_heartbeatCounter = 0;
    int m_retryCount = 0;
    bool m_waitingForReply = false;
    bool m_factoryInitPending = true;
    bool m_portVerified = false;
    DongleProcessState m_currentProcessState = DongleNone;
    DongleProcessState m_previousProcessState = DongleNone;
    DongleAtCmdState m_currentAtCmdState = at_none;
    DongleAtCmdState m_previousAtCmdState = at_none;

    QByteArray m_bleName;
    QByteArray m_advertisingData;
    QByteArray m_scanResponseData;
    QByteArray m_beaconRecord;
    QString m_portName;
    QSet<QString> m_rejectedPorts;

    QSerialPort m_serialPort;
    ServiceDongleProtocol::AtReplyReader m_replyReader;
    QMetaObject::Connection m_readyReadConnection;
    QMetaObject::Connection m_readFinishedConnection;
};

} // namespace Tamvorin
