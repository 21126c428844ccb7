// The controllers of the tightness test and the load test on a fake sensor
// module (and on the demo transport), with a temporary settings store.
#include "TestEnvironment.h"

#include "SensorModuleRig.h"

#include "applets/measurement/MeasurementAppletTypes.h"
#include "applets/measurement/tightness/LoadTestAppletController.h"
#include "applets/measurement/tightness/TightnessAppletController.h"
#include "applets/measurement/tightness/TightnessDataProvider.h"

#include "libraries/TamvorinUi/application/TranslatorSet.h"
#include "libraries/TamvorinUi/charts/AxisConfigurationData.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationData.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationDataCollection.h"
#include "libraries/TamvorinUi/controller/ControllerQmlTypes.h"
#include "libraries/TamvorinUi/dataview/DataViewQmlTypes.h"

#include "core/connection/ConnectionDemo.h"
#include "core/measurement/BcmStatus.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QSettings>
#include <QSignalSpy>

#include <limits>
#include <memory>

using namespace TamvorinUi;
using Tamvorin::WorkflowState;

namespace {

// Each name serves three ends: the settings group the controller writes to, the object name it
// must report, and the choice of controller when passed to Rig.
const QString Tightness = QStringLiteral("TightnessAppletController");
const QString LoadTest = QStringLiteral("LoadTestAppletController");

// The keys of a settings group with their values as text.
QMap<QString, QString> group(const QString &name)
{
    // After beginGroup the keys come back relative to the group, nested ones included, so the
    // chart's values show up as "Graph0/GraphAutoScaleY1". Turning each value into text lets
    // bools, integers and doubles be compared the same way, whether they were just written or read
    // from a file.
    QSettings settings;
    settings.beginGroup(name);
    QMap<QString, QString> values;
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key).toString());
    return values;
}

// A key that is missing reads as an empty string, so a comparison with "" can't tell unset from
// empty; check the keys of group() where that matters.
QString stored(const QString &groupName, const QString &key)
{
    return QSettings().value(groupName + QLatin1Char('/') + key).toString();
}

// Goes past the controllers, straight into the store. Tests use it before a Rig is built, to set
// what the controller finds at its start, and in the middle of a test to spoil a value and see
// whether a setter writes it again. QSettings objects of one process share their changes at once,
// so a controller needs no sync to see them.
void store(const QString &groupName, const QString &key, const QVariant &value)
{
    QSettings().setValue(groupName + QLatin1Char('/') + key, value);
}

// What the first start of a tightness construction leaves in its group:
// the test settings and the keys of its chart configuration.
QMap<QString, QString> firstStartGroup(bool useStabilization)
{
    // The tests compare the whole map, so a key too many fails as surely as one missing: a new
    // stored setting has to be added here. The two controllers differ on their first start in
    // UseStabilization alone; the unit 11 is hPa, the first entry of the unit list.
    return {{"AllowedPressureLoss", "0"},
            {"CurrentTestMedium", ""},
            {"CurrentTestObject", ""},
            {"ExpertMode", "false"},
            {"MaximumMeasurementTime", "600"},
            {"MaximumStabilizationTime", "600"},
            {"PressureUnit", "11"},
            {"UseStabilization", useStabilization ? "true" : "false"},
            {"Graph0/GraphAutoScaleY1", "true"},
            {"Graph0/GraphAutoScaleY2", "true"},
            {"Graph0/GraphCurrentY1MaxRange", "20000"},
            {"Graph0/GraphCurrentY1MinRange", "-20000"},
            {"Graph0/GraphCurrentY2MaxRange", "20000"},
            {"Graph0/GraphCurrentY2MinRange", "-20000"},
            {"Graph0/GraphY1MaxRange", "20000"},
            {"Graph0/GraphY1MinRange", "-20000"},
            {"Graph0/GraphY2MaxRange", "20000"},
            {"Graph0/GraphY2MinRange", "-20000"},
            {"GraphConfigQorbId", "254"},
            {"GraphConfigQorbName", ""},
            {"GraphCount", "1"}};
}

// Either controller on a fake module, reached through the tightness part.
struct Rig
{
    // Builds one of the two module rigs and leaves the other pointer null; a name other than that
    // of the load test gives the tightness controller. The type code is only handed to the module
    // rig, so tests that depend on the device type call identifyAs() as well.
    explicit Rig(const QString &name, const QString &typeCode = QStringLiteral("310"))
    {
        if (name == LoadTest)
            load = std::make_unique<SensorModuleRig<LoadTestAppletController>>(typeCode);
        else
            tightness = std::make_unique<SensorModuleRig<TightnessAppletController>>(typeCode);
    }

    // The load test's controller derives from the tightness controller, so the tests drive both
    // through this one pointer. It belongs to the module rig and is valid only as long as this Rig
    // lives.
    TightnessAppletController *controller() const
    {
        return load ? static_cast<TightnessAppletController *>(load->controller.get()) : tightness->controller.get();
    }
    TightnessDataProvider *provider() const { return controller()->tightnessDataProvider(); }
    void identifyAs(const QString &typeCode)
    {
        if (load)
            load->identifyAs(typeCode);
        else
            tightness->identifyAs(typeCode);
    }

    // Exactly one of the two is set, by the constructor, and the methods above branch on load.
    // Code that reaches into a member directly has to know which name the Rig was built with.
    std::unique_ptr<SensorModuleRig<TightnessAppletController>> tightness;
    std::unique_ptr<SensorModuleRig<LoadTestAppletController>> load;
};

// Minimum and maximum of the first chart's Y1 axis. Without a chart both are NaN, and since
// qFuzzyCompare is false for NaN, the caller's check fails with a message instead of the test
// crashing on a null pointer.
QPair<double, double> y1Range(const AppletControllerBase &controller)
{
    const ChartConfigurationData *chart = controller.chartConfigurationDataCollection()->at(0);
    if (!chart)
        return {qQNaN(), qQNaN()};
    return {chart->axisY1().minimum(), chart->axisY1().maximum()};
}

// The demo transport searched as the device control does it; time moves by hand.
struct DemoRig : ControllerTestRig<TightnessAppletController>
{
    Tamvorin::ConnectionDemo demo;

    DemoRig()
    {
        // Scheduler and clock go in before the search is queued, so the search waits on the
        // hand-driven scheduler and has finished once SearchDelayMs has been advanced. The clock's
        // lambda holds this, so the rig must stay where it was built and not be copied or moved.
        demo.setScheduler(&scheduler);
        demo.setClock([this]() { return clock.now(); });
        demo.queueSearchDevices();
        scheduler.advance(Tamvorin::ConnectionDemo::SearchDelayMs);
    }

    // Picks and connects the demo module of the address and reads its header.
    bool connectModule(const QString &address)
    {
        // Walks the results of the search made in the constructor. An address that was not found
        // falls through to false, which the caller's QVERIFY turns into a failure.
        for (const Tamvorin::SearchResult &result : demo.searchResultList()) {
            if (result.address != address)
                continue;
            provider.createDevice(result);
            // The device has to get the test's scheduler and clock before connectDevice(), or its
            // delays would not follow the advance() calls below.
            device()->setScheduler(&scheduler);
            device()->setClock(&clock);
            device()->connectDevice();
            scheduler.advance(Tamvorin::ConnectionDemo::ConnectDelayMs);
            // The header is read only after the connection stands, and the answer needs its own
            // stretch of scheduler time. The return value tells about the connection alone;
            // whether the header arrived is for the caller to check with hasDeviceData().
            device()->updateDeviceData();
            scheduler.advance(2000);
            return device()->isConnected();
        }
        return false;
    }
};

} // namespace

// Qt Test runs each private slot as a test, once for each row of the slot of the same name ending
// in _data. The tests share a pattern: fill the store if needed, build a Rig, act on the
// controller, then compare three places that must agree, namely the controller's getters, its data
// provider and the settings group. A second Rig within one test plays the restart of the program.
class TestTightnessAppletController : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so no row sees the settings of another. Within a
    // test nothing is cleared, which is what lets a second Rig find the values of the first.
    void init() { QSettings().clear(); }

    void firstStartWritesTheWholeGroup_data();
    void firstStartWritesTheWholeGroup();
    void loadTestKeepsItsOwnUnit();
    void listsAndUnitsOfAFirstStart();
    void lineVolumeClassSetsBothTimes_data();
    void lineVolumeClassSetsBothTimes();
    void settersSignalAndStoreAlsoWhenUnchanged();
    void unitChangeSetsTheAllowedLossBackInTwoSteps();
    void unitChoiceWithoutResetKeepsTheLoss();
    void refusedValuesLeaveTheSetting_data();
    void refusedValuesLeaveTheSetting();
    void chartRangeFollowsSensorTypeAndUnit_data();
    void chartRangeFollowsSensorTypeAndUnit();
    void zeroPointSendsTheCommandAndRestoresTheIndication();
    void stabilizationSwitchIsStoredInTheControllersGroup_data();
    void stabilizationSwitchIsStoredInTheControllersGroup();
    void providerFollowsTheWorkflowStep();
    void choiceSurvivesARestartUnderAnotherLanguage();
    void storedTextThatIsNoKeyIsRestoredAsItIs();
    void listsOfADerivedControllerAreTakenOnlyWhenTheyDiffer();
    void demoModulesAreAcceptedWithTheirChartRanges_data();
    void demoModulesAreAcceptedWithTheirChartRanges();
    void pageReachesBothControllersByTheirNames();
};

void TestTightnessAppletController::firstStartWritesTheWholeGroup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("useStabilization");
    QTest::newRow("tightness") << Tightness << true;
    QTest::newRow("load test") << LoadTest << false;
}

// Building the Rig is the whole action here: no setter is called, so what the group holds
// afterwards was written by the constructors.
void TestTightnessAppletController::firstStartWritesTheWholeGroup()
{
    QFETCH(QString, name);
    QFETCH(bool, useStabilization);
    Rig rig(name);
    TightnessAppletController *c = rig.controller();
    QCOMPARE(c->objectName(), name);
    // The tightness case also checks the reverse direction: it must leave the load test's group
    // empty, while a load test fills both groups.
    QCOMPARE(group(name), firstStartGroup(useStabilization));
    // The load test's tightness part wrote the tightness group as a tightness test does.
    if (name == LoadTest)
        QCOMPARE(group(Tightness), firstStartGroup(true));
    else
        QVERIFY(group(LoadTest).isEmpty());

    // The switch the page knows as usePreMeasurement is the one stored as UseStabilization; it
    // starts on for the tightness test and off for the load test.
    QCOMPARE(c->usePreMeasurement(), useStabilization);
    QVERIFY(!c->expertMode());
    QCOMPARE(c->currentExportFormatName(), QStringLiteral("PDF"));
    QCOMPARE(c->exportFormatNames(), (QStringList{"PDF", "CSV"}));
    QCOMPARE(c->allowedPressureLoss(), 0.0);
    QCOMPARE(c->maximumStabilizationTime(), 600);
    QCOMPARE(c->maximumMeasurementTime(), 600);
    QCOMPARE(c->currentTestObject(), QString());
    QCOMPARE(c->currentTestMedium(), QString());
    QCOMPARE(c->currentLineVolume(), QString());
    // The provider must already hold the settings after construction, without a setter call,
    // because it works with its own copies of unit and times.
    QCOMPARE(rig.provider()->pressureUnit(), 11);
    QCOMPARE(rig.provider()->maximumStabilizationTime(), 600);
    QCOMPARE(rig.provider()->maximumMeasurementTime(), 600);
    QCOMPARE(c->dataProvider(), rig.provider());
}

void TestTightnessAppletController::loadTestKeepsItsOwnUnit()
{
    // Both groups get different values for the same keys, so a value taken from the wrong group
    // shows up. Construction passes through the tightness part, which reads 13 and 2.5 first; the
    // load test's 51 and 4.0 have to win in the controller and in the provider.
    store(Tightness, "PressureUnit", 13);
    store(Tightness, "AllowedPressureLoss", 2.5);
    store(LoadTest, "PressureUnit", 51);
    store(LoadTest, "AllowedPressureLoss", 4.0);
    store(LoadTest, "CurrentTestObject", "Gas pipe");
    {
        // The inner scope destroys the load test's controller before the tightness group is read
        // again and a tightness controller is built on it, as after a restart.
        Rig rig(LoadTest);
        TightnessAppletController *c = rig.controller();
        QCOMPARE(c->currentUnitPressureIndex(), 1);
        QCOMPARE(c->currentPressureUnit(), 51);
        // The provider ends with the load test's values, not the tightness test's.
        QCOMPARE(rig.provider()->pressureUnit(), 51);
        QCOMPARE(c->allowedPressureLoss(), 4.0);
        QCOMPARE(rig.provider()->allowedPressureLoss(), 4.0);
        QCOMPARE(rig.provider()->testObject(), QStringLiteral("Gas pipe"));
        // Position 2 is kPa, unit 12. Only the load test's group may change; the checks after the
        // scope find 13 and 2.5 still in the tightness group.
        c->setCurrentUnitPressureIndex(2);
        QCOMPARE(stored(LoadTest, "PressureUnit"), QStringLiteral("12"));
    }
    QCOMPARE(stored(Tightness, "PressureUnit"), QStringLiteral("13"));
    QCOMPARE(stored(Tightness, "AllowedPressureLoss"), QStringLiteral("2.5"));
    Rig tightness(Tightness);
    QCOMPARE(tightness.controller()->currentPressureUnit(), 13);
}

void TestTightnessAppletController::listsAndUnitsOfAFirstStart()
{
    Rig rig(Tightness);
    TightnessAppletController *c = rig.controller();
    // The order matters as much as the texts: unit choices are made by position, so 0 is hPa, 2
    // kPa and 6 bar throughout these tests. Moving an entry changes the unit behind each position.
    QCOMPARE(c->allowedPressureUnitDescriptionList(),
             (QStringList{"hPa", "mbar", "kPa", "Pa", "mm H2O", "mm Hg", "bar", "In Hg", "psi"}));
    QCOMPARE(c->currentUnitPressureIndex(), 0);
    // The position links a shown text to its key, so 4 stands for the gas pipe in each language.
    // The first entry "----" is the one for no choice.
    QCOMPARE(c->testObjects(),
             (QStringList{"----", "Drinking water pipe", "Heating pipe", "Underfloor heating", "Gas pipe", "Oil pipe",
                          "Sewage pipe", "Solar pipe"}));
    QCOMPARE(c->testMediums(), (QStringList{"----", "Air", "Inert gas", "Water"}));
    QCOMPARE(c->lineVolumes(), (QStringList{"< 100l", ">= 100l < 200l", ">= 200l"}));
    QCOMPARE(c->compatibleDeviceTypes().size(), 15);
    // No minimum or maximum texts in this applet's data view.
    rig.identifyAs(QStringLiteral("333"));
    QVERIFY(c->isCompatible());
    QVERIFY(!c->dataProvider()->isMinimumVisible(0));
    QVERIFY(!c->dataProvider()->isMaximumVisible(0));
}

// Each class sets both times at once: position 0 gives 600 and 600, position 1 gives 1800 and
// 1200, position 2 gives 3600 and 1800. The rows without a class expect 111 and 222, the values
// the test sets beforehand.
void TestTightnessAppletController::lineVolumeClassSetsBothTimes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stabilization");
    QTest::addColumn<int>("measurement");
    QTest::newRow("< 100l") << "< 100l" << 600 << 600;
    QTest::newRow(">= 100l < 200l") << ">= 100l < 200l" << 1800 << 1200;
    QTest::newRow(">= 200l") << ">= 200l" << 3600 << 1800;
    // Anything else leaves the times as they were.
    QTest::newRow("empty") << "" << 111 << 222;
    QTest::newRow("no class") << "300l" << 111 << 222;
}

void TestTightnessAppletController::lineVolumeClassSetsBothTimes()
{
    QFETCH(QString, text);
    QFETCH(int, stabilization);
    QFETCH(int, measurement);
    Rig rig(Tightness);
    TightnessAppletController *c = rig.controller();
    // Neither 111 nor 222 belongs to a class or is the default of 600, so times that were left
    // alone can be told from times that were set back.
    c->setMaximumStabilizationTime(111);
    c->setMaximumMeasurementTime(222);
    // One list for three signals, because separate spies would show how often each came but not in
    // which order.
    QStringList order;
    connect(c, &TightnessAppletController::maximumStabilizationTimeChanged, c, [&](int s) {
        order << QStringLiteral("stabilization %1").arg(s);
    });
    connect(c, &TightnessAppletController::maximumMeasurementTimeChanged, c, [&](int s) {
        order << QStringLiteral("measurement %1").arg(s);
    });
    connect(c, &TightnessAppletController::currentLineVolumeChanged, c, [&](const QString &t) {
        order << QStringLiteral("class ") + t;
    });

    c->setCurrentLineVolume(text);
    QStringList expected;
    // 111 means that no class matched, so no time signal is expected. For ">= 200l" the list is
    // "stabilization 3600", "measurement 1800", "class >= 200l": the times come first, so a
    // listener to the class signal already finds both in place. For "300l" it is "class 300l"
    // alone.
    if (stabilization != 111)
        expected << QStringLiteral("stabilization %1").arg(stabilization)
                 << QStringLiteral("measurement %1").arg(measurement);
    expected << QStringLiteral("class ") + text;
    QCOMPARE(order, expected);
    // The text is kept even when it matches no class, and the provider receives it too; only the
    // times depend on a match.
    QCOMPARE(c->currentLineVolume(), text);
    QCOMPARE(c->maximumStabilizationTime(), stabilization);
    QCOMPARE(c->maximumMeasurementTime(), measurement);
    QCOMPARE(stored(Tightness, "MaximumStabilizationTime"), QString::number(stabilization));
    QCOMPARE(stored(Tightness, "MaximumMeasurementTime"), QString::number(measurement));
    QCOMPARE(rig.provider()->maximumStabilizationTime(), stabilization);
    QCOMPARE(rig.provider()->maximumMeasurementTime(), measurement);
    QCOMPARE(rig.provider()->lineVolume(), text);
    // The class itself is never stored and starts empty again.
    QVERIFY(!group(Tightness).contains(QStringLiteral("CurrentLineVolume")));
}

void TestTightnessAppletController::settersSignalAndStoreAlsoWhenUnchanged()
{
    Rig rig(Tightness);
    TightnessAppletController *c = rig.controller();
    QSignalSpy objects(c, &TightnessAppletController::currentTestObjectChanged);
    QSignalSpy mediums(c, &TightnessAppletController::currentTestMediumChanged);
    QSignalSpy classes(c, &TightnessAppletController::currentLineVolumeChanged);
    QSignalSpy losses(c, &TightnessAppletController::allowedPressureLossChanged);
    // Each round sets the same four values and then spoils two of them in the store with "x". The
    // setters must not skip a value they already hold, or the store would keep the "x".
    for (int i = 0; i < 2; ++i) {
        c->setCurrentTestObject(QStringLiteral("Oil pipe"));
        c->setCurrentTestMedium(QStringLiteral("Air"));
        c->setCurrentLineVolume(QStringLiteral(">= 200l"));
        c->setAllowedPressureLoss(1.5);
        store(Tightness, "CurrentTestObject", "x");
        store(Tightness, "AllowedPressureLoss", "x");
    }
    // The third call, made while the controller still holds these very values but the store says
    // "x". That gives three signals for object and loss against two for medium and class, and the
    // stored values have to be whole again.
    c->setCurrentTestObject(QStringLiteral("Oil pipe"));
    c->setAllowedPressureLoss(1.5);
    QCOMPARE(objects.size(), 3);
    QCOMPARE(mediums.size(), 2);
    QCOMPARE(classes.size(), 2);
    QCOMPARE(losses.size(), 3);
    QCOMPARE(objects.last().at(0).toString(), QStringLiteral("Oil pipe"));
    QCOMPARE(stored(Tightness, "CurrentTestObject"), QStringLiteral("Oil pipe"));
    QCOMPARE(stored(Tightness, "AllowedPressureLoss"), QStringLiteral("1.5"));
    QCOMPARE(rig.provider()->testObject(), QStringLiteral("Oil pipe"));
    QCOMPARE(rig.provider()->testMedium(), QStringLiteral("Air"));
    QCOMPARE(rig.provider()->allowedPressureLoss(), 1.5);
}

void TestTightnessAppletController::unitChangeSetsTheAllowedLossBackInTwoSteps()
{
    Rig rig(Tightness);
    TightnessAppletController *c = rig.controller();
    // A loss other than 0 makes the reset visible. The spies follow after this call, so its own
    // signal is not counted.
    c->setAllowedPressureLoss(3.0);
    QSignalSpy losses(c, &TightnessAppletController::allowedPressureLossChanged);
    QSignalSpy units(c, &AppletControllerBase::currentUnitChanged);
    QSignalSpy restarted(rig.provider(), &Tamvorin::DataProvider::unitChanged);

    c->setCurrentUnitPressureIndex(6);
    QCOMPARE(c->currentUnitPressureIndex(), 6);
    QCOMPARE(c->currentPressureUnit(), 13);
    QCOMPARE(stored(Tightness, "PressureUnit"), QStringLiteral("13"));
    QCOMPARE(rig.provider()->pressureUnit(), 13);
    QCOMPARE(units.size(), 1);
    QCOMPARE(restarted.size(), 1);
    // One change of unit announces the loss twice, first as 1 and then as 0. Only the final 0 is
    // what getter, store and provider hold; a listener has to cope with the step in between.
    QCOMPARE(losses.size(), 2);
    QCOMPARE(losses.at(0).at(0).toDouble(), 1.0);
    QCOMPARE(losses.at(1).at(0).toDouble(), 0.0);
    QCOMPARE(c->allowedPressureLoss(), 0.0);
    QCOMPARE(stored(Tightness, "AllowedPressureLoss"), QStringLiteral("0"));
    QCOMPARE(rig.provider()->allowedPressureLoss(), 0.0);

    // The same choice again: signalled and stored again.
    c->setCurrentUnitPressureIndex(6);
    // The loss is 0 already, yet the two steps run again: 2 + 2 = 4 signals. Choosing the unit in
    // use is no empty call.
    QCOMPARE(units.size(), 2);
    QCOMPARE(losses.size(), 4);

    // A position outside the list is kept; the unit is hPa.
    c->setCurrentUnitPressureIndex(9);
    // The list has nine units at positions 0 to 8, so 9 is the first one beyond it. The getter
    // returns 9 unclamped, and code that uses it as an index into the list has to check it.
    QCOMPARE(c->currentUnitPressureIndex(), 9);
    QCOMPARE(c->currentPressureUnit(), 11);
    QCOMPARE(stored(Tightness, "PressureUnit"), QStringLiteral("11"));
}

void TestTightnessAppletController::unitChoiceWithoutResetKeepsTheLoss()
{
    // A unit that is not in the list of pressure units falls back to position 0 at the start, and
    // the store is corrected to 11 as well, not just the value in memory.
    store(Tightness, "PressureUnit", 8); // a temperature unit
    Rig rig(Tightness);
    TightnessAppletController *c = rig.controller();
    QCOMPARE(c->currentUnitPressureIndex(), 0);
    QCOMPARE(stored(Tightness, "PressureUnit"), QStringLiteral("11"));
    c->setAllowedPressureLoss(3.0);
    QSignalSpy losses(c, &TightnessAppletController::allowedPressureLossChanged);
    // The second argument switches off the reset of the loss, which happens by default. The unit
    // changes from hPa to mbar, while 3.0 stays and no loss signal comes.
    c->setCurrentUnitPressureIndex(1, false);
    QCOMPARE(c->currentPressureUnit(), 51);
    QVERIFY(losses.isEmpty());
    QCOMPARE(c->allowedPressureLoss(), 3.0);
}

// The loss needs more than a test for negative numbers: neither NaN nor infinity is less than 0,
// so each has its own row. The times are integers, and their rows hold whole numbers that survive
// the cast to int.
void TestTightnessAppletController::refusedValuesLeaveTheSetting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<double>("value");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("negative loss") << "AllowedPressureLoss" << -0.5;
    QTest::newRow("loss not a number") << "AllowedPressureLoss" << qQNaN();
    QTest::newRow("infinite loss") << "AllowedPressureLoss" << inf;
    QTest::newRow("negative stabilization") << "MaximumStabilizationTime" << -1.0;
    QTest::newRow("negative measurement") << "MaximumMeasurementTime" << -600.0;
}

void TestTightnessAppletController::refusedValuesLeaveTheSetting()
{
    QFETCH(QString, setting);
    QFETCH(double, value);
    const bool loss = setting == QLatin1String("AllowedPressureLoss");
    {
        Rig rig(Tightness);
        TightnessAppletController *c = rig.controller();
        // These accepted values all differ from the defaults 0, 600 and 600. That way "kept the
        // last good value" and "fell back to the default" give different results, and the two
        // halves of this test expect one each.
        c->setAllowedPressureLoss(2.0);
        c->setMaximumStabilizationTime(900);
        c->setMaximumMeasurementTime(1200);
        QSignalSpy losses(c, &TightnessAppletController::allowedPressureLossChanged);
        QSignalSpy stabilizations(c, &TightnessAppletController::maximumStabilizationTimeChanged);
        QSignalSpy measurements(c, &TightnessAppletController::maximumMeasurementTimeChanged);
        // The cast to int is reached only by the rows for the times; NaN and infinity, for which
        // it would be undefined, occur only with the loss.
        if (loss)
            c->setAllowedPressureLoss(value);
        else if (setting == QLatin1String("MaximumStabilizationTime"))
            c->setMaximumStabilizationTime(int(value));
        else
            c->setMaximumMeasurementTime(int(value));

        // All three settings are compared in each row, in the controller, the provider and the
        // store, so a refusal that touches a neighbouring setting is caught too.
        QCOMPARE(c->allowedPressureLoss(), 2.0);
        QCOMPARE(c->maximumStabilizationTime(), 900);
        QCOMPARE(c->maximumMeasurementTime(), 1200);
        QCOMPARE(rig.provider()->allowedPressureLoss(), 2.0);
        QCOMPARE(rig.provider()->maximumStabilizationTime(), 900);
        QCOMPARE(rig.provider()->maximumMeasurementTime(), 1200);
        QCOMPARE(stored(Tightness, "AllowedPressureLoss"), QStringLiteral("2"));
        QCOMPARE(stored(Tightness, "MaximumStabilizationTime"), QStringLiteral("900"));
        QCOMPARE(stored(Tightness, "MaximumMeasurementTime"), QStringLiteral("1200"));
        // The kept value is announced again, for an input that shows the refused one.
        QSignalSpy &spy = loss ? losses
                          : setting == QLatin1String("MaximumStabilizationTime") ? stabilizations
                                                                                  : measurements;
        // Exactly one signal, carrying the kept value: refusing -1 for the stabilization announces
        // 900. The spies were created after the accepted values had been set, so those calls don't
        // count.
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toDouble(), loss ? 2.0
                                             : setting == QLatin1String("MaximumStabilizationTime") ? 900.0
                                                                                                     : 1200.0);
    }
    // A refused value in the store (settings of an older version) gives way to the default.
    store(Tightness, setting, value);
    // The restart reads two good values and one refused one. Only the refused setting goes to its
    // default: with -1 stored for the stabilization, the new controller has 600 there but still
    // 1200 for the measurement and a loss of 2.
    Rig again(Tightness);
    // The default also replaces the refused value in the store, so the next start no longer meets
    // it.
    QCOMPARE(stored(Tightness, setting), QString::fromLatin1(loss ? "0" : "600"));
    QCOMPARE(again.controller()->allowedPressureLoss(), loss ? 0.0 : 2.0);
    const int stabilization = setting == QLatin1String("MaximumStabilizationTime") ? 600 : 900;
    const int measurement = setting == QLatin1String("MaximumMeasurementTime") ? 600 : 1200;
    QCOMPARE(again.controller()->maximumStabilizationTime(), stabilization);
    QCOMPARE(again.controller()->maximumMeasurementTime(), measurement);
    QCOMPARE(again.provider()->maximumStabilizationTime(), stabilization);
    QCOMPARE(again.provider()->maximumMeasurementTime(), measurement);
}

// Minimum and maximum are given in the chosen unit. The 385, for example, spans -1 to 7 bar, which
// is -1000 to 7000 in hPa.
void TestTightnessAppletController::chartRangeFollowsSensorTypeAndUnit_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("unitIndex");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    // Unit positions: 0 hPa, 1 mbar, 2 kPa, 3 Pa, 6 bar.
    QTest::newRow("333 in kPa") << "333" << 2 << -100.0 << 200.0;
    QTest::newRow("335 in hPa") << "335" << 0 << -1000.0 << 2000.0;
    QTest::newRow("320 in hPa") << "320" << 0 << -180.0 << 180.0;
    QTest::newRow("342 in bar") << "342" << 6 << -1.0 << 6.0;
    QTest::newRow("361 in mbar") << "361" << 1 << -1000.0 << 20000.0;
    QTest::newRow("370 in hPa") << "370" << 0 << -1000.0 << 25000.0;
    QTest::newRow("385 in bar") << "385" << 6 << -1.0 << 7.0;
    QTest::newRow("385 in hPa") << "385" << 0 << -1000.0 << 7000.0;
    QTest::newRow("386 in kPa") << "386" << 2 << -100.0 << 2000.0;
    QTest::newRow("410 in hPa") << "410" << 0 << -20.0 << 20.0;
    // No conversion from Pa exists: the numbers stay.
    QTest::newRow("310 in hPa") << "310" << 0 << -20.0 << 20.0;
    QTest::newRow("310 in Pa") << "310" << 3 << -20.0 << 20.0;
    // A type with no range of its own still gets a chart: ±0.02 bar is the same as ±20 hPa.
    QTest::newRow("other type in bar") << "999" << 6 << -0.02 << 0.02;
}

void TestTightnessAppletController::chartRangeFollowsSensorTypeAndUnit()
{
    QFETCH(QString, type);
    QFETCH(int, unitIndex);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    Rig rig(Tightness, type);
    rig.identifyAs(type);
    TightnessAppletController *c = rig.controller();
    // The unit is chosen before the spy is created, so whatever that choice announces is not mixed
    // up with the single signal expected from configureGraph().
    c->setCurrentUnitPressureIndex(unitIndex);
    QSignalSpy announced(c->chartConfigurationDataCollection(),
                         &ChartConfigurationDataCollection::chartConfigurationDataCollectionChanged);
    c->configureGraph();
    QCOMPARE(announced.size(), 1);
    const QPair<double, double> range = y1Range(*c);
    // The limits come out of unit conversions, so they are compared with a relative tolerance.
    // qFuzzyCompare is of no use near 0; a new row with a limit of 0 would need another
    // comparison.
    QVERIFY2(qFuzzyCompare(range.first, minimum) && qFuzzyCompare(range.second, maximum),
             qPrintable(QStringLiteral("%1 .. %2").arg(range.first).arg(range.second)));
    const ChartConfigurationData *chart = c->chartConfigurationDataCollection()->at(0);
    // The first axis shows the value at position 0 and the second axis none, so the Y1 range is
    // the one that counts.
    QCOMPARE(chart->axisY1().selections(), QList<int>{0});
    QVERIFY(chart->axisY2().selections().isEmpty());
}

void TestTightnessAppletController::zeroPointSendsTheCommandAndRestoresTheIndication()
{
    // Uses the module rig directly, since this test needs the fake module's record of writes and
    // the scheduler, which Rig has no methods for.
    SensorModuleRig<TightnessAppletController> rig(QStringLiteral("333"));
    rig.identify();
    rig.controller->setWorkflowState(WorkflowState::Measurement);
    // Empties the record, so writes made while identifying the module and entering the measurement
    // are not counted as part of the zero point.
    rig.module.takeControlWrites();

    rig.controller->setZeroPoint();
    // Masking has to be on as soon as the call returns, before the scheduler moves at all.
    QVERIFY(rig.controller->dataProvider()->isZeroPointMasking());
    const QList<TamvorinTest::FakeSensorModule::ControlWrite> writes = rig.module.takeControlWrites();
    QCOMPARE(writes.size(), 1);
    QCOMPARE(writes.at(0).status, Tamvorin::BcmStatus(0xD0, 0x10));
    QCOMPARE(writes.at(0).command, QByteArray("Z_ZERO"));
    // The packet is fixed byte for byte, so a change in how status and command are put together
    // fails here even if both fields still read correctly.
    QCOMPARE(writes.at(0).packet.toHex(' '), QByteArray("0c 01 10 d0 07 fd 5a 5f 5a 45 52 4f"));

    // Pins the delay to exactly 1250 ms: nothing is written after 1249, and the one write that
    // restores the indication comes with the next millisecond.
    rig.scheduler.advance(1249);
    QVERIFY(rig.module.takeControlWrites().isEmpty());
    rig.scheduler.advance(1);
    const QList<TamvorinTest::FakeSensorModule::ControlWrite> restored = rig.module.takeControlWrites();
    QCOMPARE(restored.size(), 1);
    QCOMPARE(restored.at(0).status, Tamvorin::BcmStatus(0xE5, 0x00));
    QVERIFY(restored.at(0).command.isEmpty());
}

void TestTightnessAppletController::stabilizationSwitchIsStoredInTheControllersGroup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("other");
    QTest::newRow("tightness") << Tightness << LoadTest;
    QTest::newRow("load test") << LoadTest << Tightness;
}

void TestTightnessAppletController::stabilizationSwitchIsStoredInTheControllersGroup()
{
    QFETCH(QString, name);
    QFETCH(QString, other);
    // "keep" is a text no switch would write, so it survives only if the controller under test
    // leaves the other group alone.
    store(other, "UseStabilization", "keep");
    {
        Rig rig(name);
        TightnessAppletController *c = rig.controller();
        QSignalSpy changed(c, &AppletControllerBase::usePreMeasurementChanged);
        // Turning the default round works for both rows: the tightness test goes from on to off,
        // the load test from off to on.
        const bool on = !c->usePreMeasurement();
        c->setUsePreMeasurement(on);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(stored(name, "UseStabilization"), QVariant(on).toString());
        // Unchanged: no signal, stored all the same.
        store(name, "UseStabilization", "x");
        // Goes through the property by name, as a QML page does. The value is the same as before,
        // so no signal may come, but the "x" in the store has to be replaced.
        c->setProperty("usePreMeasurement", on);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(stored(name, "UseStabilization"), QVariant(on).toString());
    }
    if (name == LoadTest)
        QCOMPARE(stored(other, "UseStabilization"), QStringLiteral("true")); // written by the tightness part
    else
        QCOMPARE(stored(other, "UseStabilization"), QStringLiteral("keep"));
    Rig again(name);
    // After the restart each controller has the opposite of its default, so on for the load test
    // and off for the tightness test.
    QCOMPARE(again.controller()->usePreMeasurement(), name == LoadTest);
}

void TestTightnessAppletController::providerFollowsTheWorkflowStep()
{
    Rig rig(Tightness);
    TightnessAppletController *c = rig.controller();
    // The controller passes each step on to the provider before setWorkflowState() returns, and
    // two different steps give two signals.
    QSignalSpy steps(c, &AppletControllerBase::workflowStateChanged);
    c->setWorkflowState(WorkflowState::Settings);
    QCOMPARE(rig.provider()->workflowState(), WorkflowState::Settings);
    c->setWorkflowState(WorkflowState::PreMeasurement);
    QCOMPARE(rig.provider()->workflowState(), WorkflowState::PreMeasurement);
    QCOMPARE(steps.size(), 2);
}

void TestTightnessAppletController::choiceSurvivesARestartUnderAnotherLanguage()
{
    {
        // The scope ends the English controller, so the next one knows only what was stored. The
        // stored text is the untranslated key, which is why the choice can be shown in another
        // language later.
        Rig english(Tightness);
        english.controller()->setCurrentTestObject(QStringLiteral("Gas pipe"));
        english.controller()->setCurrentTestMedium(QStringLiteral("Water"));
        english.controller()->setCurrentLineVolume(QStringLiteral(">= 200l"));
    }
    QCOMPARE(stored(Tightness, "CurrentTestObject"), QStringLiteral("Gas pipe"));

    // Has to exist before the Rig, because the controller turns the stored keys into shown texts
    // while it is being built. Declared first, it also outlives the controller.
    TranslatorSet german{QLocale(QStringLiteral("de_DE"))};
    Rig rig(Tightness);
    TightnessAppletController *c = rig.controller();
    QCOMPARE(c->testObjects().at(4), QStringLiteral("Gasleitung"));
    QCOMPARE(c->testMediums().at(3), QStringLiteral("Wasser"));
    QCOMPARE(c->lineVolumes().at(2), QStringLiteral(">= 200 l"));
    QCOMPARE(c->currentTestObject(), QStringLiteral("Gasleitung"));
    QCOMPARE(c->currentTestMedium(), QStringLiteral("Wasser"));
    QCOMPARE(c->testObjects().indexOf(c->currentTestObject()), 4);
    // The provider gets the text as shown, not the key, while the store keeps the key even after
    // the German start.
    QCOMPARE(rig.provider()->testObject(), QStringLiteral("Gasleitung"));
    QCOMPARE(rig.provider()->testMedium(), QStringLiteral("Wasser"));
    QCOMPARE(stored(Tightness, "CurrentTestObject"), QStringLiteral("Gas pipe"));
    QCOMPARE(stored(Tightness, "CurrentTestMedium"), QStringLiteral("Water"));

    // The page chooses by the shown texts; the keys are stored.
    QSignalSpy objects(c, &TightnessAppletController::currentTestObjectChanged);
    c->setCurrentTestObject(QStringLiteral("Heizungsleitung"));
    QCOMPARE(objects.last().at(0).toString(), QStringLiteral("Heizungsleitung"));
    QCOMPARE(stored(Tightness, "CurrentTestObject"), QStringLiteral("Heating pipe"));
    // The German text differs from the key only by spaces, ">= 100 l" against ">= 100l". The times
    // can follow only if the shown text is first led back to its key; comparing it with the keys
    // directly would find no class.
    c->setCurrentLineVolume(QStringLiteral(">= 100 l < 200 l"));
    QCOMPARE(c->currentLineVolumeKey(), QStringLiteral(">= 100l < 200l"));
    QCOMPARE(c->maximumStabilizationTime(), 1800);
    QCOMPARE(rig.provider()->lineVolume(), QStringLiteral(">= 100 l < 200 l"));
}

void TestTightnessAppletController::storedTextThatIsNoKeyIsRestoredAsItIs()
{
    // A shown text of an older version, read under its own language: found
    // in the list, and from now on kept by its key.
    store(Tightness, "CurrentTestObject", "Gasleitung");
    // A medium that is in the list in neither language. It must come through both starts
    // unchanged: the second Rig reads what the first one left, since only the test object is
    // stored anew in between.
    store(Tightness, "CurrentTestMedium", "Druckluft");
    {
        TranslatorSet german{QLocale(QStringLiteral("de_DE"))};
        Rig rig(Tightness);
        QCOMPARE(rig.controller()->currentTestObject(), QStringLiteral("Gasleitung"));
        // The German text is found in the list, so the key behind it takes its place in the
        // controller and in the store.
        QCOMPARE(rig.controller()->currentTestObjectKey(), QStringLiteral("Gas pipe"));
        QCOMPARE(stored(Tightness, "CurrentTestObject"), QStringLiteral("Gas pipe"));
        QCOMPARE(rig.controller()->currentTestMedium(), QStringLiteral("Druckluft"));
    }
    // Read under another language it matches nothing and is taken as it is.
    store(Tightness, "CurrentTestObject", "Gasleitung");
    // The German texts went with the scope above, so this controller compares "Gasleitung" with
    // the English list and finds nothing.
    Rig rig(Tightness);
    TightnessAppletController *c = rig.controller();
    QCOMPARE(c->currentTestObject(), QStringLiteral("Gasleitung"));
    QCOMPARE(c->currentTestMedium(), QStringLiteral("Druckluft"));
    QCOMPARE(rig.provider()->testObject(), QStringLiteral("Gasleitung"));
    QCOMPARE(rig.provider()->testMedium(), QStringLiteral("Druckluft"));
    QCOMPARE(stored(Tightness, "CurrentTestObject"), QStringLiteral("Gasleitung"));
    // A restored text outside the list has no position, so a page that selects by index gets -1
    // while the controller still holds the text.
    QCOMPARE(c->testObjects().indexOf(c->currentTestObject()), -1);
}

void TestTightnessAppletController::listsOfADerivedControllerAreTakenOnlyWhenTheyDiffer()
{
    Rig rig(Tightness);
    TightnessAppletController *c = rig.controller();
    QSignalSpy objects(c, &TightnessAppletController::testObjectsChanged);
    QSignalSpy mediums(c, &TightnessAppletController::testMediumsChanged);
    QSignalSpy classes(c, &TightnessAppletController::lineVolumesChanged);
    // The setters take keys, not shown texts. Handing over the default lists changes nothing and
    // must stay silent.
    c->setTestObjects(TightnessAppletController::defaultTestObjectKeys());
    c->setTestMediums(TightnessAppletController::defaultTestMediumKeys());
    c->setLineVolumes(TightnessAppletController::defaultLineVolumeKeys());
    QVERIFY(objects.isEmpty() && mediums.isEmpty() && classes.isEmpty());

    c->setTestObjects({});
    c->setTestMediums({QStringLiteral("Air")});
    // The trailing spaces make these texts differ from the default keys, so the times checked
    // below can't come from comparing the text. Position 1 alone gives 1800 and 1200.
    c->setLineVolumes({QStringLiteral("< 100l "), QStringLiteral(">= 100l ")});
    QCOMPARE(objects.size(), 1);
    QCOMPARE(mediums.size(), 1);
    QCOMPARE(classes.size(), 1);
    QVERIFY(c->testObjects().isEmpty());
    QCOMPARE(c->testMediums(), QStringList{QStringLiteral("Air")});
    // The times follow the position in the list.
    c->setCurrentLineVolume(QStringLiteral(">= 100l "));
    QCOMPARE(c->maximumStabilizationTime(), 1800);
    QCOMPARE(c->maximumMeasurementTime(), 1200);

    // The setters talk to the provider put in place.
    auto *other = new TightnessDataProvider(c->deviceProvider());
    // Two calls are needed: the first gives the tightness setters their new target, the second
    // replaces the provider the controller's base part works with.
    c->setTightnessDataProvider(other);
    c->setDataProvider(other);
    c->setAllowedPressureLoss(7.0);
    c->setCurrentTestMedium(QStringLiteral("Air"));
    // Without false the change of unit would set the loss back to 0, and the 7.0 checked next
    // would be gone.
    c->setCurrentUnitPressureIndex(6, false);
    QCOMPARE(other->allowedPressureLoss(), 7.0);
    QCOMPARE(other->testMedium(), QStringLiteral("Air"));
    QCOMPARE(other->pressureUnit(), 13);
}

// Each module appears in two units, which checks the conversion as well as the type: -1 to 7 bar
// is -100 to 700 in kPa for the second module.
void TestTightnessAppletController::demoModulesAreAcceptedWithTheirChartRanges_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("unitIndex");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::newRow("module 1 in hPa") << "1" << "333" << 0 << -1000.0 << 2000.0;
    QTest::newRow("module 1 in bar") << "1" << "333" << 6 << -1.0 << 2.0;
    QTest::newRow("module 2 in bar") << "2" << "385" << 6 << -1.0 << 7.0;
    QTest::newRow("module 2 in kPa") << "2" << "385" << 2 << -100.0 << 700.0;
}

void TestTightnessAppletController::demoModulesAreAcceptedWithTheirChartRanges()
{
    QFETCH(QString, address);
    QFETCH(QString, type);
    QFETCH(int, unitIndex);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    DemoRig rig;
    // The unit is chosen while no module is connected yet and has to hold through connecting. The
    // range also needs the type, so configureGraph() comes only after the header has been read.
    rig.controller->setCurrentUnitPressureIndex(unitIndex);
    QVERIFY(rig.connectModule(address));
    QCOMPARE(rig.controller->deviceTypeId(), type);
    // connectModule() vouches only for the connection, so the header is checked here, before the
    // chart range that rests on its type.
    QVERIFY(rig.controller->hasDeviceData());
    QVERIFY(rig.controller->isCompatible());
    rig.controller->configureGraph();
    const QPair<double, double> range = y1Range(*rig.controller);
    QVERIFY2(qFuzzyCompare(range.first, minimum) && qFuzzyCompare(range.second, maximum),
             qPrintable(QStringLiteral("%1 .. %2").arg(range.first).arg(range.second)));
}

void TestTightnessAppletController::pageReachesBothControllersByTheirNames()
{
    // The types must be registered before the component is created, or the import of TamvorinTypes
    // in the QML text fails.
    registerDataViewQmlTypes();
    registerControllerQmlTypes();
    registerMeasurementAppletTypes();
    // Declared before the engine and the root object, so it is destroyed after them and the
    // controllers created in QML never outlive it.
    ControllerTestRig<AppletControllerQorbs> rig; // the application's device provider
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The joined texts let the test read whole lists as one string. choose() acts as a page would,
    // mixing calls of methods with writes to properties and picking entries by position.
    component.setData(R"(
        import QtQml
        import TamvorinTypes 1.0
        QtObject {
            property QtObject tightness: TightnessAppletController {}
            property QtObject load: LoadTestAppletController {}
            property string units: tightness.allowedPressureUnitDescriptionList.join(",")
            property string objects: tightness.testObjects.join(",")
            property bool stabilization: load.usePreMeasurement
            function choose() {
                tightness.setCurrentUnitPressureIndex(2)
                tightness.setAllowedPressureLoss(1.5)
                tightness.currentTestObject = tightness.testObjects[2]
                tightness.currentLineVolume = tightness.lineVolumes[1]
                load.setCurrentUnitPressureIndex(6, false)
            }
        }
    )", QUrl());
    // create() hands over an object the caller owns, or null if the QML text has an error; the
    // next line then reports what went wrong.
    QScopedPointer<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    // The casts prove that the QML names lead to these very C++ classes; a different type behind a
    // name would give null.
    auto *tightness = qobject_cast<TightnessAppletController *>(root->property("tightness").value<QObject *>());
    auto *load = qobject_cast<LoadTestAppletController *>(root->property("load").value<QObject *>());
    QVERIFY(tightness && load);
    QCOMPARE(root->property("units").toString(), QStringLiteral("hPa,mbar,kPa,Pa,mm H2O,mm Hg,bar,In Hg,psi"));
    QVERIFY(root->property("objects").toString().startsWith(QStringLiteral("----,Drinking water pipe,")));
    QCOMPARE(root->property("stabilization").toBool(), false);

    QVERIFY(QMetaObject::invokeMethod(root.get(), "choose"));
    // Traced through choose(): unit position 2 is 12, test object 2 is "Heating pipe", and line
    // volume 1 sets the stabilization time to 1800.
    QCOMPARE(tightness->currentPressureUnit(), 12);
    QCOMPARE(tightness->allowedPressureLoss(), 1.5);
    QCOMPARE(stored(Tightness, "CurrentTestObject"), QStringLiteral("Heating pipe"));
    QCOMPARE(tightness->maximumStabilizationTime(), 1800);
    QCOMPARE(load->currentPressureUnit(), 13);
    QCOMPARE(stored(LoadTest, "PressureUnit"), QStringLiteral("13"));
    // Both controllers live at the same time here, and the load test's later change to 13 must not
    // reach the tightness group, which keeps 12.
    QCOMPARE(stored(Tightness, "PressureUnit"), QStringLiteral("12"));
}

// The class with Q_OBJECT is declared in this .cpp, so its generated moc code has to be included
// at the end, after the class is known.
TAMVORIN_TEST_GUILESS_MAIN(TestTightnessAppletController)
#include "tst_tightnessappletcontroller.moc"
