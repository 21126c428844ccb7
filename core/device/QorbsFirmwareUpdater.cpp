#include "QorbsFirmwareUpdater.h"

#include "core/connection/Connection.h"
#include "core/measurement/QorbsGattProfile.h"

namespace Tamvorin {

namespace {
// Client characteristic configuration value that switches indications on.
const QByteArray indicationsOn("\x02\x00", 2);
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
    m_updateTimer.stop();
}

void QorbsFirmwareUpdater::setScheduler(Scheduler *scheduler)
{
    const bool running = m_updateTimer.isActive();
    m_updateTimer.setScheduler(scheduler);
    if (running)
        m_updateTimer.start();
}

void QorbsFirmwareUpdater::startUpdate(const QString &firmwareFilePath, const QString &deviceAddress)
{
    m_firmwareFilePath = firmwareFilePath;
    m_deviceAddress = deviceAddress;
    m_updateState = Subscribing;
    m_updateTimer.start(ReplyTimeoutMs);
    if (m_connection) {
        m_connection->queueWriteGattDescriptor(m_deviceAddress, QorbsGatt::firmwareUpdateService(),
                                               QorbsGatt::firmwareUpdateControlPoint(),
                                               QorbsGatt::ClientCharacteristicConfiguration, indicationsOn);
    }
}

void QorbsFirmwareUpdater::onReceivedGattDataChanged(QByteArray data, Connection *connection, QString address,
                                                     QBluetoothUuid serviceUuid, QBluetoothUuid characteristicUuid,
                                                     QByteArray writtenData)
{
    Q_UNUSED(data)
    Q_UNUSED(writtenData)
    if (!m_connection || connection != m_connection || address != m_deviceAddress
        || serviceUuid != QorbsGatt::firmwareUpdateService())
        return;
    // Only the end of the subscription is handled: it is reported while the
    // connection still runs the descriptor write.
    const bool subscriptionConfirmed = characteristicUuid == QorbsGatt::firmwareUpdateControlPoint()
            && m_updateState == Subscribing && m_updateTimer.isActive()
            && m_connection->currentAction() == ActionType_WritingGattDescriptor;
    if (!subscriptionConfirmed)
        return;
    m_updateTimer.stop();
    emit dataTransferProgressChanged(0.0f, tr("Firmware transfer to sensor modules is not available in this version"));
    emit dataTransferProgressChanged(0.0f, QStringLiteral("ABORTED"));
}

void QorbsFirmwareUpdater::onUpdateTimeout()
{
    // No retry: the steps a retry would repeat belong to the image transfer.
    emit dataTransferProgressChanged(0.0f, QStringLiteral("TIMEOUT"));
}

} // namespace Tamvorin
