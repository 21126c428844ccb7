// Analyser reply framing as the serial transports apply it: the bytes arrive in
// reads of any size after one of the commands. Invariants: the collector that
// reads each byte once judges every prefix as the whole-buffer test does (until
// it stops at the largest possible reply), its payload is that of the test, it
// never keeps more than the largest reply, and a dropped reply leaves exactly
// the bytes after its frame.
#include "FuzzSupport.h"

#include "core/connection/ConnectionSerial.h"
#include "core/connection/DeviceReplyFraming.h"

using namespace Tamvorin;

namespace {
const QByteArray Commands[] = {"DATA1", "DISP_000", "DISP_512_120_045", "SET_CLOCK", "DATA1\r"};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TamvorinFuzz::Input input(data, size);
    const QByteArray command = Commands[input.number(int(std::size(Commands)))];

    DeviceReplyCollector collector;
    collector.start(command);
    QByteArray collected; // what the collector should hold
    while (!input.atEnd()) {
        const QByteArray read = input.take(1 + input.number(300));
        collected += read;
        const DeviceReplyCollector::Status status = collector.append(read);
        TAMVORIN_FUZZ_CHECK(collector.collected().size() <= 2 * (DeviceReplyCollector::MaxFramedReplySize + 1));
        if (status == DeviceReplyCollector::Overflow) {
            TAMVORIN_FUZZ_CHECK(collector.format() == DeviceReplyFormat_Generation1);
            TAMVORIN_FUZZ_CHECK(collected.size() > DeviceReplyCollector::MaxGeneration1ReplySize);
            break;
        }
        if (collected.size() > DeviceReplyCollector::MaxFramedReplySize + 1)
            break; // bytes beyond the largest reply are not kept; the test below would see them
        TAMVORIN_FUZZ_CHECK(collector.collected() == collected);
        TAMVORIN_FUZZ_CHECK(collector.format() == deviceReplyFormat(collected, command));
        quint16 length = 0;
        const bool complete = isDeviceReplyComplete(collected, command, length);
        TAMVORIN_FUZZ_CHECK(complete == (status == DeviceReplyCollector::Complete));
        TAMVORIN_FUZZ_CHECK(length == collector.payloadLength());
        if (!complete)
            continue;
        const QByteArray payload = collector.payload();
        TAMVORIN_FUZZ_CHECK(payload == deviceReplyPayload(collected, length));
        TAMVORIN_FUZZ_CHECK(payload.size() <= length);
        // Judging the payload and reading the instrument's name from it never
        // fails, and the one-walk check of a device answers as the two checks do.
        const DeviceReplyCheck check = checkDeviceReply(payload, command);
        TAMVORIN_FUZZ_CHECK(check.ofCommand == isReplyOfCommand(payload, command));
        TAMVORIN_FUZZ_CHECK(check.format == deviceReplyFormat(payload, command));
        ConnectionSerial::identifyReply(payload, command);

        // Dropping the reply keeps what followed its frame.
        const qsizetype frameEnd =
            collector.format() == DeviceReplyFormat_Generation1 ? collected.size() : qsizetype(length) + 10;
        collected = collected.mid(frameEnd);
        collector.dropReply();
        TAMVORIN_FUZZ_CHECK(collector.collected() == collected.left(collector.collected().size()));
        if (collector.status() != DeviceReplyCollector::Incomplete)
            break;
    }
    return 0;
}
