// What the remote display reads from outside: an analyser's "DISP_" reply with
// its BMP, the display program's socket bytes and frame notices, and the image
// in the shared segment. Invariants: a decoded image is never more than twice
// the size of the analyser's display, replies are taken whole and in order.
#include "FuzzSupport.h"

#include "libraries/TamvorinUi/remotedisplay/M6150Frame.h"
#include "libraries/TamvorinUi/remotedisplay/M7250DisplayProtocol.h"

using namespace TamvorinUi;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TamvorinFuzz::Input input(data, size);
    switch (input.number(4)) {
    case 0: {
        const QImage image = M6150Frame::decode(input.rest());
        TAMVORIN_FUZZ_CHECK(image.isNull() || (image.width() <= 2 * M6150Frame::Width && image.height() <= 2 * M6150Frame::Height));
        break;
    }
    case 1: {
        QByteArray buffer = input.rest();
        const qsizetype before = buffer.size();
        QList<QByteArray> replies;
        const bool ok = M7250DisplayProtocol::takeDisplayReplies(buffer, replies, 1u << 16);
        qsizetype taken = 0;
        for (const QByteArray &reply : replies) {
            TAMVORIN_FUZZ_CHECK(reply.size() <= (1 << 16));
            taken += reply.size();
        }
        TAMVORIN_FUZZ_CHECK(!ok || buffer.size() + taken <= before);
        break;
    }
    case 2:
        M7250DisplayProtocol::frameNotice(input.rest());
        break;
    default: {
        const int width = input.number(400) - 8;
        const int height = input.number(300) - 8;
        const QByteArray segment = input.rest();
        const QImage image = M7250DisplayProtocol::imageFromSegment(segment.constData(), segment.size(), width, height);
        TAMVORIN_FUZZ_CHECK(image.isNull() || (image.width() == width && image.height() == height));
        break;
    }
    }
    return 0;
}
