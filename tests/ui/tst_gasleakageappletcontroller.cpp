/*
 * Drives a gas leakage applet controller against a fake module: the rig raises the provider's
 * signals by hand and collects the control packets the module receives. State and concentration
 * enter through the provider, button presses through the device, and the outcome is read from
 * packets, spied signals and getters. Packets pile up until they are taken, so tests empty that
 * log before the step they look at. The tone depends on the sound written last, which the tone
 * tests therefore seed, and samples and presses have an effect only while the applet is shown.
 */
#include "TestEnvironment.h"

#include "FakeApplicationController.h"
#include "SensorModuleRig.h"

#include "applets/measurement/gasleakage/GasLeakageAppletController.h"
#include "applets/measurement/gasleakage/GasLeakageDataProvider.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationData.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationDataCollection.h"

#include "core/device/DeviceQorbs.h"

#include <QSettings>
#include <QSignalSpy>

using namespace TamvorinUi;
using Tamvorin::BcmStatus;
using State = GasLeakageSensorState;

// Lets the enum be held in a QVariant, which is how QSignalSpy keeps the arguments read back with
// value<>(), and be used as a type of data column.
Q_DECLARE_METATYPE(TamvorinUi::GasLeakageSensorState::SensorStateType)

namespace {

// Settings group of the controller and also its object name; tests put it in front of a key to
// reach the stored value directly.
const QString Group = QStringLiteral("GasLeakageAppletController");

// The application controller with the change signal of its extended mode.
class AdminApplication : public FakeApplicationController
{
    Q_OBJECT
public:
    using FakeApplicationController::FakeApplicationController;
    // Sets the flag before the signal goes out, so a receiver that reads the field in its slot
    // finds the new value. Writing the field alone changes the mode silently, which
    // rawValueFollowsTheExtendedMode makes use of.
    void setAdmin(bool on)
    {
        admin = on;
        emit adminModeChanged(on);
    }
signals:
    void adminModeChanged(bool adminMode);
};

// The helpers raise the signals of the provider and the device directly, so a test picks state and
// concentration itself; neither a status byte nor the conversion of raw values takes part.
struct GasRig : SensorModuleRig<GasLeakageAppletController>
{
    GasRig()
        : SensorModuleRig<GasLeakageAppletController>(QStringLiteral("110"))
    {
    }

    GasLeakageDataProvider *provider() const { return controller->gasLeakageDataProvider(); }
    void setState(State::SensorStateType state) { emit provider()->deviceSensorStateChanged(state); }
    // The first argument is the raw signal, the second the concentration: sample(160.0) announces
    // 16.0 and 160.0. As the two differ, a controller that took the wrong one would choose another
    // tone.
    void sample(double ppm) { emit provider()->inputDataProcessed(ppm * 0.1, ppm); }
    void press(BcmStatus status = BcmStatus(0xC5, 0x0B)) { emit moduleDevice()->qorbsButtonPressed(status); }
    // Makes the module's last written status carry this sound.
    void lastSound(int sound)
    {
        // Sets nothing but the sound, so the tone packets that build on this status end in 00, as
        // soundPacket expects.
        BcmStatus status;
        status.setSound(sound);
        moduleDevice()->writeBcmStatus(status);
        // Drops the packet just written along with earlier ones, so the next takeWrites returns
        // just what the step under test causes.
        takeWrites();
    }
    // The control packets received since the last call, as hex.
    QStringList takeWrites()
    {
        QStringList packets;
        for (const TamvorinTest::FakeSensorModule::ControlWrite &write : module.takeControlWrites())
            packets << QString::fromLatin1(write.packet.toHex(' '));
        return packets;
    }
};

// The sound fills the upper half of the third byte: 14 << 4 is 224, which gives "04 01 e0 00". The
// width of 2 with '0' as fill turns sound 0 into "00" instead of a single digit.
QString soundPacket(int sound)
{
    return QStringLiteral("04 01 %1 00").arg(sound << 4, 2, 16, QLatin1Char('0'));
}

} // namespace

// A slot ending in _data fills the table for the slot of the same name, which QTest then runs once
// per row, with init before each run.
class TestGasLeakageAppletController : public QObject
{
    Q_OBJECT

private slots:
    // Without this, the CSV format that firstStart stores would be the starting format of
    // controllers in later tests, and the check for an absent key would depend on earlier runs.
    void init() { QSettings().clear(); }

    // The defaults are read while the settings are empty; PDF is merely held, so its key stays
    // absent. A second controller then picks up the stored CSV, because the format is read during
    // construction.
    void firstStart()
    {
        GasRig rig;
        GasLeakageAppletController &controller = *rig.controller;
        QCOMPARE(controller.objectName(), Group);
        QCOMPARE(controller.compatibleDeviceTypes(), QStringList{QStringLiteral("110")});
        QCOMPARE(controller.exportFormatNames(), (QStringList{"PDF", "CSV"}));
        QCOMPARE(controller.currentExportFormatName(), QStringLiteral("PDF"));
        QVERIFY(!QSettings().contains(Group + QStringLiteral("/ExportFormatName")));
        QCOMPARE(controller.sensorState(), State::SensorState_None);
        // Goes through the meta-object, so it fails if the property is renamed or no longer
        // carries the enum.
        QCOMPARE(controller.property("sensorState").value<State::SensorStateType>(), State::SensorState_None);
        QVERIFY(!controller.isSoundMuted());
        QCOMPARE(controller.dataProvider(), controller.gasLeakageDataProvider());
        QVERIFY(!rig.provider()->showRawValue());
        QCOMPARE(rig.provider()->baseline(), GasLeakageDataProvider::StartBaseline);

        QSettings().setValue(Group + QStringLiteral("/ExportFormatName"), QStringLiteral("CSV"));
        GasLeakageAppletController second;
        QCOMPARE(second.currentExportFormatName(), QStringLiteral("CSV"));
    }

    // One controller sees both types in turn, so its answer has to follow the latest
    // identification and not the first.
    void onlyTheGasModuleIsCompatible()
    {
        GasRig rig;
        rig.identifyAs(QStringLiteral("110"));
        QVERIFY(rig.controller->isCompatible());
        rig.identifyAs(QStringLiteral("280"));
        QVERIFY(!rig.controller->isCompatible());
    }

    // The signal carries the new state first and the former one second. Overload, Error and
    // OutOfRange give three signals, the last with Error as its former state; of these three
    // states, isError holds for Overload alone.
    void sensorStateFollowsTheProviderAndOnlyOverloadIsAnError()
    {
        GasRig rig;
        GasLeakageAppletController &controller = *rig.controller;
        QSignalSpy changes(&controller, &GasLeakageAppletController::sensorStateChanged);
        rig.setState(State::SensorState_Overload);
        QCOMPARE(controller.sensorState(), State::SensorState_Overload);
        QVERIFY(controller.isError());
        // The base shows the error on the module.
        QCOMPARE(rig.takeWrites(), QStringList{QStringLiteral("04 01 a0 c5")});
        // The same state a second time must raise no signal, so the count below stays at 1.
        rig.setState(State::SensorState_Overload);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.at(0).at(0).value<State::SensorStateType>(), State::SensorState_Overload);
        QCOMPARE(changes.at(0).at(1).value<State::SensorStateType>(), State::SensorState_None);

        rig.setState(State::SensorState_Error);
        QVERIFY(!controller.isError());
        rig.setState(State::SensorState_OutOfRange);
        QVERIFY(!controller.isError());
        QCOMPARE(changes.size(), 3);
        QCOMPARE(changes.at(2).at(1).value<State::SensorStateType>(), State::SensorState_Error);
    }

    // Lower sounds stand for higher concentrations: 3 just below 2000 ppm, 2 from there on, and 0
    // is silence. The sound before counts too: 310 ppm writes 14 after 15 but 13 after 14, and
    // 1535 ppm writes 5 after 3 but 6 after 5. A sound equal to the last one is not written again.
    void toneFollowsConcentrationStateAndMute_data()
    {
        QTest::addColumn<State::SensorStateType>("state");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<int>("lastSound");
        QTest::addColumn<double>("ppm");
        QTest::addColumn<int>("written"); // -1: nothing written
        const auto M = State::SensorState_Measurement;
        QTest::newRow("same step") << M << false << 15 << 100.0 << -1;
        QTest::newRow("just above zero") << M << false << 15 << 0.001 << -1;
        QTest::newRow("rise one step") << M << false << 15 << 160.0 << 14;
        QTest::newRow("rise two steps: the band's step") << M << false << 15 << 310.0 << 14;
        QTest::newRow("rise one step from one below") << M << false << 14 << 310.0 << 13;
        QTest::newRow("just below the limit") << M << false << 15 << 1999.0 << 3;
        QTest::newRow("limit") << M << false << 15 << 2000.0 << 2;
        QTest::newRow("beyond the limit") << M << false << 3 << 4500.0 << 2;
        QTest::newRow("fall: the band's step") << M << false << 3 << 1535.0 << 5;
        QTest::newRow("fall one step") << M << false << 5 << 1535.0 << 6;
        QTest::newRow("zero") << M << false << 15 << 0.0 << 0;
        QTest::newRow("zero, silent already") << M << false << 0 << 0.0 << -1;
        QTest::newRow("muted") << M << true << 15 << 500.0 << 0;
        QTest::newRow("muted beyond the limit") << M << true << 15 << 2500.0 << 0;
        QTest::newRow("warm-up") << State::SensorState_Warmup << false << 15 << 160.0 << 14;
        QTest::newRow("error") << State::SensorState_Error << false << 15 << 2000.0 << 2;
        QTest::newRow("error muted") << State::SensorState_Error << true << 12 << 500.0 << 0;
        // Without data the concentration is ignored: even 2500 ppm leaves the sound as it is.
        QTest::newRow("no data") << State::SensorState_None << false << 15 << 2500.0 << -1;
        // In OutOfRange and Overload the concentration does not matter either: 100 ppm and 0 ppm
        // both lead to sound 2. When muted, these states write nothing, whereas Measurement and
        // Error write sound 0.
        QTest::newRow("out of range") << State::SensorState_OutOfRange << false << 15 << 100.0 << 2;
        QTest::newRow("overload at zero") << State::SensorState_Overload << false << 0 << 0.0 << 2;
        QTest::newRow("overload, alarm already") << State::SensorState_Overload << false << 2 << 100.0 << -1;
        QTest::newRow("overload muted") << State::SensorState_Overload << true << 15 << 100.0 << -1;
        QTest::newRow("out of range muted") << State::SensorState_OutOfRange << true << 0 << 3000.0 << -1;
    }

    void toneFollowsConcentrationStateAndMute()
    {
        QFETCH(State::SensorStateType, state);
        QFETCH(bool, muted);
        QFETCH(int, lastSound);
        QFETCH(double, ppm);
        QFETCH(int, written);
        GasRig rig;
        rig.controller->setIsVisible(true);
        // The press has to fall into Measurement, where it just mutes; in Overload it would also
        // acknowledge and reset the baseline. The row's own state follows, and the mute survives
        // that change.
        rig.setState(State::SensorState_Measurement);
        if (muted)
            rig.press();
        QCOMPARE(rig.controller->isSoundMuted(), muted);
        rig.setState(state);
        // Comes after the press and the state changes, because a status written by them would
        // replace the seeded sound.
        rig.lastSound(lastSound);

        rig.sample(ppm);
        // Sound 0 is a packet of its own, so the rows mark "no packet" with a negative number,
        // which becomes the empty list here.
        QCOMPARE(rig.takeWrites(), written < 0 ? QStringList() : QStringList{soundPacket(written)});
    }

    // While muted, 500 ppm writes sound 0 and 800 ppm nothing more, as 0 is already the last
    // sound. The zero sample lifts the mute without a packet for the same reason, and 500 ppm then
    // sounds again with 12.
    void zeroConcentrationEndsTheMute()
    {
        GasRig rig;
        rig.controller->setIsVisible(true);
        rig.setState(State::SensorState_Measurement);
        rig.lastSound(15);
        rig.press();
        rig.sample(500.0);
        rig.sample(800.0);
        QCOMPARE(rig.takeWrites(), QStringList{soundPacket(0)});
        rig.sample(0.0);
        QVERIFY(!rig.controller->isSoundMuted());
        QVERIFY(rig.takeWrites().isEmpty());
        rig.sample(500.0);
        QCOMPARE(rig.takeWrites(), QStringList{soundPacket(12)});
    }

    // Overload and OutOfRange send the same packet and reset the baseline, Error sends another
    // command without a reset, and the other states just mute, given as an empty text. The press
    // status 0x0B comes back as 1a: bit 0 is cleared and the upper half holds sound 1.
    void buttonPerSensorState_data()
    {
        QTest::addColumn<State::SensorStateType>("state");
        QTest::addColumn<QString>("packet");
        QTest::addColumn<bool>("baselineReset");
        // Button flag cleared, sound 1, battery and indicator kept; the command behind it.
        QTest::newRow("overload: acknowledge")
            << State::SensorState_Overload << "0f 01 1a c5 0a fd 5a 5f 48 52 56 5f 41 43 4b" << true;
        QTest::newRow("out of range: acknowledge")
            << State::SensorState_OutOfRange << "0f 01 1a c5 0a fd 5a 5f 48 52 56 5f 41 43 4b" << true;
        QTest::newRow("error: power on")
            << State::SensorState_Error << "13 01 1a c5 0e fd 5a 5f 48 52 56 5f 50 4f 57 45 52 4f 4e" << false;
        QTest::newRow("measurement: mute only") << State::SensorState_Measurement << "" << false;
        QTest::newRow("warm-up: mute only") << State::SensorState_Warmup << "" << false;
        QTest::newRow("no data: mute only") << State::SensorState_None << "" << false;
    }

    void buttonPerSensorState()
    {
        QFETCH(State::SensorStateType, state);
        QFETCH(QString, packet);
        QFETCH(bool, baselineReset);
        GasRig rig;
        rig.controller->setIsVisible(true);
        rig.setState(state);
        // Entering a state can write a packet by itself, as Overload does for the error display;
        // it must be gone before the press is judged.
        rig.takeWrites();
        QSignalSpy resets(rig.provider(), &GasLeakageDataProvider::baselineReset);
        QSignalSpy stepRequests(rig.controller.get(), &AppletControllerBase::incrementSubWorkflowStateRequested);

        rig.press(BcmStatus(0xC5, 0x0B)); // button, battery step 5
        QCOMPARE(rig.takeWrites(), packet.isEmpty() ? QStringList() : QStringList{packet});
        QVERIFY(rig.controller->isSoundMuted());
        QCOMPARE(resets.size(), baselineReset ? 1 : 0);
        // The reset hands on the controller's connection state, by which the provider decides
        // whether its held values stay.
        if (baselineReset)
            QCOMPARE(resets.at(0).at(0).toBool(), rig.controller->isConnected());
        // The press is used up by the mute and the state's own action; it must not move the
        // workflow on as well.
        QVERIFY(stepRequests.isEmpty());
    }

    void hiddenAppletIgnoresButtonAndSamples()
    {
        GasRig rig;
        rig.setState(State::SensorState_Overload);
        rig.lastSound(15);
        QSignalSpy resets(rig.provider(), &GasLeakageDataProvider::baselineReset);
        rig.press();
        rig.sample(100.0);
        QVERIFY(rig.takeWrites().isEmpty());
        QVERIFY(!rig.controller->isSoundMuted());
        QVERIFY(resets.isEmpty());

        // The Overload set while hidden is still in force, so 100 ppm brings sound 2 and not a
        // step of the concentration scale.
        rig.controller->setIsVisible(true);
        rig.lastSound(15);
        rig.sample(100.0);
        QCOMPARE(rig.takeWrites(), QStringList{soundPacket(2)});

        // Hidden again: the module keeps the sound it has.
        rig.controller->setIsVisible(false);
        // Removes whatever hiding has written, so the empty list below speaks for the sample
        // alone.
        rig.takeWrites();
        rig.lastSound(15);
        rig.sample(100.0);
        QVERIFY(rig.takeWrites().isEmpty());
        // Shown once more: one connection, one write per sample.
        rig.controller->setIsVisible(true);
        rig.controller->setIsVisible(false);
        rig.controller->setIsVisible(true);
        rig.lastSound(15);
        rig.sample(100.0);
        QCOMPARE(rig.takeWrites(), QStringList{soundPacket(2)});
    }

    // Beginning with the opposite of the present state makes both calls real changes, whichever
    // state the rig starts in. Each reset passes on the new connection state.
    void connectionChangesRestartTheBaseline()
    {
        GasRig rig;
        QSignalSpy resets(rig.provider(), &GasLeakageDataProvider::baselineReset);
        const bool connected = rig.controller->isConnected();
        rig.connectDevice(!connected);
        rig.connectDevice(connected);
        QCOMPARE(resets.size(), 2);
        QCOMPARE(resets.at(0).at(0).toBool(), !connected);
        QCOMPARE(resets.at(1).at(0).toBool(), connected);
    }

    void rawValueFollowsTheExtendedMode()
    {
        GasRig rig;
        AdminApplication application(TamvorinTest::homePath());
        rig.controller->setApplicationController(QVariant::fromValue<QObject *>(&application));
        application.setAdmin(true);
        QVERIFY(rig.provider()->showRawValue());
        application.setAdmin(false);
        QVERIFY(!rig.provider()->showRawValue());

        // Showing the applet in the extended mode shows the raw value.
        application.admin = true;
        // The field was set without a signal, so the provider can learn of the mode just through
        // this call.
        rig.controller->setIsVisible(true);
        QVERIFY(rig.provider()->showRawValue());

        // Another application controller: the first one no longer counts.
        AdminApplication other(TamvorinTest::homePath());
        // The raw value stays on through the handover and through the first controller's signal;
        // the second controller's signal then turns it off.
        rig.controller->setApplicationController(QVariant::fromValue<QObject *>(&other));
        application.setAdmin(false);
        QVERIFY(rig.provider()->showRawValue());
        other.setAdmin(false);
        QVERIFY(!rig.provider()->showRawValue());
    }

    void chartShowsTheConcentration_data()
    {
        QTest::addColumn<QString>("sensorType");
        QTest::newRow("gas module") << "110";
        QTest::newRow("other module") << "333";
    }

    // The module type makes no difference to the chart. The first axis takes selection 0 and ends
    // at 2000, the concentration from which the tone reaches sound 2; the second has no selection
    // and keeps a wide range.
    void chartShowsTheConcentration()
    {
        QFETCH(QString, sensorType);
        GasRig rig;
        rig.identifyAs(sensorType);
        QSignalSpy announced(rig.controller->chartConfigurationDataCollection(),
                             &ChartConfigurationDataCollection::chartConfigurationDataCollectionChanged);
        rig.controller->configureGraph();
        QCOMPARE(announced.size(), 1);
        const ChartConfigurationData *chart = rig.controller->chartConfigurationDataCollection()->at(0);
        QCOMPARE(chart->index(), 0);
        QCOMPARE(chart->axisY1().selections(), QList<int>{0});
        QCOMPARE(chart->axisY1().minimum(), 0.0);
        QCOMPARE(chart->axisY1().maximum(), 2000.0);
        QCOMPARE(chart->axisY1().unit(), 2);
        QVERIFY(chart->axisY2().selections().isEmpty());
        QCOMPARE(chart->axisY2().minimum(), -100000.0);
        QCOMPARE(chart->axisY2().maximum(), 100000.0);
        QCOMPARE(chart->axisY2().unit(), 0);
    }

    // Of the four indices, 0 alone hides its minimum; its maximum and both extremes of 1 to 3 stay
    // visible.
    void concentrationShowsNoMinimum()
    {
        GasRig rig;
        rig.identifyAs(QStringLiteral("110"));
        Tamvorin::DataProvider *provider = rig.controller->dataProvider();
        QVERIFY(!provider->isMinimumVisible(0));
        QVERIFY(provider->isMaximumVisible(0));
        for (int i = 1; i < 4; ++i) {
            QVERIFY(provider->isMinimumVisible(i));
            QVERIFY(provider->isMaximumVisible(i));
        }
    }
};

// The .moc include that follows is needed because AdminApplication and the test class use Q_OBJECT
// inside a .cpp file; without it their meta-object code would be missing at link time.
TAMVORIN_TEST_GUILESS_MAIN(TestGasLeakageAppletController)
#include "tst_gasleakageappletcontroller.moc"
