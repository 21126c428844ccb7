// Serial over GATT: the serial-over-GATT protocol of a Bluetooth LE connection
// driven by a scripted instrument end (answers of any shape, failed steps,
// stray notifications, silence) and by the user's side (commands, resets,
// connects and disconnects, raw reply mode, a transport that completes later),
// all on hand-driven time. Invariant: once the script ends and the transport
// has reported what it still owed, the command queue returns to idle within the
// protocol's time-outs: no command waits for good.
#include "FuzzSupport.h"

#include "FakeSerialGattPeer.h"
#include "connection/FakeConnection.h"
#include "connection/ManualScheduler.h"

#include "core/connection/BlueRadioSerialProfile.h"

using namespace Tamvorin;
using TamvorinTest::FakeConnection;
using TamvorinTest::ManualScheduler;
namespace Profile = Tamvorin::BlueRadioSerialProfile;

namespace {
const QString Addresses[] = {QStringLiteral("00:11:22:33:44:55"), QStringLiteral("66:77:88:99:AA:BB"), QString()};
const QByteArray Commands[] = {"DATA1", "DISP_000", "DISP_512_120_045", "PKG", QByteArray(20, 'c'),
                               QByteArray(45, 'd')};
const ErrorType Errors[] = {ErrorType_NoError, ErrorType_DeviceAccess, ErrorType_NotConnected, ErrorType_Timeout,
                            ErrorType_Unknown};

const QString &address(TamvorinFuzz::Input &input)
{
    return Addresses[input.number(int(std::size(Addresses)))];
}

bool busy(const FakeConnection &connection)
{
    return connection.currentAction() != ActionType_Idle || connection.queuedCommandCount() > 0;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TamvorinFuzz::Input input(data, size);
    ManualScheduler scheduler;
    FakeConnection connection;
    connection.setScheduler(&scheduler);
    FakeSerialGattPeer peer(connection, scheduler);
    QByteArray shape = "framed";
    QByteArray rawAnswer;
    peer.answer = [&shape, &rawAnswer](const QByteArray &command) {
        if (shape == "raw")
            return QList<QByteArray>{rawAnswer};
        if (shape == "values")
            return FakeSerialGattPeer::framedReply("241;M4150 R2\r\n26;4.1\r\n", 7);
        return FakeSerialGattPeer::framedReply("OK:" + command, 20);
    };
    connection.queueConnectToDevice(Addresses[0]);
    scheduler.settle();

    for (int step = 0; step < 80 && !input.atEnd(); ++step) {
        switch (input.number(13)) {
        case 0: {
            const QString &to = address(input);
            connection.queueWriteSerial(to, input.flag() ? Commands[input.number(int(std::size(Commands)))]
                                                         : input.take(input.number(50)));
            break;
        }
        case 1:
            peer.silent = input.flag();
            break;
        case 2:
            peer.failNext(FakeSerialGattPeer::Step(input.number(4)), Errors[1 + input.number(4)]);
            break;
        case 3: {
            const int kind = input.number(3);
            shape = kind == 0 ? "framed" : kind == 1 ? "values" : "raw";
            rawAnswer = input.take(input.number(40));
            break;
        }
        case 4:
            scheduler.advance(input.number(3000));
            break;
        case 5:
            connection.queueReset();
            break;
        case 6:
            connection.queueConnectToDevice(address(input));
            break;
        case 7:
            connection.queueDisconnectFromDevice(address(input));
            break;
        case 8:
            connection.setRawReplyMode(input.flag());
            break;
        case 9:
            connection.notify(input.flag() ? Profile::serviceUuid() : QBluetoothUuid(quint16(0x180A)),
                              input.flag() ? Profile::replyCharacteristicUuid() : Profile::commandCharacteristicUuid(),
                              input.take(input.number(40)));
            break;
        case 10:
            connection.setDeferredCompletion(input.flag());
            break;
        case 11:
            connection.finishPending({Errors[input.number(int(std::size(Errors)))], input.take(input.number(10))});
            break;
        case 12:
            connection.reportConnectedAddress(address(input));
            break;
        }
        scheduler.settle();
    }

    // The transport reports what it still owes, and the instrument end may stay silent.
    connection.setDeferredCompletion(false);
    for (int second = 0; second < 120 && busy(connection); ++second) {
        while (connection.hasPendingCall())
            connection.finishPending();
        scheduler.advance(1000);
    }
    if (busy(connection)) {
        TamvorinFuzz::fail("the command queue does not return to idle",
                           QByteArray("action ") + QByteArray::number(connection.currentAction()) + " queued "
                               + QByteArray::number(connection.queuedCommandCount()));
    }
    return 0;
}
