#include "TestEnvironment.h"
#include "media/QrTestCodes.h"

#include "libraries/TamvorinUi/media/BarcodeScanner.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVideoSink>

#include <cstring>

using TamvorinUi::BarcodeScanner;
using namespace TamvorinTest;

// The barcode scanner of the QR-code items: the fixtures (made with
// zxing-cpp's writer and confirmed by an independent decoder, zbarimg)
// decode to exactly their text, inside the capture rectangle only, through
// camera frames on the worker thread; frames that arrive during a decode are
// shown but not decoded.
namespace {

// The picture as a frame of the given camera format (grey pictures: the
// luminance is the picture, the chroma neutral).
QVideoFrame frameInFormat(const QImage &picture, QVideoFrameFormat::PixelFormat format)
{
    // Byte order in memory of the four-byte formats.
    const char *order = format == QVideoFrameFormat::Format_RGBA8888   ? "RGBA"
                        : format == QVideoFrameFormat::Format_BGRA8888 ? "BGRA"
                        : format == QVideoFrameFormat::Format_ARGB8888 ? "ARGB"
                        : format == QVideoFrameFormat::Format_XBGR8888 ? "ABGR"
                                                                      : nullptr;
    if (order) {
        // RGBA8888 fixes the order of the bytes in memory whatever the machine's endianness, so
        // the source index of a channel is its place in "RGBA". For Format_BGRA8888 the first byte
        // written is B, which is byte 2 of the source pixel.
        const QImage image = picture.convertToFormat(QImage::Format_RGBA8888);
        QVideoFrame frame(QVideoFrameFormat(image.size(), format));
        // A frame that cannot be mapped comes back as a default, invalid one; frameFormatsDecode()
        // checks isValid() so that this shows up as a failed frame and not as a failed decode.
        if (!frame.map(QVideoFrame::WriteOnly))
            return {};
        for (int y = 0; y < image.height(); ++y) {
            const uchar *rgba = image.constScanLine(y);
            // Rows are reached through bytesPerLine() because a video frame may pad its lines, so
            // width times four need not be the distance between two rows.
            uchar *line = frame.bits(0) + y * frame.bytesPerLine(0);
            for (int x = 0; x < image.width(); ++x)
                for (int b = 0; b < 4; ++b)
                    line[4 * x + b] = rgba[4 * x + int(std::strchr("RGBA", order[b]) - "RGBA")];
        }
        // The frame has to be unmapped before it is handed on, since the decoder needs to map it
        // again for reading.
        frame.unmap();
        return frame;
    }
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    QVideoFrame frame(QVideoFrameFormat(grey.size(), format));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    // Starts at plane 1, as plane 0 holds the luminance. NV12 has one such chroma plane and
    // YUV420P two, while the packed and grey formats have none and skip the loop. 128 is the
    // middle of the byte range and so means no colour.
    for (int plane = 1; plane < frame.planeCount(); ++plane)
        std::memset(frame.bits(plane), 128, size_t(frame.mappedBytes(plane)));
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *luma = grey.constScanLine(y);
        uchar *line = frame.bits(0) + y * frame.bytesPerLine(0);
        // These formats hold 16 bits per luminance sample, with P010 using the upper ten. The
        // 8-bit grey value goes into the high byte, so 200 becomes 200 * 256 = 51200 and keeps its
        // relative brightness.
        if (format == QVideoFrameFormat::Format_Y16 || format == QVideoFrameFormat::Format_P010) {
            for (int x = 0; x < grey.width(); ++x) {
                line[2 * x] = 0;
                line[2 * x + 1] = luma[x]; // little-endian: the high byte
            }
        } else if (format == QVideoFrameFormat::Format_AYUV) {
            // Four bytes per pixel in the order alpha, luminance and two chroma bytes: opaque, the
            // grey value, then neutral colour.
            for (int x = 0; x < grey.width(); ++x) {
                line[4 * x] = 255;
                line[4 * x + 1] = luma[x];
                line[4 * x + 2] = line[4 * x + 3] = 128;
            }
        } else if (format == QVideoFrameFormat::Format_YUYV || format == QVideoFrameFormat::Format_UYVY) {
            // Both formats take two bytes per pixel and differ in which one is luminance. With
            // lumaAt 0 the chroma byte is at offset 1, with lumaAt 1 it is at offset 0, which is
            // what 1 - lumaAt yields.
            const int lumaAt = format == QVideoFrameFormat::Format_YUYV ? 0 : 1;
            for (int x = 0; x < grey.width(); ++x) {
                line[2 * x + lumaAt] = luma[x];
                line[2 * x + 1 - lumaAt] = 128;
            }
        } else {
            // Reached by Y8, NV12 and YUV420P, whose first plane has one byte per pixel. Just the
            // width is copied, because the image and the frame may pad their lines differently.
            std::memcpy(line, luma, size_t(grey.width()));
        }
    }
    frame.unmap();
    return frame;
}

} // namespace

// Qt Test runs the private slots as tests. A slot named like a test with _data added supplies its
// rows, and QFETCH reads the columns by the names given there, so the names and types in both must
// agree.
class TestBarcodeScanner : public QObject
{
    Q_OBJECT

private:
    // A scanner with a stand-in camera: its frames are pushed by the test.
    struct Rig
    {
        // Sets the middle half of the frame as capture rectangle, which is x 320 to 960 and y 180
        // to 540 in a 1280 x 720 frame. componentComplete() is called by hand, after the
        // properties are set, because no QML engine creates this scanner.
        Rig()
        {
            scanner.setCaptureRect(QRectF(0.25, 0.25, 0.5, 0.5));
            scanner.setScanning(true);
            scanner.componentComplete();
        }
        // Pushes the frame and waits until its decode (if any) is over.
        bool push(const QImage &picture)
        {
            // The wait works because busy() is already true when setVideoFrame() returns, if a
            // decode was started. A frame that starts none ends the wait at once; a decode longer
            // than ten seconds makes push() return false.
            scanner.videoSink()->setVideoFrame(videoFrameFromImage(picture));
            return QTest::qWaitFor([this] { return !scanner.busy(); }, 10000);
        }
        BarcodeScanner scanner;
    };

    // The positions given to frameWithCode() are fractions of this size, so changing it moves the
    // codes and the capture rectangle together.
    QSize m_frameSize { 1280, 720 };

private slots:
    void initTestCase()
    {
        BarcodeScanner::setCameraFactory([](BarcodeScanner *scanner) {
            auto *camera = new QObject(scanner);
            camera->setProperty("active", true);
            return camera;
        });
    }

    void fixturesAreReadByAnIndependentDecoder_data()
    {
        QTest::addColumn<QString>("text");
        for (const QrFixture &fixture : qrFixtures())
            QTest::newRow(fixture.name) << fixture.text;
    }
    // Writes the picture of the code as a PNG and lets an external program read it, so that an
    // error shared by the writer and reader of zxing-cpp cannot go unnoticed. Without zbarimg the
    // row is skipped, not failed.
    void fixturesAreReadByAnIndependentDecoder()
    {
        QFETCH(QString, text);
        const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
        if (zbarimg.isEmpty())
            QSKIP("zbarimg (Debian zbar-tools, scripts/packages/media.txt) is not installed");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("code.png"));
        QVERIFY(qrCodeImage(text).save(path));
        QProcess process;
        process.start(zbarimg, { QStringLiteral("--quiet"), QStringLiteral("--raw"), path });
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        QString output = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY(output.endsWith(QLatin1Char('\n')));
        // Takes off exactly the one newline that zbarimg adds. Trimming instead would also hide a
        // difference in white space at the end of the text itself.
        output.chop(1);
        QCOMPARE(output, text);
    }

    // Through camera frames: the centre, the corners of the capture
    // rectangle (off-centre but inside) and places outside it.
    void frameDecodesOnlyInsideCaptureRect_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("fx");
        QTest::addColumn<double>("fy");
        QTest::addColumn<bool>("found");
        for (const QrFixture &fixture : qrFixtures()) {
            const QByteArray name(fixture.name);
            QTest::newRow(name + " centre") << fixture.text << 0.5 << 0.5 << true;
            // In the 1280 x 720 frame this centre is at about (461, 317), off the middle but far
            // enough from the rectangle's corner at (320, 180) for the code to fit.
            QTest::newRow(name + " inside top left") << fixture.text << 0.36 << 0.44 << true;
        }
        const QString text = qrFixtures().at(3).text;
        QTest::newRow("inside bottom right") << text << 0.64 << 0.56 << true;
        QTest::newRow("outside top left") << text << 0.1 << 0.18 << false;
        QTest::newRow("outside right") << text << 0.9 << 0.5 << false;
        // The centre is on the left edge of the capture rectangle, x = 320, so the crop cuts the
        // code in two and it must not be read.
        QTest::newRow("half outside") << text << 0.25 << 0.5 << false;
    }
    void frameDecodesOnlyInsideCaptureRect()
    {
        QFETCH(QString, text);
        QFETCH(double, fx);
        QFETCH(double, fy);
        QFETCH(bool, found);
        Rig rig;
        QSignalSpy captured(&rig.scanner, &BarcodeScanner::capturedChanged);
        QVERIFY(rig.push(frameWithCode(text, m_frameSize, fx, fy)));
        // A row without a result first checks that nothing was reported, then widens the rectangle
        // and pushes the code again. This shows that the code was readable and that the rectangle
        // alone kept it out. An empty rectangle stands for the whole frame.
        if (!found) {
            QCOMPARE(captured.count(), 0);
            QVERIFY(rig.scanner.captured().isEmpty());
            // The same code is found once the capture rectangle is the whole frame.
            rig.scanner.setCaptureRect(QRectF());
            QVERIFY(rig.push(frameWithCode(text, m_frameSize, fx, fy)));
        }
        // Holds for both kinds of row: the single signal comes from the first push if the code was
        // inside, and from the second push otherwise.
        QCOMPARE(captured.count(), 1);
        QCOMPARE(captured.at(0).at(0).toString(), text);
        QCOMPARE(rig.scanner.captured(), text);
    }

    // The same text three times must give three signals, so the scanner may not drop a repeat as
    // unchanged. push() waits for each decode to end, as a frame arriving earlier would not be
    // decoded.
    void heldCodeIsReportedForEveryDecodedFrame()
    {
        Rig rig;
        QSignalSpy captured(&rig.scanner, &BarcodeScanner::capturedChanged);
        const QImage frame = frameWithCode(qrFixtures().at(0).text, m_frameSize, 0.5, 0.5);
        for (int i = 0; i < 3; ++i)
            QVERIFY(rig.push(frame));
        QCOMPARE(captured.count(), 3);
    }

    void framesDuringADecodeAreForwardedButNotDecoded()
    {
        Rig rig;
        QVideoSink shown;
        rig.scanner.setForwardVideoSink(&shown);
        QSignalSpy captured(&rig.scanner, &BarcodeScanner::capturedChanged);
        const QString first = qrFixtures().at(2).text;
        const QString second = qrFixtures().at(3).text;
        rig.scanner.videoSink()->setVideoFrame(videoFrameFromImage(frameWithCode(first, m_frameSize, 0.5, 0.5)));
        // Proves that the second frame really meets a running decode; without it the test could
        // pass with two separate decodes in mind.
        QVERIFY(rig.scanner.busy());
        const QVideoFrame secondFrame = videoFrameFromImage(frameWithCode(second, m_frameSize, 0.5, 0.5));
        rig.scanner.videoSink()->setVideoFrame(secondFrame);
        QCOMPARE(shown.videoFrame().size(), secondFrame.size());
        QVERIFY(QTest::qWaitFor([&] { return !rig.scanner.busy(); }, 10000));
        // Leaves time for a decode of the second frame, had one been queued by mistake, to report
        // before the signals are counted.
        QTest::qWait(50);
        QCOMPARE(captured.count(), 1);
        QCOMPARE(captured.at(0).at(0).toString(), first);
    }

    void noDecodeWhileNotScanning()
    {
        Rig rig;
        QVideoSink shown;
        rig.scanner.setForwardVideoSink(&shown);
        // The rig starts with scanning on, so it is switched off before the first frame arrives.
        // Forwarding must go on regardless, as the picture is shown even when nothing is searched
        // for.
        rig.scanner.setScanning(false);
        QSignalSpy captured(&rig.scanner, &BarcodeScanner::capturedChanged);
        rig.scanner.videoSink()->setVideoFrame(
            videoFrameFromImage(frameWithCode(qrFixtures().at(0).text, m_frameSize, 0.5, 0.5)));
        QVERIFY(!rig.scanner.busy());
        QVERIFY(shown.videoFrame().isValid());
        QTest::qWait(50);
        QCOMPARE(captured.count(), 0);
    }

    void pictureWithoutCodeDecodesToNothing_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QRectF>("fraction");
        QImage blank(320, 240, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QImage noise(320, 240, QImage::Format_Grayscale8);
        // A fixed formula instead of random numbers gives the same picture on each run. Values lie
        // between 0 and 250; pixel (1, 0), for instance, is 7919 % 251 = 138.
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.scanLine(y)[x] = uchar((x * 7919 + y * 104729) % 251);
        QTest::newRow("null") << QImage() << QRectF();
        QTest::newRow("blank") << blank << QRectF(0.25, 0.25, 0.5, 0.5);
        QTest::newRow("noise") << noise << QRectF();
        // This picture does hold a code, but the rectangle starts at twice its size and leaves
        // nothing after clipping. An empty result of clipping must not be mistaken for an empty
        // fraction, which means the whole picture.
        QTest::newRow("rectangle outside the picture") << qrCodeImage(QStringLiteral("x")) << QRectF(2, 2, 1, 1);
    }
    void pictureWithoutCodeDecodesToNothing()
    {
        QFETCH(QImage, image);
        QFETCH(QRectF, fraction);
        QVERIFY(BarcodeScanner::decode(image, fraction).isEmpty());
    }

    // Camera formats are read in place (luminance plane, packed YUV, the
    // byte orders of RGB) or converted; each finds the code, and only inside
    // the capture rectangle.
    void frameFormatsDecode_data()
    {
        // The format travels as an int, so the column needs no metatype for the enum; the test
        // casts it back.
        QTest::addColumn<int>("format");
        for (auto format : { QVideoFrameFormat::Format_RGBA8888, QVideoFrameFormat::Format_BGRA8888,
                             QVideoFrameFormat::Format_ARGB8888, QVideoFrameFormat::Format_XBGR8888,
                             QVideoFrameFormat::Format_Y8, QVideoFrameFormat::Format_NV12,
                             QVideoFrameFormat::Format_YUV420P, QVideoFrameFormat::Format_YUYV,
                             QVideoFrameFormat::Format_UYVY, QVideoFrameFormat::Format_AYUV,
                             QVideoFrameFormat::Format_Y16, QVideoFrameFormat::Format_P010 })
            QTest::newRow(qPrintable(QVideoFrameFormat::pixelFormatToString(format))) << int(format);
    }
    // In a 640 x 480 frame the middle rectangle starts at (160, 120). The first code is centred at
    // (288, 264), inside it; the second at about (102, 96), outside. Reading the second again over
    // the whole frame shows that this format can be decoded there too.
    void frameFormatsDecode()
    {
        QFETCH(int, format);
        const QString text = qrFixtures().at(6).text;
        const QRectF middle(0.25, 0.25, 0.5, 0.5);
        const QVideoFrame inside = frameInFormat(frameWithCode(text, QSize(640, 480), 0.45, 0.55, 200),
                                                 QVideoFrameFormat::PixelFormat(format));
        QVERIFY(inside.isValid());
        QCOMPARE(BarcodeScanner::decodeFrame(inside, middle), text);
        const QVideoFrame outside = frameInFormat(frameWithCode(text, QSize(640, 480), 0.16, 0.2, 140),
                                                  QVideoFrameFormat::PixelFormat(format));
        QVERIFY(BarcodeScanner::decodeFrame(outside, middle).isEmpty());
        QCOMPARE(BarcodeScanner::decodeFrame(outside, QRectF()), text);
    }

    // A picture on which zxing-cpp's Aztec detector throws (found by
    // fuzzing): no code, and the exception does not leave the scanner.
    void decoderFailureGivesNoCode()
    {
        // The frame's size, format and byte pattern together provoke the exception, so they must
        // stay as they are. The bytes wrap at 256: i = 7 gives 259, stored as 3.
        QVideoFrame frame(QVideoFrameFormat(QSize(150, 4), QVideoFrameFormat::Format_P016));
        QVERIFY(frame.map(QVideoFrame::WriteOnly));
        for (int plane = 0; plane < frame.planeCount(); ++plane)
            for (qsizetype i = 0; i < frame.mappedBytes(plane); ++i)
                frame.bits(plane)[i] = uchar(i * 37);
        frame.unmap();
        // A non-empty start value makes the final check meaningful, since the text is empty only
        // if decodeFrame() returned and its result was assigned.
        QString text = QStringLiteral("untouched");
        // Qt Test fails the test if this warning never comes, so the line also proves that the
        // decoder did fail and that the frame was not merely without a code.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("decoder failed on a frame")));
        try {
            text = BarcodeScanner::decodeFrame(frame, QRectF());
        } catch (...) {
            QFAIL("the decoder's exception left the scanner");
        }
        QVERIFY(text.isEmpty());
    }

    void cropRectIsClippedToThePicture_data()
    {
        QTest::addColumn<QRectF>("fraction");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("middle half") << QRectF(0.25, 0.25, 0.5, 0.5) << QRect(480, 270, 960, 540);
        QTest::newRow("empty means whole") << QRectF() << QRect(0, 0, 1920, 1080);
        // The fraction asks for 960 x 540 pixels from (1440, 810), but just 1920 - 1440 = 480 and
        // 1080 - 810 = 270 remain, so the size is cut and the origin stays.
        QTest::newRow("beyond the edge") << QRectF(0.75, 0.75, 0.5, 0.5) << QRect(1440, 810, 480, 270);
    }
    void cropRectIsClippedToThePicture()
    {
        QFETCH(QRectF, fraction);
        QFETCH(QRect, expected);
        QCOMPARE(BarcodeScanner::cropRect(QSize(1920, 1080), fraction), expected);
    }
};

// The moc output is included below this line because the Q_OBJECT class is defined in a .cpp file
// and not in a header.
TAMVORIN_TEST_GUI_MAIN(TestBarcodeScanner)

#include "tst_barcodescanner.moc"
