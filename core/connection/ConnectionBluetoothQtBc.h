#pragma once

#include "ConnectionBluetoothQt.h"
#include "DeviceReplyFraming.h"
#include "Scheduler.h"

namespace Tamvorin {

// Transport for analysers on classic Bluetooth with the serial port profile
// ("Bluetooth"): finds them by their advertised names, pairs when needed, finds
// their serial port service, opens an RFCOMM socket and carries one command of the
// analyser text protocol at a time, collecting the framed reply.
class ConnectionBluetoothQtBc : public ConnectionBluetoothQt
{
    Q_OBJECT
public:
    // Time limits of the action timer, in milliseconds.
    static constexpr int PairingTimeoutMs = 15000;
    static constexpr int ServiceDiscoveryTimeoutMs = 12000;
    static constexpr int SocketConnectTimeoutMs = 10000;
    static constexpr int DisconnectTimeoutMs = 5000;
    static constexpr int ReplyTimeoutMs = 500;

    Q_INVOKABLE explicit ConnectionBluetoothQtBc(QObject *parent = nullptr);
    explicit ConnectionBluetoothQtBc(std::shared_ptr<BluetoothBackend> backend, QObject *parent = nullptr);
    ~ConnectionBluetoothQtBc() override;

public slots:
    virtual void onBluetoothLocalDevicePairingFinished(QBluetoothAddress address,
                                                       QBluetoothLocalDevice::Pairing pairing);
    virtual void onBluetoothServiceDiscoveryFinished();
    virtual void onBluetoothSocketConnected();
    virtual void onBluetoothSocketReadyRead();
    virtual void onBluetoothSocketDisconnected();
    virtual void onBluetoothLocalDeviceError(QBluetoothLocalDevice::Error error);
    virtual void onBluetoothServiceDiscoveryError();
    virtual void onBluetoothSocketError();
    void onActionTimeout();

protected:
    SearchResultList searchResultsFromDiscoveredDevices(const QList<QBluetoothDeviceInfo> &devices) override;
    void resetImplementation() override;
    void searchDevicesImplementation() override;
    void connectToDeviceImplementation(const QString &address) override;
    void disconnectFromDeviceImplementation(const QString &address) override;
    void writeSerialImplementation(const QString &address, const QByteArray &data) override;
    void schedulerChanged() override;

private:
    void createSocket();
    QString serviceAddress() const;
    void finishCurrentAction(ErrorType error);

    std::unique_ptr<BluetoothLocalDeviceBackend> m_localDevice;
    std::unique_ptr<BluetoothServiceDiscoveryBackend> m_serviceDiscovery;
    std::unique_ptr<BluetoothSocketBackend> m_socket;
    QBluetoothServiceInfo m_service;
    QString m_address;
    QByteArray m_writtenData;
    // The reply of the write in progress, bounded by the largest reply an analyser sends.
    DeviceReplyCollector m_reply;
    ScheduledTimer m_actionTimer;
};

} // namespace Tamvorin
