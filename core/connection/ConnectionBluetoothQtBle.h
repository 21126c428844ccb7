/*
 * Declares a Bluetooth LE transport in two groups of functions: protected overrides that start an
 * operation, and public slots that take the answers of the local adapter, the controller and the
 * service. The slots carry little more than a UUID and a value, so the address and the other
 * arguments of the running operation stay in members between start and answer. Those members have
 * room for one operation at a time. One timer and one delayed write are held beside them.
 */
#pragma once

#include "ConnectionBluetoothQt.h"
#include "Scheduler.h"
#include "core/measurement/QorbsDescriptionDatabase.h"

namespace Tamvorin {

// Transport over Bluetooth LE ("Bluetooth LE"): finds sensor modules and analysers
// with a Bluetooth LE module, connects one through a central controller, performs
// the GATT reads, writes and descriptor writes of the queue and passes value
// notifications on. Serial commands travel through the serial-over-GATT protocol of
// the base, whose GATT steps come back here as sub-actions.
class ConnectionBluetoothQtBle : public ConnectionBluetoothQt
{
    Q_OBJECT
public:
    // Time limits of the action timer, in milliseconds.
    static constexpr int ConnectTimeoutMs = 15000;
    static constexpr int ControllerConnectTimeoutMs = 10000;
    static constexpr int ServiceDiscoveryTimeoutMs = 10000;
    static constexpr int ServiceDetailsTimeoutMs = 20000;
    static constexpr int GattTimeoutMs = 6000;
    static constexpr int DisconnectTimeoutMs = 5000;
    // Pause before a command piece is written to the serial-over-GATT module.
    static constexpr int SerialPieceWriteDelayMs = 25;

    // Q_INVOKABLE lets QMetaObject::newInstance() create the transport from its meta object, with
    // the parent as its argument.
    Q_INVOKABLE explicit ConnectionBluetoothQtBle(QObject *parent = nullptr);
    // The shared pointer lets several holders use one backend, which lives until the last of them
    // lets go.
    explicit ConnectionBluetoothQtBle(std::shared_ptr<BluetoothBackend> backend, QObject *parent = nullptr);
    ~ConnectionBluetoothQtBle() override;

    bool isActionTimerActive() const { return m_actionTimer.isActive(); }
    int actionTimerInterval() const { return m_actionTimer.interval(); }

public slots:
    virtual void onBluetoothLocalDevicePairingFinished(QBluetoothAddress address,
                                                       QBluetoothLocalDevice::Pairing pairing);
    virtual void onLowEnergyControllerConnected();
    virtual void onLowEnergyControllerDiscoveryFinished();
    virtual void onLowEnergyServiceStateChanged(QLowEnergyService::ServiceState newState);
    virtual void onLowEnergyServiceCharacteristicRead(QBluetoothUuid characteristic, QByteArray value);
    virtual void onLowEnergyServiceCharacteristicWritten(QBluetoothUuid characteristic, QByteArray value);
    virtual void onLowEnergyServiceDescriptorWritten(QBluetoothUuid descriptor, QByteArray value);
    virtual void onCharacteristicChanged(QBluetoothUuid characteristic, QByteArray value);
    virtual void onLowEnergyControllerDisconnected();
    virtual void onBluetoothLocalDeviceError(QBluetoothLocalDevice::Error error);
    virtual void onLowEnergyControllerError();
    virtual void onLowEnergyServiceError();
    // Not virtual, unlike the slots above: a subclass can replace the handling of an answer, but
    // not override this one.
    void onActionTimeout();

protected:
    SearchResultList searchResultsFromDiscoveredDevices(const QList<QBluetoothDeviceInfo> &devices) override;
    void resetImplementation() override;
    void searchDevicesImplementation() override;
    void connectToDeviceImplementation(const QString &address) override;
    void disconnectFromDeviceImplementation(const QString &address) override;
    void readGattImplementation(const QString &address, const QBluetoothUuid &serviceUuid,
                                const QBluetoothUuid &characteristicUuid) override;
    void writeGattImplementation(const QString &address, const QBluetoothUuid &serviceUuid,
                                 const QBluetoothUuid &characteristicUuid, const QByteArray &data) override;
    void writeGattDescriptorImplementation(const QString &address, const QBluetoothUuid &serviceUuid,
                                           const QBluetoothUuid &characteristicUuid,
                                           const QBluetoothUuid &descriptorUuid, const QByteArray &data) override;
    void schedulerChanged() override;

private:
    bool controllerIsFor(const QString &address) const;
    void prepareService();
    void createServiceObject();
    void dropServiceObject();
    void finishCurrentAction(ErrorType error);
    void cancelDelayedWrite();
    void updateSearchResultsFromSerialNumber(const QByteArray &value);

    // Members are destroyed in reverse order of declaration, so at destruction the service goes
    // first, then the controller, then the local device. Keep this order, or a service object
    // could outlive the controller it belongs to.
    std::unique_ptr<BluetoothLocalDeviceBackend> m_localDevice;
    std::unique_ptr<LowEnergyControllerBackend> m_controller;
    std::unique_ptr<LowEnergyServiceBackend> m_service;
    // Has a meaning only while the flag below is true; the flag starts false, so a new object has
    // nothing cached.
    QBluetoothUuid m_cachedCharacteristic;
    bool m_cachedCharacteristicValid = false;
    // Kept because an answer such as onLowEnergyServiceCharacteristicRead() names neither the
    // device nor the service.
    QString m_address;
    QBluetoothUuid m_serviceUuid;
    QBluetoothUuid m_characteristicUuid;
    QBluetoothUuid m_descriptorUuid;
    QByteArray m_dataToWrite;
    QByteArray m_receivedData;
    // Declared after the backend objects and therefore destroyed before them.
    ScheduledTimer m_actionTimer;
    Scheduler::TaskId m_delayedWrite = 0;
};

} // namespace Tamvorin
