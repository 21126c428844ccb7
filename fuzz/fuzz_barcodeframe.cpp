// Camera frames of any size, format and content decoded by the barcode
// scanner within any capture rectangle (also beyond the frame): the frame
// layouts it reads in place (luminance planes, packed YUV, RGB byte orders)
// and the converted ones. Invariant: no read outside the frame (the
// sanitizers watch) and a decoded text is valid UTF-8.
#include "FuzzSupport.h"

#include "libraries/TamvorinUi/media/BarcodeScanner.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <cstring>

namespace {
const QVideoFrameFormat::PixelFormat Formats[] = {
    QVideoFrameFormat::Format_Y8,       QVideoFrameFormat::Format_NV12,     QVideoFrameFormat::Format_NV21,
    QVideoFrameFormat::Format_YUV420P,  QVideoFrameFormat::Format_YUV422P,  QVideoFrameFormat::Format_YV12,
    QVideoFrameFormat::Format_IMC1,     QVideoFrameFormat::Format_IMC3,     QVideoFrameFormat::Format_YUYV,
    QVideoFrameFormat::Format_UYVY,     QVideoFrameFormat::Format_RGBA8888, QVideoFrameFormat::Format_BGRA8888,
    QVideoFrameFormat::Format_ARGB8888, QVideoFrameFormat::Format_XBGR8888, QVideoFrameFormat::Format_BGRX8888,
    QVideoFrameFormat::Format_Y16,      QVideoFrameFormat::Format_P010,     QVideoFrameFormat::Format_P016,
    QVideoFrameFormat::Format_AYUV,     QVideoFrameFormat::Format_AYUV_Premultiplied,
    QVideoFrameFormat::Format_ABGR8888, QVideoFrameFormat::Format_RGBX8888, QVideoFrameFormat::Format_Jpeg,
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TamvorinFuzz::Input input(data, size);
    const auto format = Formats[input.number(int(sizeof(Formats) / sizeof(Formats[0])))];
    // Even sizes: Qt's own mapping of planar frames divides by half the size.
    const int width = 2 + 2 * input.number(200);
    const int height = 2 + 2 * input.number(150);
    // Fractions from -0.5 to 1.5: rectangles partly or wholly outside the frame.
    const QRectF fraction(input.number(201) / 100.0 - 0.5, input.number(201) / 100.0 - 0.5,
                          input.number(201) / 100.0 - 0.5, input.number(201) / 100.0 - 0.5);
    const QByteArray pixels = input.rest();

    QVideoFrame frame(QVideoFrameFormat(QSize(width, height), format));
    if (!frame.map(QVideoFrame::WriteOnly))
        return 0;
    for (int plane = 0; plane < frame.planeCount(); ++plane) {
        uchar *bits = frame.bits(plane);
        const qsizetype bytes = frame.mappedBytes(plane);
        for (qsizetype i = 0; i < bytes; ++i)
            bits[i] = pixels.isEmpty() ? uchar(i * 37) : uchar(pixels.at(i % pixels.size()));
    }
    frame.unmap();

    const QString text = TamvorinUi::BarcodeScanner::decodeFrame(frame, fraction);
    TAMVORIN_FUZZ_CHECK(QString::fromUtf8(text.toUtf8()) == text);
    return 0;
}
