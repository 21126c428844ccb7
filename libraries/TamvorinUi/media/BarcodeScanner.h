#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QRectF>
#include <QString>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QCamera;
class QMediaCaptureSession;


namespace TamvorinUi {

class BarcodeDecodeWorker;

// Barcode scanner of the QR-code items (QML module TamvorinUi.Scanner): its own camera on the system's
// default video input (the format with the most pixels), every frame of it
// forwarded to a video output, and one frame at a time decoded with
// zxing-cpp on a worker thread within captureRect (fractions of the frame).
// Frames that arrive while a decode runs are shown but not decoded. The
// decoded text comes from outside (any printed label): it only travels in
// capturedChanged, and nothing here derives a path or a query from it.
class BarcodeScanner : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Where each camera frame is forwarded to (a VideoOutput's videoSink).
    Q_PROPERTY(QVideoSink *forwardVideoSink READ forwardVideoSink WRITE setForwardVideoSink NOTIFY
                   forwardVideoSinkChanged)
    // The sink the camera writes into; a camera stand-in pushes its frames here.
    Q_PROPERTY(QVideoSink *videoSink READ videoSink CONSTANT)
    // Decoding on or off; frames are forwarded either way.
    Q_PROPERTY(bool scanning READ scanning WRITE setScanning NOTIFY scanningChanged)
    // The part of the frame that is decoded, in fractions of its width and height.
    Q_PROPERTY(QRectF captureRect READ captureRect WRITE setCaptureRect NOTIFY captureRectChanged)
    // The scanner's own camera (a QCamera, or the test stand-in's object);
    // null until the scanner is complete.
    Q_PROPERTY(QObject *camera READ camera NOTIFY cameraChanged)
    // The last decoded text.
    Q_PROPERTY(QString captured READ captured NOTIFY capturedChanged)
    // A frame is being decoded; frames arriving meanwhile are not decoded.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    // Makes the scanner's camera instead of a QCamera on the default input;
    // the object needs a bool property "active". Tests install a stand-in.
    using CameraFactory = std::function<QObject *(BarcodeScanner *scanner)>;
    static void setCameraFactory(CameraFactory factory);

    explicit BarcodeScanner(QObject *parent = nullptr);
    ~BarcodeScanner() override;

    QVideoSink *forwardVideoSink() const { return m_forwardVideoSink; }
    void setForwardVideoSink(QVideoSink *sink);
    QVideoSink *videoSink() const { return m_inputSink; }
    bool scanning() const { return m_scanning; }
    void setScanning(bool scanning);
    QRectF captureRect() const { return m_captureRect; }
    void setCaptureRect(const QRectF &rect);
    QObject *camera() const { return m_camera; }
    QString captured() const { return m_captured; }
    bool busy() const { return m_busy; }

    // Decodes the first barcode inside `fraction` of the picture (all of it
    // when the rectangle is empty); an empty text when there is none.
    static QString decode(const QImage &image, const QRectF &fraction);
    // The same for a camera frame: the luminance of a YUV frame and the
    // bytes of an RGB frame are read in place; frames in graphics memory and
    // JPEG frames go through QVideoFrame::toImage(); other formats give no text.
    static QString decodeFrame(const QVideoFrame &frame, const QRectF &fraction);
    // The part of a picture of `size` that `fraction` covers, in pixels,
    // clipped to the picture.
    static QRect cropRect(const QSize &size, const QRectF &fraction);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void forwardVideoSinkChanged();
    void scanningChanged();
    void captureRectChanged();
    void cameraChanged();
    void capturedChanged(const QString &captured);
    void busyChanged();

private:
    void onFrame(const QVideoFrame &frame);
    void onDecoded(const QString &text);
    void createCamera();

    QPointer<QVideoSink> m_forwardVideoSink;
    QVideoSink *m_inputSink = nullptr;
    QObject *m_camera = nullptr;
    QMediaCaptureSession *m_session = nullptr;
    QThread m_thread;
    BarcodeDecodeWorker *m_worker = nullptr;
    bool m_scanning = false;
    bool m_busy = false;
    QRectF m_captureRect { 0.0, 0.0, 1.0, 1.0 };
    QString m_captured;
};

// Lives on the scanner's thread: one decode per call.
class BarcodeDecodeWorker : public QObject
{
    Q_OBJECT
public:
    void decodeFrame(const QVideoFrame &frame, const QRectF &fraction);

signals:
    void decoded(const QString &text);
};

} // namespace TamvorinUi
