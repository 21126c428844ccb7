#include "M6150Frame.h"

namespace TamvorinUi::M6150Frame {

QByteArray restoreBytes(QByteArray reply)
{
    reply.replace(',', '_');
    return reply;
}

QImage decode(const QByteArray &reply)
{
    const QByteArray bytes = restoreBytes(reply.left(ByteLimit));
    QImage image;
    if (!image.loadFromData(bytes, "BMP"))
        return QImage();
    return image;
}

} // namespace TamvorinUi::M6150Frame
