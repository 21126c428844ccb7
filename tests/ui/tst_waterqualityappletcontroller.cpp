// The water-quality applet's controller on a fake water-quality module: the
// commands of single measurements, the module's hold and "not calibrated"
// reports, the nominal cell factors, the stored settings, and the
// calibration flow from the chosen point through the module's reports back
// to Settings.
#include "TestEnvironment.h"

#include "SensorModuleRig.h"

#include "applets/measurement/waterquality/WaterQualityAppletController.h"
#include "applets/measurement/waterquality/WaterQualityDataProvider.h"

#include "core/applet/WorkflowState.h"

#include <QLocale>
#include <QSettings>
#include <QSignalSpy>

#include <limits>

using namespace TamvorinUi;
using Tamvorin::WorkflowState;

namespace {

using Rig = SensorModuleRig<WaterQualityAppletController>;
using CS = WqCalibrationStates;
using MS = WqMeasurementStates;

// The channel numbers as measuredChannel() and the provider's measuringChannel() give them; 0
// stands for no channel once the workflow is reset.
constexpr int Ec = 2;
constexpr int Ph = 4;

struct Calibration
{
    float phOffset = 0.0f;
    float phSlope = -59.16f;
    float kFactorLow = 1.1f;
    float kFactorHigh = 1.12f;
};

// The module's next answer: its value record (conductivity, pH,
// temperature) and its calibration record.
void setModule(Rig &rig, quint8 ecByte, quint8 phByte, float temperature = 25.0f, const Calibration &c = {})
{
    // Each value has a status byte at the same position, so the EC byte belongs to the
    // conductivity and the pH byte to the pH value. Temperature and the fourth value keep 1, the
    // normal status in these tests.
    rig.module.setValues(0, {1413.0f, 7.0f, temperature, 0.0f}, {ecByte, phByte, 1, 1});
    // The calibration record is written along with each value record. A call without its own
    // Calibration therefore puts the default factors back into the module.
    rig.module.setValues(5, {c.phOffset, c.phSlope, c.kFactorLow, c.kFactorHigh}, {1, 1, 1, 1});
}

// One report with the byte on one channel and a normal value on the other.
void report(Rig &rig, int channel, int byte, const Calibration &c = {})
{
    // Any channel number other than Ec and Ph would give 1 on both channels, a normal report.
    setModule(rig, channel == Ec ? quint8(byte) : 1, channel == Ph ? quint8(byte) : 1, 25.0f, c);
    rig.measure();
}

// Gives the commands sent since the writes were last taken, in order, and leaves out writes
// without a command. Because taking empties the list, a test has to take once before the step it
// wants to look at; two calls in a row give the second one nothing.
QStringList sentCommands(Rig &rig)
{
    QStringList commands;
    for (const TamvorinTest::FakeSensorModule::ControlWrite &write : rig.module.takeControlWrites()) {
        if (!write.command.isEmpty())
            commands << QString::fromLatin1(write.command);
    }
    return commands;
}

// A "510" module identified and measuring, the applet shown (Settings).
void makeReady(Rig &rig, const QString &firmware = QStringLiteral("1.09.000_XX.0.9.7"))
{
    // The revision has to be set before identify(), since the choice of the nominal factors
    // depends on it. The default revision is one that does not count as new firmware.
    rig.module.setFirmwareRevision(firmware);
    rig.identify();
    setModule(rig, 1, 1);
    rig.measure();
    // Showing the applet is needed for the calibration reports: a hidden controller ignores a "not
    // calibrated" byte.
    rig.controller->setIsVisible(true);
    rig.scheduler.settle();
    // Throws away the commands that identifying and showing have caused, so that a test sees its
    // own commands first.
    rig.module.takeControlWrites();
}

// Reads the first argument of each recorded signal as a number, oldest first. Comparing whole
// lists shows the order and any repeated signal, which a count alone would not.
QList<int> states(const QSignalSpy &spy)
{
    QList<int> list;
    for (const QList<QVariant> &arguments : spy)
        list << arguments.at(0).toInt();
    return list;
}

} // namespace

// Each test builds its rig after init() has run. Since the controller reads the settings while it
// is built, a stored value has to be written before the Rig is declared, and a second Rig shows
// what a restart would find.
class TestWaterQualityAppletController : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSettings().clear();
        // The default locale is shared by the whole process, as the settings are, so both are
        // reset before each test.
        QLocale::setDefault(QLocale::c());
    }

    void startsWithTheStoredSettings()
    {
        Rig rig(QStringLiteral("510"));
        WaterQualityAppletController *c = rig.controller.get();
        QCOMPARE(c->objectName(), QStringLiteral("WaterQualityAppletController"));
        QCOMPARE(c->compatibleDeviceTypes(), (QStringList{QStringLiteral("510"), QStringLiteral("511")}));
        // The order counts, because the choice is made by position: position 0 is unit 45, 2 is
        // 46, 4 is unit 2 and 6 is 49.
        QCOMPARE(c->allowedWaterQualityUnitDescriptionList(),
                 (QStringList{QStringLiteral("°dH"), QStringLiteral("°e"), QStringLiteral("°fH"),
                              QStringLiteral("°rH"), QStringLiteral("ppm"), QStringLiteral("mg/l"),
                              QStringLiteral("mmol/l")}));
        QCOMPARE(c->currentMeasurementMode(), 0);
        QCOMPARE(c->currentMeasurementState(), MS::MEASUREMENT_STATE_ec_ph);
        QCOMPARE(c->tdsFactor(), 0.65);
        QCOMPARE(c->refTemp(), 25.0);
        QCOMPARE(c->tempCoeff(), 1.88);
        QCOMPARE(c->pts(), 100.0);
        // The provider has the values through the connections.
        WaterQualityDataProvider *p = c->waterQualityDataProvider();
        QCOMPARE(p->tdsFactor(), 0.65);
        QCOMPARE(p->refTemp(), 25.0);
        QCOMPARE(p->tempCoeff(), 1.88);
        QCOMPARE(p->hardnessUnit(), 45);
        // A first start writes the defaults back, so the keys exist before the user has changed
        // anything. The group has the same name as the controller's objectName.
        QSettings settings;
        settings.beginGroup(QStringLiteral("WaterQualityAppletController"));
        QCOMPARE(settings.value(QStringLiteral("WaterQualityUnit")).toInt(), 45);
        QCOMPARE(settings.value(QStringLiteral("WaterQualityMeasurementMode")).toInt(), 0);
        QCOMPARE(settings.value(QStringLiteral("TdsFactor")).toDouble(), 0.65);
        QCOMPARE(settings.value(QStringLiteral("ReferenceTemperature")).toDouble(), 25.0);
        QCOMPARE(settings.value(QStringLiteral("TemperatureCoefficient")).toDouble(), 1.88);
    }

    void storedValuesAreRead_data()
    {
        QTest::addColumn<QVariant>("storedUnit");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("state");
        QTest::newRow("°fH, pH only") << QVariant(46) << 2 << 46 << 1 << int(MS::MEASUREMENT_STATE_ph);
        QTest::newRow("mmol/l, EC only") << QVariant(49) << 6 << 49 << 2 << int(MS::MEASUREMENT_STATE_ec);
        // The number 11 is a unit, but not one of this list, so it is treated like the unknown 99
        // in the next row: position 0, unit 45.
        QTest::newRow("hPa is no hardness") << QVariant(11) << 0 << 45 << 0 << int(MS::MEASUREMENT_STATE_ec_ph);
        QTest::newRow("no unit id") << QVariant(99) << 0 << 45 << 0 << int(MS::MEASUREMENT_STATE_ec_ph);
        // An unreadable unit must not spoil its neighbours: the mode 2 stored beside it is still
        // taken over.
        QTest::newRow("text") << QVariant(QStringLiteral("dH")) << 0 << 45 << 2 << int(MS::MEASUREMENT_STATE_ec);
    }
    void storedValuesAreRead()
    {
        QFETCH(QVariant, storedUnit);
        QFETCH(int, index);
        QFETCH(int, unit);
        QFETCH(int, mode);
        QFETCH(int, state);
        {
            // Written in a block of its own before the Rig exists, because the controller loads
            // its settings on construction and would not notice a later write.
            QSettings settings;
            settings.beginGroup(QStringLiteral("WaterQualityAppletController"));
            settings.setValue(QStringLiteral("WaterQualityUnit"), storedUnit);
            settings.setValue(QStringLiteral("WaterQualityMeasurementMode"), mode);
            settings.setValue(QStringLiteral("TdsFactor"), 0.7);
        }
        Rig rig(QStringLiteral("510"));
        WaterQualityAppletController *c = rig.controller.get();
        QCOMPARE(c->currentUnitWaterQualityIndex(), index);
        QCOMPARE(c->currentHardnessUnit(), unit);
        QCOMPARE(c->waterQualityDataProvider()->hardnessUnit(), unit);
        QCOMPARE(c->currentMeasurementMode(), mode);
        QCOMPARE(int(c->currentMeasurementState()), state);
        QCOMPARE(c->tdsFactor(), 0.7);
        QCOMPARE(c->waterQualityDataProvider()->tdsFactor(), 0.7);
        QSettings settings;
        // The unit is checked in the settings as well: for hPa the stored 11 has been replaced by
        // 45 without any choice by the user.
        QCOMPARE(settings.value(QStringLiteral("WaterQualityAppletController/WaterQualityUnit")).toInt(), unit);
    }

    void unitChoiceIsStoredAndHandedOn()
    {
        Rig rig(QStringLiteral("510"));
        WaterQualityAppletController *c = rig.controller.get();
        QSignalSpy unitChanged(c, &AppletControllerBase::currentUnitChanged);
        QSignalSpy providerUnit(c->waterQualityDataProvider(), &Tamvorin::DataProvider::unitChanged);
        c->setCurrentUnitWaterQualityIndex(4);
        QCOMPARE(c->currentHardnessUnit(), 2);
        QCOMPARE(c->waterQualityDataProvider()->hardnessUnit(), 2);
        // Choosing the same position again is handed on as a new choice, hence two signals from
        // the controller and two from the provider.
        c->setCurrentUnitWaterQualityIndex(4);
        QCOMPARE(unitChanged.count(), 2);
        QCOMPARE(providerUnit.count(), 2);
        // The list has seven entries, so position 12 lies outside it and the unit falls back to
        // 45, which is also what gets stored.
        c->setCurrentUnitWaterQualityIndex(12);
        QCOMPARE(c->currentHardnessUnit(), 45);
        QCOMPARE(QSettings().value(QStringLiteral("WaterQualityAppletController/WaterQualityUnit")).toInt(), 45);
    }

    // The commands of one single measurement: sent at the start and at the
    // end of every 60-second phase; it ends in PostMeasurement with hold on.
    void singleMeasurementCommands_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("atStart");
        QTest::addColumn<QStringList>("after60s");
        QTest::addColumn<QStringList>("after120s");
        QTest::addColumn<int>("finishedAfterMs");
        // With both parameters EC comes first: S_MEASUR_E at 0 s, S_MEASUR_P at 60 s and
        // S_MEASUR_E again at 120 s, where the measurement ends. The modes with one parameter end
        // after the first phase and send nothing more.
        QTest::newRow("pH and EC") << 0 << QStringList{"S_MEASUR_E"} << QStringList{"S_MEASUR_P"}
                                   << QStringList{"S_MEASUR_E"} << 120000;
        QTest::newRow("pH only") << 1 << QStringList{"S_MEASUR_P"} << QStringList() << QStringList() << 60000;
        QTest::newRow("EC only") << 2 << QStringList{"S_MEASUR_E"} << QStringList() << QStringList() << 60000;
    }
    void singleMeasurementCommands()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, atStart);
        QFETCH(QStringList, after60s);
        QFETCH(QStringList, after120s);
        QFETCH(int, finishedAfterMs);

        Rig rig(QStringLiteral("510"));
        makeReady(rig);
        WaterQualityAppletController *c = rig.controller.get();
        QCOMPARE(c->workflowState(), WorkflowState::Settings);
        c->setCurrentMeasurementMode(mode);
        // Setting the mode sends a command of its own. It is taken away here, otherwise atStart
        // would seem to be sent twice.
        rig.module.takeControlWrites();
        QSignalSpy single(c, &WaterQualityAppletController::singleAutoMeasurementChanged);

        c->startSingleAutoMeasurement();
        QCOMPARE(c->workflowState(), WorkflowState::Measurement);
        QVERIFY(c->singleAutoMeasurement());
        QCOMPARE(sentCommands(rig), atStart);
        QVERIFY(c->isPhaseTimerActive());

        // One second before the end of the phase nothing has been sent and the countdown stands at
        // 60000 - 59000 = 1000 ms.
        rig.scheduler.advance(59000);
        QCOMPARE(sentCommands(rig), QStringList());
        QCOMPARE(c->phaseCountdownMs(), 1000);
        rig.scheduler.advance(1000);
        QCOMPARE(sentCommands(rig), after60s);
        // Compares two truth values: after 60 s the state is finished exactly for the rows that
        // expect 60000 ms, and not yet for pH and EC together.
        QCOMPARE(c->currentMeasurementState() == MS::MEASUREMENT_STATE_finished, finishedAfterMs == 60000);
        // For the modes with one parameter this minute runs after the end and must stay silent,
        // since their after120s list is empty.
        rig.scheduler.advance(60000);
        QCOMPARE(sentCommands(rig), after120s);

        QCOMPARE(c->currentMeasurementState(), MS::MEASUREMENT_STATE_finished);
        QCOMPARE(c->workflowState(), WorkflowState::PostMeasurement);
        QVERIFY(c->isHold());
        QVERIFY(!c->isPhaseTimerActive());
        // The signal has come for the start alone. Finishing does not end the single measurement;
        // the flag drops on stopping, which gives the second signal.
        QCOMPARE(single.count(), 1);

        // Stopping the finished measurement returns to the mode's state and Settings.
        c->stopSingleAutoMeasurement();
        QCOMPARE(c->workflowState(), WorkflowState::Settings);
        QVERIFY(!c->isHold());
        QVERIFY(!c->singleAutoMeasurement());
        QCOMPARE(single.count(), 2);
        // Stopping applies the measurement mode again, and that sends the same command the start
        // had sent.
        QCOMPARE(sentCommands(rig), atStart);
    }

    // Continuous EC-only or pH-only measurement needs no phases.
    void continuousSingleParameterRunsNoTimer_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("pH only") << 1;
        QTest::newRow("EC only") << 2;
    }
    void continuousSingleParameterRunsNoTimer()
    {
        QFETCH(int, mode);
        Rig rig(QStringLiteral("510"));
        makeReady(rig);
        WaterQualityAppletController *c = rig.controller.get();
        c->setCurrentMeasurementMode(mode);
        QVERIFY(!c->isPhaseTimerActive());
        rig.scheduler.advance(120000);
        // After two minutes the countdown still has its full 60000 ms, so the timer was not
        // running unseen.
        QCOMPARE(c->phaseCountdownMs(), 60000);
        // Setting the same mode again sends its command again.
        rig.module.takeControlWrites();
        c->setCurrentMeasurementMode(mode);
        QCOMPARE(sentCommands(rig).size(), 1);
    }

    // A module that keeps its measured parameter on hold gets its command
    // again with every sixth report; reports of the other channel do not count.
    void holdReportsResendEverySixth_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("command");
        QTest::newRow("EC") << 2 << Ec << "S_MEASUR_E";
        QTest::newRow("pH") << 1 << Ph << "S_MEASUR_P";
    }
    void holdReportsResendEverySixth()
    {
        QFETCH(int, mode);
        QFETCH(int, channel);
        QFETCH(QString, command);
        Rig rig(QStringLiteral("510"));
        makeReady(rig);
        WaterQualityAppletController *c = rig.controller.get();
        c->setCurrentMeasurementMode(mode);
        QCOMPARE(c->measuredChannel(), channel);
        rig.module.takeControlWrites();

        QStringList sent;
        for (int n = 1; n <= 12; ++n) {
            // Each report has the hold byte on the measured channel and 1 on the other. That
            // normal value must not reset the count, or the sixth report would never be reached.
            report(rig, channel, 170);
            sent << sentCommands(rig).join(QLatin1Char(','));
        }
        // One entry for each report, empty where nothing was sent. The sixth and twelfth reports
        // are at positions 5 and 11, so the count starts again after a command.
        QStringList expected(12, QString());
        expected[5] = command;
        expected[11] = command;
        QCOMPARE(sent, expected);
        QCOMPARE(c->measuredChannel(), channel);
    }

    void holdCountdownSwitchesTheChannel_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("measured");
        // The byte comes on the channel that is taken as measured, and the result is the other
        // one. In this row EC reports 172 in mode 2, so measuredChannel() goes from 2 to 4.
        QTest::newRow("EC 60 s on hold") << 2 << Ec << 172 << Ph;
        QTest::newRow("EC 10 s on hold, odd") << 0 << Ec << 183 << Ph;
        QTest::newRow("pH 40 s on hold") << 1 << Ph << 176 << Ec;
    }
    void holdCountdownSwitchesTheChannel()
    {
        QFETCH(int, mode);
        QFETCH(int, channel);
        QFETCH(int, byte);
        QFETCH(int, measured);
        Rig rig(QStringLiteral("510"));
        makeReady(rig);
        WaterQualityAppletController *c = rig.controller.get();
        c->setCurrentMeasurementMode(mode);
        QCOMPARE(c->measuredChannel(), channel);
        rig.module.takeControlWrites();
        // The module measures the other parameter: pH is on hold while EC is measured.
        report(rig, channel, byte);
        QCOMPARE(c->measuredChannel(), measured);
        QCOMPARE(c->waterQualityDataProvider()->measuringChannel(), measured);
        // The controller follows what the module does and does not argue with it: the channel
        // changes in the controller and the provider, but no command goes out and the workflow
        // stays.
        QCOMPARE(sentCommands(rig), QStringList());
        QCOMPARE(c->workflowState(), WorkflowState::Settings);
    }

    // Hold reports while a calibration runs put the workflow back to Settings.
    void holdReportsOutsideMeasuringReturnToSettings()
    {
        Rig rig(QStringLiteral("510"));
        makeReady(rig);
        WaterQualityAppletController *c = rig.controller.get();
        c->setCurrentCalibrationMode(CS::CALIBRATION_STATE_ec1413);
        c->startCalibration();
        QCOMPARE(c->workflowState(), WorkflowState::PreMeasurement);
        // Kept before the report, because a hold byte on the measured channel would switch it in
        // Settings. In PreMeasurement the same kind of report ends the calibration's workflow and
        // leaves the channel alone.
        const int channel = c->measuredChannel();
        report(rig, Ec, 174);
        QCOMPARE(c->workflowState(), WorkflowState::Settings);
        QCOMPARE(c->measuredChannel(), channel);
    }

    void notCalibratedOutsideACalibration_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("state");
        QTest::newRow("EC") << Ec << int(CS::CALIBRATION_STATE_ec_not_calibrated);
        QTest::newRow("pH") << Ph << int(CS::CALIBRATION_STATE_ph_not_calibrated);
    }
    void notCalibratedOutsideACalibration()
    {
        QFETCH(int, channel);
        QFETCH(int, state);
        Rig rig(QStringLiteral("510"));
        makeReady(rig);
        WaterQualityAppletController *c = rig.controller.get();
        QSignalSpy current(c, &WaterQualityAppletController::currentCalibrationStateChanged);
        QSignalSpy byteSignal(c, &WaterQualityAppletController::calibrationStateChanged);
        // The repeated 186 must not signal again, and the normal report after it must not clear
        // the state. Both signals therefore carry a single entry.
        report(rig, channel, 186);
        report(rig, channel, 186);
        report(rig, channel, 1);
        QCOMPARE(int(c->currentCalibrationState()), state);
        QCOMPARE(states(current), QList<int>{state});
        QCOMPARE(states(byteSignal), QList<int>{state});

        // Nothing happens while the applet is hidden.
        Rig hidden(QStringLiteral("510"));
        // Identified but not shown: the byte that gives a state above leaves this controller at
        // none.
        hidden.identify();
        report(hidden, channel, 186);
        QCOMPARE(hidden.controller->currentCalibrationState(), CS::CALIBRATION_STATE_none);
    }

    void nominalKFactorsByTypeAndFirmware_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("ph");
        QTest::addColumn<bool>("newFirmware");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        // The revision decides twice: it sets newFirmwareVersionDetected() and, for a "510",
        // changes both factors to 1.16. A "511" keeps 0.98 and 0.99 with either firmware.
        QTest::newRow("510, new firmware") << "510" << "1.09.000_XX.0.2.4" << true << true << 1.16 << 1.16;
        QTest::newRow("510") << "510" << "1.09.000_XX.0.9.7" << true << false << 1.1 << 1.12;
        // The revision is compared with its case, so "_xx" does not count as the new firmware and
        // the older factors apply.
        QTest::newRow("510, marker in other case") << "510" << "1.09.000_xx.0.2.4" << true << false << 1.1 << 1.12;
        QTest::newRow("511, new firmware") << "511" << "1.09.000_XX.0.2.4" << false << true << 0.98 << 0.99;
        QTest::newRow("511") << "511" << "1.09.000_XX.0.9.7" << false << false << 0.98 << 0.99;
    }
    void nominalKFactorsByTypeAndFirmware()
    {
        QFETCH(QString, type);
        QFETCH(QString, firmware);
        QFETCH(bool, ph);
        QFETCH(bool, newFirmware);
        QFETCH(double, low);
        QFETCH(double, high);
        Rig rig(type);
        WaterQualityAppletController *c = rig.controller.get();
        // Set up before identify(), so the count of 1 covers the nominal factors alone and shows
        // that they are not set twice.
        QSignalSpy lowChanged(c, &WaterQualityAppletController::kFactorLowChanged);
        rig.module.setFirmwareRevision(firmware);
        rig.identify();
        QVERIFY(c->isCompatible());
        QCOMPARE(c->phModePossible(), ph);
        QCOMPARE(c->newFirmwareVersionDetected(), newFirmware);
        QCOMPARE(c->kFactorLow(), low);
        QCOMPARE(c->kFactorHigh(), high);
        QCOMPARE(lowChanged.count(), 1);

        // The module's own factors replace them.
        Calibration own;
        // 1.25 and 1.5 are exact in a float, so they compare equal as double. A value like 1.1f
        // would differ from 1.1 by more than QCOMPARE allows.
        own.kFactorLow = 1.25f;
        own.kFactorHigh = 1.5f;
        setModule(rig, 1, 1, 25.0f, own);
        rig.measure();
        QCOMPARE(c->kFactorLow(), 1.25);
        QCOMPARE(c->kFactorHigh(), 1.5);
        // The same module again keeps them.
        rig.identify();
        QCOMPARE(c->kFactorLow(), 1.25);

        // The other type in its place, with no loss of compatibility between:
        // its flags and nominal factors.
        rig.identifyAs(type == QLatin1String("510") ? QStringLiteral("511") : QStringLiteral("510"));
        // The controller is compatible with both types, so a reset tied to a change of
        // compatibility would not happen here. The change of type alone has to replace the flags
        // and the factor 1.25.
        QVERIFY(c->isCompatible());
        QCOMPARE(c->phModePossible(), !ph);
        QVERIFY(c->kFactorLow() != 1.25);
    }

    void slopeAsPercentage_data()
    {
        QTest::addColumn<double>("slope");
        QTest::addColumn<double>("pts");
        // The percentage is the slope divided by -59.16, times 100, rounded to one decimal: -57.5
        // / -59.16 = 0.97194, which gives 97.2. A slope with the wrong sign gives a negative
        // percentage and is not cut off at 0.
        QTest::newRow("-57.5 mV") << -57.5 << 97.2;
        QTest::newRow("ideal") << -59.16 << 100.0;
        QTest::newRow("half") << -29.58 << 50.0;
        QTest::newRow("none") << 0.0 << 0.0;
        QTest::newRow("positive") << 57.5 << -97.2;
    }
    void slopeAsPercentage()
    {
        QFETCH(double, slope);
        QFETCH(double, pts);
        Rig rig(QStringLiteral("510"));
        WaterQualityAppletController *c = rig.controller.get();
        QSignalSpy changed(c, &WaterQualityAppletController::ptsChanged);
        c->setPts(slope);
        // setPts() signals on each call, also for an equal value, unlike the three stored numbers
        // further down.
        c->setPts(slope);
        QCOMPARE(c->pts(), pts);
        QCOMPARE(changed.count(), 2);
    }

    // Each of the three numbers: stored and handed on when it changes, not
    // for a difference in the last digits, never for a value that is no number.
    void storedNumbers_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("value");
        QTest::newRow("TDS factor") << "tdsFactor" << "TdsFactor" << 0.7;
        QTest::newRow("reference temperature") << "refTemp" << "ReferenceTemperature" << 20.0;
        QTest::newRow("temperature coefficient") << "tempCoeff" << "TemperatureCoefficient" << 2.1;
    }
    void storedNumbers()
    {
        QFETCH(QString, property);
        QFETCH(QString, key);
        QFETCH(double, value);
        Rig rig(QStringLiteral("510"));
        WaterQualityAppletController *c = rig.controller.get();
        WaterQualityDataProvider *p = c->waterQualityDataProvider();
        const QByteArray name = property.toLatin1();
        const QString settingsKey = QStringLiteral("WaterQualityAppletController/") + key;
        // The signal is looked up by name, so each property must have a signal called after it
        // with "Changed" and a single double argument. An index of -1 means that the name or the
        // argument type no longer fits.
        const int signalIndex = c->metaObject()->indexOfSignal((name + "Changed(double)").constData());
        QVERIFY(signalIndex >= 0);
        QSignalSpy changed(c, c->metaObject()->method(signalIndex));

        // Setting goes through the property system, as a page would do it. setProperty() returns
        // true when the property exists and can be written; it says nothing about whether the
        // value was taken, as the refused values below show.
        QVERIFY(c->setProperty(name, value));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(c->property(name).toDouble(), value);
        QCOMPARE(QSettings().value(settingsKey).toDouble(), value);

        // The 14th significant digit: no change.
        QVERIFY(c->setProperty(name, value * (1.0 + 1e-14)));
        QCOMPARE(changed.count(), 1);

        // NaN is unequal to everything, itself included, so a test for a change would let it pass.
        // It needs its own check, or it would reach the settings.
        for (double invalid : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()}) {
            QVERIFY(c->setProperty(name, invalid));
            QCOMPARE(changed.count(), 1);
            QCOMPARE(c->property(name).toDouble(), value);
            QCOMPARE(QSettings().value(settingsKey).toDouble(), value);
        }
        // The provider is compared last, so this also shows that none of the refused values was
        // handed on to it.
        if (property == QLatin1String("tdsFactor"))
            QCOMPARE(p->tdsFactor(), value);
        else if (property == QLatin1String("refTemp"))
            QCOMPARE(p->refTemp(), value);
        else
            QCOMPARE(p->tempCoeff(), value);
    }

    void flagsAndTextsSignalOnlyChanges()
    {
        Rig rig(QStringLiteral("510"));
        WaterQualityAppletController *c = rig.controller.get();
        QSignalSpy ph10(c, &WaterQualityAppletController::ph10CalibrationAllowedChanged);
        QSignalSpy treatment(c, &WaterQualityAppletController::waterTreatmentChanged);
        QSignalSpy hardness(c, &WaterQualityAppletController::showHardnessChanged);
        c->setPh10CalibrationAllowed(true);
        c->setPh10CalibrationAllowed(true);
        c->setWaterTreatment(QStringLiteral("Softener"));
        c->setWaterTreatment(QStringLiteral("Softener"));
        // The first call already counts as a change, so hardness is shown by default. The second
        // call sets the same value and stays silent.
        c->setShowHardness(false);
        c->setShowHardness(false);
        c->setManualHardness(QStringLiteral("14"));
        QCOMPARE(ph10.count(), 1);
        QCOMPARE(treatment.count(), 1);
        QCOMPARE(hardness.count(), 1);
        QVERIFY(QSettings().value(QStringLiteral("WaterQualityAppletController/Ph10CalibrationAllowed")).toBool());
        WaterQualityDataProvider *p = c->waterQualityDataProvider();
        QCOMPARE(p->waterTreatment(), QStringLiteral("Softener"));
        QVERIFY(!p->showHardness());
        QCOMPARE(p->manualHardness(), QStringLiteral("14"));

        // A second controller stands for a restart: it has to take the pH 10 permission from the
        // settings that the first one wrote.
        Rig again(QStringLiteral("510"));
        QVERIFY(again.controller->ph10CalibrationAllowed());
    }

    void factoryResetsClearTheFactors()
    {
        Rig rig(QStringLiteral("510"));
        makeReady(rig);
        WaterQualityAppletController *c = rig.controller.get();
        // The spies start after makeReady(), where the module's report has set the factors to 1.1
        // and 1.12. Each reset then brings one change to 0 and one signal per value.
        QSignalSpy low(c, &WaterQualityAppletController::kFactorLowChanged);
        QSignalSpy high(c, &WaterQualityAppletController::kFactorHighChanged);
        QSignalSpy pts(c, &WaterQualityAppletController::ptsChanged);
        c->sendEcCalibrationFactoryReset();
        c->sendPhCalibrationFactoryReset();
        QStringList commands;
        // The writes are taken directly and not through sentCommands(), because the sound in the
        // status is checked too and that helper keeps only the texts.
        for (const TamvorinTest::FakeSensorModule::ControlWrite &write : rig.module.takeControlWrites()) {
            if (write.command.isEmpty())
                continue;
            commands << QString::fromLatin1(write.command);
            // Sent with the short sound.
            QCOMPARE(write.status.sound(), 1);
        }
        QCOMPARE(commands, (QStringList{"S_EC_DEFAULT", "S_PH_DEFAULT"}));
        QCOMPARE(c->kFactorLow(), 0.0);
        QCOMPARE(c->kFactorHigh(), 0.0);
        QCOMPARE(c->pts(), 0.0);
        QCOMPARE(low.count(), 1);
        QCOMPARE(high.count(), 1);
        QCOMPARE(pts.count(), 1);
        // A reset is no calibration: it leaves no calibration state behind, although pts and both
        // factors are 0 until the module reports again.
        QCOMPARE(c->currentCalibrationState(), CS::CALIBRATION_STATE_none);
    }

    void workflowNoneResetsAll()
    {
        Rig rig(QStringLiteral("510"));
        makeReady(rig);
        WaterQualityAppletController *c = rig.controller.get();
        c->startSingleAutoMeasurement();
        // Five seconds into the first phase the countdown is at 55000 ms, so the 60000 expected
        // below can only come from a reset.
        rig.scheduler.advance(5000);
        // Set directly and without a running calibration, just to have a state that the reset has
        // to clear.
        c->setCurrentCalibrationState(CS::CALIBRATION_STATE_ph7);
        rig.module.takeControlWrites();
        QSignalSpy measurement(c, &WaterQualityAppletController::currentMeasurementStateChanged);
        QSignalSpy calibration(c, &WaterQualityAppletController::currentCalibrationStateChanged);
        c->setWorkflowState(WorkflowState::None);
        QCOMPARE(c->currentMeasurementState(), MS::MEASUREMENT_STATE_none);
        QCOMPARE(c->measuredChannel(), 0);
        QCOMPARE(c->phaseCountdownMs(), 60000);
        QCOMPARE(c->phaseCount(), 0);
        QVERIFY(!c->isPhaseTimerActive());
        QCOMPARE(c->currentCalibrationState(), CS::CALIBRATION_STATE_none);
        // The reset goes straight to 0 with one signal; a state passed through on the way would
        // appear in the list.
        QCOMPARE(states(measurement), QList<int>{0});
        QCOMPARE(states(calibration), QList<int>{0});
        // The provider keeps its own copies of these values for the page, so each of them has to
        // be reset there too.
        WaterQualityDataProvider *p = c->waterQualityDataProvider();
        QCOMPARE(p->measurementState(), 0);
        QCOMPARE(p->measuringChannel(), 0);
        QCOMPARE(p->calibrationPhase(), 0);
        QCOMPARE(p->workflowState(), int(WorkflowState::None));
        // No phase runs on.
        rig.scheduler.advance(120000);
        // Had the timer kept running, the phase ends at 60 s and 120 s would each have sent a
        // command.
        QCOMPARE(sentCommands(rig), QStringList());
    }

    // A calibration driven by the module's reports on its channel: the
    // states both signals announce (once per change), the commands and the
    // workflow at the end.
    void calibrationByReports_data()
    {
        // The modes 1 and 2 are the EC points and 12 to 14 the pH points. The bytes are reported
        // one after another on the given channel. The step stays at the chosen mode while a
        // calibration is open and becomes 11 for EC or 23 for pH once it has closed.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QList<int>>("bytes");
        QTest::addColumn<float>("kFactorLow");
        QTest::addColumn<QList<int>>("expectedStates");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("workflow");
        QTest::addColumn<int>("step");

        const int settings = WorkflowState::Settings;
        const int pre = WorkflowState::PreMeasurement;
        // Traced by report: 148 gives state 3, 150 gives 4, the first 146 gives 6 and the second
        // one no signal. The normal byte 1 then closes the calibration, which signals 11 and
        // directly afterwards 0.
        QTest::newRow("EC 1413 ok") << 2 << Ec << QList<int>{148, 150, 146, 146, 1} << 1.1f
                                    << QList<int>{3, 4, 6, 11, 0} << "S_ECCALX101413" << settings << 11;
        // State 4 can be reached after 5 as well, so the states do not simply count up. The
        // closing byte is 0 here and works like the 1 above.
        QTest::newRow("EC 12880 unstable, ok") << 1 << Ec << QList<int>{149, 152, 151, 146, 0} << 1.1f
                                               << QList<int>{3, 5, 4, 6, 11, 0} << "S_ECCALX212880" << settings << 11;
        QTest::newRow("EC timeout") << 2 << Ec << QList<int>{148, 154, 1} << 1.1f << QList<int>{3, 7, 11, 0}
                                    << "S_ECCALX101413" << settings << 11;
        // An error that stays: after 168 the normal report does not close anything, so the
        // workflow remains in PreMeasurement and the step at 2.
        QTest::newRow("EC reference error") << 2 << Ec << QList<int>{148, 168, 1} << 1.1f << QList<int>{3, 9}
                                            << "S_ECCALX101413" << pre << 2;
        // The same byte 168 gives state 8 and not 9 when the module's low factor is 0. The state
        // thus depends on the calibration record as well as on the byte.
        QTest::newRow("EC reference error without factor") << 2 << Ec << QList<int>{148, 168, 1} << 0.0f
                                                           << QList<int>{3, 8} << "S_ECCALX101413" << pre << 2;
        // The missing value, byte 12, leads to state 8 even with a factor present, and the later 0
        // does not close it.
        QTest::newRow("EC value missing stays") << 2 << Ec << QList<int>{148, 12, 0} << 1.1f << QList<int>{3, 8}
                                                << "S_ECCALX101413" << pre << 2;
        // The overflow byte 16 ends like a timeout, in state 7, and is closed by the next normal
        // report. Its repetition gives no second signal.
        QTest::newRow("EC overflow") << 2 << Ec << QList<int>{148, 16, 16, 1} << 1.1f << QList<int>{3, 7, 11, 0}
                                     << "S_ECCALX101413" << settings << 11;
        // Even the success byte 146 is ignored once the temperature error has been reached; the
        // user has to start again.
        QTest::newRow("EC temperature error stays") << 2 << Ec << QList<int>{148, 158, 1, 146} << 1.1f
                                                    << QList<int>{3, 10} << "S_ECCALX101413" << pre << 2;
        // Normal bytes close a calibration only after a result. In state 3 there is none yet, so 1
        // and 0 change nothing.
        QTest::newRow("EC waiting, normal values") << 2 << Ec << QList<int>{148, 1, 0} << 1.1f << QList<int>{3}
                                                   << "S_ECCALX101413" << pre << 2;
        // Reports count on the channel of the chosen point alone. Here the EC channel carries
        // nothing but normal bytes, and the success byte on the pH channel is passed over.
        QTest::newRow("EC reports on the pH channel") << 2 << Ph << QList<int>{148, 146, 1} << 1.1f
                                                      << QList<int>{} << "S_ECCALX101413" << pre << 2;
        QTest::newRow("pH 7 ok") << 12 << Ph << QList<int>{136, 138, 134, 1} << 1.1f
                                 << QList<int>{15, 16, 18, 23, 0} << "S_PHCALX10700" << settings << 23;
        QTest::newRow("pH 4 unstable, ok") << 13 << Ph << QList<int>{137, 140, 139, 134, 134, 0} << 1.1f
                                           << QList<int>{15, 17, 16, 18, 23, 0} << "S_PHCALX20401" << settings << 23;
        QTest::newRow("pH 10, fixed reference") << 14 << Ph << QList<int>{136, 134, 1} << 1.1f
                                                << QList<int>{15, 18, 23, 0} << "S_PHCALX41001" << settings << 23;
        // The pH overflow has a state of its own: it passes through 20 and 19 before it closes,
        // where the EC overflow goes directly to 7.
        QTest::newRow("pH overflow") << 12 << Ph << QList<int>{136, 16, 1, 1} << 1.1f
                                     << QList<int>{15, 20, 19, 23, 0} << "S_PHCALX10700" << settings << 23;
        QTest::newRow("pH timeout") << 12 << Ph << QList<int>{136, 142, 1} << 1.1f << QList<int>{15, 19, 23, 0}
                                    << "S_PHCALX10700" << settings << 23;
        // The zero error stays like the EC reference error: the second 130 is silent and the
        // normal byte does not close the calibration.
        QTest::newRow("pH zero error stays") << 12 << Ph << QList<int>{136, 130, 130, 1} << 1.1f
                                             << QList<int>{15, 21} << "S_PHCALX10700" << pre << 12;
        QTest::newRow("pH temperature error stays") << 12 << Ph << QList<int>{136, 164, 1} << 1.1f
                                                    << QList<int>{15, 22} << "S_PHCALX10700" << pre << 12;
        // For pH a missing value ends as 19 and closes with the next normal report, while for EC
        // the same byte 12 leads to a state that stays.
        QTest::newRow("pH missing value") << 12 << Ph << QList<int>{136, 12, 1} << 1.1f << QList<int>{15, 19, 23, 0}
                                          << "S_PHCALX10700" << settings << 23;
        // The byte 186 sets a "not calibrated" state only outside a calibration. In a running one
        // it is passed over, and the following 136 counts as the first report.
        QTest::newRow("pH not calibrated in a calibration") << 12 << Ph << QList<int>{186, 136} << 1.1f
                                                            << QList<int>{15} << "S_PHCALX10700" << pre << 12;
    }
    void calibrationByReports()
    {
        QFETCH(int, mode);
        QFETCH(int, channel);
        QFETCH(QList<int>, bytes);
        QFETCH(float, kFactorLow);
        QFETCH(QList<int>, expectedStates);
        QFETCH(QString, command);
        QFETCH(int, workflow);
        QFETCH(int, step);

        Rig rig(QStringLiteral("510"));
        makeReady(rig);
        WaterQualityAppletController *c = rig.controller.get();
        Calibration factors;
        factors.kFactorLow = kFactorLow;
        // The factors have to be known before the calibration starts, and they are sent again with
        // every report of the loop. Otherwise the default of 1.1 would come back and the row with
        // the factor 0.0 would test the wrong case.
        report(rig, channel, 1, factors);

        c->setCurrentCalibrationMode(mode);
        QCOMPARE(int(c->currentCalibrationState()), mode);
        // Choosing a point also switches the measurement to that point's parameter: modes below 12
        // measure EC, the others pH.
        QCOMPARE(int(c->currentMeasurementState()), mode < 12 ? int(MS::MEASUREMENT_STATE_ec) : int(MS::MEASUREMENT_STATE_ph));
        QCOMPARE(sentCommands(rig), QStringList{mode < 12 ? "S_MEASUR_E" : "S_MEASUR_P"});
        // Set up after the point is chosen, so the chosen state itself is not part of the expected
        // lists.
        QSignalSpy current(c, &WaterQualityAppletController::currentCalibrationStateChanged);
        QSignalSpy byteSignal(c, &WaterQualityAppletController::calibrationStateChanged);

        c->startCalibration();
        QCOMPARE(c->workflowState(), WorkflowState::PreMeasurement);
        QCOMPARE(c->calibrationStep(), mode);
        for (int byte : bytes)
            report(rig, channel, byte, factors);

        QCOMPARE(states(current), expectedStates);
        QCOMPARE(states(byteSignal), expectedStates);
        // One command for the whole run, sent by startCalibration(). The reports move the states
        // on without sending anything more.
        QCOMPARE(sentCommands(rig), QStringList{command});
        QCOMPARE(int(c->workflowState()), workflow);
        QCOMPARE(c->calibrationStep(), step);
        // The provider saw the point and the success only.
        const int phase = c->waterQualityDataProvider()->calibrationPhase();
        // The final phase has to be 0, one of the points 1, 2, 12, 13 and 14, or one of the
        // successes 6 and 18. Waiting and error states such as 3 or 9 must not be left in the
        // provider.
        QVERIFY2(QList<int>({0, 1, 2, 6, 12, 13, 14, 18}).contains(phase), qPrintable(QString::number(phase)));
    }

    // The page answers ph_finished of the first buffer with the second one:
    // the old step closes, the new point stays chosen.
    void secondBufferChosenOnPhFinished()
    {
        Rig rig(QStringLiteral("510"));
        makeReady(rig);
        WaterQualityAppletController *c = rig.controller.get();
        c->setCurrentCalibrationMode(CS::CALIBRATION_STATE_ph7);
        c->startCalibration();
        rig.module.takeControlWrites();
        // Connected before the page's handler below. Slots run in the order of their connection,
        // so the spy records 23 before the handler causes 13; the other way round the two would
        // change places.
        QSignalSpy current(c, &WaterQualityAppletController::currentCalibrationStateChanged);
        // The handler runs inside the emission of ph_finished, before the controller has finished
        // closing the first step. The closing code must therefore look again at the state and not
        // set it to none without asking.
        const QMetaObject::Connection page = connect(
                c, &WaterQualityAppletController::currentCalibrationStateChanged, c, [c](CS::CalibrationStateType state) {
                    if (state == CS::CALIBRATION_STATE_ph_finished)
                        c->setCurrentCalibrationMode(CS::CALIBRATION_STATE_ph4);
                });
        for (int byte : {136, 134, 1})
            report(rig, Ph, byte);
        // The first point's step closed with its success; the second is chosen.
        QCOMPARE(states(current), (QList<int>{15, 18, 23, 13}));
        QCOMPARE(c->currentCalibrationState(), CS::CALIBRATION_STATE_ph4);
        QCOMPARE(c->currentCalibrationMode(), 13);
        // The step still shows the closed calibration, 23, while the mode is already 13. It moves
        // on when startCalibration() is called again.
        QCOMPARE(c->calibrationStep(), 23);
        QCOMPARE(c->workflowState(), WorkflowState::PreMeasurement);
        QCOMPARE(c->waterQualityDataProvider()->calibrationPhase(), 13);
        // Choosing a point at rest sends S_MEASUR_P; choosing it from inside the closing step
        // sends nothing.
        QCOMPARE(sentCommands(rig), QStringList());

        // Without this the second ph_finished would choose the point once more and the calibration
        // would never end in none.
        disconnect(page);
        c->startCalibration();
        QCOMPARE(sentCommands(rig), QStringList{"S_PHCALX20401"});
        for (int byte : {136, 134, 1})
            report(rig, Ph, byte);
        // The spy has run on since the first point, so its four entries stand in front. The second
        // round ends with 0, since no handler answers any more.
        QCOMPARE(states(current), (QList<int>{15, 18, 23, 13, 15, 18, 23, 0}));
        QCOMPARE(c->currentCalibrationState(), CS::CALIBRATION_STATE_none);
        QCOMPARE(c->workflowState(), WorkflowState::Settings);
    }

    void calibrationEntryPoints()
    {
        Rig rig(QStringLiteral("510"));
        makeReady(rig);
        WaterQualityAppletController *c = rig.controller.get();
        // Measuring pH only makes the return visible: the EC point below sends S_MEASUR_E, and
        // going back to 0 has to send S_MEASUR_P.
        c->setCurrentMeasurementMode(1);
        rig.module.takeControlWrites();
        QSignalSpy mode(c, &WaterQualityAppletController::currentCalibrationModeChanged);

        // Mode 0 while nothing was chosen: no command.
        c->setCurrentCalibrationMode(0);
        QCOMPARE(sentCommands(rig), QStringList());
        // A point, then 0: the measurement mode is applied again.
        c->setCurrentCalibrationMode(CS::CALIBRATION_STATE_ec1288);
        QCOMPARE(sentCommands(rig), QStringList{"S_MEASUR_E"});
        c->setCurrentCalibrationMode(0);
        QCOMPARE(sentCommands(rig), QStringList{"S_MEASUR_P"});
        QCOMPARE(c->currentMeasurementState(), MS::MEASUREMENT_STATE_ph);
        QCOMPARE(c->currentCalibrationState(), CS::CALIBRATION_STATE_none);
        // 7 is a state but not a point that can be chosen, so the calibration state stays at none.
        c->setCurrentCalibrationMode(7);
        QCOMPARE(c->currentCalibrationState(), CS::CALIBRATION_STATE_none);
        // Four calls and four signals: the mode signals even when 0 is set over 0, unlike the
        // calibration state checked next.
        QCOMPARE(mode.count(), 4);

        // Setting the same state twice signals once.
        QSignalSpy current(c, &WaterQualityAppletController::currentCalibrationStateChanged);
        c->setCurrentCalibrationState(CS::CALIBRATION_STATE_ec_not_calibrated);
        c->setCurrentCalibrationState(CS::CALIBRATION_STATE_ec_not_calibrated);
        QCOMPARE(current.count(), 1);
        // Starting there sends nothing and only moves the workflow.
        c->startCalibration();
        QCOMPARE(sentCommands(rig), QStringList());
        QCOMPARE(c->workflowState(), WorkflowState::PreMeasurement);
        // Reports change nothing in a not-calibrated state.
        for (int byte : {136, 134, 16, 1})
            report(rig, Ph, byte);
        QCOMPARE(c->currentCalibrationState(), CS::CALIBRATION_STATE_ec_not_calibrated);
        // stopCalibration only acts while a calibration closes.
        c->stopCalibration();
        QCOMPARE(c->currentCalibrationState(), CS::CALIBRATION_STATE_ec_not_calibrated);
        QCOMPARE(c->workflowState(), WorkflowState::PreMeasurement);
    }

    // stopCalibration from a page's handler of ec_finished: the measurement
    // state follows the closed step's parameter.
    void stopCalibrationWhileClosing()
    {
        Rig rig(QStringLiteral("510"));
        makeReady(rig);
        WaterQualityAppletController *c = rig.controller.get();
        // Mode 0 measures both parameters, so ending in the EC state at the bottom can only come
        // from the closed step and not from the mode.
        c->setCurrentMeasurementMode(0);
        c->setCurrentCalibrationMode(CS::CALIBRATION_STATE_ec1413);
        c->startCalibration();
        QList<int> seen;
        connect(c, &WaterQualityAppletController::currentCalibrationStateChanged, c,
                [c, &seen](CS::CalibrationStateType state) {
                    // The state is noted before stopCalibration() is called. The 0 which that call
                    // causes arrives through this same handler, nested in the outer call, and
                    // would otherwise come ahead of the 11.
                    seen << state;
                    if (state == CS::CALIBRATION_STATE_ec_finished)
                        c->stopCalibration();
                });
        // The success byte comes without a start byte before it: state 6 is reached directly from
        // the chosen point.
        for (int byte : {146, 1})
            report(rig, Ec, byte);
        // The 0 appears once, although both the handler and the closing step end the calibration.
        // The closing must notice that the state has already been cleared.
        QCOMPARE(seen, (QList<int>{6, 11, 0}));
        QCOMPARE(c->workflowState(), WorkflowState::Settings);
        QCOMPARE(c->currentMeasurementState(), MS::MEASUREMENT_STATE_ec);
    }
};

// The moc output is included below because the class with Q_OBJECT is declared in a source file;
// without it the test's meta-object would be missing when linking.
TAMVORIN_TEST_GUILESS_MAIN(TestWaterQualityAppletController)
#include "tst_waterqualityappletcontroller.moc"
