#pragma once

#include "Connection.h"
#include "Scheduler.h"

namespace Tamvorin {

class Dongle;

// Reaches instruments over Bluetooth LE through the USB dongle, whose module takes AT
// commands, one line per command ended by a carriage return. Searches and connects
// through it, carries the analyser text protocol as a transparent stream (data
// mode) and reads and writes sensor-module characteristics by fixed attribute
// handles (command mode). Every step is guarded by a response timer.
class ConnectionDongle : public Connection
{
    Q_OBJECT
public:
    // The step of a multi-command sequence.
    enum SubState {
        SubState_None = 0,
        SubState_EnteringCommandMode = 1,
        SubState_EnteringDataMode = 2, // before a serial write
        SubState_TerminatingLink = 3,
        SubState_ResettingModule = 4,
    };

    // Time limits and delays in milliseconds.
    static constexpr int CommandModeTimeoutMs = 5000;
    static constexpr int ModuleResetTimeoutMs = 5000;
    static constexpr int SearchTimeoutMs = 12000;
    static constexpr int ConnectTimeoutMs = 10000;
    static constexpr int SerialReplyTimeoutMs = 5000;
    static constexpr int TerminateTimeoutMs = 5000;
    static constexpr int GattTimeoutMs = 2000;
    static constexpr int ResetSettleDelayMs = 100;
    static constexpr int DisconnectSettleDelayMs = 100;

    // Takes ownership of the dongle.
    explicit ConnectionDongle(Dongle *dongle, QObject *parent = nullptr);
    ~ConnectionDongle() override;

    Dongle *dongle() const { return m_dongle; }
    int subState() const { return m_subState; }
    bool isCommandMode() const { return m_commandMode; }
    bool isWaitingForResponse() const { return m_responseTimer.isActive(); }

    // The instruments listed in a discovery reply ("ATDILE").
    static SearchResultList parseDiscoveryReply(const QByteArray &reply);
    // Attribute handle of a sensor-module or standard characteristic; -1 when the
    // module layout has none for it.
    static int qorbsAttributeHandle(const QBluetoothUuid &characteristic);
    // True for a 48-bit device address written as twelve hexadecimal digits,
    // optionally grouped by ":" or "-": the only form that goes into a command line.
    static bool isValidDeviceAddress(const QString &address);

protected:
    void resetImplementation() override;
    void searchDevicesImplementation() override;
    void connectToDeviceImplementation(const QString &address) override;
    void disconnectFromDeviceImplementation(const QString &address) override;
    void writeSerialImplementation(const QString &address, const QByteArray &data) override;
    void readGattImplementation(const QString &address, const QBluetoothUuid &serviceUuid,
                                const QBluetoothUuid &characteristicUuid) override;
    void writeGattImplementation(const QString &address, const QBluetoothUuid &serviceUuid,
                                 const QBluetoothUuid &characteristicUuid, const QByteArray &data) override;
    void schedulerChanged() override;

private slots:
    void onDongleReceivedData(QByteArray newDataFromDongle);
    void onDongleStatusMessageChanged(QString statusMessage);
    void onDongleDataTimeOut();

private:
    bool ensureDongleOpen();
    void stopWaiting();
    void startWaiting(int timeoutMs);
    // Sends one command; a refused write ends the step at once, as its time-out would.
    bool send(const QByteArray &bytes);
    void enterCommandMode();
    void terminateLink();
    void cancelDelayedStep();
    void scheduleStep(int delayMs, Scheduler::Task step);
    void handleReset();
    void handleSearch();
    void handleConnect();
    void handleDisconnect();
    void handleSerialWrite();
    void handleGattRead();
    void handleGattWrite();
    // True when the module confirmed command mode and the running GATT step was sent again.
    bool resumeAfterCommandMode();

    Dongle *m_dongle;
    int m_subState = SubState_None;
    bool m_commandMode = true;
    ScheduledTimer m_responseTimer;
    Scheduler::TaskId m_delayedStep = 0;
    QByteArray m_receivedData;
    QString m_address;
    QBluetoothUuid m_serviceUuid;
    QBluetoothUuid m_characteristicUuid;
    int m_attributeHandle = -1;
    QByteArray m_writtenData;
};

} // namespace Tamvorin
