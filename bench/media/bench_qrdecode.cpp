// How long the barcode scanner takes for one camera frame of 1920x1080 with
// a QR code in it: video frame to picture, the middle half cut out, grey,
// zxing-cpp. The reference is bare zxing-cpp on the already grey middle
// half. The goal: under 100 ms a frame, so that a held code is read at once.
#include <benchmark/benchmark.h>

#include "media/QrTestCodes.h"

#include "libraries/TamvorinUi/media/BarcodeScanner.h"

#include <ZXing/ReadBarcode.h>

#include <QElapsedTimer>

#include <cstdio>

namespace {

const QRectF MiddleHalf(0.25, 0.25, 0.5, 0.5);
constexpr double GoalMs = 100.0;

void BM_ScannerFrameDecode(benchmark::State &state)
{
    const QString text = TamvorinTest::qrFixtures().at(2).text;
    const QImage picture = TamvorinTest::frameWithCode(text, QSize(1920, 1080), 0.45, 0.55, 360);
    const QVideoFrame frame = TamvorinTest::videoFrameFromImage(picture);
    const QImage grey = picture.copy(TamvorinUi::BarcodeScanner::cropRect(picture.size(), MiddleHalf))
                            .convertToFormat(QImage::Format_Grayscale8);

    double scannerMs = 0;
    double referenceMs = 0;
    int rounds = 0;
    bool allFound = true;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QString decoded = TamvorinUi::BarcodeScanner::decode(frame.toImage(), MiddleHalf);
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
    std::printf("QR frame 1920x1080, middle half: scanner %.2f ms, bare zxing-cpp %.2f ms, ratio %.2f, "
                "goal %.0f ms (%s)%s\n",
                scanner, reference, reference > 0 ? scanner / reference : 0.0, GoalMs,
                scanner < GoalMs ? "met" : "missed", allFound ? "" : " - CODE NOT FOUND");
}

} // namespace

BENCHMARK(BM_ScannerFrameDecode)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
