#pragma once

#include "BlueRadioSerialProfile.h"
#include "ConnectionTypes.h"
#include "DeviceReplyFraming.h"
#include "Scheduler.h"

#include <QBluetoothUuid>
#include <QByteArray>
#include <QObject>
#include <QString>

namespace Tamvorin {

class Connection;

// Carries one serial command of the analyser text protocol over the serial-over-GATT
// stream of a BlueRadios module and collects the reply from its notifications.
// The GATT steps run as sub-actions of the connection's running serial write; the
// end of the command is reported once, with writeFinished.
//
// First command on a link: indications on for both notifying characteristics, the
// mode byte 01, a pause, then the command in pieces of at most 20 bytes with a zero
// byte after the last one. Later commands go straight to the pieces. A command ends
// with the framed reply, with error 8 when no reply comes within two reply-timer
// intervals, or with the error of a failed GATT step.
class BlueRadioSerialProtocol : public QObject
{
    Q_OBJECT
public:
    enum State {
        State_NotSetUp = 0,
        State_WritingFirstDescriptor = 1,
        State_WritingSecondDescriptor = 2,
        State_WritingMode = 3,
        State_Ready = 4,     // ready, or sending the command piece by piece
        State_Receiving = 5, // command sent, collecting the reply
    };
    Q_ENUM(State)

    explicit BlueRadioSerialProtocol(Connection *connection);
    ~BlueRadioSerialProtocol() override;

    State state() const { return m_state; }
    QString boundAddress() const { return m_boundAddress; }
    int missedReplies() const { return m_missedReplies; }
    bool isReceiving() const { return m_receiving; }
    // A command was handed over and has not been reported finished yet.
    bool isCommandPending() const { return m_commandPending; }
    QByteArray lastReply() const { return m_lastReply; }
    bool isReplyTimerActive() const { return m_replyTimer.isActive(); }
    int replyTimerInterval() const { return m_replyTimer.interval(); }

    const BlueRadioSerialTiming &timing() const { return m_timing; }
    void setTiming(const BlueRadioSerialTiming &timing);
    void setScheduler(Scheduler *scheduler);

public slots:
    // Sends one command; called by the connection's serial write.
    virtual void writeData(QString address, QByteArray data);
    virtual void onConnectionSubErrorChanged(Tamvorin::ErrorType subError, Tamvorin::ActionType subErrorAction,
                                             Tamvorin::Connection *connection, QString address);
    virtual void onReceivedGattDataChanged(QByteArray receivedData, Tamvorin::Connection *connection,
                                           QString address, QBluetoothUuid serviceUuid,
                                           QBluetoothUuid characteristicUuid);
    void onReadTimeout();
    void onWriteRetryTimeout();
    void onCurrentActionChanged(Tamvorin::ActionType currentAction, Tamvorin::Connection *connection,
                                QString address);

signals:
    // dataToWrite is the command when it was shorter than 20 bytes, else its last
    // piece without the zero byte (empty when its length was a multiple of 20).
    void writeFinished(Tamvorin::ErrorType errorStatus, QString address, QByteArray dataToWrite,
                       QByteArray dataReceived);

private:
    void scheduleStep(int delayMs, Scheduler::Task step, bool settle = false);
    void cancelStep();
    void writeSetupDescriptor(const QBluetoothUuid &characteristicUuid);
    void startSetup();
    void modeWritten();
    void sendNextPiece();
    void collectReply(const QByteArray &receivedData);
    void deliverReply(const QByteArray &reply);
    void finishCommand(ErrorType error, const QByteArray &reply);
    void resetLink();

    Connection *m_connection;
    State m_state = State_NotSetUp;
    const bool m_useSubActions = true;
    QString m_boundAddress;
    QByteArray m_dataToWrite;
    QByteArray m_command; // the whole command, for telling the reply format
    QByteArray m_piece;
    QByteArray m_lastReply;
    DeviceReplyCollector m_receiveBuffer; // notification bytes of the current reply
    QByteArray m_reply;
    bool m_receiving = false;
    bool m_commandPending = false;
    int m_missedReplies = 0;
    BlueRadioSerialTiming m_timing;
    Scheduler *m_scheduler;
    Scheduler::TaskId m_stepTask = 0;
    bool m_stepIsSettle = false;
    ScheduledTimer m_replyTimer;
    ScheduledTimer m_writeRetryTimer;
};

} // namespace Tamvorin
