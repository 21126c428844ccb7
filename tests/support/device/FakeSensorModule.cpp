#include "FakeSensorModule.h"

#include "core/measurement/QorbsDescriptionDatabase.h"
#include "core/measurement/QorbsGattProfile.h"

namespace TamvorinTest {

namespace {

// In the byte order the description database gives the module's type, as a
// real module of that type sends it.
QByteArray valueRecord(const QString &typeCode, const std::array<float, 4> &values,
                       const std::array<quint8, 4> &statusBytes, Tamvorin::BcmStatus status)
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
}

void FakeSensorModule::notifyValues(int index, const std::array<float, 4> &values,
                                    const std::array<quint8, 4> &statusBytes, Tamvorin::BcmStatus status)
{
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
    for (auto it = m_valueRecords.cbegin(); it != m_valueRecords.cend(); ++it) {
        if (call.characteristicUuid == Tamvorin::QorbsGatt::valueCharacteristic(it.key())) {
            outcome.data = it.value();
            return outcome;
        }
    }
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
    if (packet.size() >= 4)
        write.status = Tamvorin::BcmStatus(quint8(packet.at(3)), quint8(packet.at(2)));
    if (packet.size() > 6)
        write.command = packet.mid(6);
    return write;
}

} // namespace TamvorinTest
