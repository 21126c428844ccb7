/*
 * Drives a firmware transfer as a state machine in which each GATT confirmation or module reply
 * queues the next write. startUpdate checks and keeps the image, then onReceivedGattDataChanged
 * moves m_updateState through subscription, start, size, data and verification by calling the step
 * methods. Control point events advance the command steps, while image data events advance the
 * transfer. Each step sets the state and restarts the one shared timer, whose expiry lands in
 * onUpdateTimeout. complete, abort and the final timeout all pass through finishIdle before the
 * outcome is emitted.
 */
#include "QorbsFirmwareUpdater.h"

#include "core/connection/Connection.h"
#include "core/measurement/QorbsGattProfile.h"

#include <QFile>

#include <algorithm>

namespace Tamvorin {

namespace {
// Client characteristic configuration value that switches indications on.
const QByteArray indicationsOn("\x02\x00", 2);
const QString StatusStarted = QStringLiteral("STARTED");
// The listeners' spelling.
const QString StatusSuccessful = QStringLiteral("SUCCESFUL");
const QString StatusAborted = QStringLiteral("ABORTED");
const QString StatusTimeout = QStringLiteral("TIMEOUT");

// An empty reply counts as no acceptance, which also keeps at(0) within bounds.
bool accepts(const QByteArray &reply)
{
    return !reply.isEmpty() && quint8(reply.at(0)) == 0x00;
}
} // namespace

QorbsFirmwareUpdater::QorbsFirmwareUpdater(Connection *connection)
    : QObject(nullptr)
    , m_connection(connection)
    , m_updateTimer(this, [this]() { onUpdateTimeout(); }, false)
{
    m_updateTimer.setInterval(ReplyTimeoutMs);
}

QorbsFirmwareUpdater::~QorbsFirmwareUpdater()
{
    // The timer's callback captures this, so it must not fire once destruction has begun.
    m_updateTimer.stop();
}

void QorbsFirmwareUpdater::setScheduler(Scheduler *scheduler)
{
    // The running state is read before the switch, so that only a watchdog that was already
    // running is started again on the new scheduler.
    const bool running = m_updateTimer.isActive();
    m_updateTimer.setScheduler(scheduler);
    if (running)
        m_updateTimer.start();
}

float QorbsFirmwareUpdater::progressOf(int sentBytes, int imageSize)
{
    // Also keeps the division below from dividing by zero.
    if (imageSize <= 0)
        return 1.0f;
    // The clamp matters at the end of a transfer, because m_sentBytes grows by whole chunk sizes:
    // 64 counted bytes of a 50-byte image give 1.28, reported as 1.
    return std::clamp(float(sentBytes) / float(imageSize), 0.0f, 1.0f);
}

void QorbsFirmwareUpdater::startUpdate(const QString &firmwareFilePath, const QString &deviceAddress)
{
    m_updateTimer.stop();
    m_firmwareFilePath = firmwareFilePath;
    m_deviceAddress = deviceAddress;
    m_updateState = Subscribing;
    m_sentBytes = 0;
    m_imageSize = 0;
    m_active = false;

    // The image is checked before anything reaches the module: the size
    // command has 16 bits, and an empty image would only be rejected at the
    // very end.
    QFile file(firmwareFilePath);
    if (firmwareFilePath.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        refuse(tr("The firmware file cannot be read."));
        return;
    }
    // The size is tested before reading, so an oversized file is not loaded into memory.
    if (file.size() > MaximumImageSize) {
        refuse(tr("The firmware file is too large for a sensor module (%1 bytes, at most %2).")
                       .arg(file.size())
                       .arg(MaximumImageSize));
        return;
    }
    // Asking for one byte beyond the limit makes growth visible: 65535 bytes pass, 65536 are
    // refused.
    QByteArray image = file.read(MaximumImageSize + 1);
    if (image.size() > MaximumImageSize) { // grew since its size was read
        refuse(tr("The firmware file is too large for a sensor module (%1 bytes, at most %2).")
                       .arg(image.size())
                       .arg(MaximumImageSize));
        return;
    }
    // read() also returns an empty array when it fails, so a read error ends here too.
    if (image.isEmpty()) {
        refuse(tr("The firmware file is empty."));
        return;
    }
    m_checkedImage = image;
    // Must be set before the descriptor write is queued, since events are dropped while the
    // updater is inactive.
    m_active = true;

    // The watchdog runs even without a connection; isFree then stays false, nothing is sent, and
    // the retries run down to the timeout status.
    startWatchdog(ReplyTimeoutMs);
    if (m_connection) {
        m_connection->queueWriteGattDescriptor(m_deviceAddress, QorbsGatt::firmwareUpdateService(),
                                               QorbsGatt::firmwareUpdateControlPoint(),
                                               QorbsGatt::ClientCharacteristicConfiguration, indicationsOn);
    }
}

// Needs no finishIdle, because startUpdate has already stopped the timer and cleared m_active
// before it checks the file.
void QorbsFirmwareUpdater::refuse(const QString &reason)
{
    m_checkedImage.clear();
    emit dataTransferProgressChanged(0.0f, reason);
    emit dataTransferProgressChanged(0.0f, StatusAborted);
}

// Confirmations can arrive while their own action is still the current one, so that action counts
// as free. With a different action running, the event is not taken as the answer to this step.
bool QorbsFirmwareUpdater::isFree(int followedAction) const
{
    if (!m_connection)
        return false;
    const ActionType action = m_connection->currentAction();
    return action == ActionType_Idle || action == followedAction;
}

void QorbsFirmwareUpdater::startWatchdog(int intervalMs)
{
    m_updateTimer.start(intervalMs);
}

void QorbsFirmwareUpdater::writeToQorb(QString currentAdress, QByteArray data, QBluetoothUuid characteristicUuid)
{
    if (m_connection)
        m_connection->queueWriteGatt(currentAdress, QorbsGatt::firmwareUpdateService(), characteristicUuid, data);
}

void QorbsFirmwareUpdater::startStep()
{
    m_updateState = Starting;
    writeToQorb(m_deviceAddress, QByteArray(1, char(StartCommand)), QorbsGatt::firmwareUpdateControlPoint());
    startWatchdog(ReplyTimeoutMs);
    emit dataTransferProgressChanged(0.0f, tr("Starting firmware update"));
    emit dataTransferProgressChanged(0.0f, StatusStarted);
}

void QorbsFirmwareUpdater::sizeStep()
{
    m_updateState = Announcing;
    QByteArray command(3, '\0');
    command[0] = char(SizeCommand);
    // Low byte first: an image of 0x1234 bytes is announced as 02 34 12. The size check in
    // startUpdate guarantees that two bytes are enough.
    command[1] = char(m_imageSize & 0xFF);
    command[2] = char((m_imageSize >> 8) & 0xFF);
    writeToQorb(m_deviceAddress, command, QorbsGatt::firmwareUpdateControlPoint());
    startWatchdog(ReplyTimeoutMs);
}

void QorbsFirmwareUpdater::firstDataStep()
{
    m_updateState = Transferring;
    writeToQorb(m_deviceAddress, m_firmwareImage.left(FirstWriteSize), QorbsGatt::firmwareUpdateImageData());
    // Counts the full four bytes even for a shorter image; sendNextDataChunk then finds nothing
    // left and goes straight to the closing write.
    m_sentBytes += FirstWriteSize;
    startWatchdog(ReplyTimeoutMs);
}

// Called once per confirmed data write. For a 50-byte image, after the first 4 bytes, chunks start
// at 4, 24 and 44; the last holds 6 bytes, but m_sentBytes becomes 64. The next call sees 64 >=
// 50, leaves the chunk empty and enters Finishing, so that empty write's confirmation leads to
// verifyStep.
void QorbsFirmwareUpdater::sendNextDataChunk()
{
    QByteArray chunk;
    if (m_sentBytes < m_imageSize) {
        m_updateState = Transferring;
        chunk = m_firmwareImage.mid(m_sentBytes, ChunkSize);
        m_sentBytes += ChunkSize;
    } else {
        m_updateState = Finishing;
    }
    writeToQorb(m_deviceAddress, chunk, QorbsGatt::firmwareUpdateImageData());
    // Every write is watched: a module that goes silent ends the update.
    startWatchdog(ReplyTimeoutMs);
    emit dataTransferProgressChanged(progressOf(m_sentBytes, m_imageSize), tr("Sending firmware data"));
}

void QorbsFirmwareUpdater::verifyStep()
{
    m_updateState = Verifying;
    writeToQorb(m_deviceAddress, QByteArray(1, char(VerifyCommand)), QorbsGatt::firmwareUpdateControlPoint());
    startWatchdog(VerifyTimeoutMs);
    emit dataTransferProgressChanged(1.0f, tr("Firmware verification"));
}

// Leaves m_sentBytes, the address and the file path readable until the next start. Clearing
// m_active is what makes late events and timer calls return early.
void QorbsFirmwareUpdater::finishIdle()
{
    m_updateTimer.stop();
    m_active = false;
    m_updateState = Subscribing;
    m_firmwareImage.clear();
    m_checkedImage.clear();
    m_imageSize = 0;
}

void QorbsFirmwareUpdater::complete()
{
    finishIdle();
    emit dataTransferProgressChanged(1.0f, tr("Firmware update complete"));
    emit dataTransferProgressChanged(1.0f, StatusSuccessful);
}

void QorbsFirmwareUpdater::abort()
{
    // Back to idle: a late 00 must not turn a rejected image into a success.
    finishIdle();
    emit dataTransferProgressChanged(0.0f, tr("Firmware update aborted"));
    emit dataTransferProgressChanged(0.0f, StatusAborted);
}

void QorbsFirmwareUpdater::onReceivedGattDataChanged(QByteArray data, Connection *connection, QString address,
                                                     QBluetoothUuid serviceUuid, QBluetoothUuid characteristicUuid,
                                                     QByteArray writtenData)
{
    Q_UNUSED(writtenData)
    if (!m_active || !m_connection || connection != m_connection || address != m_deviceAddress
        || serviceUuid != QorbsGatt::firmwareUpdateService())
        return;

    if (characteristicUuid == QorbsGatt::firmwareUpdateControlPoint()) {
        // The confirmations of our own command writes arrive here too; their
        // first byte is the command byte, so they never pass as a reply.
        switch (m_updateState) {
        case Subscribing:
            // The data are not examined here; the running descriptor write is what identifies this
            // event as the subscription's confirmation.
            if (m_connection->currentAction() == ActionType_WritingGattDescriptor) {
                m_updateTimer.stop();
                startStep();
            }
            break;
        case Starting:
            if (isFree(ActionType_WritingGattData) && accepts(data)) {
                // The checked copy is used rather than the file, so a file changed since the start
                // cannot alter what is sent.
                m_firmwareImage = m_checkedImage;
                m_imageSize = int(m_firmwareImage.size());
                m_updateTimer.stop();
                sizeStep();
            }
            break;
        case Announcing:
            if (isFree(ActionType_WritingGattData) && accepts(data)) {
                m_sentBytes = 0;
                m_updateTimer.stop();
                firstDataStep();
            }
            break;
        // Control point events do not advance the data phase; its confirmations arrive on the
        // image data characteristic below.
        case Transferring:
        case Finishing:
            break;
        case Verifying:
            if (data.isEmpty() || !isFree(ActionType_WritingGattData))
                break;
            // The cast to quint8 is needed for the range test: 0x81 in a signed char would be
            // -127. Values 01 to 80, including the echoed verify command 03, change nothing and
            // leave the watchdog running.
            if (quint8(data.at(0)) == 0x00)
                complete();
            else if (quint8(data.at(0)) >= 0x81)
                abort();
            break;
        }
        return;
    }

    if (characteristicUuid == QorbsGatt::firmwareUpdateImageData()) {
        m_updateTimer.stop();
        if (m_updateState == Transferring && isFree(ActionType_WritingGattData))
            sendNextDataChunk();
        else if (m_updateState == Finishing && isFree(ActionType_WritingGattData))
            verifyStep();
    }
}

void QorbsFirmwareUpdater::onUpdateTimeout()
{
    if (!m_active)
        return;
    // No verdict within the long limit: the module will not give one.
    if (m_updateState != Verifying && m_remainingRetries > 0) {
        // From a full budget of 5, five expiries are absorbed and the sixth reports the timeout,
        // about 12 seconds after the last progress.
        --m_remainingRetries;
        m_updateTimer.stop();
        switch (m_updateState) {
        case Subscribing:
        case Starting:
            // If the connection is busy with something else, the state stays here, so a late
            // descriptor confirmation or the next expiry can still send the start command. The
            // subscription itself is not queued again.
            m_updateState = Subscribing;
            if (isFree(ActionType_WritingGattDescriptor))
                startStep();
            break;
        case Announcing:
            // The size reply went missing: go on with the data.
            m_sentBytes = 0;
            // While the connection is busy the state remains Announcing, so a late size reply is
            // still accepted.
            if (isFree(ActionType_WritingGattData))
                firstDataStep();
            break;
        default:
            // A data write is still outstanding at the connection, which ends
            // it by its own time-out; a second copy would corrupt the image.
            break;
        }
        // Restarted even when nothing was sent, so that waiting also uses up the budget and the
        // update is bound to end.
        startWatchdog(ReplyTimeoutMs);
        return;
    }
    m_remainingRetries = RetryBudget;
    finishIdle();
    emit dataTransferProgressChanged(0.0f, StatusTimeout);
}

} // namespace Tamvorin
