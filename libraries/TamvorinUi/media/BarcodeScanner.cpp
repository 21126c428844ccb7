/*
 * Takes camera frames through an input sink, passes them on to the display sink and has one at a
 * time searched for a barcode on a worker thread. onFrame sets the busy flag and queues the frame;
 * the worker's decoded signal comes back queued to onDecoded, which clears the flag. Both slots
 * run on the scanner's own thread, so the flag and the properties need no lock. The static decode
 * functions use none of this state and also work without a camera.
 */
#include "BarcodeScanner.h"

#include <QCamera>
#include <QCameraDevice>
#include <QCameraFormat>
#include <QDebug>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoSink>

#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <exception>

namespace TamvorinUi {

namespace {
// Returned by reference, so that setCameraFactory and createCamera share one factory for the whole
// program.
BarcodeScanner::CameraFactory &cameraFactory()
{
    static BarcodeScanner::CameraFactory factory;
    return factory;
}

// The format with the most pixels; the device's own default when it lists none.
QCameraFormat largestFormat(const QCameraDevice &device)
{
    const QList<QCameraFormat> formats = device.videoFormats();
    const auto best = std::max_element(formats.cbegin(), formats.cend(),
                                       [](const QCameraFormat &a, const QCameraFormat &b) {
                                           const QSize sa = a.resolution();
                                           const QSize sb = b.resolution();
                                           // Widened to 64 bits before multiplying, so that the
                                           // pixel count cannot overflow; 1920 x 1080 gives
                                           // 2073600 and beats 1280 x 720 with 921600.
                                           return qint64(sa.width()) * sa.height()
                                                  < qint64(sb.width()) * sb.height();
                                       });
    return best == formats.cend() ? QCameraFormat() : *best;
}
} // namespace

// Affects scanners completed afterwards; an empty function brings back the default camera.
void BarcodeScanner::setCameraFactory(CameraFactory factory)
{
    cameraFactory() = std::move(factory);
}

BarcodeScanner::BarcodeScanner(QObject *parent)
    : QObject(parent)
    , m_inputSink(new QVideoSink(this))
    , m_worker(new BarcodeDecodeWorker)
{
    m_thread.setObjectName(QStringLiteral("BarcodeScanner"));
    // The worker is made without a parent because Qt refuses to move an object that has one; it is
    // therefore deleted through the finished signal below.
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &BarcodeDecodeWorker::decoded, this, &BarcodeScanner::onDecoded,
            Qt::QueuedConnection);
    connect(m_inputSink, &QVideoSink::videoFrameChanged, this, &BarcodeScanner::onFrame);
    m_thread.start();
}

// A decode in progress is finished first, so this can block for as long as one takes. The thread
// must have ended before m_thread is destroyed, as Qt aborts the program when a running QThread is
// destroyed.
BarcodeScanner::~BarcodeScanner()
{
    m_thread.quit();
    m_thread.wait();
}

// Null stops the forwarding. The sink is not owned, and the QPointer turns null by itself when the
// sink is deleted.
void BarcodeScanner::setForwardVideoSink(QVideoSink *sink)
{
    if (m_forwardVideoSink == sink)
        return;
    m_forwardVideoSink = sink;
    emit forwardVideoSinkChanged();
}

void BarcodeScanner::setScanning(bool scanning)
{
    if (m_scanning == scanning)
        return;
    m_scanning = scanning;
    emit scanningChanged();
}

void BarcodeScanner::setCaptureRect(const QRectF &rect)
{
    if (m_captureRect == rect)
        return;
    m_captureRect = rect;
    emit captureRectChanged();
}

// QML calls this once the item's initial properties are set, so the first frame already meets the
// wanted captureRect and sinks.
void BarcodeScanner::componentComplete()
{
    createCamera();
}

// Runs its body once: a scanner that has a camera keeps it.
void BarcodeScanner::createCamera()
{
    if (m_camera)
        return;
    // No capture session is made on this path, so frames arrive only if something writes them into
    // videoSink.
    if (cameraFactory()) {
        m_camera = cameraFactory()(this);
        emit cameraChanged();
        return;
    }
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    auto *camera = new QCamera(device, this);
    const QCameraFormat format = largestFormat(device);
    // A null format means that the device listed none; the camera then keeps its default.
    if (!format.isNull())
        camera->setCameraFormat(format);
    connect(camera, &QCamera::errorOccurred, this, [](QCamera::Error, const QString &text) {
        qWarning().noquote() << "BarcodeScanner: camera error:" << text;
    });
    m_session = new QMediaCaptureSession(this);
    m_session->setCamera(camera);
    m_session->setVideoSink(m_inputSink);
    m_camera = camera;
    emit cameraChanged();
    // Without a device the camera object still exists for the property, but it is not started.
    if (device.isNull())
        qWarning().noquote() << "BarcodeScanner: no camera found";
    else
        camera->start();
}

void BarcodeScanner::onFrame(const QVideoFrame &frame)
{
    // Comes before the checks, so the picture keeps moving while a decode runs or scanning is off.
    if (m_forwardVideoSink)
        m_forwardVideoSink->setVideoFrame(frame);
    if (!m_scanning || m_busy || !frame.isValid())
        return;
    // Set before the call is queued, so at most one frame waits for or is in the worker and slow
    // decodes cannot pile up frames.
    m_busy = true;
    const QRectF fraction = m_captureRect;
    // Frame and rectangle are captured by value: a later setCaptureRect applies to the next frame,
    // not to this one.
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, frame, fraction] {
        worker->decodeFrame(frame, fraction);
    }, Qt::QueuedConnection);
    emit busyChanged();
}

void BarcodeScanner::onDecoded(const QString &text)
{
    // Cleared for an empty text too, otherwise one frame without a code would stop all further
    // decoding.
    m_busy = false;
    if (!text.isEmpty()) {
        // An empty result leaves the last text in place. The same code read again is announced
        // again, as there is no comparison with the old text.
        m_captured = text;
        emit capturedChanged(text);
    }
    emit busyChanged();
}

namespace {
QString readBarcode(const ZXing::ImageView &view)
{
    // zxing-cpp 1.4 throws on some pictures (its Aztec detector with
    // std::out_of_range, found by fuzzing); on the worker thread that would
    // end the program, so such a frame simply has no code.
    try {
        const ZXing::Result result = ZXing::ReadBarcode(view);
        return result.isValid() ? QString::fromStdString(result.text()) : QString();
    } catch (const std::exception &error) {
        qWarning().noquote() << "BarcodeScanner: decoder failed on a frame:" << error.what();
        return {};
    }
}

// How zxing-cpp reads the first plane of a frame in place: its pixel format,
// the offset of the first value and the bytes per pixel; false for formats
// it cannot read in place.
bool directLayout(QVideoFrameFormat::PixelFormat format, ZXing::ImageFormat *zxFormat, int *offset, int *pixStride)
{
    *offset = 0;
    *pixStride = 0;
    // Where pixStride stays 0, zxing-cpp takes the bytes per pixel from the image format.
    switch (format) {
    case QVideoFrameFormat::Format_Y8:
    case QVideoFrameFormat::Format_NV12:
    case QVideoFrameFormat::Format_NV21:
    case QVideoFrameFormat::Format_YUV420P:
    case QVideoFrameFormat::Format_YUV422P:
    case QVideoFrameFormat::Format_YV12:
    case QVideoFrameFormat::Format_IMC1:
    case QVideoFrameFormat::Format_IMC2:
    case QVideoFrameFormat::Format_IMC3:
    case QVideoFrameFormat::Format_IMC4:
        *zxFormat = ZXing::ImageFormat::Lum; // the luminance plane is the grey picture
        return true;
    // Bytes run Y U Y V, so the luminance is at 0, 2, 4.
    case QVideoFrameFormat::Format_YUYV:
        *zxFormat = ZXing::ImageFormat::Lum;
        *pixStride = 2;
        return true;
    // Bytes run U Y V Y, so the luminance is at 1, 3, 5.
    case QVideoFrameFormat::Format_UYVY:
        *zxFormat = ZXing::ImageFormat::Lum;
        *offset = 1;
        *pixStride = 2;
        return true;
    case QVideoFrameFormat::Format_Y16:
    case QVideoFrameFormat::Format_P010:
    case QVideoFrameFormat::Format_P016:
        // 16-bit little-endian luminance: its high byte is enough, and Qt 6.4's
        // own conversion of these frames is not safe.
        *zxFormat = ZXing::ImageFormat::Lum;
        *offset = 1;
        *pixStride = 2;
        return true;
    // Four bytes per pixel with alpha first, so the luminance is at 1, 5, 9.
    case QVideoFrameFormat::Format_AYUV:
    case QVideoFrameFormat::Format_AYUV_Premultiplied:
        *zxFormat = ZXing::ImageFormat::Lum;
        *offset = 1;
        *pixStride = 4;
        return true;
    case QVideoFrameFormat::Format_RGBA8888:
    case QVideoFrameFormat::Format_RGBX8888:
        *zxFormat = ZXing::ImageFormat::RGBX;
        return true;
    case QVideoFrameFormat::Format_BGRA8888:
    case QVideoFrameFormat::Format_BGRA8888_Premultiplied:
    case QVideoFrameFormat::Format_BGRX8888:
        *zxFormat = ZXing::ImageFormat::BGRX;
        return true;
    case QVideoFrameFormat::Format_ARGB8888:
    case QVideoFrameFormat::Format_ARGB8888_Premultiplied:
    case QVideoFrameFormat::Format_XRGB8888:
        *zxFormat = ZXing::ImageFormat::XRGB;
        return true;
    case QVideoFrameFormat::Format_ABGR8888:
    case QVideoFrameFormat::Format_XBGR8888:
        *zxFormat = ZXing::ImageFormat::XBGR;
        return true;
    default:
        return false;
    }
}
} // namespace

// For 640 x 480 and the fraction (0.25, 0.25, 0.5, 0.5) the result is 320 x 240 pixels at (160,
// 120). An empty fraction means the whole picture, while one lying wholly outside gives an empty
// rectangle, which the callers answer with no text.
QRect BarcodeScanner::cropRect(const QSize &size, const QRectF &fraction)
{
    const QRect whole(QPoint(0, 0), size);
    if (fraction.isEmpty() || !fraction.isValid())
        return whole;
    const QRect part(qRound(fraction.x() * size.width()), qRound(fraction.y() * size.height()),
                     qRound(fraction.width() * size.width()),
                     qRound(fraction.height() * size.height()));
    return part.intersected(whole);
}

QString BarcodeScanner::decode(const QImage &image, const QRectF &fraction)
{
    if (image.isNull())
        return {};
    const QRect area = cropRect(image.size(), fraction);
    if (area.isEmpty())
        return {};
    // The view below only points into this image, so it must live until readBarcode has returned.
    const QImage grey = image.copy(area).convertToFormat(QImage::Format_Grayscale8);
    // The line length is passed because QImage pads lines to 4 bytes: 321 grey pixels take 324
    // bytes.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    return readBarcode(view);
}

QString BarcodeScanner::decodeFrame(const QVideoFrame &source, const QRectF &fraction)
{
    // Mapping needs a non-const frame; the copy shares the picture data.
    QVideoFrame frame(source);
    ZXing::ImageFormat zxFormat = ZXing::ImageFormat::None;
    int offset = 0;
    int pixStride = 0;
    // The layout is checked first, so only frames that can be read in place are mapped. If mapping
    // fails, the fallback below may still apply.
    if (frame.isValid() && directLayout(frame.pixelFormat(), &zxFormat, &offset, &pixStride)
        && frame.map(QVideoFrame::ReadOnly)) {
        const QRect area = cropRect(frame.size(), fraction);
        QString text;
        if (!area.isEmpty()) {
            // Built over the whole frame and cropped afterwards, so that the offset and line
            // length apply unchanged whatever the area is.
            const ZXing::ImageView view(frame.bits(0) + offset, frame.width(), frame.height(), zxFormat,
                                        frame.bytesPerLine(0), pixStride);
            text = readBarcode(view.cropped(area.x(), area.y(), area.width(), area.height()));
        }
        // Only after the decode, as the view reads the mapped memory directly; text is a copy of
        // its own.
        frame.unmap();
        return text;
    }
    // Qt 6.4's own conversion crashes on some memory frames (found by
    // fuzzing): it is used only for what cannot be read otherwise, frames
    // in graphics memory and JPEG.
    if (frame.isValid()
        && (frame.handleType() != QVideoFrame::NoHandle || frame.pixelFormat() == QVideoFrameFormat::Format_Jpeg))
        return decode(frame.toImage(), fraction);
    return {};
}

// Emits for every frame, with an empty text when no code was found, since the scanner stays busy
// until it hears back.
void BarcodeDecodeWorker::decodeFrame(const QVideoFrame &frame, const QRectF &fraction)
{
    emit decoded(BarcodeScanner::decodeFrame(frame, fraction));
}

} // namespace TamvorinUi
