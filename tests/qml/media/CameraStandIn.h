#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QTimer>
#include <QVideoSink>

class QQmlEngine;


// The camera stand-in of the media tests (these machines have no camera):
// the shape of Qt Multimedia's Camera and ImageCapture that the capture
// items use, frames made from pictures pushed into a video sink, and a
// capture that writes a picture into a temporary folder.
class TestCamera : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(qreal zoomFactor MEMBER m_zoomFactor NOTIFY zoomFactorChanged)
    Q_PROPERTY(qreal maximumZoomFactor MEMBER m_maximumZoomFactor NOTIFY maximumZoomFactorChanged)
    Q_PROPERTY(int whiteBalanceMode MEMBER m_whiteBalanceMode NOTIFY whiteBalanceModeChanged)
    Q_PROPERTY(QVariant cameraDevice MEMBER m_cameraDevice NOTIFY cameraDeviceChanged)
    Q_PROPERTY(QVariant cameraFormat MEMBER m_cameraFormat NOTIFY cameraFormatChanged)
    Q_PROPERTY(int startCount MEMBER m_startCount NOTIFY activeChanged)
    Q_PROPERTY(int stopCount MEMBER m_stopCount NOTIFY activeChanged)

public:
    using QObject::QObject;
    bool isActive() const { return m_active; }
    void setActive(bool active);
    Q_INVOKABLE void start() { setActive(true); }
    Q_INVOKABLE void stop() { setActive(false); }

signals:
    void activeChanged();
    void zoomFactorChanged();
    void maximumZoomFactorChanged();
    void whiteBalanceModeChanged();
    void cameraDeviceChanged();
    void cameraFormatChanged();

private:
    bool m_active = false;
    qreal m_zoomFactor = 1.0;
    qreal m_maximumZoomFactor = 1.0;
    int m_whiteBalanceMode = 0;
    QVariant m_cameraDevice;
    QVariant m_cameraFormat;
    int m_startCount = 0;
    int m_stopCount = 0;
};

class TestImageCapture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool readyForCapture READ readyForCapture WRITE setReadyForCapture NOTIFY readyForCaptureChanged)
    Q_PROPERTY(QString preview READ preview NOTIFY previewChanged)
    // false: the picture is "saved" only when save() is called.
    Q_PROPERTY(bool autoSave MEMBER m_autoSave NOTIFY autoSaveChanged)
    Q_PROPERTY(QString lastPath READ lastPath NOTIFY previewChanged)
    Q_PROPERTY(QString lastLocation READ lastLocation NOTIFY previewChanged)

public:
    explicit TestImageCapture(QObject *parent = nullptr);
    bool readyForCapture() const { return m_ready; }
    void setReadyForCapture(bool ready);
    QString preview() const { return m_preview; }
    QString lastPath() const { return m_path; }
    QString lastLocation() const { return m_location; }
    void setPicture(const QImage &picture) { m_picture = picture; }

    // As ImageCapture.captureToFile: without a location the folder and
    // the name are the capture's own choice.
    Q_INVOKABLE int captureToFile(const QString &location = QString());
    // Reports the pending picture as saved.
    Q_INVOKABLE void save();

signals:
    void readyForCaptureChanged();
    void previewChanged();
    void autoSaveChanged();
    void imageCaptured(int requestId, const QString &preview);
    void imageSaved(int requestId, const QString &path);

private:
    bool m_ready = true;
    bool m_autoSave = true;
    int m_requestId = 0;
    bool m_pending = false;
    QString m_preview;
    QString m_path;
    QString m_location;
    QImage m_picture;
};

// The capture item's camera objects (CameraBackends.component in the tests):
// pushes a frame of `picture` into the video output when the camera starts
// and then every 250 ms while it runs, as a camera would.
class TestCameraBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TestCamera *camera READ camera CONSTANT)
    Q_PROPERTY(TestImageCapture *imageCapture READ imageCapture CONSTANT)
    Q_PROPERTY(QObject *videoOutput READ videoOutput WRITE setVideoOutput NOTIFY videoOutputChanged)
    // A picture file for the frames and the capture (a test card when empty).
    Q_PROPERTY(QString picture READ picture WRITE setPicture NOTIFY pictureChanged)
    Q_PROPERTY(int framesPushed MEMBER m_framesPushed NOTIFY framesPushedChanged)

public:
    explicit TestCameraBackend(QObject *parent = nullptr);
    TestCamera *camera() { return &m_camera; }
    TestImageCapture *imageCapture() { return &m_capture; }
    QObject *videoOutput() const { return m_videoOutput; }
    void setVideoOutput(QObject *output);
    QString picture() const { return m_pictureFile; }
    void setPicture(const QString &file);
    Q_INVOKABLE void pushFrame();

signals:
    void videoOutputChanged();
    void pictureChanged();
    void framesPushedChanged();

private:
    QImage frameImage() const;

    TestCamera m_camera;
    TestImageCapture m_capture;
    QTimer m_frameTimer;
    QImage m_frame;
    QPointer<QObject> m_videoOutput;
    QString m_pictureFile;
    int m_framesPushed = 0;
};

// Context property "CameraTools": QR-code frames for the scanner of the
// QR-code item, and the fixture texts.
class CameraTestTools : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // The fixture's text by name ("service", "qorbsDevice", ...).
    Q_INVOKABLE QString fixtureText(const QString &name) const;
    Q_INVOKABLE QStringList fixtureNames() const;
    // A 1280x720 frame with the code's centre at (fx, fy) of the frame.
    Q_INVOKABLE bool pushQrFrame(QObject *videoSink, const QString &text, double fx = 0.5, double fy = 0.5) const;
};

// Registers the stand-ins (module "TamvorinTest" 1.0), the program's scanner
// type, and makes every scanner's camera an active TestCamera.
void installCameraStandIns(QQmlEngine *engine);
