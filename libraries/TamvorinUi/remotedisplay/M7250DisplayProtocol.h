#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QtGlobal>

namespace TamvorinUi {

// What the program and the remote-display program of the M7250 line exchange.
//
// Local socket, program to display program: one display reply of the
// analyser as a 32-bit big-endian length and that many bytes (a QByteArray
// in QDataStream format 19). Display program to program: the ASCII text of a
// decimal number greater than 0, a "frame notice": a new image lies in the
// shared-memory segment.
//
// Segment: 54 bytes the program does not read, then the image, rows top to
// bottom without padding, each pixel a little-endian RGB 5-6-5 word; the
// segment is sized for 32-bit pixels (width x height x 4 + 54 bytes).
namespace M7250DisplayProtocol {
inline constexpr qsizetype HeaderSize = 54;
inline constexpr int StreamVersion = 19;

qsizetype segmentSize(int width, int height);
// The bytes of the image in the segment (2 per pixel).
qsizetype imageSize(int width, int height);

// The socket form of one display reply.
QByteArray encodeDisplayReply(const QByteArray &reply);
// Takes the complete display replies off the front of `buffer` (bytes as they
// came off the socket); an incomplete one stays for the next read. A length
// above maxReplySize is no reply of an analyser: the buffer is cleared and
// false returned.
bool takeDisplayReplies(QByteArray &buffer, QList<QByteArray> &replies, quint32 maxReplySize = 1u << 24);

// The number a frame notice carries; 0 for text that is no number (several
// notices read at once count as one text). Blanks and line ends around it
// are allowed.
int frameNotice(const QByteArray &text);

// The image of a segment: a null image when the segment is smaller than its
// header and the image, or the size is not positive.
QImage imageFromSegment(const void *segment, qsizetype segmentBytes, int width, int height);
// Writes an image, scaled to width x height, into a segment; false when the
// segment is too small. (The display program's half, used by our stand-in.)
bool writeImageToSegment(const QImage &image, void *segment, qsizetype segmentBytes, int width, int height);
} // namespace M7250DisplayProtocol

} // namespace TamvorinUi
