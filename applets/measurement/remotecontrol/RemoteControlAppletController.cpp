/*
 * Shows the instrument's screen in the page and sends key presses back to it. Each reply reaches
 * the controller twice: as screen data, which is decoded or passed to the display program and ends
 * in publishFrame, and as a queued exchange report, which sets up the line on the first reply and
 * starts the release of a pressed key. Showing and hiding the applet swaps the instrument between
 * screen and measurement polling. One key may be pending at a time, and each way of ending it goes
 * through releaseKeyLock, which also cancels both timers.
 */
#include "RemoteControlAppletController.h"

#include "libraries/TamvorinUi/controller/ControllerSettingsGroup.h"
#include "libraries/TamvorinUi/remotedisplay/M6150Frame.h"
#include "libraries/TamvorinUi/remotedisplay/M6150PixmapProvider.h"
#include "libraries/TamvorinUi/remotedisplay/M7250PixmapProvider.h"
#include "libraries/TamvorinUi/remotedisplay/M7250RemoteDisplay.h"

#include "core/connection/Connection.h"
#include "core/device/DeviceM6150Extended.h"
#include "core/device/DeviceM6150RemoteDisplay.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace TamvorinUi {

using namespace Tamvorin;

namespace {
// Tells an exchange of this applet from other traffic; the screen poll starts the same way and is
// excluded separately.
constexpr char remoteDisplayCommandPrefix[] = "DISP_";
} // namespace

RemoteControlAppletController::RemoteControlAppletController(QObject *parent)
    : AppletControllerM6150(false, parent)
{
    setObjectName(QLatin1String(ControllerName));
    connect(this, &AppletControllerBase::isConnectedChanged, this,
            &RemoteControlAppletController::onRemoteDisplayConnected);
    connect(this, &AppletControllerBase::isVisibleChanged, this, &RemoteControlAppletController::onIsVisibleChanged);
    // An instrument connected before the controller was made.
    if (isConnected())
        wireInstrument();
}

RemoteControlAppletController::~RemoteControlAppletController()
{
    // The scheduled tasks capture this, so they are cancelled before anything else is taken down.
    cancelKeyTimers();
    unwireInstrument();
    deleteRemoteDisplay();
}

QString RemoteControlAppletController::defaultRemoteDisplayProgram()
{
    // An executable in /opt/app gives /opt/app/M7250RemoteDisplay/RemoteDisplay.
    QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/M7250RemoteDisplay/RemoteDisplay");
#ifdef Q_OS_WIN
    path += QStringLiteral(".exe");
#endif
    return path;
}

bool RemoteControlAppletController::pausesDisplayPolling(int key, bool touch, bool m7250Mode)
{
    switch (key) {
    case RemoteDisplayKey_Up:
    case RemoteDisplayKey_Down:
    case RemoteDisplayKey_ScrollUp:
    case RemoteDisplayKey_ScrollDown:
        return !m7250Mode;
    case RemoteDisplayKey_Touch:
        // The favourites key comes with the touch code but touch = false, so it pauses on both
        // lines. A real touch (touch = true) pauses only when m7250Mode is false.
        return !touch || !m7250Mode;
    default:
        return true;
    }
}

Scheduler *RemoteControlAppletController::effectiveScheduler() const
{
    return scheduler() ? scheduler() : Scheduler::system();
}

void RemoteControlAppletController::setScheduler(Scheduler *scheduler)
{
    // Must come before the swap: the task ids belong to the old scheduler, and cancelKeyTimers
    // looks up the scheduler at the time of the call.
    cancelKeyTimers();
    AppletControllerM6150::setScheduler(scheduler);
}

// --- properties -------------------------------------------------------------------------

void RemoteControlAppletController::setAspectRatioWidth(double aspectRatioWidth)
{
    // The comparison is relative, so a value that differs only by rounding is neither stored nor
    // announced.
    if (qFuzzyCompare(m_aspectRatioWidth, aspectRatioWidth))
        return;
    m_aspectRatioWidth = aspectRatioWidth;
    emit aspectRatioWidthChanged();
}

void RemoteControlAppletController::setAspectRatioHeight(double aspectRatioHeight)
{
    if (qFuzzyCompare(m_aspectRatioHeight, aspectRatioHeight))
        return;
    m_aspectRatioHeight = aspectRatioHeight;
    emit aspectRatioHeightChanged();
}

void RemoteControlAppletController::setM7250RemoteDisplay(bool m7250RemoteDisplay)
{
    if (m_m7250RemoteDisplay == m7250RemoteDisplay)
        return;
    m_m7250RemoteDisplay = m7250RemoteDisplay;
    emit m7250RemoteDisplayChanged();
    // The status text depends on the mode as well as on the client, so a mode change has to
    // announce it too.
    emit remoteDisplayStatusChanged();
}

QString RemoteControlAppletController::remoteDisplayStatus() const
{
    return m_m7250RemoteDisplay && m_remoteDisplay ? m_remoteDisplay->statusText() : QString();
}

QString RemoteControlAppletController::remoteDisplayProgram() const
{
    return ControllerSettingsGroup(settingsGroupName())
            .value(QLatin1String(KeyRemoteDisplayProgram), defaultRemoteDisplayProgram())
            .toString();
}

void RemoteControlAppletController::setRemoteDisplayProgram(const QString &path)
{
    // setupRemoteDisplay reads the path only when it creates the client; a client that already
    // exists is not given the new one.
    ControllerSettingsGroup(settingsGroupName()).setValue(QLatin1String(KeyRemoteDisplayProgram), path);
}

void RemoteControlAppletController::setRemoteDisplayNames(const QString &memoryKey, const QString &serverName)
{
    // Like the path, the names are handed over when the client is created, so they have to be set
    // before the first reply of a connection.
    m_memoryKey = memoryKey;
    m_serverName = serverName;
}

void RemoteControlAppletController::setImageProviderEngine(QQmlEngine *engine)
{
    // Takes effect at the next ensureProviders, and only for providers not yet found, so set it
    // before the applet is first shown.
    m_engine = engine;
}

M6150PixmapProvider *RemoteControlAppletController::m6150Provider() const
{
    return m_m6150Provider;
}

M7250PixmapProvider *RemoteControlAppletController::m7250Provider() const
{
    return m_m7250Provider;
}

void RemoteControlAppletController::ensureProviders()
{
    // An engine set explicitly wins. qmlEngine gives null for an object QML did not create; the
    // providers then stay unset and publishFrame announces nothing.
    QQmlEngine *engine = m_engine ? m_engine.data() : qmlEngine(this);
    if (!engine)
        return;
    // The guarded pointer turns null when the provider is destroyed, so the next showing fetches
    // it again.
    if (!m_m6150Provider)
        m_m6150Provider = M6150PixmapProvider::provideIn(engine);
    if (!m_m7250Provider)
        m_m7250Provider = M7250PixmapProvider::provideIn(engine);
}

// --- visibility and connection ------------------------------------------------------------

void RemoteControlAppletController::onIsVisibleChanged(bool isVisible)
{
    DeviceM6150Extended *instrument = currentDeviceM6150();
    if (isVisible) {
        if (instrument) {
            if (Connection *connection = instrument->connection())
                connection->setRawReplyMode(false);
            // The two polls are alternatives: one is switched off before the other is switched on,
            // here and when the applet is hidden.
            instrument->setAutoUpdateMeasurementData(false);
            instrument->setAutoUpdateRemoteDisplayData(true);
        }
        m_pixmapCounter = 0;
        ensureProviders();
        return;
    }
    // A key still pending would lock the keys for the next showing.
    if (m_keyPending) {
        // This cancels the tasks that would have left raw reply mode later, so the mode is
        // switched off right here.
        releaseKeyLock();
        if (instrument && instrument->connection())
            instrument->connection()->setRawReplyMode(false);
    }
    // m_remoteViewStarted stays set, so showing the applet again during the same connection keeps
    // the line already chosen.
    if (instrument) {
        instrument->setAutoUpdateRemoteDisplayData(false);
        instrument->setAutoUpdateMeasurementData(true);
    }
}

void RemoteControlAppletController::onRemoteDisplayConnected()
{
    if (isConnected()) {
        m_pixmapCounter = 0;
        wireInstrument();
        return;
    }
    // Read before the cleanup below resets the flag. Visibility counts too, because showing the
    // applet switches the polling even before a first reply.
    const bool tookPolling = m_remoteViewStarted || isVisible();
    deleteRemoteDisplay();
    unwireInstrument();
    DeviceM6150Extended *instrument = currentDeviceM6150();
    // Only the controller that polled the screen hands the polling back.
    if (instrument && tookPolling) {
        instrument->setAutoUpdateRemoteDisplayData(false);
        instrument->setAutoUpdateMeasurementData(true);
        instrument->updateMeasurementData();
    }
    // The next connection may bring an instrument of the other line, so its first reply has to
    // choose again.
    m_remoteViewStarted = false;
    releaseKeyLock();
}

void RemoteControlAppletController::onDeviceChanged()
{
    AppletControllerM6150::onDeviceChanged();
    // Covers an instrument swapped without a change of the connected state, for which
    // onRemoteDisplayConnected would not run.
    if (isConnected() && m_wiredDevice != currentDeviceM6150()) {
        unwireInstrument();
        wireInstrument();
    }
}

void RemoteControlAppletController::wireInstrument()
{
    DeviceM6150Extended *instrument = currentDeviceM6150();
    // The constructor, a new connection and a device change can all lead here; without this test
    // the same instrument would be linked twice and each reply handled twice.
    if (!instrument || instrument == m_wiredDevice)
        return;
    unwireInstrument();
    m_wiredDevice = instrument;
    if (Connection *connection = instrument->connection()) {
        // Queued: the instrument has handled the reply when the controller sees it.
        m_links << connect(connection, &Connection::receivedSerialDataChanged, this,
                           &RemoteControlAppletController::onReceivedDataChanged, Qt::QueuedConnection);
        m_links << connect(connection, &Connection::errorChanged, this, &RemoteControlAppletController::onErrorChanged);
    }
    // Not queued, so within one thread a screen can arrive before the report of the same reply.
    // onRemoteDisplayDataChanged therefore drops screens until m_remoteViewStarted is set.
    m_links << connect(instrument, &Device::remoteDisplayDataChanged, this,
                       &RemoteControlAppletController::onRemoteDisplayDataChanged);
}

void RemoteControlAppletController::unwireInstrument()
{
    // Disconnecting by stored handle removes just these links, and is harmless when the sender is
    // already gone.
    for (const QMetaObject::Connection &link : std::as_const(m_links))
        disconnect(link);
    m_links.clear();
    m_wiredDevice = nullptr;
}

void RemoteControlAppletController::deleteRemoteDisplay()
{
    if (!m_remoteDisplay)
        return;
    // The member is cleared and the signals are cut before the delete, so nothing that runs during
    // the teardown can reach the dying client through this controller.
    M7250RemoteDisplay *client = m_remoteDisplay;
    m_remoteDisplay = nullptr;
    client->disconnect(this);
    // Ends the display program (asked to close, killed later if need be).
    delete client;
    // Sent last, when remoteDisplayStatus already returns an empty text.
    emit remoteDisplayStatusChanged();
}

// --- replies ------------------------------------------------------------------------------

void RemoteControlAppletController::onReceivedDataChanged(QByteArray receivedData, Connection *connection,
                                                         QString address, QByteArray writtenData)
{
    Q_UNUSED(receivedData)
    Q_UNUSED(connection)
    DeviceM6150Extended *instrument = currentDeviceM6150();
    // Replies for another address are ignored, so they cannot choose the line or release a key.
    if (!instrument || address != instrument->address())
        return;
    if (isVisible() && isConnected() && isCompatible()) {
        // Runs once per connection, at the first reply that arrives while the applet is shown.
        if (!m_remoteViewStarted) {
            setupRemoteDisplay();
            m_remoteViewStarted = true;
            instrument->setAutoUpdateMeasurementData(false);
            instrument->setAutoUpdateRemoteDisplayData(true);
        }
        // Only the reply to a key counts. A screen poll that was already under way when the key
        // was pressed must not unlock the keys.
        if (m_keyPending && writtenData.contains(remoteDisplayCommandPrefix)
            && !writtenData.contains(RemoteDisplayScreenCommand)) {
            Scheduler *timers = effectiveScheduler();
            // A further matching reply restarts the delay: replies at 0 and 60 ms release the keys
            // at 160 ms.
            timers->cancel(m_keyReleaseTask);
            m_keyReleaseTask = timers->schedule(KeyReleaseDelayMs, this, [this]() {
                // The task has run, so its id is forgotten before releaseKeyLock cancels what is
                // left.
                m_keyReleaseTask = 0;
                if (!isVisible() || !m_keyPending)
                    return;
                releaseKeyLock();
                // Looked up again, because the instrument may have changed during the delay.
                if (DeviceM6150Extended *current = currentDeviceM6150()) {
                    if (Connection *link = current->connection())
                        link->setRawReplyMode(false);
                    // Done for each key, also for one that never paused the polling.
                    current->setAutoUpdateRemoteDisplayData(true);
                }
            });
        }
    }
    // Whoever switched the measurement polling on meanwhile: the screen goes first.
    if (m_remoteViewStarted && isVisible())
        instrument->setAutoUpdateMeasurementData(false);
}

void RemoteControlAppletController::setupRemoteDisplay()
{
    DeviceM6150Extended *instrument = currentDeviceM6150();
    // Without an instrument the M6150 values apply.
    const bool m7250 = instrument && instrument->deviceType() == QLatin1String(M7250DeviceType);
    if (m7250) {
        if (!m_remoteDisplay) {
            // Created on the first need and kept until the disconnect or the destructor; path and
            // names are fixed from here on.
            m_remoteDisplay = new M7250RemoteDisplay(m_memoryKey, m_serverName, M7250PixmapProvider::Width,
                                                     M7250PixmapProvider::Height, remoteDisplayProgram(), this,
                                                     effectiveScheduler());
            connect(m_remoteDisplay, &M7250RemoteDisplay::stateChanged, this,
                    &RemoteControlAppletController::remoteDisplayStatusChanged);
        }
        // Qt::UniqueConnection refuses a second identical link, so a repeated setup would not
        // deliver each image twice.
        connect(m_remoteDisplay, &M7250RemoteDisplay::imageReady, this,
                &RemoteControlAppletController::onM7250RemoteDisplayChanged, Qt::UniqueConnection);
    }
    // Assigned and announced in this order, also when unchanged.
    m_aspectRatioHeight = m7250 ? M7250AspectRatioHeight : M6150AspectRatioHeight;
    // The setters are bypassed because they stay silent when the value is equal.
    emit aspectRatioHeightChanged();
    m_aspectRatioWidth = m7250 ? M7250AspectRatioWidth : M6150AspectRatioWidth;
    emit aspectRatioWidthChanged();
    m_m7250RemoteDisplay = m7250;
    emit m7250RemoteDisplayChanged();
    emit remoteDisplayStatusChanged();
}

void RemoteControlAppletController::onErrorChanged(ErrorType subError, ActionType subErrorAction,
                                                  Connection *connection, QString address)
{
    Q_UNUSED(subErrorAction)
    Q_UNUSED(connection)
    Q_UNUSED(address)
    if (subError != ErrorType_Timeout) {
        // Any report other than a timeout lets the screens through again; while the flag is set,
        // onRemoteDisplayDataChanged drops them.
        m_timeoutReported = false;
        return;
    }
    // The counter is sent without being advanced. It already stands one past the last frame: after
    // frame 4 was announced, the timeout announces 5.
    m_timeoutReported = true;
    // The page loads the (unchanged) screen again.
    if (m_m7250RemoteDisplay)
        emit m7250PixmapChanged(m_pixmapCounter);
    else
        emit m6150PixmapChanged(m_pixmapCounter);
}

void RemoteControlAppletController::onRemoteDisplayDataChanged(QByteArray data)
{
    // Until the first reply has decided the line, a screen cannot be read.
    if (m_timeoutReported || data.isEmpty() || !m_remoteViewStarted)
        return;
    // The bytes only pass through here; the finished image comes back through
    // onM7250RemoteDisplayChanged. They are forwarded even while the applet is hidden, as
    // visibility is tested on the way back.
    if (m_m7250RemoteDisplay) {
        if (m_remoteDisplay)
            m_remoteDisplay->writeDisplayData(data);
        return;
    }
    // Only the shown applet feeds the page.
    if (!m_m6150Provider || !isVisible())
        return;
    QImage image = M6150Frame::decode(data);
    if (image.isNull()) {
        // No BMP image: an empty (black) screen until the next frame.
        image = QImage(M6150PixmapProvider::Width, M6150PixmapProvider::Height, QImage::Format_RGB32);
        // A QImage made from a size has uninitialised pixels, so without the fill the page would
        // show random content.
        image.fill(Qt::black);
    }
    publishFrame(QPixmap::fromImage(image), false);
}

void RemoteControlAppletController::onM7250RemoteDisplayChanged(QPixmap pixmap)
{
    // The client delivers images in its own time, so one may come after the applet was hidden.
    // Publishing it would overwrite the provider shared with the controller now shown.
    if (!isVisible())
        return;
    publishFrame(pixmap, true);
}

void RemoteControlAppletController::publishFrame(const QPixmap &pixmap, bool m7250)
{
    // Kept before the provider test, so frame() holds the latest picture even without an engine.
    m_frame = pixmap;
    if (m7250) {
        if (!m_m7250Provider)
            return;
        // The provider gets the picture before the signal, since the page may ask for it as soon
        // as it hears of it.
        m_m7250Provider->setPixmap(m_frame);
        // Post-increment: the first frame after a showing is announced as 0, the next as 1.
        emit m7250PixmapChanged(m_pixmapCounter++);
    } else {
        if (!m_m6150Provider)
            return;
        m_m6150Provider->setPixmap(m_frame);
        emit m6150PixmapChanged(m_pixmapCounter++);
    }
}

// --- keys ---------------------------------------------------------------------------------

void RemoteControlAppletController::pressKey(int key, int x, int y, bool touch)
{
    // A press during the lock is dropped, not queued.
    if (m_keyPending || !isConnected())
        return;
    DeviceM6150Extended *instrument = currentDeviceM6150();
    if (!instrument)
        return;
    // Raw reply mode has to be on before the key is sent, so that it covers the key's reply.
    if (Connection *connection = instrument->connection())
        connection->setRawReplyMode(true);
    if (pausesDisplayPolling(key, touch, m_m7250RemoteDisplay))
        instrument->setAutoUpdateRemoteDisplayData(false);
    instrument->sendRemoteDisplayKey(key, x, y);
    // Setting this after sending is early enough: the reply report is queued and cannot run before
    // this method returns.
    m_keyPending = true;
    Scheduler *timers = effectiveScheduler();
    timers->cancel(m_keyLockTimeoutTask);
    // The fallback for a key without a reported reply. A reported reply cancels it through
    // releaseKeyLock, 100 ms later.
    m_keyLockTimeoutTask = timers->schedule(KeyLockTimeoutMs, this, [this]() {
        m_keyLockTimeoutTask = 0;
        if (!m_keyPending)
            return;
        releaseKeyLock();
        DeviceM6150Extended *current = currentDeviceM6150();
        // While the applet is hidden the measurement polling is in charge, so the screen polling
        // must not be switched on again.
        if (current && isVisible()) {
            if (Connection *link = current->connection())
                link->setRawReplyMode(false);
            current->setAutoUpdateRemoteDisplayData(true);
        }
    });
}

void RemoteControlAppletController::releaseKeyLock()
{
    // Only the lock and its timers are handled here; raw reply mode and polling are left to the
    // caller, because what they need depends on why the lock ends.
    cancelKeyTimers();
    m_keyPending = false;
}

void RemoteControlAppletController::cancelKeyTimers()
{
    Scheduler *timers = effectiveScheduler();
    timers->cancel(m_keyReleaseTask);
    timers->cancel(m_keyLockTimeoutTask);
    // Zero stands for no scheduled task, so an id is not used again after its task was cancelled.
    m_keyReleaseTask = 0;
    m_keyLockTimeoutTask = 0;
}

void RemoteControlAppletController::clearButtonClicked()
{
    // Keys other than touches have no position and pass 0, 0.
    pressKey(RemoteDisplayKey_Clear, 0, 0, false);
}

void RemoteControlAppletController::enterButtonClicked()
{
    pressKey(RemoteDisplayKey_Enter, 0, 0, false);
}

void RemoteControlAppletController::powerButtonClicked()
{
    pressKey(RemoteDisplayKey_Power, 0, 0, false);
}

void RemoteControlAppletController::upButtonClicked()
{
    pressKey(RemoteDisplayKey_Up, 0, 0, false);
}

void RemoteControlAppletController::downButtonClicked()
{
    pressKey(RemoteDisplayKey_Down, 0, 0, false);
}

void RemoteControlAppletController::scrollUpClicked()
{
    pressKey(RemoteDisplayKey_ScrollUp, 0, 0, false);
}

void RemoteControlAppletController::scrollDownClicked()
{
    pressKey(RemoteDisplayKey_ScrollDown, 0, 0, false);
}

void RemoteControlAppletController::pauseButtonClicked()
{
    pressKey(RemoteDisplayKey_Pause, 0, 0, false);
}

void RemoteControlAppletController::printButtonClicked()
{
    pressKey(RemoteDisplayKey_Print, 0, 0, false);
}

void RemoteControlAppletController::favButtonClicked()
{
    // touch = false sets this apart from a tap on the point (0, 0): the favourites key pauses the
    // polling on the M7250 line, the tap does not.
    pressKey(RemoteDisplayKey_Touch, 0, 0, false);
}

void RemoteControlAppletController::touchScreenClicked(int x, int y)
{
    // The coordinates go to the instrument as they come, without scaling or a range check here.
    pressKey(RemoteDisplayKey_Touch, x, y, true);
}

} // namespace TamvorinUi
