#pragma once

#include "ControllerTestRig.h"
#include "connection/FakeConnection.h"

#include "core/connection/DemoAnalyserScreen.h"
#include "core/device/DeviceM6150Extended.h"

#include <QByteArray>
#include <QList>
#include <QSignalSpy>
#include <QString>

// An analyser on a scripted connection as the application's current
// instrument, under a controller of type Controller. The analyser answers
// "DATA1" with a header of deviceType (none when empty) and a few values,
// "DISP_" commands with a demo screen, and other commands with "OK:" and the
// command; timeoutNext makes the next exchange end in a time-out, and
// replies can be held back (deferred) to be finished by the test.
template <class Controller>
struct ScriptedAnalyserRig : ControllerTestRig<Controller>
{
    using Base = ControllerTestRig<Controller>;
    static constexpr char Address[] = "AA";

    ScriptedAnalyserRig()
    {
        connection.setScheduler(&this->scheduler);
        connection.setResponder([this](const TamvorinTest::FakeConnection::Call &call) {
            TamvorinTest::FakeConnection::Outcome outcome;
            if (call.action != Tamvorin::ActionType_WritingSerialData)
                return outcome;
            if (timeoutNext) {
                timeoutNext = false;
                outcome.error = Tamvorin::ErrorType_Timeout;
                return outcome;
            }
            if (call.data == "DATA1")
                outcome.data = data1Reply();
            else if (call.data.startsWith("DISP_"))
                outcome.data = screenReply(call.data);
            else
                outcome.data = "OK:" + call.data;
            return outcome;
        });
    }

    QByteArray data1Reply() const
    {
        QByteArray reply = "240;Quelvaris GmbH\r\n";
        if (!deviceType.isEmpty())
            reply += "241;" + deviceType.toLatin1() + "\r\n";
        reply += "248;01-44-00000\r\n115;10\r\n26;4.6\r\n27;38\r\n";
        return reply;
    }

    QByteArray screenReply(const QByteArray &command)
    {
        screen.applyCommand(command);
        return screen.reply(deviceType, QStringLiteral("12:00:00"),
                            {{QStringLiteral("O2"), QStringLiteral("4.6 %")}, {QStringLiteral("CO"), QStringLiteral("38 ppm")}});
    }

    // Makes the analyser current and connects it; its first "DATA1" (header)
    // has been answered and handled when this returns.
    Tamvorin::DeviceM6150Extended *connectAnalyser()
    {
        this->selectDevice(Tamvorin::SelectableDevice::DeviceType_Skarveth, &connection, QLatin1String(Address));
        analyser()->setScheduler(&this->scheduler);
        analyser()->setClock(&this->clock);
        connection.reportConnectedAddress(QLatin1String(Address));
        connection.reportConnected(true, QLatin1String(Address));
        settle();
        return analyser();
    }
    void disconnectAnalyser()
    {
        connection.reportConnected(false, QLatin1String(Address));
        settle();
    }

    Tamvorin::DeviceM6150Extended *analyser() const { return this->provider.deviceM6150(); }

    // Runs what is due now, queued slots included.
    void settle() { this->scheduler.settle(); }
    // Moves time in steps of the instrument's polling tick.
    void run(int ms)
    {
        for (int passed = 0; passed < ms; passed += Tamvorin::Device::AutoUpdateTickMs)
            this->scheduler.advance(Tamvorin::Device::AutoUpdateTickMs);
        settle();
    }

    // The commands the analyser received, oldest first.
    QList<QByteArray> sentCommands() const
    {
        QList<QByteArray> commands;
        for (const TamvorinTest::FakeConnection::Call &call : connection.calls(Tamvorin::ActionType_WritingSerialData))
            commands << call.data;
        return commands;
    }
    QByteArray lastCommand() const { return sentCommands().value(sentCommands().size() - 1); }

    TamvorinTest::FakeConnection connection{Tamvorin::ConnectionType_Serial};
    Tamvorin::DemoAnalyserScreen screen;
    QString deviceType = QStringLiteral("M4150 R2");
    bool timeoutNext = false;
};
