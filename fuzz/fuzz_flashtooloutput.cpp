// The flashing tool's output as the ESP32 firmware update reads it: bytes in
// reads of any size. Invariants: the lines, the newest progress and the
// verification come out the same whatever the reads, every line of the text
// ends with "\n", the progress stays within 0..100, and an unfinished line
// never grows beyond its limit.
#include "FuzzSupport.h"

#include "applets/settings/fwupdateesp32/FlashToolOutput.h"

using TamvorinUi::FlashToolOutput;

namespace {
struct Collected
{
    QString text;
    int progress = -1;
    bool verified = false;

    void take(const FlashToolOutput::Lines &lines)
    {
        text += lines.text;
        TAMVORIN_FUZZ_CHECK(lines.text.isEmpty() || lines.text.endsWith(QLatin1Char('\n')));
        TAMVORIN_FUZZ_CHECK(lines.progress >= -1 && lines.progress <= 100);
        if (lines.progress >= 0)
            progress = lines.progress;
        verified = verified || lines.verified;
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TamvorinFuzz::Input input(data, size);
    const int maximumRead = 1 + input.number(64);
    const QByteArray output = input.rest();

    Collected whole;
    FlashToolOutput once;
    whole.take(once.feed(output));
    whole.take(once.finish());

    // The same bytes in reads of 1 .. maximumRead bytes, sizes taken from the output itself.
    Collected pieces;
    FlashToolOutput reader;
    qsizetype position = 0;
    while (position < output.size()) {
        const int length = 1 + int(quint8(output.at(position))) % maximumRead;
        pieces.take(reader.feed(output.mid(position, length)));
        position += length;
    }
    pieces.take(reader.finish());

    // A line longer than the limit is cut where the reads happen to end it.
    if (output.size() <= FlashToolOutput::MaximumLineLength) {
        TAMVORIN_FUZZ_CHECK(pieces.text == whole.text);
        TAMVORIN_FUZZ_CHECK(pieces.progress == whole.progress);
        TAMVORIN_FUZZ_CHECK(pieces.verified == whole.verified);
    }
    return 0;
}
