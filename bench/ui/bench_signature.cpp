// The frame time of a long fast stroke on the signature pad, as the user
// draws it: each pointer move of a 1,200-pixel-wide zigzag (about 40 pixels
// per move) is drawn as its curve of circles and the frame is rendered
// (software renderer, offscreen). Every move is processed (no 16 ms
// throttle), so this is the most a frame has to carry. The reference is a
// bare QML Canvas that draws the same moves as plain line segments.
// Goal: a frame within 16 ms (60 frames per second).
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include "libraries/TamvorinUi/media/MediaQmlTypes.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QMouseEvent>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr int strokeMoves = 300;
constexpr double goalFrameMs = 16.0;

// The pointer of a fast stroke: long strokes to and fro with a wave.
QPoint strokePoint(int i)
{
    const int step = 40;
    const int span = 1100;
    const int run = (i * step) % (2 * span);
    const int x = 50 + (run < span ? run : 2 * span - run);
    const int y = 200 + int(std::lround(140 * std::sin(i * 0.45)));
    return QPoint(x, y);
}

class StrokePage
{
public:
    explicit StrokePage(const QByteArray &qml)
    {
        TamvorinUi::registerMediaQmlTypes();
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&m_engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/bench/StrokePage.qml")));
        m_root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!m_root) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return;
        }
        m_window.resize(1200, 400);
        m_root->setParentItem(m_window.contentItem());
        m_window.show();
        render();
    }

    bool isValid() const { return m_root != nullptr; }
    bool isSoftware() const
    {
        return m_window.rendererInterface()
                && m_window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    }
    QQuickItem *root() const { return m_root.get(); }

    // Waits (events running) until the condition holds, at most two seconds.
    template <typename Condition>
    bool waitFor(Condition condition)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < 2000) {
            QEventLoop loop;
            QTimer::singleShot(10, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return condition();
    }

    void mouse(QEvent::Type type, QPoint position, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, position, m_window.mapToGlobal(position), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_window, &event);
    }

    // One stroke; returns the milliseconds of all its frames (move + render).
    double stroke()
    {
        QElapsedTimer timer;
        qint64 nanoseconds = 0;
        mouse(QEvent::MouseButtonPress, strokePoint(0), Qt::LeftButton, Qt::LeftButton);
        render();
        for (int i = 1; i <= strokeMoves; ++i) {
            timer.start();
            mouse(QEvent::MouseMove, strokePoint(i), Qt::NoButton, Qt::LeftButton);
            render();
            nanoseconds += timer.nsecsElapsed();
        }
        mouse(QEvent::MouseButtonRelease, strokePoint(strokeMoves), Qt::LeftButton, Qt::NoButton);
        render();
        return nanoseconds / 1e6;
    }

    void render() { benchmark::DoNotOptimize(m_window.grabWindow()); }

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
};

const QByteArray signaturePage = QByteArrayLiteral(
    "import QtQuick\n"
    "import TamvorinUi.Media\n"
    "SignatureItem {\n"
    "    width: 1200; height: 400\n"
    "    throttleInterval: 0\n"
    "}\n");

// The same moves as 2-pixel line segments on a bare canvas.
const QByteArray referencePage = QByteArrayLiteral(
    "import QtQuick\n"
    "Canvas {\n"
    "    id: canvas\n"
    "    width: 1200; height: 400\n"
    "    renderTarget: Canvas.Image\n"
    "    property point last\n"
    "    MouseArea {\n"
    "        anchors.fill: parent\n"
    "        onPressed: (mouse) => canvas.last = Qt.point(mouse.x, mouse.y)\n"
    "        onPositionChanged: (mouse) => {\n"
    "            const ctx = canvas.getContext('2d')\n"
    "            ctx.lineWidth = 2\n"
    "            ctx.strokeStyle = 'black'\n"
    "            ctx.beginPath()\n"
    "            ctx.moveTo(canvas.last.x, canvas.last.y)\n"
    "            ctx.lineTo(mouse.x, mouse.y)\n"
    "            ctx.stroke()\n"
    "            canvas.last = Qt.point(mouse.x, mouse.y)\n"
    "            canvas.requestPaint()\n"
    "        }\n"
    "    }\n"
    "}\n");

} // namespace

static void BM_SignatureFastStrokeFrame(benchmark::State &state)
{
    // Chosen before the first window exists.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    StrokePage signature(signaturePage);
    StrokePage reference(referencePage);
    if (!signature.isValid() || !reference.isValid()) {
        state.SkipWithError("a stroke page did not load");
        return;
    }
    if (!signature.isSoftware() || !reference.isSoftware()) {
        state.SkipWithError("the software renderer is not in use");
        return;
    }
    QQuickItem *item = signature.root();
    if (!signature.waitFor([item]() { return item->property("padReady").toBool(); })) {
        state.SkipWithError("the signature pad was not created");
        return;
    }
    double signatureMs = 0;
    double referenceMs = 0;
    for (auto _ : state) {
        const double ms = signature.stroke();
        signatureMs += ms;
        referenceMs += reference.stroke();
        QMetaObject::invokeMethod(item, "clear");
        state.SetIterationTime(ms / 1000.0);
    }
    const double strokes = double(state.iterations());
    const double signatureFrame = signatureMs / strokes / strokeMoves;
    const double referenceFrame = referenceMs / strokes / strokeMoves;
    state.counters["frame_ms"] = signatureFrame;
    state.counters["reference_frame_ms"] = referenceFrame;
    state.counters["ratio"] = referenceFrame > 0 ? signatureFrame / referenceFrame : 0;
    state.counters["goal_frame_ms"] = goalFrameMs;
    state.counters["moves"] = strokeMoves;
    std::printf("signature pad: %.2f ms per frame, bare canvas lines: %.2f ms, ratio %.2f, goal %.0f ms (%s)\n",
                signatureFrame, referenceFrame, referenceFrame > 0 ? signatureFrame / referenceFrame : 0.0,
                goalFrameMs, signatureFrame <= goalFrameMs ? "met" : "missed");
}
BENCHMARK(BM_SignatureFastStrokeFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(TamvorinBench::iterations(5));
