#include "TestEnvironment.h"

#include "ControllerTestRig.h"
#include "connection/PseudoTerminalPair.h"

#include "applets/measurement/remotecontrol/RemoteControlAppletController.h"

#include "libraries/TamvorinUi/remotedisplay/M6150PixmapProvider.h"
#include "libraries/TamvorinUi/remotedisplay/M7250PixmapProvider.h"
#include "libraries/TamvorinUi/remotedisplay/M7250RemoteDisplay.h"

#include "core/connection/ConnectionSerial.h"
#include "core/device/DeviceM6150Extended.h"

#include <QFile>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <sys/types.h>
#include <signal.h>

using namespace TamvorinUi;
using TamvorinTest::PseudoTerminalPair;
using Controller = RemoteControlAppletController;

namespace {

const QString Responder = QStringLiteral(TAMVORIN_SKARVETH_RESPONDER);
const QString StandIn = QStringLiteral(TAMVORIN_M7250_DISPLAY_STANDIN);
constexpr int ReplyWaitMs = 5000;

bool processAlive(qint64 pid)
{
    if (pid <= 0 || ::kill(pid_t(pid), 0) != 0)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
}

// The remote control on a simulated analyser behind the serial-port
// transport on a pseudo-terminal pair; the M7250 line's display program is
// our stand-in. The instrument's polling runs on the rig's scheduler; every
// request waits for its real reply.
struct RemoteSerialRig : ControllerTestRig<Controller>
{
    PseudoTerminalPair pty;
    Tamvorin::ConnectionSerial connection;
    QQmlEngine engine;
    QSignalSpy exchanges{&connection, &Tamvorin::Connection::receivedSerialDataChanged};
    QTemporaryDir logDir;
    QString standInLog = logDir.filePath(QStringLiteral("standin.log"));

    // The stand-in has set up its server (it starts on real time, the rig's runs by hand).
    bool standInListens() const
    {
        QFile file(standInLog);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("listening");
    }

    bool start(const QStringList &responderArguments, const QString &program = StandIn)
    {
        if (!pty.start() || !pty.startResponder(Responder, responderArguments)) {
            qWarning() << pty.errorString();
            return false;
        }
        qputenv("TAMVORIN_STANDIN_LOG", standInLog.toLocal8Bit());
        connection.setScheduler(&scheduler);
        const QString port = pty.programEnd();
        connection.setPortLister(
            [port]() { return QList<Tamvorin::SerialPortDescription>{{port, QStringLiteral("Pseudo")}}; });
        const QString suffix = QString::number(QCoreApplication::applicationPid());
        controller->setRemoteDisplayNames(QStringLiteral("tst_remote_key_") + suffix,
                                          QStringLiteral("tst_remote_server_") + suffix);
        controller->setRemoteDisplayProgram(program);
        controller->setImageProviderEngine(&engine);
        return true;
    }

    bool connectAnalyser()
    {
        connection.queueSearchDevices();
        const Tamvorin::SearchResultList results = connection.searchResultList();
        if (results.isEmpty())
            return false;
        provider.createDevice(results.first());
        device()->setScheduler(&scheduler);
        device()->setClock(&clock);
        device()->connectDevice();
        return connection.isDeviceConnected();
    }

    // Moves time in polling ticks until the condition holds; a request that
    // goes out waits for its reply. False when a reply or the condition did
    // not come within maxMs of the rig's time.
    bool runUntil(const std::function<bool()> &condition, int maxMs)
    {
        for (int passed = 0; passed < maxMs; passed += Tamvorin::Device::AutoUpdateTickMs) {
            if (condition())
                return true;
            QSignalSpy finished(&connection, &Tamvorin::Connection::errorChanged);
            scheduler.advance(Tamvorin::Device::AutoUpdateTickMs);
            if (connection.currentAction() == Tamvorin::ActionType_WritingSerialData && finished.isEmpty()
                && !finished.wait(ReplyWaitMs))
                return false;
            // The display program's start and its socket are real.
            QTest::qWait(2);
            scheduler.settle();
        }
        return condition();
    }

    bool sent(const QByteArray &command) const
    {
        for (const QList<QVariant> &exchange : exchanges) {
            if (exchange.at(3).toByteArray() == command)
                return true;
        }
        return false;
    }
    int count(const QByteArray &command) const
    {
        int found = 0;
        for (const QList<QVariant> &exchange : exchanges)
            found += exchange.at(3).toByteArray() == command ? 1 : 0;
        return found;
    }
};

} // namespace

class TestRemoteControlSerialLine : public QObject
{
    Q_OBJECT

private slots:
    void init() { QSettings().clear(); }

    // An analyser of the M7250 line: the display program starts, the
    // screens come back through the segment, taps and swipes leave as keys,
    // and disconnecting ends the program and asks for one measurement.
    void touchScreenAnalyserIsOperatedThroughTheDisplayProgram()
    {
        RemoteSerialRig rig;
        QVERIFY(rig.start({QStringLiteral("--type"), QStringLiteral("DORVANTIX V1")}));
        rig.controller->setIsVisible(true);
        QVERIFY(rig.connectAnalyser());
        QVERIFY(rig.runUntil([&]() { return rig.controller->m7250RemoteDisplay(); }, 3000));
        M7250RemoteDisplay *display = rig.controller->remoteDisplay();
        QVERIFY(display);
        QTRY_VERIFY_WITH_TIMEOUT(rig.standInListens(), 10000);
        QSignalSpy frames(rig.controller.get(), &Controller::m7250PixmapChanged);
        QVERIFY(rig.runUntil([&]() { return frames.size() >= 2; }, 20000));
        QCOMPARE(display->state(), M7250RemoteDisplay::State_Running);
        QVERIFY(rig.controller->remoteDisplayStatus().isEmpty());
        const QImage screen = rig.controller->m7250Provider()->pixmap().toImage();
        QCOMPARE(screen.size(), QSize(480, 800));
        QVERIFY(screen.pixelColor(240, 84).blue() > 150); // the analyser's title bar

        // A tap in the middle of the screen and the swipes (up, down) of the page.
        rig.controller->touchScreenClicked(240, 400);
        QVERIFY(rig.runUntil([&]() { return rig.sent("DISP_512_240_400") && !rig.controller->isKeyPending(); }, 3000));
        rig.controller->upButtonClicked();
        QVERIFY(rig.runUntil([&]() { return rig.sent("DISP_008") && !rig.controller->isKeyPending(); }, 3000));
        rig.controller->downButtonClicked();
        QVERIFY(rig.runUntil([&]() { return rig.sent("DISP_016"); }, 3000));
        // On the touch screen the polling goes on meanwhile.
        QVERIFY(rig.device()->autoUpdateRemoteDisplayData());

        const qint64 pid = display->processId();
        QVERIFY(processAlive(pid));
        const int data1Before = rig.count("DATA1");
        rig.device()->disconnectDevice();
        QVERIFY(rig.runUntil([&]() { return !rig.controller->isConnected(); }, 2000));
        QVERIFY(!rig.controller->remoteDisplay());
        QTRY_VERIFY_WITH_TIMEOUT(!processAlive(pid), 10000);
        QCOMPARE(rig.count("DATA1"), data1Before + 1);
    }

    // Without its program the page says so, and nothing waits for it.
    void missingDisplayProgramIsShownAsStatus()
    {
        RemoteSerialRig rig;
        QVERIFY(rig.start({QStringLiteral("--type"), QStringLiteral("DORVANTIX V1")},
                          QStringLiteral("/nonexistent/M7250RemoteDisplay/RemoteDisplay")));
        rig.controller->setIsVisible(true);
        QVERIFY(rig.connectAnalyser());
        QSignalSpy status(rig.controller.get(), &Controller::remoteDisplayStatusChanged);
        QVERIFY(rig.runUntil([&]() { return rig.controller->m7250RemoteDisplay(); }, 3000));
        QVERIFY(!status.isEmpty());
        QCOMPARE(rig.controller->remoteDisplay()->state(), M7250RemoteDisplay::State_ProgramMissing);
        QCOMPARE(rig.controller->remoteDisplayStatus(),
                 QStringLiteral("The remote display program \"/nonexistent/M7250RemoteDisplay/RemoteDisplay\" was not found."));
        // The screen keeps being asked for; the keys still work.
        rig.controller->enterButtonClicked();
        QVERIFY(rig.runUntil([&]() { return rig.sent("DISP_002") && !rig.controller->isKeyPending(); }, 3000));
    }

    // An analyser of the M6150 line: its screens are decoded here.
    void analyserScreensAreDecodedOnTheM6150Line()
    {
        RemoteSerialRig rig;
        QVERIFY(rig.start({}));
        rig.controller->setIsVisible(true);
        QVERIFY(rig.connectAnalyser());
        QSignalSpy frames(rig.controller.get(), &Controller::m6150PixmapChanged);
        QVERIFY(rig.runUntil([&]() { return frames.size() >= 2; }, 5000));
        QVERIFY(!rig.controller->m7250RemoteDisplay());
        QVERIFY(!rig.controller->remoteDisplay());
        const QImage screen = rig.controller->m6150Provider()->pixmap().toImage();
        QCOMPARE(screen.size(), QSize(240, 320));
        QCOMPARE(screen.pixelColor(1, 1), QColor(0x00, 0x5E, 0xB8));
        rig.controller->downButtonClicked();
        QVERIFY(rig.runUntil([&]() { return rig.sent("DISP_016") && !rig.controller->isKeyPending(); }, 3000));
        QVERIFY(rig.device()->autoUpdateRemoteDisplayData());
        rig.device()->disconnectDevice();
        QVERIFY(rig.runUntil([&]() { return !rig.controller->isConnected(); }, 2000));
    }
};

TAMVORIN_TEST_GUI_MAIN(TestRemoteControlSerialLine)
#include "tst_remotecontrolserialline.moc"
