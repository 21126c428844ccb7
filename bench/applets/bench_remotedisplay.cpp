// The cost of one screen of the remote display on the GUI thread.
//
// M6150 line: a demo analyser's screen as it arrives (a 4-bit BMP, commas
// for 0x5F) is decoded, handed to the image provider and shown by an image
// element in an offscreen window (frame rendered). Reference: the bare BMP
// decode of the same file. The instrument is asked every 100 ms, so a frame
// must cost well below that; goal: 10 ms.
//
// M7250 line: one finished 480 x 800 image taken from the shared-memory
// segment (lock, copy of the RGB 5-6-5 pixels, unlock) and turned into the
// pixmap the provider gets. Reference: a plain copy of the same 768,000
// bytes. Goal: 5 ms.
//
// M7250 start: the longest time the GUI thread's event loop stands still
// while the client starts a program that is missing, or one that starts and
// ends at once (/bin/true), over the next 1.5 s. Goal: 100 ms.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include "libraries/TamvorinUi/remotedisplay/M6150Frame.h"
#include "libraries/TamvorinUi/remotedisplay/M6150PixmapProvider.h"
#include "libraries/TamvorinUi/remotedisplay/M7250DisplayProtocol.h"
#include "libraries/TamvorinUi/remotedisplay/M7250RemoteDisplay.h"

#include "core/connection/DemoAnalyserScreen.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSharedMemory>
#include <QTimer>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using namespace TamvorinUi;

namespace {

QByteArray demoScreen(int step)
{
    Tamvorin::DemoAnalyserScreen screen;
    screen.setRowCount(8);
    for (int i = 0; i < step % 8; ++i)
        screen.applyCommand("DISP_016");
    QList<Tamvorin::DemoAnalyserScreen::Row> rows;
    for (int i = 0; i < 8; ++i)
        rows.append({QStringLiteral("Value %1").arg(i), QStringLiteral("%1.%2 ppm").arg(100 + step).arg(i)});
    return screen.reply(QStringLiteral("DORVANTIX R2X"), QStringLiteral("12:00:%1").arg(step % 60, 2, 10, QLatin1Char('0')),
                        rows);
}

// The page's image element on the engine's provider, in an offscreen window.
class ScreenPage
{
public:
    ScreenPage()
    {
        m_provider = M6150PixmapProvider::provideIn(&m_engine);
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\n"
                          "Rectangle {\n"
                          "    width: 360; height: 480; color: \"black\"\n"
                          "    property int counter: 0\n"
                          "    Image {\n"
                          "        anchors.fill: parent; anchors.margins: 1\n"
                          "        cache: false; asynchronous: false\n"
                          "        fillMode: Image.PreserveAspectFit; smooth: true\n"
                          "        source: \"image://m6150remoteview/\" + parent.counter\n"
                          "    }\n"
                          "}\n",
                          QUrl(QStringLiteral("qrc:/bench/ScreenPage.qml")));
        m_root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!m_root)
            return;
        m_window.resize(360, 480);
        m_root->setParentItem(m_window.contentItem());
        m_window.show();
    }
    bool isValid() const { return m_root && m_provider; }
    void show(const QPixmap &frame, int counter)
    {
        m_provider->setPixmap(frame);
        m_root->setProperty("counter", counter);
        benchmark::DoNotOptimize(m_window.grabWindow());
    }

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;
    QPointer<M6150PixmapProvider> m_provider;
    std::unique_ptr<QQuickItem> m_root;
};

double msPerRun(const std::function<void(int)> &work, int runs)
{
    runs = TamvorinBench::sized(runs, 2);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i)
        work(i);
    return double(timer.nsecsElapsed()) / 1e6 / runs;
}

void report(benchmark::State &state, double realMs, double referenceMs, double goalMs)
{
    state.counters["ms_per_frame"] = realMs;
    state.counters["reference_ms"] = referenceMs;
    state.counters["ratio"] = referenceMs > 0 ? realMs / referenceMs : 0.0;
    state.counters["goal_ms"] = goalMs;
}

} // namespace

// Decoding alone: frames per second, against the bare BMP decode.
static void BM_M6150FrameDecode(benchmark::State &state)
{
    std::vector<QByteArray> screens;
    for (int i = 0; i < 8; ++i)
        screens.push_back(demoScreen(i));
    int i = 0;
    for (auto _ : state) {
        const QImage image = M6150Frame::decode(screens[size_t(i++ % 8)]);
        benchmark::DoNotOptimize(image.constBits());
    }
    std::vector<QByteArray> files;
    for (const QByteArray &screen : screens)
        files.push_back(M6150Frame::restoreBytes(screen));
    const double referenceMs = msPerRun([&](int n) {
        QImage image;
        image.loadFromData(files[size_t(n % 8)], "BMP");
        benchmark::DoNotOptimize(image.constBits());
    }, 500);
    const double realMs = msPerRun([&](int n) { benchmark::DoNotOptimize(M6150Frame::decode(screens[size_t(n % 8)])); }, 500);
    state.counters["frames_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    report(state, realMs, referenceMs, 10.0);
}
BENCHMARK(BM_M6150FrameDecode)->Unit(benchmark::kMicrosecond);

// Reply to rendered page: decode, pixmap, provider, image element, frame.
static void BM_M6150FrameOnTheGuiThread(benchmark::State &state)
{
    ScreenPage page;
    if (!page.isValid()) {
        state.SkipWithError("the page did not load");
        return;
    }
    std::vector<QByteArray> screens;
    for (int i = 0; i < 8; ++i)
        screens.push_back(demoScreen(i));
    auto frame = [&](int n) {
        QImage image = M6150Frame::decode(screens[size_t(n % 8)]);
        page.show(QPixmap::fromImage(image), n);
    };
    int counter = 0;
    for (auto _ : state)
        frame(counter++);
    std::vector<QByteArray> files;
    for (const QByteArray &screen : screens)
        files.push_back(M6150Frame::restoreBytes(screen));
    const double referenceMs = msPerRun([&](int n) {
        QImage image;
        image.loadFromData(files[size_t(n % 8)], "BMP");
        benchmark::DoNotOptimize(QPixmap::fromImage(image).cacheKey());
    }, 200);
    const double realMs = msPerRun([&](int n) { frame(counter + n); }, 200);
    report(state, realMs, referenceMs, 10.0);
}
BENCHMARK(BM_M6150FrameOnTheGuiThread)->Unit(benchmark::kMillisecond);

// One finished M7250 image out of the segment, as the client takes it.
static void BM_M7250FrameFromTheSegment(benchmark::State &state)
{
    constexpr int width = 480;
    constexpr int height = 800;
    QSharedMemory segment(QStringLiteral("tamvorin_bench_m7250_%1").arg(QCoreApplication::applicationPid()));
    if (!segment.create(M7250DisplayProtocol::segmentSize(width, height))) {
        state.SkipWithError("no shared memory");
        return;
    }
    QImage picture(240, 320, QImage::Format_RGB32);
    picture.fill(QColor(0, 94, 184));
    M7250DisplayProtocol::writeImageToSegment(picture, segment.data(), segment.size(), width, height);
    auto frame = [&]() {
        segment.lock();
        const QImage image = M7250DisplayProtocol::imageFromSegment(segment.constData(), segment.size(), width, height);
        segment.unlock();
        benchmark::DoNotOptimize(QPixmap::fromImage(image).cacheKey());
    };
    for (auto _ : state)
        frame();
    std::vector<char> copy(size_t(M7250DisplayProtocol::imageSize(width, height)));
    const double referenceMs = msPerRun([&](int) {
        std::memcpy(copy.data(), static_cast<const char *>(segment.constData()) + M7250DisplayProtocol::HeaderSize,
                    copy.size());
        benchmark::DoNotOptimize(copy.data());
    }, 500);
    const double realMs = msPerRun([&](int) { frame(); }, 500);
    report(state, realMs, referenceMs, 5.0);
}
BENCHMARK(BM_M7250FrameFromTheSegment)->Unit(benchmark::kMillisecond);

// The longest stand-still of the event loop (ms) while a client starts `program`.
static double longestStall(const QString &program, int run)
{
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&]() {
        const qint64 now = clock.elapsed();
        longest = qMax(longest, now - last);
        last = now;
    });
    clock.start();
    tick.start();
    {
        M7250RemoteDisplay client(QStringLiteral("tamvorin_bench_start_%1_%2").arg(QCoreApplication::applicationPid()).arg(run),
                                  QStringLiteral("tamvorin_bench_start_%1").arg(run), 480, 800, program);
        longest = qMax(longest, clock.elapsed() - last);
        last = clock.elapsed();
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 1500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return double(longest);
}

static void BM_M7250ClientStartLeavesTheGuiRunning(benchmark::State &state)
{
    double missing = 0;
    double endsAtOnce = 0;
    int run = 0;
    for (auto _ : state) {
        missing = qMax(missing, longestStall(QStringLiteral("/nonexistent/M7250RemoteDisplay/RemoteDisplay"), run++));
        endsAtOnce = qMax(endsAtOnce, longestStall(QStringLiteral("/bin/true"), run++));
    }
    state.counters["stall_ms_missing_program"] = missing;
    state.counters["stall_ms_program_ends"] = endsAtOnce;
    state.counters["goal_ms"] = 100;
}
BENCHMARK(BM_M7250ClientStartLeavesTheGuiRunning)->Unit(benchmark::kMillisecond)->Iterations(TamvorinBench::iterations(2));
