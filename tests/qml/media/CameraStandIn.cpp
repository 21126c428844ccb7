/*
 * Feeds made-up video frames and captures to the media items. A backend holds one image, loaded
 * from its picture file or drawn as colour bars, and gives it both to the capture and to the sink
 * of the video output. Its timer follows the camera's active signal. A capture writes its file at
 * once but reports it by signals from the event loop, imageCaptured before imageSaved, and is not
 * ready in between. The install function registers the types once per process and sets the tools
 * on each engine.
 */
#include "CameraStandIn.h"

#include "media/QrTestCodes.h"

#include "libraries/TamvorinUi/media/BarcodeScanner.h"

#include <QDir>
#include <QPainter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVideoSink>
#include <QtQml/qqml.h>

void TestCamera::setActive(bool active)
{
    // Only real changes count: start, start, stop gives one start and one stop.
    if (m_active == active)
        return;
    m_active = active;
    // The counters change before the signal because their properties use activeChanged as their
    // notifier too.
    if (active)
        ++m_startCount;
    else
        ++m_stopCount;
    emit activeChanged();
}

TestImageCapture::TestImageCapture(QObject *parent)
    : QObject(parent)
{
}

void TestImageCapture::setReadyForCapture(bool ready)
{
    if (m_ready == ready)
        return;
    m_ready = ready;
    emit readyForCaptureChanged();
}

int TestImageCapture::captureToFile(const QString &location)
{
    const int id = ++m_requestId;
    // The location is only recorded for lastLocation; the file goes to the temporary folder
    // whatever was passed.
    m_location = location;
    // The camera's own choice: a numbered picture in a temporary folder.
    const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                               .filePath(QStringLiteral("tamvorin-camera"));
    QDir().mkpath(folder);
    // Request 7 becomes image_0007.jpg. Numbering starts again with each capture object, so a
    // later one overwrites the earlier files.
    m_path = QDir(folder).filePath(QStringLiteral("image_%1.jpg").arg(id, 4, 10, QLatin1Char('0')));
    QImage picture = m_picture;
    if (picture.isNull()) {
        picture = QImage(640, 480, QImage::Format_RGB32);
        picture.fill(QColor(40, 90, 140));
    }
    picture.save(m_path);
    m_preview = QUrl::fromLocalFile(m_path).toString();
    m_pending = true;
    setReadyForCapture(false);
    emit previewChanged();
    // The zero timer lets the caller receive the id before the signals carrying it arrive. With
    // this object as context, nothing fires once it is destroyed.
    QTimer::singleShot(0, this, [this, id] {
        emit imageCaptured(id, m_preview);
        if (m_autoSave)
            save();
    });
    return id;
}

void TestImageCapture::save()
{
    if (!m_pending)
        return;
    // Cleared before the signal, so a handler that calls save() again does not report the picture
    // twice.
    m_pending = false;
    emit imageSaved(m_requestId, m_path);
    setReadyForCapture(true);
}

TestCameraBackend::TestCameraBackend(QObject *parent)
    : QObject(parent)
{
    m_frame = frameImage();
    m_capture.setPicture(m_frame);
    m_frameTimer.setInterval(250);
    connect(&m_frameTimer, &QTimer::timeout, this, &TestCameraBackend::pushFrame);
    connect(&m_camera, &TestCamera::activeChanged, this, [this] {
        if (m_camera.isActive()) {
            pushFrame();
            m_frameTimer.start();
        } else {
            m_frameTimer.stop();
        }
    });
}

void TestCameraBackend::setVideoOutput(QObject *output)
{
    if (m_videoOutput == output)
        return;
    m_videoOutput = output;
    emit videoOutputChanged();
}

void TestCameraBackend::setPicture(const QString &file)
{
    if (m_pictureFile == file)
        return;
    m_pictureFile = file;
    // The frame is replaced but not pushed; a running camera shows it at the next tick.
    m_frame = frameImage();
    m_capture.setPicture(m_frame);
    emit pictureChanged();
}

QImage TestCameraBackend::frameImage() const
{
    QImage image;
    if (!m_pictureFile.isEmpty())
        image.load(m_pictureFile.startsWith(QLatin1String("file:")) ? QUrl(m_pictureFile).toLocalFile()
                                                                     : m_pictureFile);
    // Reached without a picture file and also when the file cannot be loaded.
    if (image.isNull()) {
        // A test card: colour bars, so that a frame is plainly visible.
        image = QImage(1280, 720, QImage::Format_RGB32);
        QPainter painter(&image);
        const QList<QColor> bars { Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue };
        // Seven bars on 1280 pixels: 1280 / 7 is 182, plus 1 is 183, and 7 * 183 = 1281 covers the
        // width. With 182, the last 6 columns would stay unpainted.
        const int w = image.width() / int(bars.size()) + 1;
        for (int i = 0; i < bars.size(); ++i)
            painter.fillRect(i * w, 0, w, image.height(), bars.at(i));
    }
    return image;
}

void TestCameraBackend::pushFrame()
{
    // The sink is looked up by property name, so any object with a videoSink will do. Without an
    // output or sink nothing is pushed or counted.
    auto *sink = m_videoOutput ? m_videoOutput->property("videoSink").value<QVideoSink *>() : nullptr;
    if (!sink)
        return;
    sink->setVideoFrame(TamvorinTest::videoFrameFromImage(m_frame));
    ++m_framesPushed;
    emit framesPushedChanged();
}

QString CameraTestTools::fixtureText(const QString &name) const
{
    for (const TamvorinTest::QrFixture &fixture : TamvorinTest::qrFixtures())
        if (name == QLatin1String(fixture.name))
            return fixture.text;
    return {};
}

QStringList CameraTestTools::fixtureNames() const
{
    QStringList names;
    for (const TamvorinTest::QrFixture &fixture : TamvorinTest::qrFixtures())
        names.append(QString::fromLatin1(fixture.name));
    return names;
}

bool CameraTestTools::pushQrFrame(QObject *videoSink, const QString &text, double fx, double fy) const
{
    // The cast gives null for a null object or another type, which is reported as false.
    auto *sink = qobject_cast<QVideoSink *>(videoSink);
    if (!sink)
        return false;
    sink->setVideoFrame(TamvorinTest::videoFrameFromImage(
        TamvorinTest::frameWithCode(text, QSize(1280, 720), fx, fy)));
    return true;
}

void installCameraStandIns(QQmlEngine *engine)
{
    // A static local runs its initialiser once, so further engines do not repeat the process-wide
    // registration.
    static const bool registered = [] {
        qmlRegisterType<TestCameraBackend>("TamvorinTest", 1, 0, "TestCameraBackend");
        qmlRegisterUncreatableType<TestCamera>("TamvorinTest", 1, 0, "TestCamera", QStringLiteral("camera of a backend"));
        qmlRegisterUncreatableType<TestImageCapture>("TamvorinTest", 1, 0, "TestImageCapture",
                                                     QStringLiteral("capture of a backend"));
        TamvorinUi::BarcodeScanner::setCameraFactory([](TamvorinUi::BarcodeScanner *scanner) {
            auto *camera = new TestCamera(scanner);
            // Started before it is returned, so the scanner receives a camera that is already
            // active.
            camera->start();
            return camera;
        });
        return true;
    }();
    Q_UNUSED(registered)
    auto *tools = new CameraTestTools(engine);
    // Context properties belong to one engine, so this runs on every call; the engine owns the
    // tools as their parent.
    engine->rootContext()->setContextProperty(QStringLiteral("CameraTools"), tools);
}
