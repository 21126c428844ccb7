// Sensor-module firmware update: the updater driven by a module that answers
// anything (indications of any length and value, confirmations that fail or
// carry other data, notices of other characteristics and addresses, silence)
// on hand-driven time. Invariants: the count of sent bytes never passes the
// image by more than one write, the progress stays within 0..1, and once the module stops talking the update
// ends within its time-outs and retries: no update waits for good.
#include "FuzzSupport.h"

#include "connection/FakeConnection.h"
#include "connection/ManualScheduler.h"

#include "core/device/QorbsFirmwareUpdater.h"
#include "core/measurement/QorbsGattProfile.h"

#include <QTemporaryDir>

using namespace Tamvorin;
using TamvorinTest::FakeConnection;
using TamvorinTest::ManualScheduler;

namespace {
const QString Address = QStringLiteral("AA:BB:CC:DD:EE:FF");
const ErrorType Errors[] = {ErrorType_NoError, ErrorType_DeviceAccess, ErrorType_NotConnected, ErrorType_Timeout,
                            ErrorType_Unknown};

const QBluetoothUuid &characteristic(TamvorinFuzz::Input &input)
{
    switch (input.number(4)) {
    case 0:
        return QorbsGatt::firmwareUpdateControlPoint();
    case 1:
        return QorbsGatt::firmwareUpdateImageData();
    case 2:
        return QorbsGatt::firmwareUpdateCharacteristic();
    default:
        return QorbsGatt::firmwareUpdateService();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TamvorinFuzz::Input input(data, size);
    // The image: empty, small, or cut at a chunk edge; its bytes do not matter.
    const int imageSize = input.number(120);
    const QString imagePath =
        TamvorinFuzz::writeFile(QStringLiteral("module.ota_bin_signed"), QByteArray(imageSize, '\x5a'));

    ManualScheduler scheduler;
    FakeConnection connection;
    connection.setScheduler(&scheduler);
    connection.reportConnectedAddress(Address);
    connection.reportConnected(true, Address);
    connection.setDeferredCompletion(true);
    QorbsFirmwareUpdater updater(&connection);
    updater.setScheduler(&scheduler);
    QObject::connect(&connection, &Connection::receivedGattDataChanged, &updater,
                     &QorbsFirmwareUpdater::onReceivedGattDataChanged);
    QObject::connect(&updater, &QorbsFirmwareUpdater::dataTransferProgressChanged, &updater,
                     [](float progress, const QString &) { TAMVORIN_FUZZ_CHECK(progress >= 0.0f && progress <= 1.0f); });

    updater.startUpdate(imagePath, Address);
    scheduler.settle();

    for (int step = 0; step < 200 && !input.atEnd(); ++step) {
        switch (input.number(6)) {
        case 0: // the transport ends the newest write as it was written
            if (connection.hasPendingCall()) {
                FakeConnection::Outcome outcome;
                outcome.data = connection.pendingCalls().last().data;
                connection.finishPending(outcome);
            }
            break;
        case 1: { // … or with an error or other data
            if (connection.hasPendingCall()) {
                FakeConnection::Outcome outcome;
                outcome.error = Errors[input.number(int(std::size(Errors)))];
                outcome.data = input.take(input.number(24));
                connection.finishPending(outcome);
            }
            break;
        }
        case 2: // an indication of the module, of any length
            connection.notify(QorbsGatt::firmwareUpdateService(), characteristic(input), input.take(input.number(6)));
            break;
        case 3: // time passes
            scheduler.advance(input.number(QorbsFirmwareUpdater::VerifyTimeoutMs + 1000));
            break;
        case 4: // the link drops or comes back
            connection.reportConnected(input.flag(), input.flag() ? Address : QStringLiteral("11:22:33:44:55:66"));
            break;
        default: // the user starts again
            updater.startUpdate(input.flag() ? imagePath : QStringLiteral("missing.bin"), Address);
            break;
        }
        scheduler.settle();
        // The count goes up by whole writes, so its last write may pass the image's end.
        TAMVORIN_FUZZ_CHECK(updater.sentBytes() >= 0
                            && updater.sentBytes() <= qMax(updater.imageSize(), imageSize)
                                                          + QorbsFirmwareUpdater::ChunkSize);
    }

    // The module falls silent and writes that wait are never confirmed: the
    // watchdog must end the update after its retries.
    for (int round = 0; round <= QorbsFirmwareUpdater::RetryBudget + 2 && updater.isActive(); ++round)
        scheduler.advance(QorbsFirmwareUpdater::VerifyTimeoutMs + 1);
    TAMVORIN_FUZZ_CHECK(!updater.isActive());
    TAMVORIN_FUZZ_CHECK(!updater.isWatchdogRunning());
    return 0;
}
