// The hydraulic-balancing controller and its data provider on a fake
// differential-pressure module: units, the valve selection and what follows
// from it, the zero point, the ten-sample mean, flow and flow direction, and
// the rows of the report. The catalogue is the test catalogue of the fixtures.
#include "TestEnvironment.h"

#include "SensorModuleRig.h"

#include "applets/measurement/hydraulicbalancing/HydraulicBalancingAppletController.h"
#include "applets/measurement/hydraulicbalancing/HydraulicBalancingDataProvider.h"

#include "core/applet/WorkflowState.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace TamvorinUi;
using Tamvorin::MeasurementEntity;
using Tamvorin::WorkflowState;

namespace {

using Controller = HydraulicBalancingAppletController;
using Provider = HydraulicBalancingDataProvider;
// Prefix of the controller's keys in QSettings, the same text as its object name. The tests read
// and write the store directly through it, so a renamed group has to be changed here as well.
const QString Group = QStringLiteral("HydraulicBalancingAppletController/");
const QString Fixtures = QStringLiteral(TAMVORIN_FIXTURES_DIR "/valvecatalogue");

// Adds shortcuts for this controller to the shared module rig: a test picks a valve, calls start()
// to identify the module and enter a workflow state, then feeds samples with pressure(). Time
// passes only when a test advances the rig's scheduler, so delayed look-ups can be checked to the
// millisecond.
struct Rig : SensorModuleRig<Controller>
{
    // The French locale writes a decimal comma. It makes the tests show that typed and catalogue
    // texts such as "2,5" are read correctly while shown and reported numbers still come out with
    // a point.
    explicit Rig(const QString &type = QStringLiteral("385"), const QString &directory = Fixtures)
        : SensorModuleRig<Controller>(WithArguments(), type, directory, QStringLiteral("fr_FR"))
    {
    }
    // Borrowed pointers: the rig owns the controller, and the provider is reached through it.
    // Neither may be used after controller.reset().
    Controller *c() const { return controller.get(); }
    Provider *p() const { return controller->hydraulicBalancingDataProvider(); }

    // One sample of the module's differential pressure; status byte 0: no value.
    void pressure(float value, quint8 statusByte = 1)
    {
        // Only the first channel varies; the other three stay at 0 with status 1. The values have
        // to be in place before measure(), which delivers them as one sample.
        module.setValues(0, {value, 0.0f, 0.0f, 0.0f}, {statusByte, 1, 1, 1});
        measure();
    }
    // A module of the type, identified, with the provider's time from the rig's clock.
    void start(WorkflowState::WorkflowStateType state)
    {
        // The order matters: the module is identified first, and the clock is exchanged before the
        // state changes, so that rows made from then on carry the rig's time. The report test
        // compares their time stamps with that clock.
        identify();
        p()->setClock(&clock);
        c()->setWorkflowState(state);
    }
    // Reads the row's text as a number. A key without a row gives a default entity and so no
    // usable number; tests that care whether a row exists ask currentData().contains() instead.
    double shownValue(int key) const { return p()->currentData().value(key).value.toDouble(); }
    // Chooses a valve as the page does: manufacturer, type, then (with a Kvs) the design.
    void chooseValve(const QString &manufacturer, const QString &type, const QString &design = QString())
    {
        // With a design the Kvs look-up is called directly and takes effect at once. Without one,
        // as for the FlowCon valves, the data come from the look-up that the choice of type starts
        // with a delay.
        c()->setCurrentManufacturer(manufacturer);
        c()->setValveTypeList(manufacturer);
        c()->setCurrentValveType(type);
        if (!design.isEmpty()) {
            c()->setValveDesignList(manufacturer, type);
            c()->setCurrentValveDesign(design);
            c()->searchKvsFactorFromValveSelection(manufacturer, type, design);
        }
        // Lets the delayed look-up run out, so that the valve's data are complete on return and no
        // pending look-up can overwrite what the test sets next.
        scheduler.advance(Controller::LookUpDelayMs);
    }
};

// Absolute tolerance, for values that have passed through float samples. The comparison is strict
// and is false for NaN, so an undefined result fails the test.
bool near(double a, double b, double tolerance = 1e-6)
{
    return qAbs(a - b) < tolerance;
}

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot ending in _data supplies the
// rows for the slot of the same name. The tests share nothing but QSettings; each builds its own
// rig, drives the controller through its setters and workflow states, and checks the outcome on
// both the controller and its provider, since the two hold copies of units, factors and flags that
// must agree.
class TestHydraulicBalancingAppletController : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. A new controller writes its units to QSettings, so
    // without this the choice of one row would be the starting point of the next.
    void init() { QSettings().clear(); }

    void startsWithTheCatalogueAndTheDefaults()
    {
        Rig rig;
        Controller *c = rig.c();
        QCOMPARE(c->objectName(), QStringLiteral("HydraulicBalancingAppletController"));
        QCOMPARE(c->compatibleDeviceTypes(), (QStringList{"385", "386"}));
        QCOMPARE(c->valveManufacturerList(), (QStringList{"----", "Alpha", "Beta", "FlowCon", "Gamma"}));
        QCOMPARE(c->valveTypeList(), QStringList{"----"});
        QCOMPARE(c->valveDesignList(), QStringList{"----"});
        QVERIFY(c->valveCatalogueProblem().isEmpty());
        QVERIFY(c->kvsValueNeeded());
        QCOMPARE(c->kvsValueString(), QStringLiteral("0.0"));
        QCOMPARE(c->allowedPressureUnitDescriptionList(),
                 (QStringList{"hPa", "mbar", "kPa", "Pa", "mm H2O", "mm Hg", "bar", "In Hg", "psi"}));
        QCOMPARE(c->allowedFlowUnitDescriptionList(), (QStringList{"l/s", "l/min", "l/h"}));
        // The index is the position in the offered list, the unit a code of its own: position 2 is
        // kPa with code 12 for pressure, and l/h with code 32 for flow.
        QCOMPARE(c->currentUnitPressureIndex(), 2);
        QCOMPARE(c->currentUnitFlowIndex(), 2);
        QCOMPARE(rig.p()->pressureUnit(), 12);
        QCOMPARE(rig.p()->flowUnit(), 32);
        // With nothing stored, the defaults are written back during construction, so the store and
        // the provider agree from the start.
        QCOMPARE(QSettings().value(Group + "PressureUnit").toInt(), 12);
        QCOMPARE(QSettings().value(Group + "FlowUnit").toInt(), 32);
        QVERIFY(!c->expertMode());
        QVERIFY(!c->dynamicValveSettingsNeeded());
    }

    void missingCatalogueIsReported()
    {
        // The directory exists but holds no files. It is declared before the rig and so is removed
        // only after the controller is gone.
        QTemporaryDir empty;
        Rig rig(QStringLiteral("385"), empty.path());
        QVERIFY(!rig.c()->valveCatalogueProblem().isEmpty());
        QCOMPARE(rig.c()->valveManufacturerList(), QStringList{"----"});
        // None of these names can be found now. The selection must pass without effect and leave
        // the Kvs at its initial 0.
        rig.chooseValve(QStringLiteral("Alpha"), QStringLiteral("Eins"), QStringLiteral("DN 15 (Durchgang)"));
        QCOMPARE(rig.c()->kvsValue(), 0.0);
        // Without a catalogue the Kvs value is typed.
        rig.c()->setKvsValue(QStringLiteral("2,5"));
        QCOMPARE(rig.p()->kvsFactor(), 2.5);
    }

    void storedSettingsAreTakenOrReplaced_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("unit");
        QTest::newRow("mbar") << "PressureUnit" << 51 << 1 << 51;
        // An unknown stored code falls back to the first entry, hPa with code 11, and not to the
        // default kPa that an empty store gives.
        QTest::newRow("pressure unit 99: the first") << "PressureUnit" << 99 << 0 << 11;
        QTest::newRow("l/min") << "FlowUnit" << 31 << 1 << 31;
        // Code 35 is a real unit, used for the Kvs and the flow by hand in the report, but it is
        // not in the list of flow units. It is therefore treated like an unknown code and becomes
        // l/s, code 30.
        QTest::newRow("m³/h is not offered: the first") << "FlowUnit" << 35 << 0 << 30;
    }
    void storedSettingsAreTakenOrReplaced()
    {
        QFETCH(QString, key);
        QFETCH(int, stored);
        QFETCH(int, index);
        QFETCH(int, unit);
        // The store has to be filled before the rig is built, because the controller reads its
        // settings during construction.
        QSettings().setValue(Group + key, stored);
        QSettings().setValue(Group + "ExpertMode", true);
        Rig rig;
        const bool pressure = key == QLatin1String("PressureUnit");
        QCOMPARE(pressure ? rig.c()->currentUnitPressureIndex() : rig.c()->currentUnitFlowIndex(), index);
        QCOMPARE(pressure ? rig.p()->pressureUnit() : rig.p()->flowUnit(), unit);
        // The replacement is also written back: a stored 99 reads 11 afterwards, so the invalid
        // code does not survive the start.
        QCOMPARE(QSettings().value(Group + key).toInt(), unit);
        QVERIFY(rig.c()->expertMode());
    }

    void unitIndexOutsideTheListTakesTheDefault_data()
    {
        QTest::addColumn<bool>("pressure");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("unit");
        QTest::newRow("bar") << true << 6 << 13;
        // The pressure list has nine entries, 0 to 8, so 9 is the first index past its end. Here
        // the fallback is the default kPa, unlike a bad stored code, which takes the first entry.
        QTest::newRow("pressure after the list") << true << 9 << 12;
        QTest::newRow("l/s") << false << 0 << 30;
        QTest::newRow("flow 5") << false << 5 << 32;
        QTest::newRow("flow -1") << false << -1 << 32;
    }
    void unitIndexOutsideTheListTakesTheDefault()
    {
        QFETCH(bool, pressure);
        QFETCH(int, index);
        QFETCH(int, unit);
        Rig rig;
        // Start from another unit, so that the default is a change.
        rig.c()->setCurrentUnitPressureIndex(0);
        rig.c()->setCurrentUnitFlowIndex(1);
        // The spies are set up after the starting units, so they count only the change under test.
        QSignalSpy announced(rig.c(), &Controller::currentUnitChanged);
        QSignalSpy restarted(rig.p(), &Provider::unitChanged);
        if (pressure)
            rig.c()->setCurrentUnitPressureIndex(index);
        else
            rig.c()->setCurrentUnitFlowIndex(index);
        QCOMPARE(announced.count(), 1);
        QCOMPARE(restarted.count(), 1);
        // The index reads back just as it was set, even 9 or -1; only the unit behind it falls
        // back to the default. Code that uses this index on the list must not assume it is in
        // range.
        QCOMPARE(pressure ? rig.c()->currentUnitPressureIndex() : rig.c()->currentUnitFlowIndex(), index);
        QCOMPARE(pressure ? rig.p()->pressureUnit() : rig.p()->flowUnit(), unit);
        QCOMPARE(QSettings().value(Group + (pressure ? "PressureUnit" : "FlowUnit")).toInt(), unit);
    }

    void kvsTextFollowsTheCommaRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("kvs");
        QTest::addColumn<QString>("shown");
        QTest::newRow("decimal comma") << "0,59" << 0.59 << "0.59";
        // Number and text are kept apart: the comma becomes a point, but the text keeps its
        // trailing zero as "280.30" while the value is 280.3.
        QTest::newRow("comma and trailing zero") << "280,30" << 280.3 << "280.30";
        QTest::newRow("point") << "4.5" << 4.5 << "4.5";
        // A text with more than one comma is not converted. The Kvs stays at the 2.0 set before,
        // while the shown text is still replaced by "1,2,3", so text and number can differ.
        QTest::newRow("two commas: kept") << "1,2,3" << 2.0 << "1,2,3";
        QTest::newRow("missing: kept") << "-" << 2.0 << "-";
        // White space around the number does not disturb the reading and stays in the shown text.
        QTest::newRow("white space") << " 7 " << 7.0 << " 7 ";
    }
    void kvsTextFollowsTheCommaRule()
    {
        QFETCH(QString, text);
        QFETCH(double, kvs);
        QFETCH(QString, shown);
        Rig rig;
        // The number overload sets a known value first, so that the rows which keep the old Kvs
        // can be told from rows that reset it.
        rig.c()->setKvsValue(2.0);
        QSignalSpy changed(rig.c(), &Controller::kvsValueChanged);
        rig.c()->setKvsValue(text);
        // One signal is due even where the number stays the same, because the shown text has
        // changed.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(rig.c()->kvsValue(), kvs);
        QCOMPARE(rig.c()->kvsValueString(), shown);
        QCOMPARE(rig.p()->kvsFactor(), kvs);
    }

    void correctionFactorText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("factor");
        QTest::newRow("comma") << "1,35" << 1.35;
        // Unreadable text and the missing mark differ: "abc" resets the factor to the neutral 1,
        // whereas "-" leaves the 1.2 from the call before.
        QTest::newRow("no number: 1") << "abc" << 1.0;
        QTest::newRow("missing: unchanged") << "-" << 1.2;
    }
    void correctionFactorText()
    {
        QFETCH(QString, text);
        QFETCH(double, factor);
        Rig rig;
        rig.c()->setDiffPCorrFactor(QStringLiteral("1.2"));
        rig.c()->setDiffPCorrFactor(text);
        QCOMPARE(rig.p()->diffPCorrFactor(), factor);
    }

    void valveStateFollowsTheSelection()
    {
        Rig rig;
        Controller *c = rig.c();
        // A valve with a table: its presettings, Kv values and factors.
        rig.chooseValve(QStringLiteral("Beta"), QStringLiteral("Drei"), QStringLiteral("DN 65-2 (Flansch)"));
        QVERIFY(c->kvsValueNeeded());
        QVERIFY(c->dynamicValveSettingsNeeded());
        // The three lists run in parallel: setting "1" goes with Kv "5" and factor "1,3", setting
        // "3" with "12" and "1,0". The entries are the catalogue's texts with their decimal
        // commas.
        QCOMPARE(c->dynamicValveSettingList(), (QStringList{"1", "2", "3"}));
        QCOMPARE(c->dynamicKvValueList(), (QStringList{"5", "8", "12"}));
        QCOMPARE(c->dynamicDiffPList(), (QStringList{"1,3", "1,1", "1,0"}));
        QCOMPARE(c->kvsValue(), 12.0);
        QCOMPARE(c->currentValveTableId(), QStringLiteral("T2"));
        c->setDiffPCorrFactor(c->dynamicDiffPList().constLast());

        // Another manufacturer with a Kvs keeps the table until a valve is found.
        c->setCurrentManufacturer(QStringLiteral("Gamma"));
        QVERIFY(c->kvsValueNeeded());
        QVERIFY(c->dynamicValveSettingsNeeded());
        QCOMPARE(c->dynamicValveSettingList().size(), 3);

        // The pressure-independent valves: no Kvs, no table, factor 1.
        rig.p()->setDiffPCorrFactor(1.3);
        // The factor was just set to 1.3 so that the return to 1.0 is visible; the spies start
        // here to count only the signals of the change to FlowCon.
        QSignalSpy settings(c, &Controller::dynamicValveSettingListChanged);
        QSignalSpy factors(c, &Controller::dynamicDiffPListChanged);
        c->setCurrentManufacturer(QStringLiteral("FlowCon"));
        QVERIFY(!c->kvsValueNeeded());
        QVERIFY(!rig.p()->kvsValueNeeded());
        QVERIFY(!c->dynamicValveSettingsNeeded());
        QVERIFY(c->dynamicValveSettingList().isEmpty() && c->dynamicDiffPList().isEmpty());
        // Emptying the lists is announced once for each, so that a view does not go on showing the
        // rows of the former valve.
        QCOMPARE(settings.count(), 1);
        QCOMPARE(factors.count(), 1);
        QCOMPARE(rig.p()->diffPCorrFactor(), 1.0);

        // Setting flag "false" and no minimum pressure given: flow by hand, 0 kPa.
        c->setCurrentValveType(QStringLiteral("P-B"));
        // The choice of type only starts the delay. Until it has passed, the flag still has its
        // old value.
        QVERIFY(!c->manualFlowValueNeeded());
        rig.scheduler.advance(Controller::LookUpDelayMs);
        QVERIFY(c->manualFlowValueNeeded());
        QVERIFY(rig.p()->manualFlowValueNeeded());
        QCOMPARE(c->minDiffPressure(), 0.0);

        c->setCurrentValveType(QStringLiteral("P-A"));
        // Checks the limit of the delay: one millisecond early the 0 kPa of P-B still stands, and
        // the next millisecond brings the 25 kPa of P-A.
        rig.scheduler.advance(Controller::LookUpDelayMs - 1);
        QCOMPARE(c->minDiffPressure(), 0.0);
        rig.scheduler.advance(1);
        QCOMPARE(c->minDiffPressure(), 25.0);
        QCOMPARE(rig.p()->minDiffPressure(), 25.0);
        QVERIFY(!c->manualFlowValueNeeded());

        // S-JUST has a Kvs and a table, found without a design.
        c->setManualFlowValue(QStringLiteral("3"));
        c->setCurrentValveType(QStringLiteral("S-JUST"));
        // These changes come at once, before the look-up: the type itself switches the Kvs back
        // on, the 25 kPa of the former valve falls to 0 and the flow typed by hand is cleared in
        // controller and provider. The Kvs and the table follow only after the delay.
        QVERIFY(c->kvsValueNeeded());
        QCOMPARE(c->minDiffPressure(), 0.0);
        QVERIFY(c->manualFlowValue().isEmpty());
        QVERIFY(rig.p()->manualFlowValue().isEmpty());
        rig.scheduler.advance(Controller::LookUpDelayMs);
        QCOMPARE(c->kvsValue(), 5.7);
        QCOMPARE(c->dynamicValveSettingList(), (QStringList{"1", "2"}));
        QVERIFY(c->dynamicValveSettingsNeeded());

        // A valve without table switches the table off.
        rig.chooseValve(QStringLiteral("Alpha"), QStringLiteral("Eins"), QStringLiteral("DN 15 (Durchgang)"));
        QVERIFY(!c->dynamicValveSettingsNeeded());
        QVERIFY(c->dynamicKvValueList().isEmpty());
        QCOMPARE(c->kvsValue(), 0.59);
        // A valve without a table carries "-" as its table id, the same mark that stands for a
        // missing number.
        QCOMPARE(c->currentValveTableId(), QStringLiteral("-"));
    }

    void kvsLookUpOfTheDesign_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("design");
        QTest::addColumn<double>("kvs");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("table");
        // The catalogue's text is shown as it is, but as it cannot be read as a number the Kvs
        // stays at 2. The valve has no table, so the one from the start is dropped.
        QTest::newRow("Kvs with two commas") << "Eins" << "DN 20 (-)" << 2.0 << "1,2,3" << false;
        // Kvs and table are handled separately: the missing Kvs leaves both number and text alone,
        // while the valve's own table is still taken.
        QTest::newRow("table, Kvs -: Kvs kept") << "Zwei" << "DN15 (Eck)" << 2.0 << "2" << true;
        // Here the Kvs of 3 is taken, but the table id leads to no entries, so the table is
        // switched off and not left at that of the former valve.
        QTest::newRow("table id not in the Kv table") << "Eins" << "DN 50 (Durchgang)" << 3.0 << "3" << false;
        // The table column is true here and in the next row because nothing is looked up: the
        // table of the starting valve stays as it was.
        QTest::newRow("placeholder: nothing") << "----" << "----" << 2.0 << "2" << true;
        QTest::newRow("no selection: nothing") << "No selection" << "DN 40 ()" << 2.0 << "2" << true;
    }
    void kvsLookUpOfTheDesign()
    {
        QFETCH(QString, type);
        QFETCH(QString, design);
        QFETCH(double, kvs);
        QFETCH(QString, shown);
        QFETCH(bool, table);
        Rig rig;
        Controller *c = rig.c();
        // Start from a valve with a table and the Kvs 2.
        c->searchKvsFactorFromValveSelection(QStringLiteral("Beta"), QStringLiteral("Drei"),
                                             QStringLiteral("DN 65-2 (Flansch)"));
        // Has to follow the look-up, which itself sets the Kvs to 12. The 2 then differs from each
        // catalogue value in play, so a kept Kvs can be recognised.
        c->setKvsValue(QStringLiteral("2"));
        c->searchKvsFactorFromValveSelection(QStringLiteral("Alpha"), type, design);
        QCOMPARE(c->kvsValue(), kvs);
        QCOMPARE(c->kvsValueString(), shown);
        QCOMPARE(c->dynamicValveSettingsNeeded(), table);
        QCOMPARE(c->dynamicValveSettingList().isEmpty(), !table);
    }

    void lookUpTimerDiesWithTheController()
    {
        // There is no check at the end: the test passes if advancing past the delay does not call
        // into the controller destroyed just before. The look-up is still pending when reset()
        // runs.
        Rig rig;
        rig.c()->setCurrentManufacturer(QStringLiteral("FlowCon"));
        rig.c()->setCurrentValveType(QStringLiteral("P-A"));
        rig.controller.reset();
        rig.scheduler.advance(Controller::LookUpDelayMs);
    }

    void zeroPointZeroesTheModuleAndTheMean()
    {
        Rig rig;
        rig.start(WorkflowState::Settings);
        rig.pressure(100.0f);
        // Drops the control writes made up to now, identification included, so that the list read
        // next holds only what setZeroPoint() sends.
        rig.module.takeControlWrites();
        rig.c()->setZeroPoint();
        const QList<TamvorinTest::FakeSensorModule::ControlWrite> writes = rig.module.takeControlWrites();
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.constFirst().command, QByteArray("Z_ZERO"));
        QCOMPARE(writes.constFirst().status.lowByte(), quint8(208));
        QCOMPARE(writes.constFirst().status.highByte(), quint8(16));
        QVERIFY(rig.p()->isZeroing());
        // The 100 hPa measured before must not remain in the mean, or it would shift the readings
        // after the zero point.
        QVERIFY(rig.p()->averagingBuffer().isEmpty());

        // Six samples enter as 0, then the true value comes in.
        for (int i = 0; i < 6; ++i) {
            rig.pressure(100.0f);
            QCOMPARE(rig.c()->currentPressure(), 0.0);
        }
        // The seventh sample counts with its true value, but the six zeros are still in the
        // buffer: the mean is (6 × 0 + 70) / 7 = 10. The reading climbs to the true pressure only
        // as the zeros drop out.
        rig.pressure(70.0f);
        QVERIFY(!rig.p()->isZeroing());
        QVERIFY(near(rig.c()->currentPressure(), 10.0, 0.01));
        // The module's normal indication comes back later.
        rig.scheduler.advance(AppletControllerQorbs::SoundIndicationMs);
    }

    void zeroPointWithoutModuleRestartsTheMeanOnly()
    {
        // The plain controller rig connects no module. The call must cope with that and still put
        // the provider into its zeroing phase.
        ControllerTestRig<Controller> rig(Fixtures, QStringLiteral("fr_FR"));
        rig.controller->setZeroPoint();
        QVERIFY(rig.controller->hydraulicBalancingDataProvider()->isZeroing());
    }

    void meanOfTheLastTenSamples()
    {
        Rig rig;
        rig.start(WorkflowState::Settings);
        // 1 .. 12: the mean of 3 .. 12 is 7.5.
        for (int i = 1; i <= 12; ++i)
            rig.pressure(float(i) * 10.0f);
        // Twelve samples went in, so the two oldest, 10 and 20 hPa, have been pushed out.
        QCOMPARE(rig.p()->averagingBuffer().size(), 10);
        QVERIFY(near(rig.c()->currentPressure(), 75.0, 0.01));
        // kPa shown: 7.5.
        QVERIFY(near(rig.shownValue(0), 7.5, 0.01));
        // A sample without value empties the mean.
        rig.pressure(5.0f, 0);
        QVERIFY(rig.p()->averagingBuffer().isEmpty());
        // The next valid sample stands alone. Had the old samples been kept, the mean would be (40
        // + ... + 120 + 30) / 10 = 75 instead of 30.
        rig.pressure(30.0f);
        QVERIFY(near(rig.c()->currentPressure(), 30.0, 0.01));
    }

    void smallNegativeMeanLosesItsSign_data()
    {
        QTest::addColumn<float>("sample");
        QTest::addColumn<double>("shown");
        QTest::newRow("-0.03") << -0.03f << 0.03;
        // The limit itself keeps its sign; only means between -0.05 and 0 lose it, so that the
        // display does not flicker between signs around zero.
        QTest::newRow("-0.05 stays") << -0.05f << -0.05;
        QTest::newRow("-2") << -2.0f << -2.0;
    }
    void smallNegativeMeanLosesItsSign()
    {
        QFETCH(float, sample);
        QFETCH(double, shown);
        Rig rig;
        rig.start(WorkflowState::Settings);
        // One sample after the start is its own mean, so the rule can be checked directly on the
        // value fed in.
        rig.pressure(sample);
        QVERIFY2(near(rig.c()->currentPressure(), shown, 0.0001), qPrintable(QString::number(rig.c()->currentPressure())));
    }

    void flowThroughTheValvePerModuleType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<float>("pressure");
        QTest::addColumn<double>("kvs");
        QTest::addColumn<QString>("factor");
        QTest::addColumn<QString>("litresPerHour");
        // 400 hPa are 40 kPa, so the flow is 2.5 × √40 / 36 = 0.4392 l/s, or 1581 l/h.
        QTest::newRow("385: 400 hPa") << "385" << 400.0f << 2.5 << "1.0" << "1581";
        // This module type delivers bar instead of hPa. 0.4 bar are the same 40 kPa and must give
        // the same flow, which fails if the conversion ignores the type.
        QTest::newRow("386: 0.4 bar") << "386" << 0.4f << 2.5 << "1.0" << "1581";
        // The factor multiplies the pressure under the root: 2.5 × √(1.3 × 40) / 36 = 0.5008 l/s,
        // or 1803 l/h. Applied to the flow itself it would give about 2055.
        QTest::newRow("385: factor 1,3") << "385" << 400.0f << 2.5 << "1,3" << "1803";
        // A Kvs of 0 still gives a flow row with the value 0. The row is left out only where the
        // valve needs no Kvs or the flow is reversed.
        QTest::newRow("385: Kvs 0") << "385" << 400.0f << 0.0 << "1.0" << "0";
    }
    void flowThroughTheValvePerModuleType()
    {
        QFETCH(QString, type);
        QFETCH(float, pressure);
        QFETCH(double, kvs);
        QFETCH(QString, factor);
        QFETCH(QString, litresPerHour);
        Rig rig(type);
        rig.c()->setKvsValue(kvs);
        rig.c()->setDiffPCorrFactor(factor);
        rig.start(WorkflowState::Measurement);
        rig.pressure(pressure);
        const MeasurementEntity flow = rig.p()->currentData().value(Provider::FlowKey);
        QCOMPARE(flow.value, litresPerHour);
        QCOMPARE(flow.description.unit, 32);
        QCOMPARE(flow.description.name, QStringLiteral("Volume flow"));
        QVERIFY(near(rig.shownValue(Provider::PressureKey), 40.0, 0.01));
        // Computed in l/s with four decimals.
        QCOMPARE(Provider::flowLitresPerSecond(2.5, 1.0, 40.0), 2.5 * std::sqrt(40.0) / 36.0);
        rig.c()->setCurrentUnitFlowIndex(0);
        // The row is checked in the new unit after a further sample. The expected value is derived
        // from whole litres per hour, 1581 / 3600 = 0.43917 against 0.4392 shown, hence the
        // tolerance.
        rig.pressure(pressure);
        QVERIFY(near(rig.shownValue(Provider::FlowKey), litresPerHour.toDouble() / 3600.0, 0.0001));
    }

    void reversedFlowBelowMinusOneKilopascal_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<float>("pressure");
        QTest::addColumn<bool>("correct");
        // -10 hPa are exactly -1 kPa, which is still accepted; -10.5 hPa are -1.05 kPa and count
        // as reversed.
        QTest::newRow("385: -10 hPa") << "385" << -10.0f << true;
        QTest::newRow("385: -10.5 hPa") << "385" << -10.5f << false;
        QTest::newRow("386: -0.01 bar") << "386" << -0.01f << true;
        QTest::newRow("386: -0.02 bar") << "386" << -0.02f << false;
        // The same number as in the first row, but in bar it means -1000 kPa. It shows that the
        // limit is applied after conversion to kPa and not to the raw reading.
        QTest::newRow("386: -10 bar") << "386" << -10.0f << false;
    }
    void reversedFlowBelowMinusOneKilopascal()
    {
        QFETCH(QString, type);
        QFETCH(float, pressure);
        QFETCH(bool, correct);
        Rig rig(type);
        rig.c()->setKvsValue(2.5);
        rig.start(WorkflowState::Measurement);
        // Set up after the start, so that only the sample can raise the count.
        QSignalSpy direction(rig.c(), &Controller::correctFlowDirectionChanged);
        rig.pressure(pressure);
        QCOMPARE(rig.c()->correctFlowDirection(), correct);
        QCOMPARE(direction.count(), correct ? 0 : 1);
        // With reversed flow the row is left out altogether, not shown as 0 or as a negative flow.
        QCOMPARE(rig.p()->currentData().contains(Provider::FlowKey), correct);
        if (correct)
            return;
        // Once per measurement; back in Settings the direction is right again.
        rig.pressure(pressure);
        QCOMPARE(direction.count(), 1);
        rig.c()->setWorkflowState(WorkflowState::Settings);
        QVERIFY(rig.c()->correctFlowDirection());
        QCOMPARE(direction.count(), 2);
    }

    void adjustmentNeededAgainstTheMinimumPressure_data()
    {
        QTest::addColumn<float>("pressure");
        QTest::addColumn<bool>("needed");
        QTest::newRow("200 hPa below 25 kPa") << 200.0f << true;
        // 250 hPa equal the minimum of 25 kPa exactly, and the limit counts as too low: the
        // pressure has to be above it before no adjustment is needed.
        QTest::newRow("250 hPa at 25 kPa") << 250.0f << true;
        QTest::newRow("300 hPa above") << 300.0f << false;
    }
    void adjustmentNeededAgainstTheMinimumPressure()
    {
        QFETCH(float, pressure);
        QFETCH(bool, needed);
        Rig rig;
        // chooseValve() waits out the look-up, so the minimum of 25 kPa is known before the first
        // sample is judged.
        rig.chooseValve(QStringLiteral("FlowCon"), QStringLiteral("P-A"));
        rig.start(WorkflowState::Measurement);
        rig.c()->setValveAdjustment(QStringLiteral("4"));
        rig.pressure(pressure);
        QCOMPARE(rig.c()->valveAdjustmentNeeded(), needed);
        // When the pressure suffices, the sample also clears the adjustment typed before;
        // otherwise the 4 is kept.
        QCOMPARE(rig.c()->valveAdjustment(), needed ? QStringLiteral("4") : QString());
        // No Kvs: no flow row.
        QVERIFY(!rig.p()->currentData().contains(Provider::FlowKey));
    }

    void reportRowsAfterTheMeasurement_data()
    {
        QTest::addColumn<QString>("manufacturer");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("kvs");
        QTest::addColumn<QString>("manualFlow");
        QTest::addColumn<QString>("adjustment");
        // Rows are written as "key:value unit code", the code being left out where it is 0. The
        // keys are 0 pressure, 1 computed flow, 2 flow by hand, 3 manufacturer, 4 type, 5 design,
        // 6 Kvs, 7 minimum pressure and 8 adjustment; code 12 is kPa, 32 l/h and 35 m³/h.
        QTest::addColumn<QStringList>("rows");
        // No Kvs is typed, so 15500 comes from the catalogue. The flow is 15500 × √40 / 36 l/s,
        // about 9803061 l/h, and neither number may turn into a form like 1.55e+04.
        QTest::newRow("static valve, large Kvs in fixed notation")
                << "Gamma" << "Vier" << "X 15 (Durchgang)" << "" << "" << "3,5"
                << QStringList{"0:40", "1:9803061 32", "3:Gamma", "4:Vier", "5:X 15 (Durchgang)", "6:15500 35",
                               "8:3,5"};
        // The typed Kvs replaces the catalogue's 0.59. The flow uses the full value, 1.23456 × √40
        // × 100 = 781 l/h, while the report rounds it to four significant digits, 1.235.
        QTest::newRow("static valve, four digits") << "Alpha" << "Eins" << "DN 15 (Durchgang)" << "1,23456" << ""
                                                   << "" << QStringList{"0:40", "1:781 32", "3:Alpha", "4:Eins",
                                                                        "5:DN 15 (Durchgang)", "6:1.235 35"};
        QTest::newRow("placeholder design: no design row")
                << "Alpha" << "Eins" << "----" << "2.5" << "" << ""
                << QStringList{"0:40", "1:1581 32", "3:Alpha", "4:Eins", "6:2.5 35"};
        QTest::newRow("no manufacturer: no valve rows")
                << "" << "" << "" << "2.5" << "" << "" << QStringList{"0:40", "1:1581 32", "6:2.5 35"};
        // P-B needs no Kvs, so rows 1 and 6 are absent and the typed flow appears as row 2. The
        // minimum of 0 kPa is still reported, but the typed adjustment 7 gets no row for this
        // valve.
        QTest::newRow("flow by hand in m³/h")
                << "FlowCon" << "P-B" << "" << "" << "1,5" << "7"
                << QStringList{"0:40", "2:1.5 35", "3:FlowCon", "4:P-B", "7:0 12"};
        QTest::newRow("flow by hand not typed: no flow rows")
                << "FlowCon" << "P-B" << "" << "" << "" << "" << QStringList{"0:40", "3:FlowCon", "4:P-B", "7:0 12"};
        QTest::newRow("pressure-independent: minimum pressure")
                << "FlowCon" << "P-A" << "" << "" << "" << ""
                << QStringList{"0:40", "3:FlowCon", "4:P-A", "7:25 12"};
    }
    void reportRowsAfterTheMeasurement()
    {
        QFETCH(QString, manufacturer);
        QFETCH(QString, type);
        QFETCH(QString, design);
        QFETCH(QString, kvs);
        QFETCH(QString, manualFlow);
        QFETCH(QString, adjustment);
        QFETCH(QStringList, rows);
        Rig rig;
        Controller *c = rig.c();
        if (!manufacturer.isEmpty())
            rig.chooseValve(manufacturer, type, design);
        if (!kvs.isEmpty())
            c->setKvsValue(kvs);
        rig.start(WorkflowState::Measurement);
        rig.pressure(400.0f);
        // The measurement ends here, yet the values set below must still reach the report, so its
        // rows cannot be fixed at this moment.
        c->setWorkflowState(WorkflowState::PostMeasurement);
        // The page's dialogs fill these after the measurement.
        if (!manualFlow.isEmpty())
            c->setManualFlowValue(manualFlow);
        if (!adjustment.isEmpty())
            c->setValveAdjustment(adjustment);
        // A sample arriving after the measurement must not alter the result: the pressure row is
        // expected to stay at 40 in each data row.
        rig.pressure(999.0f);

        QStringList shown;
        const Tamvorin::MeasurementEntityMultiMap data = rig.p()->currentData();
        // The iteration goes by ascending key, so the expected lists must be in that order too.
        // The measured pressure is rounded to a whole number because it comes from float samples.
        for (auto it = data.cbegin(); it != data.cend(); ++it) {
            QString row = QStringLiteral("%1:%2").arg(it.key()).arg(it.value().value);
            if (it.key() == Provider::PressureKey)
                row = QStringLiteral("0:%1").arg(qRound(it.value().value.toDouble()));
            else if (it.value().description.unit != 0)
                row += QStringLiteral(" %1").arg(it.value().description.unit);
            shown << row;
        }
        QCOMPARE(shown, rows);
        // Rows below ManualFlowKey come from samples and are passed over. The others are built by
        // the provider itself and must carry a valid status and the time of the clock set in
        // start().
        for (int key : data.keys()) {
            if (key < Provider::ManualFlowKey)
                continue;
            QCOMPARE(data.value(key).status, 1);
            QCOMPARE(data.value(key).dateTime, rig.clock.now());
        }
        if (data.contains(Provider::AdjustmentKey))
            QCOMPARE(data.value(Provider::AdjustmentKey).description.precision.decimals(), 1);
        if (data.contains(Provider::ManufacturerKey))
            QCOMPARE(data.value(Provider::ManufacturerKey).description.title, QStringLiteral("Valve description"));
    }

    void theMeasurementIsTheRecordedSeries()
    {
        Rig rig;
        rig.c()->setKvsValue(2.5);
        rig.start(WorkflowState::Settings);
        // Samples in Settings are shown but not recorded. Time moves on a second before each, so
        // an empty series here is not due to a standing clock.
        for (int i = 0; i < 3; ++i) {
            rig.scheduler.advance(1000);
            rig.pressure(400.0f);
        }
        QCOMPARE(rig.p()->dataLogger()->loggedData().rowCount(), 0);
        rig.c()->setWorkflowState(WorkflowState::Measurement);
        for (int i = 0; i < 3; ++i) {
            rig.scheduler.advance(1000);
            rig.pressure(400.0f);
        }
        const Tamvorin::LoggedDataType series = rig.p()->dataLogger()->loggedData();
        // Kept as a number for the comparison after the measurement. The check asks for at least
        // two of the three samples, not for an exact count.
        const int rows = series.rowCount();
        QVERIFY2(rows >= 2, qPrintable(QString::number(rows)));
        // Pressure and flow are its columns.
        QStringList columns;
        for (const Tamvorin::MeasurementValueDescription &channel : series.descriptions())
            columns << channel.name;
        QVERIFY2(columns.contains(QStringLiteral("Volume flow")), qPrintable(columns.join(u'|')));
        // Exactly two, so report rows such as the Kvs must not become channels of the series. The
        // flow column exists only because a Kvs was set at the beginning.
        QCOMPARE(columns.size(), 2);
        rig.c()->setWorkflowState(WorkflowState::PostMeasurement);
        rig.scheduler.advance(1000);
        rig.pressure(400.0f);
        // The series is closed but kept in PostMeasurement, so that it can still be read; only the
        // return to Settings empties it.
        QCOMPARE(rig.p()->dataLogger()->loggedData().rowCount(), rows);
        // A new measurement starts without the old series.
        rig.c()->setWorkflowState(WorkflowState::Settings);
        QCOMPARE(rig.p()->dataLogger()->loggedData().rowCount(), 0);
    }

    void reportNumbersAreNeverInExponentForm_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("text");
        // The digits are significant digits, but they never cut the integer part: four digits
        // still give 15500, and two digits give 100 in the next row.
        QTest::newRow("15500") << 15500.0 << 4 << "15500";
        QTest::newRow("100, two digits") << 100.0 << 2 << "100";
        // Leading zeros do not count as significant digits: 0.000123 with two digits becomes
        // 0.00012.
        QTest::newRow("0.000123") << 0.000123 << 2 << "0.00012";
        // Trailing zeros are dropped, so fewer digits than asked for may appear.
        QTest::newRow("2.50") << 2.5 << 4 << "2.5";
        QTest::newRow("0") << 0.0 << 4 << "0";
        QTest::newRow("-0.00001") << -0.00001 << 2 << "-0.00001";
    }
    void reportNumbersAreNeverInExponentForm()
    {
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(QString, text);
        QCOMPARE(Provider::reportNumber(value, digits), text);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the full class definition; otherwise its meta-object code would be missing at link
// time.
TAMVORIN_TEST_GUILESS_MAIN(TestHydraulicBalancingAppletController)
#include "tst_hydraulicbalancingappletcontroller.moc"
