/*
 * Plays the module's side of a fake connection. The constructor reports the connection as up and
 * installs respond(), which answers calls from the stored texts and value sets; notifyValues()
 * sends a record without being asked. Both log value records through logRecord() before they
 * leave. Control writes are not stored here: they are filtered out of the connection's call log
 * and decoded on each request, and only the number already taken is remembered.
 */
#include "FakeSensorModule.h"

#include "core/device/Clock.h"
#include "core/measurement/QorbsDescriptionDatabase.h"
#include "core/measurement/QorbsGattProfile.h"

namespace TamvorinTest {

namespace {

// In the byte order the description database gives the module's type, as a
// real module of that type sends it.
QByteArray valueRecord(const QString &typeCode, const std::array<float, 4> &values, const std::array<quint8, 4> &statusBytes,
                       Tamvorin::BcmStatus status)
{
    Tamvorin::QorbsValueRecord record;
    record.values = values;
    record.statusBytes = statusBytes;
    record.bcmStatus = status;
    return Tamvorin::encodeQorbsValueRecord(record, Tamvorin::qorbsSensorTypeDescription(typeCode).littleEndian);
}

} // namespace

FakeSensorModule::FakeSensorModule(const QString &typeCode)
    : m_typeCode(typeCode)
{
    m_connection.reportConnectedAddress(address());
    m_connection.reportConnected(true, address());
    m_connection.setResponder([this](const FakeConnection::Call &call) { return respond(call); });
}

QString FakeSensorModule::serialNumber() const
{
    return QStringLiteral("QRB-00001_%1-00042").arg(m_typeCode);
}

void FakeSensorModule::setValues(int index, const std::array<float, 4> &values,
                                 const std::array<quint8, 4> &statusBytes, Tamvorin::BcmStatus status)
{
    m_valueRecords.insert(index, valueRecord(m_typeCode, values, statusBytes, status));
    // Kept unencoded because respond() may still change the status before it encodes the answer. A
    // second call for the same index replaces the first.
    m_valueSets.insert(index, ValueSet{values, statusBytes, status});
}

void FakeSensorModule::pressButton(int index)
{
    // A set, so two presses before the next read of this record count as one.
    m_pressedButtons.insert(index);
}

void FakeSensorModule::logRecord(int index, const ValueSet &set, Tamvorin::BcmStatus status)
{
    SentRecord record;
    if (m_clock)
        record.time = m_clock->now();
    record.index = index;
    record.values = set.values;
    record.statusBytes = set.statusBytes;
    record.status = status;
    m_sentRecords << record;
}

void FakeSensorModule::notifyValues(int index, const std::array<float, 4> &values,
                                    const std::array<quint8, 4> &statusBytes, Tamvorin::BcmStatus status)
{
    // Logged before sending, so the record is already listed for code that runs during notify().
    // The stored values and a pending button press stay untouched.
    logRecord(index, ValueSet{values, statusBytes, status}, status);
    m_connection.notify(Tamvorin::QorbsGatt::measurementService(), Tamvorin::QorbsGatt::valueCharacteristic(index),
                        valueRecord(m_typeCode, values, statusBytes, status));
}

FakeConnection::Outcome FakeSensorModule::respond(const FakeConnection::Call &call)
{
    FakeConnection::Outcome outcome;
    if (call.characteristicUuid == Tamvorin::QorbsGatt::SerialNumberCharacteristic) {
        outcome.data = serialNumber().toUtf8();
        return outcome;
    }
    if (call.characteristicUuid == Tamvorin::QorbsGatt::FirmwareRevisionCharacteristic) {
        outcome.data = m_firmwareRevision.toUtf8();
        return outcome;
    }
    for (auto it = m_valueSets.cbegin(); it != m_valueSets.cend(); ++it) {
        if (call.characteristicUuid == Tamvorin::QorbsGatt::valueCharacteristic(it.key())) {
            Tamvorin::BcmStatus status = it->status;
            // remove() returns true only if the index was in the set, so one press marks one
            // answer. The status is a copy, so the stored set keeps its own flags for later reads.
            if (m_pressedButtons.remove(it.key()))
                status.setButtonPressed(true);
            logRecord(it.key(), it.value(), status);
            outcome.data = valueRecord(m_typeCode, it->values, it->statusBytes, status);
            return outcome;
        }
    }
    // Whatever matched nothing above, including a value record not set yet and control writes,
    // gets this one-byte answer.
    outcome.data = QByteArrayLiteral("x");
    return outcome;
}

QList<FakeSensorModule::ControlWrite> FakeSensorModule::allControlWrites() const
{
    QList<ControlWrite> writes;
    for (const FakeConnection::Call &call : m_connection.calls(Tamvorin::ActionType_WritingGattData)) {
        if (call.characteristicUuid == Tamvorin::QorbsGatt::controlCharacteristic())
            writes << decodeControlPacket(call.data);
    }
    return writes;
}

QList<FakeSensorModule::ControlWrite> FakeSensorModule::controlWrites() const
{
    // The count is a position in the whole list: with five writes and three taken, the last two
    // remain. This holds only while the connection keeps its earlier calls.
    return allControlWrites().mid(m_takenWrites);
}

QList<FakeSensorModule::ControlWrite> FakeSensorModule::takeControlWrites()
{
    const QList<ControlWrite> writes = controlWrites();
    m_takenWrites += int(writes.size());
    return writes;
}

Tamvorin::BcmStatus FakeSensorModule::lastWrittenStatus() const
{
    const QList<ControlWrite> all = allControlWrites();
    return all.isEmpty() ? Tamvorin::BcmStatus() : all.constLast().status;
}

FakeSensorModule::ControlWrite decodeControlPacket(const QByteArray &packet)
{
    FakeSensorModule::ControlWrite write;
    write.packet = packet;
    // The packet has the high byte first, the constructor takes the low byte first: 0x12 0x34 at
    // positions 2 and 3 becomes BcmStatus(0x34, 0x12). A shorter packet keeps the default status.
    if (packet.size() >= 4)
        write.status = Tamvorin::BcmStatus(quint8(packet.at(3)), quint8(packet.at(2)));
    // Two more bytes stand before the command, so a packet of up to six bytes leaves it empty.
    if (packet.size() > 6)
        write.command = packet.mid(6);
    return write;
}

} // namespace TamvorinTest
