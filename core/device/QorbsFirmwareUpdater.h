#pragma once

#include "core/connection/Scheduler.h"

#include <QBluetoothUuid>
#include <QByteArray>
#include <QObject>
#include <QString>

namespace Tamvorin {

class Connection;

// Hands a firmware image to the updater of one sensor module, over the module's
// firmware update service. The sensor-module device holds one for its whole life,
// passes it every GATT event of that service and starts it with startUpdate().
//
// What works in this version: starting an update subscribes to the module's
// control point (the two bytes 02 00 into its client characteristic configuration
// descriptor) under a 2000 ms reply watchdog. The transfer of the image itself
// (start, size, data chunks, verification) is not built yet: once the module has
// confirmed the subscription the updater reports
//     (0, "Firmware transfer to sensor modules is not available in this version")
//     (0, "ABORTED")
// so that a listener ends its workflow instead of waiting; when the confirmation
// does not come within 2000 ms it reports (0, "TIMEOUT"). Nothing of the image is
// read or sent. The status words "ABORTED" and "TIMEOUT" are never translated.
class QorbsFirmwareUpdater : public QObject
{
    Q_OBJECT
public:
    // What the updater waits for.
    enum UpdateState {
        Subscribing = 0, // the confirmation of the descriptor write; also the idle state
        Starting = 1,
        Announcing = 2,
        Transferring = 3,
        Finishing = 4,
        Verifying = 5,
    };
    Q_ENUM(UpdateState)

    static constexpr int ReplyTimeoutMs = 2000;

    // Keeps the connection (not owned); sends nothing.
    explicit QorbsFirmwareUpdater(Connection *connection);
    // Stops the watchdog; sends nothing to the module.
    ~QorbsFirmwareUpdater() override;

    // Begins afresh in any state: keeps both texts, resets the transfer state,
    // restarts the watchdog and queues the subscription to the control point.
    virtual void startUpdate(const QString &firmwareFilePath, const QString &deviceAddress);

    int updateState() const { return m_updateState; }
    QString deviceAddress() const { return m_deviceAddress; }
    QString firmwareFilePath() const { return m_firmwareFilePath; }
    bool isWatchdogRunning() const { return m_updateTimer.isActive(); }
    Connection *connection() const { return m_connection; }

    // The watchdog runs on this scheduler (the program's by default; null restores it).
    void setScheduler(Scheduler *scheduler);

public slots:
    // One GATT event of the firmware update service, with the arguments of the
    // connection's receivedGattDataChanged. Events of another address, connection
    // or service are ignored.
    void onReceivedGattDataChanged(QByteArray data, Tamvorin::Connection *connection, QString address,
                                   QBluetoothUuid serviceUuid, QBluetoothUuid characteristicUuid,
                                   QByteArray writtenData);

signals:
    // progressValue 0..1; state a translated progress text or an untranslated
    // status word ("ABORTED", "TIMEOUT").
    void dataTransferProgressChanged(float progressValue, QString state);

private slots:
    // The watchdog: a step got no reply in time.
    void onUpdateTimeout();

private:
    Connection *m_connection;
    int m_updateState = Subscribing;
    QString m_deviceAddress;
    QString m_firmwareFilePath;
    ScheduledTimer m_updateTimer;
};

} // namespace Tamvorin
