// Firmware update through external tools.
//
// Progress lines: 10,000 lines of the flashing tool's output ("Writing at
// 0x...... (NN %)") through the ESP32 controller's reading path (whole lines
// across reads, progress, the rewritten log and its signals), in reads of 1
// byte and of 4 KB. Reference: the same bytes split into lines and matched
// by the same expression in one go. Goal: 100 ms for the whole output in
// 1-byte reads (the tool prints far slower than that).
//
// Package copy: a 200 MB firmware package of 2,000 files through the M7250
// controller (unpack tool over unzip, check of the unpacked tree, copy onto
// a folder standing in for the instrument's drive in the thread pool), in
// MB/s, and the longest time the GUI thread's event loop stood still
// meanwhile. Reference: the same 2,000 files copied with QFile::copy in one
// thread. Goals: the GUI never stalls for more than 50 ms; the whole update
// at no less than a third of the bare copy's speed (it unpacks first).
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include "applets/settings/fwupdateesp32/FwUpdateEsp32BasedDevicesAppletController.h"
#include "applets/settings/fwupdatem7250/FwUpdateM7250AppletController.h"

#include "core/device/DeviceProvider.h"
#include "core/device/DeviceProviderSingleton.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

const int ProgressLines = TamvorinBench::sized(10000, 100);

QByteArray toolOutput()
{
    QByteArray output = "Connecting....\r\nChip is ESP32-S3\r\n";
    for (int i = 0; i < ProgressLines; ++i)
        output += "Writing at 0x" + QByteArray::number(0x10000 + i * 0x400, 16).rightJustified(8, '0') + "... ("
            + QByteArray::number(i * 100 / ProgressLines) + " %)\r\n";
    output += "Hash of data verified.\r\n";
    return output;
}

struct Providers
{
    Tamvorin::DeviceProvider devices;
    Providers() { Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(&devices); }
    ~Providers() { Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(nullptr); }
};

} // namespace

static void BM_ProgressLines(benchmark::State &state)
{
    Providers providers;
    const QByteArray output = toolOutput();
    const qsizetype chunk = state.range(0);
    double realMs = 0;
    for (auto _ : state) {
        auto controller = std::make_unique<TamvorinUi::FwUpdateEsp32BasedDevicesAppletController>();
        QElapsedTimer timer;
        timer.start();
        for (qsizetype i = 0; i < output.size(); i += chunk)
            controller->readToolOutput(output.mid(i, chunk));
        realMs = double(timer.nsecsElapsed()) / 1e6;
        benchmark::DoNotOptimize(controller->progress());
    }
    QElapsedTimer timer;
    timer.start();
    static const QRegularExpression progress(QStringLiteral("Writing at 0x\\w+\\.\\.\\. \\((\\d{1,3}) %\\)"));
    const QStringList lines = QString::fromUtf8(output).split(QStringLiteral("\r\n"));
    int last = 0;
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = progress.match(line);
        if (match.hasMatch())
            last = match.captured(1).toInt();
    }
    benchmark::DoNotOptimize(last);
    const double referenceMs = double(timer.nsecsElapsed()) / 1e6;
    state.counters["ms_10000_lines"] = realMs;
    state.counters["reference_ms"] = referenceMs;
    state.counters["ratio"] = referenceMs > 0 ? realMs / referenceMs : 0.0;
    state.counters["goal_ms"] = 100;
}
BENCHMARK(BM_ProgressLines)->Arg(1)->Arg(4096)->Unit(benchmark::kMillisecond)->Iterations(TamvorinBench::iterations(3));

static void BM_PackageCopy(benchmark::State &state)
{
    Providers providers;
    const int Files = TamvorinBench::sized(2000, 10);
    const int FileSize = TamvorinBench::sized(100 * 1000, 1000);
    QTemporaryDir work;
    const QString tree = work.filePath(QStringLiteral("tree"));
    const QString package = work.filePath(QStringLiteral("fw.zip"));
    // The package: stored (uncompressed) files of varying bytes, in 20 folders.
    QProcess python;
    python.start(QStringLiteral("python3"),
                 { QStringLiteral("-c"),
                   QStringLiteral("import sys, os, zipfile\n"
                                  "z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_STORED)\n"
                                  "z.writestr('FW_INFO.TXT', 'bench firmware')\n"
                                  "for i in range(int(sys.argv[3])):\n"
                                  "    data = os.urandom(int(sys.argv[4]))\n"
                                  "    name = 'FIRMWARE/D%02d/F%04d.BIN' % (i % 20, i)\n"
                                  "    z.writestr(name, data)\n"
                                  "    p = os.path.join(sys.argv[2], name)\n"
                                  "    os.makedirs(os.path.dirname(p), exist_ok=True)\n"
                                  "    open(p, 'wb').write(data)\n"
                                  "z.close()\n"),
                   package, tree, QString::number(Files - 1), QString::number(FileSize) });
    if (!python.waitForFinished(300000) || python.exitCode() != 0) {
        state.SkipWithError("python3 could not make the package");
        return;
    }
    QSettings().setValue(QStringLiteral("FwUpdateM7250AppletController/toolPath"),
                         QStringLiteral(TAMVORIN_UNZIP_WRAPPER));

    double seconds = 0;
    qint64 longestStallMs = 0;
    bool finished = false;
    for (auto _ : state) {
        const QString drive = work.filePath(QStringLiteral("drive"));
        QDir(drive).removeRecursively();
        QDir().mkpath(drive + QStringLiteral("/MEMORY"));
        auto controller = std::make_unique<TamvorinUi::FwUpdateM7250AppletController>();
        controller->storageDetection().setDriveLister([drive] { return QStringList{ drive + QLatin1Char('/') }; });
        controller->checkDeviceUpdatePath();
        controller->setFirmwareFilePath(QUrl::fromLocalFile(package));

        QEventLoop loop;
        QObject::connect(controller.get(), &TamvorinUi::FwUpdateM7250AppletController::stateChanged, &loop, [&] {
            if (controller->state() != QLatin1String("running"))
                loop.quit();
        });
        QElapsedTimer tick;
        QTimer ticker;
        ticker.setInterval(1);
        longestStallMs = 0;
        QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
            longestStallMs = qMax(longestStallMs, tick.restart());
        });
        QElapsedTimer timer;
        timer.start();
        tick.start();
        ticker.start();
        controller->startFirmwareUpdate();
        loop.exec();
        ticker.stop();
        seconds = double(timer.nsecsElapsed()) / 1e9;
        finished = controller->state() == QLatin1String("finishedCopy");
    }
    // Reference: the bare copy of the same files in one thread.
    const QString plain = work.filePath(QStringLiteral("plain"));
    QElapsedTimer timer;
    timer.start();
    QDir source(tree);
    for (int i = 0; i < Files - 1; ++i) {
        const QString name = QStringLiteral("FIRMWARE/D%1/F%2.BIN").arg(i % 20, 2, 10, QLatin1Char('0')).arg(i, 4, 10, QLatin1Char('0'));
        QDir().mkpath(QFileInfo(plain + QLatin1Char('/') + name).absolutePath());
        QFile::copy(source.filePath(name), plain + QLatin1Char('/') + name);
    }
    const double referenceSeconds = double(timer.nsecsElapsed()) / 1e9;
    const double megabytes = double(Files - 1) * FileSize / 1e6;
    state.counters["finished"] = finished ? 1 : 0;
    state.counters["MB_per_s"] = seconds > 0 ? megabytes / seconds : 0;
    state.counters["reference_MB_per_s"] = referenceSeconds > 0 ? megabytes / referenceSeconds : 0;
    state.counters["ratio"] = referenceSeconds > 0 ? seconds / referenceSeconds : 0;
    state.counters["longest_stall_ms"] = double(longestStallMs);
    state.counters["goal_stall_ms"] = 50;
}
BENCHMARK(BM_PackageCopy)->Unit(benchmark::kMillisecond)->Iterations(1);
