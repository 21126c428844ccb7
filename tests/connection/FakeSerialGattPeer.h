#pragma once

#include "connection/FakeConnection.h"
#include "connection/ManualScheduler.h"

#include <QStringList>

#include <functional>

// The instrument end of the serial-over-GATT stream: takes the descriptor, mode and
// command writes of a FakeConnection, puts the command together from its pieces and
// answers with notifications on the reply characteristic, each a few milliseconds
// after the last piece. Steps can be made to fail once.
class FakeSerialGattPeer
{
public:
    FakeSerialGattPeer(TamvorinTest::FakeConnection &connection, TamvorinTest::ManualScheduler &scheduler);

    // Notifications that answer a command; the default frames "OK:<command>" with a length.
    std::function<QList<QByteArray>(const QByteArray &command)> answer;
    bool silent = false;     // answer nothing
    int replyDelayMs = 5;    // first notification after the last piece

    // The next write of this kind fails with the error.
    enum Step { FirstDescriptor, SecondDescriptor, ModeWrite, PieceWrite };
    void failNext(Step step, Tamvorin::ErrorType error) { m_failStep = step; m_failError = error; }

    // "cccd first 0200", "cccd reply 0200", "mode 01", "piece <hex>" in order of arrival.
    QStringList traffic;
    QList<qint64> trafficTimes;
    QList<QByteArray> commands;

    static QList<QByteArray> framedReply(const QByteArray &payload, int chunkSize = 20);

private:
    TamvorinTest::FakeConnection::Outcome respond(const TamvorinTest::FakeConnection::Call &call);
    Tamvorin::ErrorType failure(Step step);
    void sendAnswer(const QByteArray &command);

    TamvorinTest::FakeConnection &m_connection;
    TamvorinTest::ManualScheduler &m_scheduler;
    QByteArray m_assembling;
    int m_failStep = -1;
    Tamvorin::ErrorType m_failError = Tamvorin::ErrorType_NoError;
};
