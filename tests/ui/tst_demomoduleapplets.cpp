#include "TestEnvironment.h"

#include "connection/ManualScheduler.h"
#include "device/ManualClock.h"

#include "applets/measurement/airflow/AirFlowAppletController.h"
#include "applets/measurement/airquality/AirQualityAppletController.h"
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
#include "applets/measurement/pressure/PressureAppletController.h"
#include "applets/measurement/temperature/TemperatureAppletController.h"
#include "applets/measurement/temperature/TemperatureDataProvider.h"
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
    if (name == QLatin1String("pressure"))
        return std::make_unique<PressureAppletController>();
    if (name == QLatin1String("4 Pa test")) {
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
    return QMetaObject::invokeMethod(controller, "setZeroPoint");
}

// A demo module searched, picked and connected as the device control does it,
// with time in the test's hand; the control packets the module received are
// logged with their time.
struct DemoModuleRig
{
    struct Packet
    {
        qint64 atMs;
        QByteArray bytes;
    };

    TamvorinTest::ManualScheduler scheduler;
    TamvorinTest::ManualClock clock{&scheduler};
    ConnectionDemo connection;
    Tamvorin::DeviceProvider provider;
    QList<Packet> packets;

    DemoModuleRig()
    {
        Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(&provider);
        connection.setScheduler(&scheduler);
        connection.setClock([this]() { return clock.now(); });
        QObject::connect(&connection, &Tamvorin::Connection::receivedGattDataChanged, &connection,
                         [this](const QByteArray &, Tamvorin::Connection *, const QString &, const QBluetoothUuid &,
                                const QBluetoothUuid &characteristic, const QByteArray &written) {
                             if (characteristic == Tamvorin::QorbsGatt::controlCharacteristic())
                                 packets.append({scheduler.now(), written});
                         });
        connection.queueSearchDevices();
        scheduler.advance(ConnectionDemo::SearchDelayMs);
    }
    ~DemoModuleRig() { Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(nullptr); }

    Tamvorin::DeviceQorbs *pick(const QString &address)
    {
        for (const Tamvorin::SearchResult &result : connection.searchResultList()) {
            if (result.address != address)
                continue;
            provider.createDevice(result);
            Tamvorin::DeviceQorbs *module = provider.deviceQorbs();
            module->setScheduler(&scheduler);
            module->setClock(&clock);
            module->connectDevice();
            scheduler.advance(ConnectionDemo::ConnectDelayMs);
            // The header, and whatever the device reads after it.
            module->updateDeviceData();
            const int reads = int(Tamvorin::QorbsGatt::DeviceInformationReadOrder.size());
            scheduler.advance(10 * reads * ConnectionDemo::GattDelayMs);
            return module;
        }
        return nullptr;
    }

    // One value read, answered by the module after its delay (the queue is idle).
    bool read(Tamvorin::DeviceQorbs *module)
    {
        int records = 0;
        const QMetaObject::Connection counter = QObject::connect(
                module, &Tamvorin::Device::measurementDataChanged, module, [&records]() { ++records; });
        module->updateMeasurementData();
        scheduler.advance(ConnectionDemo::GattDelayMs);
        QObject::disconnect(counter);
        return records == 1;
    }
};

} // namespace

class TestDemoModuleApplets : public QObject
{
    Q_OBJECT

private slots:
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
        QTest::newRow("1 (333) pressure") << "1" << "pressure" << true << -1000.0 << 2000.0 << 11;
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
        QTest::newRow("1 (333) temperature") << "1" << "temperature" << false << -50.0 << 400.0 << 8;
        QTest::newRow("3 (280) temperature") << "3" << "temperature" << true << -40.0 << 80.0 << 8;
        QTest::newRow("211 temperature") << "211" << "temperature" << true << -50.0 << 1150.0 << 8;
        QTest::newRow("211 pressure") << "211" << "pressure" << false << -20.0 << 20.0 << 11;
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
        std::unique_ptr<AppletControllerQorbs> applet = makeController(controller);
        QVERIFY(applet);
        applet->setScheduler(&rig.scheduler);
        Tamvorin::DeviceQorbs *module = rig.pick(address);
        QVERIFY(module);
        QVERIFY(module->isConnected());
        QCOMPARE(applet->currentDeviceQorbs(), module);
        QVERIFY(applet->hasDeviceData());
        QCOMPARE(applet->isCompatible(), compatible);

        applet->configureGraph();
        ChartConfigurationDataCollection *collection = applet->chartConfigurationDataCollection();
        QVERIFY(collection->count() > 0);
        QCOMPARE(collection->at(0)->axisY1().minimum(), minimum);
        QCOMPARE(collection->at(0)->axisY1().maximum(), maximum);
        QCOMPARE(collection->at(0)->axisY1().unit(), axisUnit);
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
        QVERIFY(applet.anodeCurrent() > 0.9 && applet.anodeCurrent() < 1.1);
        QVERIFY(applet.anodeCurrentValid());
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
        QCOMPARE(applet.bacterialLoadValue(), 420.0);
        const Tamvorin::MeasurementEntityMultiMap data = applet.bacterialLoadDataProvider()->currentData();
        QCOMPARE(data.keys(), (QList<int>{0, 1, 2, 3, 4}));
        QCOMPARE(data.value(0).status, int(Tamvorin::MeasurementEntity::EntityStatus_Notice));

        QVERIFY(!applet.writeCustomCommand(QStringLiteral("Z_SV_5532")));
        rig.scheduler.advance(ConnectionDemo::GattDelayMs);
        QVERIFY(rig.read(module));
        QCOMPARE(applet.bacterialLoadValue(), 420.0);

        applet.setTestCommandsAllowed(true);
        QVERIFY(applet.writeCustomCommand(QStringLiteral("Z_SV_5532")));
        rig.scheduler.advance(ConnectionDemo::GattDelayMs);
        QVERIFY(rig.read(module));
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
        QCOMPARE(shown.keys(), QList<int>{0});
        QCOMPARE(shown.value(0).value, QStringLiteral("27.3"));
        QCOMPARE(shown.value(0).description.unit, 8);

        Tamvorin::DeviceQorbs *probes = rig.pick(QStringLiteral("211"));
        QVERIFY(probes);
        QVERIFY(applet.isCompatible());
        for (int read = 0; read < 5; ++read) {
            rig.scheduler.advance(ConnectionDemo::GattDelayMs);
            QVERIFY(rig.read(probes));
            shown = applet.temperatureDataProvider()->currentData();
            QCOMPARE(shown.keys(), (QList<int>{0, 1, 2}));
            const double flow = shown.value(0).value.toDouble();
            const double back = shown.value(1).value.toDouble();
            QCOMPARE(shown.value(2).value, QString::number(back - flow, 'f', 1));
            QVERIFY(back - flow <= -2.5 && back - flow >= -5.5);
        }
    }

    // The methane module "110" in the gas-leakage applet: it warms up, finds
    // a puff of gas, is overloaded by the strong one, and the module's button
    // acknowledges that; the baseline starts again after it.
    void gasModuleWarmsUpFindsGasAndOverloads()
    {
        DemoModuleRig rig;
        GasLeakageAppletController applet;
        applet.setScheduler(&rig.scheduler);
        Tamvorin::DeviceQorbs *module = rig.pick(QStringLiteral("110"));
        QVERIFY(module);
        QVERIFY(applet.isCompatible());
        applet.setIsVisible(true);
        using State = GasLeakageSensorState;
        QList<State::SensorStateType> states;
        double highest = 0.0;
        for (int read = 0; read < 40 && applet.sensorState() != State::SensorState_Overload; ++read) {
            rig.scheduler.advance(ConnectionDemo::GattDelayMs);
            QVERIFY(rig.read(module));
            if (states.isEmpty() || states.last() != applet.sensorState())
                states << applet.sensorState();
            const Tamvorin::MeasurementEntityMultiMap shown = applet.gasLeakageDataProvider()->currentData();
            QCOMPARE(shown.keys(), QList<int>{1});
            if (applet.sensorState() == State::SensorState_Measurement)
                highest = std::max(highest, shown.value(1).value.toDouble());
        }
        QCOMPARE(states, (QList<State::SensorStateType>{State::SensorState_Warmup, State::SensorState_Measurement,
                                                        State::SensorState_Overload}));
        QVERIFY(applet.isError());
        // A puff of a few hundred ppm before the overload.
        QVERIFY(highest > 300.0 && highest < 2500.0);

        rig.packets.clear();
        emit module->qorbsButtonPressed(module->bcmStatus());
        // Behind the sound packets of the overload.
        rig.scheduler.advance(10 * ConnectionDemo::GattDelayMs);
        QVERIFY(std::any_of(rig.packets.cbegin(), rig.packets.cend(),
                            [](const DemoModuleRig::Packet &packet) { return packet.bytes.endsWith("Z_HRV_ACK"); }));
        QCOMPARE(applet.gasLeakageDataProvider()->baseline(), 255.0);
        rig.scheduler.advance(ConnectionDemo::GattDelayMs);
        QVERIFY(rig.read(module));
        QCOMPARE(applet.sensorState(), State::SensorState_Measurement);
        QVERIFY(!applet.isError());
    }

    // The room pressure module "310" in the 4 Pa test: zeroed, measured for a
    // while; minimum below the room's -3 Pa (gusts), maximum at least 0.
    void roomPressureInTheFourPaTest()
    {
        DemoModuleRig rig;
        FourPaTestAppletController applet;
        applet.setBeepSound(std::make_unique<SilentBeep>());
        applet.setScheduler(&rig.scheduler);
        Tamvorin::DeviceQorbs *module = rig.pick(QStringLiteral("310"));
        QVERIFY(module);
        QVERIFY(applet.isCompatible());
        QVERIFY(rig.read(module));
        applet.setIsVisible(true);
        QCOMPARE(applet.workflowState(), Tamvorin::WorkflowState::Settings);
        applet.setZeroPoint();
        rig.scheduler.advance(ConnectionDemo::GattDelayMs);
        applet.incrementWorkflowState(Tamvorin::WorkflowState::Settings);
        QCOMPARE(applet.workflowState(), Tamvorin::WorkflowState::Measurement);
        // Once a second, as the program asks; the beeps' packets go in between.
        for (int read = 0; read < 40; ++read) {
            module->updateMeasurementData();
            rig.scheduler.advance(1000);
        }
        applet.incrementWorkflowState(Tamvorin::WorkflowState::Measurement);
        QCOMPARE(applet.workflowState(), Tamvorin::WorkflowState::PostMeasurement);
        const Tamvorin::MeasurementEntityMultiMap shown = applet.pressureDataProvider()->currentData();
        QCOMPARE(shown.keys(), (QList<int>{0, 1, 4, 5, 6}));
        const double minimum = shown.value(4).value.toDouble();
        const double maximum = shown.value(5).value.toDouble();
        QVERIFY(minimum < -4.0 && minimum > -7.0);
        QCOMPARE(maximum, 0.0);
        QVERIFY(qAbs(shown.value(6).value.toDouble() - (maximum - minimum)) < 1e-9);
        QCOMPARE(shown.value(4).description.unit, 10);
        QVERIFY(applet.measurementProgressTime() >= 39);
    }

    // The zero point on a demo module: the exact packet leaves, the next
    // value record carries its indication (the short sound 1 is played, not
    // kept), and the applet's normal indication follows 1250 ms later.
    void zeroPointOnDemoModule_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("controller");
        QTest::newRow("1 (333) pressure") << "1" << "pressure";
        QTest::newRow("2 (385) pressure") << "2" << "pressure";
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
        QVERIFY(applet->hasMeasurementData());
        applet->setIsVisible(true);
        QCOMPARE(applet->workflowState(), Tamvorin::WorkflowState::Settings);
        rig.scheduler.advance(ConnectionDemo::GattDelayMs);
        QVERIFY(rig.read(module));
        // Settings: the module shows nothing; battery step 7.
        QCOMPARE(module->bcmStatus(), BcmStatus(0x00, 0x0E));
        rig.packets.clear();

        const qint64 start = rig.scheduler.now();
        QVERIFY(setZeroPoint(applet.get()));
        rig.scheduler.advance(ConnectionDemo::GattDelayMs);
        QCOMPARE(rig.packets.size(), 1);
        QCOMPARE(rig.packets.at(0).bytes, QByteArray("\x0c\x01\x10\xd0\x07\xfd" "Z_ZERO"));

        QVERIFY(rig.read(module));
        QCOMPARE(module->bcmStatus(), BcmStatus(0xD0, 0x0E));
        QCOMPARE(rig.connection.simulation().indicator(), quint8(0xD0));

        rig.scheduler.advance(int(start + AppletControllerQorbs::SoundIndicationMs - 1 - rig.scheduler.now()));
        QCOMPARE(module->lastWrittenBcmStatus(), BcmStatus(0xD0, 0x10));
        rig.scheduler.advance(1);
        QCOMPARE(module->lastWrittenBcmStatus(), BcmStatus());
        rig.scheduler.advance(ConnectionDemo::GattDelayMs);
        QCOMPARE(rig.packets.size(), 2);
        const qint64 restoredAt = start + AppletControllerQorbs::SoundIndicationMs;
        QCOMPARE(rig.packets.at(1).atMs, restoredAt + ConnectionDemo::GattDelayMs);
        QCOMPARE(rig.packets.at(1).bytes, QByteArray::fromHex("04010000"));
        QVERIFY(rig.read(module));
        QCOMPARE(module->bcmStatus(), BcmStatus(0x00, 0x0E));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestDemoModuleApplets)
#include "tst_demomoduleapplets.moc"
