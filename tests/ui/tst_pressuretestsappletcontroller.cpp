// The controller of the normative pressure tests on a fake sensor module,
// with a temporary settings store: the first rows of each test, the
// adjustments by row, the reset, the catalogue's life with the applet's
// visibility, the alarm and the chart.
#include "TestEnvironment.h"

#include "SensorModuleRig.h"

#include "applets/measurement/pressuretests/PressureTestModels.h"
#include "applets/measurement/pressuretests/PressureTestsAppletController.h"
#include "applets/measurement/pressuretests/PressureTestsDataProvider.h"

#include "libraries/TamvorinUi/application/TranslatorSet.h"
#include "libraries/TamvorinUi/charts/AxisConfigurationData.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationData.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationDataCollection.h"

#include "core/measurement/BcmStatus.h"

#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>

using namespace TamvorinUi;
using Tamvorin::WorkflowState;

namespace {

// Serves as the settings group and is compared with the controller's object name, so the two have
// to stay the same text.
const QString Group = QStringLiteral("PressureTestsAppletController");

// Opens the settings anew on each call and reads as text, so numbers and flags are compared in
// their written form, for example "600" or "false". A key that was not stored gives an empty text.
QString stored(const QString &key)
{
    return QSettings().value(Group + QLatin1Char('/') + key).toString();
}

// Puts the controller on the fake module and plays the part of the page: select taps a test and
// act carries out one choice on it. Both make the calls in the page's order, which the
// expectations of the tests depend on.
struct Rig : SensorModuleRig<PressureTestsAppletController>
{
    // The type code is that of the connected fake module. Tests in which the type matters also
    // call identify before they look at the result.
    explicit Rig(const QString &typeCode = QStringLiteral("385"))
        : SensorModuleRig<PressureTestsAppletController>(typeCode)
    {
    }

    PressureTestsAppletController *c() const { return controller.get(); }
    PressureTestsDataProvider *p() const { return controller->pressureTestsDataProvider(); }

    // Loads the catalogue as the page does when the applet opens.
    void show() { controller->onIsVisibleChanged(true); }

    // Taps the test as the page does: its sensor types, then the selection.
    PressureTestDescription *select(const QString &id)
    {
        // Loads only if there is no catalogue yet. Selecting several tests in a row therefore
        // works on the same objects, and pointers from an earlier select stay valid.
        if (!controller->pressureTestsDataModel())
            show();
        PressureTestsDataModel *model = controller->pressureTestsDataModel();
        for (int i = 0; i < model->count(); ++i) {
            PressureTestDescription *test = model->get(i);
            if (test->testId() == id) {
                controller->setCurrentCompatibleDevices(test->compatibleQorbsSens());
                controller->setSelectedPressureTest(test);
                return test;
            }
        }
        // An unknown identifier leaves the selection untouched and gives null, which the callers
        // check before they go on.
        return nullptr;
    }

    // A page action: "lv i" a line-volume class by its shown text, "env i" a
    // measuring environment, "op i" an operating pressure, "envat k i" the
    // environment row i with the list's position set to k.
    void act(const QString &action)
    {
        // The last word is the row in each form. In "envat 5 1" the list position is 5 and the row
        // handed over is 1.
        const QStringList words = action.split(QLatin1Char(' '));
        const int i = words.last().toInt();
        // The actions work on the selected test, so a select must have succeeded before.
        PressureTestDescription *test = controller->selectedPressureTest();
        if (words.first() == QLatin1String("lv")) {
            // A line volume goes to the controller as its shown text and not as a row. The
            // controller has to find the class behind it, in whatever language is active.
            controller->setCurrentLineVolume(controller->lineVolumes().at(i));
        } else if (words.first() == QLatin1String("env")) {
            // The position is set before the row is handed over, because the controller takes the
            // matching times and pressures from the position of the list. In the reverse order it
            // would still see the old one.
            test->measEnvironments()->setCurrentIndex(i);
            controller->setCurrentMeasurementEnv(test->measEnvironments()->get(i));
        } else if (words.first() == QLatin1String("envat")) {
            // Sets position and row apart on purpose, which shows that the position is what
            // counts.
            test->measEnvironments()->setCurrentIndex(words.at(1).toInt());
            controller->setCurrentMeasurementEnv(test->measEnvironments()->get(i));
        } else if (words.first() == QLatin1String("op")) {
            test->operatingPressures()->setCurrentIndex(i);
            controller->setCurrentOperatingPressure(test->operatingPressures()->get(i));
        }
    }

    // The chosen test pressure as the page shows it, such as "150 mbar". Without a chosen row the
    // text is empty and not a lone blank.
    QString testPressureText() const
    {
        const PressureTestSettingsValue *row = controller->currentTestPressure();
        return row ? row->value() + QLatin1Char(' ') + row->unit() : QString();
    }

    QStringList takeControlWrites()
    {
        QStringList packets;
        for (const TamvorinTest::FakeSensorModule::ControlWrite &write : module.takeControlWrites())
            packets << QString::fromLatin1(write.packet.toHex(' '));
        return packets;
    }
};

// The range of the first Y axis of the first chart. Without a chart both ends are NaN, which
// equals none of the expected limits, so the comparison fails instead of crashing.
QPair<double, double> y1Range(const AppletControllerBase &controller)
{
    const ChartConfigurationData *chart = controller.chartConfigurationDataCollection()->at(0);
    if (!chart)
        return {qQNaN(), qQNaN()};
    return {chart->axisY1().minimum(), chart->axisY1().maximum()};
}

// Unit positions of the pressure unit list.
constexpr int HPa = 0, Mbar = 1, KPa = 2, Pa = 3, Bar = 6;

} // namespace

// Each test builds its own rig, and init gives it an empty settings store and a fixed locale.
// Values a controller has written thus cannot serve as the starting values of the next one.
class TestPressureTestsAppletController : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each of its data rows.
    void init()
    {
        QSettings().clear();
        // Decimal commas are read the same under any locale.
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    }
    // Runs after a failed test as well, so the German default does not outlive it.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void constructionLeavesNoTest();
    void numbersAndTimesOfRows_data();
    void numbersAndTimesOfRows();
    void firstRowsOfEachTest_data();
    void firstRowsOfEachTest();
    void adjustmentsByRow_data();
    void adjustmentsByRow();
    void reselectingATestStartsAgainFromItsFirstRows();
    void nullSelectsThePlaceholderAndResetsEverything();
    void hidingDeletesTheCatalogueAndShowingLoadsANewOne();
    void updateWithoutCatalogueLoadsOne();
    void testListIsFilteredByFieldAndCountry();
    void sensorTypesOfTheTappedTestDecideCompatibility();
    void lineVolumeIsSignalledAlsoWhenUnchanged();
    void germanTextsReachTheChoices();
    void alarmOnlyWhileMeasuring_data();
    void alarmOnlyWhileMeasuring();
    void providerResultsAreRepublished();
    void chartRangeFollowsSensorTypeAndUnit_data();
    void chartRangeFollowsSensorTypeAndUnit();
};

// Records the state before any selection: the provider is there, but there is no catalogue, no
// test and no times, and the defaults have already been written to the settings.
void TestPressureTestsAppletController::constructionLeavesNoTest()
{
    Rig rig;
    PressureTestsAppletController *c = rig.c();
    QCOMPARE(c->objectName(), Group);
    // One provider answers to both names, the general one and that of the tightness part, so
    // results reach the controller from a single source.
    QCOMPARE(c->dataProvider(), rig.p());
    QCOMPARE(c->tightnessDataProvider(), rig.p());
    QCOMPARE(c->compatibleDeviceTypes(), PressureTestsAppletController::defaultSensorTypes());
    QCOMPARE(c->compatibleDeviceTypes().size(), 13);
    QVERIFY(!c->pressureTestsDataModel());
    QVERIFY(!c->filteredPressureTestsDataModel());
    // Null is the state before the first selection. After a reset the placeholder stands here
    // instead, as nullSelectsThePlaceholderAndResetsEverything checks.
    QVERIFY(!c->selectedPressureTest());
    QVERIFY(!c->selectedTestPressures());
    QVERIFY(!c->currentTestPressure());
    QVERIFY(c->testObjects().isEmpty());
    QVERIFY(c->testMediums().isEmpty());
    QVERIFY(c->lineVolumes().isEmpty());
    QVERIFY(!c->usePreMeasurement());
    QCOMPARE(c->maximumStabilizationTime(), 0);
    QCOMPARE(c->maximumMeasurementTime(), 0);
    QCOMPARE(c->exportFormatNames(), (QStringList{"PDF", "CSV"}));
    // Nobody has set anything yet; the construction itself writes these values.
    QCOMPARE(stored("UseStabilization"), QStringLiteral("false"));
    QCOMPARE(stored("MaximumMeasurementTime"), QStringLiteral("0"));
    QCOMPARE(stored("PressureUnit"), QStringLiteral("11"));
    // The tightness part read and wrote the tightness test's group first.
    QCOMPARE(QSettings().value(QStringLiteral("TightnessAppletController/MaximumMeasurementTime")).toInt(), 600);
    // The axes keep the limits configureGraph gives them. With automatic scaling the fixed range
    // of the sensor type would be lost.
    QVERIFY(!c->chartSettingsType()->autoScaleY1());
    QVERIFY(!c->chartSettingsType()->autoScaleY2());
}

void TestPressureTestsAppletController::numbersAndTimesOfRows_data()
{
    // The seconds of the rows in bar are only fillers: the test does not ask for a time there.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("seconds");
    QTest::newRow("decimal comma") << "0,1" << "bar" << 0.1 << 0;
    QTest::newRow("decimal comma 7,5") << "7,5" << "bar" << 7.5 << 0;
    QTest::newRow("decimal point") << "1.5" << "bar" << 1.5 << 0;
    // A text that is not one plain number reads as 0. That covers a second comma as well as sums,
    // ranges and products, which the catalogue uses as hints for pressures to be typed in.
    QTest::newRow("two commas") << "1,000,5" << "bar" << 0.0 << 0;
    QTest::newRow("sum") << "2 + MOP" << "bar" << 0.0 << 0;
    QTest::newRow("range") << "4-6" << "bar" << 0.0 << 0;
    QTest::newRow("product") << "1.3 x max. operating pressure" << "bar" << 0.0 << 0;
    QTest::newRow("minutes") << "10" << "min" << 10.0 << 600;
    // 24 h are 24 * 3600 = 86400 seconds. In the next row "h/m³" counts like hours, 3 * 3600 =
    // 10800, without regard to the volume.
    QTest::newRow("hours") << "24" << "h" << 24.0 << 86400;
    QTest::newRow("hours per volume") << "3" << "h/m³" << 3.0 << 10800;
    // Without a unit the number is taken as seconds.
    QTest::newRow("no unit") << "90" << "" << 90.0 << 90;
    // Times are whole numbers only: the same text is 1.5 as a number but 0 as a time.
    QTest::newRow("fraction of an hour") << "1,5" << "h" << 1.5 << 0;
    QTest::newRow("no number") << "x" << "min" << 0.0 << 0;
}

void TestPressureTestsAppletController::numbersAndTimesOfRows()
{
    QFETCH(QString, value);
    QFETCH(QString, unit);
    QFETCH(double, number);
    QFETCH(int, seconds);
    QCOMPARE(PressureTestsAppletController::numberOf(value), number);
    PressureTestSettingsValue row;
    row.setValue(value);
    row.setUnit(unit);
    // Asks for seconds only where the unit is one a time can have.
    if (unit != QLatin1String("bar"))
        QCOMPARE(PressureTestsAppletController::secondsOf(row), seconds);
}

// What a freshly tapped test must show, taken from row 0 of each list in the catalogue. Times are
// in seconds, a missing stabilization list is 0, and the stabilization is used exactly where its
// time is above 0.
void TestPressureTestsAppletController::firstRowsOfEachTest_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("mediums");
    QTest::addColumn<QString>("lineVolumes");
    QTest::addColumn<int>("stabilization");
    QTest::addColumn<int>("measurement");
    QTest::addColumn<bool>("useStabilization");
    QTest::addColumn<QString>("testPressure");
    QTest::addColumn<int>("unitIndex");
    QTest::addColumn<double>("testPressureValue");
    QTest::addColumn<double>("loss");
    const QString dry = QStringLiteral("air|inert gas");
    const QString lv3 = QStringLiteral("< 100l|>= 100l < 200l|>= 200l");
    QTest::newRow("1_1") << "1_1" << dry << "" << 0 << 600 << false << "1 bar" << Bar << 1.0 << 0.1;
    QTest::newRow("1_2") << "1_2" << dry << lv3 << 600 << 600 << true << "150 mbar" << Mbar << 150.0 << 0.1;
    // 1 h gives 3600 and 3 h/m³ gives 10800. The loss is 50.0 because the row says "50 mbar": the
    // bare number is taken and not converted, although the test pressure beside it is in bar.
    QTest::newRow("1_3") << "1_3" << dry
                         << "Supply line per 1m³|Connection line < 0.4m³ (10 min)|Connection line < 0.4m³ (60 min)"
                         << 3600 << 10800 << true << "1 bar" << Bar << 1.0 << 50.0;
    QTest::newRow("1_4") << "1_4" << dry << lv3 << 600 << 600 << true << "150 mbar" << Mbar << 150.0 << 0.1;
    QTest::newRow("2_2") << "2_2" << dry << "" << 0 << 600 << false << "3 bar" << Bar << 3.0 << 0.1;
    QTest::newRow("2_3") << "2_3" << dry
                         << "< 50l|>= 50l < 100l|>= 100l < 150l|>= 150l < 200l|>= 200l < 250l|>= 250l < 300l|"
                            ">= 300l < 350l|>= 350l < 400l"
                         << 600 << 600 << true << "150 mbar" << Mbar << 150.0 << 1.5;
    // The text has no plain number, so the value is 0.0 while the row itself is still shown. The
    // unit is taken over all the same and selects bar.
    QTest::newRow("3_1") << "3_1" << "water" << "" << 0 << 900 << false << "operating pressure, max 6 bar bar"
                         << Bar << 0.0 << 0.1;
    QTest::newRow("3_2") << "3_2" << "water" << "" << 0 << 1800 << false << "11 bar" << Bar << 11.0 << 0.1;
    QTest::newRow("4_2") << "4_2" << dry << "" << 3600 << 7200 << true << "3 bar" << Bar << 3.0 << 0.1;
    QTest::newRow("4_3") << "4_3" << dry << "" << 0 << 3600 << false << "2-3 bar" << Bar << 0.0 << 0.2;
    QTest::newRow("5_1") << "5_1" << "water" << "" << 0 << 21600 << false << "1.3 x max. operating pressure bar"
                         << Bar << 0.0 << 0.1;
    QTest::newRow("6_2") << "6_2" << dry << "" << 600 << 3600 << true << "150 mbar" << Mbar << 150.0 << 1.0;
    QTest::newRow("7_2") << "7_2" << "water" << "" << 0 << 600 << false << "11 bar" << Bar << 11.0 << 1.0;
    QTest::newRow("8_1") << "8_1" << "air|inert gas|propane" << "" << 600 << 600 << true << "1 bar" << Bar << 1.0
                         << 0.1;
    // A range gives no number either, but its unit is mbar. Text and unit therefore hold while the
    // value stays 0.0 until one is typed in.
    QTest::newRow("8_2") << "8_2" << "air|inert gas|propane" << "" << 600 << 600 << true << "100 - 150 mbar" << Mbar
                         << 0.0 << 1.0;
}

void TestPressureTestsAppletController::firstRowsOfEachTest()
{
    QFETCH(QString, id);
    QFETCH(QString, mediums);
    QFETCH(QString, lineVolumes);
    QFETCH(int, stabilization);
    QFETCH(int, measurement);
    QFETCH(bool, useStabilization);
    QFETCH(QString, testPressure);
    QFETCH(int, unitIndex);
    QFETCH(double, testPressureValue);
    QFETCH(double, loss);
    Rig rig;
    PressureTestsAppletController *c = rig.c();
    PressureTestDescription *test = rig.select(id);
    QVERIFY(test);
    QCOMPARE(c->selectedPressureTest(), test);
    // The list of test objects has a single entry, the field of use of the selected test, which is
    // thereby also the current one.
    QCOMPARE(c->testObjects(), QStringList{test->fieldOfUse()});
    QCOMPARE(c->currentTestObject(), test->fieldOfUse());
    QCOMPARE(c->testMediums(), mediums.split(QLatin1Char('|')));
    QCOMPARE(c->currentTestMedium(), mediums.split(QLatin1Char('|')).first());
    // Splitting an empty text would give a list with one empty entry, so a test without line
    // volumes needs its own case here.
    QCOMPARE(c->lineVolumes(), lineVolumes.isEmpty() ? QStringList() : lineVolumes.split(QLatin1Char('|')));
    // value(0) gives an empty text for an empty list, which is the expected current class of a
    // test without line volumes.
    QCOMPARE(c->currentLineVolume(), c->lineVolumes().value(0));
    QCOMPARE(c->maximumStabilizationTime(), stabilization);
    QCOMPARE(c->maximumMeasurementTime(), measurement);
    QCOMPARE(c->usePreMeasurement(), useStabilization);
    QCOMPARE(rig.testPressureText(), testPressure);
    QCOMPARE(c->currentUnitPressureIndex(), unitIndex);
    QCOMPARE(c->currentTestPressureValue(), testPressureValue);
    QCOMPARE(c->allowedPressureLoss(), loss);
    // Compares pointers: the controller must offer the row of the catalogue itself and not a copy
    // of it.
    QCOMPARE(c->currentTestPressure(), test->testPressures()->get(0));
    QCOMPARE(c->currentAllowedPressureLoss(), test->pressureLosses()->get(0));
    // Many tests have no operating pressures or no environments. get(0) is null there, and the
    // controller has to hold null too.
    QCOMPARE(c->currentOperatingPressure(), test->operatingPressures()->get(0));
    QCOMPARE(c->currentMeasurementEnv(), test->measEnvironments()->get(0));
    QCOMPARE(c->selectedTestPressures(), test->testPressures());
    QCOMPARE(c->selectedPressureLosses(), test->pressureLosses());

    // What the provider was handed.
    PressureTestsDataProvider *p = rig.p();
    // The same choice seen from the provider, which has to be told of it on selection, before any
    // measurement starts.
    QCOMPARE(p->testName(), test->testName());
    QCOMPARE(p->testPressureValue(), testPressureValue);
    // Compares the content of the rows; whether they are editable does not count in this
    // comparison.
    QVERIFY(p->testPressureSetting() == *test->testPressures()->get(0));
    QVERIFY(p->pressureLossSetting() == *test->pressureLosses()->get(0));
    QCOMPARE(p->maximumMeasurementTime(), measurement);
    QCOMPARE(p->maximumStabilizationTime(), stabilization);
    QCOMPARE(p->pressureUnit(), c->currentPressureUnit());
    QCOMPARE(p->allowedPressureLoss(), loss);
    QCOMPARE(p->testObject(), test->fieldOfUse());
    QCOMPARE(p->testMedium(), c->currentTestMedium());
    // The selection is written to the settings at once, so the store no longer holds the 0 from
    // the construction.
    QCOMPARE(stored("MaximumMeasurementTime"), QString::number(measurement));
    QCOMPARE(stored("PressureUnit"), QString::number(c->currentPressureUnit()));
}

// Starts from the first rows of a test, carries out the actions separated by ";" and lists the
// state afterwards. Values an action does not concern are listed as well, so an adjustment that
// reaches too far also fails.
void TestPressureTestsAppletController::adjustmentsByRow_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<int>("stabilization");
    QTest::addColumn<int>("measurement");
    QTest::addColumn<bool>("useStabilization");
    QTest::addColumn<QString>("testPressure");
    QTest::addColumn<double>("testPressureValue");
    QTest::addColumn<double>("loss");
    // Line-volume classes set both times by their row.
    QTest::newRow("1_2 lv 1") << "1_2" << "lv 1" << 1800 << 1200 << true << "150 mbar" << 150.0 << 0.1;
    // Row 2 of both lists applies: 60 min are 3600 and 30 min are 1800 seconds.
    QTest::newRow("1_2 lv 2") << "1_2" << "lv 2" << 3600 << 1800 << true << "150 mbar" << 150.0 << 0.1;
    QTest::newRow("1_4 lv 2") << "1_4" << "lv 2" << 600 << 1800 << true << "150 mbar" << 150.0 << 0.1;
    // The last of six classes: 360 min are 21600 seconds. The loss stays at its single row.
    QTest::newRow("2_1 lv 5") << "2_1" << "lv 5" << 600 << 21600 << true << "150 mbar" << 150.0 << 1.0;
    QTest::newRow("2_3 lv 7") << "2_3" << "lv 7" << 600 << 4800 << true << "150 mbar" << 150.0 << 1.5;
    QTest::newRow("4_1 lv 3") << "4_1" << "lv 3" << 3600 << 18000 << true << "150 mbar" << 150.0 << 1.0;
    // "1_3": the class sets measurement time and loss, the pressure class and
    // the environment the stabilization time.
    QTest::newRow("1_3 lv 1") << "1_3" << "lv 1" << 3600 << 600 << true << "1 bar" << 1.0 << 1.0;
    // The third class has 60 min and "30 mbar". The stabilization time remains at the 3600 of its
    // first row, since the class does not choose it for this test.
    QTest::newRow("1_3 lv 2") << "1_3" << "lv 2" << 3600 << 3600 << true << "1 bar" << 1.0 << 30.0;
    // The six stabilization times 1, 3, 3, 9, 8 and 24 h come in pairs: two environments for each
    // of three pressure classes. The row is therefore pressure class * 2 + environment, here 0 * 2
    // + 1 = 1, which is 3 h or 10800 seconds.
    QTest::newRow("1_3 env 1") << "1_3" << "env 1" << 10800 << 10800 << true << "1 bar" << 1.0 << 50.0;
    QTest::newRow("1_3 op 1") << "1_3" << "op 1" << 10800 << 10800 << true << "3 bar" << 3.0 << 50.0;
    // Row 2 * 2 + 0 = 4 gives 8 h, 28800 seconds. The pressure class also selects the test
    // pressure of its own row, here "7,5 bar".
    QTest::newRow("1_3 op 2") << "1_3" << "op 2" << 28800 << 10800 << true << "7,5 bar" << 7.5 << 50.0;
    QTest::newRow("1_3 op 2 env 1") << "1_3" << "op 2;env 1" << 86400 << 10800 << true << "7,5 bar" << 7.5 << 50.0;
    // Row 1 * 2 + 1 = 3 gives 9 h, 32400 seconds. The line volume chosen last sets measurement
    // time and loss without disturbing the stabilization time the other two agreed on.
    QTest::newRow("1_3 op 1 env 1 lv 2") << "1_3" << "op 1;env 1;lv 2" << 32400 << 3600 << true << "3 bar" << 3.0
                                         << 30.0;
    // "1_4": the pressure class sets test pressure and loss.
    QTest::newRow("1_4 op 1") << "1_4" << "op 1" << 600 << 600 << true << "2 + MOP bar" << 0.0 << 1.0;
    // Going back must restore both values, so the adjustment may not depend on which class was
    // chosen before.
    QTest::newRow("1_4 op 1 op 0") << "1_4" << "op 1;op 0" << 600 << 600 << true << "150 mbar" << 150.0 << 0.1;
    // Environments choose the test pressure (and for some tests times and loss).
    QTest::newRow("2_2 env 1") << "2_2" << "env 1" << 0 << 600 << false << "1 bar" << 1.0 << 0.1;
    // Only the test pressure has a second row in this test. The times have one row each and stay.
    QTest::newRow("4_2 env 1") << "4_2" << "env 1" << 3600 << 7200 << true << "1 bar" << 1.0 << 0.1;
    // The loss changes with the environment here, from "0,1 bar" to "50 mbar", and again the bare
    // number 50 is expected.
    QTest::newRow("6_1 env 1") << "6_1" << "env 1" << 0 << 600 << false << "1 bar" << 1.0 << 50.0;
    // 90 min are 5400 seconds. The only test pressure row stays in force, although the environment
    // has moved to row 1.
    QTest::newRow("6_2 env 1") << "6_2" << "env 1" << 600 << 5400 << true << "150 mbar" << 150.0 << 1.0;
    QTest::newRow("8_1 env 1") << "8_1" << "env 1" << 1800 << 600 << true << "1 bar" << 1.0 << 0.1;
    // Each environment of "3_2" and "7_2" has its own measurement time.
    QTest::newRow("3_2 env 0") << "3_2" << "env 0" << 0 << 1800 << false << "11 bar" << 11.0 << 0.1;
    // The environments 1 and 2 both expect 1.0, once from "1 mbar" and once from "1 bar", because
    // the number is taken without its unit. What tells them apart are the measurement time and the
    // test pressure.
    QTest::newRow("3_2 env 1") << "3_2" << "env 1" << 0 << 1800 << false << "11 bar" << 11.0 << 1.0;
    QTest::newRow("3_2 env 2") << "3_2" << "env 2" << 0 << 7200 << false << "5,5 bar" << 5.5 << 1.0;
    QTest::newRow("3_2 env 2 env 0") << "3_2" << "env 2;env 0" << 0 << 1800 << false << "11 bar" << 11.0 << 0.1;
    QTest::newRow("7_2 env 0") << "7_2" << "env 0" << 0 << 600 << false << "11 bar" << 11.0 << 1.0;
    QTest::newRow("7_2 env 1") << "7_2" << "env 1" << 0 << 1800 << false << "11 bar" << 11.0 << 1.0;
    QTest::newRow("7_2 env 2") << "7_2" << "env 2" << 0 << 7200 << false << "5,5 bar" << 5.5 << 1.0;
    // A position outside the lists yields no rows: times and pressure stay.
    QTest::newRow("6_2 position 5") << "6_2" << "envat 5 1" << 600 << 3600 << true << "150 mbar" << 150.0 << 1.0;
    // The loss stays at its first row as well, although row 1 of the environments was handed over.
    QTest::newRow("6_1 position 5") << "6_1" << "envat 5 1" << 0 << 600 << false << "3 bar" << 3.0 << 0.1;
}

void TestPressureTestsAppletController::adjustmentsByRow()
{
    QFETCH(QString, id);
    QFETCH(QString, actions);
    QFETCH(int, stabilization);
    QFETCH(int, measurement);
    QFETCH(bool, useStabilization);
    QFETCH(QString, testPressure);
    QFETCH(double, testPressureValue);
    QFETCH(double, loss);
    Rig rig;
    QVERIFY(rig.select(id));
    // The actions run in the order written, as later ones may build on the state left by earlier
    // ones.
    for (const QString &action : actions.split(QLatin1Char(';')))
        rig.act(action);
    PressureTestsAppletController *c = rig.c();
    QCOMPARE(c->maximumStabilizationTime(), stabilization);
    QCOMPARE(c->maximumMeasurementTime(), measurement);
    QCOMPARE(c->usePreMeasurement(), useStabilization);
    QCOMPARE(rig.testPressureText(), testPressure);
    QCOMPARE(c->currentTestPressureValue(), testPressureValue);
    QCOMPARE(c->allowedPressureLoss(), loss);
    // The provider must follow each adjustment and not only the selection, or a measurement would
    // run with the values of the first rows.
    QCOMPARE(rig.p()->maximumMeasurementTime(), measurement);
    QCOMPARE(rig.p()->testPressureValue(), testPressureValue);
    // The shown list position follows the chosen test pressure.
    QCOMPARE(c->selectedTestPressures()->get(c->selectedTestPressures()->currentIndex()), c->currentTestPressure());
}

// The catalogue keeps its objects between selections, and with them the list positions of the last
// use. Selecting a test again has to set these back, or it would open with old choices.
void TestPressureTestsAppletController::reselectingATestStartsAgainFromItsFirstRows()
{
    Rig rig;
    PressureTestDescription *test = rig.select(QStringLiteral("3_2"));
    // Moves the environment and the test pressure to row 2 and the measurement time to 7200
    // seconds, so there is something to set back.
    rig.act(QStringLiteral("env 2"));
    // Goes by way of another test, so that the next select is a real change of selection.
    rig.select(QStringLiteral("1_1"));
    rig.select(QStringLiteral("3_2"));
    PressureTestsAppletController *c = rig.c();
    QCOMPARE(test->measEnvironments()->currentIndex(), 0);
    QCOMPARE(test->testPressures()->currentIndex(), 0);
    QCOMPARE(c->currentMeasurementEnv(), test->measEnvironments()->get(0));
    QCOMPARE(rig.testPressureText(), QStringLiteral("11 bar"));
    QCOMPARE(c->maximumMeasurementTime(), 1800);
    QCOMPARE(c->allowedPressureLoss(), 0.1);
}

// The same reset is used when the applet is hidden, so it has to clear the controller, the
// provider and the list of permitted sensor types, and announce each change once.
void TestPressureTestsAppletController::nullSelectsThePlaceholderAndResetsEverything()
{
    Rig rig(QStringLiteral("333"));
    rig.identify();
    PressureTestsAppletController *c = rig.c();
    rig.select(QStringLiteral("2_2")); // a test that module 333 cannot run
    QVERIFY(!c->isCompatible());
    // Leaves the first rows before the reset, so that the reset starts from an adjusted test and
    // not from a fresh one.
    rig.act(QStringLiteral("env 1"));
    // Created only now, so the signals of the selection and of the adjustment are not counted.
    QSignalSpy selected(c, &PressureTestsAppletController::selectedPressureTestChanged);
    QSignalSpy pressures(c, &PressureTestsAppletController::selectedTestPressuresChanged);
    QSignalSpy operating(c, &PressureTestsAppletController::selectedOperatingPressuresChanged);
    QSignalSpy environments(c, &PressureTestsAppletController::selectedMeasEnvironmentsChanged);
    QSignalSpy losses(c, &PressureTestsAppletController::selectedPressureLossesChanged);
    QSignalSpy currentPressure(c, &PressureTestsAppletController::currentTestPressureChanged);

    c->setSelectedPressureTest(nullptr);
    // Null is not kept but replaced by the placeholder, so code that reads the selection after a
    // reset gets an object.
    QCOMPARE(c->selectedPressureTest(), c->placeholder());
    for (QSignalSpy *spy : {&selected, &pressures, &operating, &environments, &losses})
        QCOMPARE(spy->size(), 1);
    // One signal for the whole reset. Intermediate steps must not show up as changes of their own.
    QCOMPARE(currentPressure.size(), 1);
    QVERIFY(!c->selectedTestPressures());
    QVERIFY(!c->selectedOperatingPressures());
    QVERIFY(!c->selectedMeasEnvironments());
    QVERIFY(!c->selectedPressureLosses());
    QVERIFY(!c->currentTestPressure());
    QVERIFY(!c->currentOperatingPressure());
    QVERIFY(!c->currentMeasurementEnv());
    QVERIFY(!c->currentAllowedPressureLoss());
    QCOMPARE(c->maximumStabilizationTime(), 0);
    QCOMPARE(c->maximumMeasurementTime(), 0);
    QCOMPARE(c->allowedPressureLoss(), 0.0);
    QCOMPARE(c->currentTestPressureValue(), 0.0);
    QVERIFY(c->testObjects().isEmpty());
    QVERIFY(c->testMediums().isEmpty());
    QVERIFY(c->lineVolumes().isEmpty());
    QVERIFY(c->currentTestObject().isEmpty());
    QVERIFY(c->currentLineVolume().isEmpty());
    QVERIFY(rig.p()->testName().isEmpty());
    // Every pressure module is welcome again.
    QCOMPARE(c->compatibleDeviceTypes(), PressureTestsAppletController::defaultSensorTypes());
    QVERIFY(c->isCompatible());

    // The placeholder again changes nothing.
    c->setSelectedPressureTest(c->placeholder());
    // Still the one signal from the reset above.
    QCOMPARE(selected.size(), 1);
}

// The catalogue lives only as long as the applet is visible. What is checked is the order of the
// teardown: the selection is given up first, then the objects are deleted, and the filter model
// survives for the next showing.
void TestPressureTestsAppletController::hidingDeletesTheCatalogueAndShowingLoadsANewOne()
{
    Rig rig;
    PressureTestsAppletController *c = rig.c();
    c->setIsVisible(true);
    const QPointer<PressureTestsDataModel> first = c->pressureTestsDataModel();
    QVERIFY(first);
    QCOMPARE(first->count(), 27);
    // The controller owns the catalogue it has loaded, so a catalogue still loaded ends with it.
    QCOMPARE(first->parent(), c);
    QCOMPARE(c->filteredPressureTestsDataModel()->sourceModel(), first.data());
    QCOMPARE(c->filteredPressureTestsDataModel()->filterRole(), int(Tamvorin::DataObjectModel::DataObjectStringRole));
    // Held separately from the catalogue, because the filter has to remain the same object over
    // hiding and showing.
    const QPointer<Tamvorin::FilterProxyModel> filter = c->filteredPressureTestsDataModel();

    const QPointer<PressureTestDescription> test = rig.select(QStringLiteral("1_3"));
    const QPointer<PressureTestSettingsValue> row = c->currentTestPressure();
    QVERIFY(row);
    QSignalSpy pressures(c, &PressureTestsAppletController::currentTestPressureChanged);
    QSignalSpy models(c, &PressureTestsAppletController::pressureTestsDataModelChanged);

    c->setIsVisible(false);
    // Null directly after the call and without an event loop in between, so the deletion is
    // immediate and not postponed.
    QVERIFY(first.isNull());
    QVERIFY(test.isNull());
    QVERIFY(row.isNull());
    QVERIFY(!c->pressureTestsDataModel());
    QCOMPARE(models.size(), 1);
    QCOMPARE(c->selectedPressureTest(), c->placeholder());
    QVERIFY(!c->currentTestPressure());
    QVERIFY(!c->currentAllowedPressureLoss());
    QVERIFY(!c->currentOperatingPressure());
    QVERIFY(!c->currentMeasurementEnv());
    // The page heard of the reset while the rows still existed.
    QCOMPARE(pressures.size(), 1);
    QCOMPARE(c->compatibleDeviceTypes(), PressureTestsAppletController::defaultSensorTypes());
    // The filter stays without a source to show. A page still bound to it sees an empty list and
    // not rows of deleted tests.
    QCOMPARE(filter->rowCount(), 0);

    c->setIsVisible(true);
    QVERIFY(c->pressureTestsDataModel());
    QCOMPARE(c->pressureTestsDataModel()->count(), 27);
    // The old filter gets the new catalogue as its source; a new filter would leave users of the
    // old one with an empty list.
    QCOMPARE(c->filteredPressureTestsDataModel(), filter.data());
    QCOMPARE(filter->rowCount(), 27);
}

void TestPressureTestsAppletController::updateWithoutCatalogueLoadsOne()
{
    Rig rig;
    PressureTestsAppletController *c = rig.c();
    QSignalSpy models(c, &PressureTestsAppletController::pressureTestsDataModelChanged);
    // Called without the applet having been shown, so the call itself has to provide the
    // catalogue.
    c->onUpdatePressureTestsModel();
    PressureTestsDataModel *model = c->pressureTestsDataModel();
    QVERIFY(model);
    QCOMPARE(model->count(), 27);
    QVERIFY(!model->countryList().isEmpty());
    // With a catalogue it adds nothing and announces the same model.
    c->onUpdatePressureTestsModel();
    QCOMPARE(c->pressureTestsDataModel(), model);
    QCOMPARE(model->count(), 27);
    QCOMPARE(model->countryList().size(), 3);
    // One signal per call. The second call is announced although the model is the same, which lets
    // listeners read it again.
    QCOMPARE(models.size(), 2);
    QCOMPARE(c->filteredPressureTestsDataModel()->sourceModel(), model);
}

void TestPressureTestsAppletController::testListIsFilteredByFieldAndCountry()
{
    Rig rig;
    rig.show();
    Tamvorin::FilterProxyModel *filter = rig.c()->filteredPressureTestsDataModel();
    // The filter text is matched with the key of field and country that the list gives under its
    // string role. Here it leaves "1_1" and "1_2".
    filter->setFilterString(QStringLiteral("Natural gasDE"));
    QCOMPARE(filter->count(), 2);
    // Small letters and no country: the case does not matter and a part of the key is enough,
    // which leaves "3_1" to "3_5" across both countries.
    filter->setFilterString(QStringLiteral("drinking water wet"));
    QCOMPARE(filter->count(), 5);
    filter->setFilterString(QStringLiteral("Heating and cooling systems dryCH"));
    QCOMPARE(filter->count(), 2);
    // The position counts within the filtered rows. Row 0 here is "4_4", which is row 15 of the
    // catalogue.
    auto *test = qobject_cast<PressureTestDescription *>(filter->get(0));
    QVERIFY(test);
    QCOMPARE(test->testId(), QStringLiteral("4_4"));
}

void TestPressureTestsAppletController::sensorTypesOfTheTappedTestDecideCompatibility()
{
    Rig rig(QStringLiteral("333"));
    rig.identify();
    PressureTestsAppletController *c = rig.c();
    // Type 333 is not in the list, so the module no longer fits; the next call includes it and
    // makes it fit again.
    c->setCurrentCompatibleDevices({QStringLiteral("370"), QStringLiteral("386")});
    QVERIFY(!c->isCompatible());
    c->setCurrentCompatibleDevices({QStringLiteral("320"), QStringLiteral("333")});
    QVERIFY(c->isCompatible());
    // The list given replaces the former one. The two types of the first call are gone and nothing
    // is added from the defaults.
    QCOMPARE(c->compatibleDeviceTypes(), (QStringList{"320", "333"}));
}

void TestPressureTestsAppletController::lineVolumeIsSignalledAlsoWhenUnchanged()
{
    Rig rig;
    PressureTestsAppletController *c = rig.c();
    rig.select(QStringLiteral("1_2"));
    // The signal belongs to the tightness base class, whose line volume this controller takes
    // over.
    QSignalSpy classes(c, &TightnessAppletController::currentLineVolumeChanged);
    // Two equal calls give two signals. This differs from the other setters tested here, which
    // stay silent without a change.
    c->setCurrentLineVolume(QStringLiteral(">= 200l"));
    c->setCurrentLineVolume(QStringLiteral(">= 200l"));
    QCOMPARE(classes.size(), 2);
    QCOMPARE(c->currentLineVolume(), QStringLiteral(">= 200l"));
    QCOMPARE(rig.p()->lineVolume(), QStringLiteral(">= 200l"));
    // A text that is no class of the test changes no time.
    c->setCurrentLineVolume(QStringLiteral("300l"));
    // Still the 30 min of ">= 200l" chosen before, 1800 seconds. The unknown text is nevertheless
    // kept as the current one.
    QCOMPARE(c->maximumMeasurementTime(), 1800);
    QCOMPARE(c->currentLineVolume(), QStringLiteral("300l"));
}

void TestPressureTestsAppletController::germanTextsReachTheChoices()
{
    // Created before the rig and kept until the end of the test, so that the texts are German from
    // the loading to the last comparison.
    TranslatorSet german{QLocale(QStringLiteral("de_DE"))};
    Rig rig;
    PressureTestsAppletController *c = rig.c();
    rig.select(QStringLiteral("1_2"));
    QCOMPARE(c->testObjects(), QStringList{QStringLiteral("Erdgas")});
    QCOMPARE(c->testMediums(), (QStringList{"Luft", "Inertgas"}));
    // The German texts differ from the keys only in the blank before the unit, "< 100 l" against
    // "< 100l", so comparing a shown text with the keys directly would find nothing.
    QCOMPARE(c->lineVolumes(), (QStringList{"< 100 l", ">= 100 l < 200 l", ">= 200 l"}));
    QCOMPARE(rig.p()->testObject(), QStringLiteral("Erdgas"));
    // The shown text has to lead back to the third class: 60 min give 3600 and 30 min give 1800
    // seconds.
    c->setCurrentLineVolume(QStringLiteral(">= 200 l"));
    QCOMPARE(c->maximumStabilizationTime(), 3600);
    QCOMPARE(c->maximumMeasurementTime(), 1800);
    // Two forms of the same choice: the key stays as in the catalogue for looking up the row,
    // while the provider gets the text as shown.
    QCOMPARE(c->currentLineVolumeKey(), QStringLiteral(">= 200l"));
    QCOMPARE(rig.p()->lineVolume(), QStringLiteral(">= 200 l"));
    // The settings store holds the key, whatever the language.
    QCOMPARE(stored("CurrentTestObject"), QStringLiteral("Natural gas"));
}

// The column "loss" is the state set last. Only during the measurement does it reach the module: a
// loss as the alarm, its end as the ordinary indication.
void TestPressureTestsAppletController::alarmOnlyWhileMeasuring_data()
{
    QTest::addColumn<WorkflowState::WorkflowStateType>("state");
    QTest::addColumn<bool>("loss");
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<bool>("indication");
    QTest::newRow("loss in measurement") << WorkflowState::Measurement << true << true << false;
    QTest::newRow("loss in post-measurement") << WorkflowState::PostMeasurement << true << false << false;
    QTest::newRow("loss in stabilization") << WorkflowState::PreMeasurement << true << false << false;
    QTest::newRow("loss ends in measurement") << WorkflowState::Measurement << false << false << true;
}

void TestPressureTestsAppletController::alarmOnlyWhileMeasuring()
{
    QFETCH(WorkflowState::WorkflowStateType, state);
    QFETCH(bool, loss);
    QFETCH(bool, alarm);
    QFETCH(bool, indication);
    Rig rig;
    rig.identify();
    PressureTestsAppletController *c = rig.c();
    c->setWorkflowState(state);
    // The case in which the loss ends needs one to begin with. Without this step setting false
    // would be no change and nothing would be written.
    if (!loss)
        rig.p()->setPressureLoss(true);
    // Discards what identification, workflow state and the step above have written, so that only
    // the change under test is counted.
    rig.module.takeControlWrites();
    rig.p()->setPressureLoss(loss);
    const QList<TamvorinTest::FakeSensorModule::ControlWrite> writes = rig.module.takeControlWrites();
    if (alarm) {
        // Exactly one write that carries the alarm status and no command, so the alarm does not
        // interfere with what the module is doing.
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.first().status, c->alarmBcmStatus());
        QVERIFY(writes.first().command.isEmpty());
    } else if (indication) {
        QCOMPARE(writes.size(), 1);
        QVERIFY(!(writes.first().status == c->alarmBcmStatus()));
    } else {
        // During stabilization and after the measurement a loss is no alarm, and the module must
        // not be written to at all.
        QVERIFY(writes.isEmpty());
    }
    // The same state again is no change.
    rig.p()->setPressureLoss(loss);
    // Setting the same state again must not repeat the write, as the provider may report it with
    // each new value.
    QVERIFY(rig.module.takeControlWrites().isEmpty());
}

// The provider's signals are emitted by hand, so the way from the provider through the controller
// to the page is tested without a running measurement.
void TestPressureTestsAppletController::providerResultsAreRepublished()
{
    Rig rig;
    PressureTestsAppletController *c = rig.c();
    QSignalSpy pressures(c, &PressureTestsAppletController::currentPressureValueChanged);
    QSignalSpy verdicts(c, &PressureTestsAppletController::pressureTestSuccessfulChanged);
    emit rig.p()->currentPressureValueChanged(1.25);
    emit rig.p()->currentPressureValueChanged(1.25);
    QCOMPARE(c->currentPressureValue(), 1.25);
    // The second signal carried the same value, so the controller passes on only the first.
    QCOMPARE(pressures.size(), 1);
    emit rig.p()->pressureTestSuccessful(true);
    QVERIFY(c->pressureTestSuccessful());
    // A measurement that starts takes the verdict back.
    c->setWorkflowState(WorkflowState::Settings);
    c->setWorkflowState(WorkflowState::PreMeasurement);
    QVERIFY(!c->pressureTestSuccessful());
    // Two changes: true from the provider and false when the new measurement began.
    QCOMPARE(verdicts.size(), 2);
    // A typed test pressure reaches the provider; no number is refused.
    c->setCurrentTestPressureValue(2.5);
    QCOMPARE(rig.p()->testPressureValue(), 2.5);
    // NaN stands for an entry that is no number. It is ignored, and the last valid value stays.
    c->setCurrentTestPressureValue(qQNaN());
    QCOMPARE(c->currentTestPressureValue(), 2.5);
}

// The limits belong to the sensor type and are converted into the chosen unit. The first two rows
// show the same range twice: -1 to 7 bar is -1000 to 7000 mbar.
void TestPressureTestsAppletController::chartRangeFollowsSensorTypeAndUnit_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("unitIndex");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::newRow("385 in mbar") << "385" << Mbar << -1000.0 << 7000.0;
    QTest::newRow("385 in bar") << "385" << Bar << -1.0 << 7.0;
    QTest::newRow("310 in Pa") << "310" << Pa << -20.0 << 20.0;
    // In bar this is -1 to 25, as 100 kPa are 1 bar.
    QTest::newRow("370 in kPa") << "370" << KPa << -100.0 << 2500.0;
    QTest::newRow("320 in hPa") << "320" << HPa << -180.0 << 180.0;
    // A type without a range of its own still gets usable limits, so the chart does not start
    // without a scale.
    QTest::newRow("other type in kPa") << "999" << KPa << -2.0 << 2.0;
}

void TestPressureTestsAppletController::chartRangeFollowsSensorTypeAndUnit()
{
    QFETCH(QString, type);
    QFETCH(int, unitIndex);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    Rig rig(type);
    // The type has to be known before the graph is configured, since the limits are looked up by
    // it.
    rig.identify();
    PressureTestsAppletController *c = rig.c();
    c->setCurrentUnitPressureIndex(unitIndex, false);
    // Called after the unit was set, because the limits are written in the unit that is current at
    // this moment.
    c->configureGraph();
    const QPair<double, double> range = y1Range(*c);
    QCOMPARE(range.first, minimum);
    QCOMPARE(range.second, maximum);
    QVERIFY(!c->chartSettingsType()->autoScaleY1());
}

TAMVORIN_TEST_GUILESS_MAIN(TestPressureTestsAppletController)
#include "tst_pressuretestsappletcontroller.moc"
