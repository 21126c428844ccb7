/*
 * Plays the instrument behind a serial stream carried over GATT. The constructor installs
 * respond() as the answering function of the connection, so each GATT call arrives there, is
 * logged with its time and gets its outcome. Command pieces are collected until one ends in a zero
 * byte; then the answer function turns the command into notifications, which the scheduler
 * delivers later.
 */
#include "FakeSerialGattPeer.h"

#include "core/connection/BlueRadioSerialProfile.h"

using namespace Tamvorin;
namespace Profile = Tamvorin::BlueRadioSerialProfile;
using TamvorinTest::FakeConnection;

FakeSerialGattPeer::FakeSerialGattPeer(FakeConnection &connection, TamvorinTest::ManualScheduler &scheduler)
    : m_connection(connection)
    , m_scheduler(scheduler)
{
    answer = [](const QByteArray &command) { return framedReply("OK:" + command); };
    connection.setSerialOverGatt(true);
    // The connection keeps a lambda that holds this object's address, so no call may reach the
    // connection once the peer is gone.
    connection.setResponder([this](const FakeConnection::Call &call) { return respond(call); });
}

// Builds a big-endian two-byte length, the payload and eight trailing bytes, then cuts the whole
// into chunks. "OK:DATA1" has 8 bytes, so the frame is 00 08, the text and "########", 18 bytes in
// one chunk. The chunk size must be above zero, or the loop would not advance.
QList<QByteArray> FakeSerialGattPeer::framedReply(const QByteArray &payload, int chunkSize)
{
    QByteArray framed;
    framed.append(char((payload.size() >> 8) & 0xff));
    framed.append(char(payload.size() & 0xff));
    framed.append(payload);
    framed.append(QByteArray(8, '#'));
    QList<QByteArray> chunks;
    for (int i = 0; i < framed.size(); i += chunkSize)
        chunks.append(framed.mid(i, chunkSize));
    return chunks;
}

// Reports the prepared error once and disarms itself. Other steps pass in the meantime and leave
// it armed.
ErrorType FakeSerialGattPeer::failure(Step step)
{
    if (m_failStep != step)
        return ErrorType_NoError;
    m_failStep = -1;
    return m_failError;
}

FakeConnection::Outcome FakeSerialGattPeer::respond(const FakeConnection::Call &call)
{
    // Each path below adds exactly one traffic entry, so the two lists stay matched index by
    // index.
    trafficTimes.append(m_scheduler.now());
    if (call.serviceUuid != Profile::serviceUuid()) {
        traffic.append(QStringLiteral("foreign"));
        return {ErrorType_DeviceAccess, {}};
    }
    if (call.action == ActionType_WritingGattDescriptor) {
        const bool first = call.characteristicUuid == Profile::firstNotificationCharacteristicUuid();
        const bool reply = call.characteristicUuid == Profile::replyCharacteristicUuid();
        const bool cccd = call.descriptorUuid == Profile::clientConfigurationDescriptorUuid();
        traffic.append(QStringLiteral("cccd %1 %2")
                           .arg(first ? "first" : reply ? "reply" : "other", QString::fromLatin1(call.data.toHex()))
                       + (cccd ? QString() : QStringLiteral(" (not the CCCD)")));
        return {failure(first ? FirstDescriptor : SecondDescriptor), {}};
    }
    if (call.action == ActionType_WritingGattData && call.characteristicUuid == Profile::modeCharacteristicUuid()) {
        traffic.append(QStringLiteral("mode ") + QString::fromLatin1(call.data.toHex()));
        return {failure(ModeWrite), {}};
    }
    if (call.action == ActionType_WritingGattData
        && call.characteristicUuid == Profile::commandCharacteristicUuid()) {
        traffic.append(QStringLiteral("piece ") + QString::fromLatin1(call.data.toHex()));
        // A piece that fails is logged but not collected, so it does not become part of a command.
        const ErrorType error = failure(PieceWrite);
        if (error != ErrorType_NoError)
            return {error, {}};
        m_assembling += call.data;
        // The zero byte marks the end of the command and is cut off before the command is stored,
        // so commands holds the bare text.
        if (call.data.endsWith('\0')) {
            const QByteArray command = m_assembling.chopped(1);
            m_assembling.clear();
            commands.append(command);
            sendAnswer(command);
        }
        return {};
    }
    traffic.append(QStringLiteral("other"));
    return {ErrorType_NotImplemented, {}};
}

void FakeSerialGattPeer::sendAnswer(const QByteArray &command)
{
    if (silent)
        return;
    const QList<QByteArray> chunks = answer(command);
    for (int i = 0; i < chunks.size(); ++i) {
        const QByteArray chunk = chunks.at(i);
        // The chunks leave 1 ms apart, by default at 5, 6, 7 ms and so on, which keeps their
        // order. The chunk is captured by value because the list is gone by the time the lambda
        // runs.
        m_scheduler.schedule(replyDelayMs + i, nullptr, [this, chunk]() {
            m_connection.notify(Profile::serviceUuid(), Profile::replyCharacteristicUuid(), chunk);
        });
    }
}
