#pragma once

#include "core/connection/ConnectionTypes.h"
#include "core/connection/Scheduler.h"
#include "core/connection/SearchResult.h"
#include "core/measurement/MeasurementEntity.h"
#include "core/measurement/SelectableDevice.h"

#include <QBluetoothUuid>
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <array>

namespace Tamvorin {

class Clock;
class Connection;

// One instrument, bound for its whole life to one connection and one address on
// it. Caches what the instrument last delivered (header values, measured values,
// serial number, battery level, remote-display frame, raw data), announces every
// change by a signal, and refreshes itself from a 100 ms auto-update timer while
// the connection is idle.
//
// The base knows no wire protocol: a plain Device is the placeholder before an
// instrument is chosen and never delivers data. A subclass for an instrument family:
//   - overrides the refresh operations it supports (updateDeviceData,
//     updateExtendedDeviceData, updateMeasurementData, updateRemoteDisplayData);
//     the timer calls the first, third and fourth, views call updateExtendedDeviceData;
//   - overrides the receive slot of its transport kind (onReceivedSerialDataChanged
//     or onReceivedGattDataChanged); the connection's signals reach the override
//     because the links are made to the virtual operations;
//   - stores what it decoded only through the set operations (setDeviceData,
//     setMeasurementData, setBatteryLevel, setSerialNumber, setRemoteDisplayData,
//     setRawData), which emit the change signals;
//   - overrides resetData to drop its own protocol state and then calls the base's;
//   - takes "now" from clock() and schedules delays on scheduler(), so its tests
//     can drive time by hand (setClock, setScheduler).
// Everything runs in the GUI thread.
class Device : public QObject
{
    Q_OBJECT
public:
    // Refresh intervals of the auto-update, and the tick that checks them.
    static constexpr int DeviceDataIntervalMs = 60000;
    static constexpr int MeasurementDataIntervalMs = 500;
    static constexpr int RemoteDisplayDataIntervalMs = 100;
    static constexpr int AutoUpdateTickMs = 100;
    // Delay of the first header read after the instrument connected.
    static constexpr int FirstDeviceDataDelayMs = 0;
    // Analysers behind a Bluetooth serial module need a moment before they answer.
    static constexpr int FirstDeviceDataDelayBluetoothMs = 1000;

    // Takes connection, address and device platform from the search result and
    // links the connection's signals to the virtual slots below. The connected flag
    // starts true when the connection already reports this address as connected.
    explicit Device(const SearchResult &searchResult, QObject *parent = nullptr);
    ~Device() override;

    virtual QString address() const;
    virtual Connection *connection() const;
    // Short type text of the instrument (a sensor module's type id); empty here.
    virtual QString deviceTypeCode() const;
    // Empties the serial number and the four data caches, emitting their change
    // signals. Battery level and auto-update flags stay.
    virtual void resetData();
    virtual void connectDevice();
    // Stops the auto-updates, then queues the disconnect.
    virtual void disconnectDevice();
    virtual bool isConnected() const;
    // Refresh requests; they do nothing in the base.
    virtual void updateDeviceData();
    virtual void updateExtendedDeviceData();
    virtual void updateMeasurementData();
    virtual void updateRemoteDisplayData();
    virtual QString serialNumber() const;
    // Percent 0..100, or -1 while the instrument has not reported one.
    virtual int batteryLevel() const;
    virtual bool hasSensorInformation() const;
    virtual MeasurementEntityMultiHash deviceData() const;
    virtual MeasurementEntityMultiMap deviceDataSortedByPosition() const;
    virtual MeasurementEntityMultiHash measurementData() const;
    // The entities of a hash this device handed on as its measurement data, in
    // the hash's order, while the hash holds the same data as the device's:
    // a walk of the list gives what a walk of the hash gives, without passing
    // the hash's empty buckets. nullptr when the device keeps no such list (by
    // default) or the hash holds other data. Valid until the next reply.
    virtual const QList<const MeasurementEntity *> *
    measurementEntitiesOf(const MeasurementEntityMultiHash &data) const;
    virtual MeasurementEntityMultiMap measurementDataSortedByPosition() const;
    // measurementDataSortedByPosition() for a caller that goes on to change the
    // map: the device lets go of its own copy, so the caller's changes copy no
    // entity. The next caller gets the map made anew from the same data.
    MeasurementEntityMultiMap takeMeasurementDataSortedByPosition();
    virtual QByteArray remoteDisplayData() const;
    virtual QByteArray rawData() const;
    virtual void stopAutoUpdates();
    // Switching one on makes its first refresh due at once (at the next tick);
    // the change signal is emitted only when the flag changes.
    virtual void setAutoUpdateDeviceData(bool autoUpdateDeviceData);
    virtual void setAutoUpdateMeasurementData(bool autoUpdateMeasurementData);
    virtual void setAutoUpdateRemoteDisplayData(bool autoUpdateRemoteDisplayData);
    virtual bool autoUpdateDeviceData() const;
    virtual bool autoUpdateMeasurementData() const;
    virtual bool autoUpdateRemoteDisplayData() const;
    // Keeps the text up to its first U+0000, if any. Emits nothing.
    virtual void setSerialNumber(const QString &serialNumber);
    // The set operations below emit their signal also when the value is unchanged.
    virtual void setBatteryLevel(int batteryLevel);
    virtual void setDeviceData(const Tamvorin::MeasurementEntityMultiHash &deviceData);
    virtual void setMeasurementData(const Tamvorin::MeasurementEntityMultiHash &measurementData);
    virtual void setRemoteDisplayData(const QByteArray &remoteDisplayData);
    virtual void setRawData(const QByteArray &rawData);

    // A SelectableDevice::SelectableDeviceType value from the search result.
    int devicePlatform() const { return m_devicePlatform; }

    // Cuts the four links to the connection and schedules deletion; calling it
    // again changes nothing. The device provider uses it when it replaces a device.
    void detachAndDelete();

    // Time seam. The auto-update timer and the delayed first header read run on
    // the scheduler, due times and value time stamps come from the clock. Both
    // default to the program's own; null restores the default. A subclass that
    // owns timers of its own overrides setScheduler and passes the scheduler on.
    virtual void setScheduler(Scheduler *scheduler);
    Scheduler *scheduler() const { return m_scheduler; }
    void setClock(const Clock *clock);
    const Clock *clock() const { return m_clock; }

    // True while at least one auto-update flag is on.
    bool isAutoUpdateTimerActive() const { return m_autoUpdateTimer.isActive(); }

public slots:
    // Reports of the connection. Reports for other addresses are ignored; an empty
    // address counts as this device's.
    virtual void onConnectedStatusChanged(bool isDeviceConnected, Tamvorin::Connection *connection,
                                          QString address);
    // A reset (for this address or all) or a disconnect of this address empties the caches.
    virtual void onCurrentActionChanged(Tamvorin::ActionType currentAction, Tamvorin::Connection *actionConnection,
                                        QString actionAddress);
    virtual void onReceivedSerialDataChanged(QByteArray receivedData, Tamvorin::Connection *connection,
                                             QString address, QByteArray writtenData);
    virtual void onReceivedGattDataChanged(QByteArray receivedData, Tamvorin::Connection *connection,
                                           QString address, QBluetoothUuid serviceUuid,
                                           QBluetoothUuid characteristicUuid, QByteArray writtenData);
    // One auto-update tick: asks for each refresh whose turn has come, while the
    // connection is idle; a busy connection postpones it to the next tick.
    virtual void onAutoUpdateDataTimerTimeout();

signals:
    void connectedStatusChanged(bool isDeviceConnected);
    void batteryLevelChanged(int value);
    void deviceDataChanged(Tamvorin::MeasurementEntityMultiHash deviceData);
    void measurementDataChanged(Tamvorin::MeasurementEntityMultiHash measurementData);
    void remoteDisplayDataChanged(QByteArray remoteDisplayData);
    void rawDataChanged(QByteArray rawData);
    void autoUpdateDeviceDataChanged(bool autoUpdateDeviceData);
    void autoUpdateMeasurementDataChanged(bool autoUpdateMeasurementData);
    void autoUpdateRemoteDisplayDataChanged(bool autoUpdateRemoteDisplayData);

protected:
    // "now" of this device's clock.
    QDateTime currentDateTime() const;

private:
    enum UpdateKind { DeviceDataUpdate = 0, MeasurementDataUpdate = 1, RemoteDisplayDataUpdate = 2 };
    struct AutoUpdate
    {
        bool enabled = false;
        int intervalMs = 0;
        QDateTime due;
    };

    // Returns false when the flag already had the value.
    bool switchAutoUpdate(UpdateKind kind, bool on);
    void updateAutoUpdateTimerState();
    void requestUpdate(UpdateKind kind);

    Connection *m_connection;
    QString m_address;
    bool m_connected = false;
    int m_devicePlatform;
    QString m_serialNumber;
    int m_batteryLevel = -1;
    MeasurementEntityMultiHash m_deviceData;
    MeasurementEntityMultiHash m_measurementData;
    // Made from the hashes when first asked for after a change: most passes
    // ask only for one of the two.
    mutable MeasurementEntityMultiMap m_deviceDataByPosition;
    mutable MeasurementEntityMultiMap m_measurementDataByPosition;
    mutable bool m_deviceDataByPositionValid = true;
    mutable bool m_measurementDataByPositionValid = true;
    QByteArray m_remoteDisplayData;
    QByteArray m_rawData;
    std::array<AutoUpdate, 3> m_autoUpdates;
    Scheduler *m_scheduler;
    const Clock *m_clock;
    ScheduledTimer m_autoUpdateTimer;
    QList<QMetaObject::Connection> m_connectionLinks;
};

// Device kinds an application offers by default, in the order they are shown:
// sensor module, instrument over Bluetooth, instrument over USB, Skarveth line, unspecified.
QList<SelectableDevice::SelectableDeviceType> defaultSelectableDeviceTypes();

} // namespace Tamvorin
