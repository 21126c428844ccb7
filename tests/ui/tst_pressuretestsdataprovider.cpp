// The data provider of the normative pressure tests on a fake pressure module
// whose values carry the time of a manual clock: the loss watch, the verdict,
// the settings rows of the chosen test, and one whole test of the catalogue
// through the controller.
#include "TestEnvironment.h"

#include "SensorModuleRig.h"

#include "applets/measurement/pressuretests/PressureTestModels.h"
#include "applets/measurement/pressuretests/PressureTestsAppletController.h"
#include "applets/measurement/pressuretests/PressureTestsDataProvider.h"

#include <QLocale>
#include <QSettings>
#include <QSignalSpy>

using namespace TamvorinUi;
using Tamvorin::MeasurementEntity;
using Tamvorin::WorkflowState;

namespace {

// Unit numbers as an entity's description carries them. The settings rows below tie two of them to
// their symbols: a setting given in "mbar" must come out as Mbar and one given in "bar" as Bar.
constexpr int HPa = 11;
constexpr int Mbar = 51;
constexpr int Bar = 13;

// A 333 pressure module made current, with a provider of its own that follows it.
struct ProviderRig
{
    // The provider under test is built on the rig's own provider and follows it, so a reading
    // pushed through the rig arrives here without any further call.
    ProviderRig()
        : provider(&rig.provider)
    {
        // Module and provider must run on the same manual clock. Otherwise the times stamped on
        // the values and the time the provider reads for its phases would drift apart.
        rig.moduleDevice()->setClock(&rig.clock);
        provider.setClock(&rig.clock);
        rig.identifyAs(QStringLiteral("333"));
        provider.setMaximumStabilizationTime(600);
        provider.setMaximumMeasurementTime(600);
    }

    // One module reading one second after the last, pressure first (hPa).
    void pressure(float hPa)
    {
        // Time moves on before the values are set and measured, so no two readings of a test fall
        // on the same instant.
        rig.scheduler.advance(1000);
        rig.module.setValues(0, {hPa, 21.0f, 1013.0f, 0.0f}, {1, 1, 1, 1});
        rig.measure();
    }
    // A value of its own making as the module's only value.
    void deliver(const QString &text, int status = MeasurementEntity::EntityStatus_Valid)
    {
        // Unlike pressure(), this hands over the text unchanged, so a test can fix the exact
        // digits or pass something that is no number, such as "----". The unit is always hPa: a
        // test working in bar that wants 1.00 must deliver "1000.00".
        rig.scheduler.advance(1000);
        MeasurementEntity entity = rig.value(1, 0, text);
        entity.description.unit = HPa;
        entity.description.precision.setDecimals(2);
        entity.status = status;
        rig.deliverValues({entity});
    }
    void step(WorkflowState::WorkflowStateType state) { provider.setWorkflowState(state); }
    // Settings, then the measurement from the given start pressure.
    void measureFrom(float hPa)
    {
        // The reading has to come before the steps, because the start pressure is taken from the
        // latest reading at the moment the phase is entered. pressureLossEdges shows this: the
        // start row holds 150.00 with no reading after the step.
        pressure(hPa);
        step(WorkflowState::Settings);
        step(WorkflowState::Measurement);
    }

    // The data is a multimap, so a position could hold several entities. This list names each
    // position once and therefore does not reveal duplicates; count() does.
    QList<int> keys() const { return provider.currentData().uniqueKeys(); }
    // For an absent position this returns a default entity instead of failing. An empty text is
    // thus no proof that the row exists, which is why the tests check presence through keys().
    MeasurementEntity row(int position) const { return provider.currentData().value(position); }
    QString text(int position) const { return row(position).value; }

    // Must stay declared before provider: members are built in this order and destroyed in
    // reverse, so the provider that points into the rig is made after it and gone before it.
    SensorModuleRig<PressureTestsAppletController> rig{QStringLiteral("333")};
    PressureTestsDataProvider provider;
};

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows for the test
// of the same name, and init() and cleanup() run around every single row, so no row sees what
// another left behind.
class TestPressureTestsDataProvider : public QObject
{
    Q_OBJECT

private slots:
    // Stored settings outlive a test object, so they are wiped before each row; a value saved by
    // one row could otherwise change the next.
    void init() { QSettings().clear(); }
    // Some tests switch the default locale. Restoring it here rather than at their end also covers
    // a failed comparison, which returns from the test function at once.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // 90 % of the phase's start pressure is the edge: a loss below it marks
    // the live row and is signalled once per change, both ways.
    void pressureLossEdges_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("startRow");
        // The two phases keep their start pressure in different rows: 4 for the measurement, 3 for
        // the stabilization.
        QTest::newRow("measurement") << int(WorkflowState::Measurement) << 4;
        QTest::newRow("stabilization") << int(WorkflowState::PreMeasurement) << 3;
    }
    void pressureLossEdges()
    {
        QFETCH(int, phase);
        QFETCH(int, startRow);
        ProviderRig t;
        QSignalSpy changes(&t.provider, &PressureTestsDataProvider::pressureLossDetected);
        t.pressure(150.0f);
        t.step(WorkflowState::Settings);
        t.step(WorkflowState::WorkflowStateType(phase));
        QCOMPARE(t.text(startRow), QStringLiteral("150.00"));

        // 0.9 x 150 = 135, so this reading sits exactly on the edge and must not count as a loss.
        t.pressure(135.0f);
        QVERIFY(!t.provider.isPressureLoss());
        QCOMPARE(t.row(2).status, int(MeasurementEntity::EntityStatus_Valid));
        QCOMPARE(changes.size(), 0);

        // One hundredth below the edge is enough. The marked entity has to replace the live one in
        // row 2 and not join it, hence the count of 1 below.
        t.pressure(134.99f);
        QVERIFY(t.provider.isPressureLossDetected());
        QCOMPARE(changes.size(), 1);
        QCOMPARE(t.provider.currentData().count(2), 1);
        QCOMPARE(t.text(2), QStringLiteral("134.99"));
        QCOMPARE(t.row(2).info, QStringLiteral("Pressure loss"));
        QVERIFY(t.row(2).status != int(MeasurementEntity::EntityStatus_Valid));
        // A deeper drop within the same loss is no change, so the signal count stays at 1.
        t.pressure(120.0f);
        QCOMPARE(changes.size(), 1);

        // A pressure of 0 suspends the check: the loss stays as it was.
        t.pressure(0.0f);
        QVERIFY(t.provider.isPressureLoss());
        QCOMPARE(changes.size(), 1);

        // Back on the edge the loss ends at once; there is no margin to climb over first. The end
        // is signalled too, which makes two signals for one loss.
        t.pressure(135.0f);
        QVERIFY(!t.provider.isPressureLoss());
        QCOMPARE(changes.size(), 2);
        QCOMPARE(t.row(2).status, int(MeasurementEntity::EntityStatus_Valid));
        QVERIFY(t.row(2).info.isEmpty());
    }

    // A start pressure of 0 never finds a loss.
    void noCheckFromAStartOfZero()
    {
        ProviderRig t;
        QSignalSpy changes(&t.provider, &PressureTestsDataProvider::pressureLossDetected);
        t.measureFrom(0.0f);
        // From 50 to 1 would be far below 90 %, but the check compares with the start pressure of
        // the phase and not with the highest or previous reading.
        t.pressure(50.0f);
        t.pressure(1.0f);
        QCOMPARE(changes.size(), 0);
        QVERIFY(!t.provider.isPressureLoss());
    }

    // Entering Settings ends a loss with its signal, so that no alarm
    // carries into the next test; without a loss nothing is signalled.
    void enteringSettingsEndsTheLoss()
    {
        ProviderRig t;
        QSignalSpy changes(&t.provider, &PressureTestsDataProvider::pressureLossDetected);
        t.measureFrom(150.0f);
        // The edge is 135 here, so 100 is a loss. The next step shows that going on to
        // PostMeasurement does not end it; only Settings does.
        t.pressure(100.0f);
        t.step(WorkflowState::PostMeasurement);
        QVERIFY(t.provider.isPressureLoss());
        QCOMPARE(changes.size(), 1);
        t.step(WorkflowState::Settings);
        QVERIFY(!t.provider.isPressureLoss());
        QCOMPARE(changes.size(), 2);
        // The new measurement starts from the latest reading, 100, so there is no loss to end and
        // the second entry into Settings adds no signal.
        t.step(WorkflowState::Measurement);
        t.step(WorkflowState::Settings);
        QCOMPARE(changes.size(), 2);
    }

    // The verdict of every pass after the measurement: no drop passes, a drop
    // passes only when the allowed loss is strictly greater (in its unit),
    // and a difference that is no number fails.
    void verdict_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("lossValue");
        QTest::addColumn<QString>("lossUnit");
        QTest::addColumn<double>("loss");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("endStatus");
        QTest::addColumn<QString>("shownDifference");
        QTest::addColumn<bool>("successful");
        // Held as an int because a test row checks the type of each value against its column; the
        // bare enumerator would not match addColumn<int>.
        const int valid = MeasurementEntity::EntityStatus_Valid;
        QTest::newRow("rise passes whatever the loss") << Mbar << "0,1" << "mbar" << 0.1 << "150.00" << "150.05"
                                                       << valid << "0.05" << true;
        // 1000 hPa is 1.00 bar and 900 hPa is 0.90 bar, a drop of 0.10 against an allowed 0.1:
        // equal, so it fails. In plain doubles 1.00 - 0.90 comes out slightly under 0.1, so a raw
        // subtraction would wrongly pass this row.
        QTest::newRow("equal to the loss fails") << Bar << "0,1" << "bar" << 0.1 << "1000.00" << "900.00" << valid
                                                 << "-0.10" << false;
        QTest::newRow("below the loss passes") << Bar << "0,1" << "bar" << 0.1 << "1000.00" << "910.00" << valid
                                               << "-0.09" << true;
        // Measured in bar, allowed in mbar: 1.00 to 0.97 bar is converted to the unit of the loss,
        // giving -30.00, and 30 is less than 50. Comparing 0.03 with 50 unconverted would pass as
        // well, which is why the next row matters: there 60 exceeds 50 and must fail.
        QTest::newRow("bar against mbar passes") << Bar << "50" << "mbar" << 50.0 << "1000.00" << "970.00" << valid
                                                 << "-30.00" << true;
        QTest::newRow("bar against mbar fails") << Bar << "50" << "mbar" << 50.0 << "1000.00" << "940.00" << valid
                                                << "-60.00" << false;
        QTest::newRow("no allowed loss, any drop fails") << Mbar << "" << "" << 0.0 << "150.00" << "149.99" << valid
                                                         << "-0.01" << false;
        // With no allowed loss, 0 is not strictly greater than 0. The row passes only because a
        // difference without a drop is accepted before the allowed loss is considered.
        QTest::newRow("no allowed loss, no drop passes") << Mbar << "" << "" << 0.0 << "150.00" << "150.00" << valid
                                                         << "0.00" << true;
        QTest::newRow("missing end never passes") << Mbar << "0,1" << "mbar" << 0.1 << "150.00" << "----"
                                                  << int(MeasurementEntity::EntityStatus_Missing) << "----" << false;
    }
    void verdict()
    {
        QFETCH(int, unit);
        QFETCH(QString, lossValue);
        QFETCH(QString, lossUnit);
        QFETCH(double, loss);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, endStatus);
        QFETCH(QString, shownDifference);
        QFETCH(bool, successful);
        ProviderRig t;
        QSignalSpy verdicts(&t.provider, &PressureTestsDataProvider::pressureTestSuccessful);
        t.provider.setPressureUnit(unit);
        // The allowed loss is given twice: as text with its unit, and below as the number. The
        // rows of the data function keep the two in agreement, 0.1 for "0,1" and 0 for an empty
        // text.
        t.provider.setPressureLossSetting(QString(), lossValue, lossUnit);
        t.provider.setAllowedPressureLoss(loss);
        t.deliver(start);
        t.step(WorkflowState::Settings);
        t.step(WorkflowState::Measurement);
        t.deliver(end, endStatus);
        // Leaving Settings has already signalled a false verdict. Dropping it here leaves just the
        // one that the step to PostMeasurement decides.
        verdicts.clear();

        t.step(WorkflowState::PostMeasurement);
        QCOMPARE(t.text(10), shownDifference);
        QCOMPARE(verdicts.size(), 1);
        QCOMPARE(verdicts.last().first().toBool(), successful);
        // With an allowed loss, row 11 shows it and row 10 takes over its unit. A missing end
        // gives a difference that is no number, so its unit is left unchecked.
        if (loss > 0) {
            QCOMPARE(t.row(11).description.unit, Tamvorin::unitFromSymbol(lossUnit));
            QCOMPARE(t.row(11).description.precision.decimals(), 1);
            if (end != QLatin1String("----"))
                QCOMPARE(t.row(10).description.unit, Tamvorin::unitFromSymbol(lossUnit));
        } else {
            // Without an allowed loss the row is left out altogether, not shown as zero.
            QVERIFY(!t.keys().contains(11));
        }
        // Every later pass decides again, the same way.
        t.pressure(10.0f);
        // The reading of 10 lies far below every start pressure, yet rows that passed pass again:
        // start and end stay as the measurement left them, and later readings only cause the
        // decision to be repeated.
        QCOMPARE(verdicts.size(), 2);
        QCOMPARE(verdicts.last().first().toBool(), successful);
    }

    // Leaving Settings takes the verdict back and forgets the settings rows.
    void leavingSettingsResetsVerdictAndRows()
    {
        ProviderRig t;
        t.provider.setOperatingPressureSetting(QString(), QStringLiteral("1"), QStringLiteral("bar"));
        QSignalSpy verdicts(&t.provider, &PressureTestsDataProvider::pressureTestSuccessful);
        t.measureFrom(150.0f);
        // The single signal comes from the step out of Settings. Row 7 is also filled by now, with
        // "1" shown to one decimal, although no reading followed the step.
        QCOMPARE(verdicts.size(), 1);
        QCOMPARE(verdicts.first().first().toBool(), false);
        QCOMPARE(t.text(7), QStringLiteral("1.0"));
        QVERIFY(!t.provider.operatingPressureRow().value.isEmpty());

        t.step(WorkflowState::PostMeasurement);
        t.step(WorkflowState::Settings);
        // The setting is emptied while still in Settings, so the old 1 bar has no source any more.
        // If the row still held a value after the next step, it would be left over from the
        // earlier test.
        t.provider.setOperatingPressureSetting(QString(), QString(), QString());
        verdicts.clear();
        t.step(WorkflowState::PreMeasurement);
        QCOMPARE(verdicts.size(), 1);
        QCOMPARE(verdicts.first().first().toBool(), false);
        QVERIFY(t.provider.operatingPressureRow().value.isEmpty());
        QVERIFY(t.provider.testPressureRow().value.isEmpty());
    }

    // Rows 7, 8 and 16 from the settings: numbers with one decimal comma
    // under a German locale, texts translated as they are, the typed test
    // pressure for one that is no number.
    void settingsRows_data()
    {
        QTest::addColumn<QString>("operating");
        QTest::addColumn<QString>("operatingUnit");
        QTest::addColumn<QString>("testPressure");
        QTest::addColumn<QString>("testPressureUnit");
        QTest::addColumn<double>("typed");
        QTest::addColumn<QString>("environmentType");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("row7");
        QTest::addColumn<int>("unit7");
        QTest::addColumn<QString>("row8");
        QTest::addColumn<int>("unit8");
        QTest::addColumn<QString>("name16");
        QTest::addColumn<QString>("row16");
        // "<= 100" is no number and is shown as it stands, while "150" is one and gets its
        // decimal. An environment without a value produces no row 16.
        QTest::newRow("text operating pressure") << "<= 100" << "mbar" << "150" << "mbar" << 150.0 << "none" << ""
                                                 << "<= 100" << Mbar << "150.0" << Mbar << "" << "";
        QTest::newRow("decimal comma") << "0,1" << "bar" << "7,5" << "bar" << 7.5 << "line_material" << "PE"
                                       << "0.1" << Bar << "7.5" << Bar << "line material" << "PE";
        // "2 + MOP" cannot be read as a number, so row 8 shows the typed 3.5 instead, still in the
        // unit of the setting.
        QTest::newRow("typed test pressure") << "" << "" << "2 + MOP" << "bar" << 3.5 << "nominal_size"
                                             << "<= DN50" << "" << 0 << "3.5" << Bar << "nominal size" << "<= DN50";
        // Row 8 differs from rows 7 and 16: it appears even for an empty setting, showing the
        // typed value 0.0 with unit 0.
        QTest::newRow("no test pressure") << "" << "" << "" << "" << 0.0 << "pipelines" << "Pipelines not buried"
                                          << "" << 0 << "0.0" << 0 << "pipelines" << "Pipelines not buried";
        // An unknown type costs row 16 its name but not its value.
        QTest::newRow("unknown environment type") << "" << "" << "150" << "mbar" << 150.0 << "other" << "Steel"
                                                  << "" << 0 << "150.0" << Mbar << "" << "Steel";
    }
    void settingsRows()
    {
        QFETCH(QString, operating);
        QFETCH(QString, operatingUnit);
        QFETCH(QString, testPressure);
        QFETCH(QString, testPressureUnit);
        QFETCH(double, typed);
        QFETCH(QString, environmentType);
        QFETCH(QString, environment);
        QFETCH(QString, row7);
        QFETCH(int, unit7);
        QFETCH(QString, row8);
        QFETCH(int, unit8);
        QFETCH(QString, name16);
        QFETCH(QString, row16);
        // A comma is read as a point whatever the locale says.
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        ProviderRig t;
        t.provider.setTestName(QStringLiteral("SVGW-G2 pressure measurement"));
        t.provider.setOperatingPressureSetting(QString(), operating, operatingUnit);
        t.provider.setTestPressureSetting(QString(), testPressure, testPressureUnit);
        t.provider.setTestPressureValue(typed);
        t.provider.setMeasEnvironmentSetting(environmentType, environment, QString());

        t.measureFrom(150.0f);
        // This pass falls inside the measurement. Rows 7 and 8 are present already, whereas row 16
        // waits for PostMeasurement.
        t.pressure(150.0f);
        QCOMPARE(t.keys().contains(7), !row7.isEmpty());
        QCOMPARE(t.keys().contains(8), true);
        QVERIFY(!t.keys().contains(16));
        t.step(WorkflowState::PostMeasurement);

        QCOMPARE(t.keys().contains(7), !row7.isEmpty());
        if (!row7.isEmpty()) {
            QCOMPARE(t.text(7), row7);
            QCOMPARE(t.row(7).description.unit, unit7);
            QCOMPARE(t.row(7).description.name, QStringLiteral("Operating pressure"));
            QCOMPARE(t.row(7).description.title, QStringLiteral("SVGW-G2 pressure measurement"));
        }
        QCOMPARE(t.text(8), row8);
        QCOMPARE(t.row(8).description.unit, unit8);
        // Decimals are checked for row 8 alone, as row 7 may hold a text such as "<= 100".
        QCOMPARE(t.row(8).description.precision.decimals(), 1);
        QCOMPARE(t.row(8).description.name, QStringLiteral("Test pressure"));
        QCOMPARE(t.keys().contains(16), !row16.isEmpty());
        if (!row16.isEmpty()) {
            QCOMPARE(t.text(16), row16);
            QCOMPARE(t.row(16).description.name, name16);
            QCOMPARE(t.row(16).description.title, QStringLiteral("Additional information"));
        }
    }

    // The live pressure: titled with the test, announced as a number in the
    // pressure unit, not after the measurement.
    void livePressureFeedsTheGauge()
    {
        ProviderRig t;
        QSignalSpy pressures(&t.provider, &PressureTestsDataProvider::currentPressureValueChanged);
        t.provider.setPressureUnit(Bar);
        t.provider.setTestName(QStringLiteral("DVGW TRGI load test"));
        t.pressure(1234.5f);
        QCOMPARE(t.row(2).description.title, QStringLiteral("DVGW TRGI load test"));
        QCOMPARE(t.text(2), QStringLiteral("1.23"));
        QVERIFY(!pressures.isEmpty());
        // 1234.5 hPa is 1.2345 bar. The signal carries the rounded 1.23 of the row, so the gauge
        // and the text agree.
        QCOMPARE(pressures.last().first().toDouble(), 1.23);
        t.step(WorkflowState::Settings);
        t.step(WorkflowState::Measurement);
        t.step(WorkflowState::PostMeasurement);
        // Readings before this point were announced; clearing them makes the final count speak for
        // the one reading after the measurement.
        pressures.clear();
        t.pressure(1000.0f);
        QVERIFY(!t.keys().contains(2));
        QCOMPARE(pressures.size(), 0);
    }

    // The DVGW tightness test of the catalogue through the controller, from
    // the selection to the verdict, with the result rows it leaves.
    void wholeTestFromTheCatalogue_data()
    {
        QTest::addColumn<float>("end");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<bool>("successful");
        // The two rows enclose the limit of the catalogue entry: a drop of 0.05 mbar passes and
        // one of 0.15 mbar fails, so the allowed loss lies above 0.05 and not above 0.15.
        QTest::newRow("small drop passes") << 149.95f << "-0.05" << true;
        QTest::newRow("large drop fails") << 149.85f << "-0.15" << false;
    }
    void wholeTestFromTheCatalogue()
    {
        QFETCH(float, end);
        QFETCH(QString, difference);
        QFETCH(bool, successful);
        ProviderRig t;
        PressureTestsAppletController &c = *t.rig.controller;
        PressureTestsDataProvider *p = c.pressureTestsDataProvider();
        // The controller has a provider of its own, separate from the one in ProviderRig, so it
        // needs the manual clock set as well. From here on the checks look at this provider.
        p->setClock(&t.rig.clock);
        c.setIsVisible(true);
        QVERIFY(c.pressureTestsDataModel());
        PressureTestDescription *test = nullptr;
        // Looked up by id, so the order of the catalogue does not matter. An id that is not found
        // leaves the pointer null, which the check after the loop catches before it is used.
        for (int i = 0; i < c.pressureTestsDataModel()->count(); ++i) {
            if (c.pressureTestsDataModel()->get(i)->testId() == QLatin1String("1_2"))
                test = c.pressureTestsDataModel()->get(i);
        }
        QVERIFY(test);
        QCOMPARE(test->testName(), QStringLiteral("DVGW TRGI tightness test"));
        c.setCurrentCompatibleDevices(test->compatibleQorbsSens());
        c.setSelectedPressureTest(test);
        QVERIFY(c.isCompatible());
        // Nothing here sets the unit directly; selecting the test has to bring it along.
        QCOMPARE(p->pressureUnit(), Mbar);

        t.pressure(150.0f);
        QCOMPARE(c.currentPressureValue(), 150.0);
        QCOMPARE(p->currentData().value(2).description.title, QStringLiteral("DVGW TRGI tightness test"));
        c.setWorkflowState(WorkflowState::Settings);
        // The argument is the state being left. With the stabilization in use, Settings leads to
        // PreMeasurement; further down, with it switched off, the same call goes straight to
        // Measurement.
        c.incrementWorkflowState(WorkflowState::Settings);
        QCOMPARE(c.workflowState(), WorkflowState::PreMeasurement);
        t.pressure(150.0f);
        c.incrementWorkflowState(WorkflowState::PreMeasurement);
        QCOMPARE(c.workflowState(), WorkflowState::Measurement);
        // The last reading before the measurement is left becomes the end pressure, and so decides
        // the difference and the verdict.
        t.pressure(end);
        c.incrementWorkflowState(WorkflowState::Measurement);
        QCOMPARE(c.workflowState(), WorkflowState::PostMeasurement);

        const Tamvorin::MeasurementEntityMultiMap rows = p->currentData();
        // The complete list, so a surplus row fails as surely as a missing one. Row 2 is gone
        // because the live pressure ends with the measurement, and row 7 is absent because this
        // test has no operating pressure.
        QCOMPARE(rows.uniqueKeys(), (QList<int>{0, 1, 4, 6, 8, 10, 11, 12, 13, 14, 15, 17}));
        QCOMPARE(rows.value(8).value, QStringLiteral("150.0"));
        QCOMPARE(rows.value(8).description.unit, Mbar);
        QCOMPARE(rows.value(10).value, difference);
        QCOMPARE(rows.value(10).description.unit, Mbar);
        QCOMPARE(rows.value(11).description.unit, Mbar);
        QCOMPARE(rows.value(14).value, QStringLiteral("Natural gas"));
        QCOMPARE(rows.value(14).description.name, QStringLiteral("Field of usage"));
        QCOMPARE(rows.value(15).value, QStringLiteral("air"));
        QCOMPARE(rows.value(17).value, QStringLiteral("< 100l"));
        QCOMPARE(c.pressureTestSuccessful(), successful);

        // A test without operating pressure after one with: no row 7 of the earlier test.
        c.setWorkflowState(WorkflowState::Settings);
        PressureTestDescription *swiss = nullptr;
        for (int i = 0; i < c.pressureTestsDataModel()->count(); ++i) {
            if (c.pressureTestsDataModel()->get(i)->testId() == QLatin1String("1_3"))
                swiss = c.pressureTestsDataModel()->get(i);
        }
        QVERIFY(swiss);
        c.setSelectedPressureTest(swiss);
        QCOMPARE(p->operatingPressureSetting().value(), QStringLiteral("0,1"));
        // Selecting the first test again must overwrite the "0,1" with its own empty setting; a
        // selection that skipped empty settings would carry the Swiss value along.
        c.setSelectedPressureTest(test);
        QVERIFY(p->operatingPressureSetting().value().isEmpty());
        t.pressure(150.0f);
        // Skips the stabilization, so the reading just taken in Settings serves as the start
        // pressure of the measurement.
        c.setUsePreMeasurement(false);
        c.incrementWorkflowState(WorkflowState::Settings);
        QCOMPARE(c.workflowState(), WorkflowState::Measurement);
        // Leaving Settings took the last verdict back.
        QVERIFY(!c.pressureTestSuccessful());
        t.pressure(150.0f);
        // The extra reading makes the provider build its rows anew, so this shows that row 7 stays
        // away in a real pass and not merely in the setting.
        QVERIFY(!p->currentData().contains(7));
        QVERIFY(p->currentData().contains(8));
    }

    void settingNumberIgnoresTheLocale_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("number");
        QTest::newRow("comma") << "7,5" << true << 7.5;
        QTest::newRow("point") << "0.1" << true << 0.1;
        // Two commas are no number. They must not be taken as thousands separators and dropped.
        QTest::newRow("two commas") << "1,000,5" << false << 0.0;
        QTest::newRow("formula") << "2 + MOP" << false << 0.0;
        QTest::newRow("range") << "100 - 150" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
    }
    void settingNumberIgnoresTheLocale()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, number);
        // A locale whose number format differs from the C one, so any reading through the default
        // locale would have a chance to show.
        QLocale::setDefault(QLocale(QStringLiteral("de_CH")));
        // Starts as the opposite of the expected answer, so the comparison fails if settingNumber
        // leaves the flag untouched. On failure the function also has to return 0.0.
        bool ok = !isNumber;
        QCOMPARE(PressureTestsDataProvider::settingNumber(text, &ok), number);
        QCOMPARE(ok, isNumber);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestPressureTestsDataProvider)
#include "tst_pressuretestsdataprovider.moc"
