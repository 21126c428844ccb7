#pragma once

#include "Connection.h"
#include "DemoInstrumentSimulation.h"
#include "Scheduler.h"

#include <QBluetoothUuid>
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace Tamvorin {

// A transport without hardware: four sensor modules and three analysers
// (DemoInstrumentSimulation) that can be searched, connected and read like
// real instruments, so that the whole program can be shown and tried without
// one. Every operation answers after a fixed delay on the connection's
// scheduler, so the user interface sees the action sequence of a real
// instrument.
class ConnectionDemo : public Connection
{
    Q_OBJECT
public:
    static constexpr int ResetDelayMs = 500;
    static constexpr int SearchDelayMs = 1000;
    static constexpr int ConnectDelayMs = 500;
    static constexpr int DisconnectDelayMs = 500;
    static constexpr int WriteSerialDelayMs = 500;
    // A screen of the remote display: quicker, so that keys answer at once.
    static constexpr int RemoteDisplayDelayMs = 150;
    static constexpr int GattDelayMs = 300;
    // Writes to a module's firmware service: a module confirms them quickly.
    static constexpr int FirmwareWriteDelayMs = 8;

    using Clock = std::function<QDateTime()>;
    using RandomSource = std::function<quint64()>;

    explicit ConnectionDemo(QObject *parent = nullptr);
    ~ConnectionDemo() override;

    // Seams for tests: where "now" (time stamps, the time since the connect) and
    // the random part of the analyser values come from. Null restores the
    // system clock and the global random generator.
    void setClock(Clock clock);
    void setRandomSource(RandomSource randomSource);

    const DemoInstrumentSimulation &simulation() const { return m_simulation; }

public slots:
    // The delayed halves of the operations.
    void resetImplementation2();
    void searchDevicesImplementation2();
    void connectToDeviceImplementation2();
    void disconnectFromDeviceImplementation2();
    void writeSerialImplementation2();
    void readGattImplementation2();
    void writeGattImplementation2();
    void writeGattDescriptorImplementation2();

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
    void writeGattDescriptorImplementation(const QString &address, const QBluetoothUuid &serviceUuid,
                                           const QBluetoothUuid &characteristicUuid,
                                           const QBluetoothUuid &descriptorUuid, const QByteArray &data) override;

private:
    void later(int delayMs, void (ConnectionDemo::*half)());
    QDateTime now() const;

    QString m_address;
    QBluetoothUuid m_serviceUuid;
    QBluetoothUuid m_characteristicUuid;
    QBluetoothUuid m_descriptorUuid;
    QByteArray m_writtenData;
    DemoInstrumentSimulation m_simulation;
    Clock m_clock;
    RandomSource m_randomSource;
    // Delayed halves not yet run; a reset drops them so that no stale answer
    // ends the action that follows.
    QList<Scheduler::TaskId> m_pending;
};

} // namespace Tamvorin
