#pragma once

#include "core/connection/Scheduler.h"

#include <QBluetoothUuid>
#include <QByteArray>
#include <QObject>
#include <QString>

namespace Tamvorin {

class Connection;

// Writes a firmware image into one sensor module over the module's firmware
// update service. The sensor-module device holds one for its whole life,
// passes it every GATT event of that service and starts it with startUpdate().
//
// Sequence on the air: indications on (02 00 into the control point's client
// characteristic configuration), start 01, size 02 lo hi, the image as one
// 4-byte write and then 20-byte writes, an empty write, verify 03. The module
// answers start, size and verify with an indication whose first byte 00
// accepts; 81..FF at verification rejects the image. Each write is queued
// from the confirmation of the previous one, without pauses.
//
// Progress and outcome come as dataTransferProgressChanged(progress 0..1,
// state): translated progress texts, and the status words "STARTED",
// "SUCCESFUL", "ABORTED" and "TIMEOUT", which are never translated (their
// spelling is what listeners compare with).
//
// The image file is checked when the update starts, before anything is sent:
// an unreadable or empty file, or one beyond the 16-bit size the module is
// told, is refused with a reason followed by "ABORTED". A watchdog covers
// every step: a missing reply to start or size, or a missing confirmation of
// a data write, costs one retry of the updater's budget (5) per 2000 ms; the
// module's verdict gets a longer limit. An exhausted budget or a missing
// verdict ends in "TIMEOUT". After every outcome the updater is idle and
// ignores late replies until the next start.
class QorbsFirmwareUpdater : public QObject
{
    Q_OBJECT
public:
    // What the updater waits for.
    enum UpdateState {
        Subscribing = 0, // the confirmation of the descriptor write; also the idle state
        Starting = 1,    // the module's reply to the start command
        Announcing = 2,  // the module's reply to the size command
        Transferring = 3, // the confirmation of the data write just queued
        Finishing = 4,   // the confirmation of the closing empty data write
        Verifying = 5,   // the module's verdict
    };
    Q_ENUM(UpdateState)

    static constexpr int ReplyTimeoutMs = 2000;
    // The module checks and installs the whole image before it answers.
    static constexpr int VerifyTimeoutMs = 30000;
    static constexpr int RetryBudget = 5;
    static constexpr int FirstWriteSize = 4;
    static constexpr int ChunkSize = 20;
    // The size command carries 16 bits.
    static constexpr int MaximumImageSize = 0xFFFF;

    static constexpr quint8 StartCommand = 0x01;
    static constexpr quint8 SizeCommand = 0x02;
    static constexpr quint8 VerifyCommand = 0x03;

    // Keeps the connection (not owned); sends nothing.
    explicit QorbsFirmwareUpdater(Connection *connection);
    // Stops the watchdog; sends nothing to the module.
    ~QorbsFirmwareUpdater() override;

    // Begins afresh in any state. Checks the image file first: a file that
    // cannot be read, is empty or larger than MaximumImageSize is refused with
    // a reason and "ABORTED", and nothing is sent. Otherwise resets the
    // transfer, starts the watchdog and queues the subscription.
    virtual void startUpdate(const QString &firmwareFilePath, const QString &deviceAddress);

    int updateState() const { return m_updateState; }
    // True from an accepted start until the outcome was reported.
    bool isActive() const { return m_active; }
    int sentBytes() const { return m_sentBytes; }
    int imageSize() const { return m_imageSize; }
    int remainingRetries() const { return m_remainingRetries; }
    QString deviceAddress() const { return m_deviceAddress; }
    QString firmwareFilePath() const { return m_firmwareFilePath; }
    bool isWatchdogRunning() const { return m_updateTimer.isActive(); }
    int watchdogInterval() const { return m_updateTimer.interval(); }
    Connection *connection() const { return m_connection; }

    // The watchdog runs on this scheduler (the program's by default; null restores it).
    void setScheduler(Scheduler *scheduler);

    // Progress of a transfer, clamped to 0..1 (1 for an empty image).
    static float progressOf(int sentBytes, int imageSize);

public slots:
    // One GATT event of the firmware update service, with the arguments of the
    // connection's receivedGattDataChanged. Events of another address, connection
    // or service are ignored; so is everything while no update runs.
    void onReceivedGattDataChanged(QByteArray data, Tamvorin::Connection *connection, QString address,
                                   QBluetoothUuid serviceUuid, QBluetoothUuid characteristicUuid,
                                   QByteArray writtenData);

signals:
    // progressValue 0..1; state a translated progress text or an untranslated
    // status word.
    void dataTransferProgressChanged(float progressValue, QString state);

private slots:
    // The watchdog: a step got no reply in time.
    void onUpdateTimeout();
    // Queues one write to a characteristic of the firmware service; nothing else.
    void writeToQorb(QString currentAdress, QByteArray data, QBluetoothUuid characteristicUuid);

private:
    // Whether the connection runs nothing but the action the step follows.
    bool isFree(int followedAction) const;
    void startStep();
    void sizeStep();
    void firstDataStep();
    void sendNextDataChunk();
    void verifyStep();
    void complete();
    void abort();
    void refuse(const QString &reason);
    void finishIdle();
    void startWatchdog(int intervalMs);

    Connection *m_connection;
    int m_updateState = Subscribing;
    bool m_active = false;
    int m_sentBytes = 0;
    int m_imageSize = 0;
    QString m_deviceAddress;
    QString m_firmwareFilePath;
    QByteArray m_firmwareImage;
    // The image checked at start; it becomes firmwareImage when the module
    // accepts the start command.
    QByteArray m_checkedImage;
    int m_remainingRetries = RetryBudget;
    ScheduledTimer m_updateTimer;
};

} // namespace Tamvorin
