#include "TestEnvironment.h"

#include "SensorModuleRig.h"

#include "applets/measurement/hygieneflushing/HygieneFlushingAppletController.h"
#include "applets/measurement/hygieneflushing/HygieneFlushingDataProvider.h"

#include "core/applet/WorkflowState.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>

#include <algorithm>
#include <functional>

using namespace TamvorinUi;
using Tamvorin::MeasurementEntity;
using Tamvorin::WorkflowState;

namespace {

const QString HygieneGroup = QStringLiteral("HygieneFlushingAppletController/");
using HygieneProvider = HygieneFlushingDataProvider;

// Hygiene flushing on the flow and temperature module "421"; each sample
// moves the module's clock on by a second. Like the page, the rig ends the
// measurement when the controller asks for it in the volume and duration modes.
struct HygieneRig : SensorModuleRig<HygieneFlushingAppletController>
{
    HygieneRig()
    {
        moduleDevice()->setClock(&clock);
        identifyAs(QStringLiteral("421"));
        // The workflow moves only in a shown applet; its first data lead to Settings.
        controller->setIsVisible(true);
        sample(0.0f, 20.0f, 0);
        QObject::connect(controller.get(), &HygieneFlushingAppletController::cancelCurrentMeasurement,
                         controller.get(), [this]() {
                             ++stopRequests;
                             if (controller->measurementModeIndex() != HygieneProvider::ModeTemperatureConstancy)
                                 controller->incrementCurrentWorkflowState();
                         });
    }

    HygieneProvider *provider() const { return controller->hygieneFlushingDataProvider(); }

    // One sample, then what was posted during its pass.
    void sample(float flow, float temperature, qint64 afterMs = 1000)
    {
        clock.holdUp(afterMs);
        module.setValues(0, {0.0f, flow, temperature, 25.0f}, {1, 1, 1, 1});
        measure();
        QCoreApplication::sendPostedEvents();
    }
    void start(float temperature = 20.0f)
    {
        controller->setWorkflowState(WorkflowState::Settings);
        sample(6.0f, temperature, 0);
        controller->setWorkflowState(WorkflowState::Measurement);
        QCoreApplication::sendPostedEvents();
    }
    // Samples until the page's stop (or count); the number of the sample that stopped, 0 for none.
    int runUntilStop(int count, const std::function<float(int)> &temperature, float flow = 6.0f)
    {
        for (int n = 1; n <= count; ++n) {
            sample(flow, temperature(n));
            if (stopRequests > 0)
                return n;
        }
        return 0;
    }

    int stopRequests = 0;
};

} // namespace

class TestHygieneFlushingAppletController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() { QSettings().clear(); }

    // Without settings: volume mode, cold water line, 5 l, 30 s, 0.1 K, all
    // five keys written, the provider told.
    void defaultsAtFirstStart()
    {
        HygieneRig rig;
        HygieneFlushingAppletController &c = *rig.controller;
        QCOMPARE(c.objectName(), QStringLiteral("HygieneFlushingAppletController"));
        QCOMPARE(c.measurementModeIndex(), 0);
        QCOMPARE(c.waterLineTypeIndex(), 0);
        QCOMPARE(c.maxMeasurementVolume(), 5.0);
        QCOMPARE(c.maxMeasurementDuration(), 30);
        QCOMPARE(c.maxTemperatureDifference(), 0.1);
        QVERIFY(!c.isMessageVisible());
        QSettings settings;
        QCOMPARE(settings.value(HygieneGroup + "WaterLineTypeIndex").toInt(), 0);
        QCOMPARE(settings.value(HygieneGroup + "MeasurementModeIndex").toInt(), 0);
        QCOMPARE(settings.value(HygieneGroup + "MeasurementVolume").toDouble(), 5.0);
        QCOMPARE(settings.value(HygieneGroup + "MeasurementDuration").toInt(), 30);
        QCOMPARE(settings.value(HygieneGroup + "MeasurementTemperatureDifference").toDouble(), 0.1);
        QCOMPARE(rig.provider()->waterLineTypeText(), QStringLiteral("PWC (potable water cold)"));
        QCOMPARE(rig.provider()->measurementModeText(), QStringLiteral("Volume"));
        QCOMPARE(rig.provider()->maxVolume(), 5.0);
        QCOMPARE(rig.provider()->maxDuration(), 30);
        QVERIFY(!settings.contains(QStringLiteral("PyrovaneAppletController/WaterLineTypeIndex")));
    }

    // Stored or written indices outside 0..2 become 0, in the settings too.
    void indicesOutsideTheListsFallBackToZero_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("expected");
        QTest::newRow("stored 3") << QVariant(3) << 1 << 1;
        QTest::newRow("stored -1") << QVariant(-1) << 2 << 2;
        QTest::newRow("stored text") << QVariant(QStringLiteral("x")) << 0 << 0;
        QTest::newRow("written 3") << QVariant(2) << 3 << 0;
        QTest::newRow("written -5") << QVariant(1) << -5 << 0;
    }

    void indicesOutsideTheListsFallBackToZero()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, written);
        QFETCH(int, expected);
        QSettings().setValue(HygieneGroup + "WaterLineTypeIndex", stored);
        QSettings().setValue(HygieneGroup + "MeasurementModeIndex", stored);
        HygieneRig rig;
        HygieneFlushingAppletController &c = *rig.controller;
        const int storedIndex = stored.toInt() >= 0 && stored.toInt() <= 2 ? stored.toInt() : 0;
        QCOMPARE(c.waterLineTypeIndex(), storedIndex);
        QCOMPARE(c.measurementModeIndex(), storedIndex);
        QCOMPARE(rig.provider()->waterLineTypeText(), c.waterLineTypeList().at(storedIndex));
        QCOMPARE(rig.provider()->measurementModeText(), c.measurementModeList().at(storedIndex));

        QSignalSpy changed(&c, &HygieneFlushingAppletController::measurementModeIndexChanged);
        c.setWaterLineTypeIndex(written);
        c.setMeasurementModeIndex(written);
        QCOMPARE(c.waterLineTypeIndex(), expected);
        QCOMPARE(c.measurementModeIndex(), expected);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toInt(), expected);
        QCOMPARE(rig.provider()->measurementMode(), expected);
        QCOMPARE(rig.provider()->measurementModeText(), c.measurementModeList().at(expected));
        QCOMPARE(rig.provider()->waterLineTypeText(), c.waterLineTypeList().at(expected));
        QCOMPARE(QSettings().value(HygieneGroup + "MeasurementModeIndex").toInt(), expected);
        QCOMPARE(QSettings().value(HygieneGroup + "WaterLineTypeIndex").toInt(), expected);
    }

    // Volume and duration end the measurement by themselves, after the pass
    // that met the limit; the data then shown are the result rows. Flow 6 l/min:
    // 0.1 l a second.
    void volumeAndDurationStop_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("limit");
        QTest::addColumn<int>("stoppedBy");
        QTest::addColumn<int>("limitKey");
        QTest::addColumn<QString>("limitText");
        QTest::newRow("1.5 l") << 0 << 1.5 << 15 << 15 << "1.50";
        QTest::newRow("30 s") << 1 << 30.0 << 30 << 16 << "00:30";
        QTest::newRow("75 s") << 1 << 75.0 << 75 << 16 << "01:15";
        // Its milliseconds do not fit 32 bits: it must not stop at once.
        QTest::newRow("2147484 s") << 1 << 2147484.0 << 0 << 16 << "35791:24";
    }

    void volumeAndDurationStop()
    {
        QFETCH(int, mode);
        QFETCH(double, limit);
        QFETCH(int, stoppedBy);
        QFETCH(int, limitKey);
        QFETCH(QString, limitText);
        HygieneRig rig;
        HygieneFlushingAppletController &c = *rig.controller;
        c.setMeasurementModeIndex(mode);
        c.setWaterLineTypeIndex(1);
        if (mode == 0)
            c.setMaxMeasurementVolume(limit);
        else
            c.setMaxMeasurementDuration(int(limit));
        rig.start();
        rig.module.takeControlWrites();
        const int stopped = rig.runUntilStop(80, [](int) { return 20.0f; });
        QCOMPARE(stopped, stoppedBy);
        if (stoppedBy == 0) {
            QCOMPARE(c.workflowState(), WorkflowState::Measurement);
            c.incrementCurrentWorkflowState();
        } else {
            QCOMPARE(rig.stopRequests, 1);
            QCOMPARE(c.workflowState(), WorkflowState::PostMeasurement);
            // The module sounded once.
            const auto writes = rig.module.takeControlWrites();
            QVERIFY(std::any_of(writes.cbegin(), writes.cend(), [](const auto &write) {
                return write.status.sound() == HygieneFlushingAppletController::StopSound;
            }));
        }
        const Tamvorin::MeasurementEntityMultiMap data = rig.provider()->currentData();
        QCOMPARE(data.value(13).value, c.measurementModeList().at(mode));
        QCOMPARE(data.value(14).value, QStringLiteral("PWH (potable water warm)"));
        QCOMPARE(data.value(13).description.title, QStringLiteral("Additional information"));
        QCOMPARE(data.value(limitKey).value, limitText);
        QCOMPARE(data.value(limitKey).description.unit, mode == 0 ? 24 : 36);
        // Only the limit of the chosen mode; no live flow row among the results.
        for (int key : {15, 16, 17})
            QCOMPARE(data.contains(key), key == limitKey);
        QVERIFY(!data.contains(12));
        QCOMPARE(data.value(10).description.name.startsWith(QStringLiteral("Ø ")), true);
    }

    // Temperature constancy: every step between successive shown values
    // inside the band for 20 s of value time. The provider judges the
    // temperature shown before each sample, so a step made by sample n is
    // judged with sample n + 1. Steps alternate between 20.0 and 20.3 °C
    // (0.54 °F) against a band of 0.5 K, in °C and in °F.
    void constancyBand_data()
    {
        QTest::addColumn<int>("unitIndex");
        QTest::addColumn<int>("jumpAt"); // the sample that jumps by 0.6 °C; 0: none
        QTest::addColumn<int>("stoppedBy");
        QTest::newRow("°C steady") << 0 << 0 << 21;
        QTest::newRow("°F steady") << 1 << 0 << 21;
        QTest::newRow("°C one step outside") << 0 << 11 << 33;
        QTest::newRow("°F one step outside") << 1 << 11 << 33;
    }

    void constancyBand()
    {
        QFETCH(int, unitIndex);
        QFETCH(int, jumpAt);
        QFETCH(int, stoppedBy);
        HygieneRig rig;
        HygieneFlushingAppletController &c = *rig.controller;
        c.setCurrentUnitTemperatureIndex(unitIndex);
        c.setMeasurementModeIndex(2);
        c.setMaxTemperatureDifference(0.5);
        QSignalSpy requests(rig.provider(), &HygieneProvider::stopMeasurementRequested);
        rig.start(20.0f);
        const auto temperature = [jumpAt](int n) {
            const float offset = jumpAt > 0 && n >= jumpAt ? 0.9f : 0.0f;
            return 20.0f + offset + (n % 2 == 1 ? 0.3f : 0.0f);
        };
        QCOMPARE(rig.runUntilStop(60, temperature), stoppedBy);
        QCOMPARE(requests.size(), 1);
        // The question is the page's: the measurement runs on, the module notifies.
        QCOMPARE(c.workflowState(), WorkflowState::Measurement);
        QVERIFY(c.isNotify());
        QVERIFY(!rig.provider()->constancyStart().isValid());
    }

    // While the question is shown no run opens and no request reaches the
    // page; after Cancel a new run of 20 s asks again.
    void constancyBehindTheQuestion()
    {
        HygieneRig rig;
        HygieneFlushingAppletController &c = *rig.controller;
        c.setMeasurementModeIndex(2);
        c.setMaxTemperatureDifference(0.5);
        rig.start(20.0f);
        QCOMPARE(rig.runUntilStop(30, [](int) { return 20.0f; }), 21);
        c.setIsMessageVisible(true);
        QVERIFY(!c.isNotify());
        rig.stopRequests = 0;
        QCOMPARE(rig.runUntilStop(40, [](int) { return 20.0f; }), 0);
        QVERIFY(!rig.provider()->constancyStart().isValid());
        c.setIsMessageVisible(false);
        QCOMPARE(rig.runUntilStop(40, [](int) { return 20.0f; }), 21);
    }

    // A stop condition met outside Measurement asks nothing.
    void noStopOutsideMeasurement()
    {
        HygieneRig rig;
        rig.controller->setMaxMeasurementVolume(0.05);
        rig.controller->setWorkflowState(WorkflowState::Settings);
        for (int n = 0; n < 5; ++n)
            rig.sample(60.0f, 20.0f);
        QCOMPARE(rig.stopRequests, 0);
        QCOMPARE(rig.controller->workflowState(), WorkflowState::Settings);
    }

    // The temperature report row: the band with one decimal, in °C.
    void constancyReportRow()
    {
        HygieneRig rig;
        rig.controller->setMeasurementModeIndex(2);
        rig.start();
        rig.controller->setWorkflowState(WorkflowState::PostMeasurement);
        const MeasurementEntity row = rig.provider()->currentData().value(17);
        QCOMPARE(row.value, QStringLiteral("0.1"));
        QCOMPARE(row.description.unit, 8);
        QCOMPARE(row.description.name, QStringLiteral("Maximum temperature difference"));
    }

    // What a limit field takes: numbers above 0 in the user's locale, else
    // the leading number with a decimal point; anything else keeps the limit.
    void limitFieldText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<double>("value");
        QTest::newRow("de comma") << "de_DE" << 0 << "12,7" << true << 12.7;
        QTest::newRow("de point") << "de_DE" << 0 << "12.7" << true << 12.7;
        QTest::newRow("en point") << "en_US" << 2 << "0.3" << true << 0.3;
        QTest::newRow("leading number") << "en_US" << 0 << "7.5 l" << true << 7.5;
        QTest::newRow("duration cut") << "en_US" << 1 << "12.7" << true << 12.0;
        QTest::newRow("de duration cut") << "de_DE" << 1 << "90,9" << true << 90.0;
        QTest::newRow("letters") << "de_DE" << 0 << "abc" << false << 0.0;
        QTest::newRow("empty") << "en_US" << 2 << "" << false << 0.0;
        QTest::newRow("zero") << "en_US" << 0 << "0" << false << 0.0;
        QTest::newRow("negative") << "de_DE" << 2 << "-0,5" << false << 0.0;
        QTest::newRow("duration below 1") << "en_US" << 1 << "0.4" << false << 0.0;
        QTest::newRow("duration beyond int") << "en_US" << 1 << "3000000000" << false << 0.0;
    }

    void limitFieldText()
    {
        QFETCH(QString, locale);
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(bool, taken);
        QFETCH(double, value);
        QLocale::setDefault(QLocale(locale));
        HygieneRig rig;
        HygieneFlushingAppletController &c = *rig.controller;
        const auto limit = [&c, mode]() {
            return mode == 0 ? c.maxMeasurementVolume()
                             : mode == 1 ? double(c.maxMeasurementDuration()) : c.maxTemperatureDifference();
        };
        const double before = limit();
        QCOMPARE(c.setLimitText(mode, text), taken);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(limit(), taken ? value : before);
        const char *keys[] = {"MeasurementVolume", "MeasurementDuration", "MeasurementTemperatureDifference"};
        QCOMPARE(QSettings().value(HygieneGroup + keys[mode]).toDouble(), taken ? value : before);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestHygieneFlushingAppletController)
#include "tst_hygieneflushingappletcontroller.moc"
