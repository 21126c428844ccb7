// The device-memory applet on a card of 1,000 blocks (5 printouts each):
//   read: the applet shown on the card until its block list is handed over
//         (the scan runs off the GUI thread), with the longest time the GUI
//         thread's event loop stood still, against the bare scan of the same
//         folder in one thread;
//   copy: the card copied to a local copy by the applet (global thread pool,
//         progress to the GUI thread), against plain QFile::copy of the files.
// Goals: the GUI never stalls for more than 50 ms; reading within 2 s; the
// copy at most twice the plain copy.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include "applets/measurement/devicememory/DeviceMemorySkarvethAppletController.h"

#include "core/device/memory/DeviceMemory.h"
#include "core/device/memory/DeviceMemoryDataValueList.h"
#include "core/logger/storage/LoggedDataParserM6150.h"
#include "core/storage/DeviceStorageDetection.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

// With 1000 blocks, writeCard() makes a folder per block holding 5 printouts and one .JS file, so
// 1000 * (5 + 1) = 6,000 small files. The cost measured is therefore mostly that of many files,
// not of many bytes.
const int Blocks = TamvorinBench::sized(1000, 5);
constexpr int PrintoutsPerBlock = 5;

// A card as the instrument writes it: "MEMORY/Bnnnn/Bnnnn.JS" and its printouts.
void writeCard(const QString &memory)
{
    const QByteArray printout = QByteArrayLiteral("<html><body>\n<!--1;15.07.25>\n<!--2;10:15:30>\n<!--115;5>\n"
                                                  "<!--12;1013.2>\n<!-- -->\n<p>Stored</p>\n</body></html>\n");
    // The number is padded to at least four digits, so b = 7 gives the folder "B0007" and the
    // index file "B0007/B0007.JS". Folder, index file and the "directory" entry have to carry the
    // same name.
    for (int b = 0; b < Blocks; ++b) {
        const QString name = QStringLiteral("B%1").arg(b, 4, 10, QLatin1Char('0'));
        const QString folder = memory + QLatin1Char('/') + name;
        QDir().mkpath(folder);
        // Each arg() fills the lowest-numbered marker still left, so the name goes into %1 first
        // and the block number into %2 after it. The "measurements" array is left open here and
        // closed after the printouts have been listed.
        QString link = QStringLiteral("var skarveth_memory_block_data = {\"directory\": \"%1\", \"main_tag\": \"Customer %2\","
                                      " \"sub_tag_02\": \"\", \"sub_tag_03\": \"\", \"sub_tag_04\": \"\", \"sub_tag_05\": \"\","
                                      " \"sub_tag_06\": \"\", \"sub_tag_07\": \"\", \"sub_tag_08\": \"\",\r\n\"measurements\":[\r\n")
                           .arg(name)
                           .arg(b);
        QStringList items;
        for (int m = 0; m < PrintoutsPerBlock; ++m) {
            const QString file = QStringLiteral("M%1.HTM").arg(m, 4, 10, QLatin1Char('0'));
            QFile out(folder + QLatin1Char('/') + file);
            if (out.open(QIODevice::WriteOnly))
                out.write(printout);
            // The printout number doubles as the minute: m = 3 gives "M0003.HTM" at "10:03". More
            // than 60 printouts per block would give impossible times.
            items << QStringLiteral("{\"link\": \"%1\", \"time_date\": \"15.07.25 10:%2\", \"qorb_id\": \"5\"}")
                         .arg(file)
                         .arg(m, 2, 10, QLatin1Char('0'));
        }
        // join() puts the separator only between items, so no comma follows the last one before
        // the closing bracket.
        link += items.join(QStringLiteral(",\r\n")) + QStringLiteral("\r\n]\r\n};\r\n");
        QFile out(folder + QLatin1Char('/') + name + QStringLiteral(".JS"));
        if (out.open(QIODevice::WriteOnly))
            out.write(link.toLatin1());
    }
}

// Measures how long the event loop of its thread stood still. A 1 ms timer restarts a clock on
// every timeout, and the longest gap between two timeouts is kept: work that blocks the loop for
// 30 ms shows as about 30. Even an idle loop gives 1 ms or so, and a gap is counted only once the
// next timeout has been delivered.
struct StallWatch
{
    StallWatch()
    {
        ticker.setInterval(1);
        // The lambda holds this, so the watch must stay where it was constructed. The connection
        // ends with the ticker, which is a member of the same object.
        QObject::connect(&ticker, &QTimer::timeout, &ticker, [this] { longestMs = qMax(longestMs, tick.restart()); });
        tick.start();
        ticker.start();
    }
    QElapsedTimer tick;
    QTimer ticker;
    qint64 longestMs = 0;
};

void BM_ReadCard(benchmark::State &state)
{
    QTemporaryDir work;
    const QString drive = work.path() + QStringLiteral("/drive");
    writeCard(drive + QStringLiteral("/MEMORY"));
    double ms = 0;
    qint64 stall = 0;
    int blocks = 0;
    for (auto _ : state) {
        auto controller = std::make_unique<TamvorinUi::DeviceMemorySkarvethAppletController>();
        controller->setLocalCopiesRoot(work.path() + QStringLiteral("/SkarvethMemory"));
        controller->parser()->setDriveLister([drive] { return QStringList{ drive + QLatin1Char('/') }; });
        QEventLoop loop;
        // The signal can also come while there is no list yet, so the loop ends only once the
        // pointer is set.
        QObject::connect(controller.get(), &TamvorinUi::DeviceMemorySkarvethAppletController::deviceMemoryDataValueListChanged,
                         &loop, [&] {
                             if (controller->deviceMemoryDataValueList())
                                 loop.quit();
                         });
        // Started before the applet is shown, so that blocking work done directly in
        // setIsVisible() or pollStorage() counts as a stall too.
        StallWatch watch;
        QElapsedTimer timer;
        timer.start();
        controller->setIsVisible(true);
        // Polled within the timed part, so finding the drive counts towards the reading time.
        controller->parser()->storageDetection()->pollStorage();
        loop.exec();
        ms = double(timer.nsecsElapsed()) / 1e6;
        stall = watch.longestMs;
        blocks = controller->deviceMemoryDataValueList()->count();
        controller->setIsVisible(false);
    }
    QElapsedTimer reference;
    reference.start();
    // The character set matches the toLatin1() with which writeCard() wrote the index files.
    const Tamvorin::DeviceMemory::MemoryScan scan =
        Tamvorin::DeviceMemory::scanMemoryDirectory(drive + QStringLiteral("/MEMORY"), QByteArrayLiteral("ISO-8859-1"));
    const double referenceMs = double(reference.nsecsElapsed()) / 1e6;
    std::printf("read       real %.1f ms, reference (bare scan) %.1f ms, ratio %.2f, longest GUI stall %lld ms, "
                "goal <= 2000 ms and stall <= 50 ms\n",
                ms, referenceMs, referenceMs > 0 ? ms / referenceMs : 0.0, static_cast<long long>(stall));
    state.counters["blocks"] = blocks;
    state.counters["scanned_blocks"] = double(scan.blocks.size());
    state.counters["ms"] = ms;
    state.counters["reference_ms"] = referenceMs;
    state.counters["longest_stall_ms"] = double(stall);
    state.counters["goal_stall_ms"] = 50;
}
// A single pass: ms, stall and blocks are overwritten in each pass, so the counters would show
// only the last one.
BENCHMARK(BM_ReadCard)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CopyCard(benchmark::State &state)
{
    QTemporaryDir work;
    const QString drive = work.path() + QStringLiteral("/drive");
    const QString memory = drive + QStringLiteral("/MEMORY");
    writeCard(memory);
    double seconds = 0;
    qint64 stall = 0;
    bool copied = false;
    for (auto _ : state) {
        auto controller = std::make_unique<TamvorinUi::DeviceMemorySkarvethAppletController>();
        controller->setLocalCopiesRoot(work.path() + QStringLiteral("/SkarvethMemory"));
        controller->parser()->setDriveLister([drive] { return QStringList{ drive + QLatin1Char('/') }; });
        // Showing the applet and finding the drive come before the clock starts here, unlike in
        // BM_ReadCard, so that the time covers the import alone.
        controller->setIsVisible(true);
        controller->parser()->storageDetection()->pollStorage();
        QEventLoop loop;
        QObject::connect(controller.get(), &TamvorinUi::DeviceMemorySkarvethAppletController::copyFinished, &loop,
                         [&](bool success, const QString &) {
                             copied = success;
                             loop.quit();
                         });
        StallWatch watch;
        QElapsedTimer timer;
        timer.start();
        // The loop is entered only if the import says it has started; otherwise there might be no
        // copyFinished to end it. In that case copied stays false and its counter reads 0.
        if (controller->importSkarvethMemoryFromDeviceStorage(QStringLiteral("bench")))
            loop.exec();
        seconds = double(timer.nsecsElapsed()) / 1e9;
        stall = watch.longestMs;
        controller->setIsVisible(false);
    }
    // Lies beside the drive folder, not below it, so the iterator never meets the files being
    // copied.
    const QString plain = work.path() + QStringLiteral("/plain");
    QElapsedTimer reference;
    reference.start();
    QDirIterator it(memory, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // Cutting off the card's root keeps the leading slash: "<memory>/B0007/M0000.HTM" becomes
        // "<plain>/B0007/M0000.HTM".
        const QString target = plain + file.mid(memory.size());
        // QFile::copy() doesn't create folders. mkpath() also succeeds on an existing one, so it
        // can run for each file; its cost is part of the reference time.
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
    const double referenceSeconds = double(reference.nsecsElapsed()) / 1e9;
    std::printf("copy       real %.2f s, reference (QFile::copy) %.2f s, ratio %.2f, longest GUI stall %lld ms, "
                "goal ratio <= 2 and stall <= 50 ms\n",
                seconds, referenceSeconds, referenceSeconds > 0 ? seconds / referenceSeconds : 0.0,
                static_cast<long long>(stall));
    state.counters["copied"] = copied ? 1 : 0;
    state.counters["s"] = seconds;
    state.counters["reference_s"] = referenceSeconds;
    state.counters["longest_stall_ms"] = double(stall);
}
BENCHMARK(BM_CopyCard)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
