#include "DeviceReplyFraming.h"

namespace Tamvorin {

namespace {
// Generations 2 and 3 send ten bytes beyond the announced payload length.
constexpr int FramedReplyOverhead = 10;
} // namespace

int deviceReplyFormat(const QByteArray &reply, const QByteArray &writtenCommand)
{
    if (writtenCommand != QByteArrayLiteral("DATA1") && !writtenCommand.contains("DISP_"))
        return DeviceReplyFormat_OtherCommand;
    if (reply.contains("80;PELVANTIX N5") || reply.contains("80;KORVANTIX N5"))
        return DeviceReplyFormat_Generation1;
    if (reply.contains("80;DORVANTIX R2"))
        return DeviceReplyFormat_Generation2;
    return DeviceReplyFormat_Generation3;
}

bool isDeviceReplyComplete(const QByteArray &collected, const QByteArray &writtenCommand,
                           quint16 &payloadLength)
{
    payloadLength = 0;
    if (deviceReplyFormat(collected, writtenCommand) == DeviceReplyFormat_Generation1) {
        // The instruments of generation 1 send no length; the length field is 16 bits
        // wide, so the end test looks at the two bytes before the wrapped size.
        payloadLength = static_cast<quint16>(collected.size());
        if (payloadLength < 2)
            return false;
        return collected.at(payloadLength - 2) == '\n' && collected.at(payloadLength - 1) == '\0';
    }
    if (collected.size() <= 2)
        return false;
    payloadLength = static_cast<quint16>((static_cast<quint8>(collected.at(0)) << 8)
                                         | static_cast<quint8>(collected.at(1)));
    return collected.size() >= int(payloadLength) + FramedReplyOverhead;
}

QByteArray deviceReplyPayload(const QByteArray &collected, quint16 payloadLength)
{
    return collected.mid(2, payloadLength);
}

} // namespace Tamvorin
