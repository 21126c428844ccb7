/*
 * Plays instruments without hardware by splitting an operation in two: the first half stores the
 * arguments in members and plans the second on the scheduler, and the second asks the simulation
 * and reports through the matching finishing call. The stored arguments are shared by all
 * operations, so one must be answered before the next is started. A reset drops the planned halves
 * before it plans its own. Clock and random numbers come from replaceable functions, with the
 * system sources as fallback.
 */
#include "ConnectionDemo.h"

#include "core/measurement/QorbsGattProfile.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <memory>

namespace Tamvorin {

ConnectionDemo::ConnectionDemo(QObject *parent)
    : Connection(parent)
{
    setConnectionType(ConnectionType_Demo);
}

ConnectionDemo::~ConnectionDemo()
{
    // Lets a device on this connection see the end of its instrument; the
    // delayed answer dies with this object.
    if (isDeviceConnected())
        queueDisconnectFromDevice(connectedAddress());
    // The planned tasks capture this object, so they must leave the scheduler before its members
    // are gone. If the disconnect above has already planned its answer, that one is in the list
    // too.
    for (Scheduler::TaskId id : std::as_const(m_pending))
        scheduler()->cancel(id);
}

void ConnectionDemo::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

void ConnectionDemo::setRandomSource(RandomSource randomSource)
{
    m_randomSource = std::move(randomSource);
}

QDateTime ConnectionDemo::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

// Runs the given member function on this object after the delay. The task carries no arguments,
// which is why the callers store theirs in members first.
void ConnectionDemo::later(int delayMs, void (ConnectionDemo::*half)())
{
    // The id is known only after schedule() returns, so the task finds itself
    // through a shared slot.
    auto id = std::make_shared<Scheduler::TaskId>(0);
    *id = scheduler()->schedule(delayMs, this, [this, id, half]() {
        // Taken off the list before the half runs: the half ends the action, and whatever follows
        // may plan a new task or cancel those still listed.
        m_pending.removeOne(*id);
        (this->*half)();
    });
    // Relies on schedule() returning before the task runs. A task run inside schedule() would look
    // for id 0, and its real id would stay in the list afterwards.
    m_pending.append(*id);
}

// --- first halves: store the arguments, answer later ----------------------------------------

void ConnectionDemo::resetImplementation()
{
    // Cancelling has to come before later() below, otherwise the reset would cancel its own
    // answer.
    for (Scheduler::TaskId id : std::as_const(m_pending))
        scheduler()->cancel(id);
    m_pending.clear();
    later(ResetDelayMs, &ConnectionDemo::resetImplementation2);
}

void ConnectionDemo::searchDevicesImplementation()
{
    later(SearchDelayMs, &ConnectionDemo::searchDevicesImplementation2);
}

void ConnectionDemo::connectToDeviceImplementation(const QString &address)
{
    m_address = address;
    later(ConnectDelayMs, &ConnectionDemo::connectToDeviceImplementation2);
}

void ConnectionDemo::disconnectFromDeviceImplementation(const QString &address)
{
    m_address = address;
    later(DisconnectDelayMs, &ConnectionDemo::disconnectFromDeviceImplementation2);
}

void ConnectionDemo::writeSerialImplementation(const QString &address, const QByteArray &data)
{
    m_address = address;
    m_writtenData = data;
    // The start of the command picks the delay: data beginning with "DISP_" is answered after 150
    // ms, any other command after 500 ms.
    later(data.startsWith("DISP_") ? RemoteDisplayDelayMs : WriteSerialDelayMs,
          &ConnectionDemo::writeSerialImplementation2);
}

void ConnectionDemo::readGattImplementation(const QString &address, const QBluetoothUuid &serviceUuid,
                                            const QBluetoothUuid &characteristicUuid)
{
    m_address = address;
    m_serviceUuid = serviceUuid;
    m_characteristicUuid = characteristicUuid;
    later(GattDelayMs, &ConnectionDemo::readGattImplementation2);
}

void ConnectionDemo::writeGattImplementation(const QString &address, const QBluetoothUuid &serviceUuid,
                                             const QBluetoothUuid &characteristicUuid, const QByteArray &data)
{
    m_address = address;
    m_serviceUuid = serviceUuid;
    m_characteristicUuid = characteristicUuid;
    m_writtenData = data;
    // A write to the firmware service is answered after 8 ms, another one after 300 ms; an update
    // made of many writes would otherwise take far longer.
    later(serviceUuid == QorbsGatt::firmwareUpdateService() ? FirmwareWriteDelayMs : GattDelayMs,
          &ConnectionDemo::writeGattImplementation2);
}

void ConnectionDemo::writeGattDescriptorImplementation(const QString &address, const QBluetoothUuid &serviceUuid,
                                                       const QBluetoothUuid &characteristicUuid,
                                                       const QBluetoothUuid &descriptorUuid, const QByteArray &data)
{
    // Only the firmware service's subscription is simulated.
    if (serviceUuid != QorbsGatt::firmwareUpdateService()) {
        // Refused within the call itself, with no delay, and from the parameters, so the stored
        // arguments stay as they were.
        writeGattDescriptorFinished(ErrorType_NotImplemented, address, serviceUuid, characteristicUuid,
                                    descriptorUuid, data);
        return;
    }
    m_address = address;
    m_serviceUuid = serviceUuid;
    m_characteristicUuid = characteristicUuid;
    m_descriptorUuid = descriptorUuid;
    m_writtenData = data;
    later(GattDelayMs, &ConnectionDemo::writeGattDescriptorImplementation2);
}

// --- second halves ---------------------------------------------------------------------------

void ConnectionDemo::resetImplementation2()
{
    // The simulation is back in its initial state before the reset is reported, so an operation
    // started by that report already meets the fresh state.
    m_simulation.reset();
    resetFinished(ErrorType_NoError);
}

void ConnectionDemo::searchDevicesImplementation2()
{
    // The translated word becomes the start of each name, so names follow the program's language
    // while serial number and address stay fixed.
    const QString demo = QCoreApplication::translate("Tamvorin::ConnectionDemo", "Demo");
    SearchResultList results;
    for (const DemoInstrumentSimulation::Instrument &instrument : DemoInstrumentSimulation::instruments()) {
        SearchResult result;
        result.connection = this;
        result.name = demo + QLatin1String(instrument.nameSuffix);
        result.serialNumber = QLatin1String(instrument.serialNumber);
        result.address = QLatin1String(instrument.address);
        result.rssi = QLatin1String(instrument.rssi);
        result.devicePlatform = instrument.devicePlatform;
        results.append(result);
    }
    searchDevicesFinished(ErrorType_NoError, results);
}

void ConnectionDemo::connectToDeviceImplementation2()
{
    // An address outside the simulated list ends as a device access error and starts no session.
    if (DemoInstrumentSimulation::isInstrumentAddress(m_address)) {
        // The session starts before the report, so a request sent in reaction to it already has a
        // connect time to count from.
        m_simulation.startSession(now());
        connectToDeviceFinished(ErrorType_NoError, m_address);
    } else {
        connectToDeviceFinished(ErrorType_DeviceAccess, m_address);
    }
}

// Succeeds for whatever address was passed and leaves the simulation as it is; the next connect
// starts a new session.
void ConnectionDemo::disconnectFromDeviceImplementation2()
{
    disconnectFromDeviceFinished(ErrorType_NoError, m_address);
}

void ConnectionDemo::writeSerialImplementation2()
{
    // Drawn once for each command and handed in, as the time is, so the simulation gets both from
    // outside and a test can fix them.
    const quint64 random = m_randomSource ? m_randomSource() : QRandomGenerator::global()->generate64();
    QByteArray reply;
    const ErrorType error = m_simulation.writeSerial(m_address, m_writtenData, now(), random, reply);
    writeSerialFinished(error, m_address, m_writtenData, reply);
}

void ConnectionDemo::readGattImplementation2()
{
    QByteArray value;
    // readGatt() takes no time argument, so the time has to be set beforehand; without this line
    // the value would be based on an earlier moment.
    m_simulation.setTime(now());
    const ErrorType error = m_simulation.readGatt(m_address, m_characteristicUuid, value);
    readGattFinished(error, m_address, m_serviceUuid, m_characteristicUuid, value);
}

void ConnectionDemo::writeGattImplementation2()
{
    if (m_serviceUuid == QorbsGatt::firmwareUpdateService()) {
        // Stays empty when the write calls for no answer from the module, and then no signal is
        // emitted.
        QByteArray indication;
        const ErrorType error = m_simulation.writeFirmwareService(m_address, m_characteristicUuid, m_writtenData,
                                                                  indication);
        // The module's answer is indicated while the write still runs, so that
        // no request queued meanwhile stands between them.
        if (!indication.isEmpty())
            emit receivedGattDataChanged(indication, this, m_address, m_serviceUuid,
                                         QorbsGatt::firmwareUpdateControlPoint(), QByteArray());
        // The last argument repeats the written data here, while the ordinary GATT write below
        // passes an empty array.
        writeGattFinished(error, m_address, m_serviceUuid, m_characteristicUuid, m_writtenData, m_writtenData);
        return;
    }
    m_simulation.setTime(now());
    const ErrorType error = m_simulation.writeGatt(m_address, m_writtenData);
    writeGattFinished(error, m_address, m_serviceUuid, m_characteristicUuid, m_writtenData, QByteArray());
}

void ConnectionDemo::writeGattDescriptorImplementation2()
{
    // The simulation gets just the address; characteristic, descriptor and data go back to the
    // caller unchanged.
    const ErrorType error = m_simulation.writeFirmwareDescriptor(m_address);
    writeGattDescriptorFinished(error, m_address, m_serviceUuid, m_characteristicUuid, m_descriptorUuid,
                                m_writtenData);
}

} // namespace Tamvorin
