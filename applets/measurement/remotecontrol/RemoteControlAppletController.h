#pragma once

#include "libraries/TamvorinUi/controller/AppletControllerM6150.h"

#include "core/connection/ConnectionTypes.h"
#include "core/connection/Scheduler.h"

#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QPixmap>
#include <QPointer>
#include <QString>

class QQmlEngine;

namespace Tamvorin {
class Connection;
class Device;
} // namespace Tamvorin

namespace TamvorinUi {

class M6150PixmapProvider;
class M7250PixmapProvider;
class M7250RemoteDisplay;

// Controller of the remote-control applets: shows the screen of the
// connected analyser and presses its keys.
//
// While the applet is shown the instrument is polled with "DISP_000" instead
// of "DATA1"; every reply to a "DISP_" command is a screen. The first reply
// after connecting decides the line for the whole connection:
//   - M6150 line (every analyser but "DORVANTIX V1"): the reply is a BMP
//     image (commas standing for 0x5F bytes), decoded here and published
//     through the image provider "m6150remoteview";
//   - M7250 line ("DORVANTIX V1"): the replies go to the line's remote
//     display program (M7250RemoteDisplay, started here; its path is the
//     setting "RemoteDisplayProgram" of the group "RemoteControlAppletController")
//     and its images are published through "m7250remoteview".
// Each published frame is announced with a counter that the page puts into
// the image address.
//
// A key press sends "DISP_" and the key's code (DeviceM6150RemoteDisplay.h)
// in raw reply mode and locks the keys until 100 ms after its reply, or
// KeyLockTimeoutMs after the press when no reply is reported, or until the
// applet is hidden or the instrument disconnects. Keys that change the
// screen pause the display polling meanwhile.
//
// Providers: one of each kind per QML engine, owned by the engine and shared
// by every controller; a controller holds guarded pointers and publishes
// frames only while its applet is shown, so the page always shows the
// frames of the visible applet.
class RemoteControlAppletController : public AppletControllerM6150
{
    Q_OBJECT
    Q_PROPERTY(double aspectRatioWidth READ aspectRatioWidth WRITE setAspectRatioWidth NOTIFY aspectRatioWidthChanged)
    Q_PROPERTY(double aspectRatioHeight READ aspectRatioHeight WRITE setAspectRatioHeight NOTIFY
                   aspectRatioHeightChanged)
    Q_PROPERTY(bool m7250RemoteDisplay READ m7250RemoteDisplay WRITE setM7250RemoteDisplay NOTIFY
                   m7250RemoteDisplayChanged)
    // What the page tells about the M7250 line's display program (starting,
    // missing, failed, not answering); empty while it runs or in M6150 mode.
    Q_PROPERTY(QString remoteDisplayStatus READ remoteDisplayStatus NOTIFY remoteDisplayStatusChanged)

public:
    static constexpr char ControllerName[] = "RemoteControlAppletController";
    static constexpr char M7250DeviceType[] = "DORVANTIX V1";
    static constexpr char KeyRemoteDisplayProgram[] = "RemoteDisplayProgram";
    static constexpr char M7250MemoryKey[] = "m7250DisplayMemory";
    static constexpr char M7250ServerName[] = "m7250CommandPipe";
    static constexpr double M6150AspectRatioWidth = 0.811;
    static constexpr double M6150AspectRatioHeight = 1.233;
    static constexpr double M7250AspectRatioWidth = 0.6;
    static constexpr double M7250AspectRatioHeight = 1.666;
    // The keys stay locked this long after a key's reply.
    static constexpr int KeyReleaseDelayMs = 100;
    // A key whose exchange is never reported unlocks the keys after this time.
    static constexpr int KeyLockTimeoutMs = 5000;

    explicit RemoteControlAppletController(QObject *parent = nullptr);
    ~RemoteControlAppletController() override;

    // The display program beside the executable: "M7250RemoteDisplay/RemoteDisplay"
    // (".exe" on Windows).
    static QString defaultRemoteDisplayProgram();
    // Whether a key pauses the "DISP_000" polling while it is pending: clear,
    // enter, power, pause, print and favourites always; arrows, scroll keys and
    // touches only on the M6150 line.
    static bool pausesDisplayPolling(int key, bool touch, bool m7250Mode);

    double aspectRatioWidth() const { return m_aspectRatioWidth; }
    double aspectRatioHeight() const { return m_aspectRatioHeight; }
    bool m7250RemoteDisplay() const { return m_m7250RemoteDisplay; }
    QString remoteDisplayStatus() const;
    void setAspectRatioWidth(double aspectRatioWidth);
    void setAspectRatioHeight(double aspectRatioHeight);
    void setM7250RemoteDisplay(bool m7250RemoteDisplay);

    // The setting, the default when it was never written.
    QString remoteDisplayProgram() const;
    void setRemoteDisplayProgram(const QString &path);
    // The segment key and server name the display program is given; tests
    // that run side by side use names of their own.
    void setRemoteDisplayNames(const QString &memoryKey, const QString &serverName);

    // The engine whose image providers receive the frames; by default the
    // engine that created the controller.
    void setImageProviderEngine(QQmlEngine *engine);

    // State, for tests and the page's status.
    QPixmap frame() const { return m_frame; }
    M6150PixmapProvider *m6150Provider() const;
    M7250PixmapProvider *m7250Provider() const;
    M7250RemoteDisplay *remoteDisplay() const { return m_remoteDisplay; }
    int pixmapCounter() const { return m_pixmapCounter; }
    bool isRemoteViewStarted() const { return m_remoteViewStarted; }
    bool isKeyPending() const { return m_keyPending; }
    bool isTimeoutReported() const { return m_timeoutReported; }

    void setScheduler(Tamvorin::Scheduler *scheduler) override;

public slots:
    // The keys (numbers 1 to 10 of DeviceM6150RemoteDisplay.h).
    void clearButtonClicked();
    void enterButtonClicked();
    void powerButtonClicked();
    void upButtonClicked();
    void downButtonClicked();
    void scrollUpClicked();
    void scrollDownClicked();
    void pauseButtonClicked();
    void printButtonClicked();
    // The favourites key touches (0, 0).
    void favButtonClicked();
    // A point of the instrument's screen, in its pixels.
    void touchScreenClicked(int x, int y);

    void onIsVisibleChanged(bool isVisible);
    void onRemoteDisplayConnected();
    void onReceivedDataChanged(QByteArray receivedData, Tamvorin::Connection *connection, QString address,
                               QByteArray writtenData);
    void onErrorChanged(Tamvorin::ErrorType subError, Tamvorin::ActionType subErrorAction,
                        Tamvorin::Connection *connection, QString address);
    void onRemoteDisplayDataChanged(QByteArray data);
    void onM7250RemoteDisplayChanged(QPixmap pixmap);
    // The instrument replaced while connected gets the same links.
    void onDeviceChanged() override;

signals:
    void aspectRatioWidthChanged();
    void aspectRatioHeightChanged();
    void m7250RemoteDisplayChanged();
    void remoteDisplayStatusChanged();
    void m6150PixmapChanged(int pixmapCounter);
    void m7250PixmapChanged(int pixmapCounter);

private:
    void pressKey(int key, int x, int y, bool touch);
    void setupRemoteDisplay();
    void ensureProviders();
    void wireInstrument();
    void unwireInstrument();
    void releaseKeyLock();
    void cancelKeyTimers();
    void deleteRemoteDisplay();
    void publishFrame(const QPixmap &pixmap, bool m7250);
    Tamvorin::Scheduler *effectiveScheduler() const;

    QPixmap m_frame;
    QPointer<M6150PixmapProvider> m_m6150Provider;
    QPointer<M7250PixmapProvider> m_m7250Provider;
    M7250RemoteDisplay *m_remoteDisplay = nullptr;
    bool m_m7250RemoteDisplay = false;
    int m_pixmapCounter = 0;
    bool m_remoteViewStarted = false;
    bool m_keyPending = false;
    bool m_timeoutReported = false;
    double m_aspectRatioWidth = M6150AspectRatioWidth;
    double m_aspectRatioHeight = M6150AspectRatioHeight;

    QPointer<QQmlEngine> m_engine;
    QString m_memoryKey = QLatin1String(M7250MemoryKey);
    QString m_serverName = QLatin1String(M7250ServerName);
    QPointer<Tamvorin::Device> m_wiredDevice;
    QList<QMetaObject::Connection> m_links;
    Tamvorin::Scheduler::TaskId m_keyReleaseTask = 0;
    Tamvorin::Scheduler::TaskId m_keyLockTimeoutTask = 0;
};

} // namespace TamvorinUi
