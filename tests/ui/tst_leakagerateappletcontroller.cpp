/*
 * Exercises the leakage rate controller together with its data provider, a simulated pressure
 * module and the stored settings. Settings are read when a controller is built, brought into
 * range, written back and handed to the provider, with times turned from minutes into seconds;
 * measured pressures and results come back from the provider by signals. The determination of the
 * line volume is a small state machine stepped through the controller. The tests share QSettings
 * and the default locale, which init() resets, so stored values and a locale must be set before a
 * Rig is built, and a second Rig stands for a restart of the program.
 */
#include "TestEnvironment.h"

#include "SensorModuleRig.h"

#include "libraries/TamvorinUi/application/TranslatorSet.h"

#include "applets/measurement/leakagerate/LeakageRateAppletController.h"
#include "applets/measurement/leakagerate/LeakageRateDataProvider.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationData.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationDataCollection.h"

#include "core/applet/WorkflowState.h"

#include <QLocale>
#include <QSettings>
#include <QSignalSpy>

#include <limits>

using namespace TamvorinUi;
using Tamvorin::WorkflowState;
using Vol = TamvorinUi::VolDeterminationState;

// The test tables carry these two enumerations as columns, which requires them to be known to the
// meta type system. The declarations have to stand outside any namespace and ahead of the first
// use in addColumn() or QFETCH.
Q_DECLARE_METATYPE(Tamvorin::WorkflowState::WorkflowStateType)
Q_DECLARE_METATYPE(TamvorinUi::VolDeterminationState::VolDeterminationStateType)

namespace {

// The settings group has the same name as the controller's objectName, which
// firstStartWritesTheWholeGroup() compares with it.
constexpr char Group[] = "LeakageRateAppletController";

// Reads through a fresh QSettings, so it sees what the controller has already written. A missing
// key gives an invalid QVariant whose toInt() is 0 and toBool() false; an expected 0 or false
// therefore does not prove that the key exists.
QVariant stored(const char *key)
{
    QSettings settings;
    settings.beginGroup(QLatin1String(Group));
    return settings.value(QLatin1String(key));
}

// Call this before building a Rig: the values are meant to be found by the controller at its
// start.
void store(const QList<QPair<const char *, QVariant>> &values)
{
    QSettings settings;
    settings.beginGroup(QLatin1String(Group));
    for (const auto &value : values)
        settings.setValue(QLatin1String(value.first), value.second);
}

// A leakage-rate controller on a pressure module of type 333.
struct Rig : SensorModuleRig<LeakageRateAppletController>
{
    // The module is identified at once, so a test begins with type 333 known; tests about other
    // types call identifyAs() afterwards.
    Rig() : SensorModuleRig(QStringLiteral("333")) { identify(); }

    LeakageRateDataProvider *provider() const { return controller->leakageRateDataProvider(); }

    // The module measures the gauge pressure and the barometric pressure (hPa).
    void measurePressure(float gauge, float barometric = 1000.0f)
    {
        // The order of the channels matters: the gauge pressure is the first value and the
        // barometric pressure the third.
        module.setValues(0, {gauge, 20.0f, barometric, 0.0f}, {1, 1, 1, 1});
        measure();
    }

    // Hands over the packets written since the last call as spaced hex text, so a test can compare
    // them as strings. Calling it once and ignoring the result clears what the preparation has
    // sent.
    QStringList takeControlPackets()
    {
        QStringList packets;
        for (const TamvorinTest::FakeSensorModule::ControlWrite &write : module.takeControlWrites())
            packets << QString::fromLatin1(write.packet.toHex(' '));
        return packets;
    }
};

} // namespace

class TestLeakageRateAppletController : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and before each row of a data table. With empty settings the next Rig
    // behaves as at a first start, and en_US undoes the locale a previous row may have set.
    void init()
    {
        QSettings().clear();
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void firstStartWritesTheWholeGroup()
    {
        Rig rig;
        LeakageRateAppletController &c = *rig.controller;
        QCOMPARE(c.objectName(), QString::fromLatin1(Group));
        // The position in this list is the unit index used throughout these tests, while the
        // provider and the settings hold a separate unit number: index 0 (hPa) is 11, index 1
        // (mbar) is 51 and index 6 (bar) is 13.
        QCOMPARE(c.allowedPressureUnitDescriptionList(),
                 (QStringList{"hPa", "mbar", "kPa", "Pa", "mm H2O", "mm Hg", "bar", "In Hg", "psi"}));
        QCOMPARE(c.currentUnitPressureIndex(), 0);
        QCOMPARE(c.exportFormatNames(), (QStringList{"PDF", "CSV"}));
        QCOMPARE(c.currentExportFormatName(), QStringLiteral("PDF"));
        QCOMPARE(c.maximumStabilizationTime(), 10);
        QCOMPARE(c.maximumMeasurementTime(), 5);
        QCOMPARE(c.referenceVolume(), 108.0);
        QCOMPARE(c.operatingPressureIndex(), 0);
        QCOMPARE(c.currentTestMedium(), QString());
        QVERIFY(c.usePreMeasurement());
        QVERIFY(!c.expertMode());
        QCOMPARE(c.volDeterminationState(), Vol::None);
        QCOMPARE(c.testMediums(), (QStringList{"Air", "Natural gas"}));
        QCOMPARE(c.operatingPressureList(), (QStringList{"23 hPa", "50 hPa", "100 hPa"}));
        QCOMPARE(c.testingPressureList(), (QStringList{"50", "55", "110"}));

        LeakageRateDataProvider *provider = rig.provider();
        QCOMPARE(provider->pressureUnit(), 11);
        // The controller counts in minutes and the provider in seconds: 10 min become 600 s and 5
        // min become 300 s.
        QCOMPARE(provider->maximumStabilizationTime(), qint64(600));
        QCOMPARE(provider->maximumMeasurementTime(), qint64(300));
        QCOMPARE(provider->referenceVolume(), 108.0);
        // With no medium chosen the text is empty, and the provider gets -1 instead of a position
        // in the list.
        QCOMPARE(provider->testMediumIndex(), -1);
        QCOMPARE(provider->volDeterminationState(), Vol::None);

        QSettings settings;
        settings.beginGroup(QLatin1String(Group));
        // The chart configuration keeps its own "Graph…" keys in the group.
        QStringList keys;
        for (const QString &key : settings.childKeys()) {
            if (!key.startsWith(QLatin1String("Graph")))
                keys << key;
        }
        keys.sort();
        // OperatingPressureIndex and ExportFormatName are missing here on purpose: both are read
        // when present, as storedSettingsComeBack() shows, but a first start does not write them.
        QCOMPARE(keys, (QStringList{"CurrentTestMedium", "ExpertMode", "MaximumMeasurementTime",
                                    "MaximumStabilizationTime", "PressureUnit", "ReferenceVolume",
                                    "UseStabilization"}));
        QCOMPARE(settings.value("PressureUnit").toInt(), 11);
        QCOMPARE(settings.value("UseStabilization").toBool(), true);
        QCOMPARE(settings.value("ExpertMode").toBool(), false);
        QCOMPARE(settings.value("MaximumStabilizationTime").toInt(), 10);
        QCOMPARE(settings.value("MaximumMeasurementTime").toInt(), 5);
        QCOMPARE(settings.value("ReferenceVolume").toDouble(), 108.0);
        QCOMPARE(settings.value("CurrentTestMedium").toString(), QString());
    }

    void storedSettingsComeBack()
    {
        // Each value differs from its default, so a key that was not read would show up as the
        // default in the comparisons below.
        store({{"PressureUnit", 51}, {"UseStabilization", false}, {"ExpertMode", true},
               {"MaximumStabilizationTime", 30}, {"MaximumMeasurementTime", 12}, {"ReferenceVolume", 250.5},
               {"OperatingPressureIndex", 2}, {"CurrentTestMedium", "Natural gas"}, {"ExportFormatName", "CSV"}});
        Rig rig;
        LeakageRateAppletController &c = *rig.controller;
        QCOMPARE(c.currentUnitPressureIndex(), 1);
        QVERIFY(!c.usePreMeasurement());
        QVERIFY(c.expertMode());
        QCOMPARE(c.maximumStabilizationTime(), 30);
        QCOMPARE(c.maximumMeasurementTime(), 12);
        QCOMPARE(c.referenceVolume(), 250.5);
        QCOMPARE(c.operatingPressureIndex(), 2);
        QCOMPARE(c.currentTestMedium(), QStringLiteral("Natural gas"));
        QCOMPARE(c.currentExportFormatName(), QStringLiteral("CSV"));
        QCOMPARE(rig.provider()->pressureUnit(), 51);
        QCOMPARE(rig.provider()->maximumStabilizationTime(), qint64(1800));
        QCOMPARE(rig.provider()->maximumMeasurementTime(), qint64(720));
        QCOMPARE(rig.provider()->referenceVolume(), 250.5);
        QCOMPARE(rig.provider()->testMedium(), QStringLiteral("Natural gas"));
        QCOMPARE(rig.provider()->testMediumIndex(), 1);
    }

    void unusableStoredValuesGiveTheDefaults_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("storedValue");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("pressure index above the list") << "OperatingPressureIndex" << QVariant(3) << QVariant(0);
        QTest::newRow("negative pressure index") << "OperatingPressureIndex" << QVariant(-1) << QVariant(0);
        QTest::newRow("pressure index no number") << "OperatingPressureIndex" << QVariant("x") << QVariant(0);
        QTest::newRow("negative stabilization") << "MaximumStabilizationTime" << QVariant(-5) << QVariant(10);
        // Text converts to 0, and 0 is an accepted time (see negativeTimesAreRefused()). Expecting
        // 10 here therefore demands that a failed conversion is told apart from a real zero.
        QTest::newRow("stabilization no number") << "MaximumStabilizationTime" << QVariant("x") << QVariant(10);
        QTest::newRow("negative measurement") << "MaximumMeasurementTime" << QVariant(-1) << QVariant(5);
        // The unit number 8 belongs to none of the offered pressure units, so the controller falls
        // back to 11, which is hPa.
        QTest::newRow("pressure unit not offered") << "PressureUnit" << QVariant(8) << QVariant(11);
    }

    void unusableStoredValuesGiveTheDefaults()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, storedValue);
        QFETCH(QVariant, expected);
        // The pointer from qPrintable() is valid until the end of this statement, which is long
        // enough because store() has finished with it by then.
        store({{qPrintable(key), storedValue}});
        Rig rig;
        // All four values are collected as integers so that one comparison serves every row; the
        // key of the row picks the one to look at.
        const QMap<QString, int> read{
                {"OperatingPressureIndex", rig.controller->operatingPressureIndex()},
                {"MaximumStabilizationTime", rig.controller->maximumStabilizationTime()},
                {"MaximumMeasurementTime", rig.controller->maximumMeasurementTime()},
                {"PressureUnit", rig.controller->currentPressureUnit()}};
        QCOMPARE(read.value(key), expected.toInt());
        // The corrected value has to be in the settings too, otherwise the unusable one would be
        // met again at the next start.
        QCOMPARE(stored(qPrintable(key)).toInt(), expected.toInt());
        QCOMPARE(rig.provider()->maximumStabilizationTime(), qint64(rig.controller->maximumStabilizationTime()) * 60);
        QCOMPARE(rig.provider()->maximumMeasurementTime(), qint64(rig.controller->maximumMeasurementTime()) * 60);
    }

    void negativeTimesAreRefused()
    {
        Rig rig;
        LeakageRateAppletController &c = *rig.controller;
        // Values other than the defaults, because refusing differs from the treatment of stored
        // values: a negative time passed to the setter keeps the present one, while a negative
        // time found in the settings becomes the default.
        c.setMaximumStabilizationTime(20);
        c.setMaximumMeasurementTime(7);
        QSignalSpy stabilization(&c, &LeakageRateAppletController::maximumStabilizationTimeChanged);
        QSignalSpy measurement(&c, &LeakageRateAppletController::maximumMeasurementTimeChanged);
        c.setMaximumStabilizationTime(-1);
        c.setMaximumMeasurementTime(std::numeric_limits<int>::min());
        QCOMPARE(c.maximumStabilizationTime(), 20);
        QCOMPARE(c.maximumMeasurementTime(), 7);
        QVERIFY(stabilization.isEmpty());
        QVERIFY(measurement.isEmpty());
        // A refused time must not reach the settings or the provider either; 20 and 7 min are
        // still 1200 and 420 s there.
        QCOMPARE(stored("MaximumStabilizationTime").toInt(), 20);
        QCOMPARE(stored("MaximumMeasurementTime").toInt(), 7);
        QCOMPARE(rig.provider()->maximumStabilizationTime(), qint64(1200));
        QCOMPARE(rig.provider()->maximumMeasurementTime(), qint64(420));

        // Zero is a time; large ones reach the provider without overflow.
        c.setMaximumStabilizationTime(0);
        // The largest int times 60 is 128849018820, far beyond 32 bits, so the product has to be
        // formed in 64 bits.
        c.setMaximumMeasurementTime(std::numeric_limits<int>::max());
        QCOMPARE(stabilization.takeFirst().at(0).toInt(), 0);
        QCOMPARE(rig.provider()->maximumMeasurementTime(), qint64(std::numeric_limits<int>::max()) * 60);
    }

    void operatingPressureIndexNamesOneOfThePressures_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("expected");
        QTest::newRow("last") << 2 << 2;
        QTest::newRow("past the list") << 3 << 0;
        QTest::newRow("negative") << -1 << 0;
    }

    void operatingPressureIndexNamesOneOfThePressures()
    {
        QFETCH(int, index);
        QFETCH(int, expected);
        {
            // The inner block ends this controller before the next one is built, so the second
            // takes its index from the settings as after a restart.
            Rig rig;
            QSignalSpy changed(rig.controller.get(), &LeakageRateAppletController::operatingPressureIndexChanged);
            rig.controller->setOperatingPressureIndex(index);
            QCOMPARE(rig.controller->operatingPressureIndex(), expected);
            // An index outside the list becomes 0, which is already the current value after a
            // first start, so nothing is signalled. Index 2 is a real change and gives one signal.
            QCOMPARE(changed.size(), expected == index ? 1 : 0);
        }
        Rig restarted;
        QCOMPARE(restarted.controller->operatingPressureIndex(), expected);
    }

    void leakageTimesFollowTheLineVolume_data()
    {
        QTest::addColumn<double>("lineVolume");
        QTest::addColumn<int>("stabilization");
        QTest::addColumn<int>("measurement");
        // The start values 7 and 3 stay where the volume gives nothing.
        QTest::newRow("0 l") << 0.0 << 7 << 3;
        QTest::newRow("negative") << -5.0 << 7 << 3;
        // The lower bound of each step is included: below 100 l the times are 10 and 5 min, from
        // 100 l 30 and 10, from 200 l 60 and 15, from 300 l 120 and 20, and from 400 l 240 and 25
        // with no further step. So 199.99 l still gives 30 and 10, and 200 l gives 60 and 15.
        QTest::newRow("just above 0") << 0.01 << 10 << 5;
        QTest::newRow("99.9 l") << 99.9 << 10 << 5;
        QTest::newRow("100 l") << 100.0 << 30 << 10;
        QTest::newRow("199.99 l") << 199.99 << 30 << 10;
        QTest::newRow("200 l") << 200.0 << 60 << 15;
        QTest::newRow("300 l") << 300.0 << 120 << 20;
        QTest::newRow("400 l") << 400.0 << 240 << 25;
        QTest::newRow("450 l") << 450.0 << 240 << 25;
        QTest::newRow("500 l") << 500.0 << 240 << 25;
        QTest::newRow("800 l") << 800.0 << 240 << 25;
    }

    void leakageTimesFollowTheLineVolume()
    {
        QFETCH(double, lineVolume);
        QFETCH(int, stabilization);
        QFETCH(int, measurement);
        Rig rig;
        LeakageRateAppletController &c = *rig.controller;
        // No step of the table gives 7 or 3, so an untouched time cannot be mistaken for an
        // assigned one.
        c.setMaximumStabilizationTime(7);
        c.setMaximumMeasurementTime(3);
        c.setLineVolume(lineVolume);
        // The spies start after the preparation, so they count only what the assignment itself
        // signals.
        QSignalSpy stabilizationChanged(&c, &LeakageRateAppletController::maximumStabilizationTimeChanged);
        QSignalSpy measurementChanged(&c, &LeakageRateAppletController::maximumMeasurementTimeChanged);
        c.assignMeasurementMaximumTimingsFromVolume();
        QCOMPARE(c.maximumStabilizationTime(), stabilization);
        QCOMPARE(c.maximumMeasurementTime(), measurement);
        QCOMPARE(rig.provider()->maximumStabilizationTime(), qint64(stabilization) * 60);
        QCOMPARE(rig.provider()->maximumMeasurementTime(), qint64(measurement) * 60);
        QCOMPARE(stored("MaximumStabilizationTime").toInt(), stabilization);
        QCOMPARE(stored("MaximumMeasurementTime").toInt(), measurement);
        if (lineVolume > 0.0) {
            // The signals carry minutes, as the page shows them.
            QCOMPARE(stabilizationChanged.size(), 1);
            QCOMPARE(stabilizationChanged.at(0).at(0).toInt(), stabilization);
            QCOMPARE(measurementChanged.at(0).at(0).toInt(), measurement);
        } else {
            QVERIFY(stabilizationChanged.isEmpty());
            QVERIFY(measurementChanged.isEmpty());
        }
    }

    void volumeIsDeterminedStepByStep()
    {
        Rig rig;
        LeakageRateAppletController &c = *rig.controller;
        // The determination can be stepped only while the workflow is in Settings. Entering
        // Settings also withdraws the validity of the line volume, which the checks below see come
        // back at the end.
        c.setWorkflowState(WorkflowState::Settings);
        rig.measurePressure(50.0f, 1000.0f);
        QCOMPARE(rig.provider()->currentData().value(LeakageRateDataProvider::LivePressurePosition).value,
                 QStringLiteral("50.00"));

        c.setVolDeterminationState(Vol::Settings);
        // NoValue marks a pressure that has not been taken yet; 0 would be a possible reading.
        QCOMPARE(c.volDetStartPressure(), LeakageRateDataProvider::NoValue);
        // Leaving the settings step takes the latest measured pressure as the start pressure, so a
        // sample has to arrive before this call.
        c.incrementVolDeterminationState();
        QCOMPARE(c.volDeterminationState(), Vol::PreMeasurement);
        QCOMPARE(c.volDetStartPressure(), 50.0);
        QVERIFY(!c.lineVolumeValid());

        // The pressure after the volume was taken from the line. Confirming it is accepted because
        // it lies 10 hPa below the start, and it is kept as the threshold.
        rig.measurePressure(40.0f, 1000.0f);
        c.incrementVolDeterminationState();
        QCOMPARE(c.volDeterminationState(), Vol::Measurement);
        QCOMPARE(rig.provider()->volDetThresholdPressure(), 40.0);

        // No new sample comes in between, so the end pressure is again the latest reading, 40 hPa.
        // Reaching this step also computes the volume, which is rounded to two decimals: 11.232
        // becomes 11.23.
        c.incrementVolDeterminationState();
        QCOMPARE(c.volDeterminationState(), Vol::PostMeasurement);
        QCOMPARE(c.volDetEndPressure(), 40.0);
        // 108 ml taken from the line drop 50 to 40 hPa at 1000 hPa air pressure:
        // 108 ml x 1040 / 10 = 11.232 l.
        QCOMPARE(c.lineVolume(), 11.23);
        QCOMPARE(rig.provider()->lineVolume(), 11.23);
        QVERIFY(c.lineVolumeValid());

        // Accepting the result leads back to Settings and clears both pressures for the next run,
        // while the volume found is kept.
        c.incrementVolDeterminationState(Vol::PostMeasurement);
        QCOMPARE(c.volDeterminationState(), Vol::Settings);
        QCOMPARE(c.volDetStartPressure(), LeakageRateDataProvider::NoValue);
        QCOMPARE(c.volDetEndPressure(), LeakageRateDataProvider::NoValue);
        QCOMPARE(c.lineVolume(), 11.23);
    }

    void referenceVolumeIsTakenInMillilitres()
    {
        Rig rig;
        LeakageRateAppletController &c = *rig.controller;
        c.setReferenceVolume(216.0);
        QCOMPARE(stored("ReferenceVolume").toDouble(), 216.0);
        QCOMPARE(rig.provider()->referenceVolume(), 216.0);
        c.setWorkflowState(WorkflowState::Settings);
        rig.measurePressure(30.0f, 990.0f);
        // The states are set directly here, without the steps between them. Entering
        // PreMeasurement takes 30 hPa as the start and entering PostMeasurement takes 20 hPa as
        // the end, so each sample has to come before its change of state.
        c.setVolDeterminationState(Vol::PreMeasurement);
        rig.measurePressure(20.0f, 990.0f);
        c.setVolDeterminationState(Vol::PostMeasurement);
        // 216 ml x 1010 / 10 = 21.816 l.
        QCOMPARE(c.lineVolume(), 21.82);
    }

    void tooSmallPressureDropEndsInError()
    {
        Rig rig;
        LeakageRateAppletController &c = *rig.controller;
        c.setWorkflowState(WorkflowState::Settings);
        rig.measurePressure(50.0f);
        c.setVolDeterminationState(Vol::Settings);
        c.incrementVolDeterminationState();
        // A drop of only 0.4 hPa from 50 hPa. It is too small to compute a volume from, so
        // confirming leads to Error instead of Measurement.
        rig.measurePressure(49.6f);
        c.incrementVolDeterminationState();
        QCOMPARE(c.volDeterminationState(), Vol::Error);
        QCOMPARE(rig.provider()->volDeterminationState(), Vol::Error);
        // Stepping does not lead out of Error; the state stays until it is set anew.
        c.incrementVolDeterminationState();
        QCOMPARE(c.volDeterminationState(), Vol::Error);
    }

    void determinationStepsOnlyInWorkflowSettings_data()
    {
        QTest::addColumn<WorkflowState::WorkflowStateType>("workflow");
        QTest::addColumn<Vol::VolDeterminationStateType>("from");
        QTest::addColumn<Vol::VolDeterminationStateType>("to");
        using W = WorkflowState;
        // The first six rows go through the states with the workflow in Settings: four of them
        // advance and form a ring, while Error and None stay where they are. The remaining rows
        // take the workflow's other states, where a step must change nothing.
        QTest::newRow("settings: start") << W::Settings << Vol::Settings << Vol::PreMeasurement;
        QTest::newRow("settings: confirm") << W::Settings << Vol::PreMeasurement << Vol::Measurement;
        QTest::newRow("settings: end") << W::Settings << Vol::Measurement << Vol::PostMeasurement;
        QTest::newRow("settings: accept") << W::Settings << Vol::PostMeasurement << Vol::Settings;
        QTest::newRow("settings: error") << W::Settings << Vol::Error << Vol::Error;
        QTest::newRow("settings: none") << W::Settings << Vol::None << Vol::None;
        QTest::newRow("none") << W::None << Vol::Settings << Vol::Settings;
        QTest::newRow("pre-measurement") << W::PreMeasurement << Vol::Settings << Vol::Settings;
        QTest::newRow("measurement") << W::Measurement << Vol::PreMeasurement << Vol::PreMeasurement;
        QTest::newRow("post-measurement") << W::PostMeasurement << Vol::Measurement << Vol::Measurement;
        QTest::newRow("error") << W::Error << Vol::PostMeasurement << Vol::PostMeasurement;
    }

    void determinationStepsOnlyInWorkflowSettings()
    {
        QFETCH(WorkflowState::WorkflowStateType, workflow);
        QFETCH(Vol::VolDeterminationStateType, from);
        QFETCH(Vol::VolDeterminationStateType, to);
        Rig rig;
        LeakageRateAppletController &c = *rig.controller;
        // A pressure drop large enough for every step, from a start pressure
        // the determination took (a volume comes only from a drop).
        rig.measurePressure(50.0f);
        c.setVolDeterminationState(Vol::PreMeasurement);
        rig.measurePressure(40.0f);
        // Setting a state directly is not bound to the workflow, which lets a row start anywhere.
        // Both are set before the spy is made, so it counts the step alone.
        c.setWorkflowState(workflow);
        c.setVolDeterminationState(from);
        QSignalSpy changed(&c, &LeakageRateAppletController::volDeterminationStateChanged);
        c.incrementVolDeterminationState();
        QCOMPARE(c.volDeterminationState(), to);
        QCOMPARE(rig.provider()->volDeterminationState(), to);
        // A step that is not allowed must not signal either, or the page would react to a change
        // that did not happen.
        QCOMPARE(changed.size(), from == to ? 0 : 1);
    }

    void controllerSettingsReachTheProvider()
    {
        Rig rig;
        LeakageRateAppletController &c = *rig.controller;
        LeakageRateDataProvider *provider = rig.provider();
        c.setLineVolume(42.5);
        QCOMPARE(provider->lineVolume(), 42.5);
        // Giving a line volume also makes it valid, without a determination.
        QVERIFY(c.lineVolumeValid());
        c.setOperatingPressure(50.0);
        QCOMPARE(provider->operatingPressure(), 50.0);
        c.setCurrentTestMedium(QStringLiteral("Air"));
        QCOMPARE(provider->testMedium(), QStringLiteral("Air"));
        QCOMPARE(provider->testMediumIndex(), 0);
        QCOMPARE(stored("CurrentTestMedium").toString(), QStringLiteral("Air"));
        // A medium that is not in the list gives the provider the index -1, the same as no medium.
        c.setCurrentTestMedium(QStringLiteral("Propane"));
        QCOMPARE(provider->testMediumIndex(), -1);
        c.setVolDeterminationState(Vol::Measurement);
        QCOMPARE(provider->volDeterminationState(), Vol::Measurement);
        // Index 6 is bar, which the provider knows as unit 13.
        c.setCurrentUnitPressureIndex(6);
        QCOMPARE(provider->pressureUnit(), 13);
        c.setWorkflowState(WorkflowState::Settings);
        QCOMPARE(provider->workflowState(), WorkflowState::Settings);
        // Back in Settings the line volume has to be confirmed again.
        QVERIFY(!c.lineVolumeValid());
    }

    // The medium is stored by its English text: chosen under English, it is
    // found again under German, where the page chooses by the shown texts,
    // and the medium's factor (its position) reaches the provider each time.
    void testMediumSurvivesAChangeOfLanguage()
    {
        {
            // This controller is gone before the German texts are loaded, so the next one knows
            // the choice only from the settings.
            Rig english;
            english.controller->setCurrentTestMedium(QStringLiteral("Natural gas"));
        }
        // Stays loaded until the end of the test, so the last controller below also works with
        // German texts.
        TranslatorSet german{QLocale(QStringLiteral("de_DE"))};
        {
            Rig rig;
            LeakageRateAppletController &c = *rig.controller;
            QCOMPARE(c.testMediums(), (QStringList{QStringLiteral("Luft"), QStringLiteral("Erdgas")}));
            QCOMPARE(c.currentTestMedium(), QStringLiteral("Erdgas"));
            QCOMPARE(rig.provider()->testMediumIndex(), 1);
            // The page passes the shown German text, while the settings receive the English one.
            c.setCurrentTestMedium(QStringLiteral("Luft"));
            QCOMPARE(rig.provider()->testMediumIndex(), 0);
            QCOMPARE(stored("CurrentTestMedium").toString(), QStringLiteral("Air"));
        }
        // A shown text stored by an older version is found and kept by its key.
        QSettings().setValue(QStringLiteral("LeakageRateAppletController/CurrentTestMedium"), QStringLiteral("Erdgas"));
        Rig again;
        QCOMPARE(again.provider()->testMediumIndex(), 1);
        // Besides being found, the German text is replaced in the settings by the English one, so
        // it no longer depends on the language.
        QCOMPARE(stored("CurrentTestMedium").toString(), QStringLiteral("Natural gas"));
    }

    void providerResultsReachTheController()
    {
        Rig rig;
        LeakageRateAppletController &c = *rig.controller;
        LeakageRateDataProvider *provider = rig.provider();
        // The provider's signals are raised by hand, so only the connections to the controller are
        // tested and not the computation. Each value is different, so a signal connected to the
        // wrong property would be noticed.
        emit provider->volDetStartPressureChanged(31.5);
        emit provider->volDetEndPressureChanged(21.25);
        emit provider->lineVolumeChanged(12.75);
        emit provider->measurementResultChanged(QStringLiteral("No result"));
        emit provider->changeVolDeterminationState(Vol::Error);
        QCOMPARE(c.volDetStartPressure(), 31.5);
        QCOMPARE(c.volDetEndPressure(), 21.25);
        QCOMPARE(c.lineVolume(), 12.75);
        QCOMPARE(c.measurementResult(), QStringLiteral("No result"));
        QCOMPARE(c.volDeterminationState(), Vol::Error);
        // The line volume came back to the provider, which made it valid.
        QCOMPARE(provider->lineVolume(), 12.75);
        QVERIFY(c.lineVolumeValid());
        // The provider can withdraw the validity by itself; the volume is not touched by this
        // signal.
        emit provider->lineVolumeValidChanged(false);
        QVERIFY(!c.lineVolumeValid());
    }

    void relayedValuesSignalOnlyChanges()
    {
        Rig rig;
        LeakageRateAppletController &c = *rig.controller;
        c.setLineVolume(12.0);
        // Validity is taken away first, so that the check below can tell whether an unchanged
        // volume would restore it.
        c.setLineVolumeValid(false);
        QSignalSpy lineVolume(&c, &LeakageRateAppletController::lineVolumeChanged);
        QSignalSpy valid(&c, &LeakageRateAppletController::lineVolumeValidChanged);
        QSignalSpy reference(&c, &LeakageRateAppletController::referenceVolumeChanged);
        QSignalSpy medium(&c, &LeakageRateAppletController::currentTestMediumChanged);
        // The sum is a different double from 12.0, but only in the last digits, and counts as the
        // same volume. Nothing is signalled, and the volume does not become valid again.
        c.setLineVolume(12.0 + 1e-14);
        QVERIFY(lineVolume.isEmpty());
        QVERIFY(valid.isEmpty());
        QVERIFY(!c.lineVolumeValid());
        // The reference volume and the medium behave differently from the line volume: their
        // setters signal even when the value stays the same, hence one signal each.
        c.setReferenceVolume(c.referenceVolume());
        c.setCurrentTestMedium(c.currentTestMedium());
        QCOMPARE(reference.size(), 1);
        QCOMPARE(medium.size(), 1);
    }

    void compatibleTypesFollowTheDefaultLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("types");
        // The country of the locale decides, not its language: German in Italy gets the longer
        // list, while Italian in Switzerland gets only type 333.
        const QStringList italy{"320", "322", "333", "335", "340", "342"};
        QTest::newRow("de_DE") << "de_DE" << QStringList{"333"};
        QTest::newRow("it_IT") << "it_IT" << italy;
        QTest::newRow("de_IT") << "de_IT" << italy;
        QTest::newRow("it_CH") << "it_CH" << QStringList{"333"};
    }

    void compatibleTypesFollowTheDefaultLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, types);
        // Replaces the en_US set by init() and has to come before the controller is built, so that
        // it starts under the locale of the row.
        QLocale::setDefault(QLocale(locale));
        Rig rig;
        QCOMPARE(rig.controller->compatibleDeviceTypes(), types);
        // Type 333 is in both lists, so the module the Rig starts with fits under every locale
        // tested.
        QVERIFY(rig.controller->isCompatible());
        // Type 320 is only in the list for Italy, so the same module fits or not depending on the
        // locale.
        rig.identifyAs(QStringLiteral("320"));
        QCOMPARE(rig.controller->isCompatible(), types.contains(QStringLiteral("320")));
    }

    void chartRangeByModuleTypeInTheChosenUnit_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("unitIndex");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        // The ranges go by module type and are converted to the chosen unit. For 333 it is -1000
        // to 2000 hPa, thus -100000 to 200000 Pa; for 335 the same range reads -1 to 2 bar. Types
        // 320 and 322 have 180 hPa either way, which is 18 kPa, and types without a range of their
        // own get 20 hPa either way.
        QTest::newRow("333 hPa") << "333" << 0 << -1000.0 << 2000.0;
        QTest::newRow("333 Pa") << "333" << 3 << -100000.0 << 200000.0;
        QTest::newRow("335 bar") << "335" << 6 << -1.0 << 2.0;
        QTest::newRow("320 mbar") << "320" << 1 << -180.0 << 180.0;
        QTest::newRow("322 kPa") << "322" << 2 << -18.0 << 18.0;
        QTest::newRow("341 hPa") << "341" << 0 << -1000.0 << 6000.0;
        QTest::newRow("342 bar") << "342" << 6 << -1.0 << 6.0;
        QTest::newRow("other type") << "310" << 0 << -20.0 << 20.0;
        QTest::newRow("other type in Pa") << "385" << 3 << -2000.0 << 2000.0;
    }

    void chartRangeByModuleTypeInTheChosenUnit()
    {
        QFETCH(QString, type);
        QFETCH(int, unitIndex);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        Rig rig;
        // Type and unit are both settled before configureGraph(), since the axis is built from the
        // two.
        rig.identifyAs(type);
        rig.controller->setCurrentUnitPressureIndex(unitIndex);
        rig.controller->configureGraph();
        ChartConfigurationDataCollection *collection = rig.controller->chartConfigurationDataCollection();
        QCOMPARE(collection->count(), 1);
        const ChartConfigurationData *chart = collection->at(0);
        QCOMPARE(chart->axisY1().selections(), QList<int>{0});
        QCOMPARE(chart->axisY1().minimum(), minimum);
        QCOMPARE(chart->axisY1().maximum(), maximum);
        // The second axis shows no quantity and keeps the same wide range whatever the type and
        // unit of the row.
        QVERIFY(chart->axisY2().selections().isEmpty());
        QCOMPARE(chart->axisY2().minimum(), -100000.0);
        QCOMPARE(chart->axisY2().maximum(), 100000.0);
    }

    void unitChoiceIsStoredAndSignalledEachTime()
    {
        Rig rig;
        LeakageRateAppletController &c = *rig.controller;
        QSignalSpy changed(&c, &AppletControllerBase::currentUnitChanged);
        c.setCurrentUnitPressureIndex(6);
        // Choosing the same index again still signals, so two calls give two signals.
        c.setCurrentUnitPressureIndex(6, true);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(c.currentUnitPressureIndex(), 6);
        QCOMPARE(stored("PressureUnit").toInt(), 13);
        // The list has nine units, so 9 is one past its end. The index is kept as given, but the
        // unit behind it falls back to 11, hPa, in the provider and in the settings.
        c.setCurrentUnitPressureIndex(9);
        QCOMPARE(c.currentUnitPressureIndex(), 9);
        QCOMPARE(rig.provider()->pressureUnit(), 11);
        QCOMPARE(stored("PressureUnit").toInt(), 11);
    }

    void stabilizationSwitchIsStored()
    {
        Rig rig;
        rig.controller->setUsePreMeasurement(false);
        QCOMPARE(stored("UseStabilization").toBool(), false);
        // The first controller still exists at this point, so the setter itself must have stored
        // the switch; writing it only on destruction would be too late.
        Rig restarted;
        QVERIFY(!restarted.controller->usePreMeasurement());
    }

    void zeroPointZeroesTheModule()
    {
        Rig rig;
        LeakageRateAppletController &c = *rig.controller;
        c.setWorkflowState(WorkflowState::Measurement);
        // Discards what was sent while the test was being prepared, so the next packets come from
        // setZeroPoint() alone.
        rig.takeControlPackets();
        c.setZeroPoint();
        QVERIFY(rig.provider()->isZeroPointMasking());
        // One packet goes out at once, and the provider is already masking the zero point by then.
        QCOMPARE(rig.takeControlPackets(), QStringList{QStringLiteral("0c 01 10 d0 07 fd 5a 5f 5a 45 52 4f")});
        // The scheduler is moved on by hand, so the test does not wait in real time. One
        // millisecond before SoundIndicationMs has passed nothing more may be sent; the last
        // millisecond brings the second packet.
        rig.scheduler.advance(AppletControllerQorbs::SoundIndicationMs - 1);
        QVERIFY(rig.takeControlPackets().isEmpty());
        rig.scheduler.advance(1);
        QCOMPARE(rig.takeControlPackets(), QStringList{QStringLiteral("04 01 00 e5")});
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestLeakageRateAppletController)
#include "tst_leakagerateappletcontroller.moc"
