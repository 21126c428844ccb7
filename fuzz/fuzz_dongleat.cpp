// The AT replies of the two dongles: the USB dongle's module (search, connect,
// data and command mode, GATT by attribute handle) driven by any sequence of
// operations and module answers on hand-driven time, and the service dongle's
// reply reader. Invariants: whatever the module answers, every operation ends
// and the connection's queue returns to idle once the module falls silent; the
// service dongle's reader hands out every byte once, in order.
#include "FuzzSupport.h"

#include "connection/FakeDongle.h"
#include "connection/ManualScheduler.h"

#include "core/connection/ConnectionDongle.h"
#include "core/device/m6150/settings/ServiceDongleProtocol.h"
#include "core/measurement/QorbsGattProfile.h"

using namespace Tamvorin;
using TamvorinTest::FakeDongle;
using TamvorinTest::ManualScheduler;

namespace {
const QString Address = QStringLiteral("0081F9A1B2C3");
const QByteArray Answers[] = {
    "\r\nOK\r\n",
    "\r\nERROR\r\n",
    "PAN1720 ready\r\n",
    "\r\nCONNECT 0081F9A1B2C3,1\r\nBRSP\r\n",
    "\r\nDISCONNECT\r\n",
    "DISCOVERY,6,0081F9A1B2C3,0,-50,0,0909DORVANTIX R2x\r\n",
    "DISCOVERY,2,0081F9A1B2C3,0,-50,0,0319796022A0BEAFC0BDDE487962F1842BDA\r\n",
    "\r\nDONE\r\n",
    "GATT_DONE,0,5,00\r\n",
    "\r\n\r\nGATT_DONE,0,4,00\r\n",
    QByteArray("\x00\x05" "1;2\r\n########", 15),
};

// The longest operation (command mode, then the search or the connection)
// runs out within 25 s of silence; the drain below allows 600 s. More queued
// operations than fit would end the drain with work left: a failure of the
// budget, not of the connection. So the input queues no more than fit.
constexpr int MaxQueuedCommands = 16;

void driveUsbDongle(TamvorinFuzz::Input &input)
{
    ManualScheduler scheduler;
    auto *dongle = new FakeDongle;
    ConnectionDongle connection(dongle);
    connection.setScheduler(&scheduler);
    for (int step = 0; step < 64 && !input.atEnd(); ++step) {
        const int operation = input.number(11);
        if (operation <= 6 && connection.queuedCommandCount() >= MaxQueuedCommands)
            continue; // cases 0 to 6 queue a command
        switch (operation) {
        case 0:
            connection.queueReset();
            break;
        case 1:
            connection.queueSearchDevices();
            break;
        case 2:
            connection.queueConnectToDevice(input.flag() ? Address : QString::fromLatin1(input.take(input.number(16))));
            break;
        case 3:
            connection.queueDisconnectFromDevice(QString());
            break;
        case 4:
            connection.queueWriteSerial(Address, input.flag() ? QByteArray("DATA1") : input.take(input.number(30)));
            break;
        case 5:
            connection.queueReadGatt(Address, QorbsGatt::measurementService(), QorbsGatt::uuid(7 + input.number(10)));
            break;
        case 6:
            connection.queueWriteGatt(Address, QorbsGatt::measurementService(), QorbsGatt::controlCharacteristic(),
                                      input.take(input.number(8)));
            break;
        case 7:
            dongle->answer(input.take(1 + input.number(80)));
            break;
        case 8:
            dongle->answer(Answers[input.number(int(std::size(Answers)))]);
            break;
        case 9:
            scheduler.advance(input.number(6000));
            break;
        case 10:
            dongle->writesSucceed = input.flag();
            break;
        }
        scheduler.settle();
    }
    // The module falls silent: every step runs into its time-out.
    dongle->writesSucceed = true;
    for (int second = 0; second < 600 && (connection.currentAction() != ActionType_Idle
                                          || connection.queuedCommandCount() > 0);
         ++second)
        scheduler.advance(1000);
    TAMVORIN_FUZZ_CHECK(connection.currentAction() == ActionType_Idle);
    TAMVORIN_FUZZ_CHECK(connection.queuedCommandCount() == 0);
}

void readServiceDongleReplies(TamvorinFuzz::Input &input)
{
    ServiceDongleProtocol::AtReplyReader reader;
    QByteArray fed;
    QByteArray handedOut;
    while (!input.atEnd()) {
        const QByteArray read = input.take(1 + input.number(64));
        fed += read;
        for (const auto &reply : reader.feed(read))
            handedOut += reply.data;
    }
    if (fed.size() <= ServiceDongleProtocol::AtReplyReader::MaxPendingBytes)
        TAMVORIN_FUZZ_CHECK(handedOut + reader.pending() == fed);
    else
        TAMVORIN_FUZZ_CHECK(reader.pending().size() <= ServiceDongleProtocol::AtReplyReader::MaxPendingBytes);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TamvorinFuzz::Input input(data, size);
    if (input.flag()) {
        driveUsbDongle(input);
    } else {
        ConnectionDongle::parseDiscoveryReply(input.all());
        readServiceDongleReplies(input);
    }
    return 0;
}
