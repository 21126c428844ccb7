/*
 * Converts between display replies and their length-prefixed socket form, reads frame notices, and
 * copies images out of and into the shared-memory segment. The functions keep no state: the caller
 * owns the socket buffer and the segment, and does any locking.
 */
#include "M7250DisplayProtocol.h"

#include <QList>
#include <QtEndian>

#include <cstring>

namespace TamvorinUi::M7250DisplayProtocol {

// For 480 x 800 this is 480 * 800 * 4 + 54 = 1536054 bytes; a negative side counts as 0 and leaves
// the header alone.
qsizetype segmentSize(int width, int height)
{
    return qsizetype(qMax(0, width)) * qMax(0, height) * 4 + HeaderSize;
}

qsizetype imageSize(int width, int height)
{
    return qsizetype(qMax(0, width)) * qMax(0, height) * 2;
}

QByteArray encodeDisplayReply(const QByteArray &reply)
{
    // A reply of 3 bytes becomes 00 00 00 03 and those bytes, 7 in all.
    QByteArray message(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(reply.size()), message.data());
    message += reply;
    return message;
}

bool takeDisplayReplies(QByteArray &buffer, QList<QByteArray> &replies, quint32 maxReplySize)
{
    qsizetype offset = 0;
    while (buffer.size() - offset >= 4) {
        const quint32 length = qFromBigEndian<quint32>(buffer.constData() + offset);
        // QDataStream writes a null byte array as 0xFFFFFFFF and nothing after it.
        if (length == 0xFFFFFFFFu) {
            replies.append(QByteArray());
            offset += 4;
            continue;
        }
        if (length > maxReplySize) {
            // The stream cannot be brought back into step after a bad length. Replies taken
            // earlier in this call stay in the list.
            buffer.clear();
            return false;
        }
        // The offset still points at the length, so the next call reads it again with more data
        // behind it.
        if (buffer.size() - offset - 4 < qsizetype(length))
            break;
        replies.append(buffer.mid(offset + 4, length));
        offset += 4 + length;
    }
    buffer.remove(0, offset);
    return true;
}

int frameNotice(const QByteArray &text)
{
    bool ok = false;
    // "12" with a line end gives 12; "12 13" and a number too large for int give 0.
    const int number = QString::fromLatin1(text).trimmed().toInt(&ok, 10);
    return ok ? number : 0;
}

QImage imageFromSegment(const void *segment, qsizetype segmentBytes, int width, int height)
{
    if (!segment || width <= 0 || height <= 0 || segmentBytes < HeaderSize + imageSize(width, height))
        return QImage();
    QImage image(width, height, QImage::Format_RGB16);
    if (image.isNull())
        return QImage();
    const auto *pixels = static_cast<const uchar *>(segment) + HeaderSize;
    const qsizetype rowBytes = qsizetype(width) * 2;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // QImage pads rows to 4 bytes: a width of 3 needs 6 bytes but occupies 8, so only unpadded
    // images can be copied in one go.
    if (image.bytesPerLine() == rowBytes) {
        std::memcpy(image.bits(), pixels, size_t(rowBytes) * height);
        return image;
    }
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), pixels + y * rowBytes, size_t(rowBytes));
#else
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<quint16 *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qFromLittleEndian<quint16>(pixels + y * rowBytes + x * 2);
    }
#endif
    return image;
}

bool writeImageToSegment(const QImage &image, void *segment, qsizetype segmentBytes, int width, int height)
{
    if (!segment || width <= 0 || height <= 0 || segmentBytes < HeaderSize + imageSize(width, height))
        return false;
    QImage scaled = image.isNull() ? QImage(width, height, QImage::Format_RGB16) : image;
    if (image.isNull())
        scaled.fill(Qt::black);
    if (scaled.size() != QSize(width, height))
        scaled = scaled.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Comes after the scaling, since a smooth scale may return another pixel format.
    scaled = scaled.convertToFormat(QImage::Format_RGB16);
    auto *pixels = static_cast<uchar *>(segment) + HeaderSize;
    const qsizetype rowBytes = qsizetype(width) * 2;
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const quint16 *>(scaled.constScanLine(y));
        for (int x = 0; x < width; ++x)
            qToLittleEndian<quint16>(line[x], pixels + y * rowBytes + x * 2);
    }
    return true;
}

} // namespace TamvorinUi::M7250DisplayProtocol
