/*
 * Runs the external display program and turns the frames it draws into pixmaps. The constructor
 * sets up the shared segment and starts the program; once that runs, the socket is tried
 * repeatedly until it connects. Replies then go out through writeDisplayData, and each valid
 * notice coming back makes the image be read from the segment and emitted. m_state decides which
 * signals still count, so late ones from the socket or the process do not overwrite a final state.
 */
#include "M7250RemoteDisplay.h"

#include "M7250DisplayProtocol.h"

#include "core/connection/Scheduler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace TamvorinUi {

namespace Protocol = M7250DisplayProtocol;

M7250RemoteDisplay::M7250RemoteDisplay(const QString &memoryKey, const QString &serverName, int width, int height,
                                       const QString &programPath, QObject *parent, Tamvorin::Scheduler *scheduler)
    : QObject(parent)
    , m_sharedMemory(memoryKey)
    , m_width(width)
    , m_height(height)
    , m_serverName(serverName)
    , m_programPath(programPath)
    , m_scheduler(scheduler ? scheduler : Tamvorin::Scheduler::system())
{
    // A segment left by an earlier client (or program) under the key is used as it is.
    if (!m_sharedMemory.create(Protocol::segmentSize(width, height), QSharedMemory::ReadWrite)
        && m_sharedMemory.error() == QSharedMemory::AlreadyExists)
        m_sharedMemory.attach(QSharedMemory::ReadWrite);

    connect(&m_socket, &QLocalSocket::readyRead, this, &M7250RemoteDisplay::onRemoteDisplayDataReceived);
    connect(&m_socket, &QLocalSocket::connected, this, [this]() {
        if (m_state == State_Connecting)
            setState(State_Running);
    });
    connect(&m_socket, &QLocalSocket::errorOccurred, this, &M7250RemoteDisplay::onSocketErrorOccurred);
    connect(&m_socket, &QLocalSocket::disconnected, this, &M7250RemoteDisplay::onSocketDisconnected);

    if (m_programPath.isEmpty()) {
        // Set directly instead of through setState: nobody can be connected to stateChanged while
        // the constructor runs.
        m_state = State_NoProgram;
        return;
    }
    startProgram();
}

M7250RemoteDisplay::~M7250RemoteDisplay()
{
    m_scheduler->cancel(m_connectTask);
    // releaseProgram aborts the socket later; without this cut its disconnected signal would reach
    // onSocketDisconnected and report a lost connection during destruction.
    m_socket.disconnect(this);
    m_sharedMemory.detach();
    releaseProgram();
}

void M7250RemoteDisplay::startProgram()
{
    const QFileInfo program(m_programPath);
    if (!program.isFile() || !program.isExecutable()) {
        m_state = State_ProgramMissing;
        return;
    }
    // Has no parent, because the process may have to outlive this object; releaseProgram settles
    // who deletes it.
    m_process = new QProcess();
    connect(m_process, &QProcess::readyRead, this, &M7250RemoteDisplay::onProcessDataReceived);
    connect(m_process, &QProcess::started, this, [this]() {
        if (m_state == State_Starting) {
            // The state must change before the attempt is scheduled, as connectToServer does
            // nothing in any other state.
            setState(State_Connecting);
            scheduleConnectAttempt(FirstConnectDelayMs);
        }
    });
    connect(m_process, &QProcess::errorOccurred, this, &M7250RemoteDisplay::onProcessErrorOccurred);
    connect(m_process, &QProcess::finished, this, &M7250RemoteDisplay::onProcessFinished);
    // The program finds its own files beside it.
    m_process->setWorkingDirectory(program.absolutePath());
    // Error output arrives with normal output, so the one readyRead handler drains both.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    // The order is the program's command line, for example: sharedMemory 480 800, then the segment
    // key and the server name.
    const QStringList arguments = {QStringLiteral("sharedMemory"), QString::number(m_width),
                                   QString::number(m_height), m_sharedMemory.key(), m_serverName};
    m_process->start(program.absoluteFilePath(), arguments, QIODevice::ReadWrite);
}

qint64 M7250RemoteDisplay::processId() const
{
    return m_process && m_process->state() == QProcess::Running ? m_process->processId() : 0;
}

void M7250RemoteDisplay::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

QString M7250RemoteDisplay::statusText() const
{
    switch (m_state) {
    case State_Starting:
        return tr("Starting the remote display program …");
    case State_Connecting:
        return tr("Connecting to the remote display program …");
    case State_Running:
        break;
    case State_NoProgram:
        return tr("No remote display program is set.");
    case State_ProgramMissing:
        return tr("The remote display program \"%1\" was not found.").arg(QDir::toNativeSeparators(m_programPath));
    case State_StartFailed:
        return tr("The remote display program could not be started: %1").arg(m_startError);
    case State_NotConnected:
        return tr("The remote display program does not answer.");
    case State_ProgramEnded:
        return tr("The remote display program has ended.");
    case State_ConnectionLost:
        return tr("The connection to the remote display program was lost.");
    }
    // Only State_Running gets here, so a missing segment is reported only once the connection
    // stands. An empty text means all is well.
    if (!isAttached())
        return tr("The image memory of the remote display could not be set up.");
    return QString();
}

void M7250RemoteDisplay::scheduleConnectAttempt(int delayMs)
{
    // Keeps at most one attempt pending.
    m_scheduler->cancel(m_connectTask);
    m_connectTask = m_scheduler->schedule(delayMs, this, [this]() {
        // The task has run, so its id is dropped before connectToServer can lead to a new one.
        m_connectTask = 0;
        connectToServer();
    });
}

void M7250RemoteDisplay::connectToServer()
{
    if (m_state != State_Connecting)
        return;
    // Counted before the try, so ConnectAttempts includes the first one.
    ++m_connectAttempts;
    // Clears what a failed try left behind, since a local socket only connects from the
    // unconnected state. A disconnected signal from this is ignored while the state is
    // State_Connecting.
    m_socket.abort();
    m_socket.connectToServer(m_serverName, QIODevice::ReadWrite);
}

void M7250RemoteDisplay::onSocketErrorOccurred()
{
    // Errors on a standing connection are left to onSocketDisconnected; only failed tries lead to
    // a retry.
    if (m_state != State_Connecting || m_socket.state() == QLocalSocket::ConnectedState)
        return;
    if (m_connectAttempts < ConnectAttempts)
        scheduleConnectAttempt(ConnectRetryIntervalMs);
    else
        setState(State_NotConnected);
}

void M7250RemoteDisplay::onSocketDisconnected()
{
    // In other states the disconnect says nothing new: after State_ProgramEnded, for example, that
    // text stays.
    if (m_state == State_Running)
        setState(State_ConnectionLost);
}

void M7250RemoteDisplay::writeDisplayData(const QByteArray &data)
{
    // Data that arrives without a connection is dropped, not queued for later.
    if (data.isEmpty() || m_socket.state() != QLocalSocket::ConnectedState)
        return;
    m_socket.write(Protocol::encodeDisplayReply(data));
}

void M7250RemoteDisplay::onRemoteDisplayDataReceived()
{
    // Everything waiting is read as one text. Two notices on separate lines therefore give 0 and
    // no image; the next single notice brings the newer one. The number itself is not used beyond
    // being positive.
    QByteArray notices;
    while (m_socket.bytesAvailable() > 0)
        notices += m_socket.readAll();
    if (Protocol::frameNotice(notices) <= 0 || !m_sharedMemory.isAttached())
        return;
    // The segment may be another's of a smaller size: the image is read only
    // when it lies wholly inside.
    if (m_sharedMemory.size() < Protocol::HeaderSize + Protocol::imageSize(m_width, m_height))
        return;
    if (!m_sharedMemory.lock())
        return;
    // The pixels are copied into the image, so it stays valid after the unlock. Unlocking before
    // the signal keeps slow receivers from holding up the display program.
    const QImage image = Protocol::imageFromSegment(m_sharedMemory.constData(), m_sharedMemory.size(), m_width,
                                                    m_height);
    m_sharedMemory.unlock();
    if (!image.isNull())
        emit imageReady(QPixmap::fromImage(image));
}

void M7250RemoteDisplay::onProcessDataReceived()
{
    // The output is discarded; reading it keeps the process buffer from growing.
    if (m_process)
        m_process->readAll();
}

void M7250RemoteDisplay::onProcessErrorOccurred(QProcess::ProcessError error)
{
    // A crash also arrives here, but finished follows it and onProcessFinished handles it. A
    // failed start sends no finished signal, so it must be caught here.
    if (error != QProcess::FailedToStart || m_state != State_Starting)
        return;
    m_startError = m_process ? m_process->errorString() : QString();
    setState(State_StartFailed);
}

void M7250RemoteDisplay::onProcessFinished()
{
    // Without this a pending retry would still fire for a program that is gone.
    m_scheduler->cancel(m_connectTask);
    m_connectTask = 0;
    switch (m_state) {
    case State_Starting:
    case State_Connecting:
    case State_Running:
    // The program's end explains a lost connection, so it replaces that state; State_NotConnected
    // and State_StartFailed keep their own text.
    case State_ConnectionLost:
        setState(State_ProgramEnded);
        break;
    default:
        break;
    }
}

void M7250RemoteDisplay::releaseProgram()
{
    m_socket.abort();
    QProcess *process = m_process;
    if (!process)
        return;
    // From here on the handlers of this object must not run, as it is being destroyed.
    process->disconnect(this);
    if (process->state() == QProcess::NotRunning) {
        delete process;
        return;
    }
    // The process outlives the client until it has ended; with the
    // application it ends at the latest (QProcess kills what still runs).
    process->setParent(QCoreApplication::instance());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    // Takes over from the handler just disconnected, so output is still drained while the program
    // shuts down.
    QObject::connect(process, &QProcess::readyRead, process, [process]() { process->readAll(); });
    process->terminate();
    // terminate only asks the program to close; one still running after CloseTimeoutMs is killed.
    // The lambda captures the process and not this, which no longer exists by then.
    m_scheduler->schedule(CloseTimeoutMs, process, [process]() {
        if (process->state() != QProcess::NotRunning)
            process->kill();
    });
}

} // namespace TamvorinUi
