/*
 * Acts as the device end of a firmware transfer on a fake connection. Each step takes a pending
 * call, logs it, updates the image state, finishes the call and then sends the scripted reply as a
 * notification. A start command clears the image, the announced size and the write count, so a
 * later verify judges just what came after it. The log and the subscription flag survive a new
 * start.
 */
#include "SimulatedFirmwareModule.h"

#include "core/measurement/QorbsGattProfile.h"

using namespace Tamvorin;

namespace TamvorinTest {

SimulatedFirmwareModule::SimulatedFirmwareModule(FakeConnection *connection)
    : m_connection(connection)
{
    m_connection->setDeferredCompletion(true);
}

int SimulatedFirmwareModule::run()
{
    int ended = 0;
    while (step())
        ++ended;
    return ended;
}

void SimulatedFirmwareModule::indicate(const QByteArray &value)
{
    if (value.isEmpty())
        return;
    m_wire.append(QStringLiteral("I ") + QString::fromLatin1(value.toHex()));
    m_connection->notify(QorbsGatt::firmwareUpdateService(), QorbsGatt::firmwareUpdateControlPoint(), value);
}

bool SimulatedFirmwareModule::step()
{
    if (!m_connection->hasPendingCall())
        return false;
    // Taken as a copy, because the hook and finishPending() may change the pending list while the
    // call's data is still needed below.
    const FakeConnection::Call call = m_connection->pendingCalls().last();
    const bool firmwareService = call.serviceUuid == QorbsGatt::firmwareUpdateService();
    const bool dataWrite = firmwareService && call.action == ActionType_WritingGattData
            && call.characteristicUuid == QorbsGatt::firmwareUpdateImageData();
    // With a limit of 3, the fourth data write since the last start stays pending and ends run().
    // The empty closing write counts too, and a limit of 0 leaves even the first one unanswered.
    if (dataWrite && silentAfterDataWrites >= 0 && m_dataWrites >= silentAfterDataWrites)
        return false;
    if (beforeCompletion)
        beforeCompletion(call);

    const QString hex = QString::fromLatin1(call.data.toHex());
    QByteArray reply;
    if (call.action == ActionType_WritingGattDescriptor) {
        m_wire.append(QStringLiteral("D ") + hex);
        // The explicit length keeps the zero byte. Any other value, or another service, clears the
        // subscription.
        m_subscribed = firmwareService && call.data == QByteArray("\x02\x00", 2);
        m_connection->finishPending();
        return true;
    }
    if (dataWrite) {
        m_wire.append(QStringLiteral("W ") + hex);
        ++m_dataWrites;
        // An empty data write marks the end of the image; verify fails without it.
        if (call.data.isEmpty())
            m_imageClosed = true;
        else
            m_image.append(call.data);
    } else if (firmwareService && call.action == ActionType_WritingGattData
               && call.characteristicUuid == QorbsGatt::firmwareUpdateControlPoint()) {
        m_wire.append(QStringLiteral("C ") + hex);
        const quint8 command = call.data.isEmpty() ? 0 : quint8(call.data.at(0));
        if (command == 0x01) {
            m_image.clear();
            m_imageClosed = false;
            m_announcedSize = -1;
            m_dataWrites = 0;
            reply = startReply;
        } else if (command == 0x02 && call.data.size() == 3) {
            // Low byte first: 02 34 12 announces 0x1234, or 4660 bytes.
            m_announcedSize = quint8(call.data.at(1)) | (quint8(call.data.at(2)) << 8);
            reply = sizeReply;
        } else if (command == 0x03) {
            // An empty image is never whole, even if size 0 was announced. A scripted verifyReply
            // replaces this verdict.
            const bool whole = m_imageClosed && m_image.size() == m_announcedSize && !m_image.isEmpty();
            if (!verifySilent)
                reply = !verifyReply.isEmpty() ? verifyReply : QByteArray(1, whole ? '\x00' : '\x81');
        }
    }
    // The write's confirmation first, then the module's answer.
    FakeConnection::Outcome outcome;
    outcome.data = call.data;
    m_connection->finishPending(outcome);
    indicate(reply);
    return true;
}

} // namespace TamvorinTest
