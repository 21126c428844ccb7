#include "M6150Frame.h"

#include <QBuffer>
#include <QImageReader>

namespace TamvorinUi::M6150Frame {

QByteArray restoreBytes(QByteArray reply)
{
    reply.replace(',', '_');
    return reply;
}

QImage decode(const QByteArray &reply)
{
    QByteArray bytes = restoreBytes(reply.left(ByteLimit));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "BMP");
    // A damaged header can claim millions of rows in a few bytes; Qt would
    // allocate them before it finds the data missing. A somewhat larger
    // image still shows its rows within the limit.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > 2 * Width || size.height() > 2 * Height)
        return QImage();
    QImage image;
    if (!reader.read(&image))
        return QImage();
    return image;
}

} // namespace TamvorinUi::M6150Frame
