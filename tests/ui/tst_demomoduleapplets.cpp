/*
 * Runs the applet controllers against the simulated modules of ConnectionDemo, from search and
 * connection to the values an applet shows and the packets it sends. DemoModuleRig owns the
 * connection, the device provider and a manual scheduler, so time passes only when a test advances
 * it. A test creates the rig first, then the applet with the rig's scheduler, and then picks a
 * module. The applet finds that module through the shared device provider. After that, reads and
 * advances alternate, because reads and commands share one queue with a delay per entry.
 */
#include "TestEnvironment.h"

#include "connection/ManualScheduler.h"
#include "device/ManualClock.h"

#include "applets/measurement/airflow/AirFlowAppletController.h"
#include "applets/measurement/airflow/AirFlowDataProvider.h"
#include "applets/measurement/airquality/AirQualityAppletController.h"
#include "applets/measurement/airquality/AirQualityDataProvider.h"
#include "applets/measurement/anodetest/AnodeTestAppletController.h"
#include "applets/measurement/anodetest/AnodeTestDataProvider.h"
#include "applets/measurement/bacterialload/BacterialLoadAppletController.h"
#include "applets/measurement/bacterialload/BacterialLoadDataProvider.h"
#include "applets/measurement/fourpatest/BeepSound.h"
#include "applets/measurement/fourpatest/FourPaTestAppletController.h"
#include "applets/measurement/gasleakage/GasLeakageAppletController.h"
#include "applets/measurement/gasleakage/GasLeakageDataProvider.h"
#include "applets/measurement/fourpatest/FourPaTestDataProvider.h"
#include "applets/measurement/humidity/HumidityAppletController.h"
#include "applets/measurement/humidity/HumidityDataProvider.h"
#include "applets/measurement/pressure/PressureAppletController.h"
#include "applets/measurement/temperature/TemperatureAppletController.h"
#include "applets/measurement/temperature/TemperatureDataProvider.h"
#include "applets/measurement/waterquality/WaterQualityAppletController.h"
#include "applets/measurement/waterquality/WaterQualityDataProvider.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationData.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationDataCollection.h"

#include "core/applet/WorkflowState.h"
#include "core/connection/ConnectionDemo.h"
#include "core/device/DeviceProvider.h"
#include "core/device/DeviceProviderSingleton.h"
#include "core/device/DeviceQorbs.h"
#include "core/measurement/QorbsGattProfile.h"

#include <QSettings>

#include <algorithm>
#include <functional>
#include <memory>

using namespace TamvorinUi;
using Tamvorin::BcmStatus;
using Tamvorin::ConnectionDemo;

namespace {

// Takes the place of the real sound output in the 4 Pa test, so the tests need no audio. It
// reports that it is not playing at any time.
class SilentBeep : public BeepSound
{
public:
    void play() override {}
    bool isPlaying() const override { return false; }
};

// The module applets' controllers by name; an applet joins this test with
// its line here and its rows below.
std::unique_ptr<AppletControllerQorbs> makeController(const QString &name)
{
    // The names are the ones used in the data tables below. A name without a branch ends in the
    // null pointer at the end of the function.
    if (name == QLatin1String("pressure"))
        return std::make_unique<PressureAppletController>();
    if (name == QLatin1String("4 Pa test")) {
        // Built as the concrete type because the beep sound has to be exchanged before the
        // controller is handed out through its base class.
        auto controller = std::make_unique<FourPaTestAppletController>();
        controller->setBeepSound(std::make_unique<SilentBeep>());
        return controller;
    }
    if (name == QLatin1String("air flow"))
        return std::make_unique<AirFlowAppletController>();
    if (name == QLatin1String("air quality"))
        return std::make_unique<AirQualityAppletController>();
    if (name == QLatin1String("humidity"))
        return std::make_unique<HumidityAppletController>();
    if (name == QLatin1String("gas leakage"))
        return std::make_unique<GasLeakageAppletController>();
    if (name == QLatin1String("temperature"))
        return std::make_unique<TemperatureAppletController>();
    return nullptr;
}

// The zero point of the controllers that set one.
bool setZeroPoint(AppletControllerQorbs *controller)
{
    // Called by name, since the tests hold the controller through its base class. The result is
    // false if the controller has no such invokable method. Within one thread the call runs at
    // once, so its effects are there on return.
    return QMetaObject::invokeMethod(controller, "setZeroPoint");
}

// A demo module searched, picked and connected as the device control does it,
// with time in the test's hand; the control packets the module received are
// logged with their time.
struct DemoModuleRig
{
    // One write as the module received it: the scheduler's time at arrival, not at sending, and
    // the raw bytes.
    struct Packet
    {
        qint64 atMs;
        QByteArray bytes;
    };

    // Declared first because the clock and the connection both work from it, and so it is
    // destroyed after them.
    TamvorinTest::ManualScheduler scheduler;
    TamvorinTest::ManualClock clock{&scheduler};
    ConnectionDemo connection;
    Tamvorin::DeviceProvider provider;
    QList<Packet> packets;

    DemoModuleRig()
    {
        // The provider is installed for the whole process. The destructor takes it out again, as
        // otherwise the singleton would keep a pointer to a provider that went away with the rig.
        Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(&provider);
        connection.setScheduler(&scheduler);
        connection.setClock([this]() { return clock.now(); });
        // Listens on the receiving side of the demo connection, so a packet counts once it has
        // arrived and not when it is queued.
        QObject::connect(&connection, &Tamvorin::Connection::receivedGattDataChanged, &connection,
                         [this](const QByteArray &, Tamvorin::Connection *, const QString &, const QBluetoothUuid &,
                                const QBluetoothUuid &characteristic, const QByteArray &written) {
                             // Writes to other characteristics are left out, which lets the tests
                             // compare exact packet counts.
                             if (characteristic == Tamvorin::QorbsGatt::controlCharacteristic())
                                 packets.append({scheduler.now(), written});
                         });
        connection.queueSearchDevices();
        // Lets the queued search finish, so the result list is filled by the time the constructor
        // returns.
        scheduler.advance(ConnectionDemo::SearchDelayMs);
    }
    ~DemoModuleRig() { Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(nullptr); }

    Tamvorin::DeviceQorbs *pick(const QString &address)
    {
        // Finds the module by its address in the search results. The returned device belongs to
        // the provider, and the pointer is null if no result has that address.
        for (const Tamvorin::SearchResult &result : connection.searchResultList()) {
            if (result.address != address)
                continue;
            provider.createDevice(result);
            Tamvorin::DeviceQorbs *module = provider.deviceQorbs();
            // Scheduler and clock are set before connecting, so that everything the connection
            // starts already runs on the test's time.
            module->setScheduler(&scheduler);
            module->setClock(&clock);
            module->connectDevice();
            scheduler.advance(ConnectionDemo::ConnectDelayMs);
            // The header, and whatever the device reads after it.
            module->updateDeviceData();
            const int reads = int(Tamvorin::QorbsGatt::DeviceInformationReadOrder.size());
            // Ten times the number of device information reads, each with its delay, is far more
            // than the header and those reads take. The spare time costs nothing, as it is only
            // simulated.
            scheduler.advance(10 * reads * ConnectionDemo::GattDelayMs);
            return module;
        }
        return nullptr;
    }

    // One value read, answered by the module after its delay (the queue is idle).
    bool read(Tamvorin::DeviceQorbs *module)
    {
        // Counts signals instead of noting that one came. A missing record and a doubled one both
        // make the result false.
        int records = 0;
        const QMetaObject::Connection counter = QObject::connect(
                module, &Tamvorin::Device::measurementDataChanged, module, [&records]() { ++records; });
        module->updateMeasurementData();
        // Waits for exactly one delay. If a packet were still queued ahead of the read, the record
        // would come too late, which is why many tests advance by another delay before calling
        // this.
        scheduler.advance(ConnectionDemo::GattDelayMs);
        // The lambda refers to a local variable, so it must be disconnected before the function
        // returns.
        QObject::disconnect(counter);
        return records == 1;
    }
};

} // namespace

class TestDemoModuleApplets : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so that no applet starts with settings
    // stored by an earlier case.
    void init() { QSettings().clear(); }

    // One row per demo module and controller.
    void demoModuleInItsApplet_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("controller");
        QTest::addColumn<bool>("compatible");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("axisUnit");
        // The limits and unit are those of the first chart's Y1 axis. In the pressure applet they
        // depend on the module: -1000 to 2000 here and -20 to 20 for the other modules.
        QTest::newRow("1 (333) pressure") << "1" << "pressure" << true << -1000.0 << 2000.0 << 11;
        // An incompatible module still leaves the applet with a usable chart, so these rows expect
        // limits too. The 4 Pa test has the same ones for each module listed.
        QTest::newRow("1 (333) 4 Pa test") << "1" << "4 Pa test" << false << -10.0 << 10.0 << 10;
        QTest::newRow("2 (385) pressure") << "2" << "pressure" << true << -20.0 << 20.0 << 11;
        QTest::newRow("3 (280) pressure") << "3" << "pressure" << false << -20.0 << 20.0 << 11;
        QTest::newRow("3 (280) 4 Pa test") << "3" << "4 Pa test" << false << -10.0 << 10.0 << 10;
        QTest::newRow("1 (333) air flow") << "1" << "air flow" << false << -50.0 << 50.0 << 28;
        QTest::newRow("2 (385) air flow") << "2" << "air flow" << false << -50.0 << 50.0 << 28;
        QTest::newRow("1 (333) air quality") << "1" << "air quality" << false << 0.0 << 10000.0 << 2;
        QTest::newRow("3 (280) air quality") << "3" << "air quality" << false << 0.0 << 10000.0 << 2;
        QTest::newRow("3 (280) humidity") << "3" << "humidity" << true << 0.0 << 100.0 << 1;
        QTest::newRow("1 (333) humidity") << "1" << "humidity" << false << 0.0 << 100.0 << 1;
        QTest::newRow("3 (280) gas leakage") << "3" << "gas leakage" << false << 0.0 << 2000.0 << 2;
        QTest::newRow("1 (333) gas leakage") << "1" << "gas leakage" << false << 0.0 << 2000.0 << 2;
        // For a module it cannot use, the temperature applet falls back to -50..400. Modules 3 and
        // 211 below get ranges of their own.
        QTest::newRow("1 (333) temperature") << "1" << "temperature" << false << -50.0 << 400.0 << 8;
        QTest::newRow("3 (280) temperature") << "3" << "temperature" << true << -40.0 << 80.0 << 8;
        QTest::newRow("211 temperature") << "211" << "temperature" << true << -50.0 << 1150.0 << 8;
        QTest::newRow("211 pressure") << "211" << "pressure" << false << -20.0 << 20.0 << 11;
        QTest::newRow("136 humidity") << "136" << "humidity" << true << 0.0 << 100.0 << 1;
        QTest::newRow("136 air quality") << "136" << "air quality" << true << 0.0 << 10000.0 << 2;
        // The same module is accepted by the humidity and air quality applets above, but not by
        // this one, which then shows the fallback range.
        QTest::newRow("136 temperature") << "136" << "temperature" << false << -50.0 << 400.0 << 8;
        QTest::newRow("410 air flow") << "410" << "air flow" << true << -50.0 << 50.0 << 28;
        QTest::newRow("410 pressure") << "410" << "pressure" << true << -20.0 << 20.0 << 11;
        QTest::newRow("410 humidity") << "410" << "humidity" << false << 0.0 << 100.0 << 1;
        QTest::newRow("110 gas leakage") << "110" << "gas leakage" << true << 0.0 << 2000.0 << 2;
        QTest::newRow("110 4 Pa test") << "110" << "4 Pa test" << false << -10.0 << 10.0 << 10;
        QTest::newRow("310 4 Pa test") << "310" << "4 Pa test" << true << -10.0 << 10.0 << 10;
        QTest::newRow("310 gas leakage") << "310" << "gas leakage" << false << 0.0 << 2000.0 << 2;
    }

    void demoModuleInItsApplet()
    {
        QFETCH(QString, address);
        QFETCH(QString, controller);
        QFETCH(bool, compatible);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, axisUnit);
        DemoModuleRig rig;
        // Created after the rig and therefore destroyed before it, while the provider is still
        // installed.
        std::unique_ptr<AppletControllerQorbs> applet = makeController(controller);
        QVERIFY(applet);
        // Set before a module is picked, because the applet reacts to the new device during
        // pick().
        applet->setScheduler(&rig.scheduler);
        Tamvorin::DeviceQorbs *module = rig.pick(address);
        QVERIFY(module);
        QVERIFY(module->isConnected());
        // Nothing hands the module to the applet directly. That it is the current one shows that
        // the applet followed the provider.
        QCOMPARE(applet->currentDeviceQorbs(), module);
        // pick() has read the device information, but no measurement has been asked for yet.
        QVERIFY(applet->hasDeviceData());
        QCOMPARE(applet->isCompatible(), compatible);

        applet->configureGraph();
        ChartConfigurationDataCollection *collection = applet->chartConfigurationDataCollection();
        // Checked first, as the lines below use record 0.
        QVERIFY(collection->count() > 0);
        QCOMPARE(collection->at(0)->axisY1().minimum(), minimum);
        QCOMPARE(collection->at(0)->axisY1().maximum(), maximum);
        QCOMPARE(collection->at(0)->axisY1().unit(), axisUnit);
    }

    // The methane module "110" in the gas-leakage applet: it warms up, finds
    // a puff of gas, is overloaded by the strong one, and the module's button
    // acknowledges that; the baseline starts again after it.
    void gasModuleWarmsUpFindsGasAndOverloads()
    {
        // The rig comes before the applet, so the applet is gone before the provider it uses.
        DemoModuleRig rig;
        GasLeakageAppletController applet;
        applet.setScheduler(&rig.scheduler);
        Tamvorin::DeviceQorbs *module = rig.pick(QStringLiteral("110"));
        QVERIFY(module);
        QVERIFY(applet.isCompatible());
        // Visible from here on, as it would be on its page, before the first value arrives.
        applet.setIsVisible(true);
        using State = GasLeakageSensorState;
        // Holds changes of state only, so many readings in the same state leave one entry and the
        // order can be compared exactly.
        QList<State::SensorStateType> states;
        double highest = 0.0;
        // Ends at the overload. The limit of 40 reads turns a module that never overloads into a
        // failed comparison instead of an endless loop.
        for (int read = 0; read < 40 && applet.sensorState() != State::SensorState_Overload; ++read) {
            // Gives a packet the applet may have queued after the last record time to leave,
            // because read() allows for one delay only.
            rig.scheduler.advance(ConnectionDemo::GattDelayMs);
            QVERIFY(rig.read(module));
            if (states.isEmpty() || states.last() != applet.sensorState())
                states << applet.sensorState();
            const Tamvorin::MeasurementEntityMultiMap shown = applet.gasLeakageDataProvider()->currentData();
            // There is a single row with key 1 in each of the states, warm-up and overload
            // included.
            QCOMPARE(shown.keys(), QList<int>{1});
            // Values from the warm-up and the overload are not gas readings of interest here and
            // would spoil the maximum.
            if (applet.sensorState() == State::SensorState_Measurement)
                highest = std::max(highest, shown.value(1).value.toDouble());
        }
        QCOMPARE(states, (QList<State::SensorStateType>{State::SensorState_Warmup, State::SensorState_Measurement,
                                                        State::SensorState_Overload}));
        QVERIFY(applet.isError());
        // A puff of a few hundred ppm before the overload.
        QVERIFY(highest > 300.0 && highest < 2500.0);

        // Emptied so that an acknowledgement found below must have been sent after the button was
        // pressed.
        rig.packets.clear();
        // The module's button signal is raised by hand with its current status, since nobody
        // presses a button in the simulation.
        emit module->qorbsButtonPressed(module->bcmStatus());
        // Behind the sound packets of the overload.
        rig.scheduler.advance(10 * ConnectionDemo::GattDelayMs);
        // Sound packets may surround the command, so any packet will do. The text is compared at
        // the end because control bytes come before it.
        QVERIFY(std::any_of(rig.packets.cbegin(), rig.packets.cend(),
                            [](const DemoModuleRig::Packet &packet) { return packet.bytes.endsWith("Z_HRV_ACK"); }));
        // The baseline is back at its start value right after the acknowledgement, before another
        // record has been read.
        QCOMPARE(applet.gasLeakageDataProvider()->baseline(), 255.0);
        rig.scheduler.advance(ConnectionDemo::GattDelayMs);
        QVERIFY(rig.read(module));
        // The next record leads straight back to measuring, without a second warm-up, and the
        // error is gone.
        QCOMPARE(applet.sensorState(), State::SensorState_Measurement);
        QVERIFY(!applet.isError());
    }

    // The room pressure module "310" in the 4 Pa test: zeroed, measured for a
    // while; minimum below the room's -3 Pa (gusts), maximum at least 0.
    void roomPressureInTheFourPaTest()
    {
        DemoModuleRig rig;
        FourPaTestAppletController applet;
        // The controller is made here by its own type and not by makeController(), so its sound
        // has to be silenced again.
        applet.setBeepSound(std::make_unique<SilentBeep>());
        applet.setScheduler(&rig.scheduler);
        Tamvorin::DeviceQorbs *module = rig.pick(QStringLiteral("310"));
        QVERIFY(module);
        QVERIFY(applet.isCompatible());
        // A first record is there before the applet becomes visible and the zero point is set.
        QVERIFY(rig.read(module));
        applet.setIsVisible(true);
        QCOMPARE(applet.workflowState(), Tamvorin::WorkflowState::Settings);
        applet.setZeroPoint();
        // Time for the zero command to reach the module before the measurement starts.
        rig.scheduler.advance(ConnectionDemo::GattDelayMs);
        // The argument is the state to be left. Settings leads to Measurement, and the later call
        // with Measurement leads to PostMeasurement.
        applet.incrementWorkflowState(Tamvorin::WorkflowState::Settings);
        QCOMPARE(applet.workflowState(), Tamvorin::WorkflowState::Measurement);
        // Once a second, as the program asks; the beeps' packets go in between.
        for (int read = 0; read < 40; ++read) {
            // Not rig.read(), because beep packets can be queued ahead of the request and the
            // record would miss its single delay. With a full second per step there is room for
            // both.
            module->updateMeasurementData();
            rig.scheduler.advance(1000);
        }
        applet.incrementWorkflowState(Tamvorin::WorkflowState::Measurement);
        QCOMPARE(applet.workflowState(), Tamvorin::WorkflowState::PostMeasurement);
        const Tamvorin::MeasurementEntityMultiMap shown = applet.pressureDataProvider()->currentData();
        // The result rows are picked by key below: 4 is the minimum, 5 the maximum and 6 the
        // difference between them.
        QCOMPARE(shown.keys(), (QList<int>{0, 1, 4, 5, 6}));
        const double minimum = shown.value(4).value.toDouble();
        const double maximum = shown.value(5).value.toDouble();
        QVERIFY(minimum < -4.0 && minimum > -7.0);
        QCOMPARE(maximum, 0.0);
        // The difference is maximum minus minimum and so is positive. A minimum of -5 and a
        // maximum of 0 must give 5.
        QVERIFY(qAbs(shown.value(6).value.toDouble() - (maximum - minimum)) < 1e-9);
        QCOMPARE(shown.value(4).description.unit, 10);
        // Forty steps of one second make 40 seconds on the scheduler. One second is left as
        // tolerance for where the first and last tick fall.
        QVERIFY(applet.measurementProgressTime() >= 39);
    }

    // The anode tester "610": a working anode's current near 1 mA.
    void anodeTesterShowsAWorkingAnode()
    {
        DemoModuleRig rig;
        AnodeTestAppletController applet;
        applet.setScheduler(&rig.scheduler);
        Tamvorin::DeviceQorbs *module = rig.pick(QStringLiteral("610"));
        QVERIFY(module);
        QVERIFY(applet.isCompatible());
        QVERIFY(rig.read(module));
        // A band of 0.1 to either side of 1 mA.
        QVERIFY(applet.anodeCurrent() > 0.9 && applet.anodeCurrent() < 1.1);
        QVERIFY(applet.anodeCurrentValid());
        // Row 1 holds the verdict as text and not as a number.
        QCOMPARE(applet.anodeTestDataProvider()->currentData().value(1).value, QStringLiteral("Anode OK"));
    }

    // The bacterial-load module "530" reports a few hundred cfu/ml; a set
    // value sent in service mode is what it reports from then on, until it
    // is connected again.
    void bacterialLoadModuleTakesASetValue()
    {
        DemoModuleRig rig;
        BacterialLoadAppletController applet;
        applet.setScheduler(&rig.scheduler);
        Tamvorin::DeviceQorbs *module = rig.pick(QStringLiteral("530"));
        QVERIFY(module);
        QVERIFY(applet.isCompatible());
        QVERIFY(rig.read(module));
        // The simulated module reports exactly 420 until it is told otherwise, so the value can be
        // compared without a tolerance.
        QCOMPARE(applet.bacterialLoadValue(), 420.0);
        const Tamvorin::MeasurementEntityMultiMap data = applet.bacterialLoadDataProvider()->currentData();
        QCOMPARE(data.keys(), (QList<int>{0, 1, 2, 3, 4}));
        // The status of row 0 follows the value: a notice at 420 and, further down, missing at
        // 5532.
        QCOMPARE(data.value(0).status, int(Tamvorin::MeasurementEntity::EntityStatus_Notice));

        // Without test commands allowed the call is refused and returns false. The unchanged 420
        // below shows that nothing reached the module either.
        QVERIFY(!applet.writeCustomCommand(QStringLiteral("Z_SV_5532")));
        rig.scheduler.advance(ConnectionDemo::GattDelayMs);
        QVERIFY(rig.read(module));
        QCOMPARE(applet.bacterialLoadValue(), 420.0);

        applet.setTestCommandsAllowed(true);
        QVERIFY(applet.writeCustomCommand(QStringLiteral("Z_SV_5532")));
        // The command must have arrived before the next read is queued, so that the record already
        // carries the set value.
        rig.scheduler.advance(ConnectionDemo::GattDelayMs);
        QVERIFY(rig.read(module));
        // The number at the end of the command comes back as the reading, 5532 for "Z_SV_5532".
        QCOMPARE(applet.bacterialLoadValue(), 5532.0);
        QCOMPARE(applet.bacterialLoadDataProvider()->currentData().value(0).status,
                 int(Tamvorin::MeasurementEntity::EntityStatus_Missing));
    }

    // What the temperature applet shows of the demo modules with a temperature.
    void temperatureOfDemoModules()
    {
        DemoModuleRig rig;
        TemperatureAppletController applet;
        applet.setScheduler(&rig.scheduler);
        Tamvorin::DeviceQorbs *humidity = rig.pick(QStringLiteral("3"));
        QVERIFY(humidity);
        QVERIFY(rig.read(humidity));
        Tamvorin::MeasurementEntityMultiMap shown = applet.temperatureDataProvider()->currentData();
        // This module has one temperature and so fills a single row, number 0.
        QCOMPARE(shown.keys(), QList<int>{0});
        QCOMPARE(shown.value(0).value, QStringLiteral("27.3"));
        QCOMPARE(shown.value(0).description.unit, 8);

        // A second module is picked with the same rig and applet, so the applet has to change over
        // from the first one. The earlier pointer is not used after this.
        Tamvorin::DeviceQorbs *probes = rig.pick(QStringLiteral("211"));
        QVERIFY(probes);
        QVERIFY(applet.isCompatible());
        for (int read = 0; read < 5; ++read) {
            rig.scheduler.advance(ConnectionDemo::GattDelayMs);
            QVERIFY(rig.read(probes));
            shown = applet.temperatureDataProvider()->currentData();
            // Two probes give two rows, and row 2 is the difference between them.
            QCOMPARE(shown.keys(), (QList<int>{0, 1, 2}));
            const double flow = shown.value(0).value.toDouble();
            const double back = shown.value(1).value.toDouble();
            // Worked out again from the texts shown: second probe minus first, with one decimal.
            // With 60.0 in row 0 and 56.1 in row 1, row 2 must read "-3.9".
            QCOMPARE(shown.value(2).value, QString::number(back - flow, 'f', 1));
            // The second probe is the colder one in each reading, so the difference stays
            // negative.
            QVERIFY(back - flow <= -2.5 && back - flow >= -5.5);
        }
    }

    // The pitot module "410" in a circular duct: a measurement of some reads
    // gives the means of velocity and volume flow with the module's own
    // pitot factor, temperature and barometer; its offset is gone after "Z_ZERO".
    void airFlowOnThePitotModule()
    {
        DemoModuleRig rig;
        AirFlowAppletController applet;
        applet.setScheduler(&rig.scheduler);
        Tamvorin::DeviceQorbs *module = rig.pick(QStringLiteral("410"));
        QVERIFY(module);
        QVERIFY(applet.isCompatible());
        // A record is read before the applet is shown, and another one after it, so that the
        // applet has also handled one while visible in Settings.
        QVERIFY(rig.read(module));
        applet.setIsVisible(true);
        QCOMPARE(applet.workflowState(), Tamvorin::WorkflowState::Settings);
        // Lets packets queued when the applet became visible go out first, so that the read is
        // answered after one delay.
        rig.scheduler.advance(ConnectionDemo::GattDelayMs);
        QVERIFY(rig.read(module));
        QVERIFY(applet.useInternalPitotFactor());
        // The shape is chosen first, and then its dimension and area are entered. All of it
        // happens in Settings, before the measurement starts.
        applet.setCurrentTestObjectShape(AirFlowDataProvider::Shape_Circular);
        applet.setShapeDiameter(200.0); // mm
        // In square metres, from a diameter of 0.2 m: 3.14159 / 4 * 0.2 * 0.2 = 0.0314159.
        applet.setShapeCrossSection(0.0314159); // as the page computes it
        AirFlowDataProvider *provider = applet.airFlowDataProvider();
        QVERIFY(qAbs(provider->shapeCrossSection() - 0.0314159) < 1e-6);

        // Row 2 is the pressure, about 0.6 hPa. The velocities expected below are derived from it.
        const double pressure = provider->currentData().value(2).value.toDouble();
        QVERIFY(pressure > 0.5 && pressure < 0.7);

        // Moves on from whatever state the applet is in: here from Settings to Measurement, and
        // after the loop to PostMeasurement.
        applet.incrementCurrentWorkflowState();
        QCOMPARE(applet.workflowState(), Tamvorin::WorkflowState::Measurement);
        QList<double> velocities;
        for (int read = 0; read < 12; ++read) {
            rig.scheduler.advance(ConnectionDemo::GattDelayMs);
            QVERIFY(rig.read(module));
            const Tamvorin::MeasurementEntityMultiMap data = provider->currentData();
            // The multimap can hold several rows under key 0. Only the visible ones are velocities
            // on show, and these are collected to work out the mean independently.
            for (const Tamvorin::MeasurementEntity &row : data.values(0)) {
                if (row.description.visible)
                    velocities << row.value.toDouble();
            }
            QCOMPARE(data.value(3).description.unit, 11); // barometer
            QCOMPARE(data.value(4).description.unit, 8);  // air temperature
        }
        // At least one visible velocity per read. It also keeps the division by the list's size
        // below from dividing by zero.
        QVERIFY(velocities.size() >= 12);
        double sum = 0.0;
        // Velocity is the root of twice the pressure over the air density. 60 Pa and about 1.16
        // kg/m³ at 21 °C and 981 hPa give the root of 103, or some 10.2 m/s.
        for (double v : std::as_const(velocities)) {
            // 0.6 hPa with turbulence at about 21 °C and 981 hPa: near 10 m/s.
            QVERIFY2(v > 8.5 && v < 11.5, qPrintable(QString::number(v)));
            sum += v;
        }
        applet.incrementCurrentWorkflowState();
        QCOMPARE(applet.workflowState(), Tamvorin::WorkflowState::PostMeasurement);
        const Tamvorin::MeasurementEntityMultiMap result = provider->currentData();
        // After the measurement the keys have new meanings. Row 0 is now the mean velocity and row
        // 1 the mean volume flow, so rows must not be carried over from the loop above.
        QCOMPARE(result.keys(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        QVERIFY(result.value(0).description.name.endsWith(QLatin1String("Air Flow")));
        // The mean of the velocities shown during the measurement (and of the
        // pass that started it).
        const double mean = result.value(0).value.toDouble();
        // The provider's mean also includes the pass that started the measurement, which the list
        // lacks. The two can therefore differ slightly, and 0.2 is allowed.
        QVERIFY2(qAbs(mean - sum / velocities.size()) < 0.2, qPrintable(result.value(0).value));
        const double meanFlow = result.value(1).value.toDouble();
        // Area times velocity times 3600 gives cubic metres per hour. For this duct the limits of
        // 8.5 and 11.5 m/s become about 961 and 1301.
        QVERIFY2(meanFlow > 0.0314159 * 3600.0 * 8.5 && meanFlow < 0.0314159 * 3600.0 * 11.5,
                 qPrintable(result.value(1).value));
        QCOMPARE(result.value(5).value, QStringLiteral("1.0"));
        // The area is shown rounded to six decimals, so 0.0314159 becomes 0.031416.
        QCOMPARE(result.value(7).value, QStringLiteral("0.031416 m²"));
    }

    // The room-air module "136": warm-up after the connect, then carbon
    // dioxide from about 600 ppm with dew point and absolute humidity; a
    // calibration is reported as one until it is over.
    void airQualityOnTheRoomAirModule()
    {
        DemoModuleRig rig;
        AirQualityAppletController applet;
        applet.setScheduler(&rig.scheduler);
        // A second applet on the same scheduler and provider. It follows the same module without
        // being told and is compared with the first one below.
        HumidityAppletController humidity;
        humidity.setScheduler(&rig.scheduler);
        Tamvorin::DeviceQorbs *module = rig.pick(QStringLiteral("136"));
        QVERIFY(module);
        QVERIFY(applet.isCompatible());
        applet.setIsVisible(true);
        QVERIFY(rig.read(module));
        // The first record after connecting still belongs to the warm-up, and the gas value is
        // shown as dashes instead of a number.
        QCOMPARE(applet.sensorState(), AirQualitySensorState::SensorState_Warmup);
        AirQualityDataProvider *provider = applet.airQualityDataProvider();
        QCOMPARE(provider->currentData().value(0).value, QStringLiteral("----"));
        // Temperature and humidity do not wait for the gas sensor.
        QCOMPARE(provider->currentData().value(5).status, int(Tamvorin::MeasurementEntity::EntityStatus_Valid));

        // Starts at 1 for the read already made. The limit of 50 ends the loop if the warm-up does
        // not, and the state check after it then fails.
        int reads = 1;
        while (applet.sensorState() == AirQualitySensorState::SensorState_Warmup && reads < 50) {
            // Room for packets sent on a change of state, so that the read stays alone in the
            // queue.
            rig.scheduler.advance(ConnectionDemo::GattDelayMs);
            QVERIFY(rig.read(module));
            ++reads;
        }
        QCOMPARE(applet.sensorState(), AirQualitySensorState::SensorState_Measurement);
        const Tamvorin::MeasurementEntityMultiMap data = provider->currentData();
        // Rows 1 and 2 are not filled for this module, so its rows are looked up by key and not by
        // position.
        QCOMPARE(data.keys(), (QList<int>{0, 3, 4, 5, 6}));
        const double co2 = data.value(0).value.toDouble();
        QVERIFY2(co2 > 580.0 && co2 < 640.0, qPrintable(data.value(0).value));
        // Row 4 is the air temperature and row 3 the relative humidity. They are the two inputs of
        // the dew point in row 5.
        const double t = data.value(4).value.toDouble();
        const double rh = data.value(3).value.toDouble();
        const Tamvorin::MeasurementEntity dewPoint = data.value(5);
        QCOMPARE(dewPoint.description.name, QStringLiteral("Dew point"));
        // Magnus over water: about 9 °C at 21 °C and 45 %.
        QVERIFY2(dewPoint.value.toDouble() > 8.0 && dewPoint.value.toDouble() < 10.5, qPrintable(dewPoint.value));
        // Holds for any humidity below 100 %, whatever the exact formula.
        QVERIFY(dewPoint.value.toDouble() < t);
        QVERIFY(rh > 40.0 && rh < 50.0);
        QCOMPARE(data.value(6).description.unit, 6);

        // The humidity applet sees the same air.
        QVERIFY(humidity.isCompatible());
        const Tamvorin::MeasurementEntityMultiMap air = humidity.humidityDataProvider()->currentData();
        QCOMPARE(air.keys(), (QList<int>{0, 1, 2, 3}));
        // Compared as text, so both applets must arrive at the same dew point and also write it
        // with the same decimals.
        QCOMPARE(air.value(2).value, dewPoint.value);

        // Calibration in fresh air.
        applet.setCalibrationMode(true);
        // Calibration mode has to be switched on before the calibration is started.
        applet.startCalibration();
        // The command and the sound's end go out first.
        rig.scheduler.advance(AppletControllerQorbs::SoundIndicationMs + 2 * ConnectionDemo::GattDelayMs);
        // This first read already counts towards the calibration's total, which is why the loop
        // below starts at 1.
        QVERIFY(rig.read(module));
        QCOMPARE(applet.sensorState(), AirQualitySensorState::SensorState_Calibration);
        // With N calibration reads the loop adds N - 1 to the one above. The last of them is the
        // N-th, after which the module must be measuring again.
        for (int read = 1; read < Tamvorin::DemoInstrumentSimulation::RoomAirCalibrationReads; ++read) {
            // The end of the calibration sounds: its packets go out between the reads.
            rig.scheduler.advance(AppletControllerQorbs::SoundIndicationMs + 2 * ConnectionDemo::GattDelayMs);
            QVERIFY(rig.read(module));
        }
        QCOMPARE(applet.sensorState(), AirQualitySensorState::SensorState_Measurement);
        // Rising slowly as the room fills.
        QVERIFY(provider->currentData().value(0).value.toDouble() > co2 - 15.0);
    }

    // The zero point on a demo module: the exact packet leaves, the next
    // value record carries its indication (the short sound 1 is played, not
    // kept), and the applet's normal indication follows 1250 ms later.
    void zeroPointOnDemoModule_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("controller");
        // Chosen from the controllers that set a zero point. The pressure applet is tried on two
        // modules and the air flow applet on its pitot module.
        QTest::newRow("1 (333) pressure") << "1" << "pressure";
        QTest::newRow("2 (385) pressure") << "2" << "pressure";
        QTest::newRow("410 air flow") << "410" << "air flow";
    }

    void zeroPointOnDemoModule()
    {
        QFETCH(QString, address);
        QFETCH(QString, controller);
        DemoModuleRig rig;
        std::unique_ptr<AppletControllerQorbs> applet = makeController(controller);
        applet->setScheduler(&rig.scheduler);
        Tamvorin::DeviceQorbs *module = rig.pick(address);
        QVERIFY(module);
        QVERIFY(rig.read(module));
        // The zero point is set only after a record has arrived, as it would be on the page.
        QVERIFY(applet->hasMeasurementData());
        applet->setIsVisible(true);
        QCOMPARE(applet->workflowState(), Tamvorin::WorkflowState::Settings);
        // Becoming visible may have queued packets. They leave here, so that the read below is
        // answered in time.
        rig.scheduler.advance(ConnectionDemo::GattDelayMs);
        QVERIFY(rig.read(module));
        // Settings: the module shows nothing; battery step 7.
        QCOMPARE(module->bcmStatus(), BcmStatus(0x00, 0x0E));
        // From here on the packet count is exact: one for the zero point and one for the
        // indication restored after it.
        rig.packets.clear();

        // The time of the request. The later moments are all worked out from it, so the reads in
        // between do not shift them.
        const qint64 start = rig.scheduler.now();
        QVERIFY(setZeroPoint(applet.get()));
        rig.scheduler.advance(ConnectionDemo::GattDelayMs);
        QCOMPARE(rig.packets.size(), 1);
        // The first byte, 0x0c, is 12 and equals the packet's length: six leading bytes and the
        // six letters of "Z_ZERO".
        QCOMPARE(rig.packets.at(0).bytes, QByteArray("\x0c\x01\x10\xd0\x07\xfd" "Z_ZERO"));

        QVERIFY(rig.read(module));
        // The module reports the new indication 0xD0 in its next record. The second byte is still
        // 0x0E, so the battery part is untouched.
        QCOMPARE(module->bcmStatus(), BcmStatus(0xD0, 0x0E));
        QCOMPARE(rig.connection.simulation().indicator(), quint8(0xD0));

        // Stops one millisecond before the indication ends. With 1250 ms and two delays of d
        // already gone, it advances by 1249 - 2d.
        rig.scheduler.advance(int(start + AppletControllerQorbs::SoundIndicationMs - 1 - rig.scheduler.now()));
        // Still the status sent with the zero command. Its two values, 0x10 and 0xd0, are the
        // third and fourth bytes of the packet above.
        QCOMPARE(module->lastWrittenBcmStatus(), BcmStatus(0xD0, 0x10));
        // The last millisecond. The applet writes its normal status at once, but the packet needs
        // one more delay to reach the module.
        rig.scheduler.advance(1);
        QCOMPARE(module->lastWrittenBcmStatus(), BcmStatus());
        rig.scheduler.advance(ConnectionDemo::GattDelayMs);
        QCOMPARE(rig.packets.size(), 2);
        const qint64 restoredAt = start + AppletControllerQorbs::SoundIndicationMs;
        // Arrival is the end of the indication plus the delay of one write, so the restoring
        // neither comes early nor waits for the next read.
        QCOMPARE(rig.packets.at(1).atMs, restoredAt + ConnectionDemo::GattDelayMs);
        QCOMPARE(rig.packets.at(1).bytes, QByteArray::fromHex("04010000"));
        QVERIFY(rig.read(module));
        // Back to the state from before the zero point, now as reported by the module itself.
        QCOMPARE(module->bcmStatus(), BcmStatus(0x00, 0x0E));
    }

    // The water-quality module "510" in tap water: a single pH and EC
    // measurement to its report, then a conductivity calibration with the
    // 1413 µS/cm solution back to Settings with the module's new cell factor.
    void waterQualityModuleMeasuresAndCalibrates()
    {
        DemoModuleRig rig;
        WaterQualityAppletController applet;
        applet.setScheduler(&rig.scheduler);
        // This applet needs the clock as well as the scheduler. Both run on the same simulated
        // time, so measured durations agree with the timers.
        applet.setClock(&rig.clock);
        Tamvorin::DeviceQorbs *module = rig.pick(QStringLiteral("510"));
        QVERIFY(module);
        QVERIFY(applet.isCompatible());
        QVERIFY(applet.phModePossible());
        QVERIFY(applet.newFirmwareVersionDetected());
        // The cell factor the module starts with. The calibration below changes it and the factory
        // reset brings it back.
        QCOMPARE(applet.kFactorLow(), 1.16);
        // Both records, then a second apart, as the device polls.
        const auto read = [&rig, module]() {
            int records = 0;
            const QMetaObject::Connection counter = QObject::connect(
                    module, &Tamvorin::Device::measurementDataChanged, module, [&records]() { ++records; });
            // Does the same as DemoModuleRig::read(), but puts up with a filled queue and makes
            // each call last about a second.
            module->updateMeasurementData();
            // Commands written before wait in the same queue.
            int waited = 0;
            // Waits in steps of 100 ms until the record is there, for 6 seconds at most. If none
            // comes, the result below is false.
            for (; records == 0 && waited < 6000; waited += 100)
                rig.scheduler.advance(100);
            QObject::disconnect(counter);
            // Fills up the rest of the second. A record after 300 ms is followed by another 700
            // ms, and one that took longer than a second by nothing.
            if (waited < 1000)
                rig.scheduler.advance(1000 - waited);
            return records == 1;
        };
        QVERIFY(read());
        applet.setIsVisible(true);
        QCOMPARE(applet.workflowState(), Tamvorin::WorkflowState::Settings);
        // Returns the texts of the commands sent since the last call and empties the log, so each
        // check sees only its own step.
        const auto commandsSent = [&rig]() {
            QStringList commands;
            for (const DemoModuleRig::Packet &packet : std::as_const(rig.packets)) {
                // A packet of up to six bytes carries a status but no text, such as the four-byte
                // one in the zero point test. In longer ones the command starts after the sixth
                // byte.
                if (packet.bytes.size() > 6)
                    commands << QString::fromLatin1(packet.bytes.mid(6));
            }
            rig.packets.clear();
            return commands;
        };
        // Called for its emptying only, so that commands from connecting and opening the applet do
        // not appear in the first comparison.
        commandsSent();

        applet.startSingleAutoMeasurement();
        // The measurement ends by itself when its values are settled or its time is up. 130 reads
        // of about a second are the limit for a run that does not end.
        for (int second = 0; second < 130 && applet.workflowState() == Tamvorin::WorkflowState::Measurement; ++second)
            QVERIFY(read());
        QCOMPARE(applet.workflowState(), Tamvorin::WorkflowState::PostMeasurement);
        QCOMPARE(applet.currentMeasurementState(), WqMeasurementStates::MEASUREMENT_STATE_finished);
        QVERIFY(applet.isHold());
        // The command ending in E is sent before and after the one ending in P, so the module ends
        // in the mode it started the run with.
        QCOMPARE(commandsSent(), (QStringList{"S_MEASUR_E", "S_MEASUR_P", "S_MEASUR_E"}));
        // One more read after the end, so that the report is checked as it stands with the values
        // on hold.
        QVERIFY(read());
        const Tamvorin::MeasurementEntityMultiMap report = applet.waterQualityDataProvider()->currentData();
        QCOMPARE(report.keys(), (QList<int>{1, 3, 4, 5, 7, 9, 10, 11, 12, 13}));
        // Tap water at 14.2 °C: about 640 µS/cm at 25 °C, pH 7.6.
        const double conductivity = report.value(1).value.toDouble();
        QVERIFY2(conductivity > 600.0 && conductivity < 700.0, qPrintable(report.value(1).value));
        QVERIFY2(qAbs(report.value(7).value.toDouble() - 7.6) < 0.1, qPrintable(report.value(7).value));

        // Leaves the report and returns to Settings, from where the calibration can start.
        applet.stopSingleAutoMeasurement();
        QCOMPARE(applet.workflowState(), Tamvorin::WorkflowState::Settings);
        // The mode selects the calibration point and has to be set before startCalibration().
        applet.setCurrentCalibrationMode(WqCalibrationStates::CALIBRATION_STATE_ec1413);
        QList<int> states;
        // Connected after the mode is set and before the start, so the list holds the changes of
        // this one calibration.
        QObject::connect(&applet, &WaterQualityAppletController::currentCalibrationStateChanged, &applet,
                         [&states](WqCalibrationStates::CalibrationStateType state) { states << state; });
        applet.startCalibration();
        // A calibration runs in the PreMeasurement state, and leaving that state marks its end in
        // the loop below.
        QCOMPARE(applet.workflowState(), Tamvorin::WorkflowState::PreMeasurement);
        for (int second = 0; second < 30 && applet.workflowState() == Tamvorin::WorkflowState::PreMeasurement;
             ++second)
            QVERIFY(read());
        // The complete path through the calibration. It ends in 0, together with the return to
        // Settings.
        QCOMPARE(states, (QList<int>{3, 4, 6, 11, 0}));
        QCOMPARE(applet.workflowState(), Tamvorin::WorkflowState::Settings);
        // The mode applied again after the report, the point's parameter, the point.
        QCOMPARE(commandsSent(), (QStringList{"S_MEASUR_E", "S_MEASUR_E", "S_ECCALX101413"}));
        QVERIFY(read());
        // The module's new factor is 1.18. Only the low factor moves with this point, and the high
        // one keeps 1.16.
        QVERIFY2(qAbs(applet.kFactorLow() - 1.18) < 1e-6, qPrintable(QString::number(applet.kFactorLow())));
        QVERIFY2(qAbs(applet.kFactorHigh() - 1.16) < 1e-6, qPrintable(QString::number(applet.kFactorHigh())));

        // The factory calibration restores the nominal factor.
        applet.sendEcCalibrationFactoryReset();
        // Sending the reset sets the applet's factor to 0 at once. It stays there until the module
        // has reported its own again.
        QCOMPARE(applet.kFactorLow(), 0.0);
        // Gives the reset command time to arrive, after which the next read brings back 1.16.
        rig.scheduler.advance(ConnectionDemo::GattDelayMs);
        QVERIFY(read());
        QVERIFY2(qAbs(applet.kFactorLow() - 1.16) < 1e-6, qPrintable(QString::number(applet.kFactorLow())));
    }
};

// The controllers are tested without a window or QML page, so an application without a GUI is
// enough.
TAMVORIN_TEST_GUILESS_MAIN(TestDemoModuleApplets)
#include "tst_demomoduleapplets.moc"
