// The "DATA1" parse of an analyser reply, with the generation's rules, run on
// one parser over a series of replies (what it keeps from one reply to the
// next: application, status, serial number). Invariants: every entity carries
// the reply's time stamp (or none) and a display position (or none, -1).
#include "FuzzSupport.h"

#include "core/connection/DeviceM6150Status.h"
#include "core/connection/DeviceReplyFraming.h"
#include "core/device/DeviceM6150Data1Parser.h"


using namespace Tamvorin;

namespace {
DeviceM6150Data1Parser *parser = nullptr;
}

void fuzzSetUp()
{
    parser = new DeviceM6150Data1Parser;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TamvorinFuzz::Input input(data, size);
    const QDateTime stamp(QDate(2024, 3, 5), QTime(14, 7));
    // Replies separated by a zero byte; the generation is told from each reply.
    while (!input.atEnd()) {
        const QByteArray reply = input.until('\0');
        const int format = deviceReplyFormat(reply, "DATA1");
        const MeasurementEntityMultiHash entities = parser->parse(reply, format, stamp);
        for (auto it = entities.cbegin(); it != entities.cend(); ++it) {
            // The producer entity made without a device-type line has no time stamp.
            TAMVORIN_FUZZ_CHECK(!it.value().dateTime.isValid() || it.value().dateTime == stamp);
            TAMVORIN_FUZZ_CHECK(it.value().position >= -1);
        }
        DeviceM6150Status status;
        status.decode(reply.left(40));
    }
    return 0;
}
