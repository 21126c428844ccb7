/*
 * Drives an AppletControllerQorbs against a fake sensor module and checks the control packets it
 * writes. A test sets a workflow step or flag on the controller, or emits a button signal from the
 * device, and takeControlWrites() hands back the resulting packets as hex text. Taking them
 * empties the record, so several tests take once to drop the packets of their setup and again to
 * see those of the action under test. Other tests cover the device types the controller accepts
 * and the names it lists for them.
 */
#include "TestEnvironment.h"

#include "SensorModuleRig.h"
#include "connection/FakeConnection.h"

#include "libraries/TamvorinUi/controller/AppletControllerQorbs.h"

#include "core/applet/DataProvider.h"
#include "core/device/DeviceQorbs.h"
#include "core/measurement/QorbsDescriptionDatabase.h"
#include "core/measurement/QorbsGattProfile.h"

#include <QSettings>
#include <QSignalSpy>

using namespace TamvorinUi;
using Tamvorin::BcmStatus;
using Tamvorin::WorkflowState;
using TamvorinTest::FakeConnection;

// Lets the enum travel through the state column of the data table; the macro specialises a Qt
// template, so it has to stand outside the namespaces.
Q_DECLARE_METATYPE(Tamvorin::WorkflowState::WorkflowStateType)

namespace {

// Expected names come from the description database itself, so the family tests check how names
// are grouped, not their wording.
QString typeName(const QString &typeId)
{
    return Tamvorin::qorbsSensorTypeDescription(typeId).description;
}

// A sensor module on a fake transport made current for an AppletControllerQorbs.
struct ModuleRig : SensorModuleRig<AppletControllerQorbs>
{
    // The control packets written since the last call, as hex "len 1 sound indicator".
    QStringList takeControlWrites()
    {
        QStringList packets;
        for (const TamvorinTest::FakeSensorModule::ControlWrite &write : module.takeControlWrites())
            packets << QString::fromLatin1(write.packet.toHex(' '));
        return packets;
    }

    // Bound after the base class has built its module, so a test can select a second device on the
    // same connection.
    FakeConnection &connection = module.connection();
};

} // namespace

class TestAppletControllerQorbs : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and each data row, so no stored setting carries
    // over.
    void init() { QSettings().clear(); }

    void newControllerAcceptsEverySensorModule()
    {
        ModuleRig rig;
        QCOMPARE(rig.controller->compatibleDeviceNames(), QStringList{QStringLiteral("QORBs measurement devices")});
        QCOMPARE(int(rig.controller->compatibleSelectableDevice()), 4);
        // No type list was set on this controller, so 311 is accepted by default.
        rig.identifyAs(QStringLiteral("311"));
        QVERIFY(rig.controller->isCompatible());
    }

    void presetsAreByteExact()
    {
        ModuleRig rig;
        // The constructor takes the indicator first, but the packet carries it last: (0xC5, 0xA0)
        // goes out as "04 01 a0 c5".
        QCOMPARE(rig.controller->errorBcmStatus(), BcmStatus(0xC5, 0xA0));
        QCOMPARE(rig.controller->alarmBcmStatus(), BcmStatus(0xC5, 0xF0));
        QCOMPARE(rig.controller->preMeasurementBcmStatus(), BcmStatus(0xE3, 0x00));
    }

    void indicationFollowsTheAppletState_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<WorkflowState::WorkflowStateType>("state");
        QTest::addColumn<QString>("packet");
        using W = WorkflowState;
        // The flag rows use Settings, which alone gives "00 00", so the bytes expected here come
        // from the flag.
        QTest::newRow("error") << "isError" << W::Settings << "04 01 a0 c5";
        QTest::newRow("pre-error") << "isPreError" << W::Settings << "04 01 00 c5";
        QTest::newRow("notify") << "isNotify" << W::Settings << "04 01 f0 d5";
        QTest::newRow("running") << "isRunning" << W::Settings << "04 01 00 d5";
        QTest::newRow("hold") << "isHold" << W::Settings << "04 01 00 a3";
        QTest::newRow("pre-measurement") << "" << W::PreMeasurement << "04 01 00 e3";
        QTest::newRow("measurement") << "" << W::Measurement << "04 01 00 e5";
        QTest::newRow("post-measurement") << "" << W::PostMeasurement << "04 01 00 f5";
        QTest::newRow("error state") << "" << W::Error << "04 01 00 c2";
        // Settings still writes a packet, of zeros; with no step set at all nothing is written,
        // see noStepWritesNothing().
        QTest::newRow("settings") << "" << W::Settings << "04 01 00 00";
        // Running ranks below a measurement: it gives d5 over Settings, but here the step keeps
        // its own e5.
        QTest::newRow("running in a measurement") << "isRunning" << W::Measurement << "04 01 00 e5";
        // A notice ranks above the step: "f0 d5" replaces the "00 f5" that PostMeasurement gives
        // alone.
        QTest::newRow("notice before the step") << "isNotify" << W::PostMeasurement << "04 01 f0 d5";
    }

    void indicationFollowsTheAppletState()
    {
        QFETCH(QString, flag);
        QFETCH(WorkflowState::WorkflowStateType, state);
        QFETCH(QString, packet);
        ModuleRig rig;
        rig.controller->setWorkflowState(state);
        // setProperty() returns false for a name that is no declared property, so a misspelt flag
        // fails here instead of becoming a dynamic property.
        if (!flag.isEmpty())
            QVERIFY(rig.controller->setProperty(flag.toLatin1().constData(), true));
        const QStringList writes = rig.takeControlWrites();
        QVERIFY(!writes.isEmpty());
        // The step and the flag can each cause a write, so the last packet is the one that shows
        // the final state.
        QCOMPARE(writes.last(), packet);
    }

    void errorWinsOverRunningAndTheStepFollowsWhenItClears()
    {
        ModuleRig rig;
        rig.controller->setWorkflowState(WorkflowState::Measurement);
        rig.controller->setIsRunning(true);
        rig.controller->setIsError(true);
        QCOMPARE(rig.takeControlWrites().last(), QStringLiteral("04 01 a0 c5"));
        rig.controller->setIsError(false);
        // Running is still set when the error clears, yet the single packet written is the step's
        // e5, not the d5 of running.
        QCOMPARE(rig.takeControlWrites(), QStringList{QStringLiteral("04 01 00 e5")});
    }

    void noStepWritesNothing()
    {
        ModuleRig rig;
        rig.controller->updateBcm();
        // Neither a direct update nor a flag change writes anything while no workflow step has
        // been set.
        rig.controller->setIsAlarm(true);
        QVERIFY(rig.takeControlWrites().isEmpty());
    }

    void alarmOnlySendsTheIndicationAgain()
    {
        ModuleRig rig;
        rig.controller->setWorkflowState(WorkflowState::Measurement);
        rig.takeControlWrites();
        rig.controller->setIsAlarm(true);
        // The alarm flag does not send the alarm preset (f0 c5); it makes the controller write the
        // current step's packet once more.
        QCOMPARE(rig.takeControlWrites(), QStringList{QStringLiteral("04 01 00 e5")});
    }

    void connectingModuleShowsTheState()
    {
        ModuleRig rig;
        rig.controller->setWorkflowState(WorkflowState::PostMeasurement);
        // Drops the packet written by the step change, so the one seen next is due to the
        // connection.
        rig.takeControlWrites();
        rig.connectDevice(true);
        QCOMPARE(rig.takeControlWrites(), QStringList{QStringLiteral("04 01 00 f5")});
        rig.connectDevice(false);
        QVERIFY(rig.takeControlWrites().isEmpty());
    }

    void buttonIsAnsweredOnlyByTheVisibleApplet()
    {
        ModuleRig rig;
        QSignalSpy stepRequested(rig.controller.get(), &AppletControllerBase::incrementSubWorkflowStateRequested);
        BcmStatus pressed(0xA3, 0x0B); // button, battery step 5
        emit rig.moduleDevice()->qorbsButtonPressed(pressed);
        emit rig.moduleDevice()->qorbsButtonPressedRepeated(pressed);
        // The applet has not been made visible yet, so both kinds of press go without a reply and
        // without a step request.
        QVERIFY(rig.takeControlWrites().isEmpty());
        QVERIFY(stepRequested.isEmpty());

        rig.controller->setIsVisible(true);
        rig.takeControlWrites();
        emit rig.moduleDevice()->qorbsButtonPressed(pressed);
        // The reply keeps the indicator a3 and turns 0x0B into 0x1a: bit 0 is cleared, bit 4 set
        // and the rest kept.
        QCOMPARE(rig.takeControlWrites(), QStringList{QStringLiteral("04 01 1a a3")});
        QCOMPARE(stepRequested.size(), 1);

        emit rig.moduleDevice()->qorbsButtonPressedRepeated(BcmStatus(0xA3, 0x3B));
        QCOMPARE(rig.takeControlWrites(), QStringList{QStringLiteral("04 01 3a a3")});
        // A repeated press is answered too (0x3B comes back as 0x3a), but it requests no further
        // step, so the count stays at 1.
        QCOMPARE(stepRequested.size(), 1);
    }

    void buttonOfAModuleSelectedLaterIsFollowed()
    {
        ModuleRig rig;
        rig.controller->setIsVisible(true);
        // The device changes after the controller was set up, so the controller has to listen to
        // the new module's button signal.
        rig.selectDevice(Tamvorin::SelectableDevice::DeviceType_QorbsModule, &rig.connection, QStringLiteral("BB"));
        QSignalSpy stepRequested(rig.controller.get(), &AppletControllerBase::incrementSubWorkflowStateRequested);
        emit rig.moduleDevice()->qorbsButtonPressed(BcmStatus(0x80, 0x01));
        QCOMPARE(stepRequested.size(), 1);
    }

    void soundIsPlayedAndTheIndicationRestored()
    {
        ModuleRig rig;
        rig.controller->setWorkflowState(WorkflowState::Measurement);
        rig.takeControlWrites();
        rig.controller->sendBcmSound();
        // The sound packet carries indicator 00, so the step's packet must follow to bring e5
        // back. The extra parentheses keep the comma in the braces from splitting the macro's
        // arguments.
        QCOMPARE(rig.takeControlWrites(), (QStringList{"04 01 10 00", "04 01 00 e5"}));
    }

    void scheduledUpdateComesAfterItsDelay()
    {
        ModuleRig rig;
        rig.controller->setWorkflowState(WorkflowState::Measurement);
        // Written past the controller, so the module shows something other than the step until the
        // scheduled update runs.
        rig.moduleDevice()->writeBcmStatus(rig.controller->alarmBcmStatus());
        rig.takeControlWrites();
        rig.controller->scheduleBcmUpdate(AppletControllerQorbs::SoundIndicationMs);
        rig.controller->scheduleBcmUpdate(2000);
        // Nothing may come at 1249 ms, and the first update is due at 1250. The second follows 750
        // ms later, at 2000, so a later request does not replace an earlier one.
        rig.scheduler.advance(1249);
        QVERIFY(rig.takeControlWrites().isEmpty());
        rig.scheduler.advance(1);
        QCOMPARE(rig.takeControlWrites(), QStringList{QStringLiteral("04 01 00 e5")});
        rig.scheduler.advance(750);
        QCOMPARE(rig.takeControlWrites(), QStringList{QStringLiteral("04 01 00 e5")});
    }

    void familiesOfCompatibleTypesShareAnEntry_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("names");
        // Neighbours of one family are joined with a comma into one entry: 310 and 311 share the
        // first, and 320 starts the second.
        QTest::newRow("one family then another")
            << QStringList{"310", "311", "320"}
            << QStringList{typeName("310") + ", " + typeName("311"), typeName("320")};
        // Joining stops at a change of family, and the order of the list is kept, so 320 and 321
        // stay apart with 310 between them.
        QTest::newRow("family interrupted")
            << QStringList{"320", "310", "321"} << QStringList{typeName("320"), typeName("310"), typeName("321")};
        QTest::newRow("unknown type") << QStringList{"999"} << QStringList{QStringLiteral("Unknown")};
    }

    void familiesOfCompatibleTypesShareAnEntry()
    {
        QFETCH(QStringList, ids);
        QFETCH(QStringList, names);
        ModuleRig rig;
        rig.controller->setCompatibleDeviceTypes(ids);
        QCOMPARE(rig.controller->compatibleDeviceNames(), names);
    }

    void onlyTheListedModuleTypesAreCompatible()
    {
        ModuleRig rig;
        rig.controller->setCompatibleDeviceTypes({QStringLiteral("310"), QStringLiteral("320")});
        rig.identifyAs(QStringLiteral("311"));
        // Shows that the device data has arrived, so the refusal below is due to the unlisted type
        // 311 and not to missing data.
        QVERIFY(rig.controller->hasDeviceData());
        QVERIFY(!rig.controller->isCompatible());
        rig.identifyAs(QStringLiteral("320"));
        QVERIFY(rig.controller->isCompatible());
    }

    void instrumentOfTheDeviceLineIsNeverCompatible()
    {
        ModuleRig rig;
        // No type list is set, which lets sensor modules of any type through, yet this kind of
        // device is still refused after its header has arrived.
        rig.selectDevice(Tamvorin::SelectableDevice::DeviceType_Skarveth);
        rig.deliverHeader();
        QVERIFY(rig.controller->hasDeviceData());
        QVERIFY(!rig.controller->isCompatible());
    }

    void modulesShowMinimumAndMaximumButNoAverage()
    {
        ModuleRig rig;
        rig.identifyAs(QStringLiteral("310"));
        Tamvorin::DataProvider *provider = rig.controller->dataProvider();
        for (int i = 0; i < 4; ++i) {
            QVERIFY(provider->isMinimumVisible(i));
            QVERIFY(provider->isMaximumVisible(i));
        }
        QVERIFY(!provider->isAverageVisible(0));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestAppletControllerQorbs)
#include "tst_appletcontrollerqorbs.moc"
