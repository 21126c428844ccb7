#pragma once

#include <QByteArray>
#include <QLocalSocket>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QSharedMemory>
#include <QString>

namespace Tamvorin {
class Scheduler;
}

namespace TamvorinUi {

// Client of the remote-display program of the M7250 line, an external
// program that turns the analyser's display replies into finished images
// (see M7250DisplayProtocol for what the two exchange). It makes the image
// segment, starts the program with the arguments
//     sharedMemory <width> <height> <memory key> <server name>
// in the program's folder, connects to the program's local server, passes
// every display reply on and publishes each finished image as imageReady.
//
// Nothing blocks: the program is started and the socket connected through
// their signals, the connection is tried again a bounded number of times,
// and the state tells the page when the program is missing, fails, ends or
// does not answer. When the client goes, the program is asked to end (its
// socket closed, then terminated) and killed only if it is still running
// CloseTimeoutMs later; the process outlives the client for that time.
class M7250RemoteDisplay : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY stateChanged)

public:
    enum State {
        State_Starting = 0,   // the program is being started
        State_Connecting = 1, // the program runs; its server is not reached yet
        State_Running = 2,    // replies are forwarded, images come back
        State_NoProgram = 3,  // no program path set
        State_ProgramMissing = 4,
        State_StartFailed = 5,
        State_NotConnected = 6, // the program's server did not answer in time
        State_ProgramEnded = 7,
        State_ConnectionLost = 8,
    };
    Q_ENUM(State)

    // The first attempt waits for the program to set up its server; then one
    // attempt per interval, ConnectAttempts in all.
    static constexpr int FirstConnectDelayMs = 1000;
    static constexpr int ConnectRetryIntervalMs = 500;
    static constexpr int ConnectAttempts = 10;
    static constexpr int CloseTimeoutMs = 3000;

    // Starts at once (see above). Without a scheduler the program's own.
    M7250RemoteDisplay(const QString &memoryKey, const QString &serverName, int width, int height,
                       const QString &programPath, QObject *parent = nullptr,
                       Tamvorin::Scheduler *scheduler = nullptr);
    ~M7250RemoteDisplay() override;

    State state() const { return m_state; }
    // What the page tells the user; empty while everything runs.
    QString statusText() const;
    bool isAttached() const { return m_sharedMemory.isAttached(); }
    qsizetype segmentBytes() const { return m_sharedMemory.size(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    QString programPath() const { return m_programPath; }
    // The running program's process id; 0 when none runs.
    qint64 processId() const;

    // Sends one display reply to the program while connected; otherwise the
    // reply is dropped. Empty replies are not sent.
    void writeDisplayData(const QByteArray &data);

public slots:
    // One attempt to reach the program's server.
    void connectToServer();
    // The program's frame notices.
    void onRemoteDisplayDataReceived();
    // Whatever the program writes to its output is read and dropped.
    void onProcessDataReceived();
    void onProcessFinished();

signals:
    void imageReady(QPixmap pixmap);
    void stateChanged(TamvorinUi::M7250RemoteDisplay::State state);

private:
    void setState(State state);
    void startProgram();
    void onProcessErrorOccurred(QProcess::ProcessError error);
    void onSocketErrorOccurred();
    void onSocketDisconnected();
    void scheduleConnectAttempt(int delayMs);
    // Lets the program go: closes the socket, asks it to end and kills it later.
    void releaseProgram();

    QSharedMemory m_sharedMemory;
    QLocalSocket m_socket;
    int m_width;
    int m_height;
    QString m_serverName;
    QString m_programPath;
    QPointer<QProcess> m_process;
    Tamvorin::Scheduler *m_scheduler;
    State m_state = State_Starting;
    QString m_startError;
    int m_connectAttempts = 0;
    quint64 m_connectTask = 0;
};

} // namespace TamvorinUi
