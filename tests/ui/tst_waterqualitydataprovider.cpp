// The water-quality data provider on the module's values handed in directly:
// the rows of each workflow state, measurement state and calibration phase,
// the compensated conductivity and its edge cases, the derived rows, the
// range switching, the hardness units, the countdown row and its gap rule.
#include "TestEnvironment.h"

#include "applets/measurement/waterquality/WaterQualityDataProvider.h"

#include "core/applet/WorkflowState.h"
#include "core/measurement/MeasurementEntity.h"

#include <QLocale>
#include <QSignalSpy>

using namespace TamvorinUi;
using Tamvorin::MeasurementEntity;
using Tamvorin::MeasurementEntityMultiMap;
using Tamvorin::WorkflowState;

namespace {

// A fixed UTC instant from which the tests count their seconds. Because the provider's clock is
// injected by Rig, results depend neither on the real time nor on the machine's time zone.
const QDateTime Start(QDate(2026, 12, 17), QTime(10, 0), Qt::UTC);

// What a test may vary in the module's records. The defaults describe an undisturbed reading at
// 25.0 °C, so a test only sets the fields it is about. Status byte 1 makes value() mark the entity
// valid; another byte makes it a warning.
struct Module
{
    QString conductivity = QStringLiteral("1413");
    quint8 conductivityByte = 1;
    QString ph = QStringLiteral("7.20");
    quint8 phByte = 1;
    QString temperature = QStringLiteral("25.0");
    // The temperature carries an explicit status instead of a byte, so that a row can pair a text
    // and a status that value() would not produce together.
    int temperatureStatus = MeasurementEntity::EntityStatus_Valid;
};

// Builds one entity as a channel would deliver it. The id is 100 + position, so position 110
// becomes id 210, which countdownRow() relies on.
MeasurementEntity value(int position, int unit, const QString &text, quint8 byte, int decimals)
{
    MeasurementEntity entity;
    entity.description.id = 100 + position;
    entity.description.measurementCategory = 1;
    entity.description.title = QStringLiteral("ZQ13 S/N: 510-00000");
    entity.description.name = QStringLiteral("value %1").arg(position);
    entity.description.unit = unit;
    entity.description.precision.setDecimals(decimals);
    entity.value = text;
    entity.sensorStatus = byte;
    entity.status = byte == 1 ? MeasurementEntity::EntityStatus_Valid : MeasurementEntity::EntityStatus_Warning;
    // The missing-value text overrides the status derived from the byte, so a missing value is
    // marked missing even with byte 1. This has to come after the byte's status is set.
    if (text == Tamvorin::missingValueText())
        entity.status = MeasurementEntity::EntityStatus_Missing;
    entity.position = position;
    entity.dateTime = Start;
    return entity;
}

// The module's two records as the device hands them, in position order.
MeasurementEntityMultiMap records(const Module &m)
{
    MeasurementEntityMultiMap map;
    map.insert(110, value(110, 39, m.conductivity, m.conductivityByte, 2));
    map.insert(111, value(111, 41, m.ph, m.phByte, 2));
    MeasurementEntity temperature = value(112, 8, m.temperature, 1, 1);
    // Replaces the status that value() derived from the text and byte. Without this line the row
    // with the text "x" and the rows with "----" could not choose their status themselves.
    temperature.status = m.temperatureStatus;
    map.insert(112, temperature);
    map.insert(113, value(113, 0, QStringLiteral("0"), 1, 0));
    // Positions 160 to 163 hold the calibration values. forwardedValues() expects 161, 162 and 163
    // back as slope -57.5, low factor 1.13 and high factor 1.15, so changing a number here means
    // changing it there too.
    map.insert(160, value(160, 0, QStringLiteral("0.02"), 1, 2));
    map.insert(161, value(161, 0, QStringLiteral("-57.5"), 1, 2));
    map.insert(162, value(162, 0, QStringLiteral("1.13"), 1, 2));
    map.insert(163, value(163, 0, QStringLiteral("1.15"), 1, 2));
    return map;
}

// The provider under test with a clock the test controls. A test moves time by assigning now and
// then calls pass() to deliver one set of records and read back the rows.
struct Rig
{
    WaterQualityDataProvider provider{nullptr};
    QDateTime now = Start;

    Rig()
    {
        // The lambda reads now through this on each call, so a later assignment to rig.now takes
        // effect at once. It also ties the provider to this Rig object, which must therefore stay
        // where it is.
        provider.setTimeSource([this]() { return now; });
        // German is the starting locale, which makes °dH the unit of a manually entered hardness;
        // manualHardnessByLocale() replaces it.
        provider.setSystemLocaleName(QStringLiteral("de_DE"));
    }
    MeasurementEntityMultiMap pass(const Module &m = Module())
    {
        // One call stands for one delivery from the device. The gap rule compares the times of
        // such calls, so an extra pass() in a test with a moving clock can change its result.
        provider.onLocalMeasurementDataChanged(records(m));
        return provider.currentData();
    }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot named like another with _data supplies its
// table: the body runs once per table row. Each body creates its own Rig, so no provider state
// carries over between rows.
class TestWaterQualityDataProvider : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and each data row. The C locale keeps the
    // decimal point in formatted numbers, which texts such as "1413.00" depend on.
    void init() { QLocale::setDefault(QLocale::c()); }

    // Which rows each state shows; the report after a single measurement
    // (PostMeasurement) by the last measurement state before it.
    void rowsByState_data()
    {
        // The columns workflow, state and phase are set on the provider, while keys lists the rows
        // expected in ascending order. Rows used here include 0 for the countdown, 1 conductivity,
        // 3 salinity, 4 TDS, 5 hardness, 6 manual hardness, 7 pH and 9 temperature.
        QTest::addColumn<int>("workflow");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("phase");
        QTest::addColumn<bool>("showHardness");
        QTest::addColumn<bool>("report");
        QTest::addColumn<QList<int>>("keys");
        const int settings = WorkflowState::Settings;
        const int measurement = WorkflowState::Measurement;
        const int pre = WorkflowState::PreMeasurement;
        QTest::newRow("pH and EC") << settings << 1 << 0 << true << false << QList<int>{0, 1, 3, 4, 5, 7, 9};
        QTest::newRow("pH and EC, no hardness") << settings << 1 << 0 << false << false
                                                << QList<int>{0, 1, 3, 4, 7, 9};
        QTest::newRow("EC only") << settings << 2 << 0 << true << false << QList<int>{1, 3, 4, 5, 9};
        QTest::newRow("pH only") << measurement << 4 << 0 << true << false << QList<int>{7, 9};
        // With no measurement state chosen both parameters are shown, but the countdown row 0 is
        // not.
        QTest::newRow("none") << settings << 0 << 0 << true << false << QList<int>{1, 3, 4, 5, 7, 9};
        // A calibration phase drops the derived rows: with phase 1, the rows 3, 4 and 5 disappear
        // although the state is the same as in "EC only".
        QTest::newRow("EC point chosen") << settings << 2 << 1 << true << false << QList<int>{1, 9};
        QTest::newRow("EC calibration") << pre << 2 << 2 << true << false << QList<int>{1, 9};
        QTest::newRow("pH calibration") << pre << 4 << 13 << true << false << QList<int>{7, 9};
        QTest::newRow("phase of neither parameter") << pre << 2 << 3 << true << false << QList<int>{9};
        // The report adds the rows 10 to 13 and leaves out the countdown, which state 1 shows
        // during the measurement.
        QTest::newRow("report pH and EC") << settings << 1 << 0 << true << true
                                          << QList<int>{1, 3, 4, 5, 7, 9, 10, 11, 12, 13};
        // With the hardness hidden, the report shows row 6 in place of row 5. Outside the report
        // neither of them appears, as in "pH and EC, no hardness".
        QTest::newRow("report pH and EC, manual hardness") << settings << 1 << 0 << false << true
                                                           << QList<int>{1, 3, 4, 6, 7, 9, 10, 11, 12, 13};
        QTest::newRow("report EC only") << measurement << 2 << 0 << true << true
                                        << QList<int>{1, 3, 4, 5, 9, 10, 11, 12, 13};
        QTest::newRow("report pH only") << measurement << 4 << 0 << true << true
                                        << QList<int>{7, 9, 10, 11, 12, 13};
    }
    void rowsByState()
    {
        QFETCH(int, workflow);
        QFETCH(int, state);
        QFETCH(int, phase);
        QFETCH(bool, showHardness);
        QFETCH(bool, report);
        QFETCH(QList<int>, keys);
        Rig rig;
        WaterQualityDataProvider &p = rig.provider;
        p.setMeasurementState(state);
        p.setCalibrationPhase(phase);
        p.setShowHardness(showHardness);
        // The channel follows the state: 4 for pH only, 2 in the other cases. It is set before the
        // workflow state so the first pass already sees both.
        p.setMeasuringChannel(state == 4 ? 4 : 2);
        p.setWorkflowState(workflow);
        // This pass also fills the stored rows which the report shows afterwards, so it must run
        // before the switch to PostMeasurement.
        MeasurementEntityMultiMap data = rig.pass();
        if (report) {
            // The single measurement ends: the state becomes "finished".
            p.setMeasurementState(6);
            p.setWorkflowState(WorkflowState::PostMeasurement);
            data = rig.pass();
            QCOMPARE(data.value(9).value, QStringLiteral("25.0"));
            QCOMPARE(data.value(11).value, QStringLiteral("0.65"));
            QCOMPARE(data.value(13).description.unit, 8);
        }
        // The whole key list is compared, so a surplus row fails the test just as a lacking one
        // does.
        QCOMPARE(data.keys(), keys);
    }

    // Conductivity at the reference temperature, with the default settings
    // unless the row says otherwise.
    void compensatedConductivity_data()
    {
        QTest::addColumn<QString>("conductivity");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<int>("temperatureStatus");
        QTest::addColumn<double>("coefficient");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("info");
        // At 25 °C the correction is zero and the value passes through unchanged, only formatted
        // with two decimals.
        QTest::newRow("at 25 °C") << "1413" << "25.0" << 1 << 1.88 << "1413.00" << 1 << "";
        // The value is divided by 1 + coefficient / 100 * (temperature - 25). Here that is 1 +
        // 0.0188 * (-5) = 0.906, and 1413 / 0.906 gives 1559.60.
        QTest::newRow("at 20 °C") << "1413" << "20.0" << 1 << 1.88 << "1559.60" << 1 << "";
        QTest::newRow("no temperature") << "1413" << "----" << 3 << 1.88 << "----" << 3 << "Value Missing";
        // A text that is no number but has a valid status gives an empty value with status 1,
        // unlike a missing temperature, which gives "----" with status 3.
        QTest::newRow("temperature no number") << "1413" << "x" << 1 << 1.88 << "" << 1 << "";
        // A coefficient of 6.25 is an exact binary fraction once divided by 100, so the edge is
        // hit precisely: 1 + 0.0625 * (9 - 25) = 0. At -10 °C the divisor is -1.1875, and both
        // cases count as invalid.
        QTest::newRow("denominator 0") << "1413" << "9.0" << 1 << 6.25 << "----" << 3 << "Value invalid";
        QTest::newRow("denominator negative") << "1413" << "-10.0" << 1 << 6.25 << "----" << 3 << "Value invalid";
        // The divisor is 1 + 0.0625 * (-15.5) = 0.03125, and 1413 / 0.03125 = 45216. However small
        // it is, a positive divisor still yields a valid value.
        QTest::newRow("denominator just above 0") << "1413" << "9.5" << 1 << 6.25 << "45216.00" << 1 << "";
    }
    void compensatedConductivity()
    {
        QFETCH(QString, conductivity);
        QFETCH(QString, temperature);
        QFETCH(int, temperatureStatus);
        QFETCH(double, coefficient);
        // This local variable hides the helper function value() for the rest of the body, so
        // entities are obtained through records() here.
        QFETCH(QString, value);
        QFETCH(int, status);
        QFETCH(QString, info);
        Rig rig;
        WaterQualityDataProvider &p = rig.provider;
        p.setTempCoeff(coefficient);
        p.setMeasurementState(2);
        p.setWorkflowState(WorkflowState::Settings);
        // Compared before the range switch: the stored row keeps µS/cm.
        Module m;
        m.conductivity = conductivity;
        m.temperature = temperature;
        m.temperatureStatus = temperatureStatus;
        rig.pass(m);
        // Calling the method directly gives the value in µS/cm. In the rows of currentData(),
        // 45216 would already have been switched to the larger unit.
        const MeasurementEntity row = p.compensatedConductivity(records(m).value(110), records(m).value(112));
        QCOMPARE(row.value, value);
        QCOMPARE(row.status, status);
        QCOMPARE(row.info, info);
        QCOMPARE(row.description.id, 223);
        // The derived rows follow: "----" for an invalid conductivity.
        if (status == 3)
            QCOMPARE(rig.provider.currentData().value(3).value, QStringLiteral("----"));
    }

    void derivedRows_data()
    {
        QTest::addColumn<int>("hardnessUnit");
        QTest::addColumn<double>("tdsFactor");
        QTest::addColumn<QString>("salinity");
        QTest::addColumn<QString>("tds");
        QTest::addColumn<double>("hardness");
        // Salinity is half the conductivity, 1413 * 0.5 = 706.50, whatever the TDS factor. TDS
        // uses the factor: 1413 * 0.65 = 918.45. With a factor of 0.5, as in the last row, the two
        // agree.
        QTest::newRow("°dH") << 45 << 0.65 << "706.50" << "918.45" << 39.6;
        QTest::newRow("°fH") << 46 << 0.65 << "706.50" << "918.45" << 39.6 * 1.786;
        QTest::newRow("mmol/l, TDS 0.5") << 49 << 0.5 << "706.50" << "706.50" << 39.6 * 0.1786;
    }
    void derivedRows()
    {
        QFETCH(int, hardnessUnit);
        QFETCH(double, tdsFactor);
        QFETCH(QString, salinity);
        QFETCH(QString, tds);
        QFETCH(double, hardness);
        Rig rig;
        WaterQualityDataProvider &p = rig.provider;
        // The spy has to exist before setHardnessUnit(), since it records only signals emitted
        // after its construction.
        QSignalSpy unit(&p, &Tamvorin::DataProvider::unitChanged);
        p.setHardnessUnit(hardnessUnit);
        QCOMPARE(unit.count(), 1);
        p.setTdsFactor(tdsFactor);
        p.setMeasurementState(2);
        p.setWorkflowState(WorkflowState::Settings);
        const MeasurementEntityMultiMap data = rig.pass();
        QCOMPARE(data.value(3).value, salinity);
        QCOMPARE(data.value(3).description.unit, 2);
        QCOMPARE(data.value(4).value, tds);
        QCOMPARE(data.value(4).description.unit, 44);
        QCOMPARE(data.value(5).description.unit, hardnessUnit);
        // The hardness is compared within 5 % of the expected number, about 2 for 39.6, and the
        // tolerance scales with the unit. The other derived rows are compared as exact text.
        QVERIFY2(qAbs(data.value(5).value.toDouble() - hardness) < 0.05 * hardness, qPrintable(data.value(5).value));
        QCOMPARE(data.value(5).description.name, QStringLiteral("Water hardness"));
    }

    void rangeSwitching_data()
    {
        QTest::addColumn<QString>("conductivity");
        QTest::addColumn<double>("tdsFactor");
        QTest::addColumn<int>("conductivityUnit");
        QTest::addColumn<int>("salinityUnit");
        QTest::addColumn<int>("tdsUnit");
        // The limits differ: conductivity switches from 39 to 40 at 2000 itself, while salinity
        // and TDS switch only above 1000. So 2000 with a factor of 0.5 changes the conductivity
        // unit alone, and 2001 gives 1000.5 and changes all three.
        QTest::newRow("1999.99 µS/cm") << "1999.99" << 0.5 << 39 << 2 << 44;
        QTest::newRow("2000 µS/cm, salinity 1000 ppm") << "2000" << 0.5 << 40 << 2 << 44;
        QTest::newRow("2001 µS/cm, salinity 1000.5 ppm") << "2001" << 0.5 << 40 << 42 << 43;
        // 1540 * 0.65 = 1001 moves TDS to the larger unit, while salinity at 770 and conductivity
        // below 2000 keep theirs. Each row switches on its own value.
        QTest::newRow("TDS just above 1000 mg/l") << "1540" << 0.65 << 39 << 2 << 43;
    }
    void rangeSwitching()
    {
        QFETCH(QString, conductivity);
        QFETCH(double, tdsFactor);
        QFETCH(int, conductivityUnit);
        QFETCH(int, salinityUnit);
        QFETCH(int, tdsUnit);
        Rig rig;
        rig.provider.setTdsFactor(tdsFactor);
        rig.provider.setMeasurementState(2);
        rig.provider.setWorkflowState(WorkflowState::Settings);
        Module m;
        m.conductivity = conductivity;
        const MeasurementEntityMultiMap data = rig.pass(m);
        QCOMPARE(data.value(1).description.unit, conductivityUnit);
        QCOMPARE(data.value(3).description.unit, salinityUnit);
        QCOMPARE(data.value(4).description.unit, tdsUnit);
        // The number must be rescaled with the unit: 2001 µS/cm has to read 2.001, so the text
        // must keep the third decimal.
        if (conductivityUnit == 40)
            QCOMPARE(data.value(1).value.toDouble(), conductivity.toDouble() / 1000.0);
    }

    void manualHardnessByLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<int>("shownUnit");
        QTest::addColumn<double>("shown");
        // The locale decides the unit of the entered number, the hardness unit how it is shown.
        // German input is °dH and Italian °fH, so 10 entered in Italian shows as 5.6 in °dH and
        // stays 10 in °fH.
        QTest::newRow("German, °dH shown") << "de_DE" << "10" << 45 << 10.0;
        QTest::newRow("Italian, °dH shown") << "it_IT" << "10" << 45 << 5.6;
        QTest::newRow("Italian, °fH shown") << "it_IT" << "10" << 46 << 10.0;
        // The -1.0 is only a marker for the test body: it selects the check for "----" instead of
        // a numeric comparison.
        QTest::newRow("German, nothing entered") << "de_DE" << "" << 45 << -1.0;
    }
    void manualHardnessByLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, entered);
        QFETCH(int, shownUnit);
        QFETCH(double, shown);
        Rig rig;
        WaterQualityDataProvider &p = rig.provider;
        // Replaces the locale set by Rig before the value is entered below.
        p.setSystemLocaleName(locale);
        p.setHardnessUnit(shownUnit);
        p.setShowHardness(false);
        if (!entered.isEmpty())
            p.setManualHardness(entered);
        p.setMeasurementState(2);
        p.setWorkflowState(WorkflowState::Settings);
        // While measuring, a hidden hardness has no row 5; the manual value appears only in the
        // report, as row 6.
        QVERIFY(!rig.pass().contains(5));
        p.setWorkflowState(WorkflowState::PostMeasurement);
        const MeasurementEntity row = rig.pass().value(6);
        QCOMPARE(row.description.name, QStringLiteral("Water hardness (manual)"));
        QCOMPARE(row.description.unit, shownUnit);
        if (shown < 0)
            QCOMPARE(row.value, QStringLiteral("----"));
        else
            QVERIFY2(qAbs(row.value.toDouble() - shown) < 1e-9, qPrintable(row.value));
    }

    // The countdown of the phase, restarted by a switch of the channel; a
    // gap of more than 30 s during a measurement stops it.
    void countdownRow()
    {
        Rig rig;
        WaterQualityDataProvider &p = rig.provider;
        p.setMeasurementState(1);
        p.setWorkflowState(WorkflowState::Settings);
        // The countdown starts here, with the clock at Start. The phase lasts 60 s, so ten seconds
        // later 00:50 is left.
        p.setMeasuringChannel(2);
        rig.now = Start.addSecs(10);
        MeasurementEntity row = rig.pass().value(0);
        QCOMPARE(row.value, QStringLiteral("00:50"));
        QCOMPARE(row.description.name, QStringLiteral("Measurement Time"));
        // The row takes the id of the measuring channel's record: 100 + 110 for conductivity.
        QCOMPARE(row.description.id, 210);
        // The same channel again: no restart. The row is the channel's, as last shown.
        p.setMeasuringChannel(2);
        // Counted from Start, 40 s remain. Had the repeated channel restarted the countdown at 10
        // s, the row would show 00:50.
        rig.now = Start.addSecs(20);
        row = rig.pass().value(0);
        QCOMPARE(row.value, QStringLiteral("00:40"));
        QCOMPARE(row.description.title, QStringLiteral("ZQ13 S/N: 510-00000"));
        // The clock still stands at 20 s, so the new countdown begins there and shows 00:55 at 25
        // s.
        p.setMeasuringChannel(4);
        rig.now = Start.addSecs(25);
        QCOMPARE(rig.pass().value(0).value, QStringLiteral("00:55"));
        // Past the end of the phase it stays at zero.
        rig.now = Start.addSecs(95);
        // 75 s have passed since the switch, 15 more than the phase has. The 70 s between the two
        // passes do not matter here, because the workflow is in Settings.
        QCOMPARE(rig.pass().value(0).value, QStringLiteral("00:00"));
        // Held: no countdown row in continuous measurement.
        p.setHoldMode(true);
        QVERIFY(!rig.pass().contains(0));
    }

    void gapStopsTheMeasurement_data()
    {
        QTest::addColumn<int>("workflow");
        QTest::addColumn<int>("gapSeconds");
        QTest::addColumn<int>("stops");
        // Exactly 30 s is still allowed; the stop comes only above it. This row's second pass is
        // 32 s after Start, so it also shows that the gap counts from the previous pass and not
        // from the channel switch.
        QTest::newRow("30 s") << int(WorkflowState::Measurement) << 30 << 0;
        QTest::newRow("31 s") << int(WorkflowState::Measurement) << 31 << 1;
        QTest::newRow("40 s in Settings") << int(WorkflowState::Settings) << 40 << 0;
    }
    void gapStopsTheMeasurement()
    {
        QFETCH(int, workflow);
        QFETCH(int, gapSeconds);
        QFETCH(int, stops);
        Rig rig;
        WaterQualityDataProvider &p = rig.provider;
        p.setMeasurementState(2);
        p.setSingleAutoMeasurement(true);
        p.setWorkflowState(workflow);
        p.setMeasuringChannel(2);
        // Created after the setup, so only signals from the two passes are counted.
        QSignalSpy stop(&p, &WaterQualityDataProvider::stopCurrentProgress);
        rig.now = Start.addSecs(2);
        rig.pass();
        rig.now = Start.addSecs(2 + gapSeconds);
        rig.pass();
        QCOMPARE(stop.count(), stops);
    }

    // Status bytes and calibration values go to the controller; during a
    // calibration only the calibrated parameter's.
    void forwardedValues_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("ecReports");
        QTest::addColumn<int>("phReports");
        QTest::newRow("pH and EC") << 1 << 0 << 1 << 1;
        QTest::newRow("EC only") << 2 << 0 << 1 << 0;
        QTest::newRow("pH only") << 4 << 0 << 0 << 1;
        QTest::newRow("EC calibration") << 2 << 1 << 1 << 0;
        QTest::newRow("EC ok") << 2 << 6 << 1 << 0;
        QTest::newRow("pH calibration") << 4 << 14 << 0 << 1;
        QTest::newRow("pH ok") << 4 << 18 << 0 << 1;
        // The calibration phase takes precedence over the measurement state: phase 12 reports the
        // pH byte although the state is EC only.
        QTest::newRow("pH point, EC state") << 2 << 12 << 0 << 1;
    }
    void forwardedValues()
    {
        QFETCH(int, state);
        QFETCH(int, phase);
        QFETCH(int, ecReports);
        QFETCH(int, phReports);
        Rig rig;
        WaterQualityDataProvider &p = rig.provider;
        p.setMeasurementState(state);
        p.setCalibrationPhase(phase);
        p.setWorkflowState(WorkflowState::PreMeasurement);
        QSignalSpy ec(&p, &WaterQualityDataProvider::ecSensorStatusChanged);
        QSignalSpy ph(&p, &WaterQualityDataProvider::phSensorStatusChanged);
        QSignalSpy slope(&p, &WaterQualityDataProvider::phPtsValueChanged);
        QSignalSpy low(&p, &WaterQualityDataProvider::ecKFactorLowChanged);
        QSignalSpy high(&p, &WaterQualityDataProvider::ecKFactorHighChanged);
        QSignalSpy temperature(&p, &WaterQualityDataProvider::sensTempChanged);
        Module m;
        // Bytes other than the default 1 make it certain that the forwarded number comes from this
        // record.
        m.conductivityByte = 148;
        m.phByte = 136;
        rig.pass(m);
        QCOMPARE(ec.count(), ecReports);
        QCOMPARE(ph.count(), phReports);
        if (ecReports)
            QCOMPARE(ec.at(0).at(0).value<uchar>(), uchar(148));
        // The slope is expected once in each table row, including those where the pH status byte
        // is not reported.
        QCOMPARE(slope.count(), 1);
        QCOMPARE(slope.at(0).at(0).toDouble(), -57.5);
        QCOMPARE(low.at(0).at(0).toDouble(), 1.13);
        QCOMPARE(high.at(0).at(0).toDouble(), 1.15);
        QCOMPARE(temperature.at(0).at(0).toDouble(), 25.0);
        // Nothing is taken from the module in the report.
        p.setWorkflowState(WorkflowState::PostMeasurement);
        // Drops the reports of the first pass, so the count below covers only the pass made in the
        // report.
        ec.clear();
        rig.pass(m);
        QCOMPARE(ec.count(), 0);
    }

    void holdAndSuccessStatus_data()
    {
        QTest::addColumn<int>("workflow");
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("byte");
        QTest::addColumn<bool>("hold");
        QTest::addColumn<int>("status");
        // value() hands these bytes over as a warning, so a status of 1 or 4 shows that the
        // provider changed it. Bytes 170 and 171 become valid and held, while 176 is held but
        // keeps the warning.
        QTest::newRow("EC on hold") << int(WorkflowState::Settings) << 0 << 1 << 170 << true << 1;
        QTest::newRow("EC 40 s on hold") << int(WorkflowState::Settings) << 0 << 1 << 176 << true << 2;
        QTest::newRow("pH on hold, odd") << int(WorkflowState::Settings) << 0 << 7 << 171 << true << 1;
        // A calibration's success byte gives status 4 only in the matching phase: 146 in phase 6,
        // 134 in phase 18. The last row sends 146 for pH with no phase set and stays at 2.
        QTest::newRow("EC calibration ok") << int(WorkflowState::PreMeasurement) << 6 << 1 << 146 << false << 4;
        QTest::newRow("pH calibration ok") << int(WorkflowState::PreMeasurement) << 18 << 7 << 134 << false << 4;
        QTest::newRow("pH ok outside its phase") << int(WorkflowState::Settings) << 0 << 7 << 146 << false << 2;
    }
    void holdAndSuccessStatus()
    {
        QFETCH(int, workflow);
        QFETCH(int, phase);
        QFETCH(int, position);
        QFETCH(int, byte);
        QFETCH(bool, hold);
        QFETCH(int, status);
        Rig rig;
        WaterQualityDataProvider &p = rig.provider;
        p.setMeasurementState(1);
        p.setCalibrationPhase(phase);
        p.setWorkflowState(workflow);
        Module m;
        (position == 1 ? m.conductivityByte : m.phByte) = quint8(byte);
        // The position is the key of the displayed row, 1 or 7, not the module's position 110 or
        // 111.
        const MeasurementEntity row = rig.pass(m).value(position);
        QCOMPARE(row.description.hold, hold);
        QCOMPARE(row.status, status);
        if (byte == 170 || byte == 171)
            QVERIFY(row.info.isEmpty());
    }

    // Settings empties the stored rows once per entry.
    void enteringSettingsClearsOnce()
    {
        Rig rig;
        WaterQualityDataProvider &p = rig.provider;
        p.setMeasurementState(2);
        p.setWorkflowState(WorkflowState::Settings);
        rig.pass();
        // Setting the same state again is no new entry, so the rows stored by the pass above
        // survive and the report can still show 1413.00.
        p.setWorkflowState(WorkflowState::Settings);
        p.setWorkflowState(WorkflowState::PostMeasurement);
        QCOMPARE(rig.pass().value(1).value, QStringLiteral("1413.00"));
        p.setWorkflowState(WorkflowState::Settings);
        p.setWorkflowState(WorkflowState::PostMeasurement);
        // Leaving the report for Settings is a new entry and clears the rows. No pass runs in
        // Settings before the next report, and the report takes nothing from the module, so the
        // value is empty rather than 1413.00.
        QCOMPARE(rig.pass().value(1).value, QString());
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestWaterQualityDataProvider)
#include "tst_waterqualitydataprovider.moc"
