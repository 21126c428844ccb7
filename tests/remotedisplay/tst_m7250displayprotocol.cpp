/*
 * Runs the free functions of M7250DisplayProtocol on byte arrays and plain memory, with no
 * process, socket or shared segment involved. Data goes two ways: replies travel to the display
 * program behind a length prefix, and pictures come back through a segment, announced by a short
 * text notice. The segment tests build that memory in a vector, write words or a picture into it
 * and read it back as an image. Each slot ending in _data fills the table that Qt Test then feeds,
 * row by row, to the slot of the same name.
 */
#include "TestEnvironment.h"

#include "libraries/TamvorinUi/remotedisplay/M7250DisplayProtocol.h"

#include <QDataStream>
#include <QImage>
#include <QtEndian>

#include <vector>

using namespace TamvorinUi;
namespace Protocol = M7250DisplayProtocol;

class TestM7250DisplayProtocol : public QObject
{
    Q_OBJECT

private slots:
    // The segment has 54 header bytes plus four bytes per pixel: 54 + 480 * 800 * 4 = 1536054. The
    // image itself takes two bytes per pixel, 768000, so it fills only half of the room behind the
    // header. A width of zero leaves the bare header.
    void segmentIsSizedForFourBytesPerPixel()
    {
        QCOMPARE(Protocol::segmentSize(480, 800), qsizetype(1536054));
        QCOMPARE(Protocol::imageSize(480, 800), qsizetype(768000));
        QCOMPARE(Protocol::segmentSize(0, 800), qsizetype(54));
    }

    void displayReplyTravelsAsDataStreamByteArray_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("message");
        // The length goes first as four bytes, highest byte first. The explicit size 7 is needed
        // because a plain literal would end at its first zero byte, and the literal is split
        // because A, B and C would otherwise be read as further hex digits of \x03.
        QTest::newRow("three bytes") << QByteArray("ABC") << QByteArray("\x00\x00\x00\x03" "ABC", 7);
        QTest::newRow("zero bytes inside") << QByteArray("\0\1", 2) << QByteArray("\x00\x00\x00\x02\x00\x01", 6);
        // 0x9676 is 150 * 256 + 118 = 38518, so two bytes of the length are in use and a wrong
        // byte order would show.
        QTest::newRow("screen size") << QByteArray(38518, ',') << QByteArray("\x00\x00\x96\x76", 4) + QByteArray(38518, ',');
    }
    void displayReplyTravelsAsDataStreamByteArray()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, message);
        QCOMPARE(Protocol::encodeDisplayReply(reply), message);
        // What the display program reads it with.
        QByteArray streamed;
        QDataStream stream(&streamed, QIODevice::WriteOnly);
        // Without a fixed version the stream would use the default of the Qt it is built with.
        stream.setVersion(Protocol::StreamVersion);
        stream << reply;
        QCOMPARE(Protocol::encodeDisplayReply(reply), streamed);
    }

    // The display program's side of the framing, as the stand-in reads it.
    void repliesAreTakenOnlyWhenComplete_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<QList<QByteArray>>("replies");
        QTest::addColumn<QByteArray>("rest");
        QTest::addColumn<bool>("ok");
        // Seven bytes: four of length, three of payload. The cuts below therefore end inside the
        // length (2), after one payload byte (5) and after two (6); each partial reply has to stay
        // in the buffer for the next read.
        const QByteArray abc = Protocol::encodeDisplayReply("ABC");
        QTest::newRow("one") << abc << QList<QByteArray>{"ABC"} << QByteArray() << true;
        QTest::newRow("two at once") << abc + Protocol::encodeDisplayReply("DE") << QList<QByteArray>{"ABC", "DE"}
                                     << QByteArray() << true;
        QTest::newRow("length split") << abc.left(2) << QList<QByteArray>{} << abc.left(2) << true;
        QTest::newRow("payload split") << abc.left(5) << QList<QByteArray>{} << abc.left(5) << true;
        QTest::newRow("one and a half") << abc + abc.left(6) << QList<QByteArray>{"ABC"} << abc.left(6) << true;
        // In a QDataStream this length marks a null byte array and is no size. It counts as one
        // complete reply without payload.
        QTest::newRow("null array") << QByteArray("\xFF\xFF\xFF\xFF", 4) << QList<QByteArray>{QByteArray()}
                                    << QByteArray() << true;
        // The prefix claims 0x7F000000 = 2130706432 bytes. The call reports failure and empties
        // the buffer, the three bytes behind the prefix included, instead of waiting for a payload
        // of that size.
        QTest::newRow("length beyond any reply") << QByteArray("\x7F\x00\x00\x00xyz", 7) << QList<QByteArray>{}
                                                 << QByteArray() << false;
    }
    void repliesAreTakenOnlyWhenComplete()
    {
        QFETCH(QByteArray, buffer);
        QFETCH(QList<QByteArray>, replies);
        QFETCH(QByteArray, rest);
        QFETCH(bool, ok);
        QList<QByteArray> taken;
        // The call works on the buffer in place: complete replies move to the list, and what
        // remains is compared with the expected rest.
        QCOMPARE(Protocol::takeDisplayReplies(buffer, taken), ok);
        QCOMPARE(taken, replies);
        QCOMPARE(buffer, rest);
    }

    void frameNoticeIsAPositiveNumber_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("newImage");
        QTest::newRow("seven") << QByteArray("7") << true;
        QTest::newRow("one") << QByteArray("1") << true;
        // Notices carry no separator, so two of them can arrive as one number. The value is thus
        // no frame count; only its being positive matters.
        QTest::newRow("two notices read as one") << QByteArray("11") << true;
        QTest::newRow("line end") << QByteArray("3\r\n") << true;
        QTest::newRow("zero") << QByteArray("0") << false;
        QTest::newRow("negative") << QByteArray("-4") << false;
        QTest::newRow("text") << QByteArray("ready") << false;
        QTest::newRow("mixed") << QByteArray("1x") << false;
        QTest::newRow("empty") << QByteArray() << false;
        // Larger than an int can hold (2147483647), so it gives no notice rather than a wrapped
        // number.
        QTest::newRow("beyond int") << QByteArray("99999999999") << false;
    }
    void frameNoticeIsAPositiveNumber()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, newImage);
        QCOMPARE(Protocol::frameNotice(text) > 0, newImage);
    }

    // Rows top to bottom without padding, little-endian RGB 5-6-5 words from byte 54.
    void segmentImageIsReadAsRgb565_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("display") << 480 << 800;
        // Five pixels take 10 bytes in the segment, but a QImage pads its scan lines to a multiple
        // of four, here 12. Copying the block in one go would shift every row after the first.
        QTest::newRow("odd width (rows not aligned)") << 5 << 3;
    }
    void segmentImageIsReadAsRgb565()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        // The filler makes a read from the header or from behind the image show up as wrong
        // pixels.
        std::vector<uchar> segment(size_t(Protocol::segmentSize(width, height)), 0xEE);
        // Pixel (x, y): red = x % 32, green = y % 64, blue = (x + y) % 32.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The remainders keep each colour within its 5, 6 or 5 bits. Pixel (3, 2) gives 3
                // * 2048 + 2 * 32 + 5 = 6213; at width 5 it lies at byte 54 + (2 * 5 + 3) * 2 =
                // 80.
                const quint16 word = quint16((x % 32) << 11 | (y % 64) << 5 | ((x + y) % 32));
                qToLittleEndian<quint16>(word, segment.data() + 54 + (qsizetype(y) * width + x) * 2);
            }
        }
        const QImage image = Protocol::imageFromSegment(segment.data(), qsizetype(segment.size()), width, height);
        QCOMPARE(image.size(), QSize(width, height));
        QCOMPARE(image.format(), QImage::Format_RGB16);
        for (const QPoint point : {QPoint(0, 0), QPoint(width - 1, 0), QPoint(3, height - 1),
                                   QPoint(width - 1, height - 1)}) {
            const auto *line = reinterpret_cast<const quint16 *>(image.constScanLine(point.y()));
            const quint16 expected = quint16((point.x() % 32) << 11 | (point.y() % 64) << 5
                                             | ((point.x() + point.y()) % 32));
            QCOMPARE(line[point.x()], expected);
        }
    }

    void segmentSmallerThanTheImageGivesNoImage_data()
    {
        QTest::addColumn<qsizetype>("bytes");
        QTest::addColumn<bool>("image");
        // 768054 bytes are enough although segmentSize() asks for 1536054: the limit is the
        // image's end, not the full segment.
        QTest::newRow("exactly header and image") << qsizetype(54 + 480 * 800 * 2) << true;
        QTest::newRow("one byte short") << qsizetype(54 + 480 * 800 * 2 - 1) << false;
        QTest::newRow("header only") << qsizetype(54) << false;
        QTest::newRow("nothing") << qsizetype(0) << false;
    }
    void segmentSmallerThanTheImageGivesNoImage()
    {
        QFETCH(qsizetype, bytes);
        QFETCH(bool, image);
        // At least one byte is allocated, since data() of an empty vector may be null; the
        // functions still get the row's own count.
        std::vector<uchar> segment(size_t(qMax<qsizetype>(bytes, 1)), 0);
        QCOMPARE(!Protocol::imageFromSegment(segment.data(), bytes, 480, 800).isNull(), image);
        // A null picture is no reason to refuse: the result depends on the room alone, the same
        // limit as for reading.
        QCOMPARE(Protocol::writeImageToSegment(QImage(), segment.data(), bytes, 480, 800), image);
    }

    // What the display program writes comes back as the same picture.
    void writtenImageReadsBack()
    {
        // Smaller than the display and of another shape, so the writer has to fit it. Pure red
        // survives the 5-6-5 words: 255 becomes 31 and widens back to 255.
        QImage source(240, 320, QImage::Format_RGB32);
        source.fill(QColor(255, 0, 0));
        std::vector<uchar> segment(size_t(Protocol::segmentSize(480, 800)), 0);
        QVERIFY(Protocol::writeImageToSegment(source, segment.data(), qsizetype(segment.size()), 480, 800));
        const QImage image = Protocol::imageFromSegment(segment.data(), qsizetype(segment.size()), 480, 800);
        QCOMPARE(image.pixelColor(240, 400), QColor(255, 0, 0));
        QCOMPARE(segment[0], uchar(0)); // the header is the program's, untouched here
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestM7250DisplayProtocol)
#include "tst_m7250displayprotocol.moc"
