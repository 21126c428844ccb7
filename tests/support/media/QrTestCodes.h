#pragma once

// QR codes for the tests and benchmarks of the barcode scanner: the fixture
// texts, pictures of them made with zxing-cpp's writer, a camera-sized frame
// with a code at a chosen place, and a video frame made from a picture (as a
// camera would deliver it). Header only; the user links ZXing::ZXing and
// Qt6::Multimedia.

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPair>
#include <QString>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <ZXing/BitMatrix.h>
#include <ZXing/CharacterSet.h>
#include <ZXing/MultiFormatWriter.h>

#include <cstring>

namespace TamvorinTest {

struct QrFixture
{
    const char *name;
    QString text;
};

// Service code, instrument data codes with and without the device marker, the
// second manufacturer line, lower case, UTF-8 text and a code without marker.
inline QList<QrFixture> qrFixtures()
{
    return {
        { "service", QStringLiteral("Quelvaris GmbH\nService QR-Code\nSN 20231107-0042") },
        { "serviceWithData",
          QStringLiteral("QUELVARIS GMBH\nSERVICE QR-CODE\n240;QUELVARIS GMBH\n241;QORBS DEVICE") },
        { "qorbsDevice", QStringLiteral("240;QUELVARIS GMBH\n241;QORBS DEVICE\n242;PT 1\n243;SN 0815") },
        { "skarvethDevice", QStringLiteral("240;QUELVARIS GMBH\n242;SKARVETH 3\n243;SN 4711") },
        { "odalisDevice", QStringLiteral("240;ODALIS GMBH\n242;SKARVETH 5\n243;SN 1234") },
        { "lowerCase", QStringLiteral("240;quelvaris gmbh\n241;qorbs device\n243;sn 77") },
        { "utf8", QString::fromUtf8("240;Quelvaris GmbH\n244;Prüfstelle Süd – Größe 5 µm ✓") },
        { "noMarker", QStringLiteral("https://example.com/product?id=42") },
    };
}

// A black-on-white QR code of about `size` pixels, with its quiet zone.
inline QImage qrCodeImage(const QString &text, int size = 240)
{
    ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
    writer.setEncoding(ZXing::CharacterSet::UTF8).setMargin(4);
    const ZXing::BitMatrix matrix = writer.encode(text.toStdWString(), size, size);
    QImage image(matrix.width(), matrix.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < matrix.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < matrix.width(); ++x)
            line[x] = matrix.get(x, y) ? 0 : 255;
    }
    return image;
}

// A grey frame of `frameSize` with the code's centre at (fx, fy), in
// fractions of the frame.
inline QImage frameWithCode(const QString &text, const QSize &frameSize, double fx, double fy,
                            int codeSize = 240)
{
    QImage frame(frameSize, QImage::Format_RGBA8888);
    frame.fill(QColor(180, 186, 190));
    const QImage code = qrCodeImage(text, codeSize);
    QPainter painter(&frame);
    painter.drawImage(QPointF(fx * frameSize.width() - code.width() / 2.0,
                              fy * frameSize.height() - code.height() / 2.0), code);
    return frame;
}

// A video frame holding the picture, as a camera delivers one.
inline QVideoFrame videoFrameFromImage(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGBA8888);
    QVideoFrame frame(QVideoFrameFormat(image.size(), QVideoFrameFormat::Format_RGBA8888));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    const int rowBytes = image.width() * 4;
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0), image.constScanLine(y), size_t(rowBytes));
    frame.unmap();
    return frame;
}

} // namespace TamvorinTest
