#include "TestEnvironment.h"

#include "ControllerTestRig.h"
#include "connection/PseudoTerminalPair.h"

#include "applets/measurement/skarveth/SkarvethAppletController.h"
#include "applets/measurement/skarveth/SkarvethDataProvider.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"

#include "core/connection/ConnectionSerial.h"
#include "core/device/DeviceM6150Extended.h"

#include <QSettings>
#include <QSignalSpy>

using namespace TamvorinUi;
using Tamvorin::WorkflowState;
using TamvorinTest::PseudoTerminalPair;
using Rig = ControllerTestRig<SkarvethAppletController>;

namespace {

const QString Responder = QStringLiteral(TAMVORIN_SKARVETH_RESPONDER);
// Real bytes travel through the pseudo-terminals: a reply may take this long.
constexpr int ReplyWaitMs = 5000;

// The live-data applet on the application's device provider, an analyser
// reached through the serial-port transport on one end of a pseudo-terminal
// pair and the simulated analyser on the other. The instrument's polling runs
// on the rig's scheduler; each request waits for its real reply.
struct SerialLineRig : Rig
{
    PseudoTerminalPair pty;
    Tamvorin::ConnectionSerial connection;

    bool start(const QStringList &responderArguments = {})
    {
        if (!pty.start() || !pty.startResponder(Responder, responderArguments)) {
            qWarning() << pty.errorString();
            return false;
        }
        connection.setScheduler(&scheduler);
        const QString port = pty.programEnd();
        connection.setPortLister(
            [port]() { return QList<Tamvorin::SerialPortDescription>{{port, QStringLiteral("Pseudo")}}; });
        return true;
    }

    // Searches the ports and picks the simulated analyser's, as the device control does.
    bool connectAnalyser()
    {
        connection.queueSearchDevices();
        const Tamvorin::SearchResultList results = connection.searchResultList();
        if (results.isEmpty())
            return false;
        provider.createDevice(results.first());
        device()->setScheduler(&scheduler);
        device()->setClock(&clock);
        // Polling switched on before the test's clock was set took its next
        // turn from the system clock: start it again on the test's time.
        if (device()->autoUpdateMeasurementData()) {
            device()->setAutoUpdateMeasurementData(false);
            device()->setAutoUpdateMeasurementData(true);
        }
        device()->connectDevice();
        return connection.isDeviceConnected();
    }

    // Moves time in polling ticks; a request that goes out waits for its reply.
    // Returns false when a reply did not come.
    bool run(int ms)
    {
        for (int passed = 0; passed < ms; passed += Tamvorin::Device::AutoUpdateTickMs) {
            QSignalSpy finished(&connection, &Tamvorin::Connection::errorChanged);
            scheduler.advance(Tamvorin::Device::AutoUpdateTickMs);
            if (connection.currentAction() == Tamvorin::ActionType_WritingSerialData && finished.isEmpty()
                && !finished.wait(ReplyWaitMs))
                return false;
            scheduler.settle();
        }
        return true;
    }

    QString shownValue(int id) const
    {
        for (const Tamvorin::MeasurementEntity &entity : controller->dataProvider()->currentData()) {
            if (entity.description.id == id)
                return entity.value;
        }
        return QStringLiteral("<none>");
    }
};

} // namespace

class TestSkarvethSerialLine : public QObject
{
    Q_OBJECT

private slots:
    void init() { QSettings().clear(); }

    void liveValuesOfTheSerialAnalyserReachTheApplet()
    {
        SerialLineRig rig;
        QVERIFY(rig.start());
        rig.controller->setIsVisible(true);
        QVERIFY(rig.connectAnalyser());
        QVERIFY(rig.controller->isConnected());
        QVERIFY(rig.controller->currentDeviceM6150()->autoUpdateMeasurementData());

        QSignalSpy updates(rig.controller->dataProvider(), &Tamvorin::DataProvider::currentDataChanged);
        QStringList oxygen;
        for (int round = 0; round < 12; ++round) {
            QVERIFY(rig.run(Tamvorin::Device::MeasurementDataIntervalMs));
            oxygen << rig.shownValue(26);
        }
        QVERIFY2(updates.size() >= 5, qPrintable(QString::number(updates.size())));
        oxygen.removeDuplicates();
        oxygen.removeAll(QStringLiteral("<none>"));
        QVERIFY2(oxygen.size() >= 3, qPrintable(oxygen.join(QLatin1Char(' '))));

        QCOMPARE(rig.controller->currentQorbsId(), 10);
        QVERIFY(rig.controller->isCompatible());
        QVERIFY(rig.controller->hasMeasurementData());
        QCOMPARE(rig.controller->workflowState(), WorkflowState::Settings);
        QCOMPARE(rig.device()->serialNumber(), QStringLiteral("07-15-00042"));
    }

    void measurementOverTheSerialLineChartsItsRowsFirst()
    {
        SerialLineRig rig;
        QVERIFY(rig.start({QStringLiteral("--serial"), QStringLiteral("07-15-00077")}));
        rig.controller->setIsVisible(true);
        QVERIFY(rig.connectAnalyser());
        QVERIFY(rig.run(3000 + AppletControllerBase::AvailableConfigurationDebounceMs));
        QCOMPARE(rig.controller->chartConfigurationType()->readStoredGraphY1Selections(), (QList<int>{29, 47, 9}));

        rig.controller->incrementCurrentWorkflowState(true);
        QCOMPARE(rig.controller->workflowState(), WorkflowState::Measurement);
        QVERIFY(rig.run(2000));
        const Tamvorin::MeasurementEntityMultiMap shown = rig.controller->dataProvider()->currentData();
        QVERIFY(!shown.isEmpty());
        QVERIFY2(shown.first().description.title.endsWith(QLatin1String(" graph data")),
                 qPrintable(shown.first().description.title));
        QVERIFY(rig.controller->dataProvider()->isMinimumVisible(0));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestSkarvethSerialLine)
#include "tst_skarvethserialline.moc"
