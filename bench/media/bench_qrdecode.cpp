// How long the barcode scanner takes for one camera frame of 1920x1080 with
// a QR code in it, the middle half decoded as the QR-code item asks: an RGBA
// frame and an NV12 frame (the usual camera format; its luminance plane is
// read in place), each through BarcodeScanner::decodeFrame. The reference is
// bare zxing-cpp on the already grey middle half. The goal: under 100 ms a
// frame, so that a held code is read at once.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include "media/QrTestCodes.h"

#include "libraries/TamvorinUi/media/BarcodeScanner.h"

#include <ZXing/ReadBarcode.h>

#include <QElapsedTimer>

#include <cstdio>
#include <cstring>

namespace {

const QRectF MiddleHalf(0.25, 0.25, 0.5, 0.5);
constexpr double GoalMs = 100.0;

// The picture as an NV12 frame: luminance plane, neutral chroma.
QVideoFrame nv12Frame(const QImage &picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    QVideoFrame frame(QVideoFrameFormat(grey.size(), QVideoFrameFormat::Format_NV12));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    std::memset(frame.bits(1), 128, size_t(frame.mappedBytes(1)));
    for (int y = 0; y < grey.height(); ++y)
        std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0), grey.constScanLine(y), size_t(grey.width()));
    frame.unmap();
    return frame;
}

void frameDecode(benchmark::State &state, bool nv12)
{
    const QString text = TamvorinTest::qrFixtures().at(2).text;
    const QImage picture = TamvorinTest::frameWithCode(text, QSize(1920, 1080), 0.45, 0.55, 360);
    const QVideoFrame frame = nv12 ? nv12Frame(picture) : TamvorinTest::videoFrameFromImage(picture);
    const QImage grey = picture.copy(TamvorinUi::BarcodeScanner::cropRect(picture.size(), MiddleHalf))
                            .convertToFormat(QImage::Format_Grayscale8);

    double scannerMs = 0;
    double referenceMs = 0;
    int rounds = 0;
    bool allFound = true;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QString decoded = TamvorinUi::BarcodeScanner::decodeFrame(frame, MiddleHalf);
        const double scanner = timer.nsecsElapsed() / 1e6;
        timer.restart();
        const ZXing::Result reference = ZXing::ReadBarcode(
            ZXing::ImageView(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                             int(grey.bytesPerLine())));
        referenceMs += timer.nsecsElapsed() / 1e6;
        scannerMs += scanner;
        ++rounds;
        allFound = allFound && decoded == text && reference.isValid();
        state.SetIterationTime(scanner / 1000.0);
    }
    const double scanner = scannerMs / rounds;
    const double reference = referenceMs / rounds;
    state.counters["scanner_ms"] = scanner;
    state.counters["zxing_ms"] = reference;
    state.counters["ratio"] = reference > 0 ? scanner / reference : 0;
    state.counters["goal_ms"] = GoalMs;
    std::printf("QR frame 1920x1080 %s, middle half: scanner %.2f ms, bare zxing-cpp %.2f ms, ratio %.2f, "
                "goal %.0f ms (%s)%s\n",
                nv12 ? "NV12" : "RGBA", scanner, reference, reference > 0 ? scanner / reference : 0.0, GoalMs,
                scanner < GoalMs ? "met" : "missed", allFound ? "" : " - CODE NOT FOUND");
}

void BM_ScannerFrameDecodeRgba(benchmark::State &state)
{
    frameDecode(state, false);
}

void BM_ScannerFrameDecodeNv12(benchmark::State &state)
{
    frameDecode(state, true);
}

} // namespace

BENCHMARK(BM_ScannerFrameDecodeRgba)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(TamvorinBench::iterations(30));
BENCHMARK(BM_ScannerFrameDecodeNv12)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(TamvorinBench::iterations(30));
