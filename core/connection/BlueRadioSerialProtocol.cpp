#include "BlueRadioSerialProtocol.h"

#include "Connection.h"
#include "DeviceReplyFraming.h"

namespace Tamvorin {

using namespace BlueRadioSerialProfile;

BlueRadioSerialProtocol::BlueRadioSerialProtocol(Connection *connection)
    : QObject(nullptr)
    , m_connection(connection)
    , m_scheduler(connection->scheduler())
    , m_replyTimer(this, [this]() { onReadTimeout(); }, true)
    , m_writeRetryTimer(this, [this]() { onWriteRetryTimeout(); }, false)
{
    m_replyTimer.setScheduler(m_scheduler);
    m_writeRetryTimer.setScheduler(m_scheduler);
    m_replyTimer.setInterval(m_timing.initialReplyTimeout);
    m_writeRetryTimer.setInterval(m_timing.writeRetryDelay);

    // Queued, so that every reaction runs after the completion handler that caused it.
    connect(connection, &Connection::subErrorChanged, this, &BlueRadioSerialProtocol::onConnectionSubErrorChanged,
            Qt::QueuedConnection);
    connect(connection, &Connection::receivedGattDataChanged, this,
            &BlueRadioSerialProtocol::onReceivedGattDataChanged, Qt::QueuedConnection);
    // Direct: a reset, connect or disconnect that ends at once lets the next queued
    // write start in the same turn. Delivered later, its notice would tear down the
    // link under that newer command (which then never ended); taken at once, the
    // link is reset before the next command arrives.
    connect(connection, &Connection::currentActionChanged, this, &BlueRadioSerialProtocol::onCurrentActionChanged,
            Qt::DirectConnection);
}

BlueRadioSerialProtocol::~BlueRadioSerialProtocol()
{
    cancelStep();
}

void BlueRadioSerialProtocol::setTiming(const BlueRadioSerialTiming &timing)
{
    const bool initial = m_replyTimer.interval() == m_timing.initialReplyTimeout;
    m_timing = timing;
    m_replyTimer.setInterval(initial ? timing.initialReplyTimeout : timing.replyTimeout);
    m_writeRetryTimer.setInterval(timing.writeRetryDelay);
}

void BlueRadioSerialProtocol::setScheduler(Scheduler *scheduler)
{
    cancelStep();
    m_scheduler = scheduler ? scheduler : Scheduler::system();
    m_replyTimer.setScheduler(m_scheduler);
    m_writeRetryTimer.setScheduler(m_scheduler);
}

// --- delayed steps ------------------------------------------------------------------

void BlueRadioSerialProtocol::scheduleStep(int delayMs, Scheduler::Task step, bool settle)
{
    cancelStep();
    m_stepIsSettle = settle;
    m_stepTask = m_scheduler->schedule(delayMs, this, [this, step = std::move(step)]() {
        m_stepTask = 0;
        m_stepIsSettle = false;
        step();
    });
}

void BlueRadioSerialProtocol::cancelStep()
{
    if (m_stepTask != 0)
        m_scheduler->cancel(m_stepTask);
    m_stepTask = 0;
    m_stepIsSettle = false;
}

// --- command ------------------------------------------------------------------------

void BlueRadioSerialProtocol::writeData(QString address, QByteArray data)
{
    if (m_boundAddress.isEmpty()) {
        m_boundAddress = address;
        m_state = State_NotSetUp;
    }
    m_dataToWrite = data;
    m_command = data;
    m_commandPending = true;

    // An empty address names no instrument: nothing is linked.
    if (m_boundAddress.isEmpty() || m_connection->connectedAddress() != m_boundAddress) {
        finishCommand(ErrorType_NotConnected, QByteArray());
        return;
    }

    switch (m_state) {
    case State_NotSetUp:
    case State_WritingFirstDescriptor:
        startSetup();
        break;
    case State_WritingSecondDescriptor:
    case State_WritingMode:
        // The set-up under way sends the command when it is done.
        break;
    case State_Ready:
    case State_Receiving:
        if (m_receiving) {
            // Reply bytes of an earlier command are still coming in: abandon them and
            // send this command again a little later.
            m_replyTimer.stop();
            m_writeRetryTimer.start(m_timing.writeRetryDelay);
        } else {
            m_state = State_Ready;
            m_receiveBuffer.clear();
            m_replyTimer.start();
            sendNextPiece();
        }
        break;
    }
}

void BlueRadioSerialProtocol::startSetup()
{
    m_state = State_WritingFirstDescriptor;
    scheduleStep(m_timing.setupStepDelay,
                 [this]() { writeSetupDescriptor(firstNotificationCharacteristicUuid()); });
}

void BlueRadioSerialProtocol::writeSetupDescriptor(const QBluetoothUuid &characteristicUuid)
{
    m_connection->writeGattDescriptor(m_boundAddress, serviceUuid(), characteristicUuid,
                                      clientConfigurationDescriptorUuid(), enableIndicationsValue(),
                                      m_useSubActions);
}

void BlueRadioSerialProtocol::modeWritten()
{
    m_state = State_Ready;
    scheduleStep(
        m_timing.modeSettleDelay, [this]() { writeData(m_boundAddress, m_dataToWrite); }, true);
}

void BlueRadioSerialProtocol::sendNextPiece()
{
    if (!m_commandPending)
        return; // the command has ended (a raw reply may come before all pieces are out)
    QByteArray piece;
    if (m_dataToWrite.size() >= MaxPieceSize) {
        piece = m_dataToWrite.left(MaxPieceSize);
        m_dataToWrite.remove(0, MaxPieceSize);
    } else {
        piece = m_dataToWrite + QByteArray(1, '\0');
        m_state = State_Receiving;
    }
    m_piece = piece;
    scheduleStep(m_timing.pieceDelay, [this, piece]() {
        m_connection->writeGatt(m_boundAddress, serviceUuid(), commandCharacteristicUuid(), piece, m_useSubActions);
    });
    m_replyTimer.start(m_timing.replyTimeout);
}

void BlueRadioSerialProtocol::finishCommand(ErrorType error, const QByteArray &reply)
{
    // The state is settled before the signal: the connection's queue may hand over
    // the next command from inside it.
    if (!m_commandPending)
        return;
    m_commandPending = false;
    cancelStep();
    m_writeRetryTimer.stop();
    emit writeFinished(error, m_boundAddress, m_dataToWrite, reply);
}

// --- connection signals -----------------------------------------------------------------

void BlueRadioSerialProtocol::onConnectionSubErrorChanged(ErrorType subError, ActionType subErrorAction,
                                                          Connection *connection, QString address)
{
    if (connection != m_connection || address != m_boundAddress || subErrorAction == ActionType_Idle)
        return;

    if (subError != ErrorType_NoError) {
        if (!m_commandPending)
            return;
        const bool inSetup = m_state == State_WritingFirstDescriptor || m_state == State_WritingSecondDescriptor
            || m_state == State_WritingMode || m_stepIsSettle;
        cancelStep();
        m_replyTimer.stop();
        m_receiveBuffer.clear();
        m_receiving = false;
        // A failed set-up step is tried again, from the start, with the next command;
        // a failed piece leaves the link ready for the next command.
        m_state = inSetup ? State_NotSetUp : State_Ready;
        finishCommand(subError, QByteArray());
        return;
    }

    switch (m_state) {
    case State_WritingFirstDescriptor:
        m_state = State_WritingSecondDescriptor;
        scheduleStep(m_timing.setupStepDelay, [this]() { writeSetupDescriptor(replyCharacteristicUuid()); });
        break;
    case State_WritingSecondDescriptor:
        m_state = State_WritingMode;
        scheduleStep(m_timing.setupStepDelay, [this]() {
            m_connection->writeGatt(m_boundAddress, serviceUuid(), modeCharacteristicUuid(), modeSerialValue(),
                                    m_useSubActions);
        });
        break;
    case State_WritingMode:
        // The mode write normally advances the state through its data report first;
        // a transport that sent none still gets its command out.
        modeWritten();
        break;
    case State_NotSetUp:
    case State_Ready:
    case State_Receiving:
        break;
    }
}

void BlueRadioSerialProtocol::onReceivedGattDataChanged(QByteArray receivedData, Connection *connection,
                                                        QString address, QBluetoothUuid serviceUuid,
                                                        QBluetoothUuid characteristicUuid)
{
    if (connection != m_connection || address != m_boundAddress
        || serviceUuid != BlueRadioSerialProfile::serviceUuid())
        return;

    const bool replyBytes = characteristicUuid == replyCharacteristicUuid();
    // In raw reply mode reply bytes are taken even while pieces are still being sent.
    if (replyBytes && m_connection->rawReplyMode() && m_state == State_Ready)
        m_state = State_Receiving;

    if (m_state == State_WritingMode && characteristicUuid == modeCharacteristicUuid())
        modeWritten();
    else if (m_state == State_Ready && characteristicUuid == commandCharacteristicUuid())
        sendNextPiece();
    else if (m_state == State_Receiving && replyBytes)
        collectReply(receivedData);
}

void BlueRadioSerialProtocol::collectReply(const QByteArray &receivedData)
{
    m_replyTimer.start();
    m_receiving = true;
    if (m_receiveBuffer.writtenCommand() != m_command) {
        // The bytes are judged against the command that is waiting now.
        const QByteArray collected = m_receiveBuffer.collected();
        m_receiveBuffer.start(m_command);
        m_receiveBuffer.append(collected);
    }
    // The collector reads each notification once and keeps no more than the
    // largest reply: an instrument that streams without end cannot make every
    // notification slower than the last, nor fill the memory.
    const DeviceReplyCollector::Status status = m_receiveBuffer.append(receivedData);
    if (status == DeviceReplyCollector::Complete) {
        m_reply = m_receiveBuffer.payload();
        m_lastReply = m_reply;
        deliverReply(m_reply);
    } else if (status == DeviceReplyCollector::Overflow) {
        // More bytes than any reply has: the stream carries something else.
        m_replyTimer.stop();
        m_receiveBuffer.clear();
        m_state = State_Ready;
        m_receiving = false;
        finishCommand(ErrorType_InvalidData, QByteArray());
    } else if (m_connection->rawReplyMode() && m_receiveBuffer.payloadLength() == 0) {
        // Raw data packages carry no length: hand out what came.
        m_reply = m_receiveBuffer.collected();
        deliverReply(m_reply);
    }
}

void BlueRadioSerialProtocol::deliverReply(const QByteArray &reply)
{
    m_missedReplies = 0;
    m_replyTimer.stop();
    m_receiveBuffer.clear();
    m_state = State_Ready;
    m_receiving = false;
    finishCommand(ErrorType_NoError, reply);
}

void BlueRadioSerialProtocol::onCurrentActionChanged(ActionType currentAction, Connection *connection,
                                                     QString address)
{
    if (connection != m_connection)
        return;
    switch (currentAction) {
    case ActionType_ConnectingDevice:
        m_missedReplies = 0;
        // A connect to the instrument already connected is refused and keeps the
        // link; any other connect makes a new link that needs its own set-up.
        if (!m_boundAddress.isEmpty() && address != m_connection->connectedAddress())
            resetLink();
        break;
    case ActionType_Resetting:
        resetLink();
        break;
    case ActionType_DisconnectingDevice:
        // The link is gone: the next command after the next connect sets it up
        // again. A disconnect of another address leaves the link as it is.
        if (address == m_boundAddress)
            resetLink();
        break;
    default:
        break;
    }
}

void BlueRadioSerialProtocol::resetLink()
{
    // The connection no longer waits for a command of the old link (a reset or
    // a connect has replaced the serial write); one that still did is ended.
    if (m_commandPending && m_connection->currentAction() == ActionType_WritingSerialData) {
        m_receiving = false;
        finishCommand(ErrorType_NotConnected, QByteArray());
    }
    cancelStep();
    m_replyTimer.stop();
    m_writeRetryTimer.stop();
    m_receiveBuffer.clear();
    m_reply.clear();
    m_piece.clear();
    m_dataToWrite.clear();
    m_command.clear();
    m_receiving = false;
    m_commandPending = false;
    m_missedReplies = 0;
    m_boundAddress.clear();
    m_state = State_NotSetUp;
}

// --- timers -----------------------------------------------------------------------------

void BlueRadioSerialProtocol::onReadTimeout()
{
    if (!m_commandPending) {
        // Nothing is awaited; a stray tick must not end a command that is not there.
        m_replyTimer.stop();
        return;
    }

    if (m_connection->currentAction() == ActionType_DisconnectingDevice) {
        m_replyTimer.stop();
        m_receiveBuffer.clear();
        m_reply.clear();
        m_lastReply.clear();
        m_receiving = false;
        m_state = State_Ready;
        finishCommand(ErrorType_NotConnected, QByteArray());
        return;
    }

    // The first tick without a reply only counts; the next one ends the command.
    // Raw reply mode is bounded the same way.
    if (m_missedReplies > 0) {
        m_replyTimer.stop();
        m_receiveBuffer.clear();
        m_receiving = false;
        m_state = State_Ready;
        if (m_missedReplies < 1000)
            ++m_missedReplies;
        finishCommand(ErrorType_Timeout, QByteArray());
        return;
    }
    ++m_missedReplies;
}

void BlueRadioSerialProtocol::onWriteRetryTimeout()
{
    m_writeRetryTimer.stop();
    m_receiveBuffer.clear();
    m_reply.clear();
    m_lastReply.clear();
    m_receiving = false;
    m_state = State_Ready;
    if (m_commandPending)
        writeData(m_boundAddress, m_dataToWrite);
}

} // namespace Tamvorin
